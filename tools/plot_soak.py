#!/usr/bin/python3
"""Draws the soak's CSV (bench/soak) as a PNG and says whether memory and the save stay flat.

  tools/plot_soak.py soak.csv [soak.png]

Four panels over game hours: resident memory, the save's size (database and its WAL), the
scene's objects and running tweens (the items in flight), and the cost of a frame (each
minute's mean, median and 99th percentile, on a log scale: a rare slow frame is a
thousand times the usual one).
"Flat" means every sample after the first hour lies within 5 % of the value at one hour;
the exit status is 1 when memory or the save is not flat.
"""
import csv
import sys
from statistics import median

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

TOLERANCE = 0.05


def read(path):
    with open(path, newline="") as f:
        rows = list(csv.DictReader(f))
    if not rows:
        sys.exit(f"{path}: no samples")
    return {key: [float(r[key]) for r in rows] for key in rows[0]}


def flatness(minutes, values):
    """The reference at one game hour and the largest relative departure from it after."""
    after = [v for m, v in zip(minutes, values) if m >= 60]
    if not after:
        return None, None
    reference = after[0]
    if reference == 0:
        return reference, 0.0 if max(after) == 0 else float("inf")
    return reference, max(abs(v - reference) / reference for v in after)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    source = sys.argv[1]
    target = sys.argv[2] if len(sys.argv) == 3 else source.rsplit(".", 1)[0] + ".png"
    d = read(source)
    hours = [m / 60.0 for m in d["game_minute"]]
    save_kb = [(s + w) / 1024.0 for s, w in zip(d["save_bytes"], d["wal_bytes"])]

    fig, axes = plt.subplots(4, 1, figsize=(10, 12), sharex=True)
    axes[0].plot(hours, d["rss_mb"], color="tab:brown")
    axes[0].set_ylabel("resident memory (MB)")
    axes[1].plot(hours, save_kb, color="tab:blue", label="database + WAL")
    axes[1].plot(hours, [s / 1024.0 for s in d["save_bytes"]], color="tab:cyan", label="database")
    axes[1].set_ylabel("save (KB)")
    axes[1].legend(loc="lower right")
    axes[2].plot(hours, d["scene_objects"], color="tab:green", label="scene objects")
    axes[2].plot(hours, d["tweens_in_flight"], color="tab:olive", label="running tweens")
    axes[2].set_ylabel("items in flight")
    axes[2].legend(loc="lower right")
    axes[3].plot(hours, d["frame_us"], color="tab:red", label="mean")
    axes[3].plot(hours, d["frame_p50_us"], color="tab:orange", label="median")
    axes[3].plot(hours, d["frame_p99_us"], color="tab:purple", label="99th percentile")
    axes[3].set_yscale("log")
    axes[3].set_ylabel("frame cost (µs, per minute)")
    axes[3].legend(loc="upper right")
    axes[3].set_xlabel("game hours")
    for ax in axes:
        ax.axvline(1.0, color="grey", linestyle=":", linewidth=1)
        ax.grid(True, alpha=0.3)
        top = max(max(line.get_ydata()) for line in ax.get_lines() if len(line.get_ydata()) > 1)
        if ax.get_yscale() == "log":
            ax.set_ylim(max(1.0, min(d["frame_p50_us"]) / 2), top * 2)
        else:
            ax.set_ylim(0, top * 1.15 if top > 0 else 1)

    verdicts = []
    flat = True
    for name, values, unit in (("RSS", d["rss_mb"], "MB"), ("save", save_kb, "KB")):
        reference, departure = flatness(d["game_minute"], values)
        if reference is None:
            verdicts.append(f"{name}: shorter than an hour")
            continue
        ok = departure <= TOLERANCE
        flat = flat and ok
        verdicts.append(f"{name} at 1 h {reference:.1f} {unit}, at most {departure * 100:.1f} % away after "
                        f"({'flat' if ok else 'NOT flat'}), at the end {values[-1]:.1f} {unit}")
    fig.suptitle("Cacao Works soak at top levels\n" + "\n".join(verdicts), fontsize=10)
    fig.tight_layout()
    fig.savefig(target, dpi=90)
    print(*verdicts, sep="\n")
    print(f"frame cost per minute: median of the medians {median(d['frame_p50_us']):.0f} µs, "
          f"of the 99th percentiles {median(d['frame_p99_us']):.0f} µs (largest {max(d['frame_p99_us']):.0f} µs); "
          f"objects {min(d['scene_objects']):.0f} to {max(d['scene_objects']):.0f}")
    print(f"plot: {target}")
    return 0 if flat else 1


if __name__ == "__main__":
    sys.exit(main())
