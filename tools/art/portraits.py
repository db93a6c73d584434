"""Member portraits: five people per sex, five life phases, living and dead.

Files: touxiang/nan/nan_<n>_<p>_<s> and touxiang/nv/nv_<n>_<p>_<s>, where n is
the person (1-5), p the phase (1 baby, 2 child, 3 youth, 4 adult, 5 old) and
s is 1 for the living picture, 2 for the dead one.

A person keeps skin, hair colour, hair style, eye colour and clothing colour
through every phase so the player can follow one face through a lifetime.
The dead form is the same face in cool greys with closed eyes and a small
white flower: quiet, never grim.
"""

import math

from svg import Svg, f, mix, darker, lighter

SIZE = 256
CX, CY, R = 128, 128, 122

BOYS = [
    dict(skin="#F6D2B5", hair="#4A2E1F", eyes="#5A3A22", shirt="#4C8BD6", bg="#DCEBFA",
         style="sidepart", old_hair="#C9CCD1", glasses_from=5, receding=True),
    dict(skin="#D9A27A", hair="#221C20", eyes="#2E2420", shirt="#E5843B", bg="#FBE6D2",
         style="spiky", old_hair="#D5D8DC", beard_from=4),
    dict(skin="#8D5A3B", hair="#1B1517", eyes="#2A1A12", shirt="#3FA36B", bg="#DDF2E4",
         style="curly", old_hair="#C4C6CA", glasses_from=4),
    dict(skin="#FBE0CC", hair="#C8642B", eyes="#3E7A4E", shirt="#8A6BC9", bg="#ECE4FA",
         style="messy", old_hair="#E2DCD6", freckles=True),
    dict(skin="#E8B48E", hair="#D9B061", eyes="#3C6290", shirt="#D65A5A", bg="#FBE0DE",
         style="buzz", old_hair="#DADADA", moustache_from=4),
]

GIRLS = [
    dict(skin="#F8D5BC", hair="#3D2418", eyes="#5A3A22", shirt="#E86B8F", bg="#FCE3EB",
         style="long", old_hair="#CFCFD4"),
    dict(skin="#DDA47C", hair="#1D1719", eyes="#2E2420", shirt="#3FA3C9", bg="#DDF0F8",
         style="twintails", old_hair="#D4D6DA"),
    dict(skin="#8A5536", hair="#1A1314", eyes="#2A1A12", shirt="#F2B134", bg="#FDF0D2",
         style="puffs", old_hair="#C9CBCF", earrings_from=3),
    dict(skin="#FCE3D2", hair="#E8C36A", eyes="#3C6290", shirt="#4FB3A0", bg="#DDF4EE",
         style="bob", old_hair="#E6E2DA", freckles=True),
    dict(skin="#E9B18A", hair="#8E3B2A", eyes="#4E3420", shirt="#7C6FD6", bg="#E9E6FB",
         style="bun", old_hair="#D2CFCF", glasses_from=4),
]

# Per phase: head centre y, head radii, shoulder half-width, neck length, eye size.
PHASES = {
    1: dict(hy=116, rx=68, ry=62, sw=78, neck=0, eye=0.14),
    2: dict(hy=108, rx=58, ry=60, sw=84, neck=6, eye=0.115),
    3: dict(hy=102, rx=52, ry=58, sw=92, neck=10, eye=0.095),
    4: dict(hy=100, rx=52, ry=59, sw=100, neck=12, eye=0.09),
    5: dict(hy=102, rx=52, ry=58, sw=96, neck=10, eye=0.085),
}

DEAD_BG = "#D9DCE1"


def to_grey(c):
    """The dead palette: luminance kept, pulled toward a soft blue-grey."""
    r, g, b = (int(c[i:i + 2], 16) for i in (1, 3, 5))
    lum = 0.3 * r + 0.59 * g + 0.11 * b
    lum = 70 + lum * 0.72  # lift the darks so the face never looks harsh
    grey = f"#{round(lum):02X}{round(lum):02X}{round(lum):02X}"
    return mix(grey, "#9AA6B8", 0.18)


