#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

"""Starts the game as drupo --game 4-0 and reads its side panel on the
accessibility bus: the game number, then the figure of the group under the
pointer (game 4-0 has three green tiles at the top left), which goes when the
pointer leaves the board. Run inside its own session bus, with the display
set: game_number.py PROGRAM WORKING_DIR LOG.
"""
import subprocess
import sys
import time

import pyatspi
from game_desktop import app, find, focus

program, workdir, log = sys.argv[1:4]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, file=sys.stderr)
    return condition


def wait_for(condition, seconds=10.0):
    end = time.time() + seconds
    while time.time() < end:
        result = condition()
        if result:
            return result
        time.sleep(0.1)
    return None


def label(main, name):
    """The showing label of this name in the main window, or None."""
    return find(main, lambda n: n.getRole() == pyatspi.ROLE_LABEL and n.name == name
                and n.getState().contains(pyatspi.STATE_SHOWING))


def main_window():
    application = app()
    if application is None:
        return None
    for w in application:
        if w is not None and w.name == "Drupo":
            return w
    return None


def point_at(window_id, x, y):
    subprocess.run(["xdotool", "mousemove", "--window", window_id, str(x), str(y)], check=True)


game = subprocess.Popen([program, "--game", "4-0"], cwd=workdir, stdout=open(log, "w"),
                        stderr=subprocess.STDOUT)
try:
    main = wait_for(main_window, 20)
    if check(main is not None, "the game did not come on the accessibility bus"):
        window_id = focus("Drupo")
        check(wait_for(lambda: label(main, "Game number 4-0")) is not None,
              "the game number 4-0 is not shown")
        # Cell (1, 1) lies at 56, 80 from the client area's top left, 32 pixels square.
        point_at(window_id, 72, 96)
        figure = "3 tiles, 27 points (without time bonus)"
        check(wait_for(lambda: label(main, figure)) is not None,
              "the pointer over three green tiles shows no figure")
        point_at(window_id, 20, 300)  # the backdrop, left of the board
        check(wait_for(lambda: label(main, figure) is None) is not None,
              "the figure stays once the pointer has left the group")
        subprocess.run(["xdotool", "key", "ctrl+q"], check=False)
        try:
            game.wait(10)
        except subprocess.TimeoutExpired:
            check(False, "Ctrl+Q did not end the game")
finally:
    if game.poll() is None:
        game.kill()

if failures:
    sys.exit(1)
print("game number and group figure: passed")
