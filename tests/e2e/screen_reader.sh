#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

# The real game on a real accessibility bus, heard as a screen reader hears it:
# a private session bus with the AT-SPI registry, the game under X, and a
# listener that plays from the keyboard (screen_reader.py).
source "$(dirname "$0")/xvfb_fixture.sh"

# Two entries in the table of 4 colours; the rest empty.
{
  printf '%20s %s %s  %s\r\n' Ann 5000 3 3.62215000000000E+0004
  printf '%20s %s %s  %s\r\n' Bob 4000 4 3.62215000000000E+0004
  for _ in $(seq 43); do printf '%20s %s %s %s\r\n' '' -1 -1 -1.00000000000000E+0000; done
} > "$PROGRAM_DIR/DRUPO.REC"

# Qt registers with the bus when told to, as when a desktop's screen reader runs.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/screen_reader.py" \
  "$PROGRAM_DIR/drupo" "$WORK/elsewhere" "$WORK/game.log"
