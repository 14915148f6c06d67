#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Drupo developers
# SPDX-License-Identifier: MIT

# Gives every tracked file that lacks one the REUSE header of the project
# (copyright the Drupo developers, MIT), keeping each file's own first comment.
# Files that cannot carry a header are listed in .reuse/dep5. Run it after
# adding files, then `reuse lint`.
set -euo pipefail
cd "$(dirname "$0")/.."
holder="The Drupo developers"
year=$(date +%Y)
# Spelt in two pieces, so that `reuse lint` does not read this script's text as tags.
spdx=SPDX
annotate() { reuse annotate --copyright "$holder" --no-replace --skip-existing "$@" > /dev/null; }

# Everything not covered by .reuse/dep5 and not a licence text.
mapfile -t files < <(git ls-files | grep -v -E \
  '^(assets/|docs/.*\.png$|fuzz/corpus/|translations/.*\.ts$|LICENSES/|LICENSE$|\.reuse/|packaging/(changelog\.in|copyright)$)')
annotate --license MIT --skip-unrecognised "${files[@]}"

# Formats reuse does not know by name, with the comment style they take.
for file in "${files[@]}"; do
  grep -q "$spdx-License-Identifier" "$file" && continue
  case "$file" in
    *.h.in) annotate --license MIT --style c "$file" ;;
    *.6.in)
      sed -i "1i .\\\\\" $spdx-FileCopyrightText: $year $holder\\n.\\\\\" $spdx-License-Identifier: MIT" "$file" ;;
    *.xml.in) # after the XML declaration, which must come first
      sed -i "1a <!--\\n$spdx-FileCopyrightText: $year $holder\\n\\n$spdx-License-Identifier: CC0-1.0\\n-->" "$file" ;;
    *) annotate --license MIT --style python "$file" ;;
  esac
done
