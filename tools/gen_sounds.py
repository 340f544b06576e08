#!/usr/bin/env python3
"""Synthesizes the game's sounds into assets/Audio/<name>.wav.

Every sample comes from plain IEEE arithmetic (our own sine and exponential, an integer
noise generator), so the files are byte-identical on every machine and `--check` can
tell when the committed sounds no longer match this script.

    python3 tools/gen_sounds.py           # write the files
    python3 tools/gen_sounds.py --check   # exit 1 when a committed file differs
"""

import argparse
import io
import os
import struct
import sys
import wave

RATE = 22050
TWO_PI = 6.283185307179586
PI = TWO_PI / 2
LN2 = 0.6931471805599453

OUT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Audio")


# --- deterministic maths -------------------------------------------------------------

def sin(x):
    """Sine from a Taylor polynomial after reduction to [-pi/2, pi/2]."""
    x = x - TWO_PI * int(x / TWO_PI)
    if x > PI:
        x -= TWO_PI
    elif x < -PI:
        x += TWO_PI
    if x > PI / 2:
        x = PI - x
    elif x < -PI / 2:
        x = -PI - x
    x2 = x * x
    term = x
    total = x
    for n in range(1, 10):
        term = -term * x2 / ((2 * n) * (2 * n + 1))
        total += term
    return total


def exp(x):
    """Exponential by halving the argument until the series converges, then squaring."""
    halvings = 0
    while x > 0.5 or x < -0.5:
        x /= 2
        halvings += 1
    term = 1.0
    total = 1.0
    for n in range(1, 14):
        term = term * x / n
        total += term
    for _ in range(halvings):
        total *= total
    return total


def note_hz(semitones_from_a4):
    """Equal-tempered pitch; 2^(n/12) through our own exponential."""
    return 440.0 * exp(LN2 * semitones_from_a4 / 12.0)


NOTE_INDEX = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def note(name):
    """'C5', 'F#4', 'Bb3' -> Hz."""
    letter, rest = name[0], name[1:]
    shift = 0
    if rest and rest[0] in "#b":
        shift = 1 if rest[0] == "#" else -1
        rest = rest[1:]
    octave = int(rest)
    return note_hz(NOTE_INDEX[letter] + shift + 12 * (octave - 4))


