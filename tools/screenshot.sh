#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

# Takes a picture of the real game's window under a private X server, with
# the keyboard's cursor moved onto the board by a few keys.
#   tools/screenshot.sh [BUILD_DIR [OUT.png [SCALE]]]
# SCALE 2 runs the game as on a screen of two device pixels per logical pixel.
set -euo pipefail

BUILD=${1:-build}
OUT=${2:-docs/screenshot.png}
SCALE=${3:-1}

# The end-to-end fixture: a private X server, sized for the scale, and a copy
# of the game in a folder of its own.
XVFB_SCREEN="$((1280 * SCALE))x$((800 * SCALE))x24"
source "$(dirname "$0")/../tests/e2e/xvfb_fixture.sh" "$BUILD"
export QT_SCALE_FACTOR="$SCALE"

start_game
window=$(wait_window Drupo) || fail "the game's window did not show: $(cat "$WORK/game.log")"
sleep 0.5
xdotool windowfocus --sync "$window"
xdotool key --delay 30 Right Right Right Right Down Down Down Down Down Down
sleep 0.5
mkdir -p "$(dirname "$OUT")"
import -window "$window" "$OUT"
echo "$OUT"