class Face:
    """Drawing context for one portrait: head-relative coordinates and palette."""

    def __init__(self, svg, phase, person, dead):
        self.s = svg
        self.p = PHASES[phase]
        self.phase = phase
        self.person = person
        self.dead = dead
        self.hx, self.hy = CX, self.p["hy"]
        self.rx, self.ry = self.p["rx"], self.p["ry"]

    def c(self, col):
        return to_grey(col) if self.dead else col

    def X(self, u):
        return self.hx + u * self.rx

    def Y(self, v):
        return self.hy + v * self.ry

    def P(self, u, v):
        return f"{f(self.X(u))} {f(self.Y(v))}"

    def d(self, *cmds):
        """Path data from ('M', u, v), ('C', u1, v1, u2, v2, u, v) ... in head units."""
        out = []
        for cmd in cmds:
            op, nums = cmd[0], cmd[1:]
            pts = [self.P(nums[i], nums[i + 1]) for i in range(0, len(nums), 2)]
            out.append(op + " ".join(pts))
        return " ".join(out) + " Z"

    @property
    def hair(self):
        col = self.person["old_hair"] if self.phase == 5 else self.person["hair"]
        return self.c(col)


def body(face):
    """Shoulders and shirt, cut along the portrait disc so no clipping is needed."""
    s, p, per = face.s, face.p, face.person
    shirt = per["shirt"]
    if face.phase == 1:
        shirt = lighter(shirt, 0.45)
    elif face.phase == 5:
        shirt = mix(shirt, "#8C8478", 0.35)
    shirt = face.c(shirt)
    w = p["sw"]
    top = face.hy + face.ry * 0.86 + p["neck"]
    y_meet = CY + math.sqrt(R * R - w * w)
    side = min(top + 34, y_meet)
    d = (f"M{f(CX - w)} {f(y_meet)} L{f(CX - w)} {f(side)} "
         f"C{f(CX - w)} {f(top + 4)} {f(CX - w * 0.55)} {f(top - 4)} {f(CX)} {f(top - 4)} "
         f"C{f(CX + w * 0.55)} {f(top - 4)} {f(CX + w)} {f(top + 4)} {f(CX + w)} {f(side)} "
         f"L{f(CX + w)} {f(y_meet)} A{R} {R} 0 0 1 {f(CX - w)} {f(y_meet)} Z")
    # Neck first so the collar sits over it.
    skin = face.c(per["skin"])
    if p["neck"] > 0:
        nw = face.rx * 0.32
        s.rect(CX - nw, face.hy + face.ry * 0.6, nw * 2, p["neck"] + face.ry * 0.4, fill=darker(skin, 0.08))
    s.path(d, fill=shirt)
    # Collar: a soft V (grown-ups) or round neck (children) in a lighter tone.
    col = face.c(lighter(per["shirt"], 0.55) if face.phase > 1 else "#FFFFFF")
    if face.phase >= 4:
        # Grown-ups wear a collared shirt: a V opening and two white collar flaps.
        s.path(f"M{f(CX - 18)} {f(top - 4)} L{f(CX)} {f(top + 22)} L{f(CX + 18)} {f(top - 4)} Z", fill=darker(skin, 0.08))
        flap = face.c("#FFFFFF" if face.phase == 4 else "#EFEAE2")
        for side in (-1, 1):
            s.path(f"M{f(CX + side * 20)} {f(top - 6)} L{f(CX + side * 34)} {f(top + 10)} L{f(CX + side * 4)} {f(top + 20)} Z",
                   fill=flap)
        for i in range(2):
            s.circle(CX, top + 34 + i * 16, 3, fill=face.c(darker(per["shirt"], 0.3)))
    elif face.phase == 3:
        # Youth: a hoodie with a contrasting neckband and drawstrings.
        s.path(f"M{f(CX - 30)} {f(top - 4)} Q{f(CX)} {f(top + 22)} {f(CX + 30)} {f(top - 4)} "
               f"Q{f(CX)} {f(top + 8)} {f(CX - 30)} {f(top - 4)} Z", fill=col)
        for side in (-1, 1):
            s.path(f"M{f(CX + side * 12)} {f(top + 12)} L{f(CX + side * 14)} {f(top + 40)}", stroke=col,
                   stroke_width=3.5, stroke_linecap="round", fill="none")
            s.circle(CX + side * 14, top + 42, 3.5, fill=col)
    else:
        s.path(f"M{f(CX - 24)} {f(top - 3)} Q{f(CX)} {f(top + 18)} {f(CX + 24)} {f(top - 3)} "
               f"Q{f(CX)} {f(top + 6)} {f(CX - 24)} {f(top - 3)} Z", fill=col)
    if face.phase == 1:
        # Baby bib with a small heart stitch.
        s.ellipse(CX, top + 20, 26, 16, fill=face.c("#FFFFFF"))
        s.circle(CX, top + 20, 4, fill=face.c(per["shirt"]))


