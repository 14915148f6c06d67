#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

"""Generates Drupo's pictures and sounds into assets/ (standard library only, deterministic)."""

import math
import os
import struct
import zlib

import icon_art
from geometry import point_in_polygon

OUT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "assets")


# ---------------------------------------------------------------- file writers


def write_file(name, data):
    with open(os.path.join(OUT_DIR, name), "wb") as f:
        f.write(data)


def bmp_bytes(width, height, bpp, rows, palette=None):
    """rows: top-down list of rows; a row is (r, g, b) tuples for 24 bpp, palette indexes otherwise."""
    stride = (width * bpp + 31) // 32 * 4
    pixels = bytearray()
    for row in reversed(rows):  # bottom-up
        assert len(row) == width
        line = bytearray()
        if bpp == 24:
            for r, g, b in row:
                line += bytes((b, g, r))
        elif bpp == 8:
            line += bytes(row)
        elif bpp == 4:
            padded = list(row) + [0] * (width % 2)
            for i in range(0, len(padded), 2):
                line.append(padded[i] << 4 | padded[i + 1])
        else:
            raise ValueError(bpp)
        line += bytes(stride - len(line))
        pixels += line
    pal = bytearray()
    if palette is not None:
        assert len(palette) == 1 << bpp
        for r, g, b in palette:
            pal += bytes((b, g, r, 0))
    offset = 14 + 40 + len(pal)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack(
        "<IiiHHIIiiII",
        40,
        width,
        height,
        1,
        bpp,
        0,
        len(pixels),
        2835,
        2835,
        len(palette) if palette else 0,
        0,
    )
    return header + info + bytes(pal) + bytes(pixels)


def wav_bytes(samples, rate):
    data = b"".join(struct.pack("<h", s) for s in samples)
    fmt = struct.pack("<HHIIHH", 1, 1, rate, rate * 2, 2, 16)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt
    body += b"data" + struct.pack("<I", len(data)) + data
    return b"RIFF" + struct.pack("<I", len(body)) + body


def png_bytes(width, height, rgba_rows):
    def chunk(kind, payload):
        crc = zlib.crc32(kind + payload) & 0xFFFFFFFF
        return struct.pack(">I", len(payload)) + kind + payload + struct.pack(">I", crc)

    raw = bytearray()
    for row in rgba_rows:
        raw.append(0)
        for px in row:
            raw += bytes(px)
    ihdr = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (
        b"\x89PNG\r\n\x1a\n"
        + chunk(b"IHDR", ihdr)
        + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
        + chunk(b"IEND", b"")
    )


# ---------------------------------------------------------------- colour helpers


def clamp8(v):
    return max(0, min(255, int(round(v))))


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def lighten(c, t):
    return mix(c, (255, 255, 255), t)


def darken(c, t):
    return mix(c, (0, 0, 0), t)


def smoothstep(e0, e1, x):
    t = max(0.0, min(1.0, (x - e0) / (e1 - e0)))
    return t * t * (3 - 2 * t)


def to8(c):
    return tuple(clamp8(v) for v in c)


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
    cx, cy = ax + t * dx, ay + t * dy
    return math.hypot(px - cx, py - cy)


# ---------------------------------------------------------------- tiles

# Emblem shapes in a 32-unit tile, centred on (16, 16).


def _star(points, outer, inner, cy=16.4):
    poly = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = -math.pi / 2 + i * math.pi / points
        poly.append((16 + r * math.cos(a), cy + r * math.sin(a)))
    return poly


_STAR = _star(5, 9.2, 4.0)
_TRIANGLE = [(16, 7.0), (25.0, 23.0), (7.0, 23.0)]

EMBLEMS = {
    "circle": lambda x, y: (x - 16) ** 2 + (y - 16) ** 2 <= 7.0**2,
    "star": lambda x, y: point_in_polygon(x, y, _STAR),
    "triangle": lambda x, y: point_in_polygon(x, y, _TRIANGLE),
    "diamond": lambda x, y: abs(x - 16) + abs(y - 16) <= 8.8,
    "square": lambda x, y: abs(x - 16) <= 6.2 and abs(y - 16) <= 6.2,
    "plus": lambda x, y: (abs(x - 16) <= 2.6 and abs(y - 16) <= 8.2)
    or (abs(y - 16) <= 2.6 and abs(x - 16) <= 8.2),
}

