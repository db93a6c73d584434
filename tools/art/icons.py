"""Icons: currencies, marks, faces, stats, achievements and the screen buttons.

All icons are 128x128, flat shapes with a darker rim of their own hue and a
soft highlight, so they stay readable from 40 px up to full size.
"""

import math

from svg import Svg, f, heart_path, star_path, rrect_path, darker, lighter, mix
import palette as P

S = 128


def rim(col):
    return dict(stroke=darker(col, 0.28), stroke_width=5, stroke_linejoin="round")


def medallion(s, col, r=58):
    """Round badge behind achievement and stat glyphs."""
    s.circle(64, 67, r, fill=darker(col, 0.3))
    s.circle(64, 63, r, fill=s.radial([(0, lighter(col, 0.35)), (1, col)], cy=0.35, r=0.65))
    s.circle(64, 63, r - 5, fill="none", stroke=lighter(col, 0.5), stroke_width=3, stroke_opacity=0.7)


# --- glyphs ---------------------------------------------------------------

def g_heart(s, cx=64, cy=66, size=48, col=P.HEART):
    s.path(heart_path(cx, cy, size), fill=s.linear([(0, lighter(col, 0.2)), (1, col)]), **rim(col))
    s.ellipse(cx - size * 0.45, cy - size * 0.42, size * 0.2, size * 0.13, fill="#FFFFFF", opacity=0.55,
              transform=f"rotate(-35 {f(cx - size * 0.45)} {f(cy - size * 0.42)})")


def g_coin(s, cx=64, cy=64, r=50):
    s.circle(cx, cy + 4, r, fill=P.GOLD_DARK)
    s.circle(cx, cy, r, fill=s.linear([(0, "#FFE08A"), (1, P.GOLD)]), **rim(P.GOLD))
    s.circle(cx, cy, r * 0.72, fill="none", stroke=P.GOLD_DARK, stroke_width=4, stroke_opacity=0.6)
    # A dollar sign drawn as strokes: the game shows amounts with "$".
    w = r * 0.28
    s.path(f"M{f(cx + w)} {f(cy - r * 0.3)} C{f(cx + w * 0.6)} {f(cy - r * 0.45)} {f(cx - w * 1.3)} {f(cy - r * 0.42)} "
           f"{f(cx - w)} {f(cy - r * 0.12)} C{f(cx - w * 0.7)} {f(cy + r * 0.05)} {f(cx + w * 1.2)} {f(cy - r * 0.02)} "
           f"{f(cx + w)} {f(cy + r * 0.2)} C{f(cx + w * 0.8)} {f(cy + r * 0.45)} {f(cx - w * 0.6)} {f(cy + r * 0.42)} {f(cx - w)} {f(cy + r * 0.28)}",
           fill="none", stroke=P.GOLD_DARK, stroke_width=7, stroke_linecap="round")
    s.path(f"M{f(cx)} {f(cy - r * 0.55)} L{f(cx)} {f(cy + r * 0.55)}", stroke=P.GOLD_DARK, stroke_width=6,
           stroke_linecap="round", fill="none")


def g_lock(s, col=P.STONE_DARK, open_=False):
    shackle = "M40 60 L40 44 C40 16 88 16 88 44 L88 60" if not open_ else "M40 60 L40 44 C40 16 88 16 88 40"
    s.path(shackle, fill="none", stroke=darker(col, 0.2), stroke_width=12, stroke_linecap="round")
    s.path(rrect_path(24, 56, 80, 60, 14), fill=s.linear([(0, lighter(col, 0.3)), (1, col)]), **rim(col))
    s.circle(64, 80, 9, fill=darker(col, 0.45))
    s.rect(60, 82, 8, 18, 3, fill=darker(col, 0.45))


