"""Building pictures changjing/jianzhu_<type>_<n>.

n = 1 is the look of a slot not yet owned (muted colours, dark windows, a
for-sale post); n = 2 is the owned look (full colour, lit windows, plants).
Types 1-9 are the building kinds of the map; 10 (cinema) is drawn too so a
cinema slot has a picture when the content adds one.
"""

import math

from svg import Svg, f, rrect_path, heart_path, star_path, mix, darker, lighter

W = H = 256

KINDS = {
    1: dict(body="#F6D8B0", roof="#E0765A", style="house", sign=None),
    2: dict(body="#FFE9C9", roof="#D94F4F", style="shop", awning=("#D94F4F", "#FFFFFF"), sign="dining"),
    3: dict(body="#DDEEF6", roof="#4C8BD6", style="shop", awning=("#4C8BD6", "#FFFFFF"), sign="shop"),
    4: dict(body="#F2E6F6", roof="#8E74D6", style="mall", awning=("#8E74D6", "#F5C04A"), sign="mall"),
    5: dict(body="#D8E2F0", roof="#34495E", style="tower", awning=("#34495E", "#5AA0E6"), sign="internet"),
    6: dict(body="#F3E2CC", roof="#8B5E3C", style="shop", awning=("#8B5E3C", "#F3E2CC"), sign="coffee"),
    7: dict(body="#E7EFE0", roof="#5A9E6E", style="factory", awning=("#5A9E6E", "#FFFFFF"), sign="garment"),
    8: dict(body="#FCE3EB", roof="#E86B8F", style="boutique", awning=("#E86B8F", "#FFFFFF"), sign="outfit"),
    9: dict(body="#E0F2EC", roof="#3FAE98", style="mall", awning=("#3FAE98", "#FFFFFF"), sign="fitness"),
    10: dict(body="#F7E0D0", roof="#B23A30", style="cinema", awning=("#B23A30", "#F5C04A"), sign="cinema"),
}


class Pen:
    """Draws with colours passed through the look's filter (muted when not owned)."""

    def __init__(self, s, owned):
        self.s, self.owned = s, owned

    def c(self, col):
        if self.owned:
            return col
        r, g, b = (int(col[i:i + 2], 16) for i in (1, 3, 5))
        lum = round(0.3 * r + 0.59 * g + 0.11 * b)
        return mix(col, f"#{lum:02X}{lum:02X}{lum:02X}", 0.7)

    def __getattr__(self, name):
        fn = getattr(self.s, name)

        def call(*a, **kw):
            for k in ("fill", "stroke"):
                v = kw.get(k)
                if isinstance(v, str) and v.startswith("#"):
                    kw[k] = self.c(v)
            return fn(*a, **kw)
        return call


def window(p, x, y, w, h, lit):
    glass = "#FFE7A0" if lit else "#5B6B7A"
    p.rect(x - 3, y - 3, w + 6, h + 6, 4, fill="#FFFFFF")
    p.rect(x, y, w, h, 3, fill=glass)
    p.path(f"M{f(x + w / 2)} {f(y)} V{f(y + h)} M{f(x)} {f(y + h / 2)} H{f(x + w)}", stroke="#FFFFFF",
           stroke_width=3, fill="none")
    if lit:
        p.path(f"M{f(x + 3)} {f(y + h / 2 - 3)} L{f(x + w / 2 - 4)} {f(y + 3)}", stroke="#FFFFFF", stroke_width=3,
               stroke_opacity=0.7, fill="none", stroke_linecap="round")


def door(p, x, y, w, h, col):
    p.path(f"M{f(x)} {f(y + h)} V{f(y + w / 2)} A{f(w / 2)} {f(w / 2)} 0 0 1 {f(x + w)} {f(y + w / 2)} V{f(y + h)} Z",
           fill=col, stroke=darker(col, 0.3), stroke_width=3)
    p.circle(x + w * 0.78, y + h * 0.6, 3, fill="#F5C04A")


