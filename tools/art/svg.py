"""Tiny SVG writer shared by the art generators.

Only the subset the game's SVG rasteriser understands is emitted: paths,
rects, circles, ellipses and linear/radial gradients. No text, filters,
masks or clip paths. Gradients are always written before the shapes that
use them, because the rasteriser resolves them while parsing.
"""

import os

ASSETS = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "assets"))


def f(v):
    """Short, stable number formatting so regenerated files diff cleanly."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pc(v):
    """Gradient geometry as percentages: the rasteriser reads bare numbers as
    user-space units even in bounding-box mode, so 0..1 would collapse."""
    return f(v * 100) + "%"


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = f(v)
        out.append(f'{k}="{v}"')
    return " ".join(out)


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._gid = 0

    # --- paint servers -------------------------------------------------
    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        """Vertical (default) linear gradient in object bounding box units."""
        self._gid += 1
        gid = f"g{self._gid}"
        s = "".join(self._stop(o, c) for o, c in stops)
        self.defs.append(
            f'<linearGradient id="{gid}" x1="{pc(x1)}" y1="{pc(y1)}" x2="{pc(x2)}" y2="{pc(y2)}">{s}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5):
        self._gid += 1
        gid = f"g{self._gid}"
        s = "".join(self._stop(o, c) for o, c in stops)
        self.defs.append(
            f'<radialGradient id="{gid}" cx="{pc(cx)}" cy="{pc(cy)}" r="{pc(r)}">{s}</radialGradient>')
        return f"url(#{gid})"

    @staticmethod
    def _stop(o, c):
        if isinstance(c, tuple):
            col, op = c
            return f'<stop offset="{f(o)}" stop-color="{col}" stop-opacity="{f(op)}"/>'
        return f'<stop offset="{f(o)}" stop-color="{c}"/>'

    # --- shapes --------------------------------------------------------
    def add(self, s):
        self.body.append(s)

    def rect(self, x, y, w, h, r=0, **kw):
        self.add(f'<rect {attrs(x=float(x), y=float(y), width=float(w), height=float(h), rx=float(r) if r else None, ry=float(r) if r else None, **kw)}/>')

    def circle(self, cx, cy, r, **kw):
        self.add(f'<circle {attrs(cx=float(cx), cy=float(cy), r=float(r), **kw)}/>')

    def ellipse(self, cx, cy, rx, ry, **kw):
        self.add(f'<ellipse {attrs(cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), **kw)}/>')

    def path(self, d, **kw):
        self.add(f'<path {attrs(d=d, **kw)}/>')

    def poly(self, pts, **kw):
        d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts) + " Z"
        self.path(d, **kw)

    def group(self, inner, transform=None, opacity=None):
        self.add(f'<g {attrs(transform=transform, opacity=opacity)}>' + "".join(inner) + "</g>")

    def text(self):
        d = "<defs>" + "".join(self.defs) + "</defs>" if self.defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">' + d + "".join(self.body) + "</svg>\n")

    def save(self, rel):
        """Write to assets/<rel>.svg; rel has no extension, like the game's paths."""
        path = os.path.join(ASSETS, rel + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as fh:
            fh.write(self.text())
        return path


def rrect_path(x, y, w, h, r):
    """Rounded rectangle as a path, for shapes that combine with others."""
    r = min(r, w / 2, h / 2)
    return (f"M{f(x + r)} {f(y)} H{f(x + w - r)} A{f(r)} {f(r)} 0 0 1 {f(x + w)} {f(y + r)} "
            f"V{f(y + h - r)} A{f(r)} {f(r)} 0 0 1 {f(x + w - r)} {f(y + h)} H{f(x + r)} "
            f"A{f(r)} {f(r)} 0 0 1 {f(x)} {f(y + h - r)} V{f(y + r)} A{f(r)} {f(r)} 0 0 1 {f(x + r)} {f(y)} Z")


def heart_path(cx, cy, s):
    """A heart of width about 2*s centred on (cx, cy)."""
    return (f"M{f(cx)} {f(cy + s * 0.95)} "
            f"C{f(cx - s * 0.35)} {f(cy + s * 0.65)} {f(cx - s)} {f(cy + s * 0.25)} {f(cx - s)} {f(cy - s * 0.3)} "
            f"C{f(cx - s)} {f(cy - s * 0.75)} {f(cx - s * 0.6)} {f(cy - s * 0.95)} {f(cx - s * 0.35)} {f(cy - s * 0.95)} "
            f"C{f(cx - s * 0.12)} {f(cy - s * 0.95)} {f(cx)} {f(cy - s * 0.75)} {f(cx)} {f(cy - s * 0.55)} "
            f"C{f(cx)} {f(cy - s * 0.75)} {f(cx + s * 0.12)} {f(cy - s * 0.95)} {f(cx + s * 0.35)} {f(cy - s * 0.95)} "
            f"C{f(cx + s * 0.6)} {f(cy - s * 0.95)} {f(cx + s)} {f(cy - s * 0.75)} {f(cx + s)} {f(cy - s * 0.3)} "
            f"C{f(cx + s)} {f(cy + s * 0.25)} {f(cx + s * 0.35)} {f(cy + s * 0.65)} {f(cx)} {f(cy + s * 0.95)} Z")


def star_path(cx, cy, r_out, r_in, n=5, rot=-90):
    import math
    pts = []
    for i in range(n * 2):
        a = math.radians(rot + i * 180 / n)
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts) + " Z"


def mix(c1, c2, t):
    """Blend two #RRGGBB colours; t=0 gives c1."""
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(a, b))


def darker(c, t=0.25):
    return mix(c, "#000000", t)


def lighter(c, t=0.25):
    return mix(c, "#FFFFFF", t)
