"""The panel skin: backgrounds, title bars, buttons, bars, slider, tabs, cards,
rows, input frame, toggles, plus the family-node, tile and guide pictures.

Every picture is listed in SKIN with its use, its size, the 9-slice border
that keeps its corners round when stretched, and the text to put on it;
assets/ui/skin.md is written from the same list so the two never drift.
"""

import math

from svg import Svg, f, rrect_path, heart_path, star_path, darker, lighter, mix
import palette as P
import icons

SKIN = []  # (path, w, h, border or None, use, text)


def item(path, w, h, border, use, text=""):
    def deco(fn):
        SKIN.append((path, w, h, border, use, text, fn))
        return fn
    return deco


# --- shared shapes ---------------------------------------------------------

def raised(s, w, h, r, face, lip=8, pressed=False, outline=None):
    """A face sitting on a darker lip; pressed drops the face onto the lip."""
    fh = h - lip
    s.path(rrect_path(0, lip, w, fh, r), fill=darker(face, 0.3))
    y = lip if pressed else 0
    top = face if not pressed else darker(face, 0.08)
    s.path(rrect_path(0, y, w, fh, r), fill=s.linear([(0, lighter(top, 0.18)), (1, top)]),
           stroke=outline, stroke_width=3 if outline else None)
    if not pressed:
        s.path(rrect_path(r * 0.5, y + 6, w - r, fh * 0.36, min(r, fh * 0.18)), fill="#FFFFFF", opacity=0.22)


def button(name, w, h, face, use, text, border=(48, 40, 48, 48), outline=None):
    r = min(40, h * 0.34)
    item(f"ui/{name}", w, h, border, use, text)(lambda s: raised(s, w, h, r, face, outline=outline))
    item(f"ui/{name}_pressed", w, h, border, f"pressed look of {name}", text)(
        lambda s: raised(s, w, h, r, face, pressed=True, outline=outline))


# --- panels ----------------------------------------------------------------

@item("ui/panel_bg", 600, 800, (56, 56, 56, 64), "background of every pop-up dialog (child 'roleback')",
      f"title/body text {P.INK}, body >= 26 px, secondary {P.INK_SOFT} 24 px")
def panel_bg(s):
    s.path(rrect_path(0, 12, 600, 788, 40), fill=P.TAN)
    s.path(rrect_path(0, 0, 600, 788, 40), fill=P.SAND)
    s.path(rrect_path(10, 10, 580, 768, 32), fill=s.linear([(0, P.CREAM), (1, "#FFF1DF")]))
    s.path(rrect_path(18, 18, 564, 752, 26), fill="none", stroke=P.SAND, stroke_width=2, stroke_dasharray="10 8",
           stroke_opacity=0.8)


@item("ui/panel_title", 560, 104, (56, 40, 56, 48), "title bar across the top of a dialog",
      "title text #FFFFFF 36 px, outline " + P.CORAL_DARK)
def panel_title(s):
    s.path(rrect_path(0, 10, 560, 94, 36), fill=P.CORAL_DARK)
    s.path(rrect_path(0, 0, 560, 94, 36), fill=s.linear([(0, "#F9A37A"), (1, P.CORAL)]))
    s.path(rrect_path(18, 8, 524, 26, 13), fill="#FFFFFF", opacity=0.22)


@item("ui/panel_inset", 560, 400, (32, 32, 32, 32), "recessed text area inside a dialog (privacy text, event text)",
      f"text {P.INK} 26 px")
def panel_inset(s):
    s.path(rrect_path(0, 0, 560, 400, 24), fill="#F3DEC4")
    s.path(rrect_path(0, 4, 560, 396, 24), fill=P.PAPER)


@item("ui/screen_bg", 720, 1280, None, "full-screen background of the loading and main screens (drawn unstretched)",
      f"text {P.INK}")
