#!/usr/bin/env python3
"""Draws the interface's pictures (panels, buttons, coin, diamond, icons) from shapes and
packs them into one PNG atlas with its table: assets/UI/Atlas/Main.png and Main.json.

Every picture is a set of signed-distance shapes, sampled 4 x 4 per pixel for smooth edges.
Only the Python standard library is used. Run: python3 tools/make_ui_atlas.py
    python3 tools/make_ui_atlas.py --check   # exit 1 when the committed atlas differs
The check compares pixels and the table, not the PNG bytes, so another zlib still agrees.
"""
import argparse
import json
import math
import os
import struct
import sys
import zlib

SUPER = 4


def rounded_box(px, py, cx, cy, hw, hh, r):
    qx = abs(px - cx) - hw + r
    qy = abs(py - cy) - hh + r
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - r


def circle(px, py, cx, cy, r):
    return math.hypot(px - cx, py - cy) - r


def segment(px, py, ax, ay, bx, by, r):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - dx * t, py - ay - dy * t) - r


def polygon(px, py, pts):
    # Distance to a convex or simple polygon, negative inside.
    d = min(segment(px, py, *pts[i], *pts[(i + 1) % len(pts)], 0.0) for i in range(len(pts)))
    inside = False
    j = len(pts) - 1
    for i in range(len(pts)):
        xi, yi = pts[i]
        xj, yj = pts[j]
        if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return -d if inside else d


def render(size, layers, exact=True):
    """layers: list of (distance function, (r, g, b, a)); later layers paint over earlier ones.
    With exact distances (no jumps), a pixel whose centre is over a pixel away from every edge
    is one colour throughout and needs no supersampling."""
    w, h = size
    pixels = bytearray(w * h * 4)
    for y in range(h):
        for x in range(w):
            if exact and all(abs(dist(x + 0.5, y + 0.5)) > 1.0 for dist, _ in layers):
                samples = [(x + 0.5, y + 0.5)]
            else:
                samples = [(x + (sx + 0.5) / SUPER, y + (sy + 0.5) / SUPER) for sy in range(SUPER) for sx in range(SUPER)]
            acc = [0.0, 0.0, 0.0, 0.0]
            for px, py in samples:
                col = [0.0, 0.0, 0.0, 0.0]
                for dist, rgba in layers:
                    if dist(px, py) <= 0.0:
                        a = rgba[3] / 255.0
                        for k in range(3):
                            col[k] = col[k] * (1 - a) + rgba[k] / 255.0 * a
                        col[3] = col[3] * (1 - a) + a
                for k in range(4):
                    acc[k] += col[k]
            n = len(samples)
            alpha = acc[3] / n
            o = (y * w + x) * 4
            if alpha > 0:
                for k in range(3):
                    pixels[o + k] = min(255, round(acc[k] / n / alpha * 255))
            pixels[o + 3] = round(alpha * 255)
    return pixels


def gear(px, py, c, r_out, r_in, teeth):
    ang = math.atan2(py - c, px - c)
    rad = math.hypot(px - c, py - c)
    tooth = 0.5 + 0.5 * math.cos(ang * teeth)
    edge = r_in + (r_out - r_in) * (1.0 if tooth > 0.45 else 0.0)
    return rad - edge


WHITE = (255, 255, 255, 255)
# Pictures whose distances jump (gear teeth, the lock's shackle): always supersampled.
INEXACT = {"gear", "lock"}


