#!/usr/bin/env python3
"""Writes the game's sound clips into content/sounds/<name>.wav.

Every clip is synthesised here (sine, square, triangle and noise voices with simple envelopes), so the
files can be made again byte for byte on any machine with Python 3 and nothing else:

    python3 tools/make_sounds.py            # writes into content/sounds/
    python3 tools/make_sounds.py --out DIR  # writes somewhere else

The clips are 16-bit mono PCM at 22050 Hz. docs/sounds.md says what each one sounds like.
"""

import argparse
import math
import os
import struct
import wave

RATE = 22050
TAU = 2.0 * math.pi


def note(name):
    """Frequency of a note such as "A4" or "F#5" (equal temperament, A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semitone = steps[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semitone += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semitone -= 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2.0 ** ((semitone + 12 * (octave - 4)) / 12.0)


class Noise:
    """A small linear congruential generator, so the noise is the same on every run and version."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (1664525 * self.state + 1013904223) & 0xFFFFFFFF
        return self.state / 2147483648.0 - 1.0


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def wave_value(shape, phase):
    """One sample of a unit wave at `phase` (in cycles)."""
    p = phase % 1.0
    if shape == "sine":
        return math.sin(TAU * p)
    if shape == "square":
        return 1.0 if p < 0.5 else -1.0
    if shape == "triangle":
        return 4.0 * p - 1.0 if p < 0.5 else 3.0 - 4.0 * p
    if shape == "saw":
        return 2.0 * p - 1.0
    raise ValueError(shape)


def envelope(i, count, attack, release):
    """Linear attack and release (in seconds) around a flat middle."""
    t = i / RATE
    end = count / RATE
    level = 1.0
    if attack > 0 and t < attack:
        level = t / attack
    if release > 0 and end - t < release:
        level = min(level, max(0.0, (end - t) / release))
    return level


def tone(freq, seconds, shape="sine", attack=0.005, release=0.05, decay=0.0, end_freq=None, vibrato=0.0,
         harmonics=()):
    """A voice of `seconds`: a wave that may glide to end_freq, decay exponentially (per second) and
    carry extra partials given as (multiple, level) pairs."""
    count = int(round(seconds * RATE))
    out = []
    phase = 0.0
    for i in range(count):
        t = i / RATE
        f = freq if end_freq is None else freq + (end_freq - freq) * (i / max(1, count - 1))
        if vibrato:
            f *= 1.0 + 0.012 * math.sin(TAU * vibrato * t)
        phase += f / RATE
        value = wave_value(shape, phase)
        for multiple, level in harmonics:
            value += level * wave_value("sine", phase * multiple)
        level = envelope(i, count, attack, release)
        if decay:
            level *= math.exp(-decay * t)
        out.append(value * level)
    return out


def noise(seconds, seed, decay=30.0, attack=0.001):
    gen = Noise(seed)
    count = int(round(seconds * RATE))
    return [gen.next() * envelope(i, count, attack, 0.01) * math.exp(-decay * i / RATE) for i in range(count)]


def mix(*parts):
    """Adds (start seconds, samples, gain) parts into one buffer."""
    length = max(int(round(start * RATE)) + len(samples) for start, samples, _ in parts)
    out = [0.0] * length
    for start, samples, gain in parts:
        offset = int(round(start * RATE))
        for i, value in enumerate(samples):
            out[offset + i] += value * gain
    return out


def normalise(samples, peak):
    top = max(abs(s) for s in samples) or 1.0
    return [s * peak / top for s in samples]


def bg():
    """I–V–vi–IV in C at 120 bpm, two beats a chord (4 s), arpeggiated in eighths over a soft bass;
    every note has died away before the end, so the loop joins without a click."""
    beat = 0.5
    chords = [("C4", "E4", "G4", "C3"), ("G3", "B3", "D4", "G2"), ("A3", "C4", "E4", "A2"), ("F3", "A3", "C4", "F2")]
    parts = []
    for bar, (a, b, c, bass) in enumerate(chords):
        start = bar * 2 * beat
        parts.append((start, tone(note(bass), 2 * beat - 0.05, "triangle", 0.02, 0.3), 0.5))
        for step, name in enumerate([a, b, c, b]):
            length = beat / 2 - 0.01
            voice = tone(note(name) * 2, length, "sine", 0.005, 0.12, decay=4.0, harmonics=((2, 0.25), (3, 0.08)))
            parts.append((start + step * beat / 2, voice, 0.35))
    samples = mix(*parts)
    total = int(round(8 * beat * RATE))
    samples = (samples + [0.0] * total)[:total]
    return normalise(samples, 0.5)


