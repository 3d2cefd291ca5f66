#!/usr/bin/env python3
"""Writes the gang-city menu's sounds into content/audio/ as small WAV files (mono, 16 bit,
11025 Hz): three music loops and the menu's effects, all synthesised, so the same script
always writes the same bytes. Effects stay under a second.

    tools/make-gang-audio.py [OUTPUT_DIR]
"""
import math
import os
import struct
import sys
import wave

RATE = 11025


def note(semitones_from_a4):
    return 440.0 * 2 ** (semitones_from_a4 / 12.0)


class Noise:
    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state / 0x3FFFFFFF - 1.0


def tone(buf, start, seconds, freq, volume, shape="sine", decay=6.0):
    n = int(seconds * RATE)
    at = int(start * RATE)
    for i in range(n):
        if at + i >= len(buf):
            break
        t = i / RATE
        phase = (freq * t) % 1.0
        if shape == "square":
            v = 1.0 if phase < 0.5 else -1.0
        elif shape == "saw":
            v = 2.0 * phase - 1.0
        else:
            v = math.sin(2 * math.pi * phase)
        attack = min(1.0, i / (0.004 * RATE))
        buf[at + i] += v * volume * attack * math.exp(-decay * t)


def kick(buf, start, volume=0.9):
    n = int(0.25 * RATE)
    at = int(start * RATE)
    phase = 0.0
    for i in range(n):
        if at + i >= len(buf):
            break
        t = i / RATE
        phase += (45 + 110 * math.exp(-30 * t)) / RATE
        buf[at + i] += math.sin(2 * math.pi * phase) * volume * math.exp(-9 * t)


def hat(buf, start, noise, volume=0.18, seconds=0.05):
    at = int(start * RATE)
    for i in range(int(seconds * RATE)):
        if at + i >= len(buf):
            break
        buf[at + i] += noise.next() * volume * math.exp(-60 * i / RATE)


def loop(bars, tempo, chords, seed, lead=None):
    beat = 60.0 / tempo
    seconds = bars * 4 * beat
    buf = [0.0] * int(seconds * RATE)
    noise = Noise(seed)
    for bar in range(bars):
        root = chords[bar % len(chords)]
        for b in range(4):
            t = (bar * 4 + b) * beat
            if b in (0, 2) or (b == 3 and bar % 2):
                kick(buf, t)
            hat(buf, t + beat / 2, noise)
            if b in (1, 3):
                hat(buf, t, noise, 0.3, 0.12)
            tone(buf, t, beat * 0.9, note(root - 24), 0.35, "square", 3.0)
        for k, step in enumerate((0, 3, 7, 12, 7, 3, 0, 3)):
            tone(buf, bar * 4 * beat + k * beat / 2, beat / 2, note(root + step), 0.12, "saw", 8.0)
        if lead:
            for k, step in enumerate(lead[bar % len(lead)]):
                if step is not None:
                    tone(buf, bar * 4 * beat + k * beat, beat, note(root + 12 + step), 0.14, "sine", 2.5)
    return buf


def effect(parts, seconds):
    buf = [0.0] * int(seconds * RATE)
    for start, length, freq, volume, shape, decay in parts:
        tone(buf, start, length, freq, volume, shape, decay)
    return buf


def ticks(seconds, every, freq):
    buf = [0.0] * int(seconds * RATE)
    t = 0.0
    while t < seconds:
        tone(buf, t, 0.03, freq, 0.4, "square", 80.0)
        t += every
    return buf


def write(path, buf):
    peak = max(1e-9, max(abs(v) for v in buf))
    scale = 0.85 / peak if peak > 0.85 else 1.0
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, v * scale)) * 32767)) for v in buf))


CLIPS = {
    "gang_menu_music": lambda: loop(4, 90, [-12, -9, -16, -14], 7,
                                    [[0, None, 3, None], [7, None, 5, 3], [0, None, None, 3], [2, None, 0, None]]),
    "gang_city_music_1": lambda: loop(4, 100, [-10, -10, -15, -13], 11),
    "gang_city_music_2": lambda: loop(4, 84, [-14, -17, -12, -19], 23,
                                      [[0, 3, None, 7], [None, 5, 3, None], [0, None, 7, 5], [3, None, 0, None]]),
    "click_next": lambda: effect([(0, 0.06, note(7), 0.5, "square", 40), (0.05, 0.08, note(12), 0.5, "square", 35)], 0.16),
    "click_back": lambda: effect([(0, 0.06, note(12), 0.5, "square", 40), (0.05, 0.08, note(5), 0.5, "square", 35)], 0.16),
    "counter_tick": lambda: ticks(0.48, 0.08, note(19)),
    "coin_collect": lambda: effect([(0, 0.08, note(14), 0.5, "square", 20), (0.07, 0.3, note(21), 0.5, "square", 10)], 0.4),
    "wheel_spin": lambda: ticks(0.9, 0.06, note(10)),
    "mission_start": lambda: effect([(0, 0.15, note(0), 0.4, "saw", 6), (0.15, 0.15, note(4), 0.4, "saw", 6),
                                     (0.3, 0.5, note(7), 0.4, "saw", 4)], 0.85),
    "mission_win": lambda: effect([(0, 0.12, note(0), 0.4, "square", 5), (0.12, 0.12, note(4), 0.4, "square", 5),
                                   (0.24, 0.12, note(7), 0.4, "square", 5), (0.36, 0.55, note(12), 0.45, "square", 3)], 0.95),
    "mission_lose": lambda: effect([(0, 0.25, note(-5), 0.4, "saw", 4), (0.25, 0.25, note(-6), 0.4, "saw", 4),
                                    (0.5, 0.45, note(-7), 0.4, "saw", 3)], 0.95),
    "door_open": lambda: effect([(0, 0.3, 90, 0.5, "saw", 8), (0.02, 0.25, 180, 0.25, "square", 12)], 0.35),
    "door_close": lambda: effect([(0, 0.2, 70, 0.7, "square", 18), (0, 0.1, 140, 0.4, "saw", 30)], 0.25),
}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "content", "audio")
    os.makedirs(out, exist_ok=True)
    for name, make in CLIPS.items():
        write(os.path.join(out, name + ".wav"), make())


if __name__ == "__main__":
    main()