# (file, base colour, emblem, emblem colour); a light emblem stands raised, a dark one sunk
TILES = [
    ("azul1.bmp", (38, 92, 222), "circle", (150, 182, 246)),
    ("amarelo1.bmp", (246, 204, 28), "star", (194, 124, 12)),
    ("verde1.bmp", (36, 168, 64), "triangle", (156, 220, 166)),
    ("vermelho1.bmp", (214, 38, 44), "diamond", (242, 158, 160)),
    ("cyan1.bmp", (28, 196, 214), "square", (14, 128, 146)),
    ("prata1.bmp", (172, 178, 190), "plus", (100, 106, 120)),
]


def tile_colour(x, y, base, emblem, ink):
    """Colour at point (x, y) of a tile in 32-unit coordinates."""
    left, top, right, bottom = x, y, 32 - x, 32 - y
    edge = min(left, top, right, bottom)
    bevel = 3.0
    if edge < bevel:
        outer = edge < 1.0
        if edge == top:
            return lighten(base, 0.75 if outer else 0.5)
        if edge == left:
            return lighten(base, 0.6 if outer else 0.32)
        if edge == bottom:
            return darken(base, 0.65 if outer else 0.42)
        return darken(base, 0.55 if outer else 0.3)

    # Face: light falls from the top left, with a soft gloss across the upper half.
    u, v = (x - bevel) / (32 - 2 * bevel), (y - bevel) / (32 - 2 * bevel)
    shade = 0.16 - 0.34 * (u * 0.45 + v * 0.55)
    colour = lighten(base, shade) if shade > 0 else darken(base, -shade)
    gloss = ((u - 0.42) / 0.62) ** 2 + ((v - 0.12) / 0.36) ** 2
    colour = lighten(colour, 0.28 * (1 - smoothstep(0.55, 1.0, gloss)))

    shape = EMBLEMS[emblem]
    if shape(x, y):
        return ink
    if sum(ink) > sum(base):
        if shape(x - 1.0, y - 1.0):
            return darken(base, 0.38)
    else:
        if shape(x + 1.0, y + 1.0):
            return darken(base, 0.5)
        if shape(x - 1.0, y - 1.0):
            return lighten(base, 0.5)
    return colour


def render_tile(base, emblem, ink, size=32, samples=4):
    rows = []
    scale = 32.0 / size
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0.0, 0.0, 0.0]
            for sy in range(samples):
                for sx in range(samples):
                    x = (px + (sx + 0.5) / samples) * scale
                    y = (py + (sy + 0.5) / samples) * scale
                    c = tile_colour(x, y, base, emblem, ink)
                    acc[0] += c[0]
                    acc[1] += c[1]
                    acc[2] += c[2]
            n = samples * samples
            row.append(to8((acc[0] / n, acc[1] / n, acc[2] / n)))
        rows.append(row)
    return rows


def at2x(name):
    """The name Qt looks for when it wants a picture at twice the size."""
    stem, ext = os.path.splitext(name)
    return stem + "@2x" + ext


def make_tiles():
    for name, base, emblem, ink in TILES:
        write_file(name, bmp_bytes(32, 32, 24, render_tile(base, emblem, ink)))
        write_file(at2x(name), bmp_bytes(64, 64, 24, render_tile(base, emblem, ink, size=64)))


# ---------------------------------------------------------------- backdrop

BAYER8 = [
    [0, 32, 8, 40, 2, 34, 10, 42],
    [48, 16, 56, 24, 50, 18, 58, 26],
    [12, 44, 4, 36, 14, 46, 6, 38],
    [60, 28, 52, 20, 62, 30, 54, 22],
    [3, 35, 11, 43, 1, 33, 9, 41],
    [51, 19, 59, 27, 49, 17, 57, 25],
    [15, 47, 7, 39, 13, 45, 5, 37],
    [63, 31, 55, 23, 61, 29, 53, 21],
]


