#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

# The real game speaks the language of the player's system: a portable copy
# and an installed game each find their catalogues, under English and the C
# locale nothing changes, and each shipped language names its windows and
# answers --help in it.
source "$(dirname "$0")/xvfb_fixture.sh"
CMAKE=${3:?usage: speaks_language.sh BUILD_DIR OUT_DIR CMAKE}
mkdir -p "$PROGRAM_DIR/translations"
cp "$GAME_BUILD"/translations/*.qm "$PROGRAM_DIR/translations/"

# Waits for a window of this exact title, letters beyond ASCII included
# (xdotool's search does not match them itself); prints its id.
wait_titled() {
  local title=$1 pattern id
  pattern=$(printf '%s' "$title" | LC_ALL=C sed 's/[\x80-\xff][\x80-\xff]*/.+/g')
  id=$(wait_window "$pattern") || return 1
  [ "$(xdotool getwindowname "$id")" = "$title" ] || return 1
  echo "$id"
}

shown_titles() {
  xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' '|'
}

# Starts the game under locale $1, opens the rules and the gallery and checks
# their titles against $2 and $3, then closes them and exits.
check_language() {
  local locale=$1 rules_title=$2 gallery_title=$3 window rules gallery
  LANG=$locale start_game
  window=$(wait_window Drupo) || fail "$locale: no main window appeared: $(cat "$WORK/game.log")"
  sleep 0.3
  xdotool windowfocus --sync "$window" key F1
  rules=$(wait_titled "$rules_title") || fail "$locale: no window '$rules_title': $(shown_titles)"
  xdotool windowfocus --sync "$rules" key Return
  xdotool windowfocus --sync "$window" key ctrl+g
  gallery=$(wait_titled "$gallery_title") || fail "$locale: no window '$gallery_title': $(shown_titles)"
  xdotool windowfocus --sync "$gallery" key Return
  sleep 0.2
  xdotool windowfocus --sync "$window" key ctrl+q
  wait_exit "$GAME_PID" || fail "$locale: the game ended with status $?"
  GAME_PID=""
}

# The command line answers in the language too.
help=$(LANG=C "$PROGRAM_DIR/drupo" --help) || fail "--help under C failed"
grep -q "^A tile puzzle: clear the board" <<< "$help" || fail "--help under C: $help"
help=$(LANG=de_DE.UTF-8 "$PROGRAM_DIR/drupo" --help) || fail "--help in German failed"
grep -q "^Ein Denkspiel mit Steinen" <<< "$help" || fail "--help in German: $help"

check_language C "Drupo rules" "Drupo Gallery"
check_language en_US.UTF-8 "Drupo rules" "Drupo Gallery"
check_language pt_BR.UTF-8 "Regras do Drupo" "Recordes do Drupo"
check_language es_ES.UTF-8 "Reglas de Drupo" "Récords de Drupo"
check_language fr_FR.UTF-8 "Règles de Drupo" "Palmarès de Drupo"
check_language de_DE.UTF-8 "Drupo-Regeln" "Drupo-Bestenliste"

# Installed, the catalogues lie with the data.
PREFIX="$WORK/prefix"
"$CMAKE" --install "$GAME_BUILD" --prefix "$PREFIX" > "$WORK/install.log" 2>&1 ||
  fail "install: $(cat "$WORK/install.log")"
PROGRAM_DIR="$PREFIX/games"
export XDG_DATA_HOME="$WORK/data"
check_language de_DE.UTF-8 "Drupo-Regeln" "Drupo-Bestenliste"
echo "9 passed, 0 failed"
