#!/usr/bin/env python3
"""Writes the panel files of the event, result, interview, notice, achievements and
advertisement dialogs into assets/panels/. The dialogs share one skin (title bar,
inset text, option buttons, heads), so their layout is built here from a few parts
instead of being copied by hand; edit here and rerun, then look at the screenshots."""
import json
import os

INK, INK_SOFT, WHITE = "#4A3428", "#7A5F4E", "#FFFFFF"
CORAL_DARK, TEAL_DARK = "#C9602F", "#2A8572"
W = 640  # width of a dialog card
INNER = 580


def rect(size, anchor=(0.5, 0.5), pivot=None, stretch=False):
    if stretch:
        return {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}
    r = {"anchorMin": list(anchor), "anchorMax": list(anchor), "size": list(size)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def node(name, size=(0, 0), pos=(0, 0), comps=(), children=(), top=False, stretch=False, active=True):
    n = {"name": name}
    if not active:
        n["active"] = False
    n["rect"] = rect(size, (0.5, 1), (0.5, 1)) if top else rect(size, stretch=stretch)
    if pos != (0, 0):
        n["position"] = list(pos)
    if comps:
        n["components"] = list(comps)
    if children:
        n["children"] = list(children)
    return n


def image(sprite, border=None, color=None, **extra):
    c = {"type": "Image", "sprite": sprite}
    if border:
        c["border"] = list(border)
    if color:
        c["color"] = color
    c.update(extra)
    return c


def text(size, color=INK, align="MiddleCenter", outline=None, value=""):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align}
    if outline:
        c["outline"] = {"color": outline, "width": 2}
    return c


FIT = {"type": "FitText"}


def lang(key):
    return {"type": "TextLanguage", "NameStr": key}


def label(name, size, font, color=INK, align="MiddleCenter", pos=(0, 0), key=None, outline=None, value="", top=False):
    comps = [text(font, color, align, outline, value)]
    if key:
        comps.append(lang(key))
    return node(name, size, pos, comps, top=top)


BTN = {
    "primary": ("ui/btn_primary", WHITE, CORAL_DARK),
    "secondary": ("ui/btn_secondary", WHITE, TEAL_DARK),
    "neutral": ("ui/btn_neutral", INK, None),
}


def button(name, kind, size, pos=(0, 0), key=None, top=False, font=32):
    sprite, color, outline = BTN[kind]
    lab = node("Text", stretch=True, pos=(0, 4), comps=[text(font, color, "MiddleCenter", outline), FIT] + ([lang(key)] if key else []))
    return node(name, size, pos, [image(sprite, (48, 40, 48, 48)), {"type": "Button", "pressedSprite": sprite + "_pressed"}],
                [lab], top=top)


def title_bar(name, y=-24):
    # The title node carries the text; the bar picture sits behind it.
    return node("title", (W - 60, 104), (0, y), [image("ui/panel_title", (56, 40, 56, 48))],
                [node(name, (W - 120, 80), (0, 4), [text(34, WHITE, "MiddleCenter", CORAL_DARK), FIT])], top=True)


def inset_text(name, height, y, font=26):
    return node(name + "Root", (INNER, height), (0, y), [image("ui/panel_inset", (32, 32, 32, 32))],
                [node(name, (INNER - 40, height - 28), comps=[text(font, INK, "MiddleLeft"), FIT])], top=True)


def row(name, height, y, comps=(), children=(), width=INNER, layout=None, active=True):
    comps = list(comps)
    if layout:
        comps.append(layout)
    n = node(name, (width, height), (0, y), comps, children, top=True, active=active)
    return n


def hlayout(spacing=16, align="MiddleCenter"):
    return {"type": "LayoutGroup", "direction": "Horizontal", "spacing": spacing, "childAlignment": align}


def vlayout(spacing=10, align="UpperCenter", fit=False):
    g = {"type": "LayoutGroup", "direction": "Vertical", "spacing": spacing, "childAlignment": align}
    if fit:
        g["fitContent"] = True
    return g


def head_template():
    # A head: portrait over a name plate (hidden for an unnamed newborn).
    return node("uiHeadChild", (170, 150), active=False, comps=[{"type": "HeadIcon"}, image("family/node_bg_boy", raycastTarget=True), {"type": "Button"}],
                children=[
                    node("uiIcon", (88, 88), (0, 27), [image("touxiang/nan/nan_1_3_1", preserveAspect=True)]),
                    node("uiDitu", (170, 64), (0, -43), [image("family/name_plate", (40, 40, 40, 40))],
                         [node("uiName", (160, 58), comps=[text(24, INK), FIT])]),
                ])


