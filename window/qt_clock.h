// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The local clock, as the engine and the records want it.
#pragma once

#include "clock.h"

class QtClock final : public drupo::Clock {
public:
    double TimeOfDay() const override;
    double Now() const override;
};