def g_ad(s):
    """Advertisement mark: a small screen with a play triangle."""
    col = P.VIOLET
    s.path(rrect_path(10, 22, 108, 80, 18), fill=s.linear([(0, lighter(col, 0.25)), (1, col)]), **rim(col))
    s.path("M52 44 L52 82 L86 63 Z", fill="#FFFFFF", stroke="#FFFFFF", stroke_width=6, stroke_linejoin="round")
    s.path("M44 104 L84 104", stroke=darker(col, 0.28), stroke_width=8, stroke_linecap="round", fill="none")
    s.path(star_path(106, 24, 16, 7, 4, -90), fill=P.GOLD, stroke=P.GOLD_DARK, stroke_width=3, stroke_linejoin="round")


def g_face(s, happy):
    col = "#FFC94A" if happy else "#9FB4C8"
    s.circle(64, 68, 54, fill=darker(col, 0.2))
    s.circle(64, 64, 54, fill=s.radial([(0, lighter(col, 0.3)), (1, col)], cy=0.35), **rim(col))
    ink = "#5A3A22" if happy else "#3E4E60"
    for x in (44, 84):
        if happy:
            s.path(f"M{x - 9} 56 Q{x} 44 {x + 9} 56", fill="none", stroke=ink, stroke_width=6, stroke_linecap="round")
        else:
            s.circle(x, 56, 6, fill=ink)
    if happy:
        s.path("M38 76 Q64 104 90 76 Q64 88 38 76 Z", fill=ink, stroke=ink, stroke_width=4, stroke_linejoin="round")
        for x in (32, 96):
            s.ellipse(x, 74, 9, 6, fill="#F07C6C", opacity=0.5)
    else:
        s.path("M44 92 Q64 76 84 92", fill="none", stroke=ink, stroke_width=6, stroke_linecap="round")
        s.path("M92 40 Q98 52 92 56 Q86 52 92 40 Z", fill="#7EC8F0")


def g_bulb(s, col="#FFFFFF"):
    s.path("M64 26 C44 26 34 42 36 56 C38 68 48 74 50 84 L78 84 C80 74 90 68 92 56 C94 42 84 26 64 26 Z", fill="#FFE27A",
           stroke=darker(P.SKY, 0.35), stroke_width=4, stroke_linejoin="round")
    s.rect(50, 86, 28, 8, 3, fill=col, stroke=darker(P.SKY, 0.35), stroke_width=3)
    s.rect(53, 96, 22, 8, 3, fill=col, stroke=darker(P.SKY, 0.35), stroke_width=3)
    s.path("M56 66 L60 56 L64 66 L68 56 L72 66", fill="none", stroke="#E0A020", stroke_width=3, stroke_linecap="round")


def g_sparkle(s):
    s.path(star_path(64, 64, 40, 12, 4, -90), fill="#FFFFFF", stroke=darker(P.ROSE, 0.3), stroke_width=4,
           stroke_linejoin="round")
    s.path(star_path(92, 36, 14, 5, 4, -90), fill="#FFF1A8", stroke=darker(P.ROSE, 0.3), stroke_width=3,
           stroke_linejoin="round")
    s.path(star_path(38, 92, 10, 4, 4, -90), fill="#FFF1A8", stroke=darker(P.ROSE, 0.3), stroke_width=3,
           stroke_linejoin="round")


def g_cross(s):
    d = "M52 30 H76 V52 H98 V76 H76 V98 H52 V76 H30 V52 H52 Z"
    s.path(d, fill="#FFFFFF", stroke=darker(P.GREEN, 0.35), stroke_width=5, stroke_linejoin="round")


def g_sun(s):
    for i in range(8):
        a = math.radians(i * 45)
        x1, y1 = 64 + 30 * math.cos(a), 64 + 30 * math.sin(a)
        x2, y2 = 64 + 42 * math.cos(a), 64 + 42 * math.sin(a)
        s.path(f"M{f(x1)} {f(y1)} L{f(x2)} {f(y2)}", stroke="#FFFFFF", stroke_width=7, stroke_linecap="round", fill="none")
    s.circle(64, 64, 24, fill="#FFFFFF")
    s.circle(56, 60, 3.5, fill="#C47A14")
    s.circle(72, 60, 3.5, fill="#C47A14")
    s.path("M54 70 Q64 80 74 70", fill="none", stroke="#C47A14", stroke_width=4, stroke_linecap="round")


