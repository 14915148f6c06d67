#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

# Without one of its tile pictures the game says which, and ends with an error.
source "$(dirname "$0")/xvfb_fixture.sh"

rm "$PROGRAM_DIR/prata1.bmp"
start_game
box=$(wait_window Drupo) || fail "no error box appeared"
sleep 0.3
xdotool windowfocus --sync "$box" key Return 2>/dev/null || xdotool key Return
status=0
wait_exit "$GAME_PID" || status=$?
GAME_PID=""
[ "$status" -ne 0 ] || fail "the game ended with status 0"
[ ! -e "$XDG_CONFIG_HOME/drupo/DRUPO.INI" ] || fail "settings written by a game that never ran"
echo "1 passed, 0 failed"
