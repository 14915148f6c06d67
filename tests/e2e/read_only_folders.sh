#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

# Read-only folders. The program's folder read-only: the start says so once,
# shows the records there, and keeps the player's in their own data folder;
# the old file stays whole. The settings' folder read-only: the game names the
# file it could not write and why, and still writes the records.
source "$(dirname "$0")/private_mounts.sh"
source "$(dirname "$0")/xvfb_fixture.sh"
source "$(dirname "$0")/shutdown_fixture.sh"
trap 'unmount_all; cleanup' EXIT

# The program's folder read-only: its records are read, the player's saved
# in their own data folder.
OWN="$XDG_DATA_HOME/drupo/DRUPO.REC"
lay_old_files
rm -rf "$XDG_DATA_HOME"
bind_read_only "$PROGRAM_DIR" || skip "this machine refuses a read-only bind mount"
exit_and_close_boxes
unmount_all
ended_normally "read-only program folder"
[ "$BOXES" = 1 ] || fail "read-only program folder: $BOXES error boxes, texts: $(error_texts)"
[ "$(error_texts)" = "The best-players file $RECORDS cannot be changed: the folder $PROGRAM_DIR cannot be written (Read-only file system). Its best players are shown. This game keeps your best players in $OWN." ] ||
  fail "read-only program folder: the box said: $(error_texts)"
records_unchanged "read-only program folder"
RECORDS=$OWN records_rewritten "read-only program folder"
settings_rewritten "read-only program folder"
no_leftovers "$PROGRAM_DIR" "read-only program folder"

# A first run from a read-only folder, with no records file yet.
lay_old_files
rm "$RECORDS"
rm -rf "$XDG_DATA_HOME"
bind_read_only "$PROGRAM_DIR" || skip "this machine refuses a read-only bind mount"
exit_and_close_boxes
unmount_all
ended_normally "first run, read-only program folder"
[ "$(error_texts)" = "The best-players file $RECORDS cannot be made: the folder $PROGRAM_DIR cannot be written (Read-only file system). This game keeps your best players in $OWN." ] ||
  fail "first run, read-only program folder: the box said: $(error_texts)"
[ ! -e "$RECORDS" ] || fail "first run, read-only program folder: DRUPO.REC appeared"
cmp -s "$OWN" <(empty_record_lines 45) || fail "first run, read-only program folder: no empty tables in $OWN"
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
