#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

# The long soak of the real game under a private X server: several minutes of
# clicks (the test suite runs a short one). Prints the click, game and memory
# figures. Usage: tools/soak.sh [CLICKS [BUILD_DIR]], from anywhere.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
clicks=${1:-10000}
build=$(cd "${2:-$root/build}" && pwd)
[ -x "$build/drupo" ] || { echo "no game at $build/drupo: build the drupo target first" >&2; exit 1; }
SOAK_CLICKS=$clicks exec bash "$root/tests/e2e/soak.sh" "$build"
