#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

# One game per records file, with real processes: a second start brings the
# running game to the front and ends at once with status 0, the first plays on
# and every entry of it is kept; a lock left by a killed game is taken over;
# a copy with records of its own runs beside it; and what a save cut short
# left behind is removed by the next game that holds the lock.
source "$(dirname "$0")/xvfb_fixture.sh"
source "$(dirname "$0")/play_fixture.sh"
RECORDS="$PROGRAM_DIR/DRUPO.REC"

# Starts the game once more; sets STATUS to its status when it ends within
# 30 s, or else to "running".
second_start() {
  local pid
  (cd "$WORK/elsewhere" && exec "$PROGRAM_DIR/drupo") >> "$WORK/second.log" 2>&1 &
  pid=$!
  STATUS=running
  for _ in $(seq 600); do
    if ! kill -0 "$pid" 2>/dev/null; then
      STATUS=0
      wait "$pid" || STATUS=$?
      return 0
    fi
    sleep 0.05
  done
  kill "$pid"
}

# Which of two top-level windows is on top of the other.
upper_of() {
  xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p' | while read -r id; do
    printf '%d\n' "$id"
  done | grep -m1 -x -e "$1" -e "$2"
}

# A complete temporary file of a save cut short, and copies the player made,
# whatever their names.
LEFT_OVER="$PROGRAM_DIR/.DRUPO.REC.drupo-save-Kq3Zt9"
printf 'left over' > "$LEFT_OVER"
# A settings save cut short a while ago, and one under way in another game.
mkdir -p "$XDG_CONFIG_HOME/drupo"
OLD_SETTINGS_SAVE="$XDG_CONFIG_HOME/drupo/.DRUPO.INI.drupo-save-Ab12Cd"
NEW_SETTINGS_SAVE="$XDG_CONFIG_HOME/drupo/.DRUPO.INI.drupo-save-Ef34Gh"
printf 'left over' > "$OLD_SETTINGS_SAVE"
touch -d '-2 minutes' "$OLD_SETTINGS_SAVE"
printf 'in progress' > "$NEW_SETTINGS_SAVE"
COPIES=(backup BACKUP Backup 2024v1 save01 KEEPME Kq3Zt9)
for copy in "${COPIES[@]}"; do printf 'my copy' > "$RECORDS.$copy"; done
start_game
FIRST=$GAME_PID
main=$(wait_window Drupo) || fail "no main window appeared: $(cat "$WORK/game.log")"
for _ in $(seq 40); do [ -e "$LEFT_OVER" ] || break; sleep 0.05; done
[ ! -e "$LEFT_OVER" ] || fail "the temporary file of a save cut short is still there"
for copy in "${COPIES[@]}"; do
  [ "$(cat "$RECORDS.$copy")" = 'my copy' ] || fail "the player's copy DRUPO.REC.$copy was removed"
done
[ ! -e "$OLD_SETTINGS_SAVE" ] || fail "the settings save cut short is still there"
[ -e "$NEW_SETTINGS_SAVE" ] || fail "a settings save under way was removed"
rm "$NEW_SETTINGS_SAVE"

# A save of the running game under way: no later start may touch it.
IN_PROGRESS="$PROGRAM_DIR/.DRUPO.REC.drupo-save-Wd8Xp2"
printf 'in progress' > "$IN_PROGRESS"
# Another window over the game's, which the second start must bring it above.
xmessage -geometry 600x400+0+0 'in front' 2> /dev/null &
OVER_PID=$!
over=$(wait_window xmessage) || fail "no window to cover the game"
sleep 0.3
second_start
[ "$STATUS" = 0 ] || fail "the second start did not end with status 0 but: $STATUS $(cat "$WORK/second.log")"
kill -0 "$FIRST" 2>/dev/null || fail "the first game ended: $(cat "$WORK/game.log")"
for _ in $(seq 40); do
  [ "$(upper_of "$main" "$over")" = "$main" ] && break
  sleep 0.05
done
[ "$(upper_of "$main" "$over")" = "$main" ] || fail "the running game was not brought to the front"
kill "$OVER_PID"
[ "$(cat "$IN_PROGRESS")" = 'in progress' ] || fail "the second start touched a save under way"
rm "$IN_PROGRESS"
[ "$(xdotool search --onlyvisible --name '^Drupo$' | wc -l)" = 1 ] || fail "a second main window appeared"

# The first game plays on: an entry, written as soon as it is named.
gallery=$(play_to_gallery "$main") || exit 1
enter_name "$gallery" Ann
grep -q '^ *Ann [1-9]' "$RECORDS" || fail "the named entry was not written at once"

# Started again with the entry on file: the second start still leaves at once,
# and the first plays a second entry.
second_start
[ "$STATUS" = 0 ] || fail "the third start did not end with status 0 but: $STATUS"
click_at "$main" 12 12 # New game
gallery=$(play_to_gallery "$main") || exit 1
enter_name "$gallery" Bob
click_at "$main" 112 12 # Exit
wait_exit "$FIRST" || fail "the first game ended with status $?"
GAME_PID=""
for name in Ann Bob; do
  [ "$(grep -c "^ *$name [1-9]" "$RECORDS")" = 1 ] || fail "$name's entry was not kept: $(head -n3 "$RECORDS")"
done
[ ! -e "$RECORDS.lock" ] || fail "the lock stayed after the game ended"

# A game killed outright leaves its lock; the next start takes it over and plays.
start_game
wait_window Drupo > /dev/null || fail "no main window appeared: $(cat "$WORK/game.log")"
kill -KILL "$GAME_PID"
wait "$GAME_PID" 2>/dev/null || true
[ -e "$RECORDS.lock" ] || fail "the killed game left no lock to take over"
start_game
main=$(wait_window Drupo) || fail "the lock of a killed game was not taken over: $(cat "$WORK/game.log")"
# and answers the next start in the killed game's place.
second_start
[ "$STATUS" = 0 ] || fail "a start after the takeover did not end with status 0 but: $STATUS"

# A copy of the game with records of its own runs beside it.
cp -r "$PROGRAM_DIR" "$WORK/copy"
rm -f "$WORK/copy/DRUPO.REC"* "$WORK/copy/.DRUPO.REC"*
(cd "$WORK/elsewhere" && exec "$WORK/copy/drupo") >> "$WORK/second.log" 2>&1 &
SECOND_PID=$!
for _ in $(seq 200); do
  [ "$(xdotool search --onlyvisible --name '^Drupo$' | wc -l)" = 2 ] && break
  sleep 0.1
done
[ "$(xdotool search --onlyvisible --name '^Drupo$' | wc -l)" = 2 ] ||
  fail "a copy with its own records showed no window: $(cat "$WORK/second.log")"
kill -TERM "$SECOND_PID" "$GAME_PID"
wait_exit "$GAME_PID" || fail "the game ended with status $?"
GAME_PID=""
wait_exit "$SECOND_PID" || fail "the copy ended with status $?"
echo "4 passed, 0 failed"
