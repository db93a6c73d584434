"""cd.gif: one second of confetti, hearts and stars bursting from the centre.

Written with our own GIF encoder. Every frame is a full-canvas image (no
offset sub-frames) with disposal "restore to background", because the
game's GIF loader garbles animations whose first frame is smaller than the
canvas. Index 0 is transparent so the burst overlays whatever is below it.
"""

import math
import os
import random
import struct

from svg import ASSETS

W, H = 540, 960
FRAMES = 20
DELAY_CS = 5  # 20 frames x 50 ms = 1 s
SEED = 20261223

PALETTE = [
    (0, 0, 0),        # 0 transparent
    (242, 140, 91),   # coral
    (201, 96, 47),
    (239, 90, 111),   # heart
    (194, 58, 80),
    (245, 192, 74),   # gold
    (201, 143, 30),
    (63, 174, 152),   # teal
    (42, 133, 114),
    (90, 160, 230),   # sky
    (58, 120, 184),
    (240, 124, 160),  # rose
    (201, 80, 122),
    (142, 116, 214),  # violet
    (102, 80, 174),
    (92, 193, 122),   # green
    (58, 146, 86),
    (255, 255, 255),  # white
    (255, 243, 200),  # pale gold (flash)
]
# Pairs of (face, shade) used when a confetti strip flips over.
HUES = [(1, 2), (3, 4), (5, 6), (7, 8), (9, 10), (11, 12), (13, 14), (15, 16)]


class Canvas:
    def __init__(self):
        self.px = bytearray(W * H)

    def span(self, y, x0, x1, c):
        if y < 0 or y >= H:
            return
        x0 = max(0, int(math.ceil(x0 - 0.5)))
        x1 = min(W - 1, int(math.floor(x1 - 0.5)))
        if x1 >= x0:
            i = y * W
            self.px[i + x0:i + x1 + 1] = bytes([c]) * (x1 - x0 + 1)

    def polygon(self, pts, c):
        ys = [p[1] for p in pts]
        y0, y1 = max(0, int(min(ys))), min(H - 1, int(max(ys)) + 1)
        n = len(pts)
        for y in range(y0, y1 + 1):
            sy = y + 0.5
            xs = []
            for i in range(n):
                (ax, ay), (bx, by) = pts[i], pts[(i + 1) % n]
                if (ay <= sy < by) or (by <= sy < ay):
                    xs.append(ax + (sy - ay) * (bx - ax) / (by - ay))
            xs.sort()
            for k in range(0, len(xs) - 1, 2):
                self.span(y, xs[k], xs[k + 1], c)

    def circle(self, cx, cy, r, c):
        for y in range(int(cy - r), int(cy + r) + 1):
            dy = y + 0.5 - cy
            if dy * dy <= r * r:
                dx = math.sqrt(r * r - dy * dy)
                self.span(y, cx - dx, cx + dx, c)

    def ring(self, cx, cy, r0, r1, c):
        for y in range(int(cy - r1), int(cy + r1) + 1):
            dy = y + 0.5 - cy
            if dy * dy > r1 * r1:
                continue
            outer = math.sqrt(r1 * r1 - dy * dy)
            if dy * dy < r0 * r0:
                inner = math.sqrt(r0 * r0 - dy * dy)
                self.span(y, cx - outer, cx - inner, c)
                self.span(y, cx + inner, cx + outer, c)
            else:
                self.span(y, cx - outer, cx + outer, c)


def heart_pts(cx, cy, s, rot):
    pts = []
    for i in range(32):
        t = 2 * math.pi * i / 32
        x = 16 * math.sin(t) ** 3
        y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        x, y = x * s / 16, y * s / 16
        ca, sa = math.cos(rot), math.sin(rot)
        pts.append((cx + x * ca - y * sa, cy + x * sa + y * ca))
    return pts


def star_pts(cx, cy, r, rot):
    pts = []
    for i in range(10):
        a = rot - math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def strip_pts(cx, cy, w, h, rot, flip):
    hw, hh = w / 2 * abs(math.cos(flip)) + 0.8, h / 2
    ca, sa = math.cos(rot), math.sin(rot)
    return [(cx + x * ca - y * sa, cy + x * sa + y * ca) for x, y in ((-hw, -hh), (hw, -hh), (hw, hh), (-hw, hh))]