def awning(p, x, y, w, cols, n=6):
    sw = w / n
    for i in range(n):
        col = cols[i % 2]
        p.path(f"M{f(x + i * sw)} {f(y)} H{f(x + (i + 1) * sw)} V{f(y + 22)} "
               f"A{f(sw / 2)} {f(sw / 2 * 0.6)} 0 0 1 {f(x + i * sw)} {f(y + 22)} Z", fill=col,
               stroke=darker(cols[0], 0.25), stroke_width=2)


def sign_glyph(p, kind, cx, cy):
    ink = "#4A3428"
    if kind == "dining":
        p.path(f"M{cx - 12} {cy - 12} V{cy + 12} M{cx - 17} {cy - 12} V{cy - 2} Q{cx - 12} {cy + 3} {cx - 7} {cy - 2} V{cy - 12}",
               stroke=ink, stroke_width=3.5, fill="none", stroke_linecap="round")
        p.path(f"M{cx + 10} {cy + 12} V{cy - 12} Q{cx + 18} {cy - 6} {cx + 14} {cy + 2} H{cx + 10}",
               stroke=ink, stroke_width=3.5, fill="none", stroke_linecap="round", stroke_linejoin="round")
    elif kind == "shop":
        p.path(f"M{cx - 16} {cy - 6} H{cx + 16} L{cx + 11} {cy + 12} H{cx - 11} Z", fill="#F5C04A", stroke=ink,
               stroke_width=3, stroke_linejoin="round")
        p.path(f"M{cx - 9} {cy - 6} L{cx - 3} {cy - 15} M{cx + 9} {cy - 6} L{cx + 3} {cy - 15}", stroke=ink,
               stroke_width=3, fill="none", stroke_linecap="round")
    elif kind == "mall":
        p.path(f"M{cx - 13} {cy - 6} H{cx + 13} L{cx + 15} {cy + 14} H{cx - 15} Z", fill="#F07CA0", stroke=ink,
               stroke_width=3, stroke_linejoin="round")
        p.path(f"M{cx - 6} {cy - 6} V{cy - 10} A6 6 0 0 1 {cx + 6} {cy - 10} V{cy - 6}", stroke=ink, stroke_width=3,
               fill="none")
    elif kind == "internet":
        p.rect(cx - 15, cy - 12, 30, 20, 3, fill="#5AA0E6", stroke=ink, stroke_width=3)
        p.path(f"M{cx - 6} {cy + 14} H{cx + 6} M{cx} {cy + 8} V{cy + 14}", stroke=ink, stroke_width=3, fill="none",
               stroke_linecap="round")
    elif kind == "coffee":
        p.path(f"M{cx - 13} {cy - 6} H{cx + 9} V{cy + 4} A11 11 0 0 1 {cx - 13} {cy + 4} Z", fill="#FFFFFF", stroke=ink,
               stroke_width=3)
        p.path(f"M{cx + 9} {cy - 3} A6 6 0 0 1 {cx + 9} {cy + 7}", stroke=ink, stroke_width=3, fill="none")
        p.path(f"M{cx - 6} {cy - 11} Q{cx - 2} {cy - 15} {cx - 6} {cy - 19} M{cx + 1} {cy - 11} Q{cx + 5} {cy - 15} {cx + 1} {cy - 19}",
               stroke="#8B5E3C", stroke_width=2.5, fill="none", stroke_linecap="round")
    elif kind == "garment":
        p.path(f"M{cx - 8} {cy - 13} L{cx - 18} {cy - 6} L{cx - 13} {cy + 1} L{cx - 9} {cy - 2} V{cy + 14} H{cx + 9} "
               f"V{cy - 2} L{cx + 13} {cy + 1} L{cx + 18} {cy - 6} L{cx + 8} {cy - 13} Q{cx} {cy - 7} {cx - 8} {cy - 13} Z",
               fill="#5AA0E6", stroke=ink, stroke_width=3, stroke_linejoin="round")
    elif kind == "outfit":
        p.path(f"M{cx - 5} {cy - 15} H{cx + 5} L{cx + 7} {cy - 4} L{cx + 16} {cy + 14} H{cx - 16} L{cx - 7} {cy - 4} Z",
               fill="#F07CA0", stroke=ink, stroke_width=3, stroke_linejoin="round")
    elif kind == "fitness":
        p.rect(cx - 12, cy - 2.5, 24, 5, fill=ink)
        for side in (-1, 1):
            p.rect(cx + side * 14 - 4, cy - 11, 8, 22, 3, fill="#E25A4E", stroke=ink, stroke_width=2.5)
    elif kind == "cinema":
        p.path(star_path(cx, cy, 15, 6), fill="#F5C04A", stroke=ink, stroke_width=2.5, stroke_linejoin="round")