def make_backdrop(scale=1):
    # A 32 x 8 palette: 32 steps from yellow to peach, 8 steps of lightening, dithered between.
    # Shapes are laid out on the 800 x 600 picture; scale 2 draws them on twice as many pixels.
    width, height = 800 * scale, 600 * scale
    t_steps, s_steps = 32, 8
    yellow, peach = (255, 240, 188), (255, 204, 160)
    max_light = 0.5
    palette = []
    for ti in range(t_steps):
        for si in range(s_steps):
            c = mix(yellow, peach, ti / (t_steps - 1))
            palette.append(to8(lighten(c, max_light * si / (s_steps - 1))))

    blobs = [  # soft light discs: centre x, centre y, radius, strength
        (130, 110, 150, 0.5),
        (620, 90, 110, 0.42),
        (700, 430, 190, 0.46),
        (250, 460, 130, 0.44),
        (450, 270, 80, 0.34),
        (40, 560, 90, 0.36),
        (520, 560, 60, 0.3),
        (330, 60, 50, 0.28),
    ]
    rows = []
    for py in range(height):
        y = (py + 0.5) / scale - 0.5  # pixel centre in 800 x 600 units
        row = []
        for px in range(width):
            x = (px + 0.5) / scale - 0.5
            t = 0.75 * y / 599 + 0.25 * x / 799
            s = 0.0
            for bx, by, br, strength in blobs:
                d = math.hypot(x - bx, y - by) / br
                if d < 1.6:
                    s += strength * (1 - smoothstep(0.55, 1.0, d) * 0.8 - smoothstep(1.0, 1.6, d) * 0.2)
            # faint diagonal ripples
            s += 0.14 * (0.5 + 0.5 * math.sin((x * 0.6 + y) * 0.045 + 1.3 * math.sin(x * 0.008)))
            s = min(1.0, s)
            d = (BAYER8[py & 7][px & 7] + 0.5) / 64.0
            ti = max(0, min(t_steps - 1, int(t * (t_steps - 1) + d)))
            si = min(s_steps - 1, int(s * (s_steps - 1) + d))
            row.append(ti * s_steps + si)
        rows.append(row)
    name = "backdrop.bmp" if scale == 1 else at2x("backdrop.bmp")
    write_file(name, bmp_bytes(width, height, 8, rows, palette))


# ---------------------------------------------------------------- bottom strip


def median_cut(colour_counts, size):
    boxes = [list(colour_counts.items())]
    while len(boxes) < size:
        best, best_range, best_axis = None, -1, 0
        for i, box in enumerate(boxes):
            if len(box) < 2:
                continue
            for axis in range(3):
                values = [c[axis] for c, _ in box]
                spread = max(values) - min(values)
                if spread > best_range:
                    best, best_range, best_axis = i, spread, axis
        if best is None:
            break
        box = sorted(boxes.pop(best), key=lambda item: (item[0][best_axis], item[0]))
        total = sum(n for _, n in box)
        acc, cut = 0, 1
        for k, (_, n) in enumerate(box):
            acc += n
            if acc * 2 >= total:
                cut = min(max(k + 1, 1), len(box) - 1)
                break
        boxes += [box[:cut], box[cut:]]
    palette = []
    for box in boxes:
        total = sum(n for _, n in box)
        palette.append(to8([sum(c[a] * n for c, n in box) / total for a in range(3)]))
    while len(palette) < size:
        palette.append((0, 0, 0))
    return palette


def quantise(rows, size=256):
    counts = {}
    for row in rows:
        for c in row:
            counts[c] = counts.get(c, 0) + 1
    palette = median_cut(counts, size)
    lookup = {}
    for c in counts:
        lookup[c] = min(
            range(len(palette)),
            key=lambda i: (palette[i][0] - c[0]) ** 2 * 3
            + (palette[i][1] - c[1]) ** 2 * 4
            + (palette[i][2] - c[2]) ** 2 * 2,
        )
    return palette, [[lookup[c] for c in row] for row in rows]


class Palm:
    def __init__(self, cx, width, rise, lean, trunk_height, crown_spread):
        self.cx, self.width, self.rise = cx, width, rise
        base = (cx + lean * 0.2, HORIZON - rise * 0.7)
        top = (base[0] + lean, base[1] - trunk_height)
        mid = (base[0] + lean * 0.25, base[1] - trunk_height * 0.55)
        self.trunk = self._curve([base, mid, top], 8)
        self.top = top
        self.fronds = []
        for angle, length, droop in crown_spread:
            a = math.radians(angle)
            pts = []
            for k in range(7):
                s = k / 6
                pts.append(
                    (
                        top[0] + math.cos(a) * length * s,
                        top[1] - math.sin(a) * length * s + droop * s * s,
                    )
                )
            self.fronds.append(pts)
        xs = [p[0] for f in self.fronds for p in f] + [cx - width, cx + width]
        ys = [p[1] for f in self.fronds for p in f]
        self.box = (min(xs) - 2, min(ys) - 2, max(xs) + 2, HORIZON + 1)

    @staticmethod
    def _curve(ctrl, n):
        (x0, y0), (x1, y1), (x2, y2) = ctrl
        pts = []
        for k in range(n + 1):
            t = k / n
            a, b, c = (1 - t) ** 2, 2 * t * (1 - t), t * t
            pts.append((a * x0 + b * x1 + c * x2, a * y0 + b * y1 + c * y2))
        return pts

    def colour(self, x, y):
        x0, y0, x1, y1 = self.box
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return None
        # fronds over the trunk over the sand
        for f in self.fronds:
            for k in range(len(f) - 1):
                s = (k + 0.5) / (len(f) - 1)
                thick = 1.5 * (1 - s) + 0.45
                if segment_distance(x, y, *f[k], *f[k + 1]) <= thick:
                    shade = 0.5 + 0.5 * (f[k][1] - y) / max(thick, 0.1)
                    return mix((24, 104, 36), (70, 168, 58), max(0.0, min(1.0, shade)))
        for k in range(len(self.trunk) - 1):
            s = k / (len(self.trunk) - 1)
            if segment_distance(x, y, *self.trunk[k], *self.trunk[k + 1]) <= 1.25 - 0.45 * s:
                ring = 0.5 + 0.5 * math.sin(y * 2.4)
                return mix((104, 66, 30), (150, 102, 52), ring)
        # crown coconuts
        if (x - self.top[0]) ** 2 + (y - self.top[1] - 1.2) ** 2 <= 1.1:
            return (92, 58, 24)
        # sand mound: a low half ellipse on the waterline
        dx = (x - self.cx) / self.width
        if abs(dx) < 1 and y >= HORIZON - self.rise * math.sqrt(1 - dx * dx) and y <= HORIZON + 0.8:
            light = 0.5 - 0.5 * dx
            return mix((206, 170, 104), (246, 222, 160), light)
        return None


