#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

# The real game played to its end by clicking: with no records yet the game
# enters the table, the gallery takes the player's name (pasted, with a line
# break in it), and Exit writes the entry and the name; a restart reads them back.
source "$(dirname "$0")/xvfb_fixture.sh"
source "$(dirname "$0")/play_fixture.sh"
SHOT_DIR=${2:-.}
# The line break pasted into the name box becomes two blanks.
PASTED=$'Ann\r\nLee'
NAME='Ann  Lee'

start_game
window=$(wait_window Drupo) || fail "no main window appeared: $(cat "$WORK/game.log")"
sleep 0.5
gallery=$(play_to_gallery "$window") || exit 1
paste_name "$gallery" "$PASTED" "$SHOT_DIR/e2e_gallery.png"

click_at "$window" 112 12 # Exit, the fifth toolbar button
wait_exit "$GAME_PID" || fail "the game ended with status $?"
GAME_PID=""

records="$PROGRAM_DIR/DRUPO.REC"
[ -f "$records" ] || fail "no records file"
# Level 4, rank 1: the name right-justified in 20 characters, then a score above 0.
first=$(head -n1 "$records" | tr -d '\r')
printf '%s\n' "${first:20}" | grep -Eq "^ [1-9][0-9]* [0-9]+ " && [ "${first:0:20}" = "$(printf '%20s' "$NAME")" ] ||
  fail "rank 1 of level 4 is not the entry: '$first'"
[ "$(grep -c "$NAME" "$records")" = 1 ] || fail "the name is not in exactly one entry"
grep -q "^Player=$NAME\$" "$XDG_CONFIG_HOME/drupo/DRUPO.INI" || fail "the player name was not saved"
[ "$(tr -cd '\n' < "$records" | wc -c)" = 45 ] || fail "the records file is not 45 lines"

# A restart reads the tables back whole: the next exit writes the same file.
cp "$records" "$WORK/first.rec"
start_game
window=$(wait_window Drupo) || fail "no main window after the restart: $(cat "$WORK/game.log")"
sleep 0.5
click_at "$window" 112 12
wait_exit "$GAME_PID" || fail "the restarted game ended with status $?"
GAME_PID=""
cmp -s "$records" "$WORK/first.rec" || fail "the restart lost or changed the records"
echo "1 passed, 0 failed"
