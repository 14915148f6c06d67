#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

# One game per records file where the lock and the socket meet what desktops
# and other local programs leave there, with real processes: special files
# and leftovers in place of the lock, floods of silent connections, a closed
# standard error; then, as unprivileged users, an unreadable lock, another
# user's lock, and another user's programs at the socket's folder and at the
# socket itself. The users' cases need root and setpriv, and are skipped
# (status 77, after the others ran) without them.
source "$(dirname "$0")/xvfb_fixture.sh"
source "$(dirname "$0")/play_fixture.sh"
PEER="$WORK/lock_peer.py"
cp "$(dirname "$0")/lock_peer.py" "$PEER"
PYTHON=/usr/bin/python3
# The game, and the command that runs it as its player (no one but the
# user running the test, until the users' cases).
GAME="$PROGRAM_DIR/drupo"
AS=()
HELPERS=()
trap 'for pid in "${HELPERS[@]}"; do kill "$pid" 2>/dev/null || true; done; cleanup' EXIT

launch() {
  (cd "$WORK/elsewhere" && exec "${AS[@]}" "$GAME") > "$WORK/game.log" 2>&1 &
  GAME_PID=$!
}

# Starts the game once more; sets STATUS to its status when it ends within
# 30 s, or else to "running" and SECOND_PID to its process.
second_start() {
  local pid
  (cd "$WORK/elsewhere" && exec "${AS[@]}" "$GAME") > "$WORK/second.log" 2>&1 &
  pid=$!
  HELPERS+=("$pid")
  STATUS=running
  SECOND_PID=$pid
  for _ in $(seq 600); do
    if ! kill -0 "$pid" 2>/dev/null; then
      STATUS=0
      wait "$pid" || STATUS=$?
      return 0
    fi
    # A game of its own: no need to wait for it to end.
    [ "$(windows)" -gt "$1" ] && return 0
    sleep 0.05
  done
}

windows() {
  xdotool search --onlyvisible --name '^Drupo$' 2>/dev/null | wc -l
}

end_game() {
  local pid
  for pid in "$GAME_PID" "$@"; do kill -TERM "$pid"; done
  for pid in "$GAME_PID" "$@"; do wait_exit "$pid" || fail "a game ended with status $?"; done
  GAME_PID=""
}

# A start that finds the game running asks it to come forward, and ends.
forwards() {
  second_start 1
  [ "$STATUS" = 0 ] || fail "$1: a second start did not end with status 0 but: $STATUS $(cat "$WORK/second.log")"
  [ "$(windows)" = 1 ] || fail "$1: a second main window appeared"
}

cpu_ticks() {
  awk '{ print $14 + $15 }' "/proc/$1/stat"
}

# Something in place of the lock that is no file to lock: the game never
# opens it (a FIFO would hang the start), plays at once without the lock, and
# says why; the thing stays as it was.
RECORDS="$PROGRAM_DIR/DRUPO.REC"
for thing in FIFO folder "dangling link"; do
  case $thing in
    FIFO) mkfifo "$RECORDS.lock" ;;
    folder) mkdir "$RECORDS.lock" ;;
    "dangling link") ln -s "$WORK/nowhere" "$RECORDS.lock" ;;
  esac
  launch
  wait_window Drupo > /dev/null || fail "a $thing as the lock: no window: $(cat "$WORK/game.log")"
  grep -qF "$RECORDS.lock" "$WORK/game.log" || fail "a $thing as the lock: the game did not say why: $(cat "$WORK/game.log")"
  end_game
  case $thing in
    FIFO) [ -p "$RECORDS.lock" ] ;;
    folder) [ -d "$RECORDS.lock" ] ;;
    "dangling link") [ -L "$RECORDS.lock" ] ;;
  esac || fail "a $thing as the lock was changed"
  rm -rf "$RECORDS.lock"
done

# Leftover locks that no game holds any more are taken over at once, and the
# game answers later starts: one of a killed game beside a FIFO where a lock
# of another kind would keep its removal lock, and one that names a live
# process on another machine (a synced home).
for leftover in "killed game" "other machine"; do
  case $leftover in
    "killed game")
      launch
      wait_window Drupo > /dev/null || fail "no main window appeared: $(cat "$WORK/game.log")"
      kill -KILL "$GAME_PID"
      wait "$GAME_PID" 2>/dev/null || true
      [ -f "$RECORDS.lock" ] || fail "the killed game left no lock"
      mkfifo "$RECORDS.lock.rmlock"
      ;;
    "other machine") printf '%s\ndrupo\nelsewhere.example\n' "$$" > "$RECORDS.lock" ;;
  esac
  launch
  wait_window Drupo > /dev/null || fail "the lock of a $leftover was not taken over: $(cat "$WORK/game.log")"
  forwards "after the lock of a $leftover"
  end_game
  [ ! -e "$RECORDS.lock" ] || fail "the lock stayed after the game ended"
  rm -f "$RECORDS.lock.rmlock"