def g_gear(s, col="#FFFFFF", ink=None, cx=64, cy=64, r=34):
    ink = ink or darker(P.VIOLET, 0.35)
    pts = []
    teeth = 8
    for i in range(teeth * 4):
        a = math.radians(i * 360 / (teeth * 4) + 5)
        rr = r if (i % 4) in (0, 1) else r * 0.78
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    s.poly(pts, fill=col, stroke=ink, stroke_width=4, stroke_linejoin="round")
    s.circle(cx, cy, r * 0.34, fill=darker(col, 0.0) if col != "#FFFFFF" else lighter(P.VIOLET, 0.2), stroke=ink,
             stroke_width=4)


def g_house(s, wall="#FFF3E0", roof=P.CORAL, cx=64, base=104, w=72):
    h = w * 0.62
    s.path(f"M{f(cx - w / 2)} {f(base)} V{f(base - h)} L{f(cx)} {f(base - h - w * 0.42)} L{f(cx + w / 2)} {f(base - h)} V{f(base)} Z",
           fill=wall, stroke=darker(roof, 0.3), stroke_width=4, stroke_linejoin="round")
    s.path(f"M{f(cx - w / 2 - 10)} {f(base - h + 4)} L{f(cx)} {f(base - h - w * 0.48)} L{f(cx + w / 2 + 10)} {f(base - h + 4)}",
           fill="none", stroke=roof, stroke_width=12, stroke_linecap="round", stroke_linejoin="round")
    s.path(rrect_path(cx - 10, base - 28, 20, 28, 6), fill=darker(roof, 0.2))
    s.circle(cx, base - h - 2, 6, fill="#FFE27A", stroke=darker(roof, 0.3), stroke_width=3)


def g_baby(s, cx, cy, r, cap):
    s.circle(cx, cy, r, fill="#F8D5BC", stroke="#C08A6A", stroke_width=3)
    s.path(f"M{f(cx - r)} {f(cy - r * 0.1)} A{f(r)} {f(r)} 0 0 1 {f(cx + r)} {f(cy - r * 0.1)} Q{f(cx)} {f(cy - r * 0.4)} {f(cx - r)} {f(cy - r * 0.1)} Z",
           fill=cap, stroke=darker(cap, 0.3), stroke_width=3)
    s.circle(cx, cy - r * 1.02, r * 0.18, fill=cap, stroke=darker(cap, 0.3), stroke_width=2)
    for dx in (-0.38, 0.38):
        s.circle(cx + dx * r, cy + r * 0.12, r * 0.1, fill="#3A2A26")
    s.path(f"M{f(cx - r * 0.25)} {f(cy + r * 0.42)} Q{f(cx)} {f(cy + r * 0.62)} {f(cx + r * 0.25)} {f(cy + r * 0.42)}",
           fill="none", stroke="#B24A4A", stroke_width=3, stroke_linecap="round")


def g_pill(s):
    s.group([
        f'<path d="{rrect_path(28, 48, 72, 32, 16)}" fill="#FFFFFF" stroke="{darker(P.TEAL, 0.35)}" stroke-width="4"/>',
        f'<path d="M64 48 H84 A16 16 0 0 1 84 80 H64 Z" fill="{P.RED}" stroke="{darker(P.TEAL, 0.35)}" stroke-width="4"/>',
    ], transform="rotate(-35 64 64)")
    s.path("M36 96 L52 96 M44 88 L44 104", stroke="#FFFFFF", stroke_width=6, stroke_linecap="round", fill="none")


