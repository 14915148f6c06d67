#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

# Checks that no program or library of the build or of an installation has a
# run path entry that is empty or relative: either makes the loader search the
# working folder (or a folder below it) for libraries.
set -euo pipefail
BUILD=${1:?usage: run_paths.sh BUILD_DIR}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$BUILD" --prefix "$WORK/prefix" > "$WORK/install.log" 2>&1 ||
  fail "install: $(cat "$WORK/install.log")"

checked=0
bad=()
while IFS= read -r -d '' file; do
  readelf -h "$file" 2>/dev/null | grep -Eq 'Type:[[:space:]]+(EXEC|DYN)' || continue
  checked=$((checked + 1))
  # "Library runpath: [a:b]" or "Library rpath: [a:b]"
  while IFS= read -r paths; do
    # The colon added keeps a last empty entry, which read would drop.
    IFS=: read -r -a entries <<< "$paths:"
    for entry in "${entries[@]}"; do
      case "$entry" in
        /* | '$ORIGIN' | '$ORIGIN/'* | '${ORIGIN}' | '${ORIGIN}/'*) ;;
        *) bad+=("${file#"$WORK/prefix"} [$paths]"); break ;;
      esac
    done
  done < <(readelf -d "$file" | sed -n 's/.*Library r\(un\)\{0,1\}path: \[\(.*\)\]$/\2/p')
done < <(find "$BUILD" "$WORK/prefix" -type f \( -perm -u+x -o -name '*.so' -o -name '*.so.*' \) -print0)

[ "$checked" -gt 0 ] || fail "no program or library found under $BUILD"
[ ${#bad[@]} = 0 ] || fail "empty or relative run path entries: ${bad[*]}"
echo "$checked programs and libraries checked, none has an empty or relative run path entry"
