#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

# A soak of the real game: thousands of left and right clicks all over the
# window below the toolbar, new games through the New game button, games
# played to their end. No crash, no error box, and resident memory at the end
# within a few MB of where it settled after the first hundred clicks.
# SOAK_CLICKS sets the length, SOAK_SEED the click sequence, SOAK_SLACK_KB the
# memory allowance.
source "$(dirname "$0")/xvfb_fixture.sh"
CLICKS=${SOAK_CLICKS:-1000}
SEED=${SOAK_SEED:-$(date +%s)}
SLACK_KB=${SOAK_SLACK_KB:-6144}
BATCH=25
RANDOM=$SEED
echo "soak: $CLICKS clicks, seed $SEED"

start_game
main=$(wait_window Drupo) || fail "no main window appeared: $(cat "$WORK/game.log")"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$main")"

# Closes the window that ends a game: the message with Return, the gallery
# with Return (OK). A stray click may have left the gallery's Reset button
# focused, and then Return asks to reset: that question is answered Cancel
# (Esc) and Tab moves the focus on before the next Return.
GAMES_ENDED=0
close_modal_windows() {
  local id ended=0 tries
  # One search finds whether anything but the main window is up.
  [ "$(xdotool search --onlyvisible --name '^(Drupo.*|Attention)$' 2>/dev/null | grep -cvx "$main")" = 0 ] &&
    return 0
  for tries in $(seq 20); do
    if id=$(visible_window Attention); then
      xdotool windowfocus --sync "$id" key Escape 2>/dev/null || true
    elif id=$(visible_window "Drupo Gallery"); then
      ended=1
      ((tries == 1)) || xdotool windowfocus --sync "$id" key Tab 2>/dev/null || true
      press_return "$id"
    elif id=$(visible_window "Drupo message"); then
      ended=1
      press_return "$id"
    else
      ((ended == 0)) && return 0
      # The ended game leaves an empty board: deal again, as a player would.
      GAMES_ENDED=$((GAMES_ENDED + 1)) NEW_GAMES=$((NEW_GAMES + 1))
      click_at "$main" 12 12
      return 0
    fi
    sleep 0.15
  done
  fail "a window stayed open: $(visible_window '(Drupo.*|Attention)' | xargs -r xdotool getwindowname)"
}

visible_window() {
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -vx "$main" | head -n1 | grep .
}

# The mean colour of each tile picture, to know the tiles on the screen by.
for picture in azul1 amarelo1 verde1 vermelho1 cyan1 prata1; do
  convert "$PROGRAM_DIR/$picture.bmp" -scale '1x1!' txt:- | tail -n1
done > "$WORK/tiles.txt"

# Prints the client points of the cells that hold a tile with a neighbour of
# its colour, from the mean colour of each 32 by 32 cell on the screen.
movable_cells() {
  import -window "$main" miff:- 2> /dev/null |
    convert - -crop 576x384+56+80 +repage -scale '18x12!' txt:- 2> /dev/null |
    awk -F '[ ,:()%]+' '
      /^#/ { next }
      FNR == NR { r[FNR] = $8; g[FNR] = $9; b[FNR] = $10; next }
      {
        for (k = 1; k <= 6; k++)
          if ((r[k] - $8) ^ 2 + (g[k] - $9) ^ 2 + (b[k] - $10) ^ 2 < 1) cell[$1, $2] = k
      }
      END {
        for (c = 0; c < 18; c++)
          for (w = 0; w < 12; w++) {
            k = cell[c, w]
            if (k && (cell[c - 1, w] == k || cell[c + 1, w] == k || cell[c, w - 1] == k || cell[c, w + 1] == k))
              print 56 + 32 * c + 16, 80 + 32 * w + 16
          }
      }' "$WORK/tiles.txt" -
}

# Appends one click to COMMANDS: mostly the left button on the board, most
# of those on tiles that the batch's screenshot showed movable (the board
# changes under the later ones); some right-button clicks (Back); the
# margins, side panel and strip; now and then the New game button.
NEW_GAMES=0
RIGHT_CLICKS=0
add_click() {
  local dice=$((RANDOM % 1000)) x y button=1
  if ((dice < 2)); then
    NEW_GAMES=$((NEW_GAMES + 1))
    x=12 y=12
  elif ((dice < 32)); then
    RIGHT_CLICKS=$((RIGHT_CLICKS + 1))
    button=3 x=$((RANDOM % WIDTH)) y=$((25 + RANDOM % (HEIGHT - 25)))
  elif ((dice < 100)); then
    x=$((RANDOM % WIDTH)) y=$((25 + RANDOM % (HEIGHT - 25)))
  elif ((dice < 400 || ${#TARGETS[@]} == 0)); then
    x=$((56 + RANDOM % 576)) y=$((80 + RANDOM % 384))
  else
    read -r x y <<< "${TARGETS[RANDOM % ${#TARGETS[@]}]}"
  fi
  # mousedown and mouseup: xdotool's click command waits 100 ms after each.
  COMMANDS+="mousemove --window $main $x $y mousedown $button mouseup $button sleep 0.005 "
}

check_alive() {
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game died after $1 clicks: $(tail -n 20 "$WORK/game.log")"
  [ -z "$(error_boxes "$main")$(error_texts)" ] ||
    fail "an error box after $1 clicks: $(error_texts)"
}

done_clicks=0
settled_kb=""
peak_kb=0
while ((done_clicks < CLICKS)); do
  mapfile -t TARGETS < <(movable_cells)
  COMMANDS=""
  for _ in $(seq "$BATCH"); do add_click; done
  # shellcheck disable=SC2086
  xdotool $COMMANDS
  done_clicks=$((done_clicks + BATCH))
  sleep 0.1
  close_modal_windows
  check_alive "$done_clicks"
  rss=$(resident_kb "$GAME_PID")
  ((rss > peak_kb)) && peak_kb=$rss
  [ -z "$settled_kb" ] && ((done_clicks >= 100)) && settled_kb=$rss
  ((done_clicks % 1000 == 0)) && echo "soak: $done_clicks clicks, $GAMES_ENDED games ended, VmRSS $rss kB"
done
final_kb=$(resident_kb "$GAME_PID")
echo "soak: $done_clicks clicks ($RIGHT_CLICKS right, $NEW_GAMES on New game), $GAMES_ENDED games ended"
echo "soak: VmRSS after 100 clicks ${settled_kb} kB, at the end ${final_kb} kB, peak ${peak_kb} kB"
# A sanitizer build keeps freed memory in quarantine, so its growth says
# nothing about leaks; LeakSanitizer checks those instead.
if [ -z "${DRUPO_SANITIZED:-}" ]; then
  ((final_kb <= settled_kb + SLACK_KB)) ||
    fail "resident memory grew from ${settled_kb} kB to ${final_kb} kB"
fi

click_at "$main" 112 12
close_modal_windows
wait_exit "$GAME_PID" || fail "the game ended with status $?"
GAME_PID=""
[ -z "$(error_texts)" ] || fail "an error box at exit: $(error_texts)"
[ "$(grep -c $'\r$' "$PROGRAM_DIR/DRUPO.REC")" = 45 ] || fail "DRUPO.REC does not hold 45 lines"
grep -q '^\[Drupo\]' "$XDG_CONFIG_HOME/drupo/DRUPO.INI" || fail "settings not written"
echo "1 passed, 0 failed"