HORIZON = 22.0


def strip_colour(x, y, palms):
    if y < HORIZON:
        for p in palms:
            c = p.colour(x, y)
            if c is not None:
                return c
        # sun with a soft glow
        sx, sy, sr = 488.0, 10.0, 6.5
        d = math.hypot(x - sx, y - sy)
        sky = mix((118, 186, 240), (214, 236, 250), (y / HORIZON) ** 1.3)
        sky = mix(sky, (255, 244, 200), 0.55 * math.exp(-((d / 26.0) ** 2)))
        if d <= sr:
            return mix((255, 236, 110), (255, 204, 60), d / sr)
        # a few thin clouds
        for cx, cy, w in ((90, 7, 26), (300, 5, 34), (400, 11, 20)):
            e = ((x - cx) / w) ** 2 + ((y - cy) / 2.2) ** 2
            if e < 1:
                sky = mix(sky, (255, 255, 255), 0.7 * (1 - e))
        return sky
    for p in palms:  # sand shows a little just under the line
        c = p.colour(x, y)
        if c is not None:
            return c
    depth = (y - HORIZON) / (36 - HORIZON)
    sea = mix((58, 150, 206), (22, 88, 158), depth)
    # glittering wave crests
    line = math.sin(y * 1.6 + 1.2 * math.sin(x * 0.045 + y * 0.7))
    dash = math.sin(x * (0.16 + 0.05 * depth) + y * 3.7)
    wave = min(line, dash)
    if line > 0.75 and dash > 0.25:
        sea = mix(sea, (210, 236, 250), min(1.0, (line - 0.75) / 0.25) * (0.75 - 0.35 * depth))
    # the sun's path on the water
    glint = math.exp(-(((x - 488) / (10 + 10 * depth)) ** 2))
    if wave > 0.3:
        sea = mix(sea, (255, 240, 180), 0.6 * glint)
    return sea


def make_strip(scale=1):
    width, height, ss = 560 * scale, 36 * scale, 3
    palms = [
        Palm(64, 26, 4.0, 3.0, 12.0, [(150, 9, 3), (120, 7, 0), (60, 7, 1), (25, 9, 3), (90, 5, -1)]),
        Palm(226, 34, 4.5, -3.5, 12.0, [(160, 9, 3), (125, 7, 1), (55, 7, 0), (20, 9, 3), (95, 5, 0)]),
        Palm(250, 0.1, 0.0, 2.5, 9.0, [(150, 6, 2), (100, 5, 0), (40, 6, 1), (15, 7, 2)]),
        Palm(370, 22, 3.5, 2.0, 11.0, [(155, 8, 3), (115, 7, 1), (65, 6, 1), (25, 8, 3)]),
    ]
    rows = []
    for py in range(height):
        row = []
        for px in range(width):
            acc = [0.0, 0.0, 0.0]
            for sy in range(ss):
                for sx in range(ss):
                    x = (px + (sx + 0.5) / ss) / scale
                    y = (py + (sy + 0.5) / ss) / scale
                    c = strip_colour(x, y, palms)
                    acc[0] += c[0]
                    acc[1] += c[1]
                    acc[2] += c[2]
            row.append(to8(v / (ss * ss) for v in acc))
        rows.append(row)
    palette, indexed = quantise(rows)
    name = "strip.bmp" if scale == 1 else at2x("strip.bmp")
    write_file(name, bmp_bytes(width, height, 8, indexed, palette))


