#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

# The portable game shared by two players of a family, each an unprivileged
# user: the records file shared through a group keeps its group and stays
# readable to both; a records file one player may not read is left exactly as
# it is, the other told once at the start where their records go instead; a
# records file anyone may write, in a folder only root may, is saved in place.
# Needs root to make the users; skipped without.
source "$(dirname "$0")/xvfb_fixture.sh"
source "$(dirname "$0")/shutdown_fixture.sh"

skip() {
  echo "SKIP: $*" >&2
  exit 77
}
[ "$(id -u)" = 0 ] || skip "making the players' users needs root"
command -v useradd > /dev/null && command -v setpriv > /dev/null || skip "useradd or setpriv is missing"

SUFFIX=$$
GROUP="drupo-family-$SUFFIX"
FIRST="drupo-one-$SUFFIX"
SECOND="drupo-two-$SUFFIX"
remove_users() {
  userdel "$FIRST" 2> /dev/null || true
  userdel "$SECOND" 2> /dev/null || true
  groupdel "$GROUP" 2> /dev/null || true
  cleanup
}
trap remove_users EXIT
groupadd "$GROUP" || skip "this machine refuses a new group"
useradd --no-create-home --user-group --groups "$GROUP" "$FIRST" || skip "this machine refuses a new user"
useradd --no-create-home --user-group --groups "$GROUP" "$SECOND"

# Each player has a home of their own; the test's folder may be crossed by all.
chmod 711 "$WORK"
chmod 777 "$WORK/elsewhere"
for player in "$FIRST" "$SECOND"; do
  home="$WORK/home-$player"
  mkdir -p "$home/runtime"
  chmod 700 "$home/runtime"
  chown -R "$player:$player" "$home"
done

# Starts the game as $PLAYER, with that player's own folders.
start_as_player() {
  local home="$WORK/home-$PLAYER"
  (cd "$WORK/elsewhere" &&
    exec setpriv --reuid="$PLAYER" --regid="$PLAYER" --init-groups \
      env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
      XDG_RUNTIME_DIR="$home/runtime" "$PROGRAM_DIR/drupo") > "$WORK/game.log" 2>&1 &
  GAME_PID=$!
}
LAUNCH=start_as_player

owner_and_mode() {
  stat -c '%U:%G %a' "$1"
}

# A folder and a file shared through the group: each player's exit writes the
# file, which keeps the group and its group bits, so the other reads it.
chgrp "$GROUP" "$PROGRAM_DIR"
chmod 770 "$PROGRAM_DIR"
old_records > "$RECORDS"
cp "$RECORDS" "$WORK/old.rec"
chown "$FIRST:$GROUP" "$RECORDS"
chmod 660 "$RECORDS"
for PLAYER in "$SECOND" "$FIRST" "$SECOND"; do
  exit_and_close_boxes
  ended_normally "shared file, $PLAYER"
  [ "$BOXES" = 0 ] || fail "shared file, $PLAYER: $BOXES error boxes, texts: $(error_texts)"
  records_rewritten "shared file, $PLAYER"
  owner_and_mode "$RECORDS" | grep -q ":$GROUP 660\$" ||
    fail "shared file, $PLAYER: the file became $(owner_and_mode "$RECORDS")"
done
[ -z "$(find "$PROGRAM_DIR" -name 'DRUPO.REC.bad*')" ] || fail "shared file: a file was kept aside"

# The first player's own file, which the second may not read: left as it is,
# and the second player's records kept in their own data folder.
old_records > "$RECORDS"
chown "$FIRST:$FIRST" "$RECORDS"
chmod 600 "$RECORDS"
PLAYER=$SECOND
own="$WORK/home-$SECOND/data/drupo/DRUPO.REC"
for run in first second; do
  exit_and_close_boxes
  ended_normally "another's file, $run run"
  [ "$BOXES" = 1 ] || fail "another's file, $run run: $BOXES error boxes, texts: $(error_texts)"
  [ "$(error_texts)" = "The best-players file $RECORDS could not be read (Permission denied). It was left as it is. This game keeps your best players in $own." ] ||
    fail "another's file, $run run: the box said: $(error_texts)"
  records_unchanged "another's file, $run run"
  [ "$(owner_and_mode "$RECORDS")" = "$FIRST:$FIRST 600" ] ||
    fail "another's file, $run run: the file became $(owner_and_mode "$RECORDS")"
  [ -z "$(find "$PROGRAM_DIR" -name 'DRUPO.REC.bad*')" ] || fail "another's file: it was kept aside"
  cmp -s "$own" <(empty_record_lines 45) || fail "another's file, $run run: no tables in $own"
done
PLAYER=$FIRST
exit_and_close_boxes
[ "$BOXES" = 0 ] || fail "another's file, its owner: error boxes: $(error_texts)"
records_rewritten "another's file, its owner"

# A file anyone may write, in a folder only root may: saved in place, the
# file still root's.
chown root:root "$PROGRAM_DIR"
chmod 755 "$PROGRAM_DIR"
old_records > "$RECORDS"
chown root:root "$RECORDS"
chmod 666 "$RECORDS"
PLAYER=$SECOND
exit_and_close_boxes
ended_normally "writable file in root's folder"
[ "$BOXES" = 0 ] || fail "writable file in root's folder: $BOXES error boxes, texts: $(error_texts)"
records_rewritten "writable file in root's folder"
[ "$(owner_and_mode "$RECORDS")" = "root:root 666" ] ||
  fail "writable file in root's folder: the file became $(owner_and_mode "$RECORDS")"
no_leftovers "$PROGRAM_DIR" "writable file in root's folder"

echo "3 passed, 0 failed"
