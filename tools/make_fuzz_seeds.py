#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets (tests/fuzz/corpus/<target>/).

Seeds are small on purpose: a few shipped files (or their smallest parts) and a few made
here, so each target starts from inputs the readers accept and libFuzzer grows from there.
Beside them the corpora keep only the inputs of past findings listed in FINDINGS; what a fuzz
run finds on its way stays in its working corpus outside the repository.
  python3 tools/make_fuzz_seeds.py          write the corpora
  python3 tools/make_fuzz_seeds.py --check  exit 1 when a seed differs, a finding is missing or
                                            changed, or any other file lies in the corpora
"""
import hashlib
import json
import struct
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"
CORPUS = ROOT / "tests" / "fuzz" / "corpus"

# The order of the table target's first byte: the value sheets, then the other tables.
SHEETS = ["TreeRecovery", "NumberOfWorkers", "EfficiencyOfWorkers", "NumberOfFroklifts", "CapacityOfForklift",
          "GoodsCapacity1", "GoodsCapacity2", "GoodsCapacity3", "NumberOfTrucks", "CapacityOfTrucks",
          "ChocolateUnitPrice", "WorkerSpeed", "ForkliftSpeed", "TruckSpeed"]
OTHERS = ["AreaMap", "Global", "NUM", "UITypeJson"]


def asset(path):
    return (ASSETS / path).read_bytes()


def tables():
    seeds = {}
    for name in ["NumberOfWorkers", "NumberOfFroklifts", "NumberOfTrucks"]:
        seeds[name] = bytes([SHEETS.index(name)]) + asset(f"Doc/{name}.json")
    for name in ["AreaMap", "Global", "UITypeJson"]:
        seeds[name] = bytes([len(SHEETS) + OTHERS.index(name)]) + asset(f"Doc/{name}.json")
    # The first rows of the large tables only.
    num = json.loads(asset("Doc/NUM.json"))
    seeds["NUM-head"] = bytes([len(SHEETS) + OTHERS.index("NUM")]) + json.dumps({"NUM": num["NUM"][:6]}).encode()
    price = json.loads(asset("Doc/ChocolateUnitPrice.json"))
    seeds["ChocolateUnitPrice-head"] = bytes([SHEETS.index("ChocolateUnitPrice")]) + json.dumps(price[:3]).encode()
    return seeds


def localization():
    rows = json.loads(asset("Doc/Localization.json"))
    return {"head": json.dumps(rows[:4], ensure_ascii=False).encode(),
            "placeholders": json.dumps([r for r in rows if "{" in (r.get("English") or "")][:3],
                                       ensure_ascii=False).encode()}


def scene():
    seeds = {"launch-scene": b"\x01" + asset("Scenes/Launch.json")}
    for name in ["FBX/Box/cocoa_full", "FBX/People/npc", "UI/GetCoinText"]:
        seeds["template-" + name.split("/")[-1]] = b"\x00" + asset(name + ".json")
    return seeds


def atlas():
    table = json.loads(asset("UI/Atlas/Main.json"))
    sprites = dict(list(table["sprites"].items())[:4])
    return {"main-head": json.dumps({**table, "sprites": sprites}).encode()}


def wav(bits, fmt, channels, frames, extensible=False):
    rate = 22050
    width = bits // 8
    if fmt == 3:
        data = b"".join(struct.pack("<f", (i % 8) / 8.0 - 0.5) for i in range(frames * channels))
    elif bits == 8:
        data = bytes((i * 37) & 0xFF for i in range(frames * channels))
    else:
        data = b"".join(((i * 911) % (1 << bits)).to_bytes(width, "little") for i in range(frames * channels))
    block = channels * width
    if extensible:
        guid = struct.pack("<H", fmt) + b"\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71"
        fmt_chunk = struct.pack("<HHIIHHHHI", 0xFFFE, channels, rate, rate * block, block, bits, 22, bits, 0) + guid
    else:
        fmt_chunk = struct.pack("<HHIIHH", fmt, channels, rate, rate * block, block, bits)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt_chunk)) + fmt_chunk
    body += b"data" + struct.pack("<I", len(data)) + data
    return b"RIFF" + struct.pack("<I", len(body)) + body


def wavs():
    return {"pcm8-mono": wav(8, 1, 1, 16), "pcm16-stereo": wav(16, 1, 2, 16), "pcm24-mono": wav(24, 1, 1, 8),
            "float32-mono": wav(32, 3, 1, 8), "extensible-pcm16": wav(16, 1, 2, 8, extensible=True)}


def font():
    """A TrueType font of two glyphs (.notdef and a triangle for "A")."""
    head = struct.pack(">IIIIHHqqhhhhHHhhh", 0x00010000, 0x00010000, 0, 0x5F0F3CF5, 0, 1000, 0, 0,
                       0, 0, 500, 700, 0, 8, 2, 0, 0)
    hhea = struct.pack(">Ihhh" + "Hhhh" + "hhh" + "hhhh" + "hH", 0x00010000, 800, -200, 0,
                       600, 0, 0, 500, 1, 0, 0, 0, 0, 0, 0, 0, 2)
    maxp = struct.pack(">IHHHHHHHHHHHHHH", 0x00010000, 2, 3, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0)
    hmtx = struct.pack(">HhHh", 600, 0, 600, 0)
    triangle = struct.pack(">hhhhh", 1, 0, 0, 500, 700) + struct.pack(">HH", 2, 0) + bytes([1, 1, 1])
    triangle += struct.pack(">hhh", 0, 250, 250) + struct.pack(">hhh", 0, 700, -700)
    triangle += b"\x00" * (-len(triangle) % 4)
    glyf = triangle
    loca = struct.pack(">HHH", 0, 0, len(triangle) // 2)
    segments = [(0x41, 0x41, 1 - 0x41), (0xFFFF, 0xFFFF, 1)]
    seg2 = len(segments) * 2
    sub = struct.pack(">HHHHHH", 0, 0, 0, seg2, 4, 1) + struct.pack(">H", 0)
    sub = b"".join(struct.pack(">H", s[1]) for s in segments) + b"\x00\x00"
    sub += b"".join(struct.pack(">H", s[0]) for s in segments)
    sub += b"".join(struct.pack(">h", s[2]) for s in segments)
    sub += b"".join(struct.pack(">H", 0) for _ in segments)
    sub = struct.pack(">HHHHHHH", 4, 14 + len(sub), 0, seg2, 4, 1, 0) + sub
    cmap = struct.pack(">HHHHI", 0, 1, 3, 1, 12) + sub
    name = struct.pack(">HHH", 0, 0, 6)
    post = struct.pack(">IIhhIIIII", 0x00030000, 0, -100, 50, 0, 0, 0, 0, 0)
    tables = sorted({b"head": head, b"hhea": hhea, b"maxp": maxp, b"hmtx": hmtx, b"glyf": glyf,
                     b"loca": loca, b"cmap": cmap, b"name": name, b"post": post}.items())
    offset = 12 + 16 * len(tables)
    directory = struct.pack(">IHHHH", 0x00010000, len(tables), 128, 3, len(tables) * 16 - 128)
    data = b""
    for tag, body in tables:
        padded = body + b"\x00" * (-len(body) % 4)
        checksum = sum(struct.unpack(">%dI" % (len(padded) // 4), padded)) & 0xFFFFFFFF
        directory += tag + struct.pack(">III", checksum, offset + len(data), len(body))
        data += padded
    return {"two-glyphs": directory + data}


def http_date():
    now = struct.pack("<q", 1_700_000_000)
    return {"imf": now + b"Sun, 06 Nov 1994 08:49:37 GMT", "rfc850": now + b"Sunday, 06-Nov-94 08:49:37 GMT",
            "asctime": now + b"Sun Nov  6 08:49:37 1994", "leap-day": now + b"Thu, 29 Feb 2024 23:59:59 GMT"}


def options():
    join = lambda *args: b"\x00".join(a.encode() for a in args)
    return {"headless": join("--headless", "--seconds", "90", "--offline", "--seed", "7"),
            "screenshot": join("--screenshot", "/tmp/x.png", "--size", "270x480", "--seconds", "2"),
            "services": join("--ads", "local", "--setting", "timeServerTimeoutSeconds=2", "--lang", "de"),
            "check": join("--check-tables", "/tmp/doc", "--events", "10", "--data-dir", "/tmp/d"),
            "replay": join("--headless", "--script", "/tmp/s.txt", "--end-state", "/tmp/e.txt", "--check-caches", "30")}


def input_script():
    head = "cacaoworks-input 1\n"
    return {"taps": (head + "# the tutorial's first hole\n600 tap 540 960\n660 tap 894 924\n700 end\n").encode(),
            "pointer": (head + "5 move 10.5 20\n5 press 0 10.5 20\n6 release 0 10.5 20\n7 wheel -1.5\n").encode(),
            "fingers": (head + "1 touch-down 3 100 200\n2 touch-move 3 110 210\n3 touch-up 3 110 210\n").encode(),
            "keys": (head + "9 key-down Escape\n9 key-up Escape\n12 focus-lost\n").encode(),
            "bad": (head + "8 tap 540\n").encode()}


def services():
    dump = lambda settings: json.dumps(settings, indent=2).encode()
    return {"every-key": dump({"attributionAppToken": "abc123", "levelCompleteTokenIPhone": "q7nhud",
                               "levelCompleteToken": "m2cjro", "timeServer0": "http://127.0.0.1:8080/",
                               "timeServer1": "https://www.cloudflare.com/", "timeServerTimeoutSeconds": 0.25,
                               "ads": "local", "kitStartSeconds": 0.5}),
            "bad-values": b'{"timeServer1": "ftp://example.org", "ads": "sometimes", "timeserver0": "http://x/",'
                          b' "timeServerTimeoutSeconds": 1e999, "kitStartSeconds": "soon"}\n',
            "not-an-object": b'["ads", "local"]'}


def events():
    line = lambda time, kind, ident, value, fields: json.dumps(
        {"fields": fields, "id": ident, "kind": kind, "time": time, "value": value}, separators=(",", ":"))
    older = line("2027-01-03T20:38:49.787Z", "attribution", "start", None,
                 {"appToken": "tk2rmbyu8vxa", "environment": "production"})
    current = "\n".join([
        line("2027-01-03T20:40:02.013Z", "progression", "Start:Chapter1:Level1", None,
             {"status": "Start", "progression01": "Chapter1", "progression02": "Level1"}),
        line("2027-01-03T20:41:15.500Z", "advertisement", "Show:RewardedVideo", None,
             {"action": "Show", "adType": "RewardedVideo", "adSdkName": "Banner", "adPlacement": "FreeCoin"}),
        line("2027-01-03T20:42:00.000Z", "design", "Custom:upgrade:Worker", 2.5, {}),
    ]) + "\n"
    # The first byte asks for that many of the last events; a NUL ends the older file.
    return {"three-events": b"\x02" + current.encode(), "with-older-file": b"\x00" + (older + "\n").encode() + b"\x00" +
            current.encode()}


TARGETS = {"tables": tables, "localization": localization, "scene": scene, "atlas": atlas, "wav": wavs,
           "font": font, "http_date": http_date, "options": options,
           "input_script": input_script, "services": services, "events": events}


# The inputs of past findings, kept in their target's corpus under the fault's name so that every
# run replays them before it fuzzes: what each found, and the SHA-1 of its input, so a changed one
# is refused too. An input stays as the fuzzer found it while it still reaches its fault; the
# others are the smallest input that shows the same fault today.
FINDINGS = {
    "atlas": {
        # Its "height" key mended, so the reader of today reaches the sprite past the size check.
        "mended-rect-holds-text": (
            "a sprite rect holding a text ended the game with an uncaught library error",
            "3b0e8c62d032ea61e804be6f4f02776600243237"),
    },
    "input_script": {
        "end-before-last-release": (
            "an end line before the last tap's release was refused without naming its line",
            "03d120313e85b28fa9dd0d63ba4c072452d553d4"),
    },
    "font": {
        # Six characters drawn by one triangle 1,300 em wide: about a gigabyte a glyph.
        "huge-glyph-outline": (
            "a glyph whose outline spans far more than its size was drawn, taking seconds and gigabytes",
            "c07e247992b155d9dabf0d4cb8a9de897a7551f3"),
    },
    "services": {
        "key-with-line-break": (
            "a key holding a line break (\"kitSt\\rtSeconds\") broke its line of the log in two",
            "a5a336ebaa0b791092b229ba74a0afb74acce545"),
    },
    "events": {
        "torn-last-line": (
            "the first event after a line left unfinished ran on into it and was lost",
            "d91c86189923b323ff0c6fc121c78542c372f12b"),
        "text-with-del": (
            "a DEL inside an event's fields reached the terminal through the --events table",
            "8ca7ae857d5dda923e513f0e67f70469aeeacee1"),
    },
}


def relative(path):
    return str(path.relative_to(ROOT))


def main():
    check = "--check" in sys.argv[1:]
    seeds = {}
    for target, make in TARGETS.items():
        for name, data in make().items():
            seeds[CORPUS / target / name] = data
    problems = []
    for path, data in seeds.items():
        if check:
            if not path.is_file() or path.read_bytes() != data:
                problems.append(relative(path) + ": the seed differs from what the generator writes")
        else:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)
    findings = {}
    for target, named in FINDINGS.items():
        for name, (found, sha1) in named.items():
            path = CORPUS / target / name
            findings[path] = found
            if not path.is_file():
                problems.append(relative(path) + ": the input of a past finding is missing (" + found + ")")
            elif hashlib.sha1(path.read_bytes()).hexdigest() != sha1:
                problems.append(relative(path) + ": the input of a past finding has changed (" + found + ")")
    for path in sorted(CORPUS.rglob("*")):
        if (path.is_file() or path.is_symlink()) and path not in seeds and path not in findings:
            problems.append(relative(path) + ": neither a seed nor a listed finding; a working corpus belongs "
                            "outside the repository, a mended crash's input in FINDINGS with what it found")
    if problems:
        print("the fuzz corpora are not what tools/make_fuzz_seeds.py accounts for:", *problems, sep="\n  ")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
