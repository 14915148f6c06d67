# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

# Shared by the scripts that play a whole game, sourced after xvfb_fixture.sh.

# Clicks every cell, sweep after sweep, until the game ends with an entry and
# the gallery opens for the name; prints the gallery's id. Fails if the game
# ends without an entry.
play_to_gallery() {
  local window=$1 gallery="" sweep row column
  # The gallery opens at 200, 108 and is 403 wide: keep the board clear of it,
  # so that clicks still queued when the game ends never land on the gallery.
  xdotool windowmove --sync "$window" 640 0
  sleep 0.3
  # Cells lie at 56 + 32 * (column - 1), 80 + 32 * (row - 1) of the client area.
  # One sweep clicks every cell from the bottom row up; failed clicks are
  # harmless, and clicks that reach the main window while a modal window is
  # open are ignored.
  sweep=(xdotool)
  for row in $(seq 12 -1 1); do
    for column in $(seq 1 18); do
      sweep+=(mousemove --window "$window" $((56 + 32 * (column - 1) + 16)) $((80 + 32 * (row - 1) + 16)) click --delay 5 1)
    done
  done
  for _ in $(seq 80); do
    "${sweep[@]}"
    sleep 0.2
    gallery=$(xdotool search --onlyvisible --name '^Drupo Gallery$' 2>/dev/null | head -n1 || true)
    [ -n "$gallery" ] && break
    xdotool search --onlyvisible --name '^Drupo message$' >/dev/null 2>&1 &&
      fail "the game ended without an entry"
  done
  [ -n "$gallery" ] || fail "the game did not end"
  sleep 0.3
  echo "$gallery"
}

# Types a name into the gallery and closes it with Return; with a third
# argument, first saves a screenshot there.
enter_name() {
  local gallery=$1 name=$2 shot=${3:-}
  xdotool windowfocus --sync "$gallery" type --delay 20 "$name"
  close_gallery "$gallery" "$shot"
}

# Pastes text (which may hold line breaks) into the gallery's name box, then
# closes the gallery with Enter.
paste_name() {
  local gallery=$1 text=$2 shot=${3:-}
  printf '%s' "$text" | xclip -selection clipboard
  xdotool windowfocus --sync "$gallery" key ctrl+v
  close_gallery "$gallery" "$shot"
}

close_gallery() {
  local gallery=$1 shot=$2
  sleep 0.2
  if [ -n "$shot" ]; then import -window root "$shot" || true; fi
  xdotool windowfocus --sync "$gallery" key Return
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^Drupo Gallery$' >/dev/null 2>&1 || break
    sleep 0.05
  done
  xdotool search --onlyvisible --name '^Drupo Gallery$' >/dev/null 2>&1 && fail "Enter did not close the gallery"
  return 0
}