def sprites():
    s = {}
    s["white"] = ((8, 8), [(lambda x, y: -1, WHITE)], [0, 0, 0, 0])
    s["panel"] = ((96, 96), [(lambda x, y: rounded_box(x, y, 48, 48, 47, 47, 32), WHITE)], [36, 36, 36, 36])
    s["button"] = ((96, 96), [
        (lambda x, y: rounded_box(x, y, 48, 50, 47, 45, 28), (200, 200, 200, 255)),
        (lambda x, y: rounded_box(x, y, 48, 46, 47, 45, 28), WHITE)], [32, 32, 32, 32])
    s["bar"] = ((48, 48), [(lambda x, y: rounded_box(x, y, 24, 24, 23, 23, 16), WHITE)], [18, 18, 18, 18])
    s["circle"] = ((96, 96), [(lambda x, y: circle(x, y, 48, 48, 47), WHITE)], [0, 0, 0, 0])
    s["coin"] = ((96, 96), [
        (lambda x, y: circle(x, y, 48, 48, 46), (196, 128, 20, 255)),
        (lambda x, y: circle(x, y, 48, 46, 42), (250, 196, 50, 255)),
        (lambda x, y: circle(x, y, 48, 46, 31), (232, 160, 30, 255)),
        (lambda x, y: rounded_box(x, y, 48, 46, 7, 20, 5), (255, 226, 120, 255))], [0, 0, 0, 0])
    top, mid, bot = 14, 38, 86
    outline = [(18, mid), (32, top), (64, top), (78, mid), (48, bot)]
    s["diamond"] = ((96, 96), [
        (lambda x, y: polygon(x, y, outline), (40, 150, 230, 255)),
        (lambda x, y: polygon(x, y, [(18, mid), (78, mid), (48, bot)]), (30, 110, 200, 255)),
        (lambda x, y: polygon(x, y, [(34, mid), (62, mid), (48, bot - 6)]), (90, 200, 250, 255)),
        (lambda x, y: polygon(x, y, [(32, top + 2), (48, top + 2), (38, mid - 2)]), (200, 240, 255, 255))], [0, 0, 0, 0])
    s["gear"] = ((96, 96), [(lambda x, y: max(gear(x, y, 48, 44, 34, 8), -circle(x, y, 48, 48, 14)), WHITE)], [0, 0, 0, 0])
    s["close"] = ((80, 80), [
        (lambda x, y: circle(x, y, 40, 40, 38), (220, 70, 60, 255)),
        (lambda x, y: min(segment(x, y, 26, 26, 54, 54, 5), segment(x, y, 54, 26, 26, 54, 5)), WHITE)], [0, 0, 0, 0])
    s["lock"] = ((80, 80), [
        (lambda x, y: max(circle(x, y, 40, 34, 20), -circle(x, y, 40, 34, 12)) if y < 40 else 1, WHITE),
        (lambda x, y: rounded_box(x, y, 40, 54, 26, 20, 6), WHITE),
        (lambda x, y: circle(x, y, 40, 52, 5), (90, 90, 90, 255))], [0, 0, 0, 0])
    s["bolt"] = ((80, 80), [
        (lambda x, y: polygon(x, y, [(46, 4), (16, 46), (38, 46), (30, 76), (64, 30), (42, 30)]), (255, 214, 40, 255))],
        [0, 0, 0, 0])
    s["clock"] = ((80, 80), [
        (lambda x, y: circle(x, y, 40, 40, 37), WHITE),
        (lambda x, y: circle(x, y, 40, 40, 30), (60, 60, 60, 255)),
        (lambda x, y: min(segment(x, y, 40, 40, 40, 18, 3.5), segment(x, y, 40, 40, 56, 46, 3.5)), WHITE)], [0, 0, 0, 0])
    return s


def pack(items, width):
    """Shelf packing, tallest first; returns {name: (x, y)} and the atlas height."""
    order = sorted(items, key=lambda n: -items[n][1])
    x = y = shelf = 0
    places = {}
    for name in order:
        w, h = items[name]
        if x + w + 2 > width:
            x, y, shelf = 0, y + shelf + 2, 0
        places[name] = (x + 1, y + 1)
        x += w + 2
        shelf = max(shelf, h)
    height = 1
    while height < y + shelf + 2:
        height *= 2
    return places, height


def png_bytes(width, height, rgba):
    raw = b"".join(b"\x00" + bytes(rgba[y * width * 4:(y + 1) * width * 4]) for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    return png + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def png_pixels(data):
    """The unfiltered rows of a PNG written by png_bytes (filter 0 on every row)."""
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        if kind == b"IDAT":
            idat += data[pos + 8:pos + 8 + length]
        pos += 12 + length
    return zlib.decompress(idat)


def build():
    shapes = sprites()
    images = {name: render(size, layers, name not in INEXACT) for name, (size, layers, _) in shapes.items()}
    width = 512
    places, height = pack({n: shapes[n][0] for n in shapes}, width)
    atlas = bytearray(width * height * 4)
    table = {"image": "UI/Atlas/Main.png", "width": width, "height": height, "sprites": {}}
    for name, (size, _, border) in sorted(shapes.items()):
        w, h = size
        ox, oy = places[name]
        for row in range(h):
            start = ((oy + row) * width + ox) * 4
            atlas[start:start + w * 4] = images[name][row * w * 4:(row + 1) * w * 4]
        table["sprites"][name] = {"rect": [ox, oy, w, h], "border": border}
    return png_bytes(width, height, atlas), json.dumps(table, indent=2) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the committed atlas instead of writing")
    args = parser.parse_args()
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "UI", "Atlas")
    png, table = build()
    png_path, table_path = os.path.join(root, "Main.png"), os.path.join(root, "Main.json")
    if args.check:
        try:
            with open(png_path, "rb") as f:
                same = png_pixels(f.read()) == png_pixels(png)
            with open(table_path, encoding="utf-8") as f:
                same = same and f.read() == table
        except (OSError, zlib.error, struct.error):
            same = False
        if not same:
            print("assets/UI/Atlas differs from tools/make_ui_atlas.py; run it to regenerate", file=sys.stderr)
        return 0 if same else 1
    os.makedirs(root, exist_ok=True)
    with open(png_path, "wb") as f:
        f.write(png)
    with open(table_path, "w", encoding="utf-8") as f:
        f.write(table)
    return 0


if __name__ == "__main__":
    sys.exit(main())