def screen_bg(s):
    s.rect(0, 0, 720, 1280, fill=s.linear([(0, "#BFE3F2"), (0.55, "#FDF1DF"), (1, "#F7DDBE")]))
    s.circle(560, 220, 90, fill="#FFF4C8", opacity=0.8)
    for cx, cy, rx in ((140, 180, 90), (620, 340, 70), (330, 120, 60)):
        s.ellipse(cx, cy, rx, rx * 0.38, fill="#FFFFFF", opacity=0.7)
        s.ellipse(cx + rx * 0.3, cy - rx * 0.2, rx * 0.55, rx * 0.35, fill="#FFFFFF", opacity=0.7)
    s.path("M0 980 C160 900 300 940 420 910 C540 880 640 900 720 870 V1280 H0 Z", fill="#BFDDA6")
    s.path("M0 1060 C180 1000 360 1060 520 1020 C620 996 680 1010 720 1000 V1280 H0 Z", fill="#A3CF8A")


@item("ui/loading_bg", 720, 1280, None, "loading screen background with the game's emblem (drawn unstretched)",
      f"text {P.INK} 28 px on the lower third")
def loading_bg(s):
    screen_bg(s)
    s.circle(360, 520, 190, fill="#FFFFFF", opacity=0.55)
    s.circle(360, 520, 150, fill=P.CREAM, stroke=P.SAND, stroke_width=6)
    emblem(s, 360, 520, 1.0)


def emblem(s, cx, cy, k):
    """The game's mark: a warm house holding a heart (also the application icon)."""
    w = 180 * k
    base = cy + 80 * k
    h = w * 0.6
    s.path(f"M{f(cx - w / 2)} {f(base)} V{f(base - h)} L{f(cx)} {f(base - h - w * 0.42)} L{f(cx + w / 2)} {f(base - h)} V{f(base)} Z",
           fill="#FFE3C4", stroke=P.CORAL_DARK, stroke_width=6 * k, stroke_linejoin="round")
    s.path(f"M{f(cx - w / 2 - 16 * k)} {f(base - h + 6 * k)} L{f(cx)} {f(base - h - w * 0.5)} L{f(cx + w / 2 + 16 * k)} {f(base - h + 6 * k)}",
           fill="none", stroke=P.CORAL, stroke_width=24 * k, stroke_linecap="round", stroke_linejoin="round")
    s.path(heart_path(cx, base - h * 0.5, 34 * k), fill=P.HEART, stroke=P.HEART_DARK, stroke_width=5 * k)


@item("ui/love_bg", 720, 1280, None, "love screen background (drawn unstretched)", f"text {P.INK} on the cards")
def love_bg(s):
    s.rect(0, 0, 720, 1280, fill=s.linear([(0, "#FDE3EA"), (0.6, "#FFF1E8"), (1, "#FCE0D2")]))
    import random
    rnd = random.Random(11)
    for _ in range(26):
        x, y, k = rnd.uniform(0, 720), rnd.uniform(0, 1280), rnd.uniform(12, 34)
        s.path(heart_path(x, y, k), fill=rnd.choice([P.ROSE, P.HEART, "#FFFFFF"]), opacity=0.16)


@item("ui/top_bar", 720, 150, (40, 0, 40, 40), "top band of the full-screen love and building screens (counters, back button)",
      f"text {P.INK} 30 px")
def top_bar(s):
    s.path("M0 0 H720 V118 A32 32 0 0 1 688 150 H32 A32 32 0 0 1 0 118 Z", fill=P.TAN, opacity=0.7)
    s.path("M0 0 H720 V110 A32 32 0 0 1 688 142 H32 A32 32 0 0 1 0 110 Z", fill=P.CREAM)
    s.rect(0, 0, 720, 8, fill=P.SAND, opacity=0.5)


@item("ui/dim", 16, 16, (0, 0, 0, 0), "full-screen dimming behind pop-ups and the guide (stretch over the canvas)")
def dim(s):
    s.rect(0, 0, 16, 16, fill=P.NIGHT, opacity=0.6)


@item("ui/toast", 560, 120, (48, 48, 48, 48), "short message holder (lock message, hints)", "text #FFFFFF 28 px")
def toast(s):
    s.path(rrect_path(0, 0, 560, 120, 44), fill=P.NIGHT, opacity=0.86)
    s.path(rrect_path(6, 6, 548, 108, 38), fill="none", stroke="#FFFFFF", stroke_width=2, stroke_opacity=0.25)


