#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

# The command line of the real program, with no display at all: --help and
# --version answer on standard output, anything the game does not take gets
# the usage on standard error and status 2, and Qt's own options pass. A game
# number that is not one ends the game at once, before it looks for a display.
set -euo pipefail
GAME=${1:?usage: command_line.sh BUILD_DIR}/drupo
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Runs the game without a display; sets STATUS, output in $OUT/out and $OUT/err.
run() {
  STATUS=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$GAME" "$@" \
    > "$OUT/out" 2> "$OUT/err" < /dev/null || STATUS=$?
}

for option in --version -v -version; do
  run "$option"
  [ "$STATUS" = 0 ] || fail "$option: status $STATUS, $(cat "$OUT/err")"
  [ "$(cat "$OUT/out")" = "Drupo 1.0" ] || fail "$option printed: $(cat "$OUT/out")"
  [ ! -s "$OUT/err" ] || fail "$option wrote on standard error: $(cat "$OUT/err")"
done

for option in --help -h; do
  run "$option"
  [ "$STATUS" = 0 ] || fail "$option: status $STATUS, $(cat "$OUT/err")"
  grep -q '^Usage: .*drupo \[options\]$' "$OUT/out" || fail "$option printed: $(cat "$OUT/out")"
  grep -q -- '--version' "$OUT/out" || fail "$option does not name --version"
  grep -q -- '--game <L-N>' "$OUT/out" || fail "$option does not name --game"
  grep -q -- '-platform' "$OUT/out" && fail "$option lists Qt's own options"
  [ ! -s "$OUT/err" ] || fail "$option wrote on standard error: $(cat "$OUT/err")"
done

# Qt's own options, and their values, are no unknown options.
run -platform offscreen -style fusion -session 1234abcd --version
[ "$STATUS" = 0 ] && [ "$(cat "$OUT/out")" = "Drupo 1.0" ] ||
  fail "Qt's options with --version: status $STATUS, $(cat "$OUT/out") $(cat "$OUT/err")"

for arguments in --bogus -x --help=1 extra "--version stray"; do
  # shellcheck disable=SC2086 # each case is a list of arguments
  run $arguments
  [ "$STATUS" = 2 ] || fail "$arguments: status $STATUS"
  [ ! -s "$OUT/out" ] || fail "$arguments wrote on standard output: $(cat "$OUT/out")"
  grep -q '^Usage: ' "$OUT/err" || fail "$arguments: no usage on standard error: $(cat "$OUT/err")"
done

# A good number passes on to the game.
run --game 5-123456789 --version
[ "$STATUS" = 0 ] && [ "$(cat "$OUT/out")" = "Drupo 1.0" ] ||
  fail "--game 5-123456789 --version: status $STATUS, $(cat "$OUT/out") $(cat "$OUT/err")"

for number in 7-1 5-abc 5-4294967296 5-; do
  run --game "$number"
  [ "$STATUS" = 2 ] || fail "--game $number: status $STATUS, $(cat "$OUT/err")"
  [ ! -s "$OUT/out" ] || fail "--game $number wrote on standard output: $(cat "$OUT/out")"
  grep -q "^'$number' is not a game number\. " "$OUT/err" ||
    fail "--game $number said: $(cat "$OUT/err")"
done
echo "5 passed, 0 failed"
