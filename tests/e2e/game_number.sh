#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

# drupo --game L-N on a real display: the game starts with that number shown,
# and the group under the pointer is marked with its figure in the side panel;
# both read on the accessibility bus (game_number.py).
source "$(dirname "$0")/xvfb_fixture.sh"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/game_number.py" \
  "$PROGRAM_DIR/drupo" "$WORK/elsewhere" "$WORK/game.log"