def option_template():
    # One option: its text on the left, the chance pill and the money cost on the right.
    return node("uiBtnChild", (INNER, 110), active=False,
                comps=[image("ui/btn_option", (48, 40, 48, 48)), {"type": "Button", "pressedSprite": "ui/btn_option_pressed"}],
                children=[
                    node("Text", (370, 96), (-85, 4), [text(28, INK, "MiddleLeft"), FIT]),
                    node("uiChance", (170, 48), (190, 20), [image("ui/chance_pill", (28, 28, 28, 28))],
                         [node("Text", (156, 44), comps=[text(24, WHITE), dict(FIT, minSize=18)])]),
                    node("uiCost", (170, 36), (190, -26), [text(24, INK), FIT]),
                ])


class Column:
    """Stacks parts from the top of a card, so each card's height follows its parts."""

    def __init__(self):
        self.y = -24
        self.parts = []

    def add(self, part, height, gap=12):
        part["position"] = [part.get("position", [0, 0])[0], self.y]
        self.parts.append(part)
        self.y -= height + gap

    def card(self, name, extra=(), active=False, bottom=36):
        height = -self.y + bottom
        return node(name, (W, height), active=active,
                    comps=[image("ui/panel_bg", (56, 56, 56, 64))], children=self.parts + list(extra))


def heads(name):
    return row(name, 150, 0, layout=hlayout())


def option_list(name, count):
    return row(name, count * 110 + (count - 1) * 10, 0, layout=vlayout())


def money_line(root, txt, active=True):
    return row(root, 56, 0, active=active, children=[
        node("icon", (48, 48), (-150, 0), [image("icons/coin")]),
        node(txt, (300, 50), (30, 0), [text(28, INK, "MiddleLeft")]),
    ])


def stat_bar(name, width):
    return node(name + "Track", (width, 28), comps=[image("ui/bar_track", (18, 18, 18, 18))],
                children=[node(name, stretch=True, comps=[image("ui/bar_fill", (18, 18, 18, 18), imageType="Filled")])])


# ---------------------------------------------------------------- event dialog
def event_dialog():
    cards = []
    for idx, count in ((1, 2), (2, 3), (3, 4)):
        c = Column()
        c.add(title_bar(f"uiTitle{idx}"), 104)
        c.add(heads(f"uiscrollCenter{idx}"), 150)
        c.add(inset_text(f"uieventText{idx}", 230, 0), 230)
        c.add(option_list(f"uiscrollBtnCenter{idx}", count), count * 110 + (count - 1) * 10)
        cards.append(c.card(f"uiPanel{idx}"))
    c = Column()
    c.add(title_bar("uiTitle4"), 104)
    c.add(inset_text("uieventText4", 230, 0), 230)
    c.add(option_list("uiscrollBtnCenter4", 5), 5 * 110 + 40)
    cards.append(c.card("uiPanel4"))

    c = Column()  # game over
    c.add(title_bar("uiTitle5"), 104)
    c.add(inset_text("uieventText5", 300, 0), 300)
    c.add(button("uiBtn5", "primary", (420, 110), top=True), 110)
    cards.append(c.card("uiPanel5"))

    c = Column()  # promotion
    c.add(title_bar("uiTitle7"), 104)
    c.add(heads("uiscrollCenter7"), 150)
    c.add(inset_text("uieventText7", 170, 0), 170)
    c.add(row("uiOccpRoot", 76, 0, children=[
        node("uiOldOccp", (240, 76), (-165, 0), [text(28, INK_SOFT, "MiddleRight"), FIT]),
        node("arrow", (48, 48), (0, 0), [image("icons/star")]),
        node("uiNewOccp", (240, 76), (165, 0), [text(30, INK, "MiddleLeft"), FIT]),
    ]), 76, 8)
    c.add(money_line("uiMoneyRoot", "uimoney7"), 56, 8)
    c.add(row("uiShuLianRoot", 48, 0, children=[
        node("icon", (44, 44), (-250, 0), [image("icons/stat_shul")]),
        node("bar", (360, 28), (-20, 0), comps=[image("ui/bar_track", (18, 18, 18, 18))],
             children=[node("uiImg", stretch=True, comps=[image("ui/bar_fill_shul", (18, 18, 18, 18), imageType="Filled")])]),
        node("uiShul", (100, 44), (230, 0), [text(26, INK, "MiddleLeft")]),
    ]), 48, 16)
    btn7 = button("uiBtn7", "primary", (420, 110), top=True)
    btn7["children"].insert(0, node("uiBtnAnim", (460, 150), active=False, comps=[image("guide/highlight", (48, 48, 48, 48))]))
    c.add(btn7, 110)
    cards.append(c.card("uiPanel7"))

    c = Column()  # crowded home
    c.add(title_bar("uiTitle8"), 104)
    c.add(row("face", 96, 0, children=[node("icon", (96, 96), comps=[image("icons/face_unhappy")])]), 96)
    c.add(inset_text("uieventText8", 220, 0), 220, 16)
    c.add(row("buttons", 110, 0, children=[
        button("uiBtn8", "neutral", (270, 110), (-145, 0), font=30),
        button("uiBtnsure8", "primary", (270, 110), (145, 0), font=30),
    ]), 110)
    cards.append(c.card("uiPanel8"))

    return dialog_root("uiWorkJiLieTip", "WorkJiLieTip", cards + [head_template(), option_template()])


