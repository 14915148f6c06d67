# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

"""The game on the desktop of an end-to-end test: its windows given the
keyboard, and its objects found on the accessibility bus."""
import subprocess

import pyatspi


def focus(title):
    """Gives the keyboard to the window of this title: Xvfb has no window manager to do it."""
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{title}$"],
                           capture_output=True, text=True).stdout.split()
    if found:
        subprocess.run(["xdotool", "windowfocus", "--sync", found[0]], check=False)
    return found[0] if found else None


def app():
    """The game on the accessibility bus, or None."""
    for candidate in pyatspi.Registry.getDesktop(0):
        if candidate is not None and candidate.name == "Drupo":
            return candidate
    return None


def find(node, predicate):
    """The first object, node or below it, that predicate accepts."""
    if predicate(node):
        return node
    for child in node:
        if child is not None:
            found = find(child, predicate)
            if found is not None:
                return found
    return None
