#!/usr/bin/python3
"""Draws the simulator's CSV (cacaoworks --simulate HOURS --csv FILE) as a PNG.

  tools/plot_simulation.py simulation.csv simulation.png

Two panels over game hours: the coins in hand on a log scale, and the income per second
the sales of each minute brought. A dotted line marks each stage an area reached, labelled
with the area's first two letters and the stage ("Pl2": the plantation's stage 2).
"""
import csv
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

AREAS = ("Plantation", "Production", "Office")
COLOURS = {"Plantation": "tab:green", "Production": "tab:brown", "Office": "tab:blue"}


def read(path):
    with open(path, newline="") as f:
        rows = list(csv.DictReader(f))
    if not rows:
        sys.exit(f"{path}: no rows (the simulation played less than a game minute)")
    return rows


def stages_reached(rows):
    """(hour, area, stage) for each stage an area reached after the first row."""
    marks = []
    last = {area: int(rows[0][area + "_stage"]) for area in AREAS}
    for row in rows[1:]:
        for area in AREAS:
            stage = int(row[area + "_stage"])
            if stage != last[area]:
                marks.append((float(row["time_s"]) / 3600.0, area, stage))
                last[area] = stage
    return marks


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    rows = read(argv[1])
    hours = [float(r["time_s"]) / 3600.0 for r in rows]
    coins = [max(float(r["coins"]), 1e-3) for r in rows]
    income = [float(r["income_per_s"]) for r in rows]

    figure, (top, bottom) = plt.subplots(2, 1, figsize=(11, 7), sharex=True)
    top.plot(hours, coins, color="tab:orange")
    top.set_yscale("log")
    top.set_ylabel("coins")
    bottom.plot(hours, income, color="tab:purple")
    bottom.set_yscale("symlog", linthresh=1.0)
    bottom.set_ylabel("income per second")
    bottom.set_xlabel("game hours")
    for hour, area, stage in stages_reached(rows):
        for axes in (top, bottom):
            axes.axvline(hour, color=COLOURS[area], linestyle=":", linewidth=1)
        top.annotate(f"{area[:2]}{stage}", (hour, 1.0), xycoords=("data", "axes fraction"), color=COLOURS[area],
                     fontsize=8, ha="left", va="top", rotation=90)
    top.set_title("Simulated play: coins and income; dotted lines: a stage reached (Pl2: Plantation stage 2)")
    figure.tight_layout()
    figure.savefig(argv[2], dpi=100)


if __name__ == "__main__":
    main(sys.argv)