def g_briefcase(s):
    ink = darker(P.SKY_DARK, 0.3)
    s.path("M50 40 V32 A6 6 0 0 1 56 26 H72 A6 6 0 0 1 78 32 V40", fill="none", stroke=ink, stroke_width=6)
    s.path(rrect_path(26, 40, 76, 58, 10), fill="#8B5E3C", stroke=ink, stroke_width=4)
    s.rect(26, 60, 76, 6, fill="#6B4428")
    s.rect(56, 56, 16, 14, 3, fill=P.GOLD, stroke=ink, stroke_width=3)


def g_scales(s):
    ink = "#5A4020"
    s.path("M64 28 V98 M44 100 H84 M30 40 H98", stroke=ink, stroke_width=6, stroke_linecap="round", fill="none")
    for x in (34, 94):
        s.path(f"M{x} 42 L{x - 14} 70 M{x} 42 L{x + 14} 70", stroke=ink, stroke_width=3, fill="none")
        s.path(f"M{x - 18} 70 Q{x} 86 {x + 18} 70 Z", fill="#FFE08A", stroke=ink, stroke_width=4, stroke_linejoin="round")
    s.circle(64, 28, 6, fill="#FFE08A", stroke=ink, stroke_width=3)


def g_computer(s):
    ink = "#2E3A4A"
    s.path(rrect_path(22, 28, 84, 58, 8), fill="#DDEBF8", stroke=ink, stroke_width=5)
    s.rect(30, 36, 68, 42, 4, fill=P.SKY)
    s.path("M40 70 L54 56 L64 64 L80 46 L90 54", fill="none", stroke="#FFFFFF", stroke_width=4, stroke_linecap="round",
           stroke_linejoin="round")
    s.path("M54 86 L50 100 H78 L74 86 Z", fill="#B8C4D0", stroke=ink, stroke_width=4, stroke_linejoin="round")


def g_note(s):
    ink = "#3A2A46"
    s.path("M50 32 L98 22 V82", fill="none", stroke=ink, stroke_width=7, stroke_linejoin="round")
    s.path("M50 32 V92", fill="none", stroke=ink, stroke_width=7)
    s.path("M50 32 L98 22 V36 L50 46 Z", fill=ink)
    s.ellipse(40, 92, 13, 10, fill="#FFFFFF", stroke=ink, stroke_width=4, transform="rotate(-20 40 92)")
    s.ellipse(88, 82, 13, 10, fill="#FFFFFF", stroke=ink, stroke_width=4, transform="rotate(-20 88 82)")


def g_rings(s):
    s.circle(50, 70, 24, fill="none", stroke="#FFE08A", stroke_width=9)
    s.circle(78, 70, 24, fill="none", stroke="#FFFFFF", stroke_width=9)
    s.circle(50, 70, 24, fill="none", stroke=P.GOLD_DARK, stroke_width=2)
    s.path(heart_path(64, 34, 12), fill="#FFFFFF", stroke=P.HEART_DARK, stroke_width=3)


def g_bottle(s):
    ink = darker(P.SKY, 0.4)
    s.path(rrect_path(46, 50, 36, 56, 12), fill="#FFFFFF", stroke=ink, stroke_width=4)
    s.rect(48, 70, 32, 34, 8, fill="#FFF1C8")
    s.rect(44, 40, 40, 12, 4, fill=P.ROSE, stroke=ink, stroke_width=4)
    s.path("M56 40 Q56 22 64 20 Q72 22 72 40 Z", fill="#FFE0B0", stroke=ink, stroke_width=4, stroke_linejoin="round")
    for y in (62, 74, 86):
        s.path(f"M70 {y} H80", stroke=ink, stroke_width=3, fill="none")


