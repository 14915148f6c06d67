#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

# The real game ended from outside as its Exit button ends it (records, then
# settings, status 0): by SIGTERM, SIGINT and SIGHUP, with or without a modal
# window open, and by the window manager's close request on the main window
# while a modal window blocks it.
source "$(dirname "$0")/xvfb_fixture.sh"
source "$(dirname "$0")/shutdown_fixture.sh"
source "$(dirname "$0")/play_fixture.sh"
CLOSE_REQUEST=${2:?usage: orderly_shutdown.sh BUILD_DIR TOOL_DIR}/close_request

# Starts the game on the old files (level 5) and picks "4 colors", which only
# the settings written at the end keep.
start_on_old_files() {
  lay_old_files
  : > "$WORK/game.log"
  start_game
  MAIN=$(wait_window Drupo) || fail "no main window appeared: $(cat "$WORK/game.log")"
  sleep 0.3
  local width
  width=$(xdotool getwindowgeometry --shell "$MAIN" | sed -n 's/^WIDTH=//p')
  click_at "$MAIN" $((width - 82)) 168
}

# The game ended by itself with status 0 and wrote both files, as Exit does.
ended_as_exit() {
  local what=$1 status=0 line
  wait_exit "$GAME_PID" || status=$?
  GAME_PID=""
  [ "$status" = 0 ] || fail "$what: status $status: $(cat "$WORK/game.log")"
  for line in 'Colors=4' 'Player=Ann Lee' '[Other]' 'Kept=yes'; do
    grep -qxF "$line" "$SETTINGS" || fail "$what: DRUPO.INI lacks '$line': $(cat "$SETTINGS")"
  done
  [ -z "$(error_texts)" ] || fail "$what: error boxes: $(error_texts)"
  no_leftovers "$PROGRAM_DIR" "$what"
}

# Sends the main window the close box's request, and checks that Qt got it:
# it answers after the modal windows are gone.
request_close() {
  "$CLOSE_REQUEST" "$MAIN" || fail "the close request could not be sent"
}

for signal in TERM INT HUP; do
  start_on_old_files
  kill -"$signal" "$GAME_PID"
  ended_as_exit "SIG$signal"
  records_rewritten "SIG$signal"
done

# SIGTERM while the rules window is open.
start_on_old_files
xdotool windowfocus --sync "$MAIN" key F1
wait_window "Drupo rules" > /dev/null || fail "F1 did not open the rules"
kill -TERM "$GAME_PID"
ended_as_exit "SIGTERM over the rules"

# SIGTERM while the player types a name for a new entry: the gallery closes
# as its close box closes it, so the entry takes the name last confirmed
# (Ann Lee, from the settings), never the one half typed.
lay_old_files
start_game
MAIN=$(wait_window Drupo) || fail "no main window appeared: $(cat "$WORK/game.log")"
sleep 0.3
gallery=$(play_to_gallery "$MAIN") || exit 1
xdotool windowfocus --sync "$gallery" type --delay 20 Zed
sleep 0.2
kill -TERM "$GAME_PID"
status=0
wait_exit "$GAME_PID" || status=$?
GAME_PID=""
[ "$status" = 0 ] || fail "SIGTERM over a name: status $status: $(cat "$WORK/game.log")"
# Level 5's table starts on line 16; the game entered it at rank 1.
entry=$(sed -n 16p "$RECORDS" | tr -d '\r')
[ "${entry:0:20}" = "$(printf '%20s' 'Ann Lee')" ] || fail "SIGTERM over a name: the entry is '$entry'"
printf '%s\n' "${entry:20}" | grep -Eq '^ [1-9][0-9]* [0-9]+ ' || fail "SIGTERM over a name: no score in '$entry'"
grep -q Zed "$RECORDS" "$SETTINGS" && fail "SIGTERM over a name: the name half typed was kept"
grep -qxF 'Player=Ann Lee' "$SETTINGS" || fail "SIGTERM over a name: DRUPO.INI: $(cat "$SETTINGS")"
sed -n 1p "$RECORDS" | grep -q ' Ann 980 3 ' || fail "SIGTERM over a name: level 4 lost its entry"

# The close box's request while the rules window blocks the main window.
start_on_old_files
xdotool windowfocus --sync "$MAIN" key F1
wait_window "Drupo rules" > /dev/null || fail "F1 did not open the rules"
request_close
ended_as_exit "close request over the rules"

# The same with the gallery and its "Reset gallery?" question open: each is
# closed as its close box closes it, so the question answers Cancel and the
# table stays.
start_on_old_files
xdotool windowfocus --sync "$MAIN" key ctrl+g
gallery=$(wait_window "Drupo Gallery") || fail "Ctrl+G did not open the gallery"
xdotool windowfocus --sync "$gallery" key Escape
wait_window Attention > /dev/null || fail "Escape did not ask to reset the gallery"
request_close
ended_as_exit "close request over the gallery's question"
records_rewritten "close request over the gallery's question"

echo "7 passed, 0 failed"
