"""Music and click, synthesised here and encoded with oggenc (vorbis-tools).

audio/bjaudio: a 16-bar loop in F major at 84 beats a minute (about 46 s):
soft electric-piano arpeggios over a warm pad, a round bass and a quiet
pentatonic tune. Everything that rings past the end of the loop is folded
back onto its start, so the loop point cannot be heard.

audio/effectaudio: a short, soft wooden "tock" for every button.
"""

import math
import os
import random
import shutil
import struct
import subprocess
import tempfile
import wave
from array import array

from svg import ASSETS

RATE = 44100
BPM = 84
BEAT = 60.0 / BPM
BARS = 16
SEED = 84

# One chord per bar: root pitch (MIDI) and the chord's tones.
F, G, A, Bb, C, D, E = 53, 55, 57, 58, 60, 62, 64
CHORDS = [
    ("F", [53, 57, 60]), ("Dm", [50, 53, 57]), ("Bb", [46, 50, 53]), ("C", [48, 52, 55]),
    ("F", [53, 57, 60]), ("Am", [45, 48, 52]), ("Bb", [46, 50, 53]), ("C", [48, 52, 55]),
    ("Dm", [50, 53, 57]), ("Bb", [46, 50, 53]), ("F", [53, 57, 60]), ("C", [48, 52, 55]),
    ("Bb", [46, 50, 53]), ("C", [48, 52, 55]), ("F", [53, 57, 60]), ("F", [53, 57, 60]),
]
PENTA = [0, 2, 4, 7, 9]  # F major pentatonic degrees above F


def hz(m):
    return 440.0 * 2 ** ((m - 69) / 12)


def table(harmonics, n=2048):
    """One cycle of a timbre given as (harmonic, amplitude) pairs."""
    t = array("f", [0.0] * n)
    for i in range(n):
        ph = 2 * math.pi * i / n
        t[i] = sum(a * math.sin(k * ph) for k, a in harmonics)
    peak = max(abs(x) for x in t) or 1
    for i in range(n):
        t[i] /= peak
    return t


EPIANO = table([(1, 1.0), (2, 0.35), (3, 0.12), (4, 0.05)])
PAD = table([(1, 1.0), (2, 0.25), (3, 0.11), (5, 0.04)])
BASS = table([(1, 1.0), (2, 0.2)])
BELL = table([(1, 1.0), (3, 0.18), (5, 0.05)])


def note(buf, start, dur, midi, wav, amp, attack=0.01, decay=1.2, release=0.3, detune=0.0):
    """Adds one note into the circular buffer: attack, exponential decay, release."""
    n = len(buf)
    total = int((dur + release) * RATE)
    s0 = int(start * RATE)
    inc = hz(midi) * (1 + detune) * len(wav) / RATE
    size = len(wav)
    ph = 0.0
    att = max(1, int(attack * RATE))
    k = math.exp(-1.0 / (decay * RATE))
    rel_start = int(dur * RATE)
    rel_k = math.exp(-1.0 / (max(release, 0.01) * RATE / 5))
    env = 0.0
    level = 1.0
    for i in range(total):
        if i < att:
            env = i / att
        else:
            level *= k
            env = level
        if i >= rel_start:
            env *= rel_k ** (i - rel_start)
        buf[(s0 + i) % n] += amp * env * wav[int(ph) % size]
        ph += inc


def melody(rnd):
    """A question-and-answer tune: phrase A, A varied, B, A resolved."""
    rhythms = [
        [(0, 1.5), (1.5, 0.5), (2, 2)],
        [(0, 1), (1, 1), (2, 1.5), (3.5, 0.5)],
        [(0, 2), (2, 1), (3, 1)],
        [(0.5, 1), (1.5, 0.5), (2, 2)],
    ]

    def pick(chord, strong, prev):
        tones = [t + 12 for t in chord[1]] + [t + 24 for t in chord[1]]
        pool = [m for m in tones if 64 <= m <= 79] if strong else \
            [F + 12 + d + o for d in PENTA for o in (0, 12) if 64 <= F + 12 + d + o <= 79]
        # Step to a near note; never sit on one pitch, which is what makes a loop nag.
        pool = [m for m in pool if m != prev] or pool
        pool.sort(key=lambda m: abs(m - prev))
        return rnd.choice(pool[:2])

    def phrase(bars, prev):
        out = []
        for b in bars:
            rh = rnd.choice(rhythms)
            for j, (at, ln) in enumerate(rh):
                prev = pick(CHORDS[b], j == 0, prev)
                out.append((b * 4 + at, ln, prev))
        return out, prev

    a, prev = phrase(range(0, 4), 69)
    # The answer repeats the first two bars of the question, then goes its own way.
    head = [(t, ln, m) for t, ln, m in a if t < 8]
    a2 = [(t + 16, ln, m) for t, ln, m in head]
    tail, prev = phrase(range(6, 8), a2[-1][2])
    b, prev = phrase(range(8, 12), prev)
    a3 = [(t + 48, ln, m) for t, ln, m in head]
    a3.append((14 * 4, 4, 72))  # land on the tonic's fifth, then rest
    a3.append((15 * 4 + 2, 1.5, 69))
    return a + a2 + tail + b + a3


