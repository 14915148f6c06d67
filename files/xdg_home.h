// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The player's own data and configuration folders, found as the XDG rules
// say: a relative path in XDG_DATA_HOME or XDG_CONFIG_HOME is ignored and the
// default under the home folder used.
#pragma once

#include <QString>

namespace drupo {

// $XDG_DATA_HOME, or ~/.local/share.
QString PlayerDataHome();
// $XDG_CONFIG_HOME, or ~/.config.
QString PlayerConfigHome();

} // namespace drupo
