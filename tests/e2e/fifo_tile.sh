#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

# A FIFO in place of a tile picture is a missing picture: the error box names
# the file and the game ends, without waiting for a writer that never comes.
source "$(dirname "$0")/xvfb_fixture.sh"

rm "$PROGRAM_DIR/prata1.bmp"
mkfifo "$PROGRAM_DIR/prata1.bmp"
start_game
box=$(wait_window Drupo) || fail "no error box appeared (is the game waiting on the FIFO?)"
error_texts | grep -q 'Cannot load the tile picture "prata1.bmp"' ||
  fail "the error box does not name the picture: $(error_texts)"
sleep 0.3
press_return "$box"
status=0
wait_exit "$GAME_PID" || status=$?
GAME_PID=""
[ "$status" -ne 0 ] || fail "the game ended with status 0"
[ ! -e "$XDG_CONFIG_HOME/drupo/DRUPO.INI" ] || fail "settings written by a game that never ran"
echo "1 passed, 0 failed"
