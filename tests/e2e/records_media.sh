#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

# The portable game on the media players carry it on: a FAT stick (an image
# through FUSE, whose files have no chmod) saves as any folder does; a
# read-only medium (a squashfs image) shows its best players, says so once at
# the start, and keeps this player's in their own data folder, seeded from
# the medium's, whose name here holds a byte that is not UTF-8.
source "$(dirname "$0")/private_mounts.sh"
source "$(dirname "$0")/xvfb_fixture.sh"
source "$(dirname "$0")/shutdown_fixture.sh"
trap 'unmount_all; cleanup' EXIT

# Puts the program folder, as it is now, onto a medium mounted in its place.
onto_fat() {
  local image="$WORK/fat.img"
  command -v fusefat > /dev/null && command -v mkfs.vfat > /dev/null ||
    skip "fusefat and mkfs.vfat are not installed"
  rm -rf "$WORK/saved" && cp -a "$PROGRAM_DIR" "$WORK/saved"
  # FUSE mounts only on an empty folder.
  find "$PROGRAM_DIR" -mindepth 1 -delete
  truncate -s 64M "$image" && mkfs.vfat "$image" > /dev/null
  fusefat -o rw+ "$image" "$PROGRAM_DIR" > /dev/null 2>&1 || true
  mountpoint -q "$PROGRAM_DIR" || skip "this machine refuses a FUSE mount"
  MOUNTED+=("$PROGRAM_DIR")
  cp -r "$WORK/saved/." "$PROGRAM_DIR/"
}

onto_squashfs() {
  local image="$WORK/game.squashfs"
  command -v mksquashfs > /dev/null || skip "mksquashfs is not installed"
  mksquashfs "$PROGRAM_DIR" "$image" -noappend -quiet > /dev/null
  mount -o loop,ro "$image" "$PROGRAM_DIR" 2> /dev/null || skip "this machine refuses to mount a squashfs image"
  MOUNTED+=("$PROGRAM_DIR")
}

# A FAT stick: the save goes through, mode or no mode, and nothing is left.
lay_old_files
onto_fat
exit_and_close_boxes
ended_normally "FAT"
[ "$BOXES" = 0 ] || fail "FAT: $BOXES error boxes, texts: $(error_texts)"
records_rewritten "FAT"
settings_rewritten "FAT"
no_leftovers "$PROGRAM_DIR" "FAT"
unmount_all
cp -a "$WORK/saved/." "$PROGRAM_DIR/"

# A read-only medium, and a data folder whose name is not UTF-8.
data=$(printf '%s/dat\xffa' "$WORK")
shown=$(printf '%s/dat\xef\xbf\xbda' "$WORK")
export XDG_DATA_HOME=$data
lay_old_files
onto_squashfs
exit_and_close_boxes
ended_normally "read-only medium"
[ "$BOXES" = 1 ] || fail "read-only medium: $BOXES error boxes, texts: $(error_texts)"
[ "$(error_texts)" = "The best-players file $PROGRAM_DIR/DRUPO.REC cannot be changed: the folder $PROGRAM_DIR cannot be written (Read-only file system). Its best players are shown. This game keeps your best players in $shown/drupo/DRUPO.REC." ] ||
  fail "read-only medium: the box said: $(error_texts)"
RECORDS="$data/drupo/DRUPO.REC" records_rewritten "read-only medium"
settings_rewritten "read-only medium"
[ ! -e "$shown" ] || fail "read-only medium: the records went to a look-alike folder"
# The next start finds them there, and says the same once.
exit_and_close_boxes
ended_normally "read-only medium, again"
[ "$BOXES" = 1 ] || fail "read-only medium, again: $BOXES error boxes, texts: $(error_texts)"
RECORDS="$data/drupo/DRUPO.REC" records_rewritten "read-only medium, again"
unmount_all
records_unchanged "read-only medium"

echo "2 passed, 0 failed"
