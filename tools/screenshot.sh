#!/usr/bin/env bash
# Takes a picture of the real game's window under a private X server, with
# the keyboard's cursor moved onto the board by a few keys.
#   tools/screenshot.sh [BUILD_DIR [OUT.png [SCALE]]]
# SCALE 2 runs the game as on a screen of two device pixels per logical pixel.
set -euo pipefail

BUILD=${1:-build}
OUT=${2:-docs/screenshot.png}
SCALE=${3:-1}

WORK=$(mktemp -d)
GAME_PID=""
XVFB_PID=""
cleanup() {
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

mkdir -p "$WORK/program" "$WORK/config" "$WORK/runtime"
chmod 700 "$WORK/runtime"
cp "$BUILD/drupo" "$BUILD"/drupo_sound.so "$BUILD"/*.bmp "$BUILD"/*.wav "$BUILD"/*.png "$WORK/program/"

exec 3<> "$WORK/displayfd"
Xvfb -displayfd 3 -screen 0 "$((1280 * SCALE))x$((800 * SCALE))x24" -nolisten tcp -noreset \
  > "$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 100); do
  [ -s "$WORK/displayfd" ] && break
  sleep 0.05
done
export DISPLAY=":$(head -n1 "$WORK/displayfd")"
export XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK/runtime" QT_SCALE_FACTOR="$SCALE"
unset QT_QPA_PLATFORM

"$WORK/program/drupo" > "$WORK/game.log" 2>&1 &
GAME_PID=$!
window=""
for _ in $(seq 200); do
  window=$(xdotool search --onlyvisible --name '^Drupo$' 2>/dev/null | head -n1 || true)
  [ -n "$window" ] && break
  sleep 0.05
done
[ -n "$window" ] || { echo "the game's window did not show" >&2; exit 1; }

sleep 0.5
xdotool windowfocus --sync "$window"
xdotool key --delay 30 Right Right Right Right Down Down Down Down Down Down
sleep 0.5
mkdir -p "$(dirname "$OUT")"
import -window "$window" "$OUT"
echo "$OUT"
