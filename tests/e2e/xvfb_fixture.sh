# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

# Shared by the end-to-end scripts: a private X server and a copy of the game
# in a folder of its own, started from another working directory.
set -euo pipefail

GAME_BUILD=${1:?usage: script BUILD_DIR}
WORK=$(mktemp -d)
GAME_PID=""
XVFB_PID=""
cleanup() {
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  # A helper that is still going (a speech server's module, say) may add a
  # file as the folder goes: try again, and never let the tidying decide the
  # test's result.
  rm -rf "$WORK" 2>/dev/null || { sleep 1; rm -rf "$WORK"; } || echo "left behind: $WORK" >&2
}
trap cleanup EXIT
PROGRAM_DIR="$WORK/program"
export XDG_CONFIG_HOME="$WORK/config"
# The player's own data folder, where records go that cannot stay beside the game.
export XDG_DATA_HOME="$WORK/data"
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p "$PROGRAM_DIR" "$WORK/elsewhere" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
cp "$GAME_BUILD/drupo" "$GAME_BUILD"/drupo_sound.so "$GAME_BUILD"/*.bmp "$GAME_BUILD"/*.wav "$GAME_BUILD"/*.png "$PROGRAM_DIR/"

exec 3<> "$WORK/displayfd"
# -noreset: the server would otherwise reset whenever its last client leaves,
# and drop a game that connects in that moment.
Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x800x24}" -nolisten tcp -noreset > "$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 100); do
  [ -s "$WORK/displayfd" ] && break
  sleep 0.05
done
export DISPLAY=":$(head -n1 "$WORK/displayfd")"
unset QT_QPA_PLATFORM
# The game speaks English here, whatever the language of the machine that
# runs the tests; a test of another language sets LANG for its game.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES

fail() { echo "FAIL: $*" >&2; exit 1; }

start_game() {
  (cd "$WORK/elsewhere" && exec "$PROGRAM_DIR/drupo") > "$WORK/game.log" 2>&1 &
  GAME_PID=$!
}

# Waits for a top-level window of this exact title; prints its id.
wait_window() {
  local title=$1 id
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.05
  done
  return 1
}

# Clicks at a point of a window's client area.
click_at() {
  local window=$1 x=$2 y=$3 button=${4:-1}
  xdotool mousemove --window "$window" "$x" "$y" click "$button"
  sleep 0.1
}

wait_exit() {
  local pid=$1
  for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || { wait "$pid"; return $?; }
    sleep 0.05
  done
  fail "the game did not end"
}

# The game's error boxes carry the main window's title, "Drupo": prints the
# ids of the visible windows of that title other than the main one.
error_boxes() {
  local main=$1
  xdotool search --onlyvisible --name '^Drupo$' 2>/dev/null | grep -vx "$main" || true
}

press_return() {
  local window=$1
  xdotool windowfocus --sync "$window" key Return 2>/dev/null || xdotool key Return
}

# The texts of the error boxes shown so far: the game prints each on its
# standard error as "Drupo: <text>".
error_texts() {
  sed -n 's/^Drupo: //p' "$WORK/game.log"
}

# Resident memory of a process, in kB.
resident_kb() {
  awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"
}