def dialog_root(name, view, children):
    return {"name": name, "active": False, "rect": rect((0, 0), stretch=True),
            "components": [image("ui/dim", color="#2A1E18B3"), {"type": view}],
            "children": [node("roleback", (W, 1100), children=children)]}


# ---------------------------------------------------------------- result dialog
def stat_row(name, with_head):
    parts = []
    x = -INNER / 2
    if with_head:
        parts += [node("rolebg", (60, 60), (x + 36, 0), [image("family/node_bg_boy")],
                       [node("roleIcon", (50, 50), comps=[image("touxiang/nan/nan_1_3_1", preserveAspect=True)])])]
    parts += [
        node("image", (44, 44), (x + 100, 0), [image("icons/stat_zhis")]),
        node("txtName", (120, 44), (x + 190, 0), [text(24, INK, "MiddleLeft")]),
        node("uiColorTrack", (170, 26), (x + 350, 0), [image("ui/bar_track", (18, 18, 18, 18))],
             [node("uiColorImg", stretch=True, comps=[image("ui/bar_fill_tint", (18, 18, 18, 18), imageType="Filled")])]),
        node("txtCount", (60, 40), (x + 470, 0), [text(24, INK, "MiddleLeft")]),
        node("txtAdd", (80, 40), (x + 540, 0), [text(26, INK, "MiddleLeft")]),
    ]
    return node(name, (INNER, 62), active=False, comps=[{"type": "WorkResultChildStats"}], children=parts)


def result_dialog():
    cards = []
    c = Column()
    c.add(title_bar("uiTitle1"), 104)
    c.add(heads("uiscrollCenter1"), 150)
    c.add(inset_text("uieventText1", 150, 0), 150)
    rows = row("uiscrollRoot1", 340, 0, comps=[{"type": "ScrollView", "contentPath": "uiscrollBtnCenter1", "viewportPath": ""}],
               children=[node("uiscrollBtnCenter1", (INNER, 340), top=True, comps=[vlayout(4, fit=True)])])
    c.add(rows, 340)
    c.add(money_line("uiGoldRoot", "uiGoldTxt"), 0, 0)
    c.add(money_line("uiGoldRoot2", "uiGoldTxt2"), 56)
    c.add(button("btnSure1", "primary", (420, 110), top=True, key="Btn_Confirm"), 110)
    cards.append(c.card("uiPanel1"))

    for idx, with_heads, money in ((2, True, False), (3, True, True), (4, False, False)):
        c = Column()
        c.add(title_bar(f"uiTitle{idx}"), 104)
        if with_heads:
            c.add(heads(f"uiscrollCenter{idx}"), 150)
        c.add(inset_text(f"uieventText{idx}", 220, 0), 220)
        if money:
            c.add(money_line(f"uiGoldRoot{idx}", f"uiGoldTxt{idx}"), 56)
        c.add(button(f"btnSure{idx}", "primary", (420, 110), top=True, key="Btn_Confirm"), 110)
        cards.append(c.card(f"uiPanel{idx}"))

    for idx, gains in ((5, True), (6, False)):
        c = Column()
        c.add(title_bar(f"uiTitle{idx}"), 104)
        c.add(inset_text(f"uieventText{idx}", 220, 0), 220)
        if gains:
            c.add(row(f"uiscrollBtnCenter{idx}", 200, 0, layout=vlayout(4)), 200)
        c.add(money_line(f"uiGoldRoot{idx}", f"uiGoldTxt{idx}"), 0, 0)
        c.add(money_line(f"uiGoldRoot{idx}1", f"uiGoldTxt{idx}1", active=False), 56)
        c.add(button(f"btnSure{idx}", "primary", (420, 110), top=True, key="Btn_Confirm"), 110)
        cards.append(c.card(f"uiPanel{idx}"))

    templates = [
        head_template(),
        stat_row("uiChildStats", True),
        stat_row("uiChildStatsNoIcon", False),
        node("uiChildName", (INNER, 20), active=False, children=[node("line", (INNER - 40, 8), comps=[image("ui/divider", (4, 0, 4, 0))])]),
        node("uichildAddstats", (INNER, 48), active=False, children=[
            node("image", (44, 44), (-130, 0), [image("icons/stat_zhis")]),
            node("txtName", (160, 44), (-10, 0), [text(28, INK, "MiddleLeft"), FIT]),
            node("txtAdd", (100, 44), (130, 0), [text(28, INK, "MiddleLeft")]),
        ]),
    ]
    return dialog_root("uiWorkResultTip", "WorkResultTip", cards + templates)


