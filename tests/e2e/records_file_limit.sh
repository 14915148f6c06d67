#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

# Under a file-size limit too small for the records (prlimit --fsize), the
# save after naming an entry fails instead of ending the game: the player is
# told once, at the entry, what was not saved and why; the game plays on, the
# old file stays whole, no temporary file is left, and the settings (smaller
# than the limit) are written at Exit.
source "$(dirname "$0")/xvfb_fixture.sh"
source "$(dirname "$0")/play_fixture.sh"
source "$(dirname "$0")/shutdown_fixture.sh"
NAME=Zed

# The game's output goes through a pipe, which no file-size limit binds.
start_limited() {
  (cd "$WORK/elsewhere" && exec prlimit --fsize="$LIMIT" "$PROGRAM_DIR/drupo") \
    > >(cat > "$WORK/game.log") 2>&1 &
  GAME_PID=$!
}

# An entry named under the limit: one box, at once, naming the entry.
LIMIT=1024
lay_old_files
# An empty table, so that any finished game enters it.
empty_record_lines 45 > "$RECORDS"
cp "$RECORDS" "$WORK/old.rec"
start_limited
window=$(wait_window Drupo) || fail "no main window appeared: $(cat "$WORK/game.log")"
sleep 0.5
gallery=$(play_to_gallery "$window") || exit 1
enter_name "$gallery" "$NAME"
for _ in $(seq 100); do
  [ -n "$(error_texts)" ] && break
  sleep 0.05
done
kill -0 "$GAME_PID" 2> /dev/null || fail "the game ended at the save: $(cat "$WORK/game.log")"
case "$(error_texts)" in
  "Your entry in the best-players table ($NAME, score "*") could not be saved in $RECORDS: File too large. It stays in the table while the game runs, and the game tries again at each change and at Exit.") ;;
  *) fail "at the entry, the box said: $(error_texts)" ;;
esac
box=$(error_boxes "$window" | head -n1)
[ -n "$box" ] || fail "no error box at the entry"
close_with_return "$box"
# Exit: the same failure is not told again.
click_at "$window" 112 12
wait_exit "$GAME_PID" || fail "the game ended with status $?"
GAME_PID=""
[ "$(error_texts | wc -l)" = 1 ] || fail "the failure was told again: $(error_texts)"
records_unchanged "entry under a file-size limit"
no_leftovers "$PROGRAM_DIR" "entry under a file-size limit"
grep -qx "Player=$NAME" "$SETTINGS" || fail "the player's name was not saved: $(cat "$SETTINGS")"

# No file may grow at all: both saves fail at Exit, each said once, and the
# game still ends by itself.
LIMIT=0
lay_old_files
LAUNCH=start_limited exit_and_close_boxes
ended_normally "no file may grow"
[ "$BOXES" = 2 ] || fail "no file may grow: $BOXES error boxes, texts: $(error_texts)"
names_records_and_reason "no file may grow" 1
records_unchanged "no file may grow"
settings_unchanged "no file may grow"
no_leftovers "$PROGRAM_DIR" "no file may grow"
no_leftovers "$SETTINGS_DIR" "no file may grow"

echo "2 passed, 0 failed"
