#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

"""Plays the game from the keyboard with Orca running and checks what Orca said.

Orca speaks through a speech server whose only voice appends each utterance to
a file (orca.sh sets that up); this reads the file after each key. Plays arrow
keys, a move, a click that finds no group, Back twice, a new game, Tab to the
toolbar and back, and a whole game to the gallery's name prompt. Run
inside its own session bus, with the display set:
orca_player.py PROGRAM WORKING_DIR SPOKEN_FILE TRANSCRIPT.
"""
import re
import subprocess
import sys
import time

program, workdir, spoken_path, transcript_path = sys.argv[1:5]
failures = []
transcript = open(transcript_path, "w")


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, file=sys.stderr)
    return condition


def spoken():
    """The utterances so far. The speech server hands its voice an utterance in
    parts, each after the first starting with the blank that preceded it."""
    try:
        with open(spoken_path, encoding="utf-8", errors="replace") as f:
            parts = [line.rstrip("\n") for line in f]
    except FileNotFoundError:
        return []
    utterances = []
    for part in parts:
        if utterances and part[:1].isspace():
            utterances[-1] += part
        else:
            utterances.append(part)
    return utterances


def heard_after(start, pattern, seconds=10.0):
    """Waits until what was spoken after utterance `start` matches pattern, in one
    utterance or across several; returns the match."""
    end = time.time() + seconds
    regex = re.compile(pattern)
    while time.time() < end:
        m = regex.search(" ".join(spoken()[start:]))
        if m:
            return m
        time.sleep(0.05)
    return None


def quiet_for(seconds, limit=30.0):
    """Waits until Orca has said nothing for some seconds."""
    end = time.time() + limit
    last, since = len(spoken()), time.time()
    while time.time() < end and time.time() - since < seconds:
        time.sleep(0.1)
        if len(spoken()) != last:
            last, since = len(spoken()), time.time()


def keys(*names, delay=60):
    subprocess.run(["xdotool", "key", "--delay", str(delay), *names], check=True)


def focus(title):
    """Gives the keyboard to the window of this title: Xvfb has no window manager to do it."""
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{title}$"],
                           capture_output=True, text=True).stdout.split()
    if found:
        subprocess.run(["xdotool", "windowfocus", "--sync", found[0]], check=False)
    return found[0] if found else None


def press(label, key, pattern, seconds=10.0):
    """Presses a key; returns the match of the first line Orca then speaks that
    matches pattern, and logs what it said."""
    start = len(spoken())
    keys(*key.split(), delay=20)
    m = heard_after(start, pattern, seconds)
    time.sleep(0.4)  # whatever else this key brings
    said = spoken()[start:]
    transcript.write(f"[{label}]\n" + "".join(f"  {line}\n" for line in said))
    transcript.flush()
    check(m, f"{label}: expected /{pattern}/, Orca said {said}")
    # Each result is heard once.
    check(len([line for line in said if re.search(pattern, line)]) <= 1,
          f"{label}: heard more than once: {said}")
    return m, said


CELL = r"column (\d+), row (\d+), (?:(\w+), group of (\d+)|empty)"

check(heard_after(0, r"Screen reader on", 30), "Orca did not start speaking")
game = subprocess.Popen([program], cwd=workdir, stdout=open(workdir + "/../game.log", "w"),
                        stderr=subprocess.STDOUT)