def g_trophy(s):
    ink = P.GOLD_DARK
    s.path("M40 26 H88 V48 C88 66 76 76 64 76 C52 76 40 66 40 48 Z", fill=s.linear([(0, "#FFE08A"), (1, P.GOLD)]),
           stroke=darker(ink, 0.2), stroke_width=4, stroke_linejoin="round")
    for side in (-1, 1):
        x = 64 + side * 24
        s.path(f"M{x} 34 H{x + side * 14} V44 C{x + side * 14} 56 {x + side * 4} 60 {x} 60", fill="none",
               stroke=darker(ink, 0.2), stroke_width=6, stroke_linecap="round")
    s.rect(58, 76, 12, 14, fill=P.GOLD, stroke=darker(ink, 0.2), stroke_width=3)
    s.path(rrect_path(40, 90, 48, 14, 4), fill="#8B5E3C", stroke=darker(ink, 0.3), stroke_width=3)
    s.path(star_path(64, 48, 12, 5), fill="#FFFFFF")


def g_chart(s):
    ink = "#3A4A5A"
    s.path("M24 104 H104", stroke=ink, stroke_width=6, stroke_linecap="round", fill="none")
    for x, h, c in ((32, 30, P.TEAL), (56, 54, P.SKY), (80, 72, P.CORAL)):
        s.path(rrect_path(x, 100 - h, 18, h, 4), fill=c, stroke=darker(c, 0.3), stroke_width=3)


def g_save(s):
    ink = "#2E4A66"
    s.path("M26 30 A6 6 0 0 1 32 24 H88 L102 38 V96 A6 6 0 0 1 96 102 H32 A6 6 0 0 1 26 96 Z", fill=P.SKY,
           stroke=ink, stroke_width=5, stroke_linejoin="round")
    s.rect(42, 24, 40, 26, 3, fill="#FFFFFF", stroke=ink, stroke_width=3)
    s.rect(70, 30, 6, 14, fill=ink)
    s.rect(38, 66, 52, 36, 4, fill="#FFF7EC", stroke=ink, stroke_width=3)


def g_pencil(s):
    s.group([
        f'<path d="M40 78 L82 36 L96 50 L54 92 Z" fill="{P.GOLD}" stroke="{P.GOLD_DARK}" stroke-width="4" stroke-linejoin="round"/>',
        f'<path d="M82 36 L88 30 A6 6 0 0 1 96 30 L102 36 A6 6 0 0 1 102 44 L96 50 Z" fill="{P.ROSE}" stroke="{P.ROSE_DARK}" stroke-width="4" stroke-linejoin="round"/>',
        '<path d="M40 78 L54 92 L32 100 Z" fill="#FCE3C0" stroke="#8B5E3C" stroke-width="4" stroke-linejoin="round"/>',
        '<path d="M32 100 L36 89 L43 96 Z" fill="#4A3428"/>',
    ])


def g_arrow_back(s):
    s.path("M76 28 L40 64 L76 100", fill="none", stroke="#FFFFFF", stroke_width=16, stroke_linecap="round",
           stroke_linejoin="round")


def g_pause(s, col="#FFFFFF"):
    s.rect(38, 30, 18, 68, 6, fill=col)
    s.rect(72, 30, 18, 68, 6, fill=col)


def g_play(s, col="#FFFFFF"):
    s.path("M44 30 L44 98 L98 64 Z", fill=col, stroke=col, stroke_width=8, stroke_linejoin="round")


def g_music(s, on=True):
    col = P.TEAL if on else P.STONE
    s.path("M48 36 L94 26 V84", fill="none", stroke=darker(col, 0.3), stroke_width=8, stroke_linejoin="round")
    s.path("M48 36 V94", fill="none", stroke=darker(col, 0.3), stroke_width=8)
    s.ellipse(38, 94, 13, 10, fill=col, stroke=darker(col, 0.3), stroke_width=4)
    s.ellipse(84, 84, 13, 10, fill=col, stroke=darker(col, 0.3), stroke_width=4)
    if not on:
        s.path("M24 24 L104 104", stroke=P.RED, stroke_width=9, stroke_linecap="round", fill="none")


