#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

"""The rules and the gallery heard through Orca, played from the keyboard.

F1 opens the rules, read whole as they open, once; Tab into them and Orca's
say-all reads them by sentences; F1 shows the keys, read whole; the gallery
(Ctrl+G), over a records file of three named entries, is read a row at a time
with its column words with Up and Down once Tab reaches its table, an empty
rank as "empty" once.
Run inside its own session bus, with the display set (orca.sh):
orca_windows.py PROGRAM WORKING_DIR SPOKEN_FILE TRANSCRIPT.
"""
import os
import re
import subprocess
import sys

from orca_speech import check, focus, heard_after, keys, log, press, quiet_for, setup, spoken, \
    finish, wait_window

program, workdir, spoken_path, transcript_path = sys.argv[1:5]
setup(spoken_path, transcript_path)

# The table of 4 colours, the level a new player plays, holds three named
# entries; the rest are empty. 46005 is 14 December 2025.
ENTRIES = [("Ann Lee", 9000, 12), ("Bob", 4000, 30), ("Cy", 1200, 51)]
with open(os.path.join(os.path.dirname(program), "DRUPO.REC"), "w", newline="") as records:
    for name, score, left in ENTRIES:
        records.write(f"{name:>20} {score} {left}  4.60050000000000E+0004\r\n")
    for _ in range(45 - len(ENTRIES)):
        records.write(f"{'':>20} -1 -1 -1.00000000000000E+0000\r\n")


def heard(label, key, settle=2.0):
    """Presses a key and logs all Orca says until it falls quiet."""
    start = len(spoken())
    keys(*key.split(), delay=20)
    quiet_for(settle)
    said = spoken()[start:]
    log(label, said)
    return said


def once(said, text):
    return sum(line.count(text) for line in said) == 1


SENTENCES = [
    "The objective of the game is to remove all tiles from the board.",
    "Tiles are removed whenever you click a tile which has adjacent tiles of the same color.",
    "You may back up to the 20 last moves, by clicking the Back button or by "
    "right-clicking anywhere on the board.",
]

check(heard_after(0, r"Screen reader on", 30), "Orca did not start speaking")
game = subprocess.Popen([program], cwd=workdir, stdout=open(workdir + "/../game.log", "w"),
                        stderr=subprocess.STDOUT)
try:
    check(focus("Drupo"), "the game's window did not show")
    if not check(heard_after(0, r"column \d+, row \d+", 30), f"the board was not heard: {spoken()}"):
        sys.exit(1)
    quiet_for(1.0)

    # The rules open with the focus on OK, read whole as they open, the hint once.
    said = heard("F1", "F1", 3.0)
    words = re.sub(r"\s+", " ", " ".join(said))
    check(check(wait_window("Drupo rules"), "F1 did not open the rules") and
          all(sentence in words for sentence in SENTENCES) and
          "configured level of difficulty." in words,
          f"the rules were not read as they opened: {said}")
    check(once(said, "F1 shows the keys of the game."), f"the hint was not heard once: {said}")
    # The focus is on OK, not in the text: Orca 43 reads the rules with the
    # dialog, then OK; Orca 48 reads OK, then the rules.
    check(len([line for line in said if re.search(r"\bOK (push )?button", line)]) == 1 and
          not any(re.match(r"Rules (multi-line )?(editable )?text", line) for line in said),
          f"the focus is not on OK: {said}")
    check(all(words.count(sentence) == 1 for sentence in SENTENCES),
          f"the rules were read twice: {said}")

    # In the text, say-all (the keypad's plus) reads a sentence at a time:
    # a sentence broken over two lines of the box is heard whole.
    # Read once: reached by Tab, the page gives its heading and its hint.
    said = heard("Tab into the rules", "Tab")
    check(not any(SENTENCES[0] in line for line in said), f"the rules were read again: {said}")
    said = heard("Say all", "KP_Add", 3.0)
    spoken_sentences = [re.sub(r"\s+", " ", line).strip() for line in said]
    for sentence in SENTENCES:
        check(sentence in spoken_sentences, f"say-all did not read {sentence!r} whole: {said}")

    # F1 shows the keys, read whole: the first key and the last line.
    said = heard("F1: the keys", "F1")
    words = " ".join(said)
    check("Arrows: move the cursor one cell." in words and
          "In the gallery, Esc asks to reset the table." in words,
          f"the keys page was not read whole: {said}")
    check(once(said, "F1 shows the rules again."), f"the keys' hint was not heard once: {said}")
    heard("OK", "Tab")
    keys("Return")
    check(wait_window("Drupo rules", shown=False), "OK did not close the rules")

    # The gallery opens on OK; Tab reaches the table, read a row at a time.
    focus("Drupo")
    quiet_for(1.0)
    keys("ctrl+g")
    check(wait_window("Drupo Gallery"), "Ctrl+G did not open the gallery")
    focus("Drupo Gallery")
    quiet_for(1.5)
    # Each row with its column words.
    rows = [r"Rank 1\. Ann Lee\. 9,000 points\. 12 tiles left\. 14 Dec 2025\.",
            r"Rank 2\. Bob\. 4,000 points\. 30 tiles left\. ",
            r"Rank 3\. Cy\. 1,200 points\. 51 tiles left\. ", r"Rank 4\. empty\.",
            r"Rank 5\. empty\."]
    start = len(spoken())
    keys("Tab")
    m = heard_after(start, rows[0], 10)
    quiet_for(1.0)
    said = spoken()[start:]
    log("Tab into the table", said)
    check(m, f"the table's first row was not heard: {said}")
    for rank in range(2, 6):
        start = len(spoken())
        keys("Down")
        m = heard_after(start, rows[rank - 1], 10)
        quiet_for(1.0)
        said = spoken()[start:]
        log(f"Down to rank {rank}", said)
        check(m, f"rank {rank} was not heard: {said}")
        # However Orca splits a row, it is this row once and nothing else.
        words = re.sub(r"\s+", " ", " ".join(said)).strip()
        check(re.fullmatch(rows[rank - 1] + r"(?:[^.]*\.)*", words) and
              len(re.findall(rf"\b{rank}\. ", words)) == 1 and "selected" not in words,
              f"rank {rank} was not heard once, alone: {said}")
    press("Up", "Up", r"Rank 4\. empty\.")
    press("End", "End", r"Rank 15\. empty\.")
    press("Tab to Reset", "Tab", r"Reset (push )?button")
    press("Tab to OK", "Tab", r"OK (push )?button")
    keys("Return")
    check(wait_window("Drupo Gallery", shown=False), "OK did not close the gallery")
finally:
    game.terminate()
    game.wait(10)

finish()