@item("ui/bubble", 600, 240, (48, 48, 48, 48), "tutorial text bubble", f"text {P.INK} 28 px")
def bubble(s):
    s.path(rrect_path(0, 8, 600, 232, 40), fill=P.TAN)
    s.path(rrect_path(0, 0, 600, 228, 40), fill=P.CREAM, stroke=P.SAND, stroke_width=4)


# --- buttons ---------------------------------------------------------------

button("btn_primary", 600, 120, P.CORAL, "main action (confirm, buy, continue)",
       "label #FFFFFF 34 px, outline " + P.CORAL_DARK)
button("btn_secondary", 600, 120, P.TEAL, "second action (agree, place, level up)",
       "label #FFFFFF 34 px, outline " + P.TEAL_DARK)
button("btn_neutral", 600, 120, "#F3E6D4", "quiet action (cancel, decline, back)", f"label {P.INK} 32 px",
       outline=P.SAND)
button("btn_danger", 600, 120, P.RED, "destructive action (sell, dismiss)", "label #FFFFFF 32 px")


@item("ui/btn_disabled", 600, 120, (48, 40, 48, 48), "any button that cannot be used now (not enough money)",
      "label #FFFFFF 32 px at 80% alpha")
def btn_disabled(s):
    raised(s, 600, 120, 40, P.STONE)


def option(s, pressed, ad):
    w, h = 640, 132
    face = "#FFFFFF" if not ad else "#F1ECFB"
    edge = P.CORAL if not ad else P.VIOLET
    lip = 8
    s.path(rrect_path(0, lip, w, h - lip, 36), fill=darker(edge, 0.15))
    y = lip if pressed else 0
    s.path(rrect_path(0, y, w, h - lip, 36), fill=edge)
    s.path(rrect_path(5, y + 5, w - 10, h - lip - 10, 31), fill=face if not pressed else darker(face, 0.05))
    if ad:
        # The mark sits inside the left border so stretching never distorts it.
        g = Svg(128, 128)
        g._gid = s._gid + 100  # keep gradient ids unique once merged
        icons.g_ad(g)
        s.defs.extend(g.defs)
        s.group(g.body, transform=f"translate(18 {f(y + (h - lip - 80) / 2)}) scale(0.625)")


@item("ui/btn_option", 640, 132, (48, 40, 48, 48), "event option button (label left, chance pill right)",
      f"label {P.INK} 30 px; chance/money in their colour tags")
def btn_option(s):
    option(s, False, False)


@item("ui/btn_option_pressed", 640, 132, (48, 40, 48, 48), "pressed event option", f"label {P.INK} 30 px")
def btn_option_pressed(s):
    option(s, True, False)


@item("ui/btn_option_ad", 640, 132, (120, 40, 48, 48),
      "event option that plays a rewarded advertisement; advertisement mark built in at the left",
      f"label {P.INK} 30 px, start text 120 px from the left")
def btn_option_ad(s):
    option(s, False, True)


@item("ui/btn_option_ad_pressed", 640, 132, (120, 40, 48, 48), "pressed advertisement option", f"label {P.INK} 30 px")
def btn_option_ad_pressed(s):
    option(s, True, True)


def round_btn(s, pressed, face=P.CREAM, edge=P.SAND, size=112):
    r = size / 2
    s.circle(r, r + 5, r - 2, fill=darker(edge, 0.25))
    y = 5 if pressed else 0
    s.circle(r, r - 2 + y, r - 4, fill=face if not pressed else darker(face, 0.06), stroke=edge, stroke_width=4)


@item("ui/btn_round", 112, 112, None, "round icon button of the main screen (put an icon 72 px on it)")
def btn_round(s):
    round_btn(s, False)


@item("ui/btn_round_pressed", 112, 112, None, "pressed round icon button")
def btn_round_pressed(s):
    round_btn(s, True)


def close_btn(s, pressed):
    round_btn(s, pressed, face=P.CORAL, edge=P.CORAL_DARK, size=80)
    y = 5 if pressed else 0
    s.path(f"M27 {25 + y} L53 {51 + y} M53 {25 + y} L27 {51 + y}", stroke="#FFFFFF", stroke_width=9,
           stroke_linecap="round", fill="none")


