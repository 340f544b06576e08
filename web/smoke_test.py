#!/usr/bin/python3
"""The browser build's smoke test: the real page in headless Chromium, driven over its DevTools
pipe with the standard library alone.

It serves build-web/ on a loopback port, then checks what a player would see: the page loads and
draws the world (a screenshot that is not blank), a trusted tap reaches the game, a hidden page
saves at once, a save is written to IndexedDB and is there again after a reload, a second tab waits instead of playing on
the same saves, and the console shows no error. It also
prints the figures of the browser build: load to first frame, frame cost, the download sizes
(gzip'd).

usage: smoke_test.py BUILD_WEB_DIR [--screenshot FILE]
"""
import argparse
import base64
import functools
import gzip
import http.server
import json
import os
import pathlib
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib

WIDTH, HEIGHT = 540, 960
# A fresh save starts with the tutorial: a dialog, the camera's flight to the plantation with a
# second dialog, then the plantation to tap; each dialog stays 4 s. Only a tap at the screen's
# centre, where the camera has put the plantation, gets through then.
GUIDED_TAP = (WIDTH // 2, HEIGHT // 2)
PLANTATION_DIALOG = "tutorial step 1: dialog"
DIALOG_SECONDS = 4
# Frames a page may still draw between our last look and the save on hiding it.
HIDDEN_SAVE_FRAMES = 30
# What the game logs when it starts in the language the save keeps.
SAVED_LANGUAGE = "language: Japanese"


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(folder):
    handler = functools.partial(QuietHandler, directory=str(folder))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class Browser:
    """Chromium with its DevTools protocol on a pipe (fd 3 in, fd 4 out, NUL-separated JSON)."""

    def __init__(self, profile):
        to_browser_r, self.to_browser = os.pipe()
        self.from_browser, from_browser_w = os.pipe()
        chromium = shutil.which("chromium") or "/usr/bin/chromium"

        def child_fds():
            os.dup2(to_browser_r, 3)
            os.dup2(from_browser_w, 4)

        flags = ["--headless=new", "--remote-debugging-pipe", "--no-first-run", "--no-default-browser-check",
                 "--user-data-dir=" + str(profile), "--window-size=%d,%d" % (WIDTH, HEIGHT),
                 "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
                 "--autoplay-policy=no-user-gesture-required", "--mute-audio"]
        if os.geteuid() == 0:
            flags.append("--no-sandbox")  # Chromium refuses root otherwise
        self.process = subprocess.Popen([chromium] + flags + ["about:blank"], pass_fds=(3, 4),
                                        preexec_fn=child_fds, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self.buffer = b""
        self.next_id = 0
        self.events = []
        self.session = None

    def close(self):
        self.process.kill()
        self.process.wait()

    def _read_message(self, deadline):
        while b"\0" not in self.buffer:
            if time.monotonic() > deadline:
                raise TimeoutError("no answer from the browser")
            chunk = os.read(self.from_browser, 1 << 20)
            if not chunk:
                raise RuntimeError("the browser closed its pipe")
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)

    def send(self, method, params=None, session=True, timeout=60):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session and self.session:
            message["sessionId"] = self.session
        os.write(self.to_browser, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        while True:
            reply = self._read_message(deadline)
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise RuntimeError("%s: %s" % (method, reply["error"]))
                return reply.get("result", {})
            self.events.append(reply)

    def evaluate(self, expression):
        result = self.send("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                "awaitPromise": True})
        if "exceptionDetails" in result:
            raise RuntimeError("page script failed: %s" % result["exceptionDetails"])
        return result["result"].get("value")

    def wait_for(self, expression, timeout, what):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            value = self.evaluate(expression)
            if value:
                return value
            time.sleep(0.2)
        raise AssertionError("timed out waiting for " + what)

    def open_page(self, url):
        targets = self.send("Target.getTargets", session=False)["targetInfos"]
        page = next(t for t in targets if t["type"] == "page")
        self.page_target = page["targetId"]
        self.session = self.send("Target.attachToTarget", {"targetId": page["targetId"], "flatten": True},
                                 session=False)["sessionId"]
        for domain in ("Page", "Runtime", "Log"):
            self.send(domain + ".enable")
        # A phone's portrait screen with a touch screen.
        self.send("Emulation.setDeviceMetricsOverride", {"width": WIDTH, "height": HEIGHT,
                                                         "deviceScaleFactor": 1, "mobile": True})
        self.send("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        self.send("Page.navigate", {"url": url})

    def open_other_tab(self, url):
        """A second tab, talked to from now on; gives back what `back_to` needs."""
        target = self.send("Target.createTarget", {"url": url}, session=False)["targetId"]
        before = self.session
        self.session = self.send("Target.attachToTarget", {"targetId": target, "flatten": True},
                                 session=False)["sessionId"]
        return target, before

    def close_other_tab(self, tab):
        target, before = tab
        self.session = before
        self.send("Target.closeTarget", {"targetId": target}, session=False)

    def hide_page(self):
        """Another tab in front, as a player switching away: the page is hidden, its frames stop.
        The page stays the one talked to; gives back what `show_page` needs."""
        target = self.send("Target.createTarget", {"url": "about:blank"}, session=False)["targetId"]
        self.send("Target.activateTarget", {"targetId": target}, session=False)
        return target

    def show_page(self, other):
        self.send("Target.closeTarget", {"targetId": other}, session=False)
        self.send("Target.activateTarget", {"targetId": self.page_target}, session=False)

    def screenshot(self):
        return base64.b64decode(self.send("Page.captureScreenshot", {"format": "png"})["data"])

    def tap(self, x, y):
        point = [{"x": x, "y": y, "id": 1}]
        self.send("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": point})
        time.sleep(0.1)
        self.send("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def console_lines(self):
        lines = []
        for event in self.events:
            params = event.get("params", {})
            if event.get("method") == "Runtime.consoleAPICalled":
                lines.append(params["type"] + ": " + " ".join(str(a.get("value", a.get("description", "")))
                                                             for a in params["args"]))
            elif event.get("method") == "Runtime.exceptionThrown":
                lines.append("exception: " + str(params["exceptionDetails"].get("exception", {}).get("description")))
            elif event.get("method") == "Log.entryAdded":
                lines.append("log " + params["entry"]["level"] + ": " + params["entry"]["text"])
        return lines

    def console_errors(self):
        errors = []
        for event in self.events:
            params = event.get("params", {})
            if event.get("method") == "Runtime.consoleAPICalled" and params.get("type") == "error":
                errors.append(" ".join(str(a.get("value", a.get("description", ""))) for a in params["args"]))
            elif event.get("method") == "Runtime.exceptionThrown":
                errors.append(params["exceptionDetails"].get("exception", {}).get("description", "exception"))
            elif event.get("method") == "Log.entryAdded" and params["entry"]["level"] == "error":
                errors.append(params["entry"]["text"])
        return errors


def png_pixels(data):
    """RGB(A) rows of an 8-bit PNG, enough to judge a screenshot."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6)
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride, rows, previous = zlib.decompress(idat), width * channels, [], bytearray(width * channels)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up, corner = previous[i], previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, channels, rows


def colours(data):
    width, height, channels, rows = png_pixels(data)
    seen = set()
    for row in rows[::8]:
        for x in range(0, width * channels, 8 * channels):
            seen.add(row[x:x + 3])
    return seen


def changed_share(before, after):
    _, _, channels, a = png_pixels(before)
    _, _, _, b = png_pixels(after)
    changed = total = 0
    for ra, rb in zip(a[::4], b[::4]):
        for x in range(0, len(ra), 4 * channels):
            total += 1
            changed += sum(abs(ra[x + c] - rb[x + c]) for c in range(3)) > 60
    return changed / total


def gzip_size(path):
    return len(gzip.compress(path.read_bytes(), 9))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--screenshot")
    args = parser.parse_args()
    build = pathlib.Path(args.build)
    server = serve(build)
    url = "http://127.0.0.1:%d/" % server.server_address[1]
    failures = []
    profile = pathlib.Path(tempfile.mkdtemp(prefix="cacao-chromium-"))
    browser = Browser(profile)
    try:
        # Japanese, chosen by the address: the save keeps it, so the reload without it shows it.
        browser.open_page(url + "?lang=ja")
        first_frame = browser.wait_for("window.cacaoPage && cacaoPage.firstFrameMs", 90, "the first frame")
        print("load to first frame: %.0f ms" % first_frame)
        time.sleep(4)  # the launch screen gives way to the world
        browser.wait_for("cacaoPage.frames > 240", 60, "four seconds of frames")
        world = browser.screenshot()
        if args.screenshot:
            pathlib.Path(args.screenshot).write_bytes(world)
        distinct = len(colours(world))
        print("screenshot: %d distinct colours" % distinct)
        if distinct < 20:
            failures.append("the world does not draw (a screenshot of %d colours)" % distinct)

        cost = browser.evaluate("cacaoPage.frameCost()")
        print("frame cost in the browser: %.2f ms per frame on average, %.2f ms at the slowest tenth" %
              (cost["mean"], cost["p90"]))

        # A trusted tap (a touch, as from a phone) where the tutorial points opens the
        # plantation's upgrade page over most of the screen.
        deadline = time.monotonic() + 60
        while not any(PLANTATION_DIALOG in line for line in browser.console_lines()):
            if time.monotonic() > deadline:
                raise AssertionError("timed out waiting for the tutorial's dialog at the plantation")
            browser.evaluate("0")  # reads what the page said meanwhile
            time.sleep(0.2)
        time.sleep(DIALOG_SECONDS + 1.5)
        before = browser.screenshot()
        browser.tap(*GUIDED_TAP)
        time.sleep(1.5)
        share = changed_share(before, browser.screenshot())
        print("tap: %.0f%% of the screen changed" % (share * 100))
        if share < 0.2:
            failures.append("a tap where the tutorial points did not reach the game (%.0f%% changed)" % (share * 100))

        # A page sent away gets no frame to save in: the game saves from the page's visibility
        # event at that moment, and plays on once the page is in front again.
        synced = browser.evaluate("cacaoPage.durableSync")
        frames = browser.evaluate("cacaoPage.frames")
        other = browser.hide_page()
        browser.wait_for("document.visibilityState === 'hidden'", 10, "the page hidden behind another tab")
        try:
            saved = browser.wait_for("cacaoPage.durableSync > %d && cacaoPage.frames" % synced, 10,
                                     "a save synced while the page is hidden")
        except AssertionError:
            saved = None
        browser.show_page(other)
        browser.wait_for("cacaoPage.frames > %d" % ((saved or frames) + 30), 30, "frames again once in front")
        if saved is None:
            failures.append("a hidden page did not save: its progress since the last save would be lost")
        else:
            # Well inside the 3-second save, which needs frames the hidden page no longer gets.
            print("hidden page: saved and synced %d frames after the last look; plays on when shown" %
                  (saved - frames))
            if saved - frames > HIDDEN_SAVE_FRAMES:
                failures.append("the hidden page saved late (%d frames on)" % (saved - frames))

        # The 3-second save reaches IndexedDB, and the page opened again plays in the saved
        # language without being told.
        synced = browser.wait_for("cacaoPage.durableSync", 30, "a save synced to IndexedDB")
        before_reload = len(browser.events)
        browser.send("Page.navigate", {"url": url})
        browser.wait_for("window.cacaoPage && cacaoPage.firstFrameMs", 90, "the first frame after the reload")
        browser.wait_for("cacaoPage.frames > 60", 30, "a second of frames after the reload")
        after = [" ".join(str(a.get("value", "")) for a in e["params"]["args"]) for e in browser.events[before_reload:]
                 if e.get("method") == "Runtime.consoleAPICalled"]
        kept = any(SAVED_LANGUAGE in line for line in after)
        print("save: synced to IndexedDB (request %d); after the reload the game %s" %
              (synced, "plays in the saved language" if kept else "forgot the saved language"))
        if not kept:
            failures.append("the save did not survive the reload")

        # A second tab on the same saves waits for the first instead of writing over its saves.
        tab = browser.open_other_tab(url)
        time.sleep(5)
        waiting = browser.evaluate("window.cacaoPage && !cacaoPage.firstFrameMs && "
                                   "document.getElementById('status').textContent")
        browser.close_other_tab(tab)
        print("second tab: %s" % (waiting or "started a second game on the same saves"))
        if not waiting or "another tab" not in waiting:
            failures.append("a second tab started a game on the saves the first one plays")

        errors = browser.console_errors()
        if errors:
            failures.append("the console shows errors: " + "; ".join(errors[:5]))
    finally:
        # Everything the page said, for a failure's post-mortem.
        (build / "smoke-console.log").write_text("\n".join(browser.console_lines()) + "\n")
        browser.close()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)

    sizes = {name: gzip_size(build / name) for name in ("cacaoworks.wasm", "cacaoworks.data", "cacaoworks.js")}
    print("download, gzip'd: " + ", ".join("%s %.2f MB" % (n, s / 1e6) for n, s in sizes.items()) +
          " (wasm and data together %.2f MB)" % ((sizes["cacaoworks.wasm"] + sizes["cacaoworks.data"]) / 1e6))
    for failure in failures:
        print("FAILED: " + failure)
    print("%d passed, %d failed" % (7 - len(failures), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