def particles():
    rnd = random.Random(SEED)
    out = []
    for i in range(150):
        a = rnd.uniform(0, 2 * math.pi)
        speed = rnd.uniform(300, 1150)
        kind = rnd.choices(["strip", "heart", "star", "dot"], [6, 3, 2, 2])[0]
        out.append(dict(
            kind=kind, a=a, v=speed,
            hue=HUES[1] if kind == "heart" and rnd.random() < 0.6 else rnd.choice(HUES),
            size=rnd.uniform(9, 16) if kind != "heart" else rnd.uniform(12, 22),
            rot=rnd.uniform(0, 2 * math.pi), spin=rnd.uniform(-9, 9),
            flip=rnd.uniform(0, 6), flip_speed=rnd.uniform(8, 18),
            delay=rnd.uniform(0, 0.12),
        ))
    return out


def frame(t, parts):
    cv = Canvas()
    cx, cy = W / 2, H * 0.42
    # A quick flash ring in the first quarter second.
    if t < 0.3:
        r = 40 + t * 900
        cv.ring(cx, cy, r - 10 * (1 - t / 0.3) - 2, r, 18)
    g, drag = 900.0, 1.8
    for p in parts:
        tt = t - p["delay"]
        if tt <= 0:
            continue
        # Drag slows the burst; gravity then lets the pieces drift down.
        k = (1 - math.exp(-drag * tt)) / drag
        x = cx + math.cos(p["a"]) * p["v"] * k
        y = cy + math.sin(p["a"]) * p["v"] * k + 0.5 * g * tt * tt * 0.6
        face, shade = p["hue"]
        rot = p["rot"] + p["spin"] * tt
        sz = p["size"] * (1 if t < 0.8 else max(0.2, 1 - (t - 0.8) * 3.5))
        if p["kind"] == "strip":
            flip = p["flip"] + p["flip_speed"] * tt
            c = face if math.cos(flip) > 0 else shade
            cv.polygon(strip_pts(x, y, sz * 0.7, sz * 1.6, rot, flip), c)
        elif p["kind"] == "heart":
            cv.polygon(heart_pts(x, y, sz, math.sin(rot) * 0.4), face)
        elif p["kind"] == "star":
            cv.polygon(star_pts(x, y, sz, rot), 5)
        else:
            cv.circle(x, y, sz * 0.45, face)
    return cv.px


def lzw(indices, min_size):
    """GIF-flavoured LZW: variable code width, clear code when the table fills."""
    clear, end = 1 << min_size, (1 << min_size) + 1
    out, acc, nbits = bytearray(), 0, 0
    size = min_size + 1

    def emit(code):
        nonlocal acc, nbits
        acc |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            nbits -= 8

    table = {bytes([i]): i for i in range(clear)}
    nxt = end + 1
    emit(clear)
    w = b""
    for b in indices:
        wc = w + bytes([b]) if w else bytes([b])
        if wc in table:
            w = wc
            continue
        emit(table[w])
        if nxt < 4096:
            table[wc] = nxt
            nxt += 1
            if nxt > (1 << size) and size < 12:
                size += 1
        else:
            emit(clear)
            table = {bytes([i]): i for i in range(clear)}
            nxt = end + 1
            size = min_size + 1
        w = bytes([b])
    if w:
        emit(table[w])
    # The decoder adds one more entry after the last code, and may widen the
    # code before reading the end code.
    if nxt >= (1 << size) and size < 12:
        size += 1
    emit(end)
    if nbits:
        out.append(acc & 0xFF)
    return bytes(out)


def blocks(data):
    out = bytearray()
    for i in range(0, len(data), 255):
        chunk = data[i:i + 255]
        out.append(len(chunk))
        out += chunk
    out.append(0)
    return bytes(out)


def write(path):
    parts = particles()
    pal = PALETTE + [(0, 0, 0)] * (32 - len(PALETTE))
    bits = 5  # 32 colours
    gif = bytearray(b"GIF89a")
    gif += struct.pack("<HHBBB", W, H, 0x80 | ((bits - 1) << 4) | (bits - 1), 0, 0)
    for r, g, b in pal:
        gif += bytes([r, g, b])
    gif += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"  # loop forever
    for i in range(FRAMES):
        px = frame(i / FRAMES, parts)
        # Graphic control: disposal 2 (restore to background), transparent index 0.
        gif += b"\x21\xF9\x04" + bytes([(2 << 2) | 1]) + struct.pack("<H", DELAY_CS) + b"\x00\x00"
        gif += b"\x2C" + struct.pack("<HHHHB", 0, 0, W, H, 0)
        gif += bytes([bits]) + blocks(lzw(px, bits))
    gif += b"\x3B"
    with open(path, "wb") as fh:
        fh.write(gif)
    return path


def make():
    return [write(os.path.join(ASSETS, "cd.gif"))]


if __name__ == "__main__":
    path = make()[0]
    print(path, os.path.getsize(path), "bytes")
