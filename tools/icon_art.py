# SPDX-FileCopyrightText: 2026 The Drupo developers
#
# SPDX-License-Identifier: MIT

"""The application icon: four tiles in a square, drawn anew at each size.

Small sizes snap every edge to whole pixels and sample the emblems at pixel
centres, so they stay sharp; the 16-pixel tiles get hand-set emblems. The
scalable version is SVG text. Standard library only, deterministic.
"""

import math
import os

from geometry import point_in_polygon

SIZES = (16, 22, 24, 32, 48, 64, 128, 256)

# size: (margin, tile, gap); what is left on the right and at the bottom holds the shadow
LAYOUT = {
    16: (0, 7, 1),
    22: (0, 10, 1),
    24: (0, 11, 1),
    32: (1, 14, 1),
    48: (2, 21, 2),
    64: (2, 29, 2),
    128: (4, 58, 4),
    256: (8, 116, 8),
}

SHADOW = (40, 30, 20)

# Emblems in tile units (0..1 across the tile), as on the game's tiles.
_STAR = [
    (
        0.5 + (0.2875 if i % 2 == 0 else 0.125) * math.cos(-math.pi / 2 + i * math.pi / 5),
        0.5125 + (0.2875 if i % 2 == 0 else 0.125) * math.sin(-math.pi / 2 + i * math.pi / 5),
    )
    for i in range(10)
]
_TRIANGLE = [(0.5, 0.21875), (0.78125, 0.71875), (0.21875, 0.71875)]
_DIAMOND = [(0.5, 0.225), (0.775, 0.5), (0.5, 0.775), (0.225, 0.5)]
_CIRCLE_RADIUS = 0.21875

# The 16-pixel tiles have a 5 x 5 face: each emblem is set by hand in its middle 3 x 3,
# "#" for the emblem and "+" for a half-tone edge.
SMALL_EMBLEMS = {
    "circle": ["+#+", "###", "+#+"],
    "star": [".#.", "###", "#.#"],
    "diamond": [".#.", "###", ".#."],
    "triangle": [".#.", "+#+", "###"],
}


EMBLEM_SHAPES = {
    "circle": lambda x, y: (x - 0.5) ** 2 + (y - 0.5) ** 2 <= _CIRCLE_RADIUS**2,
    "star": lambda x, y: point_in_polygon(x, y, _STAR),
    "triangle": lambda x, y: point_in_polygon(x, y, _TRIANGLE),
    "diamond": lambda x, y: point_in_polygon(x, y, _DIAMOND),
}


def _mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def _lighten(c, t):
    return _mix(c, (255, 255, 255), t)


def _darken(c, t):
    return _mix(c, (0, 0, 0), t)


def _byte(v):
    return max(0, min(255, int(round(v))))


def _bevel_width(tile):
    return max(1, round(tile * 3 / 32))