done

# Floods of connections that never speak, on a desktop's descriptor limit:
# the game keeps its CPU, lives, and answers a start once they are gone.
# First 1100 of them; then a few, with the game held to one or two spare
# descriptors, so that it runs out.
descriptors() {
  ls "/proc/$GAME_PID/fd" | wc -l
}
flood() {
  local what=$1 before spent idle
  idle=$(descriptors)
  "$PYTHON" "$PEER" flood "$(ls "$XDG_RUNTIME_DIR"/drupo-*)" 1100 6 > "$WORK/flood.log" &
  HELPERS+=($!)
  sleep 1.5
  # A few held at once, a dozen or so at the most.
  [ "$(descriptors)" -le $((idle + 16)) ] || fail "$what: the game holds $(($(descriptors) - idle)) more descriptors"
  before=$(cpu_ticks "$GAME_PID")
  sleep 3
  spent=$(($(cpu_ticks "$GAME_PID") - before))
  # Half of one core over those 3 s: a game that spins on the connections it
  # cannot take uses all of it.
  [ "$spent" -lt $((3 * $(getconf CLK_TCK) / 2)) ] ||
    fail "$what: the game used $spent ticks of CPU in 3 s ($(cat "$WORK/flood.log") connections)"
  wait "${HELPERS[-1]}"
  kill -0 "$GAME_PID" 2>/dev/null || fail "$what: the game died: $(tail -n3 "$WORK/game.log")"
}
saved=$(ulimit -S -n)
ulimit -S -n 1024
launch
ulimit -S -n "$saved"
wait_window Drupo > /dev/null || fail "no main window appeared: $(cat "$WORK/game.log")"
sleep 0.5
flood "1100 silent connections"
forwards "after 1100 silent connections"
prlimit --pid "$GAME_PID" --nofile=$(($(descriptors) + 2)):
flood "no descriptor left"
prlimit --pid "$GAME_PID" --nofile=1024:
forwards "after running out of descriptors"
end_game

# A closed standard error (its reader gone) at the first error line: the
# records file holds a malformed number, which the start says; the game shows
# the box, plays on, and writes its settings at the end.
printf '%20s 98x0 3 36221.5\r\n' Ann > "$RECORDS"
# (Python ignores SIGPIPE, and would pass that on to the game.)
"$PYTHON" -c 'import os, signal, sys
signal.signal(signal.SIGPIPE, signal.SIG_DFL)
reader, writer = os.pipe()
os.close(reader)
os.dup2(writer, 2)
os.chdir(sys.argv[1])
os.execv(sys.argv[2], sys.argv[2:])' "$WORK/elsewhere" "$GAME" > "$WORK/game.log" &
GAME_PID=$!
main=$(wait_window Drupo) || fail "closed standard error: no main window"
for _ in $(seq 100); do
  [ -n "$(error_boxes "$main")" ] && break
  sleep 0.05
done
box=$(error_boxes "$main" | head -n1)
[ -n "$box" ] || fail "closed standard error: the notice's box never showed"
kill -0 "$GAME_PID" 2>/dev/null || fail "closed standard error: the game died"
press_return "$box"
end_game
[ -s "$XDG_CONFIG_HOME/drupo/DRUPO.INI" ] || fail "closed standard error: the settings were not written"
rm -f "$RECORDS"*

if [ "$(id -u)" != 0 ] || ! command -v setpriv > /dev/null; then
  echo "SKIP: the cases of other users need root and setpriv to run programs as unprivileged users"
  exit 77
fi

# Two unprivileged users without accounts: the player, and a stranger on the
# same machine. A portable copy in a folder both can write, as a shared one.
free_uid() {
  local uid=$1
  while getent passwd "$uid" > /dev/null || getent group "$uid" > /dev/null; do uid=$((uid + 1)); done
  echo "$uid"
}
PLAYER=$(free_uid 61000)
STRANGER=$(free_uid $((PLAYER + 1)))
as_player=(setpriv --reuid="$PLAYER" --regid="$PLAYER" --clear-groups --)
as_stranger=(setpriv --reuid="$STRANGER" --regid="$STRANGER" --clear-groups --)
chmod 755 "$WORK"
SHARED="$WORK/shared"
cp -r "$PROGRAM_DIR" "$SHARED"
rm -f "$SHARED"/DRUPO.*
chmod 1777 "$SHARED"
RECORDS="$SHARED/DRUPO.REC"
GAME="$SHARED/drupo"
AS=("${as_player[@]}")
mkdir -p "$WORK/home"
chown "$PLAYER:$PLAYER" "$WORK/home"
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" XDG_CACHE_HOME="$WORK/home/.cache"
# No runtime folder: the socket's folder is made in the temporary folder,
# where anyone may make things.
unset XDG_RUNTIME_DIR
export TMPDIR="$WORK/tmp"
mkdir -m 1777 "$TMPDIR" "$WORK/logs"
OWN_FOLDER="$TMPDIR/drupo-$PLAYER"

