#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

"""Plays the game from the keyboard with Orca running and checks what Orca said.

Orca speaks through a speech server whose only voice appends each utterance to
a file (orca.sh sets that up); this reads the file after each key. Plays arrow
keys, a move, Where Am I and the status bar after it, a click that finds no
group, Back twice, a new game, Tab to the toolbar and back, a new game from its
toolbar button, and a whole game, a group at a time, to its end, the gallery's
name prompt and the naming's confirmation. Run
inside its own session bus, with the display set:
orca_player.py PROGRAM WORKING_DIR SPOKEN_FILE TRANSCRIPT.
"""
import re
import subprocess
import sys
import time

import pyatspi
from game_desktop import app, find
from orca_speech import check, focus, heard_after, keys, log, press, setup, spoken, window, \
    finish

program, workdir, spoken_path, transcript_path = sys.argv[1:5]
setup(spoken_path, transcript_path)


CELL = r"(?:(\w+), group of (\d+)|empty), column (\d+), row (\d+)"


def board_list():
    """The board as the accessibility bus shows it: a container of its cells."""
    application = app()
    return application and find(application, lambda n: n.getRole() == pyatspi.ROLE_FILLER
                                and n.name == "Board")


def orca_version():
    """Orca's major version."""
    said = subprocess.run(["orca", "--version"], capture_output=True, text=True).stdout
    m = re.search(r"(\d+)\.", said)
    return int(m.group(1)) if m else 0


def has_keyboard(board):
    """Whether the board has the keyboard: one of its cells is focused."""
    board.clearCache()
    return any(cell.getState().contains(pyatspi.STATE_FOCUSED) for cell in board)


def groups(board):
    """The cells that hold a group of two or more, lowest first, as their names tell."""
    cells = []
    board.clearCache()  # a cell's name changes with no event to say so
    for cell in board:
        m = re.search(CELL, cell.name)
        if m and m.group(2) and int(m.group(2)) >= 2:
            cells.append((int(m.group(3)), int(m.group(4))))
    return sorted(cells, key=lambda c: (-c[1], c[0]))


check(heard_after(0, r"Screen reader on", 30), "Orca did not start speaking")
game = subprocess.Popen([program], cwd=workdir, stdout=open(workdir + "/../game.log", "w"),
                        stderr=subprocess.STDOUT)
