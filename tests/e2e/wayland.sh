#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

# The real game on a Wayland desktop: a headless Weston of its own, the game
# started with Qt's Wayland platform and no X server to fall back on. Its
# window appears and draws the whole board: Weston's screenshots hold, in the
# main colour of each of the four tiles of the first level, the pixels of as
# many tiles as the board has.
set -euo pipefail
GAME_BUILD=${1:?usage: wayland.sh BUILD_DIR [SHOT_DIR]}
SHOT_DIR=${2:-.}
WORK=$(mktemp -d)
WESTON_PID=""
GAME_PID=""
cleanup() {
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2> /dev/null || true
  [ -n "$WESTON_PID" ] && kill "$WESTON_PID" 2> /dev/null || true
  wait 2> /dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

export XDG_RUNTIME_DIR="$WORK/runtime" XDG_CONFIG_HOME="$WORK/config"
mkdir -p "$XDG_RUNTIME_DIR" "$WORK/program" "$WORK/shots"
chmod 700 "$XDG_RUNTIME_DIR"
cp "$GAME_BUILD/drupo" "$GAME_BUILD"/drupo_sound.so "$GAME_BUILD"/*.bmp "$GAME_BUILD"/*.wav \
  "$GAME_BUILD"/*.png "$WORK/program/"
unset DISPLAY

# The pixman renderer, as the headless back end draws nothing by default;
# --debug lets weston-screenshooter take the screen.
weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 \
  --socket=drupo-test --idle-time=0 --debug > "$WORK/weston.log" 2>&1 &
WESTON_PID=$!
for _ in $(seq 200); do
  [ -S "$XDG_RUNTIME_DIR/drupo-test" ] && break
  kill -0 "$WESTON_PID" 2> /dev/null || fail "weston ended: $(cat "$WORK/weston.log")"
  sleep 0.05
done
[ -S "$XDG_RUNTIME_DIR/drupo-test" ] || fail "weston made no socket: $(cat "$WORK/weston.log")"
# Named alone, the platform has no fallback: without Qt's Wayland plugin the game ends.
export WAYLAND_DISPLAY=drupo-test QT_QPA_PLATFORM=wayland

"$WORK/program/drupo" > "$WORK/game.log" 2>&1 &
GAME_PID=$!

# Main colour of a tile bitmap, and how many of its pixels one tile shows.
main_colour() {
  convert "$1" -format %c histogram:info:- | sort -rn | head -n1
}
colour_pixels() {
  convert "$1" -alpha off -format %c histogram:info:- |
    grep -i " $2" | awk -F: '{ n += $1 } END { print n + 0 }'
}

tiles_drawn() {
  local shot=$1 total=0 tile top hex per
  for tile in azul1 amarelo1 verde1 vermelho1; do
    top=$(main_colour "$WORK/program/$tile.bmp")
    hex=$(grep -o '#[0-9A-Fa-f]\{6\}' <<< "$top" | head -n1)
    per=$(awk -F: '{ print $1 + 0 }' <<< "$top")
    total=$((total + ($(colour_pixels "$shot" "$hex") + per / 2) / per))
  done
  echo "$total"
}

# Until the first frame is on the screen, on a machine as slow as it may be.
drawn=0
for _ in $(seq 40); do
  sleep 0.5
  kill -0 "$GAME_PID" 2> /dev/null || fail "the game ended: $(cat "$WORK/game.log")"
  rm -f "$WORK"/shots/*.png
  (cd "$WORK/shots" && weston-screenshooter > /dev/null 2>&1) || continue
  shot=$(ls "$WORK"/shots/*.png 2> /dev/null | head -n1)
  [ -n "$shot" ] || continue
  drawn=$(tiles_drawn "$shot")
  [ "$drawn" -ge 210 ] && break
done
[ -n "${shot:-}" ] || fail "weston took no screenshot: $(tail -n 5 "$WORK/weston.log")"
cp "$shot" "$SHOT_DIR/e2e_wayland.png" 2> /dev/null || true
# 216 tiles; a little either way for pixels of those colours elsewhere.
[ "$drawn" -ge 210 ] && [ "$drawn" -le 222 ] ||
  fail "the screen shows $drawn tiles' worth of tile colours, not 216: $(cat "$WORK/game.log")"
echo "1 passed, 0 failed"
