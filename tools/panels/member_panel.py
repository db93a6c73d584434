#!/usr/bin/env python3
"""Writes assets/panels/uiFamilyInfoTip.json, the member info panel, in the dialogs'
skin (the parts come from dialogs.py): portrait and facts, four stat bars with their
boost buttons, the occupation block and the life log. Rerun after an edit, then look
at it with dialogshots."""
import json
import os

from dialogs import (FIT, INK, INK_SOFT, INNER, Column, dialog_root, fix_close_buttons, image, label, lang, node, row,
                     text, title_bar, vlayout)

FACTS_W = INNER - 190  # the facts' column, right of the portrait
BAR = "ui/bar_fill_tint"


def fact(name, key, y, value):
    # A line of the facts: its label in the soft ink, its value beside it.
    return node(name, (FACTS_W, 48), (95, y), children=[
        label("label", (150, 48), 26, INK_SOFT, "MiddleLeft", (-FACTS_W / 2 + 75, 0), key), value])


def fact_value(name):
    return node(name, (FACTS_W - 160, 48), (80, 0), [text(28, INK, "MiddleLeft"), FIT])


def bar(name, width, height=28):
    return node("track", (width, height), comps=[image("ui/bar_track", (18, 18, 18, 18))],
                children=[node(name, stretch=True, comps=[image(BAR, (18, 18, 18, 18), imageType="Filled")])])


def boost_button(name, x):
    return node(name, (60, 60), (x, 0), [image("ui/btn_round"), {"type": "Button", "pressedSprite": "ui/btn_round_pressed"}],
                [node("icon", (34, 34), comps=[image("icons/plus", raycastTarget=False)])])


def stat_row(name, icon, key, bar_name, number, add):
    x = -INNER / 2
    track = bar(bar_name, 220)
    track["position"] = [x + 350, 0]
    return node(name, (INNER, 52), children=[
        node("icon", (44, 44), (x + 24, 0), [image(icon)]),
        label("name", (150, 44), 26, INK, "MiddleLeft", (x + 130, 0), key),
        track,
        node(number, (64, 44), (x + 496, 0), [text(26, INK, "MiddleCenter")]),
        boost_button(add, x + 550),
    ])


def info_block():
    head = node("uiHeadBack", (170, 176), (-INNER / 2 + 85, 0), [image("family/node_bg_boy")],
                [node("uiIcon", (124, 124), (0, 8), [image("touxiang/nan/nan_1_3_1", preserveAspect=True)])])
    badge = node("uiXinbie", (96, 58), (-FACTS_W / 2 + 160 + 48, 0), [image("family/badge_boy", preserveAspect=True)],
                 [node("uiyear", (64, 50), (12, 2), [text(30, INK, "MiddleCenter")])])
    home = node("uiHomeRoot", (FACTS_W, 48), (95, -78), children=[
        node("_kaixin", (40, 40), (-FACTS_W / 2 + 20, 0), [image("icons/face_happy")]),
        node("_Nokaixin", (40, 40), (-FACTS_W / 2 + 20, 0), [image("icons/face_unhappy")], active=False),
        node("uiHomeText", (FACTS_W - 50, 48), (25, 0), [text(26, INK, "MiddleLeft"), FIT]),
    ])
    return row("uiInfoRoot", 216, 0, children=[
        head,
        fact("uiAgeRoot", "Label_Age", 78, badge),
        fact("uiMoneyRoot", "Label_MemberIncome", 26, fact_value("uiaddmoney")),
        fact("uiPetRoot", "Label_Pet", -26, fact_value("uiChongwu")),
        home,
    ])