# ---------------------------------------------------------------- job interview
def requirement(name, y_unused=0):
    return row(name + "Root", 44, 0, children=[
        node(name, (480, 42), (-30, 0), [text(26, INK, "MiddleLeft"), FIT]),
        node(name + "Ok", (40, 40), (260, 0), [image("icons/check")]),
        node(name + "No", (40, 40), (260, 0), [image("icons/cross")], active=False),
    ])


def interview_dialog():
    c = Column()
    c.add(title_bar("uiTitle"), 104)
    c.add(heads("uiHeadRoot"), 150)
    c.add(inset_text("uieventText", 130, 0), 130)
    for name in ("uiHangye", "uiWork", "uiMoney"):
        c.add(row(name + "Root", 40, 0, children=[node(name, (INNER - 40, 40), comps=[text(26, INK, "MiddleLeft"), FIT])]), 40, 4)
    c.add(row("uiYaoqiuRoot", 44, 0, children=[node("uiYaoqiu", (INNER - 40, 44), comps=[text(28, INK_SOFT, "MiddleLeft")])]), 44, 4)
    for name in ("uiShulian", "uiDaxue", "uiZhuanye"):
        c.add(requirement(name), 44, 4)
    c.add(option_list("uiBtnRoot", 3), 3 * 110 + 20)
    card = c.card("uiPanel", active=True)
    return dialog_root("uiWorkInterViewTip", "WorkInterViewTip", [card, head_template(), option_template()])


# ---------------------------------------------------------------- notices
def notice_dialog():
    c = Column()
    c.add(title_bar("uiTitle1"), 104)
    c.add(heads("uiscrollCenter1"), 150)
    c.add(inset_text("uieventText1", 220, 0), 220)
    c.add(row("uiStatsRoot", 52, 0, children=[
        node("uiStatsIcon", (48, 48), (-60, 0), [image("icons/stat_jiank")]),
        node("uiStatsTxt", (120, 48), (30, 0), [text(30, INK, "MiddleLeft")]),
    ]), 52, 8)
    c.add(money_line("uiGoldRoot1", "uiGoldTxt1"), 56)
    c.add(button("btnDeadSure1", "primary", (420, 110), top=True, key="Btn_Confirm"), 110)
    death = c.card("uiPanel1")
    c = Column()
    c.add(title_bar("uiTitle2"), 104)
    c.add(heads("uiscrollCenter2"), 150)
    c.add(inset_text("uieventText2", 260, 0), 260)
    c.add(button("btnDeadSure2", "primary", (420, 110), top=True, key="Btn_Confirm"), 110)
    end = c.card("uiPanel2")
    return dialog_root("uiWorkTuiXiuTip", "WorkTuiXiuTip", [death, end, head_template()])