@item("ui/btn_close", 80, 80, None, "close button at a dialog's top-right corner (draw at 80x80)")
def btn_close(s):
    close_btn(s, False)


@item("ui/btn_close_pressed", 80, 80, None, "pressed close button")
def btn_close_pressed(s):
    close_btn(s, True)


# --- bars, slider, toggles -----------------------------------------------

@item("ui/bar_track", 480, 36, (18, 18, 18, 18), "empty part of progress and stat bars (loading bar too)")
def bar_track(s):
    s.path(rrect_path(0, 0, 480, 36, 18), fill="#D9C2A6")
    s.path(rrect_path(3, 5, 474, 28, 14), fill="#F0E2CF")


def bar_fill(name, col, use):
    @item(f"ui/{name}", 480, 36, (18, 18, 18, 18), use, "value text #FFFFFF 24 px, outline " + darker(col, 0.3))
    def draw(s):
        s.path(rrect_path(0, 0, 480, 36, 18), fill=darker(col, 0.2))
        s.path(rrect_path(0, 0, 480, 32, 16), fill=s.linear([(0, lighter(col, 0.25)), (1, col)]))
        s.path(rrect_path(12, 5, 456, 9, 4.5), fill="#FFFFFF", opacity=0.35)


bar_fill("bar_fill", P.CORAL, "filled part of the loading bar and generic progress (use Image fill amount)")
bar_fill("bar_fill_green", P.GREEN, "filled part of a gain/health bar")
for key, label in (("zhis", "intelligence"), ("meil", "charm"), ("jiank", "health"), ("kuail", "happiness"),
                   ("shul", "proficiency")):
    bar_fill(f"bar_fill_{key}", P.STATS[key][0], f"filled part of the {label} bar")


@item("ui/slider_track", 480, 24, (12, 12, 12, 12), "zoom and volume slider track")
def slider_track(s):
    s.path(rrect_path(0, 0, 480, 24, 12), fill="#D9C2A6")
    s.path(rrect_path(2, 4, 476, 18, 9), fill="#EFE0CB")


@item("ui/slider_fill", 480, 24, (12, 12, 12, 12), "slider fill (zoom slider's fill bar)")
def slider_fill(s):
    s.path(rrect_path(0, 0, 480, 24, 12), fill=s.linear([(0, lighter(P.TEAL, 0.2)), (1, P.TEAL)]))
    s.path(rrect_path(10, 4, 460, 6, 3), fill="#FFFFFF", opacity=0.35)


@item("ui/slider_knob", 64, 64, None, "slider handle (draw at 56-64 px)")
def slider_knob(s):
    s.circle(32, 35, 27, fill=P.TEAL_DARK)
    s.circle(32, 31, 27, fill=s.radial([(0, "#FFFFFF"), (1, "#F3E6D4")], cy=0.35), stroke=P.TEAL, stroke_width=5)
    s.circle(32, 31, 8, fill=P.TEAL)


def toggle(s, on):
    col = P.TEAL if on else P.STONE
    s.path(rrect_path(0, 4, 128, 68, 34), fill=darker(col, 0.25))
    s.path(rrect_path(0, 0, 128, 68, 34), fill=col)
    kx = 94 if on else 34
    s.circle(kx, 36, 26, fill=darker(col, 0.3), opacity=0.5)
    s.circle(kx, 33, 26, fill="#FFFFFF")
    if on:
        s.path("M24 34 L34 44 L50 24", stroke="#FFFFFF", stroke_width=7, stroke_linecap="round",
               stroke_linejoin="round", fill="none")
    else:
        s.path("M80 24 L100 44 M100 24 L80 44", stroke="#FFFFFF", stroke_width=7, stroke_linecap="round", fill="none")


@item("ui/toggle_on", 128, 72, None, "settings switch, on (music, sound)")
def toggle_on(s):
    toggle(s, True)


@item("ui/toggle_off", 128, 72, None, "settings switch, off")
def toggle_off(s):
    toggle(s, False)


# --- tabs, cards, rows, fields ---------------------------------------------