def btn_click():
    return normalise(mix((0, tone(1400, 0.04, "sine", 0.001, 0.02, decay=60.0), 1.0),
                         (0, noise(0.015, 7, decay=200.0), 0.3)), 0.7)


def hint():
    names = ["C6", "E6", "G6", "C7"]
    parts = [(i * 0.07, tone(note(n), 0.35, "sine", 0.003, 0.15, decay=6.0, harmonics=((2.76, 0.2),)), 1.0)
             for i, n in enumerate(names)]
    return normalise(mix(*parts), 0.8)


def treasure_click():
    return normalise(tone(note("A5"), 0.25, "sine", 0.002, 0.1, decay=12.0, harmonics=((1.5, 0.5), (3, 0.15))), 0.8)


def treasure_collect():
    return normalise(mix((0, tone(400, 0.3, "triangle", 0.01, 0.08, end_freq=1300), 1.0),
                         (0.22, tone(note("E6"), 0.13, "sine", 0.002, 0.08, decay=10.0), 0.6)), 0.8)


def success():
    run = [("C5", 0.0), ("E5", 0.12), ("G5", 0.24)]
    parts = [(start, tone(note(n), 0.16, "square", 0.005, 0.05), 0.35) for n, start in run]
    for n in ("C5", "E5", "G5", "C6"):
        parts.append((0.36, tone(note(n), 0.84, "triangle", 0.01, 0.45, vibrato=5.0), 0.45))
    return normalise(mix(*parts), 0.8)


def coin_collect():
    return normalise(mix((0, tone(note("B5"), 0.07, "square", 0.002, 0.01), 0.5),
                         (0.07, tone(note("E6"), 0.23, "square", 0.002, 0.18, decay=6.0), 0.5)), 0.7)


def chest_open():
    creak = tone(180, 0.3, "saw", 0.02, 0.05, end_freq=110, vibrato=14.0)
    sparkle = [(0.3 + i * 0.06, tone(note(n), 0.3, "sine", 0.002, 0.15, decay=8.0), 0.6)
               for i, n in enumerate(["G5", "C6", "E6", "G6", "C7"])]
    return normalise(mix((0, creak, 0.5), (0.28, noise(0.05, 11, decay=60.0), 0.3), *sparkle), 0.8)


def balloon():
    return normalise(mix((0, noise(0.12, 23, decay=45.0), 1.0),
                         (0, tone(90, 0.12, "sine", 0.001, 0.06, decay=25.0, end_freq=50), 0.8)), 0.85)


def click_error():
    return normalise(mix((0, tone(220, 0.13, "square", 0.003, 0.03), 0.5),
                         (0.15, tone(175, 0.17, "square", 0.003, 0.08), 0.5)), 0.6)


def count_down():
    return normalise(tone(1000, 0.12, "sine", 0.002, 0.05, harmonics=((2, 0.2),)), 0.7)


def count_down_fail():
    run = [("G4", 0.0), ("F#4", 0.25), ("F4", 0.5)]
    parts = [(start, tone(note(n), 0.23, "saw", 0.01, 0.05), 0.4) for n, start in run]
    parts.append((0.75, tone(note("E4"), 0.6, "saw", 0.01, 0.35, vibrato=6.0), 0.4))
    return normalise(mix(*parts), 0.7)


CLIPS = {
    "bg": bg,
    "btn_click": btn_click,
    "hint": hint,
    "treasure_click": treasure_click,
    "treasure_collect": treasure_collect,
    "success": success,
    "coin_collect": coin_collect,
    "chest_open": chest_open,
    "balloon": balloon,
    "click_error": click_error,
    "count_down": count_down,
    "count_down_fail": count_down_fail,
}


def write_wav(path, samples):
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(s * 32767))))) for s in samples)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.normpath(os.path.join(here, "..", "content", "sounds")),
                        help="target folder")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for name, make in CLIPS.items():
        samples = make()
        path = os.path.join(args.out, name + ".wav")
        write_wav(path, samples)
        print(f"{path}: {len(samples) / RATE:.2f} s")


if __name__ == "__main__":
    main()
