// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

#include "group_size.h"

#include "group_query.h"

#include <algorithm>

namespace drupo {

int GroupSize(const TGameState& state, int column, int row) {
    if (state.at(column, row) == 0)
        return 0;
    // Any level: the size does not depend on it.
    return std::max(1, GroupAt(state, kMinLevel, IndicePeca(column, row)).size);
}

} // namespace drupo