class Noise:
    """A 32-bit linear congruential generator: the same hiss everywhere."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 2147483648.0 - 1.0


# --- voices --------------------------------------------------------------------------

def envelope(count, amp, attack, decay, release):
    """Per-sample level: linear attack, exponential decay (None: sustained), linear release."""
    attack_n = max(1, int(attack * RATE))
    release_n = max(1, int(release * RATE))
    fall = 1.0 if decay is None else exp(-1.0 / (decay * RATE))
    levels = [0.0] * count
    level = amp
    for i in range(count):
        value = level
        if i < attack_n:
            value *= i / attack_n
        if i > count - release_n:
            value *= (count - i) / release_n
        levels[i] = value
        level *= fall
    return levels


def partial_wave(count, freq, glide_to):
    """One sine partial. A steady pitch is a unit phasor turned a little every sample (one
    complex multiply instead of a sine, which keeps the long tune quick to build)."""
    out = [0.0] * count
    if glide_to is None:
        rc = sin(TWO_PI * freq / RATE + PI / 2)
        rs = sin(TWO_PI * freq / RATE)
        c, s = 1.0, 0.0
        for i in range(count):
            c, s = c * rc - s * rs, c * rs + s * rc
            out[i] = s
        return out
    phase = 0.0
    slide = (glide_to - freq) / count
    for i in range(count):
        phase += TWO_PI * (freq + slide * i) / RATE
        out[i] = sin(phase)
    return out


def tone(buf, start, seconds, freq, amp, partials=((1.0, 1.0),), attack=0.005, decay=None,
         release=0.02, glide_to=None, wrap=False):
    """Adds one note to buf from sample `start`.

    partials: (frequency multiple, relative amplitude). decay: seconds for the level to
    fall to 1/e (a struck sound); None keeps it sustained. glide_to: end frequency of a
    linear pitch slide. wrap: the note's tail continues at the start of buf, which keeps
    a looping tune seamless.
    """
    count = int(seconds * RATE)
    size = len(buf)
    if not wrap:
        count = min(count, size - start)
    levels = envelope(count, amp, attack, decay, release)
    note_wave = [0.0] * count
    for mult, rel in partials:
        part = partial_wave(count, freq * mult, None if glide_to is None else glide_to * mult)
        note_wave = [acc + rel * p for acc, p in zip(note_wave, part)]
    for i in range(count):
        index = (start + i) % size
        buf[index] += levels[i] * note_wave[i]


def noise_burst(buf, start, seconds, amp, seed, decay):
    """A short breath of filtered hiss (one-pole low-pass) for clicks and sparkle."""
    gen = Noise(seed)
    low = 0.0
    for i in range(int(seconds * RATE)):
        low += 0.35 * (gen.next() - low)
        if start + i >= len(buf):
            break
        buf[start + i] += amp * low * exp(-(i / RATE) / decay)


BELL = ((1.0, 1.0), (2.0, 0.35), (3.0, 0.12), (4.2, 0.05))
MARIMBA = ((1.0, 1.0), (4.0, 0.18), (10.0, 0.03))
PAD = ((1.0, 1.0), (2.0, 0.25), (3.0, 0.08))
SOFT = ((1.0, 1.0), (2.0, 0.2))


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def at(seconds):
    return int(seconds * RATE)


# --- the sounds ----------------------------------------------------------------------

def ui_click():
    buf = silence(0.09)
    tone(buf, 0, 0.08, 1180.0, 0.55, SOFT, attack=0.001, decay=0.018, release=0.01)
    tone(buf, 0, 0.05, 620.0, 0.30, SOFT, attack=0.001, decay=0.012, release=0.01)
    noise_burst(buf, 0, 0.02, 0.20, seed=7, decay=0.004)
    return buf


def ui_open():
    buf = silence(0.30)
    tone(buf, 0, 0.16, 520.0, 0.45, SOFT, attack=0.004, decay=0.09, glide_to=780.0)
    tone(buf, at(0.07), 0.22, note("A5"), 0.40, BELL, attack=0.003, decay=0.07, release=0.04)
    return buf


def ui_close():
    buf = silence(0.30)
    tone(buf, 0, 0.16, 780.0, 0.45, SOFT, attack=0.004, decay=0.09, glide_to=480.0)
    tone(buf, at(0.07), 0.22, note("D5"), 0.35, BELL, attack=0.003, decay=0.07, release=0.04)
    return buf


def ui_upgrade():
    buf = silence(0.60)
    for k, name in enumerate(("C5", "E5", "G5")):
        tone(buf, at(0.07 * k), 0.40, note(name), 0.34, BELL, attack=0.003, decay=0.12,
             release=0.06)
    tone(buf, at(0.21), 0.38, note("C6"), 0.22, BELL, attack=0.003, decay=0.10, release=0.08)
    return buf


def ui_building_upgrade():
    buf = silence(1.40)
    for k, name in enumerate(("C4", "G4", "C5", "E5", "G5")):
        tone(buf, at(0.08 * k), 0.45, note(name), 0.26, MARIMBA, attack=0.003, decay=0.14,
             release=0.06)
    for name in ("C5", "E5", "G5", "C6"):
        tone(buf, at(0.42), 0.95, note(name), 0.14, BELL, attack=0.01, decay=0.35, release=0.2)
    tone(buf, at(0.42), 0.95, note("C3"), 0.22, PAD, attack=0.02, decay=0.4, release=0.2)
    noise_burst(buf, at(0.42), 0.5, 0.05, seed=11, decay=0.12)
    return buf


def ui_cash_claim():
    buf = silence(0.55)
    tone(buf, 0, 0.12, note("B5"), 0.30, BELL, attack=0.002, decay=0.05, release=0.02)
    tone(buf, at(0.07), 0.45, note("E6"), 0.34, BELL, attack=0.002, decay=0.14, release=0.08)
    noise_burst(buf, at(0.07), 0.2, 0.04, seed=23, decay=0.05)
    return buf


BPM = 90
BEAT_SAMPLES = RATE * 60 // BPM  # whole samples, so bars line up exactly with the loop
BEAT = BEAT_SAMPLES / RATE
BARS = (  # one chord per bar: I - vi - IV - V in C major
    ("C3", ("C4", "E4", "G4")),
    ("A2", ("A3", "C4", "E4")),
    ("F2", ("F3", "A3", "C4")),
    ("G2", ("G3", "B3", "D4")),
)
# Melody in eighth notes per bar; None is a rest.
MELODY = (
    ("E5", None, "G5", "E5", "D5", None, "C5", None),
    ("C5", None, "E5", "A5", "G5", None, "E5", None),
    ("F5", None, "A5", "G5", "F5", "E5", "C5", None),
    ("D5", None, "G5", None, "B4", "D5", "G4", None),
)


def bgm():
    """A four-bar loop; every note's tail wraps into the start so the loop has no seam."""
    bar = 4 * BEAT
    buf = [0.0] * (4 * BEAT_SAMPLES * len(BARS))
    for b, (bass, chord) in enumerate(BARS):
        start = 4 * BEAT_SAMPLES * b
        for name in chord:
            tone(buf, start, bar + 0.3, note(name), 0.060, PAD, attack=0.35, release=0.5,
                 wrap=True)
        for beat in (0, 2):
            tone(buf, start + beat * BEAT_SAMPLES, 2 * BEAT, note(bass), 0.16, SOFT, attack=0.01,
                 decay=0.5, release=0.1, wrap=True)
        for step, name in enumerate(MELODY[b]):
            if name is not None:
                tone(buf, start + step * BEAT_SAMPLES // 2, 0.9, note(name), 0.15, MARIMBA,
                     attack=0.003, decay=0.22, release=0.1, wrap=True)
    return buf