def g_sound(s, on=True):
    col = P.TEAL if on else P.STONE
    s.path("M22 50 H42 L66 28 V100 L42 78 H22 Z", fill=col, stroke=darker(col, 0.3), stroke_width=5,
           stroke_linejoin="round")
    if on:
        for r in (18, 32):
            s.path(f"M{76} {64 - r} A{r} {r} 0 0 1 {76} {64 + r}", fill="none", stroke=darker(col, 0.3), stroke_width=7,
                   stroke_linecap="round")
    else:
        s.path("M80 48 L104 80 M104 48 L80 80", stroke=P.RED, stroke_width=8, stroke_linecap="round", fill="none")


def g_plus(s, col=P.TEAL):
    s.circle(64, 64, 46, fill=col, **rim(col))
    s.path("M64 40 V88 M40 64 H88", stroke="#FFFFFF", stroke_width=14, stroke_linecap="round", fill="none")


def g_check(s, col=P.GREEN):
    s.circle(64, 64, 46, fill=col, **rim(col))
    s.path("M42 66 L58 82 L88 48", stroke="#FFFFFF", stroke_width=13, stroke_linecap="round", stroke_linejoin="round",
           fill="none")


def g_star(s):
    s.path(star_path(64, 68, 50, 22), fill=s.linear([(0, "#FFE08A"), (1, P.GOLD)]), **rim(P.GOLD))


def g_family(s):
    g_baby_body = "#F8D5BC"
    for cx, cy, r, shirt in ((40, 50, 18, P.SKY), (88, 50, 18, P.ROSE), (64, 78, 13, P.GOLD)):
        s.path(f"M{cx - r * 1.3} {cy + r * 2.6} C{cx - r * 1.3} {cy + r * 1.1} {cx + r * 1.3} {cy + r * 1.1} {cx + r * 1.3} {cy + r * 2.6} Z",
               fill=shirt, stroke=darker(shirt, 0.3), stroke_width=3)
        s.circle(cx, cy, r, fill=g_baby_body, stroke="#C08A6A", stroke_width=3)


def g_clock(s):
    s.circle(64, 64, 46, fill="#FFFFFF", **rim(P.SKY))
    s.path("M64 36 V64 L82 76", stroke=P.INK, stroke_width=7, stroke_linecap="round", stroke_linejoin="round",
           fill="none")