# The player's lock made unreadable: mended, and the game answers later starts.
: > "$RECORDS.lock"
chown "$PLAYER:$PLAYER" "$RECORDS.lock"
chmod 000 "$RECORDS.lock"
launch
wait_window Drupo > /dev/null || fail "an unreadable lock: no window: $(cat "$WORK/game.log")"
forwards "an unreadable lock"
[ "$(stat -c '%F %a %u' "$OWN_FOLDER")" = "directory 700 $PLAYER" ] ||
  fail "the socket's folder is not the player's alone: $(stat -c '%F %a %u' "$OWN_FOLDER")"
end_game

# Another user's program holds a lock of its own, which names its live
# process: the player's game does not wait on it, and leaves it alone.
"${as_stranger[@]}" "$PYTHON" "$PEER" hold "$RECORDS.lock" 120 > "$WORK/hold.log" &
HELPERS+=($!)
for _ in $(seq 100); do
  [ -s "$WORK/hold.log" ] && break
  sleep 0.05
done
launch
wait_window Drupo > /dev/null || fail "another user's lock kept the player out: $(cat "$WORK/game.log")"
grep -q "belongs to another user" "$WORK/game.log" || fail "another user's lock: the game did not say why: $(cat "$WORK/game.log")"
end_game
[ "$(stat -c %u "$RECORDS.lock")" = "$STRANGER" ] || fail "another user's lock was replaced"
kill "${HELPERS[-1]}"
rm -f "$RECORDS.lock"

# Another user squats the socket's folder, and the name a socket had in the
# temporary folder itself, with programs that answer as a game does: the
# player's games talk to neither. A second start plays on its own.
key=$("$PYTHON" -c 'import hashlib, os, sys; print(hashlib.sha256((os.path.realpath(sys.argv[1]) + "/DRUPO.REC.lock").encode()).hexdigest()[:20])' "$SHARED")
squat() {
  "${as_stranger[@]}" "$PYTHON" "$PEER" serve "$1" "$WORK/logs/squat" &
  HELPERS+=($!)
  SQUATTERS+=($!)
  for _ in $(seq 100); do
    [ -S "$1" ] && return 0
    sleep 0.05
  done
  fail "the squatter did not listen at $1"
}
SQUATTERS=()
rm -rf "$OWN_FOLDER"
"${as_stranger[@]}" mkdir -m 777 "$OWN_FOLDER"
chown "$STRANGER" "$WORK/logs"
squat "$OWN_FOLDER/drupo-$key"
squat "$TMPDIR/drupo-$PLAYER-$key"
launch
wait_window Drupo > /dev/null || fail "a squatted folder: no window: $(cat "$WORK/game.log")"
second_start 1
[ "$STATUS" = running ] && [ "$(windows)" = 2 ] ||
  fail "a squatted folder: the second start did not play (status $STATUS, $(windows) windows): $(cat "$WORK/second.log")"
grep -q "belongs to another user" "$WORK/second.log" || fail "a squatted folder: the second start did not say why: $(cat "$WORK/second.log")"
[ ! -s "$WORK/logs/squat" ] || fail "a game talked to another user's program: it was sent $(cat "$WORK/logs/squat")"
end_game "$SECOND_PID"
kill "${SQUATTERS[@]}"
rm -rf "$OWN_FOLDER" "$TMPDIR/drupo-$PLAYER-$key"

# The game answers only its own user: another user's request is not answered,
# and a start that finds another user's program in place of the game's socket
# sends it nothing and plays on its own.
launch
wait_window Drupo > /dev/null || fail "no main window appeared: $(cat "$WORK/game.log")"
socket=$(ls "$OWN_FOLDER"/drupo-*) || fail "the game made no socket in its own folder"
[ -z "$("$PYTHON" "$PEER" ask "$socket")" ] || fail "the game answered another user's request"
forwards "the game's own socket folder"
rm "$socket"
"$PYTHON" "$PEER" serve "$socket" "$WORK/logs/impostor" &
HELPERS+=($!)
for _ in $(seq 100); do
  [ -S "$socket" ] && break
  sleep 0.05
done
# Its file looks the game's own: only the process behind it tells.
chown "$PLAYER:$PLAYER" "$socket"
second_start 1
[ "$STATUS" = running ] && [ "$(windows)" = 2 ] ||
  fail "an impostor's socket: the second start did not play (status $STATUS, $(windows) windows): $(cat "$WORK/second.log")"
grep -q "another user" "$WORK/second.log" || fail "an impostor's socket: the second start did not say why: $(cat "$WORK/second.log")"
[ ! -s "$WORK/logs/impostor" ] || fail "a start talked to another user's program: it was sent $(cat "$WORK/logs/impostor")"
end_game "$SECOND_PID"
echo "lock corners passed"
