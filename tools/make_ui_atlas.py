#!/usr/bin/env python3
"""Draws the interface's pictures (panels, buttons, coin, diamond, icons, one icon per value sheet) from shapes and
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
INEXACT = {"gear", "lock", "trophy"}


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
    s["clock"] = ((80, 80), [
        (lambda x, y: circle(x, y, 40, 40, 37), WHITE),
        (lambda x, y: circle(x, y, 40, 40, 30), (60, 60, 60, 255)),
        (lambda x, y: min(segment(x, y, 40, 40, 40, 18, 3.5), segment(x, y, 40, 40, 56, 46, 3.5)), WHITE)], [0, 0, 0, 0])
    s["video"] = ((80, 80), [
        (lambda x, y: rounded_box(x, y, 40, 40, 36, 28, 8), WHITE),
        (lambda x, y: polygon(x, y, [(32, 26), (56, 40), (32, 54)]), (60, 160, 80, 255))], [0, 0, 0, 0])
    # The achievements' trophy: a gold cup with two handles on a stem and a base.
    cup = lambda x, y: min(rounded_box(x, y, 48, 30, 24, 18, 6), circle(x, y, 48, 40, 24) if y > 30 else 1)
    handles = lambda x, y: min(max(circle(x, y, 24, 34, 12), -circle(x, y, 24, 34, 6)),
                               max(circle(x, y, 72, 34, 12), -circle(x, y, 72, 34, 6)))
    s["trophy"] = ((96, 96), [
        (handles, (196, 128, 20, 255)),
        (lambda x, y: rounded_box(x, y, 48, 72, 6, 10, 2), (196, 128, 20, 255)),
        (lambda x, y: rounded_box(x, y, 48, 84, 22, 6, 3), (150, 90, 30, 255)),
        (cup, (250, 196, 50, 255)),
        (lambda x, y: rounded_box(x, y, 40, 30, 4, 12, 3), (255, 226, 120, 255))], [0, 0, 0, 0])
    # The tutorial's pointer: a hand whose finger points down at the spot to tap.
    hand = lambda grow: (lambda x, y: min(rounded_box(x, y, 48, 64, 9 + grow, 26 + grow, 8 + grow),
                                          rounded_box(x, y, 50, 30, 24 + grow, 20 + grow, 12 + grow)))
    s["hand"] = ((96, 96), [(hand(3), (90, 50, 25, 255)), (hand(0), (255, 226, 190, 255))], [0, 0, 0, 0])
    for name, layers in list(icons().items()) + list(boost_icons().items()) + list(area_icons().items()):
        s[name] = ((96, 96), layers, [0, 0, 0, 0])
    return s


# ---- the upgrade rows' icons: one per value sheet, named like the sheet ----------------------
# Each is read at 96 px on a row: one subject (tree, farmer, cocoa pod, box stack, forklift,
# chocolate bar, truck) and at most one badge saying what the level raises: "+" (one more),
# a clock (sooner), speed lines (faster), a load on top (carries more), a digit (which line).

GREEN = (76, 160, 60, 255)
DARK_GREEN = (46, 110, 40, 255)
BARK = (120, 74, 40, 255)
SKIN = (240, 196, 150, 255)
STRAW = (236, 200, 90, 255)
SHIRT = (60, 130, 200, 255)
POD = (214, 120, 40, 255)
POD_DARK = (160, 80, 28, 255)
CARDBOARD = (200, 150, 90, 255)
CARDBOARD_DARK = (150, 104, 58, 255)
YELLOW = (250, 190, 40, 255)
TYRE = (50, 50, 55, 255)
STEEL = (120, 124, 130, 255)
CHOC = (110, 60, 30, 255)
CHOC_LIGHT = (150, 90, 50, 255)
RED = (220, 70, 60, 255)
BADGE = (60, 180, 90, 255)
INK = (40, 40, 40, 255)


def tree(ox=0, oy=0):
    return [(lambda x, y: rounded_box(x, y, 40 + ox, 66 + oy, 6, 20, 2), BARK),
            (lambda x, y: circle(x, y, 40 + ox, 38 + oy, 26), GREEN),
            (lambda x, y: circle(x, y, 30 + ox, 30 + oy, 9), DARK_GREEN),
            (lambda x, y: circle(x, y, 52 + ox, 44 + oy, 6), POD)]


def farmer(ox=0, oy=0):
    return [(lambda x, y: rounded_box(x, y, 40 + ox, 70 + oy, 20, 18, 10), SHIRT),
            (lambda x, y: circle(x, y, 40 + ox, 38 + oy, 15), SKIN),
            (lambda x, y: rounded_box(x, y, 40 + ox, 24 + oy, 26, 4, 3), STRAW),
            (lambda x, y: rounded_box(x, y, 40 + ox, 18 + oy, 13, 8, 5), STRAW)]


def pod(ox=0, oy=0):
    def shape(x, y):
        return math.hypot((x - 44 - ox) / 0.62, y - 48 - oy) / 1.0 - 34
    return [(lambda x, y: shape(x, y) * 0.62, POD),
            (lambda x, y: segment(x, y, 44 + ox, 18 + oy, 44 + ox, 78 + oy, 2.5), POD_DARK),
            (lambda x, y: segment(x, y, 32 + ox, 24 + oy, 32 + ox, 72 + oy, 2), POD_DARK),
            (lambda x, y: segment(x, y, 56 + ox, 24 + oy, 56 + ox, 72 + oy, 2), POD_DARK)]


def box(cx, cy, hw, hh):
    return [(lambda x, y: rounded_box(x, y, cx, cy, hw, hh, 3), CARDBOARD_DARK),
            (lambda x, y: rounded_box(x, y, cx, cy, hw - 3, hh - 3, 2), CARDBOARD),
            (lambda x, y: rounded_box(x, y, cx, cy, 3, hh - 3, 0), CARDBOARD_DARK)]


def box_stack():
    return box(28, 70, 18, 16) + box(64, 70, 18, 16) + box(46, 38, 18, 16)


def forklift(ox=0, oy=0, load=False):
    layers = [(lambda x, y: rounded_box(x, y, 34 + ox, 56 + oy, 22, 16, 4), YELLOW),
              (lambda x, y: rounded_box(x, y, 30 + ox, 34 + oy, 12, 10, 2), (180, 220, 240, 255)),
              (lambda x, y: segment(x, y, 60 + ox, 20 + oy, 60 + ox, 74 + oy, 3), STEEL),
              (lambda x, y: segment(x, y, 60 + ox, 74 + oy, 84 + ox, 74 + oy, 2.5), STEEL),
              (lambda x, y: circle(x, y, 22 + ox, 74 + oy, 9), TYRE),
              (lambda x, y: circle(x, y, 48 + ox, 74 + oy, 9), TYRE)]
    if load:
        layers += box(75 + ox, 58 + oy, 12, 13)
    return layers


def bar_of_chocolate():
    layers = [(lambda x, y: rounded_box(x, y, 40, 50, 26, 34, 5), CHOC)]
    for cx in (28, 52):
        for cy in (28, 50, 72):
            layers.append((lambda x, y, cx=cx, cy=cy: rounded_box(x, y, cx, cy, 9, 8, 2), CHOC_LIGHT))
    return layers


def truck(ox=0, oy=0, cargo=False):
    layers = [(lambda x, y: rounded_box(x, y, 38 + ox, 50 + oy, 28, 20, 3), (230, 230, 235, 255)),
              (lambda x, y: rounded_box(x, y, 76 + ox, 58 + oy, 13, 12, 4), RED),
              (lambda x, y: rounded_box(x, y, 79 + ox, 52 + oy, 7, 5, 1), (180, 220, 240, 255)),
              (lambda x, y: rounded_box(x, y, 52 + ox, 70 + oy, 40, 3, 1), STEEL),
              (lambda x, y: circle(x, y, 24 + ox, 76 + oy, 8), TYRE),
              (lambda x, y: circle(x, y, 74 + ox, 76 + oy, 8), TYRE)]
    if cargo:
        layers += box(26 + ox, 26 + oy, 12, 11) + box(50 + ox, 26 + oy, 12, 11)
    return layers


def plus_badge():
    return [(lambda x, y: circle(x, y, 76, 20, 17), BADGE),
            (lambda x, y: min(segment(x, y, 66, 20, 86, 20, 3.5), segment(x, y, 76, 10, 76, 30, 3.5)), WHITE)]


def clock_badge():
    return [(lambda x, y: circle(x, y, 76, 20, 17), WHITE),
            (lambda x, y: circle(x, y, 76, 20, 13), (60, 120, 200, 255)),
            (lambda x, y: min(segment(x, y, 76, 20, 76, 10, 2.5), segment(x, y, 76, 20, 84, 24, 2.5)), WHITE)]


def speed_lines(x0=4):
    return [(lambda x, y, yy=yy, ln=ln: segment(x, y, x0, yy, x0 + ln, yy, 3), (60, 120, 200, 255))
            for yy, ln in ((40, 14), (54, 20), (68, 14))]


def bolt_badge():
    return [(lambda x, y: circle(x, y, 76, 20, 17), (60, 120, 200, 255)),
            (lambda x, y: polygon(x, y, [(79, 6), (67, 23), (75, 23), (71, 35), (85, 17), (77, 17)]), YELLOW)]


# Seven-segment digits for the warehouses' line numbers.
DIGIT_SEGMENTS = {1: "bc", 2: "abged", 3: "abgcd"}


def digit_badge(n):
    cx, cy, w, h = 76, 20, 6, 8
    ends = {"a": ((-w, -h), (w, -h)), "b": ((w, -h), (w, 0)), "c": ((w, 0), (w, h)), "d": ((-w, h), (w, h)),
            "e": ((-w, 0), (-w, h)), "f": ((-w, -h), (-w, 0)), "g": ((-w, 0), (w, 0))}
    segs = [ends[k] for k in DIGIT_SEGMENTS[n]]
    return [(lambda x, y: circle(x, y, cx, cy, 17), INK),
            (lambda x, y: min(segment(x, y, cx + a[0], cy + a[1], cx + b[0], cy + b[1], 2.5) for a, b in segs), WHITE)]


def coin_badge():
    return [(lambda x, y: circle(x, y, 74, 72, 20), (196, 128, 20, 255)),
            (lambda x, y: circle(x, y, 74, 71, 17), (250, 196, 50, 255)),
            (lambda x, y: rounded_box(x, y, 74, 71, 4, 10, 3), (255, 226, 120, 255))]


def icons():
    return {
        "TreeRecovery": tree(-4, 4) + clock_badge(),
        "NumberOfWorkers": farmer(-4, 2) + plus_badge(),
        "EfficiencyOfWorkers": pod(-6, 4) + bolt_badge(),
        "WorkerSpeed": farmer(10, 2) + speed_lines(),
        "GoodsCapacity1": box_stack() + digit_badge(1),
        "GoodsCapacity2": box_stack() + digit_badge(2),
        "GoodsCapacity3": box_stack() + digit_badge(3),
        "NumberOfFroklifts": forklift(-4, 4) + plus_badge(),
        "CapacityOfForklift": forklift(-6, 6, load=True),
        "ForkliftSpeed": forklift(8, 6) + speed_lines(2),
        "ChocolateUnitPrice": bar_of_chocolate() + coin_badge(),
        "NumberOfTrucks": truck(-4, 6) + plus_badge(),
        "CapacityOfTrucks": truck(-4, 8, cargo=True),
        "TruckSpeed": truck(4, 6) + speed_lines(0),
    }


# ---- the three speed boosts: who runs faster, under the boost's lightning --------------------
# The main page's boost column and the boost page show them side by side, so each has its own
# subject and colour under one shared badge: the farmer (blue shirt, straw hat), the forklift
# (yellow) and the truck (white and red). They are told apart from the row icons by the bolt
# where those have speed lines.

def boost_plate():
    # A cream disc in a cocoa ring, so the yellow forklift and the straw hat stand out on the
    # golden boost button.
    return [(lambda x, y: circle(x, y, 48, 50, 45), CHOC),
            (lambda x, y: circle(x, y, 48, 50, 41), (255, 244, 222, 255))]


def boost_icons():
    return {
        "WorkerSpeedAdd": boost_plate() + farmer(4, 4) + bolt_badge(),
        "ForkliftSpeedAdd": boost_plate() + forklift(-2, 2) + bolt_badge(),
        "TruckSpeedAdd": boost_plate() + truck(-4, 2) + bolt_badge(),
    }


# ---- the main page's area shortcuts: the three buildings a player flies to ------------------

def factory_building():
    return [(lambda x, y: rounded_box(x, y, 44, 58, 34, 24, 3), (196, 92, 66, 255)),
            (lambda x, y: polygon(x, y, [(10, 36), (32, 22), (32, 36)]), ROOF_RED),
            (lambda x, y: polygon(x, y, [(32, 36), (54, 22), (54, 36)]), ROOF_RED),
            (lambda x, y: polygon(x, y, [(54, 36), (76, 22), (76, 36)]), ROOF_RED),
            (lambda x, y: rounded_box(x, y, 84, 34, 6, 26, 2), CHOC_LIGHT),
            (lambda x, y: circle(x, y, 86, 8, 6), (220, 220, 225, 200)),
            (lambda x, y: rounded_box(x, y, 44, 70, 9, 12, 2), CHOC)] + [
            (lambda x, y, cx=cx: rounded_box(x, y, cx, 50, 5, 5, 1), (180, 220, 240, 255)) for cx in (20, 68)]


def office_building():
    layers = [(lambda x, y: rounded_box(x, y, 48, 56, 35, 33, 4), CHOC),
              (lambda x, y: rounded_box(x, y, 48, 56, 32, 30, 3), (250, 232, 200, 255)),
              (lambda x, y: polygon(x, y, [(10, 28), (48, 8), (86, 28)]), ROOF_RED),
              (lambda x, y: rounded_box(x, y, 48, 76, 7, 10, 2), CHOC)]
    for cx in (30, 48, 66):
        for cy in (40, 58):
            if cx == 48 and cy == 58:
                continue
            layers.append((lambda x, y, cx=cx, cy=cy: rounded_box(x, y, cx, cy, 5, 6, 1), (120, 170, 210, 255)))
    return layers


ROOF_RED = (180, 60, 44, 255)


def area_icons():
    return {
        "AreaPlantation": tree(-6, -4) + tree(14, 4),
        "AreaFactory": factory_building(),
        "AreaOffice": office_building(),
    }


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