def back_hair(face):
    """Hair drawn behind the head (long styles)."""
    st, ph, s = face.person["style"], face.phase, face.s
    hc = face.hair
    if ph == 1:
        return
    if st == "long":
        length = {2: 1.25, 3: 1.6, 4: 1.65, 5: 1.25}[ph]
        s.path(face.d(("M", -1.02, -0.3), ("C", -1.3, 0.5, -1.25, length - 0.2, -1.05, length),
                      ("Q", 0, length + 0.12, 1.05, length), ("C", 1.25, length - 0.2, 1.3, 0.5, 1.02, -0.3)),
               fill=hc)
    elif st == "bob":
        s.path(face.d(("M", -1.05, -0.3), ("C", -1.25, 0.3, -1.2, 0.85, -1.08, 0.95),
                      ("L", 1.08, 0.95), ("C", 1.2, 0.85, 1.25, 0.3, 1.05, -0.3)), fill=hc)
    elif st == "puffs" and ph in (3, 4):
        # Full cloud of curls behind the head.
        for u, v, r in [(-1.0, -0.2, 0.45), (1.0, -0.2, 0.45), (-1.05, 0.35, 0.4), (1.05, 0.35, 0.4),
                        (-0.85, 0.8, 0.35), (0.85, 0.8, 0.35), (-0.6, -0.8, 0.45), (0.6, -0.8, 0.45), (0, -1.0, 0.5)]:
            s.circle(face.X(u), face.Y(v), r * face.rx, fill=hc)
    elif st == "twintails" and ph in (2, 3, 4):
        ln = {2: 0.55, 3: 0.8, 4: 0.9}[ph]
        for side in (-1, 1):
            s.path(face.d(("M", side * 0.95, -0.35), ("C", side * 1.55, -0.25, side * 1.6, 0.3 + ln, side * 1.25, 0.45 + ln),
                          ("C", side * 1.15, 0.2 + ln, side * 1.15, 0.0, side * 0.95, 0.05)), fill=hc)
            s.circle(face.X(side * 1.0), face.Y(-0.3), 0.12 * face.rx, fill=face.c(face.person["shirt"]))


def ears(face):
    skin = face.c(face.person["skin"])
    for side in (-1, 1):
        s = face.s
        s.ellipse(face.X(side * 0.98), face.Y(0.18), face.rx * 0.16, face.ry * 0.2, fill=darker(skin, 0.05))
        s.ellipse(face.X(side * 0.98), face.Y(0.18), face.rx * 0.08, face.ry * 0.11, fill=darker(skin, 0.14))
    if face.person.get("earrings_from") and face.phase >= face.person["earrings_from"]:
        for side in (-1, 1):
            face.s.circle(face.X(side * 0.99), face.Y(0.42), 5, fill=face.c("#F4C542"))


def head(face):
    skin = face.c(face.person["skin"])
    face.s.ellipse(face.hx, face.hy, face.rx, face.ry, fill=skin)
    # Soft jaw shade keeps the face round without outlines.
    face.s.path(face.d(("M", -0.86, 0.5), ("Q", 0, 1.22, 0.86, 0.5), ("Q", 0, 1.02, -0.86, 0.5)),
                fill=darker(skin, 0.06))


