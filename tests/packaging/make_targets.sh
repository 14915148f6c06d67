#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

# What each Makefile target would run: only run, test, test-release,
# test-sanitize, fuzz and deps may install Debian packages, and `make run`
# builds the game alone.
set -euo pipefail
SRC=${1:?usage: make_targets.sh SOURCE_DIR}
fail() { echo "FAIL: $*" >&2; exit 1; }
dry_run() { make -n -s -C "$SRC" BUILD="$WORK/build" "$1"; }
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

for target in run test test-release test-sanitize fuzz deps; do
  grep -q 'scripts/install-deps' <<< "$(dry_run "$target")" ||
    fail "make $target does not install what is missing"
done
for target in build install package dist bench clean; do
  grep 'scripts/install-deps' <<< "$(dry_run "$target")" && fail "make $target would install packages"
done
builds=$(dry_run run | grep 'cmake --build')
[ "$(wc -l <<< "$builds")" = 1 ] && grep -q -- '--target drupo$' <<< "$builds" ||
  fail "make run builds more than the game: $builds"
echo "1 passed, 0 failed"