def tab(s, on):
    face = P.CORAL if on else "#F3E6D4"
    d = "M0 88 V28 A28 28 0 0 1 28 0 H192 A28 28 0 0 1 220 28 V88 Z"
    s.path(d, fill=face, stroke=P.CORAL_DARK if on else P.SAND, stroke_width=3)
    if on:
        s.path(rrect_path(16, 8, 188, 20, 10), fill="#FFFFFF", opacity=0.25)


@item("ui/tab_on", 220, 88, (32, 32, 32, 8), "selected tab (main screen home/love/building tabs, tab highlight)",
      "label #FFFFFF 30 px")
def tab_on(s):
    tab(s, True)


@item("ui/tab_off", 220, 88, (32, 32, 32, 8), "unselected tab", f"label {P.INK_SOFT} 28 px")
def tab_off(s):
    tab(s, False)


def card(s, face, edge, ribbon=None):
    s.path(rrect_path(0, 8, 640, 212, 28), fill=darker(edge, 0.15))
    s.path(rrect_path(0, 0, 640, 212, 28), fill=edge)
    s.path(rrect_path(4, 4, 632, 204, 24), fill=face)
    if ribbon:
        s.path(rrect_path(4, 4, 16, 204, 8), fill=ribbon)


@item("ui/card", 640, 220, (36, 36, 36, 44), "list card (love offers, achievements, save slots, interview jobs)",
      f"title {P.INK} 30 px, text {P.INK_SOFT} 24 px")
def card_plain(s):
    card(s, "#FFFFFF", P.SAND)


@item("ui/card_done", 640, 220, (36, 36, 36, 44), "reached achievement / chosen card (gold edge)",
      f"title {P.INK} 30 px")
def card_done(s):
    card(s, "#FFF9E6", P.GOLD, ribbon=P.GOLD)


@item("ui/card_locked", 640, 220, (36, 36, 36, 44), "locked or unreached card (greyed)", f"text {P.INK_SOFT} 26 px")
def card_locked(s):
    card(s, "#EEE8E2", "#CFC5BA")


@item("ui/row", 640, 140, (32, 32, 32, 36), "list row with a person or building (building dialog, picker, statistics)",
      f"name {P.INK} 28 px, numbers {P.INK} 26 px")
def row(s):
    s.path(rrect_path(0, 6, 640, 134, 24), fill="#E2CBAE")
    s.path(rrect_path(0, 0, 640, 134, 24), fill="#FFFFFF", stroke="#EAD8C2", stroke_width=2)


@item("ui/row_alt", 640, 140, (32, 32, 32, 36), "alternate list row (zebra striping)", f"text {P.INK} 26 px")
def row_alt(s):
    s.path(rrect_path(0, 6, 640, 134, 24), fill="#E2CBAE")
    s.path(rrect_path(0, 0, 640, 134, 24), fill=P.PAPER, stroke="#EAD8C2", stroke_width=2)


@item("ui/row_empty", 640, 140, (32, 32, 32, 32), "empty slot row (tap to place someone); put icons/plus on it",
      f"text {P.INK_SOFT} 26 px")
def row_empty(s):
    s.path(rrect_path(3, 3, 634, 134, 24), fill="#FFFFFF", fill_opacity=0.5, stroke=P.TAN, stroke_width=4,
           stroke_dasharray="16 10")


@item("ui/input_frame", 560, 96, (28, 28, 28, 28), "text input field frame (family name)", f"text {P.INK} 32 px; hint {P.STONE_DARK}")
def input_frame(s):
    s.path(rrect_path(0, 0, 560, 96, 24), fill=P.SAND)
    s.path(rrect_path(4, 4, 552, 88, 20), fill="#FFFFFF")
    s.path(rrect_path(4, 4, 552, 12, 6), fill="#000000", opacity=0.05)


@item("ui/pill", 240, 64, (32, 32, 32, 32), "counter capsule on the main and map screens (money, hearts, date); icon at its left",
      f"text {P.INK} 28 px, money in its colour tags")
def pill(s):
    s.path(rrect_path(0, 4, 240, 60, 30), fill=P.TAN, opacity=0.8)
    s.path(rrect_path(0, 0, 240, 58, 29), fill=P.CREAM, stroke=P.SAND, stroke_width=3)