try:
    check(focus("Drupo"), "the game's window did not show")
    start = heard_after(0, CELL, 30)
    transcript.write("[start]\n" + "".join(f"  {line}\n" for line in spoken()))
    if not check(start, f"the board was not heard at the start: {spoken()}"):
        sys.exit(1)

    # To the bottom left corner, then right along the bottom row: every arrow
    # is heard with the cell it lands on.
    press("End of column", "Next", r"column 1, row 12, ")
    group = None
    for column in range(2, 19):
        m, _ = press("Right", "Right", rf"column {column}, row 12, (\w+), group of (\d+)")
        if not m:
            break
        size = int(m.group(2))
        if group is None and size >= 2:
            group = (column, size)
    press("Up", "Up", r"column 18, row 11, ")
    press("Down", "Down", r"column 18, row 12, ")
    press("Left", "Left", r"column 17, row 12, ")
    # A quick run of moves, as a held key makes: the cell it ends on is the
    # last thing heard.
    _, said = press("A run of Left", "Left " * 15 + "Left", r"column 1, row 12, ")
    check(said and "column 1, row 12, " in said[-1], f"a run of moves ended with {said}")

    if check(group is not None, "no group in the bottom row"):
        column, size = group
        for c in range(2, column + 1):
            press("Right", "Right", rf"column {c}, row 12, ")
        m, _ = press("Space on a group", "space",
                     r"Removed (\d+)\. Score ([\d,]+), (\d+) tiles left\.")
        if m:
            check(int(m.group(1)) == size and int(m.group(3)) == 216 - size,
                  f"a move of a group of {size} was heard as {m.group(0)!r}")

    # A tile alone, looked for along the bottom row after the move.
    m, _ = press("Start of row", "Home", r"column 1, row 12, (?:\w+, group of (\d+)|empty)")
    lone = None
    for column in range(1, 19):
        if column > 1:
            m, _ = press("Right", "Right", rf"column {column}, row 12, (?:\w+, group of (\d+)|empty)")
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
    press("Tab", "Tab", r"New game (push )?button\. Keys: Ctrl\+N, F2\.")
    press("Tab", "Tab", r"Gallery (push )?button\. Keys: Ctrl\+G\.")
    press("Shift+Tab", "shift+Tab", r"New game (push )?button\. Keys: Ctrl\+N, F2\.")
    press("Shift+Tab", "shift+Tab", r"column \d+, row 12, ")

    # A whole game, played with the mouse, ends in the gallery: the name prompt
    # is heard, and once the main window has the keyboard again, the end.
    main_xid = focus("Drupo")
    subprocess.run(["xdotool", "windowmove", "--sync", main_xid, "640", "0"], check=True)
    time.sleep(0.3)
    sweep = ["xdotool"]
    for row in range(12, 0, -1):
        for column in range(1, 19):
            sweep += ["mousemove", "--window", main_xid, str(56 + 32 * (column - 1) + 16),
                      str(80 + 32 * (row - 1) + 16), "click", "--delay", "5", "1"]
    start = len(spoken())
    gallery = None
    for _ in range(80):
        subprocess.run(sweep, check=True)
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Drupo Gallery$"],
                               capture_output=True, text=True).stdout.split()
        if found:
            gallery = found[0]
            break
    if check(gallery is not None, "the game did not end in the gallery"):
        # Orca works through the clicks of the sweeps long after the game has
        # seen them, and may pass over the gallery's opening or lose track of
        # the focus: the player moves to OK and back to the name box.
        focus("Drupo Gallery")
        keys("Tab")
        heard_after(start, r"OK (push )?button", 60)
        start = len(spoken())
        keys("shift+Tab")
        m = heard_after(start, r"Player's name.*rank \d+", 30)
        time.sleep(0.5)
        said = spoken()[start:]
        transcript.write("[the game's end]\n" + "".join(f"  {line}\n" for line in said))
        check(m, f"the name prompt was not heard: {said}")
        start = len(spoken())
        keys("Z", "e", "d", "Return")
        # No window manager here: the main window is given the keyboard back.
        for _ in range(100):
            if not subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                                   "^Drupo Gallery$"], capture_output=True).stdout:
                break
            time.sleep(0.05)
        focus("Drupo")
        m = heard_after(start, r"Removed \d+\. Score [\d,]+, \d+ tiles? left\. Game over\.", 30)
        time.sleep(0.5)
        said = spoken()[start:]
        transcript.write("[the gallery closed]\n" + "".join(f"  {line}\n" for line in said))
        check(m, f"the end of the game was not heard: {said}")
        check(len([line for line in said if "Game over." in line]) == 1,
              f"the end of the game was heard more than once: {said}")
finally:
    game.terminate()
    game.wait(10)
    transcript.close()

if failures:
    print(f"0 passed, {len(failures)} failed")
    sys.exit(1)
print("1 passed, 0 failed")
