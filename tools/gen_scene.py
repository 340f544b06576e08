#!/usr/bin/env python3
"""Writes the whole game scene: the world (gen_world.py), then the production chain's
templates over its placeholders (make_production_world.py), then the plantation's
(gen_plantation_world.py). Each step keeps what the others own, so they always run in this order.

With --check it runs the same steps on a scratch copy of assets/ and fails, naming the files,
when the committed scene or templates differ from what the steps write.
"""
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile

TOOLS = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(os.path.dirname(TOOLS), "assets")
STEPS = ["gen_world.py", "make_production_world.py", "gen_plantation_world.py"]


def run_steps(assets):
    env = dict(os.environ, CACAO_GEN_ASSETS=assets)
    for step in STEPS:
        subprocess.run([sys.executable, os.path.join(TOOLS, step)], check=True, env=env, stdout=subprocess.DEVNULL)


def differences(a, b, prefix=""):
    cmp = filecmp.dircmp(a, b)
    found = [prefix + name for name in cmp.diff_files + cmp.left_only + cmp.right_only]
    for sub in cmp.common_dirs:
        found += differences(os.path.join(a, sub), os.path.join(b, sub), prefix + sub + "/")
    return found


def main():
    if "--check" not in sys.argv[1:]:
        run_steps(ASSETS)
        return 0
    with tempfile.TemporaryDirectory() as scratch:
        copy = os.path.join(scratch, "assets")
        shutil.copytree(ASSETS, copy)
        run_steps(copy)
        wrong = differences(ASSETS, copy)
    for name in wrong:
        print(f"gen_scene: assets/{name} differs from what tools/gen_scene.py writes (run it)")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
