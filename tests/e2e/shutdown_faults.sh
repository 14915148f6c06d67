#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

# Shutdown faults that need no privileges: a folder standing where a file must
# go, and a game killed in the middle of a run.
source "$(dirname "$0")/xvfb_fixture.sh"
source "$(dirname "$0")/shutdown_fixture.sh"

# A folder named DRUPO.REC: said once at the start, and not again when it
# cannot be written; the folder and what it holds stay, and the settings are
# still written.
lay_old_files
rm "$RECORDS"
mkdir "$RECORDS"
echo keep > "$RECORDS/inside"
exit_and_close_boxes
ended_normally "records folder"
[ "$BOXES" = 1 ] || fail "records folder: $BOXES error boxes, texts: $(error_texts)"
error_texts | grep -q "/DRUPO.REC could not be read: it is not a regular file. It was left as it is: the best-players tables start empty, and are not saved over it.$" ||
  fail "records folder: the notice of the start said: $(error_texts)"
[ "$(cat "$RECORDS/inside")" = keep ] || fail "records folder: the folder was touched"
settings_rewritten "records folder"
no_leftovers "$PROGRAM_DIR" "records folder"

# A folder named DRUPO.INI: read as no settings, which the start says with
# the reason, once.
lay_old_files
rm "$SETTINGS"
mkdir "$SETTINGS"
exit_and_close_boxes
ended_normally "settings folder"
[ "$BOXES" = 1 ] || fail "settings folder: $BOXES error boxes, texts: $(error_texts)"
[ "$(error_texts)" = "Unable to read $SETTINGS: not a regular file. The game starts with the default settings, and does not save them over it." ] ||
  fail "settings folder: the boxes said: $(error_texts)"
[ -d "$SETTINGS" ] || fail "settings folder: the folder was replaced"
records_rewritten "settings folder"

# Both files blocked: the start says so of each, settings first, and the end
# says nothing more.
lay_old_files
rm "$RECORDS" "$SETTINGS"
mkdir "$RECORDS" "$SETTINGS"
exit_and_close_boxes
ended_normally "both folders"
[ "$BOXES" = 2 ] || fail "both folders: $BOXES error boxes, texts: $(error_texts)"
error_texts | sed -n 1p | grep -q "^Unable to read $SETTINGS: " &&
  error_texts | sed -n 2p | grep -q "/DRUPO.REC could not be read" ||
  fail "both folders: the boxes said: $(error_texts)"

# FIFOs as both files: the start goes on (a FIFO is never opened), says so of
# each, and at the end neither is written over.
lay_old_files
rm "$RECORDS" "$SETTINGS"
mkfifo "$RECORDS" "$SETTINGS"
exit_and_close_boxes
ended_normally "FIFOs"
[ "$BOXES" = 2 ] || fail "FIFOs: $BOXES error boxes, texts: $(error_texts)"
[ -p "$RECORDS" ] && [ -p "$SETTINGS" ] || fail "FIFOs: a FIFO was replaced"
rm "$RECORDS" "$SETTINGS"

# A link to a synced folder whose file holds a malformed number: the file the
# link points to is kept aside, the link stays and leads to the new tables,
# and the player is told where the old file went.
lay_old_files
mkdir -p "$WORK/synced"
sed '1s/\$3D4/98x0/' "$WORK/old.rec" > "$WORK/synced/records.txt"
cp "$WORK/synced/records.txt" "$WORK/bad.rec"
rm "$RECORDS"
ln -s "$WORK/synced/records.txt" "$RECORDS"
exit_and_close_boxes
ended_normally "link to a bad file"
[ "$BOXES" = 1 ] || fail "link to a bad file: $BOXES error boxes, texts: $(error_texts)"
error_texts | grep -qF "$WORK/synced/records.txt.bad" || fail "link to a bad file: the notice said: $(error_texts)"
[ -L "$RECORDS" ] || fail "link to a bad file: the link was replaced"
cmp -s "$WORK/synced/records.txt.bad" "$WORK/bad.rec" || fail "link to a bad file: the bad file was not kept"
[ "$(grep -c $'\r$' "$RECORDS")" = 45 ] || fail "link to a bad file: no new tables behind the link"
rm -rf "$RECORDS" "$WORK/synced"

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
# sound: both files stay as they were at start-up, and nothing is left over
# but the game's lock, which the next start takes over.
lay_old_files
listing() {
  ls -lA --time-style=full-iso "$PROGRAM_DIR" "$SETTINGS_DIR" | grep -v -e ' DRUPO\.REC\.lock$' -e '^total '
}
listing > "$WORK/before.ls"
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
listing > "$WORK/after.ls"
diff "$WORK/before.ls" "$WORK/after.ls" > /dev/null ||
  fail "killed: the folders changed: $(diff "$WORK/before.ls" "$WORK/after.ls")"

echo "7 passed, 0 failed"