# ---------------------------------------------------------------- toolbar glyphs

# One 16-colour palette for all glyphs; entry 0 is the transparent key and no image uses it.
GLYPH_PALETTE = [
    (255, 0, 255),  # . key
    (0, 0, 0),  # k black
    (255, 255, 255),  # w white
    (192, 192, 192),  # l light grey
    (128, 128, 128),  # g grey
    (64, 64, 64),  # d dark grey
    (224, 32, 32),  # r red
    (128, 0, 0),  # m dark red
    (40, 96, 232),  # b blue
    (0, 0, 128),  # n navy
    (255, 228, 40),  # y yellow
    (196, 140, 0),  # o dark yellow
    (116, 64, 24),  # u brown
    (150, 196, 255),  # c light blue
    (250, 244, 222),  # p paper
    (255, 250, 176),  # h pale yellow
]
GLYPH_KEYS = ".kwlgdrmbnyoucph"
GREY = 4

GLYPH_NEW = """
................
...kkkkkkkk.....
...kwwwwwwkk....
...kwwwwwwklk...
...kwwwwwwklpk..
...kwwwwwwkkkkk.
...kwwwwwwwwwpk.
...kwwwwwwwwwpk.
...kwwwwwwwwwpk.
...kwwwwwwwwwpk.
...kwwwwwwwwwpk.
...kwwwwwwwwwpk.
...kwwwwwwwwwpk.
...kwpppppppppk.
...kkkkkkkkkkkk.
................
"""

GLYPH_BACK = """
................
................
......n.........
.....nn.........
....ncn.........
...ncbn.........
..ncbbnmmmmmmmm.
.ncbbbbrrrrrrrm.
.nbbbbbrrrrrrrm.
..nbbbnmmmmmmmm.
...nbbn.........
....nbn.........
.....nn.........
......n.........
................
................
"""

GLYPH_GALLERY = """
................
................
.kkk........kkk.
.kppkkk..kkkppk.
.kpppppkkpppppk.
.kpggppkkpggppk.
.kpppppkkpppppk.
.kpgggpkkpgggpk.
.kpppppkkpppppk.
.kpggppkkpggppk.
.kpppppkkpppppk.
.kkkkppkkppkkkk.
bbbbbkkkkkkbbbbb
.nbbbbbnnbbbbbn.
..nnnnn..nnnnn..
................
"""

QUESTION_MARK = """
................
................
................
......rrrr......
.....rrrrrr.....
.....rr..rr.....
.........rr.....
........rrr.....
.......rrr......
.......rr.......
.......rr.......
................
.......rr.......
.......rr.......
................
................
"""


def parse_glyph(text, size=16):
    lines = [line for line in text.strip("\n").split("\n")]
    assert len(lines) == size, len(lines)
    for line in lines:
        assert len(line) == size, line
    return [[GLYPH_KEYS.index(ch) for ch in line] for line in lines]


def glyph_from_mask(size, inside, fill, outline, detail=None, scale=1):
    """Pixel art from a coverage test: outline on the shape's rim, fill inside, detail may override.

    inside and detail take 1x units; at scale 2 the picture has twice the pixels each way and
    its outline stays one 1x pixel (two pixels) wide."""

    def covered(x, y):
        return 0 <= x < size and 0 <= y < size and inside((x + 0.5) / scale, (y + 0.5) / scale)

    reach = [(dx * k, dy * k) for k in range(1, scale + 1) for dx, dy in FOUR_NEIGHBOURS]
    img = [[0] * size for _ in range(size)]
    for y in range(size):
        for x in range(size):
            if covered(x, y):
                rim = any(not covered(x + dx, y + dy) for dx, dy in reach)
                img[y][x] = outline if rim else fill
                if detail is not None and not rim:
                    img[y][x] = detail((x + 0.5) / scale - 0.5, (y + 0.5) / scale - 0.5, img[y][x])
    return img


FOUR_NEIGHBOURS = ((1, 0), (-1, 0), (0, 1), (0, -1))


def overlay(img, top):
    """top's drawn pixels over img's."""
    return [[t if t != 0 else c for c, t in zip(row, top_row)] for row, top_row in zip(img, top)]


def key(ch):
    return GLYPH_KEYS.index(ch)


# The hand-drawn glyphs again as shapes in 1x units (pixel (x, y) covers x..x+1, y..y+1),
# drawn at twice the size.


