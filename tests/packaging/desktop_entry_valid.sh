#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

# The desktop entry as desktop-file-validate reads it. Debian 12's validator
# predates the SingleMainWindow key (desktop entry specification 1.5) and
# calls it unknown: that one message is forgiven, any other fails.
set -euo pipefail
entry=${1:?usage: desktop_entry_valid.sh DESKTOP_ENTRY}
grep -qx 'SingleMainWindow=true' "$entry" || { echo "FAIL: no SingleMainWindow=true in $entry"; exit 1; }
report=$(desktop-file-validate "$entry" 2>&1) || true
rest=$(grep -v 'key "SingleMainWindow" in group "Desktop Entry", but keys extending the format should start with "X-"' <<< "$report" || true)
[ -z "$rest" ] || { echo "FAIL: $report"; exit 1; }
echo "1 passed, 0 failed"
