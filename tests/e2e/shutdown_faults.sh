#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

# Shutdown faults that need no privileges: a folder standing where a file must
# go, and a game killed in the middle of a run.
source "$(dirname "$0")/xvfb_fixture.sh"
source "$(dirname "$0")/shutdown_fixture.sh"

# A folder named DRUPO.REC: the box names it, the folder and what it holds
# stay, and the settings are still written.
lay_old_files
rm "$RECORDS"
mkdir "$RECORDS"
echo keep > "$RECORDS/inside"
exit_and_close_boxes
ended_normally "records folder"
names_records_and_reason "records folder"
[ "$(cat "$RECORDS/inside")" = keep ] || fail "records folder: the folder was touched"
settings_rewritten "records folder"
no_leftovers "$PROGRAM_DIR" "records folder"

# A folder named DRUPO.INI: read as no settings, reported when written.
lay_old_files
rm "$SETTINGS"
mkdir "$SETTINGS"
exit_and_close_boxes
ended_normally "settings folder"
[ "$BOXES" = 1 ] || fail "settings folder: $BOXES error boxes, texts: $(error_texts)"
[ "$(error_texts)" = "Unable to write to $SETTINGS" ] || fail "settings folder: the box said: $(error_texts)"
[ -d "$SETTINGS" ] || fail "settings folder: the folder was replaced"
records_rewritten "settings folder"

# Both files blocked: two boxes, the records' first, and then the game ends.
lay_old_files
rm "$RECORDS" "$SETTINGS"
mkdir "$RECORDS" "$SETTINGS"
exit_and_close_boxes
ended_normally "both folders"
[ "$BOXES" = 2 ] || fail "both folders: $BOXES error boxes, texts: $(error_texts)"
[ "$(error_texts | sed -n 2p)" = "Unable to write to $SETTINGS" ] ||
  fail "both folders: the boxes said: $(error_texts)"
error_texts | head -n1 | grep -q "/DRUPO.REC: ." || fail "both folders: the boxes said: $(error_texts)"

# A records write cut short after 2048 of its 2340 bytes (a file size limit,
# its signal ignored so that the write fails instead): the old file stays
# whole, and the settings, far smaller, are written.
start_game_with_file_limit() {
  (cd "$WORK/elsewhere" && trap '' XFSZ && ulimit -f 2 && exec "$PROGRAM_DIR/drupo") \
    > "$WORK/game.log" 2>&1 &
  GAME_PID=$!
}
lay_old_files
LAUNCH=start_game_with_file_limit exit_and_close_boxes
ended_normally "records cut short"
names_records_and_reason "records cut short"
records_unchanged "records cut short"
no_leftovers "$PROGRAM_DIR" "records cut short"
settings_rewritten "records cut short"

# Killed in the middle of a run, after some moves and a change of level and
# sound: both files stay as they were at start-up, and nothing is left over.
lay_old_files
ls -lA --time-style=full-iso "$PROGRAM_DIR" "$SETTINGS_DIR" > "$WORK/before.ls"
start_game
main=$(wait_window Drupo) || fail "no main window appeared: $(cat "$WORK/game.log")"
sleep 0.3
for row in 12 11 10 9; do
  for column in 1 4 7 10 13 16; do
    click_at "$main" $((56 + 32 * (column - 1) + 16)) $((80 + 32 * (row - 1) + 16))
  done
done
# The Level box's "6 colors" item and the Mute box, on the side panel.
width=$(xdotool getwindowgeometry --shell "$main" | sed -n 's/^WIDTH=//p')
click_at "$main" $((width - 82)) 222
click_at "$main" $((width - 90)) 269
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended before it was killed: $(cat "$WORK/game.log")"
[ -z "$(error_boxes "$main")" ] || fail "an error box during the run: $(error_texts)"
kill -KILL "$GAME_PID"
wait "$GAME_PID" 2>/dev/null || true
GAME_PID=""
records_unchanged "killed"
settings_unchanged "killed"
ls -lA --time-style=full-iso "$PROGRAM_DIR" "$SETTINGS_DIR" > "$WORK/after.ls"
diff "$WORK/before.ls" "$WORK/after.ls" > /dev/null ||
  fail "killed: the folders changed: $(diff "$WORK/before.ls" "$WORK/after.ls")"

echo "5 passed, 0 failed"