@item("ui/chance_pill", 140, 56, (28, 28, 28, 28), "chance of an option (\"80%\")", "text #FFFFFF 26 px")
def chance_pill(s):
    s.path(rrect_path(0, 0, 140, 56, 28), fill=P.TEAL)
    s.path(rrect_path(8, 4, 124, 14, 7), fill="#FFFFFF", opacity=0.25)


@item("ui/badge_dot", 40, 40, None, "red notification dot (new offer)", "digit #FFFFFF 22 px")
def badge_dot(s):
    s.circle(20, 20, 18, fill=P.RED, stroke="#FFFFFF", stroke_width=4)


@item("ui/major_mark", 44, 44, None, "star on the profession option that matches the member's college major")
def major_mark(s):
    s.circle(22, 22, 20, fill=P.GOLD, stroke="#FFFFFF", stroke_width=3)
    s.path(star_path(22, 23, 13, 6), fill="#FFFFFF")


@item("ui/divider", 560, 8, (4, 0, 4, 0), "thin separator line between sections")
def divider(s):
    s.path(rrect_path(0, 2, 560, 4, 2), fill=P.SAND)


@item("ui/map_bg", 2160, 1000, None, "the wide draggable building map behind the tiles (drawn unstretched)")
def map_bg(s):
    s.rect(0, 0, 2160, 1000, fill=s.linear([(0, "#CDEBB8"), (1, "#A9D88E")]))
    # Roads: one long avenue and cross streets between tile columns.
    s.rect(0, 470, 2160, 60, fill="#E9DCC6")
    s.rect(0, 496, 2160, 8, fill="#FFFFFF", opacity=0.7)
    for x in range(150, 2160, 360):
        s.rect(x, 0, 44, 1000, fill="#E9DCC6")
    import random
    rnd = random.Random(7)
    for _ in range(60):
        x, y = rnd.uniform(0, 2160), rnd.uniform(0, 1000)
        if 450 < y < 550:
            continue
        r = rnd.uniform(14, 26)
        s.circle(x, y + r * 0.5, r, fill="#6FAE5A")
        s.circle(x, y, r, fill="#86C46C")
    for _ in range(40):
        x, y = rnd.uniform(0, 2160), rnd.uniform(0, 1000)
        s.circle(x, y, 4, fill=rnd.choice(["#FFFFFF", "#FFE27A", "#F7A8B8"]))


# --- building tiles ----------------------------------------------------------

def tile(s, face, edge):
    s.path(rrect_path(0, 10, 300, 330, 32), fill=darker(edge, 0.15))
    s.path(rrect_path(0, 0, 300, 330, 32), fill=edge)
    s.path(rrect_path(6, 6, 288, 318, 27), fill=s.linear([(0, lighter(face, 0.35)), (1, face)]))
    s.path(rrect_path(18, 230, 264, 84, 18), fill="#FFFFFF", opacity=0.55)


@item("icons/unit_green", 300, 340, (40, 40, 40, 48), "background of an owned building tile (unitGreen)",
      f"name {P.INK} 28 px on the light band, numbers 24 px")
def unit_green(s):
    tile(s, "#9ED98A", "#5AAE5E")


@item("icons/unit_grey", 300, 340, (40, 40, 40, 48), "background of a building slot not yet owned (unitHui)",
      f"price {P.INK} 28 px on the light band")
def unit_grey(s):
    tile(s, "#D9D4CE", "#A9A29A")


# --- family nodes --------------------------------------------------------------

def node_bg(s, col):
    s.path(rrect_path(0, 10, 300, 300, 60), fill=darker(col, 0.3))
    s.path(rrect_path(0, 0, 300, 300, 60), fill=col)
    s.path(rrect_path(10, 10, 280, 280, 52), fill=s.radial([(0, lighter(col, 0.75)), (1, lighter(col, 0.35))], cy=0.4))


@item("family/node_bg_boy", 300, 310, None, "member node background, boy (iconbackground_light[0])")
def node_boy(s):
    node_bg(s, P.SKY)


@item("family/node_bg_girl", 300, 310, None, "member node background, girl (iconbackground_light[1])")
def node_girl(s):
    node_bg(s, P.ROSE)


