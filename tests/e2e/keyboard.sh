#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

# The real game under X played from the keyboard: the keys reach their
# commands from the start, not while the rules are open, and Ctrl+Q exits.
source "$(dirname "$0")/xvfb_fixture.sh"

start_game
window=$(wait_window Drupo) || fail "no main window appeared: $(cat "$WORK/game.log")"
sleep 0.5
xdotool windowfocus --sync "$window"
xdotool key --delay 50 ctrl+6 ctrl+m Next space Right space

xdotool key F1
rules=$(wait_window "Drupo rules") || fail "F1 did not open the rules"
xdotool windowfocus --sync "$rules" key ctrl+q ctrl+5
sleep 0.3
kill -0 "$GAME_PID" 2>/dev/null || fail "Ctrl+Q ended the game while the rules were open"
xdotool windowfocus --sync "$rules" key Return
for _ in $(seq 100); do
  xdotool search --onlyvisible --name '^Drupo rules$' >/dev/null 2>&1 || break
  sleep 0.05
done

xdotool windowfocus --sync "$window" key ctrl+q
wait_exit "$GAME_PID" || fail "the game ended with status $?"
GAME_PID=""

settings="$XDG_CONFIG_HOME/drupo/DRUPO.INI"
grep -q '^Colors=6' "$settings" || fail "Ctrl+6 (not Ctrl+5 under the rules) did not set the level: $(cat "$settings")"
grep -q '^Mute=1' "$settings" || fail "Ctrl+M did not set Mute"
echo "1 passed, 0 failed"