def front_hair(face):
    st, ph, s = face.person["style"], face.phase, face.s
    hc = face.hair
    if ph == 1:
        # Babies: a curl of the person's hair colour, plus a bow for the girls.
        s.path(face.d(("M", -0.18, -0.92), ("C", -0.2, -1.25, 0.25, -1.3, 0.22, -1.02),
                      ("C", 0.12, -1.12, -0.02, -1.08, 0.05, -0.9)), fill=hc)
        if face.person in GIRLS:
            bow = face.c(face.person["shirt"])
            bx, by = face.X(0.55), face.Y(-0.78)
            s.path(f"M{f(bx)} {f(by)} L{f(bx - 16)} {f(by - 10)} L{f(bx - 14)} {f(by + 10)} Z", fill=bow)
            s.path(f"M{f(bx)} {f(by)} L{f(bx + 16)} {f(by - 12)} L{f(bx + 16)} {f(by + 9)} Z", fill=bow)
            s.circle(bx, by, 5, fill=darker(bow, 0.15))
        else:
            # A few fine strands so baby boys are not bald eggs.
            s.path(face.d(("M", -0.5, -0.8), ("Q", -0.3, -1.02, 0.0, -0.98), ("Q", -0.25, -0.92, -0.5, -0.8)), fill=hc)
        return

    rx_o, ry_o = 1.08, 1.12
    left, right = (-1.08, -0.02), (1.08, -0.02)
    if ph == 5 and face.person.get("receding"):
        # Receding hairline: only the sides and a thin crown remain.
        for side in (-1, 1):
            s.path(face.d(("M", side * 1.05, 0.2), ("C", side * 1.12, -0.4, side * 0.9, -0.75, side * 0.55, -0.85),
                          ("C", side * 0.75, -0.5, side * 0.88, -0.2, side * 0.9, 0.2)), fill=hc)
        return

    dome = (f"M{face.P(*left)} A{f(face.rx * rx_o)} {f(face.ry * ry_o)} 0 1 1 {face.P(*right)} ")
    if st == "sidepart":
        fringe = face.d(("L", 1.0, -0.2), ("C", 0.85, -0.6, 0.3, -0.62, -0.1, -0.5),
                        ("C", -0.5, -0.4, -0.8, -0.2, -0.92, 0.05))
    elif st == "spiky":
        pts = [(1.0, -0.25), (0.8, -0.5), (0.62, -0.3), (0.4, -0.58), (0.2, -0.35), (0.0, -0.62),
               (-0.22, -0.36), (-0.42, -0.6), (-0.62, -0.32), (-0.82, -0.52), (-0.98, -0.2)]
        fringe = face.d(*[("L", u, v) for u, v in pts])
    elif st == "curly":
        fringe = face.d(("L", 1.0, -0.3), ("Q", 0.5, -0.5, 0.0, -0.55), ("Q", -0.5, -0.5, -1.0, -0.3))
    elif st == "messy":
        fringe = face.d(("L", 1.0, -0.1), ("Q", 0.8, -0.45, 0.55, -0.3), ("Q", 0.45, -0.55, 0.2, -0.28),
                        ("Q", 0.0, -0.5, -0.25, -0.25), ("Q", -0.4, -0.5, -0.65, -0.3), ("Q", -0.9, -0.35, -0.98, 0.0))
    elif st == "buzz":
        fringe = face.d(("L", 0.98, -0.35), ("Q", 0.0, -0.8, -0.98, -0.35))
    elif st == "long":
        fringe = face.d(("L", 1.0, 0.0), ("C", 0.8, -0.4, 0.3, -0.55, 0.06, -0.78),
                        ("C", -0.2, -0.5, -0.7, -0.45, -1.0, 0.0))
    elif st == "twintails":
        fringe = face.d(("L", 0.98, -0.2), ("Q", 0.75, -0.35, 0.5, -0.3), ("Q", 0.25, -0.42, 0.0, -0.32),
                        ("Q", -0.25, -0.42, -0.5, -0.3), ("Q", -0.75, -0.35, -0.98, -0.2))
    elif st == "puffs":
        fringe = face.d(("L", 0.98, -0.3), ("Q", 0.0, -0.62, -0.98, -0.3))
    elif st == "bob":
        fringe = face.d(("L", 0.98, -0.25), ("L", 0.8, -0.28), ("Q", 0.0, -0.22, -0.8, -0.28), ("L", -0.98, -0.25))
    else:  # bun
        fringe = face.d(("L", 1.0, -0.05), ("C", 0.7, -0.6, -0.7, -0.6, -1.0, -0.05))
    s.path(dome + fringe, fill=hc)

    # Style accents on top of the dome.
    if st == "curly":
        for u, v in [(-0.95, -0.35), (-0.7, -0.75), (-0.3, -0.98), (0.15, -1.02), (0.58, -0.85), (0.92, -0.45)]:
            s.circle(face.X(u), face.Y(v), 0.26 * face.rx, fill=hc)
        for u in (-0.62, -0.2, 0.22, 0.62):
            s.circle(face.X(u), face.Y(-0.52), 0.16 * face.rx, fill=hc)
    elif st == "puffs" and ph == 2:
        for side in (-1, 1):
            s.circle(face.X(side * 0.95), face.Y(-0.75), 0.38 * face.rx, fill=hc)
            s.circle(face.X(side * 0.7), face.Y(-0.55), 0.12 * face.rx, fill=face.c(face.person["shirt"]))
    elif st == "puffs" and ph == 5:
        s.circle(face.X(0), face.Y(-1.12), 0.4 * face.rx, fill=hc)
    elif st == "bun" or (st == "twintails" and ph == 5):
        s.circle(face.X(0), face.Y(-1.12), 0.36 * face.rx, fill=hc)
        band = face.c(face.person["shirt"])
        s.ellipse(face.X(0), face.Y(-0.84), 0.2 * face.rx, 0.06 * face.ry, fill=band)
    elif st == "twintails":
        pass
    elif st == "long" and ph in (2, 3):
        s.ellipse(face.X(-0.55), face.Y(-0.72), 0.16 * face.rx, 0.08 * face.ry, fill=face.c(face.person["shirt"]))
    # A light streak gives the hair some sheen.
    s.path(face.d(("M", -0.55, -0.82), ("Q", -0.1, -1.02, 0.35, -0.9), ("Q", -0.1, -0.94, -0.55, -0.82)),
           fill=lighter(hc, 0.25), opacity=0.6)


