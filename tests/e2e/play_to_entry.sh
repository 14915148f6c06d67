#!/usr/bin/env bash
# The real game played to its end by clicking: with no records yet the game
# enters the table, the gallery takes the player's name (pasted, with a line
# break in it), and Exit writes the entry and the name; a restart reads them back.
source "$(dirname "$0")/xvfb_fixture.sh"
SHOT_DIR=${2:-.}
# The line break pasted into the name box becomes two blanks.
PASTED=$'Ann\r\nLee'
NAME='Ann  Lee'

start_game
window=$(wait_window Drupo) || fail "no main window appeared: $(cat "$WORK/game.log")"
sleep 0.5
# The gallery opens at 200, 108 and is 403 wide: keep the board clear of it,
# so that clicks still queued when the game ends never land on the gallery.
xdotool windowmove --sync "$window" 640 0
sleep 0.3

# Cells lie at 56 + 32 * (column - 1), 80 + 32 * (row - 1) of the client area.
# One sweep clicks every cell from the bottom row up; failed clicks are
# harmless, and clicks that reach the main window while a modal window is
# open are ignored.
sweep=(xdotool)
for row in $(seq 12 -1 1); do
  for column in $(seq 1 18); do
    sweep+=(mousemove --window "$window" $((56 + 32 * (column - 1) + 16)) $((80 + 32 * (row - 1) + 16)) click --delay 5 1)
  done
done

gallery=""
for _ in $(seq 80); do
  "${sweep[@]}"
  sleep 0.2
  gallery=$(xdotool search --onlyvisible --name '^Drupo Gallery$' 2>/dev/null | head -n1 || true)
  [ -n "$gallery" ] && break
  xdotool search --onlyvisible --name '^Drupo message$' >/dev/null 2>&1 &&
    fail "the game ended without an entry"
done
[ -n "$gallery" ] || fail "the game did not end"
sleep 0.3

printf '%s' "$PASTED" | xclip -selection clipboard
xdotool windowfocus --sync "$gallery" key ctrl+v
sleep 0.2
import -window root "$SHOT_DIR/e2e_gallery.png" || true
xdotool windowfocus --sync "$gallery" key Return
for _ in $(seq 100); do
  xdotool search --onlyvisible --name '^Drupo Gallery$' >/dev/null 2>&1 || break
  sleep 0.05
done
xdotool search --onlyvisible --name '^Drupo Gallery$' >/dev/null 2>&1 && fail "Enter did not close the gallery"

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