def _tile_pixel(px, py, tile, base, emblem, ink):
    """Colour of pixel (px, py) of a tile `tile` pixels wide, edges on whole pixels."""
    bevel = _bevel_width(tile)
    edge = min(px, py, tile - 1 - px, tile - 1 - py)
    if edge < bevel:
        outer = edge < max(1, bevel // 3)
        if edge == py:
            return _lighten(base, 0.75 if outer else 0.5)
        if edge == px:
            return _lighten(base, 0.6 if outer else 0.32)
        if edge == tile - 1 - py:
            return _darken(base, 0.65 if outer else 0.42)
        return _darken(base, 0.55 if outer else 0.3)

    face = tile - 2 * bevel
    u, v = (px - bevel + 0.5) / face, (py - bevel + 0.5) / face
    shade = 0.16 - 0.34 * (u * 0.45 + v * 0.55)
    colour = _lighten(base, shade) if shade > 0 else _darken(base, -shade)
    if tile >= 20:
        gloss = ((u - 0.42) / 0.62) ** 2 + ((v - 0.12) / 0.36) ** 2
        t = max(0.0, min(1.0, (gloss - 0.55) / 0.45))
        colour = _lighten(colour, 0.28 * (1 - t * t * (3 - 2 * t)))

    if tile < 10:
        mark = SMALL_EMBLEMS[emblem]
        half = len(mark) // 2
        mx, my = px - tile // 2 + half, py - tile // 2 + half
        if 0 <= mx < len(mark) and 0 <= my < len(mark):
            if mark[my][mx] == "#":
                return ink
            if mark[my][mx] == "+":
                return _mix(colour, ink, 0.5)
        return colour

    samples = 4
    # Small tiles get larger emblems, so that the shape still reads.
    grow = 1.3 if tile < 16 else 1.12 if tile < 24 else 1.0
    raised = sum(ink) > sum(base)
    relief = 1.0 / tile if tile >= 20 else 0.0
    shape = EMBLEM_SHAPES[emblem]
    acc = [0.0, 0.0, 0.0]
    for sy in range(samples):
        for sx in range(samples):
            x = 0.5 + ((px + (sx + 0.5) / samples) / tile - 0.5) / grow
            y = 0.5 + ((py + (sy + 0.5) / samples) / tile - 0.5) / grow
            if shape(x, y):
                c = ink
            elif relief and raised and shape(x - relief, y - relief):
                c = _darken(base, 0.38)
            elif relief and not raised and shape(x + relief, y + relief):
                c = _darken(base, 0.5)
            elif relief and not raised and shape(x - relief, y - relief):
                c = _lighten(base, 0.5)
            else:
                c = colour
            acc = [a + b for a, b in zip(acc, c)]
    n = samples * samples
    return tuple(a / n for a in acc)


def _origins(margin, tile, gap):
    """Top left corners of the four tiles, in reading order."""
    return [(margin + (n % 2) * (tile + gap), margin + (n // 2) * (tile + gap)) for n in range(4)]


def render_icon(size, tiles):
    """RGBA rows of the icon at `size` pixels; tiles: four (base, emblem, ink)."""
    margin, tile, gap = LAYOUT[size]
    rows = [[(0, 0, 0, 0)] * size for _ in range(size)]
    shadow = max(1, size // 32)
    origins = _origins(margin, tile, gap)
    # The shadow first, one offset copy of each tile's square, then the tiles over it.
    for ox, oy in origins:
        for y in range(oy + shadow, min(size, oy + tile + shadow)):
            for x in range(ox + shadow, min(size, ox + tile + shadow)):
                rows[y][x] = SHADOW + (90,)
    for (ox, oy), (base, emblem, ink) in zip(origins, tiles):
        for py in range(tile):
            for px in range(tile):
                r, g, b = _tile_pixel(px, py, tile, base, emblem, ink)
                rows[oy + py][ox + px] = (_byte(r), _byte(g), _byte(b), 255)
    return rows


# ---------------------------------------------------------------- scalable


def _hex(c):
    return "#%02x%02x%02x" % tuple(_byte(v) for v in c)


def _num(v):
    text = "%.3f" % v
    return text.rstrip("0").rstrip(".") if "." in text else text


def _points(poly, ox, oy, scale, dx=0.0, dy=0.0):
    return " ".join(
        "%s,%s" % (_num(ox + (x + dx) * scale), _num(oy + (y + dy) * scale)) for x, y in poly
    )


def _svg_emblem(emblem, ox, oy, scale, fill, dx=0.0, dy=0.0):
    if emblem == "circle":
        return '<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (
            _num(ox + (0.5 + dx) * scale),
            _num(oy + (0.5 + dy) * scale),
            _num(_CIRCLE_RADIUS * scale),
            fill,
        )
    poly = {"star": _STAR, "triangle": _TRIANGLE, "diamond": _DIAMOND}[emblem]
    return '<polygon points="%s" fill="%s"/>' % (_points(poly, ox, oy, scale, dx, dy), fill)


def render_svg(tiles):
    """The icon as SVG text on a 256-unit canvas, laid out as the 256-pixel picture."""
    size = 256
    margin, tile, gap = LAYOUT[size]
    shadow = size // 32
    bevel = _bevel_width(tile)
    out = [
        '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">',
        "<defs>",
    ]
    for n, (base, _, _) in enumerate(tiles):
        out.append(
            # Along 0.45 u + 0.55 v, reaching its end at the bottom right corner.
            '<linearGradient id="face%d" x1="0" y1="0" x2="0.891" y2="1.089">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
            "</linearGradient>" % (n, _hex(_lighten(base, 0.16)), _hex(_darken(base, 0.18)))
        )
    out.append(
        '<radialGradient id="gloss" cx="0.42" cy="0.12" r="0.62" gradientTransform="'
        'translate(0.42 0.12) scale(1 0.58) translate(-0.42 -0.12)">'
        '<stop offset="0" stop-color="#ffffff" stop-opacity="0.28"/>'
        '<stop offset="0.74" stop-color="#ffffff" stop-opacity="0.28"/>'
        '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/>'
        "</radialGradient>"
    )
    out.append("</defs>")
    origins = _origins(margin, tile, gap)
    for ox, oy in origins:
        out.append(
            '<rect x="%d" y="%d" width="%d" height="%d" fill="%s" fill-opacity="0.353"/>'
            % (ox + shadow, oy + shadow, tile, tile, _hex(SHADOW))
        )
    for n, ((ox, oy), (base, emblem, ink)) in enumerate(zip(origins, tiles)):
        x0, y0, x1, y1 = ox, oy, ox + tile, oy + tile
        a0, b0, a1, b1 = x0 + bevel, y0 + bevel, x1 - bevel, y1 - bevel
        bands = [
            ((x0, y0), (x1, y0), (a1, b0), (a0, b0), _lighten(base, 0.6)),  # top
            ((x0, y0), (a0, b0), (a0, b1), (x0, y1), _lighten(base, 0.45)),  # left
            ((x0, y1), (a0, b1), (a1, b1), (x1, y1), _darken(base, 0.5)),  # bottom
            ((x1, y0), (x1, y1), (a1, b1), (a1, b0), _darken(base, 0.42)),  # right
        ]
        for *corners, colour in bands:
            out.append(
                '<polygon points="%s" fill="%s"/>'
                % (" ".join("%d,%d" % c for c in corners), _hex(colour))
            )
        out.append(
            '<rect x="%d" y="%d" width="%d" height="%d" fill="url(#face%d)"/>'
            % (a0, b0, a1 - a0, b1 - b0, n)
        )
        out.append(
            '<rect x="%d" y="%d" width="%d" height="%d" fill="url(#gloss)"/>'
            % (a0, b0, a1 - a0, b1 - b0)
        )
        step = 1.0 / tile
        if sum(ink) > sum(base):
            out.append(_svg_emblem(emblem, ox, oy, tile, _hex(_darken(base, 0.38)), step, step))
        else:
            out.append(_svg_emblem(emblem, ox, oy, tile, _hex(_lighten(base, 0.5)), step, step))
            out.append(_svg_emblem(emblem, ox, oy, tile, _hex(_darken(base, 0.5)), -step, -step))
        out.append(_svg_emblem(emblem, ox, oy, tile, _hex(ink)))
    out.append("</svg>")
    return "\n".join(out) + "\n"


def make_icons(out_dir, tiles, png_bytes):
    """Writes drupo_<size>.png for each size and drupo.svg into out_dir.

    tiles: four (base, emblem, ink) in reading order; png_bytes(width, height, rgba_rows).
    """
    os.makedirs(out_dir, exist_ok=True)
    for size in SIZES:
        with open(os.path.join(out_dir, "drupo_%d.png" % size), "wb") as f:
            f.write(png_bytes(size, size, render_icon(size, tiles)))
    with open(os.path.join(out_dir, "drupo.svg"), "w", encoding="ascii", newline="\n") as f:
        f.write(render_svg(tiles))