try:
    check(focus("Drupo"), "the game's window did not show")
    start = heard_after(0, CELL, 30)
    log("start", spoken())
    if not check(start, f"the board was not heard at the start: {spoken()}"):
        sys.exit(1)

    # To the bottom left corner, then right along the bottom row: every arrow
    # is heard with the cell it lands on.
    press("End of column", "Next", r"column 1, row 12\b")
    group = None
    for column in range(2, 19):
        m, _ = press("Right", "Right", rf"(\w+), group of (\d+), column {column}, row 12\b")
        if not m:
            break
        size = int(m.group(2))
        if group is None and size >= 2:
            group = (column, size)
    press("Up", "Up", r"column 18, row 11\b")
    press("Down", "Down", r"column 18, row 12\b")
    press("Left", "Left", r"column 17, row 12\b")
    # A quick run of moves, as a held key makes: the cell it ends on is the
    # last thing heard.
    _, said = press("A run of Left", "Left " * 15 + "Left", r"column 1, row 12\b")
    check(said and re.search(r"column 1, row 12\b", said[-1]), f"a run of moves ended with {said}")

    if check(group is not None, "no group in the bottom row"):
        column, size = group
        for c in range(2, column + 1):
            press("Right", "Right", rf"column {c}, row 12\b")
        m, said = press("Space on a group", "space",
                        r"Removed (\d+)\. Score ([\d,]+), (\d+) tiles left\. "
                        r"(?:\w+, group of \d+|Empty)\.", settle=1.5)
        if m:
            check(int(m.group(1)) == size and int(m.group(3)) == 216 - size,
                  f"a move of a group of {size} was heard as {m.group(0)!r}")
        check(not any("column" in line for line in said),
              f"the move repeated the cursor's place: {said}")
        # Where Am I (the keypad's Enter) gives the cell alone, not the old news.
        _, said = press("Where Am I", "KP_Enter", rf"\w+, group of \d+, column {column}, row 12\b")
        check(not any("Removed" in line for line in said), f"Where Am I repeated the move: {said}")

    # A tile alone, looked for along the bottom row after the move.
    m, _ = press("Start of row", "Home", r"(?:\w+, group of (\d+)|empty), column 1, row 12\b")
    lone = None
    for column in range(1, 19):
        if column > 1:
            m, _ = press("Right", "Right", rf"(?:\w+, group of (\d+)|empty), column {column}, row 12\b")
        if m and m.group(1) == "1":
            lone = column
            break
    if lone is not None:
        press("Space on a lone tile", "space", r"No group here\.")
    else:
        print("no lone tile in the bottom row: the failed click is not played")
    press("Back", "ctrl+z", r"Move taken back\. Score 0, 216 tiles left\.")
    press("Back again", "ctrl+z", r"Nothing to take back\.")
    press("New game", "ctrl+n", r"New game, 4 colors\. Score 0, 216 tiles left\.")

    # Tab leaves the board for the toolbar, each button heard with its keys;
    # Shift+Tab comes back to the board and its cell.
    # (Back, with no move to take back, is passed by.)
    # (Orca 43 first names the toolbar it enters, Orca 48 not.)
    press("Tab", "Tab", r"(?:Commands tool ?bar.*)?New game (push )?button\. Keys: Ctrl\+N, F2\.")
    press("Tab", "Tab", r"Gallery (push )?button\. Keys: Ctrl\+G\.")
    press("Shift+Tab", "shift+Tab", r"New game (push )?button\. Keys: Ctrl\+N, F2\.")
    press("Shift+Tab", "shift+Tab", r"column \d+, row 12\b")
    # A board command run from a toolbar button is heard as from the board.
    press("Tab", "Tab", r"New game (push )?button\.")
    press("Space on New game", "space",
          r"New game, 4 colors\. Score 0, 216 tiles left\. (?:\w+, group of \d+|Empty)\.")

    # A whole game, a group at a time, as the board's cells tell them: each
    # move heard, then the end, then the gallery. Orca reads some input only
    # after the game has acted on it (Orca 43 a click, Orca 48 a key); the
    # gallery that move opens is then already up, and Orca takes it as told.
    # So the game is played with the input this Orca reads first.
    by_keys = orca_version() < 48
    main_xid = focus("Drupo")
    board = board_list()
    if by_keys:
        # A board command run from its button leaves the keyboard on the
        # button where the result is announced (Qt 6.8), and takes it to the
        # board where it is not: the board is given the keyboard either way.
        if not has_keyboard(board):
            press("Shift+Tab", "shift+Tab", r"column \d+, row \d+\b")
        check(has_keyboard(board), "the board did not take the keyboard back")
    else:
        subprocess.run(["xdotool", "windowmove", "--sync", main_xid, "640", "0"], check=True)
        time.sleep(0.3)
    start = len(spoken())
    gallery = None
    cursor = None
    for _ in range(216):
        target = next(iter(groups(board)), None)
        if target is None:
            break
        column, row = target
        if by_keys and cursor != target:
            # To the bottom of the nearer side's column, along the bottom row, up.
            if column <= 9:
                route = ["Home", "Next"] + ["Right"] * (column - 1)
            else:
                route = ["End", "Next"] + ["Left"] * (18 - column)
            before = len(spoken())
            keys(*route, *["Up"] * (12 - row), delay=20)
            heard_after(before, rf"column {column}, row {row}\b", 5)
            cursor = target
        before = len(spoken())
        if by_keys:
            keys("space")
        else:
            subprocess.run(["xdotool", "mousemove", "--window", main_xid,
                            str(56 + 32 * (column - 1) + 16), str(80 + 32 * (row - 1) + 16),
                            "click", "1"], check=True)
        if not check(heard_after(before, r"Removed \d+", 5) or window("Drupo Gallery"),
                     f"a move at column {column}, row {row} was not heard: {spoken()[before:]}"):
            break
        if window("Drupo Gallery"):
            break
    for _ in range(100):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Drupo Gallery$"],
                               capture_output=True, text=True).stdout.split()
        if found:
            gallery = found[0]
            break
        time.sleep(0.1)
    if check(gallery is not None, "the game did not end in the gallery"):
        end = heard_after(start, r"Game over\. Removed \d+\. Score [\d,]+, \d+ tiles? left\. "
                                 r"Your game enters the table at rank \d+\.", 30)
        # No window manager here: the gallery is given the keyboard.
        focus("Drupo Gallery")
        m = heard_after(start, r"Player's name", 30)
        time.sleep(0.5)
        said = spoken()[start:]
        log("the game's end", [line for line in said
                               if not line.startswith("Removed") and not re.match(CELL, line)])
        check(end, f"the end of the game was not heard: {said}")
        check(m, f"the name prompt was not heard: {said}")
        over = [i for i, line in enumerate(said) if "Game over." in line]
        check(len(over) == 1, f"the end of the game was not heard once: {said}")
        # "Game over", the final score and the rank come first, then the name prompt.
        if end and m:
            prompt = [i for i, line in enumerate(said) if "Player's name" in line]
            check(over and prompt and over[0] < prompt[0],
                  f"the name prompt came before the end: {said}")
        start = len(spoken())
        keys("O", "r", "c", "a", "space", "T", "e", "s", "t", "e", "r", "Return")
        # No window manager here: the main window is given the keyboard back.
        for _ in range(100):
            if not subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                                   "^Drupo Gallery$"], capture_output=True).stdout:
                break
            time.sleep(0.05)
        focus("Drupo")
        m = heard_after(start, r"Saved: Orca Tester, rank \d+ in the 4 colors table\. "
                               r"Game over\. Ctrl\+N deals a new game\.", 30)
        time.sleep(1.0)
        said = spoken()[start:]
        log("the gallery closed", said)
        check(m, f"the naming was not confirmed when the gallery closed: {said}")
        check(sum(line.count("Game over.") for line in said) == 1,
              f"the end of the game was not heard once: {said}")

    # The screen reader's command for the status bar (Insert and the keypad's
    # Enter, twice) reads the score and the tiles left.
    start = len(spoken())
    keys("Insert+KP_Enter", "Insert+KP_Enter", delay=20)
    m = heard_after(start, r"Score [\d,]+, \d+ tiles? left\. ?status ?bar", 10)
    log("Status bar", spoken()[start:])
    check(m, f"the status bar was not heard: {spoken()[start:]}")

    # Where the player is and what the game said are heard once: the board's
    # size at most once, no command with the place just heard.
    said = spoken()
    check(sum(line.count("216 items") for line in said) <= 1,
          f"the board's size was heard more than once: {[l for l in said if '216 items' in l]}")
    check(not any("Toolbar tool bar" in line for line in said), "the toolbar's name repeats its role")
finally:
    game.terminate()
    game.wait(10)

finish()
