#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

# A save is on the disk before it is reported done: the new file's data is
# flushed before the rename puts it in place, and the folder after it, so a
# power cut right after a save leaves the old file or the new, never an empty one.
set -euo pipefail
SUITE=$1
LOG=$(mktemp)
trap 'rm -f "$LOG"' EXIT
# LeakSanitizer cannot run under strace; test_safe_file checks for leaks itself.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  strace -f -e trace=fdatasync,fsync,rename,renameat,renameat2 -o "$LOG" \
  "$SUITE" --gtest_filter='SaveAtomically.ReplacesTheFileWholeKeepingItsModeAndLinks' > /dev/null
calls=$(grep -oE '(fdatasync|fsync|rename[a-z0-9]*)\(' "$LOG" | tr -d '(' | tr '\n' ' ')
case "$calls" in
  *"fdatasync rename"*" fsync"*) echo "1 passed, 0 failed" ;;
  *) echo "the save made these calls, in this order: $calls"; echo "0 passed, 1 failed"; exit 1 ;;
esac
