#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

# Shutdown into read-only folders: the game names the file it could not write
# and why, keeps the old file whole, and still writes the other file.
source "$(dirname "$0")/private_mounts.sh"
source "$(dirname "$0")/xvfb_fixture.sh"
source "$(dirname "$0")/shutdown_fixture.sh"
trap 'unmount_all; cleanup' EXIT

# The program's folder read-only: the records cannot be written.
lay_old_files
bind_read_only "$PROGRAM_DIR" || skip "this machine refuses a read-only bind mount"
exit_and_close_boxes
unmount_all
ended_normally "read-only program folder"
[ "$BOXES" = 1 ] || fail "read-only program folder: $BOXES error boxes, texts: $(error_texts)"
names_records_and_reason "read-only program folder"
records_unchanged "read-only program folder"
settings_rewritten "read-only program folder"
no_leftovers "$PROGRAM_DIR" "read-only program folder"

# A first run from a read-only folder, with no records file yet.
lay_old_files
rm "$RECORDS"
bind_read_only "$PROGRAM_DIR" || skip "this machine refuses a read-only bind mount"
exit_and_close_boxes
unmount_all
ended_normally "first run, read-only program folder"
names_records_and_reason "first run, read-only program folder"
[ ! -e "$RECORDS" ] || fail "first run, read-only program folder: DRUPO.REC appeared"
settings_rewritten "first run, read-only program folder"

# The settings folder read-only: the settings cannot be written.
lay_old_files
bind_read_only "$SETTINGS_DIR" || skip "this machine refuses a read-only bind mount"
exit_and_close_boxes
unmount_all
ended_normally "read-only settings folder"
[ "$BOXES" = 1 ] || fail "read-only settings folder: $BOXES error boxes, texts: $(error_texts)"
names_settings_and_reason "read-only settings folder"
records_rewritten "read-only settings folder"
settings_unchanged "read-only settings folder"
no_leftovers "$SETTINGS_DIR" "read-only settings folder"

# No settings folder yet, and none can be made.
lay_old_files
rm -rf "$SETTINGS_DIR"
bind_read_only "$XDG_CONFIG_HOME" || skip "this machine refuses a read-only bind mount"
exit_and_close_boxes
unmount_all
ended_normally "read-only configuration folder"
names_settings_and_reason "read-only configuration folder"
[ ! -e "$SETTINGS_DIR" ] || fail "read-only configuration folder: a settings folder appeared"
records_rewritten "read-only configuration folder"

echo "4 passed, 0 failed"