@item("family/node_bg_dark", 300, 310, None, "member node background of a dead person (iconbackground_dark)")
def node_dark(s):
    node_bg(s, P.SLATE)


def badge(s, col, dead=False):
    # A light face with a rim in the person's colour: the age digits are drawn in
    # the boy's blue or the girl's red and must read on it.
    s.path(rrect_path(0, 6, 120, 66, 33), fill=darker(col, 0.3))
    face = "#E8E4DF" if dead else "#FFFFFF"
    s.path(rrect_path(0, 0, 120, 66, 33), fill=face, stroke=col, stroke_width=6)
    if dead:
        # A small flower at the left edge: remembrance, away from the age digits.
        for i in range(5):
            a = math.radians(-90 + i * 72)
            s.circle(20 + 6 * math.cos(a), 33 + 6 * math.sin(a), 5, fill=col)
        s.circle(20, 33, 3.5, fill="#E9E2C8")


@item("family/badge_boy", 120, 72, None, "sex badge behind the age, living boy (iconbackground_liveing[0])",
      "age digits in the boy's blue, 36 px bold")
def badge_boy(s):
    badge(s, P.SKY)


@item("family/badge_girl", 120, 72, None, "sex badge behind the age, living girl (iconbackground_liveing[1])",
      "age digits in the girl's red, 36 px bold")
def badge_girl(s):
    badge(s, P.ROSE)


@item("family/badge_dead", 120, 72, None, "badge behind the age of a dead person (iconbackground_dead)",
      "age digits in the person's colour, 36 px, start 36 px from the left")
def badge_dead(s):
    badge(s, P.SLATE, dead=True)


@item("family/name_plate", 300, 120, (40, 40, 40, 40), "name and income plate under a member node",
      f"name {P.INK} 32 px, income in its colour tags 28 px")
def name_plate(s):
    s.path(rrect_path(0, 6, 300, 114, 36), fill=P.TAN, opacity=0.8)
    s.path(rrect_path(0, 0, 300, 110, 36), fill=P.CREAM, stroke=P.SAND, stroke_width=4)


@item("family/line", 16, 16, None, "colour swatch of the tree lines (warm brown)")
def line(s):
    s.rect(0, 0, 16, 16, fill="#B98A62")


# --- guide ------------------------------------------------------------------

@item("guide/mask", 16, 16, (0, 0, 0, 0), "dark overlay of the highlight mask; the hole is cut by the mask widget")
def mask(s):
    s.rect(0, 0, 16, 16, fill=P.NIGHT, opacity=0.7)


@item("guide/highlight", 200, 200, (48, 48, 48, 48), "glowing frame drawn around the highlighted element")
def highlight(s):
    s.path(rrect_path(4, 4, 192, 192, 36), fill="none", stroke="#FFE27A", stroke_width=8)
    s.path(rrect_path(12, 12, 176, 176, 30), fill="none", stroke="#FFFFFF", stroke_width=3, stroke_opacity=0.8)


@item("icon/hearthline", 256, 256, None, "application icon (window icon, desktop entry)")
def app_icon(s):
    s.path(rrect_path(0, 0, 256, 256, 56), fill=s.linear([(0, "#FFF3DC"), (1, "#FFC97A")]))
    s.path(rrect_path(8, 8, 240, 240, 50), fill="none", stroke="#FFFFFF", stroke_width=4, stroke_opacity=0.5)
    s.ellipse(128, 204, 80, 11, fill="#000000", opacity=0.1)
    emblem(s, 128, 134, 0.8)


def make():
    out = []
    for path, w, h, border, use, text, fn in SKIN:
        s = Svg(w, h)
        fn(s)
        out.append(s.save(path))
    return out


def skin_table():
    rows = ["| picture | size | 9-slice border (l, t, r, b) | use | text on it |",
            "|---|---|---|---|---|"]
    for path, w, h, border, use, text, fn in SKIN:
        b = ", ".join(str(x) for x in border) if border else "no (draw at its size or scale evenly)"
        rows.append(f"| `{path}` | {w}x{h} | {b} | {use} | {text} |")
    return "\n".join(rows)


if __name__ == "__main__":
    print(len(make()), "skin pictures")
