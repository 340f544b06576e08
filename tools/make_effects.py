#!/usr/bin/env python3
"""Writes the reward fly-in templates: the flying coin assets/Effect/gold.json and diamond
assets/Effect/diam.json (interface images that fly to the counters), the granted diamond
assets/Prefab/Diam.json (with its DiamAnim) and the coin of a coin burst assets/Effect/coin.json
(a world coin with its CoinAnim).
Run: python3 tools/make_effects.py
    python3 tools/make_effects.py --check   # exit 1 when a committed file differs
"""
import argparse
import json
import sys

import make_ui_templates as ui

GOLD = [0.98, 0.78, 0.22, 1]
FLYER_SIZE = [72, 72]


def flyer(name, sprite, extra=()):
    # A small picture with no tap target of its own: flying coins never catch a finger.
    return ui.node(name, ui.rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], FLYER_SIZE),
                   [ui.image(sprite, raycast=False)] + list(extra))


def burst_coin():
    # A gold coin standing up, thrown and falling in the world.
    return {"name": "coin", "components": [{"type": "CoinAnim"}], "children": [
        {"name": "Face", "rotation": [90, 0, 0], "scale": [0.8, 0.12, 0.8],
         "components": [{"type": "MeshRenderer", "mesh": "Cylinder", "colour": GOLD}]}]}


def files():
    out = {
        "Effect/gold.json": flyer("gold", "Main/coin"),
        "Effect/diam.json": flyer("diam", "Main/diamond"),
        "Prefab/Diam.json": flyer("Diam", "Main/diamond", [{"type": "DiamAnim"}]),
        "Effect/coin.json": burst_coin(),
    }
    return {path: json.dumps(data, indent=1, ensure_ascii=False) + "\n" for path, data in out.items()}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the committed files instead of writing")
    return ui.write_or_check(files(), parser.parse_args().check, "make_effects.py")


if __name__ == "__main__":
    sys.exit(main())
