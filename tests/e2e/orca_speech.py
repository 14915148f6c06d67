# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

"""What the Orca players share: what Orca said, read from the file that the
speech server's only voice appends each utterance to (orca.sh sets that up),
and the keys and windows of the game under X.

A player calls setup() with the file Orca's words go to and the transcript it
writes, then check() and press() as it plays, and finish() at the end.
"""
import re
import subprocess
import sys
import time

from game_desktop import focus  # noqa: F401 (the players' too)

_spoken_path = None
_transcript = None
failures = []


def setup(spoken_path, transcript_path):
    global _spoken_path, _transcript
    _spoken_path = spoken_path
    _transcript = open(transcript_path, "w")


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, file=sys.stderr)
    return condition


def spoken():
    """The utterances so far. The speech server hands its voice an utterance in
    parts, each after the first starting with the blank that preceded it."""
    try:
        with open(_spoken_path, encoding="utf-8", errors="replace") as f:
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


def window(title):
    """The id of the visible window of this title, or None."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                           capture_output=True, text=True).stdout.split()
    return found[0] if found else None


def wait_window(title, shown=True, seconds=10.0):
    end = time.time() + seconds
    while time.time() < end:
        if (window(title) is not None) == shown:
            return True
        time.sleep(0.05)
    return False



def log(label, said, after=None):
    """Writes what Orca said to the transcript, with how long after the key it
    was heard when known."""
    timing = f" ({after:.2f} s)" if after is not None else ""
    _transcript.write(f"[{label}]{timing}\n" + "".join(f"  {line}\n" for line in said))
    _transcript.flush()


def press(label, key, pattern, seconds=10.0, settle=0.4):
    """Presses a key; returns the match of what Orca then speaks against pattern
    and all it said, and logs it with how long it took to be heard (for the
    record: a loaded machine slows Orca, so no test holds it to a time). What
    matches is heard once."""
    start = len(spoken())
    pressed = time.time()
    keys(*key.split(), delay=20)
    m = heard_after(start, pattern, seconds)
    after = time.time() - pressed if m else None
    time.sleep(settle)  # whatever else this key brings
    said = spoken()[start:]
    log(label, said, after)
    check(m, f"{label}: expected /{pattern}/, Orca said {said}")
    check(len([line for line in said if re.search(pattern, line)]) <= 1,
          f"{label}: heard more than once: {said}")
    return m, said


def finish():
    _transcript.close()
    if failures:
        print(f"0 passed, {len(failures)} failed")
        sys.exit(1)
    print("1 passed, 0 failed")