def features(face):
    s, p, per, ph = face.s, face.p, face.person, face.phase
    skin = face.c(per["skin"])
    ink = face.c("#3A2A26")
    ev = 0.12 if ph > 1 else 0.16
    eu = 0.38 if ph > 1 else 0.4
    er = p["eye"] * face.rx * 1.6
    # Cheeks.
    if not face.dead:
        for side in (-1, 1):
            s.ellipse(face.X(side * 0.56), face.Y(0.42), face.rx * 0.16, face.ry * 0.09, fill="#F08A8A", opacity=0.35)
    # Eyes.
    for side in (-1, 1):
        x, y = face.X(side * eu), face.Y(ev)
        if face.dead:
            s.path(f"M{f(x - er)} {f(y)} Q{f(x)} {f(y + er * 0.9)} {f(x + er)} {f(y)}", fill="none",
                   stroke=ink, stroke_width=3.2, stroke_linecap="round")
        else:
            s.ellipse(x, y, er * 0.8, er, fill="#FFFFFF")
            s.circle(x, y + er * 0.1, er * 0.68, fill=face.c(per["eyes"]))
            s.circle(x, y + er * 0.15, er * 0.38, fill="#1C1412")
            s.circle(x + er * 0.25, y - er * 0.25, er * 0.22, fill="#FFFFFF")
    # Brows from youth on, in a darker hair tone.
    if ph >= 2:
        bc = darker(face.hair, 0.15) if ph < 5 else face.c("#8A8A8A")
        for side in (-1, 1):
            x, y = face.X(side * eu), face.Y(ev - 0.24)
            s.path(f"M{f(x - side * 10)} {f(y + 2)} Q{f(x)} {f(y - 4)} {f(x + side * 10)} {f(y + 1)}", fill="none",
                   stroke=bc, stroke_width=3.5, stroke_linecap="round")
    # Nose.
    s.path(f"M{f(face.X(-0.06))} {f(face.Y(0.36))} Q{f(face.X(0))} {f(face.Y(0.42))} {f(face.X(0.06))} {f(face.Y(0.36))}",
           fill="none", stroke=darker(skin, 0.22), stroke_width=3, stroke_linecap="round")
    # Mouth: a smile; a softer, smaller one for the dead.
    mc = face.c("#B24A4A") if (per in GIRLS and ph in (3, 4)) else darker(skin, 0.45)
    mw = 0.16 if face.dead else (0.2 if ph > 1 else 0.14)
    mv = 0.6
    depth = 0.06 if face.dead else 0.13
    s.path(f"M{face.P(-mw, mv)} Q{face.P(0, mv + depth)} {face.P(mw, mv)}", fill="none", stroke=mc,
           stroke_width=3.6, stroke_linecap="round")
    # Freckles.
    if per.get("freckles") and ph in (2, 3, 4):
        for side in (-1, 1):
            for du, dv in ((0.48, 0.3), (0.6, 0.34), (0.54, 0.42)):
                s.circle(face.X(side * du), face.Y(dv), 1.6, fill=darker(skin, 0.3))
    # Age lines.
    if ph == 5:
        lc = darker(skin, 0.2)
        for side in (-1, 1):
            x = face.X(side * (eu + 0.26))
            s.path(f"M{f(x)} {f(face.Y(ev - 0.05))} L{f(x + side * 6)} {f(face.Y(ev - 0.09))}", stroke=lc,
                   stroke_width=2, stroke_linecap="round", fill="none")
            s.path(f"M{f(x)} {f(face.Y(ev + 0.05))} L{f(x + side * 6)} {f(face.Y(ev + 0.09))}", stroke=lc,
                   stroke_width=2, stroke_linecap="round", fill="none")
            s.path(f"M{face.P(side * 0.3, 0.48)} Q{face.P(side * 0.36, 0.56)} {face.P(side * 0.32, 0.66)}", stroke=lc,
                   stroke_width=2, stroke_linecap="round", fill="none")
    # Facial hair for the men who grow it.
    if per.get("beard_from") and ph >= per["beard_from"]:
        bc = face.hair
        s.path(face.d(("M", -0.88, 0.3), ("C", -0.85, 1.15, 0.85, 1.15, 0.88, 0.3),
                      ("C", 0.7, 0.55, 0.35, 0.5, 0.3, 0.72), ("Q", 0, 0.8, -0.3, 0.72),
                      ("C", -0.35, 0.5, -0.7, 0.55, -0.88, 0.3)), fill=bc)
        s.path(f"M{face.P(-mw, mv)} Q{face.P(0, mv + depth)} {face.P(mw, mv)}", fill="none", stroke=face.c("#B86A5A"),
               stroke_width=3.6, stroke_linecap="round")
    if per.get("moustache_from") and ph >= per["moustache_from"]:
        mcol = face.hair if ph < 5 else face.c("#E0E0E0")
        s.path(face.d(("M", 0, 0.47), ("C", 0.2, 0.4, 0.34, 0.46, 0.36, 0.58), ("C", 0.22, 0.53, 0.1, 0.55, 0, 0.54),
                      ("C", -0.1, 0.55, -0.22, 0.53, -0.36, 0.58), ("C", -0.34, 0.46, -0.2, 0.4, 0, 0.47)), fill=mcol)
    # Glasses.
    if per.get("glasses_from") and ph >= per["glasses_from"]:
        gc = face.c("#5B4636")
        for side in (-1, 1):
            s.circle(face.X(side * eu), face.Y(ev + 0.02), er * 1.55, fill="#FFFFFF", fill_opacity=0.18,
                     stroke=gc, stroke_width=3)
        s.path(f"M{face.P(-eu + 0.2, ev - 0.02)} Q{face.P(0, ev - 0.1)} {face.P(eu - 0.2, ev - 0.02)}", fill="none",
               stroke=gc, stroke_width=3)


