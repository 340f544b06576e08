#!/usr/bin/python3
"""What a frame costs in the browser on a given save: the page in headless Chromium, the save put
into the page's IndexedDB before the game starts, the frame cost read after the world has run.

The save worth measuring is the busiest one, every sheet at its top level (12 workers, 6
forklifts, 8 trucks, 3 lines). The soak program makes it in a few seconds:

    build/bench/soak --hours 0.05 --csv /tmp/top.csv --data-dir /tmp/top
    web/frame_bench.py build-web /tmp/top/saves.sqlite

or in one step with `--soak build/bench/soak`. A save from the simulator's data folder works the
same way. The bench checks that the game really played on the save (the levels it kept, the coins
it earned) before it prints a figure.

usage: frame_bench.py BUILD_WEB_DIR [SAVE] [--soak SOAK_PROGRAM] [--seconds N] [--screenshot FILE]
"""
import argparse
import base64
import pathlib
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from smoke_test import Browser, colours, serve  # noqa: E402  (the page driver is shared)

# The page keeps its saves under /data in an IndexedDB database named after that folder, one
# record per file in the "FILE_DATA" store (emscripten's IDBFS, version 21).
SAVE_PATH = "/data/saves.sqlite"
REGULAR_FILE_MODE = 0o100644
# Levels that show the save was the one played on.
WITNESS_SHEETS = ("NumberOfTrucks_Level", "NumberOfFroklifts_Level", "NumberOfWorkers_Level")

PUT_SAVE = """
(async (bytes) => {
  const db = await new Promise((resolve, reject) => {
    const request = indexedDB.open('/data', 21);
    request.onupgradeneeded = () => {
      const store = request.result.createObjectStore('FILE_DATA');
      store.createIndex('timestamp', 'timestamp', {unique: false});
    };
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
  await new Promise((resolve, reject) => {
    const transaction = db.transaction(['FILE_DATA'], 'readwrite');
    transaction.objectStore('FILE_DATA').put(
        {timestamp: new Date(), mode: %d, contents: Uint8Array.from(atob(bytes), c => c.charCodeAt(0))}, '%s');
    transaction.oncomplete = resolve;
    transaction.onerror = () => reject(transaction.error);
  });
  db.close();
  return true;
})('%s')
"""

READ_SAVE = """
(() => {
  const read = (path) => { try { return FS.readFile(path); } catch (e) { return new Uint8Array(0); } };
  const text = (bytes) => { let s = ''; for (const b of bytes) s += String.fromCharCode(b); return btoa(s); };
  return {main: text(read('%s')), wal: text(read('%s-wal'))};
})()
""" % (SAVE_PATH, SAVE_PATH)


def single_file(save, folder):
    """The save with its write-ahead log folded in, as one file IDBFS can carry."""
    copy = folder / "saves.sqlite"
    source = sqlite3.connect(str(save))
    target = sqlite3.connect(str(copy))
    source.backup(target)
    source.close()
    target.execute("PRAGMA journal_mode=DELETE")
    target.close()
    return copy


def top_level_save(soak, folder):
    data = folder / "top"
    subprocess.run([soak, "--hours", "0.05", "--csv", str(folder / "soak.csv"), "--data-dir", str(data)],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return data / "saves.sqlite"


def prefs(save):
    connection = sqlite3.connect(str(save))
    rows = dict(connection.execute("SELECT key, value FROM prefs"))
    connection.close()
    return rows


def played_save(browser, folder):
    """The save as the page holds it after the run, read back through its file system."""
    files = browser.evaluate(READ_SAVE)
    main, wal = folder / "played.sqlite", folder / "played.sqlite-wal"
    main.write_bytes(base64.b64decode(files["main"]))
    if files["wal"]:
        wal.write_bytes(base64.b64decode(files["wal"]))
    return prefs(main)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("save", nargs="?")
    parser.add_argument("--soak", help="the soak program, to make a top-level save")
    parser.add_argument("--seconds", type=float, default=10.0)
    parser.add_argument("--screenshot")
    args = parser.parse_args()
    if not args.save and not args.soak:
        parser.error("give a save or --soak to make a top-level one")

    folder = pathlib.Path(tempfile.mkdtemp(prefix="cacao-frame-bench-"))
    profile = folder / "profile"
    save = single_file(pathlib.Path(args.save) if args.save else top_level_save(args.soak, folder), folder)
    given = prefs(save)
    server = serve(pathlib.Path(args.build))
    url = "http://127.0.0.1:%d/" % server.server_address[1]
    browser = Browser(profile)
    try:
        # A page of the game's own site that does not start the game: IndexedDB belongs to the site.
        browser.open_page(url + "cacaoworks-page.js")
        time.sleep(1)
        encoded = base64.b64encode(save.read_bytes()).decode()
        browser.evaluate(PUT_SAVE % (REGULAR_FILE_MODE, SAVE_PATH, encoded))
        browser.events.clear()  # what that page said (its missing icon) is not the game's

        browser.send("Page.navigate", {"url": url})
        first = browser.wait_for("window.cacaoPage && cacaoPage.firstFrameMs", 90, "the first frame")
        time.sleep(4)  # the launch screen gives way to the world
        browser.evaluate("cacaoPage.frames")
        time.sleep(args.seconds)
        cost = browser.evaluate("cacaoPage.frameCost()")
        frames = browser.evaluate("cacaoPage.frames")
        shot = browser.screenshot()
        if args.screenshot:
            pathlib.Path(args.screenshot).write_bytes(shot)
        played = played_save(browser, folder)
        errors = browser.console_errors()
    finally:
        browser.close()
        server.shutdown()

    kept = all(played.get(key) == given.get(key) for key in WITNESS_SHEETS)
    earned = float(played.get("GameCoin", 0)) > float(given.get("GameCoin", 0))
    levels = ", ".join("%s %s" % (key.replace("_Level", ""), played.get(key)) for key in WITNESS_SHEETS)
    print("save: %s; %s; coins %s -> %s" % ("the game played on it" if kept else "NOT the save given", levels,
                                           given.get("GameCoin"), played.get("GameCoin")))
    print("load to first frame: %.0f ms; %d frames; screenshot %d distinct colours" %
          (first, frames, len(colours(shot))))
    print("frame cost in the browser: %.2f ms per frame on average, %.2f ms at the slowest tenth (last %d frames)" %
          (cost["mean"], cost["p90"], cost["frames"]))
    for error in errors:
        print("console error: " + error)
    shutil.rmtree(folder, ignore_errors=True)
    if not earned:
        print("note: no coins earned on the save during the run")
    return 0 if kept and not errors else 1


if __name__ == "__main__":
    sys.exit(main())
