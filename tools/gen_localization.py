#!/usr/bin/env python3
"""Writes the localization table assets/Doc/Localization.json from the translators' source
tools/localization/strings.tsv (one row per id; see tools/localization/README.md).

    python3 tools/gen_localization.py            write the table
    python3 tools/gen_localization.py --check    exit 1 when the committed table differs

The source is UTF-8 text separated by tabs: a header row naming the columns below, then one
row per id with exactly one cell per column. A line break inside a text is written as \\n and
a backslash as \\\\. Blank lines are skipped. A line with the wrong number of cells or without
an id is refused with its line number and nothing is written; whether every text is there and
keeps the placeholders of its English text is checked by the game itself
(cacaoworks --check-tables), which reads the table the way it is shipped.

The table is a JSON array with one row object per line, members in column order, so that a
changed text shows as one changed line in a diff.
"""

import argparse
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCE = os.path.join(ROOT, "tools", "localization", "strings.tsv")
TABLE = os.path.join(ROOT, "assets", "Doc", "Localization.json")
COLUMNS = ["id", "English", "ChineseSimplified", "ChineseTraditional", "Japanese", "Korean",
           "German", "French", "Russian"]


class SourceError(Exception):
    pass


def unescape(cell, where):
    out = []
    i = 0
    while i < len(cell):
        c = cell[i]
        if c != "\\":
            out.append(c)
            i += 1
            continue
        nxt = cell[i + 1] if i + 1 < len(cell) else ""
        if nxt == "n":
            out.append("\n")
        elif nxt == "\\":
            out.append("\\")
        else:
            raise SourceError(f"{where}: unknown escape \\{nxt} (write \\n for a line break, "
                              f"\\\\ for a backslash)")
        i += 2
    return "".join(out)


def read_rows(path):
    """The source's rows as dicts in file order; raises SourceError naming the first bad line."""
    name = os.path.relpath(path, ROOT)
    with open(path, encoding="utf-8-sig", newline="") as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    rows = []
    header_seen = False
    for number, line in enumerate(lines, start=1):
        line = line.rstrip("\r")
        where = f"{name}:{number}"
        if not line.strip():
            continue
        cells = line.split("\t")
        if not header_seen:
            if cells != COLUMNS:
                raise SourceError(f"{where}: the header must be the columns "
                                  f"{' '.join(COLUMNS)} separated by tabs")
            header_seen = True
            continue
        if len(cells) != len(COLUMNS):
            raise SourceError(f"{where}: {len(cells)} cells, expected {len(COLUMNS)} "
                              f"(id and eight languages, separated by tabs)")
        if not cells[0].strip():
            raise SourceError(f"{where}: the id is empty")
        if cells[0] != cells[0].strip():
            raise SourceError(f"{where}: the id '{cells[0]}' has spaces around it")
        rows.append({column: unescape(cell, f"{where} ({column})")
                     for column, cell in zip(COLUMNS, cells)})
    if not header_seen:
        raise SourceError(f"{name}: no header row")
    return rows


def table_text(rows):
    return "[\n" + ",\n".join(json.dumps(row, ensure_ascii=False) for row in rows) + "\n]\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="exit 1 when the committed table differs")
    args = parser.parse_args()
    try:
        rows = read_rows(SOURCE)
    except SourceError as e:
        print(e, file=sys.stderr)
        return 1
    text = table_text(rows)
    table = os.path.relpath(TABLE, ROOT)
    if args.check:
        try:
            with open(TABLE, encoding="utf-8") as f:
                same = f.read() == text
        except OSError:
            same = False
        if not same:
            print(f"{table} differs from {os.path.relpath(SOURCE, ROOT)}", file=sys.stderr)
            print("run: python3 tools/gen_localization.py", file=sys.stderr)
            return 1
        return 0
    with open(TABLE, "w", encoding="utf-8") as f:
        f.write(text)
    print(f"wrote {len(rows)} rows to {table}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