def new_glyph_2x():
    def sheet(u, v):  # the page less its folded top right corner
        return 3 <= u < 15 and 1 <= v < 15 and u - v < 10

    def detail(x, y, c):
        if 10 <= x and y < 6:  # the fold: its edges and the turned-over corner
            return key("k") if x < 11 or y >= 5 else key("l" if x < 12 else "p")
        if y >= 13 and x >= 5 or x >= 13 and y >= 6:  # shadow along the bottom and right
            return key("p")
        return c

    return glyph_from_mask(32, sheet, key("w"), key("k"), detail, scale=2)


def back_glyph_2x():
    def head(u, v):
        return 1 <= u < 7 and abs(v - 8) < u - 0.5

    def shaft(u, v):
        return 7 <= u < 15 and 6 <= v < 10

    arrow = glyph_from_mask(32, lambda u, v: head(u, v) or shaft(u, v), 1, 2, scale=2)
    img = [[0] * 32 for _ in range(32)]
    for y in range(32):
        for x in range(32):
            if arrow[y][x] == 0:
                continue
            u, v = (x + 0.5) / 2, (y + 0.5) / 2
            rim = arrow[y][x] == 2
            if head(u, v):
                highlight = v < 8 and 8 - v >= u - 2.5
                img[y][x] = key("n" if rim else "c" if highlight else "b")
            else:
                img[y][x] = key("m" if rim else "r")
    return img


def gallery_glyph_2x():
    def left_page(u, v):
        return 1 <= u < 8 and 2 + 2.2 * ((u - 1) / 7) ** 1.5 <= v < 12 + ((u - 1) / 7) ** 2

    def left_cover(u, v):
        return 12 <= v < 15 and u >= v - 12 and u < 8 - max(0.0, v - 13)

    def mirrored(shape):
        return lambda u, v: shape(16 - u, v)

    def text_lines(x, y, c):
        lines = ((5, 3, 5), (7, 3, 6), (9, 3, 5))  # row, first and end column of the left page's
        for row, first, end in lines:
            if row <= y < row + 1 and (first <= x < end or 16 - end <= x < 16 - first):
                return key("g")
        return c

    covers = overlay(
        glyph_from_mask(32, left_cover, key("b"), key("n"), scale=2),
        glyph_from_mask(32, mirrored(left_cover), key("b"), key("n"), scale=2),
    )
    # The covers' top edge lies under the pages: it shows as cover, not as outline.
    covers = [
        [key("b") if c == key("n") and y < 26 else c for c in row] for y, row in enumerate(covers)
    ]
    pages = overlay(
        glyph_from_mask(32, left_page, key("p"), key("k"), text_lines, scale=2),
        glyph_from_mask(32, mirrored(left_page), key("p"), key("k"), text_lines, scale=2),
    )
    return overlay(covers, pages)


def question_mark_2x(u, v):
    dx, dy = u - 8, v - 6
    ring = 1 <= dx * dx + dy * dy < 9 and (v < 6 or (u > 8 and v < 7))
    stroke = segment_distance(u, v, 9.9, 6.8, 8.0, 9.0) <= 1.0
    stem = 7 <= u < 9 and 8.5 <= v < 11
    dot = 7 <= u < 9 and 12 <= v < 14
    return ring or stroke or stem or dot


def disabled_image(img, ink):
    """Grey outline of an image on the key colour: the pixels drawn in one of its ink colours."""
    return [[GREY if c != 0 and c in ink else 0 for c in row] for row in img]


def side_by_side(img, ink):
    rows = [a + b for a, b in zip(img, disabled_image(img, ink))]
    assert rows[-1][0] == 0, "the bottom left pixel must hold the transparent key"
    return rows


def ink_of(keys):
    return {GLYPH_KEYS.index(ch) for ch in keys}


def moon_glyph(scale=1):
    def inside(x, y):
        return (x - 8) ** 2 + (y - 8) ** 2 <= 6.6**2 and (x - 11.2) ** 2 + (y - 5.6) ** 2 > 5.4**2

    def detail(x, y, c):
        return GLYPH_KEYS.index("h") if (x - 6.0) ** 2 + (y - 11.5) ** 2 > 4.6**2 and x < 6 else c

    return glyph_from_mask(
        16 * scale, inside, GLYPH_KEYS.index("y"), GLYPH_KEYS.index("o"), detail, scale
    )


def help_glyph():
    def inside(x, y):
        return (x - 8) ** 2 + (y - 8) ** 2 <= 7.7**2

    img = glyph_from_mask(16, inside, GLYPH_KEYS.index("y"), GLYPH_KEYS.index("o"))
    mark = parse_glyph(QUESTION_MARK)
    red, shadow = GLYPH_KEYS.index("r"), GLYPH_KEYS.index("m")
    for y in range(16):
        for x in range(16):
            if mark[y][x] == red:
                img[y][x] = red
            elif x > 0 and y > 0 and mark[y - 1][x - 1] == red:
                img[y][x] = shadow
    return img


