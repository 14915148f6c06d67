#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

"""Listens to the game on the accessibility bus as a screen reader does.

Plays a move, a click that finds no group and Back from the keyboard and checks
the words each brings to the focused board; reads the gallery as a table with
its headers and asks to reset it with Esc then Enter, which must keep it; finds
no unnamed control in any window; plays a game to its end with the mouse and
finds the name box named and the row it names selected. Run inside its own session bus, with the
display set: screen_reader.py PROGRAM WORKING_DIR LOG.
"""
import re
import subprocess
import sys
import time

import pyatspi
from game_desktop import app, find, focus
from gi.repository import GLib

program, workdir, log = sys.argv[1:4]
failures = []
heard = []  # (event type, source role, focused, words)


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, file=sys.stderr)
    return condition


def pump(seconds):
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_for(condition, seconds=10.0):
    end = time.time() + seconds
    while time.time() < end:
        pump(0.05)
        result = condition()
        if result:
            return result
    return None


def hear(event):
    try:
        role = event.source.getRole()
        focused = event.source.getState().contains(pyatspi.STATE_FOCUSED)
    except Exception:
        role, focused = None, False
    # Qt 6.4 sends the object itself with a new name, and a screen reader reads the
    # name from it when the event comes: so does this listener, and so it reads
    # the name of what takes the focus.
    words = event.any_data if isinstance(event.any_data, str) else None
    if event.type.startswith("object:state-changed:focused") and not event.detail1:
        return
    if words is None and (event.type.endswith("accessible-name") or "focused" in event.type):
        try:
            words = event.source.name
        except Exception:
            words = None
    heard.append((event.type, role, focused, words, event.source))


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)




def window(title):
    """The showing window of this name (a regular expression, matched whole)."""
    application = app()
    if application is None:
        return None
    for w in application:
        if w is not None and re.fullmatch(title, w.name) and \
                w.getState().contains(pyatspi.STATE_SHOWING):
            return w
    return None



def unnamed(node, path=""):
    """Showing nodes a screen reader would read as nothing but their role."""
    bad = []
    state = node.getState()
    role = node.getRoleName()
    here = f"{path}/{role}"
    if state.contains(pyatspi.STATE_SHOWING):
        # Plain containers a screen reader passes through (a message box's row of
        # buttons is such a panel); a frame inside a window is not one of them.
        # A blank table cell is read as blank, as it shows.
        structural = node.getRole() in (pyatspi.ROLE_FILLER, pyatspi.ROLE_PANEL,
                                        pyatspi.ROLE_TABLE_CELL)
        if not node.name and (state.contains(pyatspi.STATE_FOCUSABLE) or not structural):
            bad.append(here)
    for child in node:
        if child is not None:
            bad += unnamed(child, here)
    return bad


def cells_told():
    """What the board told: each cell that took the focus, with its name then,
    and each announcement, where Qt has them (6.8 and later) for a result."""
    return [h for h in heard if (h[0] == "object:state-changed:focused"
                                 and h[1] == pyatspi.ROLE_LIST_ITEM)
            or h[0].startswith("object:announcement")]


def board_words_after(action):
    """Runs action; returns the words last told by the board's focused cell."""
    del heard[:]
    action()
    wait_for(cells_told, 10)
    pump(0.3)
    told = cells_told()
    if not check(told, "the board told nothing"):
        return ""
    check(all(h[2] or h[0].startswith("object:announcement") for h in told),
          "the board told it without the cell having the focus")
    return told[-1][3] or ""


for kind in ("object:property-change:accessible-name", "object:property-change:accessible-value",
             "object:state-changed:focused", "object:announcement"):
    pyatspi.Registry.registerEventListener(hear, kind)

