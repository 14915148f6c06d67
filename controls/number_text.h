// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Whole numbers as the game shows them: the locale's digits, its group
// separator between groups of three, and its minus sign.
#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>

// Grouped by three in every locale: QLocale's own grouping leaves four-digit
// numbers bare in some locales and groups by two in others.
QString ThousandsText(std::int64_t value, const QLocale& locale = QLocale());