def help_glyph_2x():
    def inside(u, v):
        return (u - 8) ** 2 + (v - 8) ** 2 <= 7.7**2

    img = glyph_from_mask(32, inside, key("y"), key("o"), scale=2)
    for y in range(32):
        for x in range(32):
            u, v = (x + 0.5) / 2, (y + 0.5) / 2
            if question_mark_2x(u, v):
                img[y][x] = key("r")
            elif question_mark_2x(u - 1, v - 1):
                img[y][x] = key("m")
    return img


def reset_glyph(scale=1):
    def inside(x, y):
        d1, d2 = x - y, x + y - 18
        return (abs(d1) <= 2.5 and abs(d2) <= 12.5) or (abs(d2) <= 2.5 and abs(d1) <= 12.5)

    return glyph_from_mask(
        18 * scale, inside, GLYPH_KEYS.index("r"), GLYPH_KEYS.index("m"), scale=scale
    )


def mirror(img):
    return [list(reversed(row)) for row in img]


def restart_glyph(scale=1):
    """A ring arrow turning clockwise back to its start: the same game again."""

    def ring(u, v):
        dx, dy = u - 8, v - 8.5
        r2 = dx * dx + dy * dy
        gap = dy < 0 and dx > 0 and dy < -0.2 * dx  # the top right, where the arrow ends
        return 3.2**2 <= r2 <= 6.3**2 and not gap

    def head(u, v):
        return 7.5 <= u < 12.5 and abs(v - 3.75) <= (12.5 - u) * 0.62

    return glyph_from_mask(16 * scale, lambda u, v: ring(u, v) or head(u, v), key("b"), key("n"),
                           scale=scale)


def number_glyph(scale=1):
    """A number sign: a game by its number."""

    def inside(u, v):
        bar = 2 <= v < 14 and (4.5 <= u - 0.25 * (8 - v) < 7 or 9 <= u - 0.25 * (8 - v) < 11.5)
        rung = 2 <= u < 14 and (4.5 <= v < 7 or 9.5 <= v < 12)
        return bar or rung

    return glyph_from_mask(16 * scale, inside, key("y"), key("u"), scale=scale)


def make_glyphs():
    glyphs = [
        ("glyph_new.bmp", parse_glyph(GLYPH_NEW), "kl"),
        ("glyph_back.bmp", parse_glyph(GLYPH_BACK), "nm"),
        ("glyph_gallery.bmp", parse_glyph(GLYPH_GALLERY), "kn"),
        ("glyph_help.bmp", help_glyph(), "or"),
        ("glyph_exit.bmp", moon_glyph(), "o"),
        ("glyph_redo.bmp", mirror(parse_glyph(GLYPH_BACK)), "nm"),
        ("glyph_restart.bmp", restart_glyph(), "n"),
        ("glyph_number.bmp", number_glyph(), "u"),
    ]
    for name, img, ink in glyphs:
        rows = side_by_side(img, ink_of(ink))
        write_file(name, bmp_bytes(32, 16, 4, rows, GLYPH_PALETTE))
    rows = side_by_side(reset_glyph(), ink_of("m"))
    write_file("reset.bmp", bmp_bytes(36, 18, 4, rows, GLYPH_PALETTE))

    glyphs_2x = [
        ("glyph_new.bmp", new_glyph_2x(), "kl"),
        ("glyph_back.bmp", back_glyph_2x(), "nm"),
        ("glyph_gallery.bmp", gallery_glyph_2x(), "kn"),
        ("glyph_help.bmp", help_glyph_2x(), "or"),
        ("glyph_exit.bmp", moon_glyph(scale=2), "o"),
        ("glyph_redo.bmp", mirror(back_glyph_2x()), "nm"),
        ("glyph_restart.bmp", restart_glyph(scale=2), "n"),
        ("glyph_number.bmp", number_glyph(scale=2), "u"),
    ]
    for name, img, ink in glyphs_2x:
        rows = side_by_side(img, ink_of(ink))
        write_file(at2x(name), bmp_bytes(64, 32, 4, rows, GLYPH_PALETTE))
    rows = side_by_side(reset_glyph(scale=2), ink_of("m"))
    write_file(at2x("reset.bmp"), bmp_bytes(72, 36, 4, rows, GLYPH_PALETTE))


# ---------------------------------------------------------------- sounds

RATE = 22050
PEAK = 0.708  # -3 dBFS
TAIL_SILENCE = 0.150


