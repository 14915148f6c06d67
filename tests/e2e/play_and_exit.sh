#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

# The real game under X: started from another folder it finds its pictures,
# takes clicks on the board, and writes its files when Exit is pressed.
source "$(dirname "$0")/xvfb_fixture.sh"
SHOT_DIR=${2:-.}

start_game
window=$(wait_window Drupo) || fail "no main window appeared: $(cat "$WORK/game.log")"
sleep 0.5

# Cells lie at 56 + 32 * (column - 1), 80 + 32 * (row - 1) of the client area.
for cell in "1 12" "5 12" "9 11" "13 10" "18 12" "2 6"; do
  set -- $cell
  click_at "$window" $((56 + 32 * ($1 - 1) + 16)) $((80 + 32 * ($2 - 1) + 16))
done
click_at "$window" 300 70 3   # right button on the backdrop: Back
import -window root "$SHOT_DIR/e2e_main_window.png" || true

click_at "$window" 112 12     # Exit, the fifth toolbar button
wait_exit "$GAME_PID" || fail "the game ended with status $?"
GAME_PID=""

settings="$XDG_CONFIG_HOME/drupo/DRUPO.INI"
[ -f "$settings" ] || fail "no settings file at $settings"
grep -qi '^\[Drupo\]' "$settings" || fail "no Drupo section in $settings"
grep -q '^Mute=0' "$settings" || fail "Mute not written"
grep -q '^Colors=4' "$settings" || fail "Colors not written"
[ "$(stat -c %s "$PROGRAM_DIR/DRUPO.REC")" = 2340 ] || fail "records not written beside the program"
[ ! -e "$WORK/elsewhere/DRUPO.REC" ] || fail "records written into the working directory"
echo "1 passed, 0 failed"
