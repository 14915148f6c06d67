#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

# Shutdown onto a full disk: a small filesystem of the test's own, filled up,
# under the program's folder and then under the settings folder.
source "$(dirname "$0")/private_mounts.sh"
source "$(dirname "$0")/xvfb_fixture.sh"
source "$(dirname "$0")/shutdown_fixture.sh"
trap 'unmount_all; cleanup' EXIT

# Moves a folder's files onto a fresh tmpfs mounted in its place, then fills
# the tmpfs to the last block.
onto_full_disk() {
  local dir=$1 saved="$WORK/saved" bytes
  rm -rf "$saved"
  cp -a "$dir" "$saved"
  bytes=$(du -sb "$saved" | cut -f1)
  mount_tmpfs "$dir" $((bytes + 1048576)) ||
    skip "this machine refuses a tmpfs mount, so a full disk cannot be made"
  cp -a "$saved/." "$dir/"
  dd if=/dev/zero of="$dir/filler" bs=4096 2> /dev/null || true
  [ "$(df --output=avail "$dir" | tail -n1 | tr -d ' ')" = 0 ] || fail "could not fill the disk under $dir"
}

# The program's folder full: the records cannot be written.
lay_old_files
onto_full_disk "$PROGRAM_DIR"
exit_and_close_boxes
ended_normally "full program disk"
names_records_and_reason "full program disk"
records_unchanged "full program disk"
no_leftovers "$PROGRAM_DIR" "full program disk"
unmount_all
settings_rewritten "full program disk"

# The settings folder full.
lay_old_files
onto_full_disk "$SETTINGS_DIR"
exit_and_close_boxes
ended_normally "full settings disk"
[ "$BOXES" = 1 ] || fail "full settings disk: $BOXES error boxes, texts: $(error_texts)"
names_settings_and_reason "full settings disk"
settings_unchanged "full settings disk"
no_leftovers "$SETTINGS_DIR" "full settings disk"
unmount_all
records_rewritten "full settings disk"

echo "2 passed, 0 failed"