def envelope(t, attack, decay_rate, length, release=0.012):
    if t < 0 or t >= length:
        return 0.0
    a = min(1.0, t / attack) if attack > 0 else 1.0
    a = math.sin(a * math.pi / 2) ** 2
    r = min(1.0, (length - t) / release)
    return a * math.exp(-decay_rate * t) * r


def render(duration, voice):
    n = int(round(duration * RATE))
    signal = [voice(i / RATE) for i in range(n)]
    top = max(abs(s) for s in signal)
    samples = [int(round(s / top * PEAK * 32767)) for s in signal]
    samples += [0] * int(round(TAIL_SILENCE * RATE))
    return samples


def chime(freq, t):
    # bell-like partials; the upper ones fade faster
    return (
        math.sin(2 * math.pi * freq * t)
        + 0.35 * math.sin(2 * math.pi * freq * 2.0 * t) * math.exp(-18 * t)
        + 0.18 * math.sin(2 * math.pi * freq * 3.01 * t) * math.exp(-30 * t)
    )


def acerto(t):
    first = envelope(t, 0.003, 22, 0.2) * chime(1046.5, t)
    t2 = t - 0.065
    second = envelope(t2, 0.003, 16, 0.2 - 0.065) * chime(1568.0, t2)
    return 0.8 * first + second


def erro(t):
    freq = 120 - 30 * t / 0.15
    phase = 2 * math.pi * (120 * t - 15 * t * t / 0.15)
    tone = math.sin(phase) + 0.3 * math.sin(3 * phase) + 0.12 * math.sin(5 * phase)
    thump = math.sin(2 * math.pi * (freq * 0.5) * t) * math.exp(-40 * t)
    return envelope(t, 0.006, 14, 0.15, 0.03) * (tone + 0.6 * thump)


FANFARE = [(523.25, 0.0, 0.17), (659.25, 0.15, 0.17), (783.99, 0.3, 0.17), (1046.5, 0.45, 0.35)]


def completou(t):
    out = 0.0
    for freq, start, length in FANFARE:
        u = t - start
        if 0 <= u < length:
            vib = 1 + 0.004 * math.sin(2 * math.pi * 5.5 * u) * min(1.0, u / 0.1)
            phase = 2 * math.pi * freq * u * vib
            brass = (
                math.sin(phase)
                + 0.5 * math.sin(2 * phase)
                + 0.28 * math.sin(3 * phase)
                + 0.14 * math.sin(4 * phase)
            )
            out += envelope(u, 0.015, 2.5, length, 0.05) * brass
    return out


def back(t):
    length = 0.25
    f0, f1 = 900.0, 260.0
    k = math.log(f1 / f0) / length
    phase = 2 * math.pi * f0 * (math.exp(k * t) - 1) / k
    soft = math.sin(phase) + 0.25 * math.sin(2 * phase)
    return envelope(t, 0.012, 9, length, 0.06) * soft


def make_sounds():
    write_file("acerto.wav", wav_bytes(render(0.2, acerto), RATE))
    write_file("erro.wav", wav_bytes(render(0.15, erro), RATE))
    write_file("completou.wav", wav_bytes(render(0.8, completou), RATE))
    write_file("back.wav", wav_bytes(render(0.25, back), RATE))


# ---------------------------------------------------------------- window icon


def make_icon():
    size, tile, margin = 64, 30, 2
    picks = [TILES[0], TILES[1], TILES[3], TILES[2]]
    rows = [[(0, 0, 0, 0)] * size for _ in range(size)]
    for n, (_, base, emblem, ink) in enumerate(picks):
        ox, oy = margin + (n % 2) * tile, margin + (n // 2) * tile
        img = render_tile(base, emblem, ink, size=tile)
        for y in range(tile):
            for x in range(tile):
                r, g, b = img[y][x]
                rows[oy + y][ox + x] = (r, g, b, 255)
    # a soft shadow in the margin below and to the right
    for y in range(size):
        for x in range(size):
            if rows[y][x][3] == 0 and x >= 2 * margin and y >= 2 * margin:
                rows[y][x] = (40, 30, 20, 90 if x < size - 1 and y < size - 1 else 40)
    write_file("drupo.png", png_bytes(size, size, rows))


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    make_tiles()
    make_backdrop()
    make_backdrop(scale=2)
    make_strip()
    make_strip(scale=2)
    make_glyphs()
    make_sounds()
    make_icon()
    icon_tiles = [TILES[n][1:] for n in (0, 1, 3, 2)]  # blue, yellow / red, green
    icon_art.make_icons(os.path.join(OUT_DIR, "icons"), icon_tiles, png_bytes)


if __name__ == "__main__":
    main()