def g_calendar(s):
    ink = darker(P.CORAL, 0.35)
    s.path(rrect_path(22, 30, 84, 74, 10), fill="#FFFFFF", stroke=ink, stroke_width=5)
    s.path("M22 40 A10 10 0 0 1 32 30 H96 A10 10 0 0 1 106 40 V52 H22 Z", fill=P.CORAL, stroke=ink, stroke_width=5)
    for x in (44, 84):
        s.rect(x - 4, 20, 8, 20, 4, fill=ink)
    for i in range(6):
        s.rect(34 + (i % 3) * 22, 62 + (i // 3) * 18, 14, 10, 2, fill=lighter(P.CORAL, 0.4))


def g_zoom(s):
    s.circle(54, 54, 28, fill="#DDEBF8", stroke=P.INK, stroke_width=8)
    s.path("M76 76 L102 102", stroke=P.INK, stroke_width=12, stroke_linecap="round", fill="none")


def g_corners(s, inward):
    # Four corner marks: pointing out to show the whole tree, in to go back.
    for sx, sy in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
        cx, cy = 64 - sx * 40, 64 - sy * 40
        if inward:
            cx, cy = 64 - sx * 16, 64 - sy * 16
        d = 20 * (-1 if inward else 1)
        s.path(f"M{f(cx)} {f(cy + sy * d)} L{f(cx)} {f(cy)} L{f(cx + sx * d)} {f(cy)}", fill="none", stroke=P.INK,
               stroke_width=10, stroke_linecap="round", stroke_linejoin="round")


def g_fit(s, inward):
    # A small family tree inside the corner marks.
    if not inward:
        s.path("M64 48 L46 74 M64 48 L82 74", stroke=P.INK, stroke_width=6, stroke_linecap="round", fill="none")
        for x, y, col in ((64, 46, P.SKY), (46, 78, P.ROSE), (82, 78, P.TEAL)):
            s.circle(x, y, 11, fill=col, stroke=P.INK, stroke_width=4)
    g_corners(s, inward)


def g_city(s):
    for x, w, h, c in ((18, 30, 56, P.SKY), (50, 30, 78, P.TEAL), (82, 28, 46, P.CORAL)):
        s.path(rrect_path(x, 106 - h, w, h, 4), fill=c, stroke=darker(c, 0.3), stroke_width=4)
        for yy in range(106 - h + 10, 100, 16):
            s.rect(x + 7, yy, 6, 7, 1, fill="#FFF3B0")
            s.rect(x + w - 13, yy, 6, 7, 1, fill="#FFF3B0")


def g_no(s, col=P.RED):
    s.circle(64, 64, 46, fill=col, **rim(col))
    s.path("M46 46 L82 82 M82 46 L46 82", stroke="#FFFFFF", stroke_width=13, stroke_linecap="round", fill="none")


def g_off_mark(s):
    """Laid over a switch's icon when the setting is off."""
    s.circle(64, 64, 50, fill="none", stroke=P.RED, stroke_width=12)
    s.path("M30 30 L98 98", stroke=P.RED, stroke_width=12, stroke_linecap="round", fill="none")


def g_stamp(s):
    """Bought mark: a round gold seal with a check, tilted like a stamp."""
    g = [
        f'<circle cx="64" cy="64" r="52" fill="{P.GOLD}" stroke="{P.GOLD_DARK}" stroke-width="5"/>',
        '<circle cx="64" cy="64" r="40" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-dasharray="7 5"/>',
        '<path d="M42 66 L58 82 L88 48" fill="none" stroke="#FFFFFF" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>',
    ]
    s.group(g, transform="rotate(-14 64 64)")


def hand(s):
    """Pointing hand for the tutorial: the fingertip is the top-left point (20, 8)."""
    skin, ink = "#FFE0C4", "#8B5E3C"
    d = ("M30 14 C30 6 44 6 44 14 L44 56 L48 56 L48 44 C48 36 62 36 62 44 L62 58 L66 58 L66 50 C66 42 80 42 80 50 "
         "L80 62 L84 62 L84 58 C84 50 98 50 98 58 L98 88 C98 108 86 122 66 122 L56 122 C42 122 34 114 28 104 "
         "L12 76 C8 68 18 60 26 66 L30 72 Z")
    s.path(d, fill=skin, stroke=ink, stroke_width=5, stroke_linejoin="round")
    s.path("M48 56 L48 70 M66 58 L66 72 M84 62 L84 74", stroke=ink, stroke_width=3, stroke_linecap="round", fill="none")
    s.rect(44, 112, 48, 14, 5, fill=P.SKY, stroke=P.SKY_DARK, stroke_width=3)


def loading_ring(s):
    """Ring of dots that fade around the circle; turning it reads as progress."""
    n = 12
    for i in range(n):
        a = math.radians(-90 + i * 360 / n)
        t = i / (n - 1)
        col = mix(lighter(P.CORAL, 0.7), P.CORAL, t)
        s.circle(64 + 46 * math.cos(a), 64 + 46 * math.sin(a), 5 + 6 * t, fill=col)


# --- catalogue ---------------------------------------------------------------

def on_medallion(col, glyph):
    def draw(s):
        medallion(s, col)
        glyph(s)
    return draw


ICONS = {
    "icons/heart": lambda s: g_heart(s),
    "icons/coin": lambda s: g_coin(s),
    "icons/lock": lambda s: g_lock(s),
    "icons/unlock": lambda s: g_lock(s, P.TEAL, open_=True),
    "icons/ad": g_ad,
    "icons/face_happy": lambda s: g_face(s, True),
    "icons/face_unhappy": lambda s: g_face(s, False),
    "icons/stat_zhis": on_medallion(P.STATS["zhis"][0], g_bulb),
    "icons/stat_meil": on_medallion(P.STATS["meil"][0], g_sparkle),
    "icons/stat_jiank": on_medallion(P.STATS["jiank"][0], g_cross),
    "icons/stat_kuail": on_medallion(P.STATS["kuail"][0], g_sun),
    "icons/stat_shul": on_medallion(P.STATS["shul"][0], lambda s: g_gear(s)),
    "icons/ach_love": on_medallion(P.ROSE, g_rings),
    "icons/ach_home": on_medallion(P.TEAL, lambda s: g_house(s, base=100, w=64)),
    "icons/ach_yaoji": on_medallion("#6CC2B0", g_pill),
    "icons/ach_guanli": on_medallion(P.SKY, g_briefcase),
    "icons/ach_erbaby": on_medallion("#F5A93B", lambda s: (g_baby(s, 46, 68, 20, P.SKY), g_baby(s, 82, 68, 20, P.ROSE))),
    "icons/ach_falv": on_medallion("#C9A27E", g_scales),
    "icons/ach_diannao": on_medallion("#7FB2E0", g_computer),
    "icons/ach_yinyue": on_medallion(P.VIOLET, lambda s: g_note(s)),
    "icons/ach_sanbaby": on_medallion(P.CORAL, lambda s: (g_baby(s, 40, 76, 16, P.SKY), g_baby(s, 88, 76, 16, P.ROSE),
                                                           g_baby(s, 64, 48, 16, P.GREEN))),
    "icons/ach_baby": on_medallion("#F2B8C6", g_bottle),
    "icons/trophy": g_trophy,
    "icons/chart": g_chart,
    "icons/save": g_save,
    "icons/settings": lambda s: g_gear(s, P.STONE, darker(P.STONE, 0.45), r=46),
    "icons/pencil": g_pencil,
    "icons/back": lambda s: (s.circle(64, 64, 54, fill=P.CORAL, **rim(P.CORAL)), g_arrow_back(s)),
    "icons/pause": lambda s: (s.circle(64, 64, 54, fill=P.CORAL, **rim(P.CORAL)), g_pause(s)),
    "icons/play": lambda s: (s.circle(64, 64, 54, fill=P.TEAL, **rim(P.TEAL)), g_play(s)),
    "icons/music_on": lambda s: g_music(s, True),
    "icons/music_off": lambda s: g_music(s, False),
    "icons/sound_on": lambda s: g_sound(s, True),
    "icons/sound_off": lambda s: g_sound(s, False),
    "icons/plus": lambda s: g_plus(s),
    "icons/check": lambda s: g_check(s),
    "icons/cross": lambda s: g_no(s),
    "icons/off_mark": g_off_mark,
    "icons/stamp_bought": g_stamp,
    "icons/star": g_star,
    "icons/family": g_family,
    "icons/home": lambda s: g_house(s),
    "icons/city": g_city,
    "icons/clock": g_clock,
    "icons/calendar": g_calendar,
    "icons/zoom": g_zoom,
    "icons/fit_all": lambda s: g_fit(s, False),
    "icons/fit_back": lambda s: g_fit(s, True),
    "icons/loading_ring": loading_ring,
    "guide/hand": hand,
}


def make():
    out = []
    for rel, draw in ICONS.items():
        s = Svg(S, S)
        draw(s)
        out.append(s.save(rel))
    return out


if __name__ == "__main__":
    print(len(make()), "icons")