def flower(face):
    """A small white flower at the chest marks a remembered member."""
    s = face.s
    x, y = CX + 46, 212
    for i in range(5):
        a = math.radians(-90 + i * 72)
        s.circle(x + 7 * math.cos(a), y + 7 * math.sin(a), 6.2, fill="#FFFFFF", stroke="#B9C0CC", stroke_width=1)
    s.circle(x, y, 4.5, fill="#E9E2C8")


def portrait(sex, n, phase, dead):
    person = (BOYS if sex == "nan" else GIRLS)[n - 1]
    s = Svg(SIZE, SIZE)
    face = Face(s, phase, person, dead)
    bg = DEAD_BG if dead else person["bg"]
    s.circle(CX, CY, R, fill=s.radial([(0, lighter(bg, 0.5)), (1, bg)], cy=0.4, r=0.6))
    # Long hair falls behind the shoulders; twin tails hang in front of them.
    if person["style"] == "twintails":
        body(face)
        back_hair(face)
    else:
        back_hair(face)
        body(face)
    ears(face)
    head(face)
    features(face)
    front_hair(face)
    if dead:
        flower(face)
    # A thin rim keeps the disc readable on any node colour.
    s.circle(CX, CY, R - 1.5, fill="none", stroke="#FFFFFF", stroke_width=3, stroke_opacity=0.85)
    return s


def make():
    out = []
    for sex in ("nan", "nv"):
        for n in range(1, 6):
            for p in range(1, 6):
                for st in (1, 2):
                    out.append(portrait(sex, n, p, st == 2).save(f"touxiang/{sex}/{sex}_{n}_{p}_{st}"))
    return out


if __name__ == "__main__":
    print(len(make()), "portraits")