def sign(p, kind, cx, cy, r=22):
    p.circle(cx, cy + 2, r, fill="#8B5E3C")
    p.circle(cx, cy, r, fill="#FFFFFF", stroke="#8B5E3C", stroke_width=4)
    sign_glyph(p, kind, cx, cy)


def ground(p):
    p.ellipse(128, 236, 112, 14, fill="#000000", opacity=0.12)


def plant(p, x, y):
    p.rect(x - 8, y - 6, 16, 14, 3, fill="#C9602F")
    p.circle(x, y - 14, 12, fill="#5CC17A")
    p.circle(x - 7, y - 8, 8, fill="#4FAE6A")
    p.circle(x + 7, y - 8, 8, fill="#4FAE6A")


def for_sale(p):
    """Unowned look: a little post with a coin sign."""
    p.rect(206, 180, 6, 52, fill="#8B5E3C")
    p.s.circle(209, 176, 20, fill="#F5C04A", stroke="#C98F1E", stroke_width=4)
    p.s.path("M209 164 V188 M215 169 Q209 164 203 169 Q203 175 209 176 Q215 177 215 183 Q209 189 203 184",
             stroke="#C98F1E", stroke_width=3.5, fill="none", stroke_linecap="round")


def draw(kind, owned):
    k = KINDS[kind]
    s = Svg(W, H)
    p = Pen(s, owned)
    ground(p)
    body, roof, lit = k["body"], k["roof"], owned
    st = k["style"]
    if st == "house":
        p.rect(150, 60, 22, 40, 3, fill=darker(roof, 0.2))
        p.path("M40 232 V120 L128 48 L216 120 V232 Z", fill=body, stroke=darker(body, 0.3), stroke_width=4,
               stroke_linejoin="round")
        p.path("M26 126 L128 40 L230 126", stroke=roof, stroke_width=20, stroke_linecap="round",
               stroke_linejoin="round", fill="none")
        window(p, 62, 136, 40, 36, lit)
        window(p, 154, 136, 40, 36, lit)
        window(p, 112, 84, 32, 26, lit)
        door(p, 108, 176, 40, 56, "#C9602F")
        p.rect(40, 226, 176, 8, fill="#B98A62")
        if owned:
            plant(p, 62, 226)
            plant(p, 194, 226)
    elif st in ("shop", "boutique"):
        p.path(rrect_path(36, 70, 184, 162, 8), fill=body, stroke=darker(body, 0.3), stroke_width=4)
        p.rect(30, 60, 196, 26, 8, fill=roof)
        awning(p, 36, 112, 184, k["awning"], 8)
        window(p, 48, 146, 80, 60, lit)
        door(p, 150, 150, 52, 82, darker(roof, 0.1))
        sign(p, k["sign"], 128, 84, 24)
        if st == "boutique":
            # A mannequin in the window.
            p.circle(88, 160, 7, fill="#F8D5BC")
            p.path("M80 170 H96 L102 204 H74 Z", fill="#F07CA0")
        if owned:
            plant(p, 34, 226)
    elif st == "mall":
        p.path(rrect_path(20, 64, 216, 168, 8), fill=body, stroke=darker(body, 0.3), stroke_width=4)
        p.rect(14, 54, 228, 24, 8, fill=roof)
        for i in range(4):
            window(p, 34 + i * 50, 96, 36, 30, lit)
        awning(p, 20, 138, 216, k["awning"], 10)
        p.rect(80, 168, 96, 64, 4, fill="#9FD3EA" if lit else "#6E7E8C", stroke="#FFFFFF", stroke_width=4)
        p.path("M128 168 V232", stroke="#FFFFFF", stroke_width=4)
        window(p, 30, 176, 36, 36, lit)
        window(p, 190, 176, 36, 36, lit)
        sign(p, k["sign"], 128, 40, 26)
        if owned:
            for x in (40, 216):
                p.path(f"M{x} 54 V22", stroke="#8B5E3C", stroke_width=3)
                p.path(f"M{x} 22 L{x + 20} 28 L{x} 34 Z", fill="#F5C04A")
    elif st == "tower":
        p.path(rrect_path(56, 36, 144, 196, 8), fill=body, stroke=darker(body, 0.3), stroke_width=4)
        p.rect(50, 28, 156, 18, 6, fill=roof)
        for r in range(3):
            for c in range(3):
                window(p, 72 + c * 40, 60 + r * 38, 28, 24, lit and (r + c) % 3 != 1)
        awning(p, 56, 170, 144, k["awning"], 6)
        door(p, 106, 190, 44, 42, "#34495E")
        # Signal arcs above the roof.
        for i, r in enumerate((10, 20, 30)):
            p.path(f"M{128 - r * 0.8} {24 - r * 0.45} Q128 {12 - r * 0.9} {128 + r * 0.8} {24 - r * 0.45}",
                   stroke="#5AA0E6", stroke_width=4, fill="none", stroke_linecap="round")
        sign(p, k["sign"], 206, 150, 22)
    elif st == "factory":
        p.path("M24 232 V104 L76 76 V104 L128 76 V104 L180 76 V104 L232 76 V232 Z", fill=body,
               stroke=darker(body, 0.3), stroke_width=4, stroke_linejoin="round")
        p.rect(190, 40, 22, 56, 3, fill=roof)
        for i in range(4):
            window(p, 38 + i * 50, 118, 32, 28, lit)
        awning(p, 24, 160, 208, k["awning"], 8)
        door(p, 104, 184, 48, 48, darker(roof, 0.1))
        sign(p, k["sign"], 56, 204, 22)
        if owned:
            for i, r in enumerate((8, 11, 14)):
                p.circle(204 + i * 8, 30 - i * 10, r, fill="#FFFFFF", opacity=0.8)
    elif st == "cinema":
        p.path(rrect_path(28, 56, 200, 176, 8), fill=body, stroke=darker(body, 0.3), stroke_width=4)
        p.path("M28 56 L128 20 L228 56 Z", fill=roof, stroke=darker(roof, 0.3), stroke_width=4, stroke_linejoin="round")
        p.rect(44, 76, 168, 50, 8, fill="#2A1E18")
        for i in range(9):
            p.circle(54 + i * 18.5, 80, 3.5, fill="#FFE27A" if lit else "#8A8A8A")
            p.circle(54 + i * 18.5, 122, 3.5, fill="#FFE27A" if lit else "#8A8A8A")
        sign_glyph(p, "cinema", 128, 101)
        awning(p, 28, 134, 200, k["awning"], 8)
        p.rect(92, 170, 72, 62, 4, fill="#B23A30", stroke="#FFFFFF", stroke_width=4)
        window(p, 44, 174, 36, 40, lit)
        window(p, 176, 174, 36, 40, lit)
    if not owned:
        for_sale(p)
    return s


def make():
    out = []
    for kind in KINDS:
        for n in (1, 2):
            out.append(draw(kind, owned=(n == 2)).save(f"changjing/jianzhu_{kind}_{n}"))
    return out


if __name__ == "__main__":
    print(len(make()), "building pictures")