# Name -> (synthesizer, peak level). The tune sits well under the effects, which play over it
# at the same volume setting.
SOUNDS = {
    "bgm": (bgm, 0.40),
    "ui_open": (ui_open, 0.70),
    "ui_close": (ui_close, 0.70),
    "ui_upgrade": (ui_upgrade, 0.70),
    "ui_building_upgrade": (ui_building_upgrade, 0.70),
    "ui_cash_claim": (ui_cash_claim, 0.70),
    "ui_click": (ui_click, 0.60),
}


# --- output --------------------------------------------------------------------------

def to_wav_bytes(samples, peak):
    """Normalises to `peak` of full scale and writes 16-bit mono PCM."""
    top = max(1e-9, max(abs(s) for s in samples))
    gain = peak / top
    frames = bytearray()
    for s in samples:
        v = int(round(s * gain * 32767))
        frames += struct.pack("<h", max(-32768, min(32767, v)))
    out = io.BytesIO()
    with wave.open(out, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))
    return out.getvalue()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="compare with the files on disk instead of writing them")
    args = parser.parse_args()
    os.makedirs(OUT_DIR, exist_ok=True)
    stale = []
    for name, (make, peak) in SOUNDS.items():
        data = to_wav_bytes(make(), peak)
        path = os.path.join(OUT_DIR, name + ".wav")
        if args.check:
            try:
                with open(path, "rb") as f:
                    same = f.read() == data
            except OSError:
                same = False
            if not same:
                stale.append(path)
        else:
            with open(path, "wb") as f:
                f.write(data)
            print(f"{os.path.relpath(path)}: {len(data)} bytes")
    if stale:
        for path in stale:
            print(f"{os.path.relpath(path)} does not match tools/gen_sounds.py; run it again",
                  file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