# ---------------------------------------------------------------- achievements
def achievements_screen():
    card = node("uiAchChild", (INNER, 180), active=False, comps=[image("ui/card", (36, 36, 36, 44))], children=[
        node("uiIcon", (96, 96), (-220, 14), [image("icons/ach_baby")]),
        node("uiTitle", (360, 44), (20, 50), [text(30, INK, "MiddleLeft"), FIT]),
        node("uiText", (360, 60), (20, 4), [text(24, INK_SOFT, "UpperLeft"), FIT]),
        node("uiSmallIcon", (36, 36), (-150, -52), [image("icons/ach_baby")]),
        node("uiBarTrack", (240, 24), (-10, -52), [image("ui/bar_track", (18, 18, 18, 18))],
             [node("uiBar", stretch=True, comps=[image("ui/bar_fill", (18, 18, 18, 18), imageType="Filled")])]),
        node("uiProgress", (110, 36), (180, -52), [text(24, INK, "MiddleLeft")]),
        node("uiReached", (56, 56), (240, 50), [image("icons/check")]),
        node("uiLock", (56, 56), (240, 50), [image("icons/lock")], active=False),
    ])
    c = Column()
    bar = title_bar("uiTitle")
    bar["children"][0]["components"].append(lang("Title_Achievements"))
    c.add(bar, 104)
    c.add(row("uiScroll", 880, 0, comps=[{"type": "ScrollView", "contentPath": "uiContent", "viewportPath": ""}],
              children=[node("uiContent", (INNER, 880), top=True, comps=[vlayout(12, fit=True)])]), 880)
    close = node("btnClose", (80, 80), (W / 2 - 44, 1024 / 2 - 30), [image("ui/btn_close"), {"type": "Button", "pressedSprite": "ui/btn_close_pressed"}])
    panel = c.card("uiPanel", extra=[card], active=True)
    panel["children"].append(close)
    return dialog_root("uiViewAcheve", "ViewAch", [panel])


# ---------------------------------------------------------------- advertisement
def ad_overlay():
    c = Column()
    bar = title_bar("uiTitle")
    bar["children"][0]["components"].append(lang("Title_AdHouse"))
    c.add(bar, 104)
    c.add(row("uiHouse", 360, 0, children=[node("picture", (340, 340), comps=[image("changjing/jianzhu_1_2", preserveAspect=True)])]), 360)
    c.add(row("uiSloganRoot", 100, 0, children=[node("uiSlogan", (INNER - 40, 100), comps=[text(30, INK), lang("Text_AdHouse")])]), 100)
    c.add(row("uiHintRoot", 60, 0, children=[node("uiHint", (INNER - 40, 60), comps=[text(26, INK_SOFT), lang("kgghq")])]), 60)
    c.add(row("uiCountdownRoot", 64, 0, children=[node("pill", (240, 64), comps=[image("ui/pill", (32, 32, 32, 32))],
                                                        children=[node("uiCountdown", (220, 60), comps=[text(28, INK)])])]), 64)
    card = c.card("card", active=True)
    card["children"].append(node("btnClose", (80, 80), (W / 2 - 44, 0), [image("ui/btn_close"), {"type": "Button", "pressedSprite": "ui/btn_close_pressed"}]))
    ad = node("adPanel", stretch=True, active=False, comps=[image("ui/dim", color="#2A1E18E6")], children=[card])
    toast = node("toast", (560, 120), (0, -300), active=False, comps=[image("ui/toast", (48, 48, 48, 48), raycastTarget=False)],
                 children=[node("Text", (500, 100), comps=[text(28, WHITE)])])
    return {"name": "uiAdOverlay", "rect": rect((0, 0), stretch=True), "components": [{"type": "AdOverlay"}], "children": [ad, toast]}


def fix_close_buttons(panel):
    # The close button sits on the card's top-right corner whatever the card's height.
    for ch in panel.get("children", []):
        if ch["name"] == "btnClose":
            h = panel["rect"]["size"][1]
            ch["position"] = [W / 2 - 44, h / 2 - 44]
        fix_close_buttons(ch)


def main():
    out = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "panels")
    for tree in (event_dialog(), result_dialog(), interview_dialog(), notice_dialog(), achievements_screen(), ad_overlay()):
        fix_close_buttons(tree)
        with open(os.path.join(out, tree["name"] + ".json"), "w", encoding="utf-8") as f:
            json.dump(tree, f, ensure_ascii=False, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