def music():
    rnd = random.Random(SEED)
    length = BARS * 4 * BEAT
    buf = array("f", [0.0] * int(length * RATE))
    for bar, (name, tones) in enumerate(CHORDS):
        t0 = bar * 4 * BEAT
        # Pad: the whole chord, slow in and out, slightly detuned for warmth.
        for m in tones:
            for det in (-0.003, 0.003):
                note(buf, t0, 4 * BEAT, m, PAD, 0.045, attack=0.6, decay=6.0, release=1.2, detune=det)
        # Bass on beats 1 and 3 (beat 3 a fifth up every other bar).
        root = tones[0]
        while root > 47:  # keep every bass note in one octave, C2-B2
            root -= 12
        note(buf, t0, 1.8 * BEAT, root, BASS, 0.22, attack=0.02, decay=1.5, release=0.2)
        note(buf, t0 + 2 * BEAT, 1.8 * BEAT, root + (7 if bar % 2 else 0), BASS, 0.18, attack=0.02, decay=1.5,
             release=0.2)
        # Arpeggio in eighths: up and back down the chord an octave higher.
        arp = [tones[0] + 12, tones[1] + 12, tones[2] + 12, tones[0] + 24, tones[2] + 12, tones[1] + 12,
               tones[2] + 12, tones[0] + 24]
        for i, m in enumerate(arp):
            accent = 1.0 if i % 2 == 0 else 0.75
            note(buf, t0 + i * BEAT / 2, BEAT / 2, m, EPIANO, 0.07 * accent, attack=0.008, decay=0.7, release=0.5)
    for at, ln, m in melody(rnd):
        note(buf, at * BEAT, ln * BEAT, m, BELL, 0.12, attack=0.015, decay=1.1, release=0.4)
    soften(buf, 0.35)
    echo(buf, [(0.27, 0.22), (0.54, 0.12), (0.81, 0.06)])
    return buf


def soften(buf, a):
    """One-pole low-pass, run around the loop twice so its start is settled too."""
    n, y = len(buf), 0.0
    for rep in range(2):
        for i in range(n):
            y += a * (buf[i] - y)
            if rep:
                buf[i] = y


def echo(buf, taps):
    """A few circular delay taps: room without smearing the beat."""
    src = array("f", buf)
    n = len(buf)
    for delay, gain in taps:
        d = int(delay * RATE)
        for i in range(n):
            buf[i] += gain * src[i - d if i >= d else i - d + n]


def click():
    n = int(0.09 * RATE)
    buf = array("f", [0.0] * n)
    rnd = random.Random(SEED)
    ph = 0.0
    for i in range(n):
        t = i / RATE
        f0 = 700 + 500 * math.exp(-t / 0.008)  # quick downward glide reads as "wood"
        ph += 2 * math.pi * f0 / RATE
        env = (1 - math.exp(-t / 0.0008)) * math.exp(-t / 0.018)
        noise = rnd.uniform(-1, 1) * math.exp(-t / 0.002) * 0.15
        buf[i] = 0.5 * env * math.sin(ph) + noise
    y = 0.0
    for i in range(n):  # round off the noise
        y += 0.5 * (buf[i] - y)
        buf[i] = y
    return buf


def write_ogg(buf, rel, peak, quality):
    top = max(abs(x) for x in buf) or 1
    pcm = array("h", (int(max(-1, min(1, x / top * peak)) * 32767) for x in buf))
    out = os.path.join(ASSETS, rel + ".ogg")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    if not shutil.which("oggenc"):
        raise SystemExit("oggenc not found: apt-get install vorbis-tools")
    with tempfile.TemporaryDirectory() as tmp:
        wav_path = os.path.join(tmp, "a.wav")
        with wave.open(wav_path, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(pcm.tobytes())
        # Fixed serial number keeps the encoded file identical run to run.
        subprocess.run(["oggenc", "-Q", "-q", str(quality), "-s", "4242", "-o", out, wav_path], check=True)
    return out


def make():
    return [write_ogg(music(), "audio/bjaudio", 0.6, 4), write_ogg(click(), "audio/effectaudio", 0.5, 5)]


if __name__ == "__main__":
    for p in make():
        print(p, os.path.getsize(p), "bytes")