game = subprocess.Popen([program], cwd=workdir, stdout=open(log, "w"), stderr=subprocess.STDOUT)
try:
    main = wait_for(lambda: window("Drupo"), 30)
    if not check(main is not None, "the game did not show on the accessibility bus"):
        sys.exit(1)
    focus("Drupo")
    pump(1.0)
    board = find(main, lambda n: n.getRole() == pyatspi.ROLE_FILLER and n.name == "Board")
    # The displays are the window's status bar, read by its name.
    status = find(main, lambda n: n.getRole() == pyatspi.ROLE_STATUS_BAR)
    check(board is not None and status is not None, "no board or no status bar")
    check(any(cell.getState().contains(pyatspi.STATE_FOCUSED) for cell in board),
          "no cell of the board has the focus")
    check(board.childCount == 216, f"the board lists {board.childCount} cells")
    check(status.name == "Score 0, 216 tiles left.", f"the status bar reads {status.name!r}")

    # Walk the cursor from the bottom left until it rests on a group, then play it.
    cell = re.compile(r"(\w+), group of (\d+), column (\d+), row (\d+)$")

    def under_cursor():
        told = cells_told()
        return told[-1][3] or "" if told else ""

    def walk_to(wanted):
        """Moves the cursor along the rows from the bottom up until the cell under it
        holds a group of a wanted size; returns the match of its words. Each key
        waits for the cell it lands on to take the focus."""
        for row in range(12, 0, -1):
            for column in range(1, 19):
                del heard[:]
                if column > 1:
                    keys("Right")
                elif row == 12:
                    keys("Home", "Next", "Right", "Home")
                else:
                    keys("Up", "Home")
                at = f", column {column}, row {row}"
                if not wait_for(lambda: under_cursor().endswith(at), 5):
                    check(False, f"the cursor did not reach {at!r}: {under_cursor()!r}")
                    return None
                m = cell.search(under_cursor())
                if m and wanted(int(m.group(2))):
                    return m
        return None

    group = walk_to(lambda size: size >= 2)
    check(group is not None, "no group found on the board")
    size = int(group.group(2))
    words = board_words_after(lambda: keys("space"))
    print("move:", words)
    m = re.match(r"Removed (\d+)\. Score ([\d,]+), (\d+) tiles left\. (?:\w+, group of \d+|Empty)\.$",
                 words)
    if check(m, f"a move told {words!r}"):
        check(int(m.group(1)) == size, f"a move of a group of {size} told {words!r}")
        check(int(m.group(3)) == 216 - size, f"tiles left told wrong: {words!r}")
        values = [h for h in heard if h[0] == "object:property-change:accessible-value"]
        check(values, "the displays told no new value")
        status.clearCache()
        check(status.name.endswith(f", {216 - size} tiles left."),
              f"the status bar is stale: {status.name!r}")
    left_after_move = 216 - size

    lone = walk_to(lambda size: size == 1)
    if lone is not None:
        words = board_words_after(lambda: keys("space"))
        print("failed click:", words)
        check(words.startswith("No group here."), f"a failed click told {words!r}")
    else:
        print("no lone tile on this board: the failed click is not played")

    words = board_words_after(lambda: keys("ctrl+z"))
    print("back:", words)
    check(words.startswith("Move taken back. Score ") and ", 216 tiles left." in words,
          f"Back told {words!r} (tiles left before it: {left_after_move})")

    for level in (5, 4):  # the gallery below shows the table of 4 colours
        words = board_words_after(lambda: keys(f"ctrl+{level}"))
        print("level:", words)
        check(words.startswith(f"New game, {level} colors. Score 0, 216 tiles left. "),
              f"a new level told {words!r}")

    check(not unnamed(main), f"unnamed nodes in the main window: {unnamed(main)}")
    check(find(main, lambda n: n.getRole() == pyatspi.ROLE_IMAGE) is None,
          "a decorative picture is on the bus")
    button = find(main, lambda n: n.name == "Back" and n.getRole() == pyatspi.ROLE_PUSH_BUTTON)
    check(button is not None and "Ctrl+Z" in button.description, "Back does not tell its keys")

    # The gallery: a table of 15 ranks by 5 headed columns.
    keys("ctrl+g")
    gallery = wait_for(lambda: window("Drupo Gallery"))
    if check(gallery is not None, "Ctrl+G did not open the gallery"):
        pump(0.5)
        table_node = find(gallery, lambda n: n.getRole() == pyatspi.ROLE_TABLE)
        if check(table_node is not None and "Table" in table_node.get_interfaces(),
                 "the gallery has no table"):
            table = table_node.queryTable()
            check((table.nRows, table.nColumns) == (15, 5),
                  f"the table has {table.nRows} rows and {table.nColumns} columns")
            headers = [table.getColumnHeader(c).name for c in range(table.nColumns)]
            check(headers == ["Rank", "Name", "Score", "Tiles left", "Date"], f"headers {headers}")
            first = [table.getAccessibleAt(0, c).name for c in range(4)]
            check(first == ["Rank 1", "Ann", "5,000 points", "3 tiles left"],
                  f"rank 1 reads {first}")
            third = [table.getAccessibleAt(2, c).name for c in range(5)]
            # An empty rank says so once, in its name; its other cells are blank.
            check(third == ["Rank 3", "empty", "", "", ""], f"an empty rank reads {third}")
        check(not unnamed(gallery), f"unnamed nodes in the gallery: {unnamed(gallery)}")

        # Esc asks; its default answer keeps the table.
        focus("Drupo Gallery")
        keys("Escape")
        question = wait_for(lambda: window("Attention"))
        if check(question is not None, "Esc did not ask to reset"):
            default = find(question, lambda n: n.getState().contains(pyatspi.STATE_IS_DEFAULT))
            check(default is not None and default.name == "Cancel",
                  f"the question's default is {default.name if default else None}")
            check(not unnamed(question), f"unnamed nodes in the question: {unnamed(question)}")
            focus("Attention")
            keys("Return")
            wait_for(lambda: window("Attention") is None)
            pump(0.5)
            if table_node is not None and "Table" in table_node.get_interfaces():
                kept = table_node.queryTable().getAccessibleAt(0, 1).name
                check(kept == "Ann", f"Esc then Enter emptied the table (rank 1 reads {kept})")
        focus("Drupo Gallery")
        keys("Return")  # OK closes the gallery
        wait_for(lambda: window("Drupo Gallery") is None)

    # The rules, named, and the keys behind F1.
    focus("Drupo")
    keys("F1")
    rules = wait_for(lambda: window("Drupo rules"))
    if check(rules is not None, "F1 did not open the rules"):
        pump(0.5)
        check(find(rules, lambda n: n.name == "Rules" and n.getRole() == pyatspi.ROLE_TEXT),
              "the rules text is not named")
        check(not unnamed(rules), f"unnamed nodes in the rules: {unnamed(rules)}")
        keys("F1")
        keys_page = wait_for(lambda: find(rules, lambda n: n.name == "Keys" and n.getState()
                                          .contains(pyatspi.STATE_SHOWING)))
        if check(keys_page is not None, "F1 in the rules did not show the keys"):
            text = keys_page.queryText().getText(0, -1)
            check("Ctrl+Z, Backspace" in text and "Ctrl+G" in text, "the keys page lacks keys")
            check(not unnamed(rules), f"unnamed nodes on the keys page: {unnamed(rules)}")
        keys("Return")
        wait_for(lambda: window("Drupo rules") is None)

    # A whole game played with the mouse ends in the gallery, which asks for the
    # name of the entry it made (every finished game beats an empty rank).
    main_xid = focus("Drupo")
    subprocess.run(["xdotool", "windowmove", "--sync", main_xid, "640", "0"], check=True)
    pump(0.3)
    sweep = ["xdotool"]
    for row in range(12, 0, -1):
        for column in range(1, 19):
            sweep += ["mousemove", "--window", main_xid, str(56 + 32 * (column - 1) + 16),
                      str(80 + 32 * (row - 1) + 16), "click", "--delay", "5", "1"]
    gallery = None
    del heard[:]
    for _ in range(80):
        subprocess.run(sweep, check=True)
        # Opened on a new entry, the gallery is called by how the game ended.
        gallery = wait_for(lambda: window(r"Game over\..*"), 0.3)
        if gallery is not None:
            break
    if check(gallery is not None, "the game did not end in the gallery"):
        pump(0.5)
        box = find(gallery, lambda n: n.getRole() == pyatspi.ROLE_TEXT
                   and n.getState().contains(pyatspi.STATE_SHOWING))
        check(box is not None and box.name == "Player's name", "the name box is not named")
        check(box is not None and box.getState().contains(pyatspi.STATE_FOCUSED),
              "the name box does not have the focus")
        print("gallery:", gallery.name, "- name box:", box.name if box else None)
        # The gallery is called by how the game ended, then the rank: said
        # before the name box.
        check(re.match(r"Game over\. Removed \d+\. Score [\d,]+, \d+ tiles? left\. "
                       r"Your game enters the table at rank \d+\.$", gallery.name),
              f"the gallery does not tell the game's end: {gallery.name!r}")
        rank = re.search(r"rank (\d+)", gallery.name)
        table = find(gallery, lambda n: n.getRole() == pyatspi.ROLE_TABLE).queryTable()
        selected = list(table.getSelectedRows())
        check(rank is not None and selected == [int(rank.group(1)) - 1],
              f"the gallery tells {gallery.name!r}, the table selects {selected}")
        del heard[:]
        focus("Drupo Gallery")
        keys("Z", "e", "d", "Return")
        wait_for(lambda: window(r"Game over\..*") is None)
        # A window manager gives the keyboard back to the main window; the
        # board, focused again, tells where the cursor is, and not the end again.
        focus("Drupo")
        told = wait_for(cells_told, 10)
        pump(0.3)
        told = cells_told()
        # As the name of the cell under the cursor, or as an announcement.
        confirmed = [h for h in told if re.fullmatch(
            r"Saved: Zed, rank \d+ in the 4 colors table\. Game over\. Ctrl\+N deals a new game\.",
            h[3] or "")]
        check(len(confirmed) == 1, f"the naming was not confirmed once on coming back: {told}")
finally:
    game.terminate()
    game.wait(10)

if failures:
    print(f"0 passed, {len(failures)} failed")
    sys.exit(1)
print("1 passed, 0 failed")
