#!/usr/bin/python3
"""Cuts the game's fonts down to the characters it can write, for the browser build.

The page downloads every byte it draws with, and the Chinese and Japanese font alone is 9 MB.
The game writes only what its tables hold (the localization table, the interface and scene
texts, the large-number units) and number texts, so each font keeps those characters and
printable ASCII, and the font list of the copied assets points at the cut fonts.

usage: subset_fonts.py SOURCE_ASSETS OUTPUT_ASSETS
"""
import json
import pathlib
import sys

from fontTools import subset


def characters_in(folder):
    """Every character in the text files of the assets, plus printable ASCII."""
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for path in sorted(folder.rglob("*")):
        if path.suffix in (".json", ".txt") and path.is_file():
            chars.update(path.read_text(encoding="utf-8"))
    return "".join(sorted(c for c in chars if c.isprintable() or c == " "))


def main():
    source, output = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    text_file = output / "Fonts" / "characters.txt"
    text_file.write_text(characters_in(source), encoding="utf-8")
    font_list = json.loads((source / "Fonts" / "Fonts.json").read_text(encoding="utf-8"))
    for font in font_list["fonts"]:
        cut = output / "Fonts" / (font["name"] + ".ttf")
        subset.main([font["file"], "--text-file=" + str(text_file), "--output-file=" + str(cut),
                     "--layout-features=*", "--notdef-outline"])
        font["file"] = "/assets/Fonts/" + cut.name
    (output / "Fonts" / "Fonts.json").write_text(json.dumps(font_list, indent=2, ensure_ascii=False) + "\n",
                                                 encoding="utf-8")
    text_file.unlink()


if __name__ == "__main__":
    main()
