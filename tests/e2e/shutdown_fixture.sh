# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

# Shared by the shutdown fault scripts, sourced after xvfb_fixture.sh: a
# records file and a settings file that the game rewrites in a form of its
# own (so a rewrite shows), and a run that ends through the Exit button.

RECORDS="$PROGRAM_DIR/DRUPO.REC"
SETTINGS_DIR="$XDG_CONFIG_HOME/drupo"
SETTINGS="$SETTINGS_DIR/DRUPO.INI"

empty_record_lines() {
  local i
  for ((i = 0; i < $1; i++)); do
    printf '%20s -1 -1 -1.00000000000000E+0000\r\n' ''
  done
}

# Ann's entry with a hexadecimal score and a plain day number: read as
# 980 points, 3 tiles left, noon on 2 March 1999.
old_records() {
  printf '%20s $3D4 3 36221.5\r\n' Ann
  empty_record_lines 44
}

# The same tables as the game writes them.
rewritten_records() {
  printf '%20s 980 3  3.62215000000000E+0004\r\n' Ann
  empty_record_lines 44
}

# Mute=2 reads as sound on and is written back as 0; 0x5 is written back as 5.
old_settings() {
  printf '[Drupo]\nMute=2\nColors=0x5\nPlayer=Ann Lee\n[Other]\nKept=yes\n'
}

# Puts both old files in place, replacing whatever a previous case left.
lay_old_files() {
  rm -rf "$RECORDS" "$SETTINGS_DIR"
  mkdir -p "$SETTINGS_DIR"
  old_records > "$RECORDS"
  old_settings > "$SETTINGS"
  cp "$RECORDS" "$WORK/old.rec"
  cp "$SETTINGS" "$WORK/old.ini"
}

records_unchanged() {
  cmp -s "$RECORDS" "$WORK/old.rec" || fail "$1: DRUPO.REC changed"
}

records_rewritten() {
  [ -f "$RECORDS" ] || fail "$1: no DRUPO.REC written"
  cmp -s "$RECORDS" <(rewritten_records) || fail "$1: DRUPO.REC not written as read: $(od -c "$RECORDS" | head -n3)"
}

settings_unchanged() {
  cmp -s "$SETTINGS" "$WORK/old.ini" || fail "$1: DRUPO.INI changed"
}

settings_rewritten() {
  [ -f "$SETTINGS" ] || fail "$1: no DRUPO.INI written"
  local line
  for line in '[Drupo]' 'Mute=0' 'Colors=5' 'Player=Ann Lee' '[Other]' 'Kept=yes'; do
    grep -qxF "$line" "$SETTINGS" || fail "$1: DRUPO.INI lacks '$line': $(cat "$SETTINGS")"
  done
}

# No temporary file of an unfinished save is left in a folder.
no_leftovers() {
  local dir=$1 what=$2 stray
  stray=$(find "$dir" -maxdepth 1 \( -name 'DRUPO.*.*' -o -name '.DRUPO.*' \) -printf '%f ' 2>/dev/null || true)
  [ -z "$stray" ] || fail "$what: left behind in $dir: $stray"
}

# Closes a window with Return and waits until it has gone.
close_with_return() {
  local window=$1
  for _ in $(seq 10); do
    press_return "$window"
    for _ in $(seq 10); do
      xwininfo -id "$window" 2>/dev/null | grep -q 'IsViewable' || return 0
      sleep 0.05
    done
  done
  fail "window $window did not close on Return"
}

# Starts the game (through $LAUNCH if set), waits for its main window and
# presses Exit; closes each error box it shows with Return (those of the start
# first, which keep Exit from the player) until the game ends. Sets BOXES to
# the number of boxes and STATUS to the exit status.
exit_and_close_boxes() {
  local main box pressed=""
  : > "$WORK/game.log"
  ${LAUNCH:-start_game}
  main=$(wait_window Drupo) || fail "no main window appeared: $(cat "$WORK/game.log")"
  sleep 0.5
  BOXES=0
  for _ in $(seq 400); do
    if ! kill -0 "$GAME_PID" 2>/dev/null; then
      STATUS=0
      wait "$GAME_PID" || STATUS=$?
      GAME_PID=""
      return 0
    fi
    box=$(error_boxes "$main" | head -n1)
    if [ -n "$box" ]; then
      BOXES=$((BOXES + 1))
      sleep 0.2
      close_with_return "$box"
    elif [ -z "$pressed" ]; then
      click_at "$main" 112 12
      pressed=yes
    fi
    sleep 0.05
  done
  fail "the game did not end; its output: $(cat "$WORK/game.log")"
}

# The one error box at exit about the records named the file by its real
# path, gave a reason and said what happens next; the second argument, when
# given, is how many other boxes there were (of the start, or the settings').
names_records_and_reason() {
  local real text
  real="$(cd "$PROGRAM_DIR" && pwd -P)/DRUPO.REC"
  text=$(error_texts | grep -F "best-players tables could not be saved" || true)
  case "$text" in
    "The best-players tables could not be saved in $real: "?*". They stay as they are while the game runs, and the game tries again at each change and at Exit.") ;;
    *) fail "$1: the boxes said: $(error_texts)" ;;
  esac
  [ "$(error_texts | wc -l)" = $((1 + ${2:-0})) ] || fail "$1: the boxes said: $(error_texts)"
}

# The one error box named the settings file, gave a reason and said what
# happens next.
names_settings_and_reason() {
  case "$(error_texts)" in
    "The settings (player name, level and Mute) could not be saved in $SETTINGS: "?*". The next game starts with the settings saved before.") ;;
    *) fail "$1: the box said: $(error_texts)" ;;
  esac
  [ "$(error_texts | wc -l)" = 1 ] || fail "$1: more than one error box: $(error_texts)"
}

# The game ended by itself and not through a signal.
ended_normally() {
  [ "$STATUS" -lt 128 ] || fail "$1: the game died with status $STATUS: $(cat "$WORK/game.log")"
}