def occupation_block():
    x = -INNER / 2
    track = bar("uiShulian", 220)
    track["position"] = [x + 350, 0]
    prof = node("uiShuLianRoot", (INNER, 48), (0, 25), children=[
        node("icon", (44, 44), (x + 24, 0), [image("icons/stat_shul")]),
        label("name", (150, 44), 26, INK, "MiddleLeft", (x + 130, 0), "shuliandu"),
        track,
        node("uiShuiNum", (64, 44), (x + 496, 0), [text(26, INK, "MiddleCenter")]),
        boost_button("_ShuLAdd", x + 550),
    ])
    work = node("uiWorkName", (INNER - 20, 46), (0, -25), [text(26, INK, "MiddleLeft"), FIT])
    block = node("uiZhuWuRoot", (INNER, 100), (0, -25), children=[prof, work])
    head = node("head", (INNER, 48), (0, 51), children=[
        label("label", (150, 48), 26, INK_SOFT, "MiddleLeft", (x + 85, 0), "Label_Occupation"),
        node("uiZhiYe", (INNER - 180, 48), (80, 0), [text(28, INK, "MiddleLeft"), FIT]),
    ])
    return row("uiOccupationRoot", 150, 0, children=[head, block])


def log_block(height):
    header = node("header", (INNER, 44), (0, height / 2 - 22), children=[
        label("label", (INNER - 40, 44), 28, INK, "MiddleLeft", (0, 0), "Label_LifeLog"),
    ])
    scroll_h = height - 52
    scroll = node("uiScroll", (INNER, scroll_h), (0, -26), [image("ui/panel_inset", (32, 32, 32, 32)),
                                                          {"type": "ScrollView", "contentPath": "uiCenter", "viewportPath": ""}],
                  [node("uiCenter", (INNER - 20, scroll_h), top=True, pos=(0, -8), comps=[vlayout(6, fit=True)])])
    empty = node("uiXueLiWu", (INNER - 60, scroll_h - 20), (0, -26), [text(26, INK_SOFT, "MiddleCenter"), FIT, lang("Text_NoLog")])
    return row("uiLogRoot", height, 0, children=[header, scroll, empty])


def log_row():
    # text1 the date, text2 the entry (a school), text3 its detail (a college's major).
    return node("uiObjectInfo", (INNER - 20, 76), active=False,
                comps=[{"type": "LogInfoItem"}, image("ui/row", (32, 32, 32, 36), raycastTarget=False)],
                children=[
                    node("text1", (150, 64), (-(INNER - 20) / 2 + 95, 0), [text(24, INK_SOFT, "MiddleLeft"), dict(FIT, minSize=18)]),
                    node("text2", (380, 64), (85, 0), [text(26, INK, "UpperLeft"), dict(FIT, minSize=18)]),
                    node("text3", (380, 30), (85, -16), [text(22, INK_SOFT, "MiddleLeft"), dict(FIT, minSize=16)]),
                ])


def member_panel():
    c = Column()
    bar_ = title_bar("titleName")
    c.add(bar_, 104)
    c.add(info_block(), 216)
    c.add(row("uiStatsRoot", 4 * 52 + 3 * 4, 0, layout=vlayout(4), children=[
        stat_row("zhi", "icons/stat_zhis", "zhishang", "_zhiimage", "_zhiNumber", "_ZhiAdd"),
        stat_row("mei", "icons/stat_meil", "meili", "_meiimage", "_meiNumber", "_meiAdd"),
        stat_row("jian", "icons/stat_jiank", "jiankang", "_Jianimage", "_JianNumber", "_JianAdd"),
        stat_row("kuai", "icons/stat_kuail", "kuaile", "_kuaiimage", "_kuaiNumber", "_kuaiAdd"),
    ]), 4 * 52 + 3 * 4)
    c.add(occupation_block(), 150)
    c.add(log_block(300), 300)
    close = node("btnClose", (80, 80), (0, 0), [image("ui/btn_close"), {"type": "Button", "pressedSprite": "ui/btn_close_pressed"}])
    card = c.card("roleback", extra=[close, log_row()], active=True, bottom=30)
    root = dialog_root("uiFamilyInfoTip", "FamilyInfoTip", [])
    root["children"] = [card]
    return root


def main():
    out = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "panels")
    tree = member_panel()
    fix_close_buttons(tree["children"][0])
    with open(os.path.join(out, tree["name"] + ".json"), "w", encoding="utf-8") as f:
        json.dump(tree, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
