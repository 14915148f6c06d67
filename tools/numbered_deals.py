#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

"""Prints the boards of numbered deals, as the engine's tests hold them.

Usage: numbered_deals.py L-N...

Worked out apart from the game's code, from the published MT19937 algorithm
(Matsumoto and Nishimura, 1998): the board of game L-N takes the generator
seeded with N, and for column 1 to 18 and, within each, row 1 (the top) to
12, the colour 1 + ((output * L) >> 32). Rows are printed from the top, one
digit per column.
"""

import sys


def mt19937(seed):
    """Yields the 32-bit outputs of MT19937 seeded with `seed`."""
    n, m = 624, 397
    state = [seed & 0xFFFFFFFF]
    for i in range(1, n):
        state.append((1812433253 * (state[-1] ^ (state[-1] >> 30)) + i) & 0xFFFFFFFF)
    index = n
    while True:
        if index == n:
            for i in range(n):
                y = (state[i] & 0x80000000) | (state[(i + 1) % n] & 0x7FFFFFFF)
                state[i] = state[(i + m) % n] ^ (y >> 1) ^ (0x9908B0DF if y & 1 else 0)
            index = 0
        y = state[index]
        index += 1
        y ^= y >> 11
        y ^= (y << 7) & 0x9D2C5680
        y ^= (y << 15) & 0xEFC60000
        y ^= y >> 18
        yield y


def board(level, number):
    draws = mt19937(number)
    columns = [[1 + ((next(draws) * level) >> 32) for _ in range(12)] for _ in range(18)]
    return ["".join(str(columns[c][r]) for c in range(18)) for r in range(12)]


def main():
    # The generator's known answer: the 10000th output from the default seed.
    draws = mt19937(5489)
    for _ in range(9999):
        next(draws)
    assert next(draws) == 4123659995
    for text in sys.argv[1:]:
        level, number = (int(part) for part in text.split("-"))
        print(text)
        for row in board(level, number):
            print(f'"{row}",')


if __name__ == "__main__":
    main()
