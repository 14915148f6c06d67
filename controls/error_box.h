// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The error box, titled with the game's name.
#pragma once

#include <QString>

void ShowErrorBox(const QString& text);
