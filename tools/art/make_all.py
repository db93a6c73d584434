#!/usr/bin/env python3
"""Regenerates every picture, the celebration animation, the audio and the
skin catalogue (assets/ui/skin.md). Python 3 standard library only; the audio
step also needs oggenc. All randomness is seeded: reruns give the same files.

usage: python3 tools/art/make_all.py [--no-audio]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import audio  # noqa: E402
import buildings  # noqa: E402
import celebration  # noqa: E402
import icons  # noqa: E402
import palette  # noqa: E402
import portraits  # noqa: E402
import ui  # noqa: E402
from svg import ASSETS  # noqa: E402


def skin_md():
    colours = [(k, v) for k, v in vars(palette).items() if k.isupper() and isinstance(v, str)]
    lines = [
        "# Panel skin",
        "",
        "Written by `tools/art/make_all.py` from the list in `tools/art/ui.py`; edit there, not here.",
        "",
        "Every picture is an SVG at the size below (720x1280 portrait reference). Pictures with a",
        "9-slice border are meant to be stretched: keep the border (left, top, right, bottom, in pixels",
        "of the picture) unscaled and stretch the middle. Without 9-slice support, draw them at their",
        "own height and stretch only horizontally, or pick a size close to the listed one.",
        "Pressed looks (`*_pressed`) have the same size and border as their button: swap the sprite on",
        "press. A pressed face sits 8 px lower, so shift the label down 8 px (or 4 px) too.",
        "",
        "## Palette",
        "",
        "| name | hex | use |",
        "|---|---|---|",
    ]
    uses = {
        "CREAM": "panel face", "PAPER": "inner areas, alternate rows", "SAND": "borders", "TAN": "panel lip, shadow",
        "INK": "body text on light surfaces", "INK_SOFT": "secondary text on light surfaces", "WHITE": "text on colour",
        "CORAL": "primary buttons, title bars, selected tab", "CORAL_DARK": "outline of white text on coral",
        "TEAL": "secondary buttons, toggles, sliders", "TEAL_DARK": "outline of white text on teal",
        "SKY": "boy, intelligence", "SKY_DARK": "boy age text", "ROSE": "girl, charm", "ROSE_DARK": "girl age text",
        "GOLD": "money, reached achievements", "GOLD_DARK": "coin rim", "HEART": "hearts currency",
        "HEART_DARK": "heart rim", "RED": "danger buttons, losses", "RED_DARK": "danger lip",
        "GREEN": "gains, health", "GREEN_DARK": "gain text on white", "VIOLET": "advertisement, proficiency",
        "VIOLET_DARK": "advertisement rim", "STONE": "disabled", "STONE_DARK": "disabled text, hints",
        "SLATE": "dead member node", "NIGHT": "dimming overlay (60-70% alpha)",
    }
    for k, v in colours:
        lines.append(f"| {k} | `{v}` | {uses.get(k, '')} |")
    lines += [
        "",
        "Text: body text at least 26 px (never below 24 px), titles 34-36 px, buttons 32-34 px.",
        f"Dark text `{palette.INK}` on cream, paper, white and the light tile band (contrast > 9:1);",
        f"secondary `{palette.INK_SOFT}` (> 5:1). White text goes only on coral, teal, sky, rose, red,",
        "violet and slate (each at least 3:1 against white, the large-text level: keep white labels",
        "bold and 28 px or more) and on the dark toast/mask (16:1); give white labels on buttons a",
        "2 px outline in the button's dark colour.",
        "The game's own colour tags (gains #07911C / #338F1A, losses #D71100 / #CC0F00 / #A2002A) read",
        "well on cream, white and the light tile band; avoid them on coral or teal.",
        "",
        "## Pictures",
        "",
        ui.skin_table(),
        "",
        "## Icons (`icons/`, 128x128, draw at 40-128 px)",
        "",
        "| picture | use |",
        "|---|---|",
    ]
    icon_use = {
        "icons/heart": "hearts currency", "icons/coin": "money", "icons/lock": "locked slot or button",
        "icons/unlock": "unlocked", "icons/ad": "advertisement mark (rewarded video options and buttons)",
        "icons/face_happy": "iconKaixin: comfortable home", "icons/face_unhappy": "iconNoKaixin: crowded home",
        "icons/stat_zhis": "mZhis: intelligence", "icons/stat_meil": "mMeil: charm", "icons/stat_jiank": "mJiank: health",
        "icons/stat_kuail": "mKuail: happiness", "icons/stat_shul": "mShul: proficiency",
        "icons/ach_love": "mLoveImg", "icons/ach_home": "mHomeImg", "icons/ach_yaoji": "mYaoJiImg (medicine)",
        "icons/ach_guanli": "mGuanLiImg (management)", "icons/ach_erbaby": "mErBabyImg (twins)",
        "icons/ach_falv": "mFalvImg (law)", "icons/ach_diannao": "mDianNaoImg (computers)",
        "icons/ach_yinyue": "mYinYueImg (music)", "icons/ach_sanbaby": "mSanBabyImg (triplets)",
        "icons/ach_baby": "mBabyImg (children; also every card's progress icon)",
        "icons/trophy": "achievements button", "icons/chart": "statistics button", "icons/save": "save slots",
        "icons/settings": "settings button", "icons/pencil": "edit the family name", "icons/back": "back / home tab",
        "icons/pause": "stop the clock", "icons/play": "resume the clock", "icons/music_on": "music setting on",
        "icons/music_off": "music setting off", "icons/sound_on": "sound setting on",
        "icons/sound_off": "sound setting off", "icons/plus": "add (hearts by advertisement, empty row)",
        "icons/check": "done / reached; requirement met (job interview)",
        "icons/cross": "requirement not met (job interview), failure",
        "icons/off_mark": "off mark over the music/sound icon of the settings panel",
        "icons/stamp_bought": "bought mark of a love-offer card", "icons/star": "highlight, level", "icons/family": "family tab / members",
        "icons/home": "home tab, homes", "icons/city": "building map tab", "icons/clock": "time",
        "icons/calendar": "date", "icons/zoom": "zoom slider label", "icons/loading_ring": "turning ring of the loading screen",
        "guide/hand": "tutorial pointing hand: fingertip at (37, 6) of 128, so set the pivot there or at the cuff (68, 120) for the swing",
    }
    for rel in icons.ICONS:
        lines.append(f"| `{rel}` | {icon_use.get(rel, '')} |")
    lines += [
        "",
        "## Other pictures",
        "",
        "- `touxiang/nan/nan_<n>_<p>_<s>`, `touxiang/nv/nv_<n>_<p>_<s>`: portraits, 256x256, round, transparent",
        "  corners. Draw over a node background at about 80% of its width.",
        "- `changjing/jianzhu_<type>_<1|2>`: building pictures, 256x256 (1 = not owned, 2 = owned); types 1-10.",
        "- `cd.gif`: celebration, 540x960, 20 full-canvas frames, 1 s, transparent background; stretch over the",
        "  screen (720x1280 keeps its aspect).",
        "",
    ]
    path = os.path.join(ASSETS, "ui", "skin.md")
    with open(path, "w", encoding="utf-8") as fh:
        fh.write("\n".join(lines))
    return path


def main():
    steps = [portraits.make, icons.make, ui.make, buildings.make, celebration.make]
    if "--no-audio" not in sys.argv:
        steps.append(audio.make)
    total = 0
    for step in steps:
        made = step()
        total += len(made)
        print(f"{step.__module__}: {len(made)} files")
    print("skin catalogue:", skin_md())
    print(total, "files under", ASSETS)


if __name__ == "__main__":
    main()
