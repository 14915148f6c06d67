#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

# The game installed under a prefix that nobody can write, started from an
# unrelated folder by a player with a home of their own: a game played to a
# best-players entry is kept in the player's data folder with no error box,
# and the next start reads it back. A data folder that cannot be made is
# said once, at the start.
source "$(dirname "$0")/private_mounts.sh"
source "$(dirname "$0")/xvfb_fixture.sh"
source "$(dirname "$0")/shutdown_fixture.sh"
source "$(dirname "$0")/play_fixture.sh"
CMAKE=${3:?usage: installed_read_only.sh BUILD_DIR OUT_DIR CMAKE}
trap 'unmount_all; cleanup' EXIT
NAME=Installed

PREFIX="$WORK/prefix"
"$CMAKE" --install "$GAME_BUILD" --prefix "$PREFIX" > "$WORK/install.log" 2>&1 ||
  fail "install: $(cat "$WORK/install.log")"
# Only the installation: no copy beside a program to fall back on.
rm -rf "$WORK/program"
PROGRAM_DIR="$PREFIX/games"

export HOME="$WORK/home"
export XDG_DATA_HOME="$HOME/data" XDG_CACHE_HOME="$HOME/cache" XDG_STATE_HOME="$HOME/state"
export XDG_DATA_DIRS="$PREFIX/share:/usr/share"
mkdir -p "$HOME"
RECORDS="$XDG_DATA_HOME/drupo/DRUPO.REC"

bind_read_only "$PREFIX" || skip "this machine refuses a read-only bind mount"
touch "$PREFIX/games/probe" 2>/dev/null && fail "the prefix is writable"

# First run: no data folder yet; a game to an entry, then Exit.
start_game
window=$(wait_window Drupo) || fail "no main window appeared: $(cat "$WORK/game.log")"
sleep 0.5
gallery=$(play_to_gallery "$window") || exit 1
enter_name "$gallery" "$NAME"
grep -q "$PREFIX/.*/drupo_sound\.so" "/proc/$GAME_PID/maps" ||
  fail "the sound module was not loaded from the installation"
click_at "$window" 112 12 # Exit
wait_exit "$GAME_PID" || fail "the game ended with status $?"
GAME_PID=""
[ -z "$(error_texts)" ] || fail "first run: error boxes: $(error_texts)"
[ -f "$RECORDS" ] || fail "no records file in the player's data folder"
[ "$(grep -c $'\r$' "$RECORDS")" = 45 ] || fail "DRUPO.REC does not hold 45 lines"
first=$(head -n1 "$RECORDS" | tr -d '\r')
printf '%s\n' "$first" | grep -Eq "^ {11}$NAME [1-9][0-9]* [0-9]+ " ||
  fail "rank 1 of level 4 is not the entry: '$first'"
grep -q "^Player=$NAME\$" "$XDG_CONFIG_HOME/drupo/DRUPO.INI" || fail "the player name was not saved"
[ -z "$(find "$WORK/elsewhere" -mindepth 1)" ] || fail "files in the working folder: $(ls -A "$WORK/elsewhere")"
cp "$RECORDS" "$WORK/first.rec"

# Second run: the entry is read from the player's data folder and written back.
exit_and_close_boxes
ended_normally "second run"
[ "$BOXES" = 0 ] || fail "second run: error boxes: $(error_texts)"
cmp -s "$RECORDS" "$WORK/first.rec" || fail "second run: the records changed: $(head -n1 "$RECORDS")"

# The data folder cannot be made: the start says so once, naming the folder
# and why, and the settings are still written.
rm -rf "$XDG_DATA_HOME/drupo" "$XDG_CONFIG_HOME/drupo"
bind_read_only "$XDG_DATA_HOME" || skip "this machine refuses a read-only bind mount"
exit_and_close_boxes
ended_normally "read-only data folder"
[ "$(error_texts)" = "The best-players file $RECORDS cannot be made: the folder $XDG_DATA_HOME cannot be written (Read-only file system). The best-players tables are kept while the game runs, and are not saved." ] ||
  fail "read-only data folder: the boxes said: $(error_texts)"
[ "$BOXES" = 1 ] || fail "read-only data folder: $BOXES error boxes"
grep -q '^Colors=4$' "$XDG_CONFIG_HOME/drupo/DRUPO.INI" ||
  fail "read-only data folder: the settings were not written"
echo "3 passed, 0 failed"
