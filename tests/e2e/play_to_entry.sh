#!/usr/bin/env bash
# The real game played to its end by clicking: with no records yet the game
# enters the table, the gallery takes the player's name, and Exit writes the
# entry and the name.
source "$(dirname "$0")/xvfb_fixture.sh"
source "$(dirname "$0")/play_fixture.sh"
SHOT_DIR=${2:-.}
NAME=Tester

start_game
window=$(wait_window Drupo) || fail "no main window appeared: $(cat "$WORK/game.log")"
sleep 0.5
gallery=$(play_to_gallery "$window") || exit 1
enter_name "$gallery" "$NAME" "$SHOT_DIR/e2e_gallery.png"

click_at "$window" 112 12 # Exit, the fifth toolbar button
wait_exit "$GAME_PID" || fail "the game ended with status $?"
GAME_PID=""

records="$PROGRAM_DIR/DRUPO.REC"
[ -f "$records" ] || fail "no records file"
# Level 4, rank 1: the name right-justified in 20 characters, then a score above 0.
first=$(head -n1 "$records" | tr -d '\r')
printf '%s\n' "$first" | grep -Eq "^ {14}$NAME [1-9][0-9]* [0-9]+ " ||
  fail "rank 1 of level 4 is not the entry: '$first'"
[ "$(grep -c "$NAME" "$records")" = 1 ] || fail "the name is not in exactly one entry"
grep -q "^Player=$NAME\$" "$XDG_CONFIG_HOME/drupo/DRUPO.INI" || fail "the player name was not saved"
echo "1 passed, 0 failed"
