#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

# Folder names that are not UTF-8 are used byte for byte, whatever the
# locale: the portable game in a folder named in Latin-1 starts, plays its
# sounds and keeps its records there; settings under an XDG_CONFIG_HOME, or a
# HOME, with such a byte are read and written there, and no look-alike folder
# appears.
source "$(dirname "$0")/xvfb_fixture.sh"
source "$(dirname "$0")/shutdown_fixture.sh"

LATIN1=$(printf '%s/Dr\xe9po' "$WORK")
mv "$PROGRAM_DIR" "$LATIN1"
PROGRAM_DIR=$LATIN1
RECORDS="$PROGRAM_DIR/DRUPO.REC"
export XDG_CONFIG_HOME
XDG_CONFIG_HOME=$(printf '%s/conf\xffig' "$WORK")
SETTINGS_DIR="$XDG_CONFIG_HOME/drupo"
SETTINGS="$SETTINGS_DIR/DRUPO.INI"

# No folder whose name holds U+FFFD, the mark of a name decoded and spelt anew.
no_look_alike() {
  local found
  found=$(find "$WORK" -name "*$(printf '\xef\xbf\xbd')*" | head -n1)
  [ -z "$found" ] || fail "$1: a look-alike folder appeared: $found"
}

for locale in C.UTF-8 C; do
  lay_old_files
  LANG=$locale exit_and_close_boxes
  ended_normally "Latin-1 folder, $locale"
  [ "$BOXES" = 0 ] || fail "Latin-1 folder, $locale: $BOXES error boxes, texts: $(error_texts)"
  records_rewritten "Latin-1 folder, $locale"
  settings_rewritten "Latin-1 folder, $locale"
  no_leftovers "$PROGRAM_DIR" "Latin-1 folder, $locale"
  no_look_alike "Latin-1 folder, $locale"
done

# The sound module is found beside the program too.
start_game
wait_window Drupo > /dev/null || fail "no main window appeared: $(cat "$WORK/game.log")"
for _ in $(seq 100); do
  grep -q 'drupo_sound\.so' "/proc/$GAME_PID/maps" && break
  sleep 0.05
done
grep -q 'drupo_sound\.so' "/proc/$GAME_PID/maps" || fail "the sound module was not loaded"
kill "$GAME_PID"
wait_exit "$GAME_PID" || true
GAME_PID=""

# No XDG_CONFIG_HOME: the settings under a HOME whose name is not UTF-8.
export HOME
HOME=$(printf '%s/h\xf6me' "$WORK")
unset XDG_CONFIG_HOME
SETTINGS_DIR="$HOME/.config/drupo"
SETTINGS="$SETTINGS_DIR/DRUPO.INI"
lay_old_files
exit_and_close_boxes
ended_normally "Latin-1 home"
[ "$BOXES" = 0 ] || fail "Latin-1 home: $BOXES error boxes, texts: $(error_texts)"
settings_rewritten "Latin-1 home"
no_look_alike "Latin-1 home"

echo "3 passed, 0 failed"
