#!/usr/bin/env python3
"""Keeps content/translations/<lang>/<Table>.json in step with the tables.

Each file maps a row ID to its texts by cell key ("Title", "EventOptions[2]"), the
same cells the game translates (tools/content/row_texts.py). A text is only ever
added or dropped by key, never moved by position, so rows the table generators
add, remove or reorder keep their translations.

  gen_translations.py fcn            first pass of Traditional Chinese (Taiwan usage)
                                     for every text that has none, through OpenCC's
                                     s2twp profile and the phrase list below
  gen_translations.py polish         the phrase list again over every Traditional text
  gen_translations.py todo LANG OUT  the texts LANG still lacks, as a file to fill in
  gen_translations.py merge LANG IN  takes a filled-in file (same shape) into LANG
  gen_translations.py check          fails on missing or empty texts, texts of cells the
                                     tables no longer have, and texts whose Simplified
                                     Chinese changed since they were written
  gen_translations.py stale LANG OUT the texts whose source changed, with the new source,
                                     as a file to fill in and merge

Existing translations are kept as they are: a read-through correction is never
overwritten by a rerun. content/translations/sources.json keeps a fingerprint of
the Simplified Chinese each translation was made from, which is how a changed
source shows.
"""
import hashlib
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from row_texts import ROOT, TRANSLATIONS, LANGS, source_texts  # noqa: E402

# Where s2twp keeps the mainland word, or picks the wrong sense for this game.
TAIWAN_PHRASES = [
    ("土豆", "馬鈴薯"),
    ("幼兒園", "幼稚園"),
    ("大學學測志願", "大學志願"),
    ("高考志願", "大學志願"),
    ("高考", "大學學測"),
    ("中考", "國中會考"),
    ("小升初", "升國中"),
    ("初級中學", "國中"),
    ("初中", "國中"),
    ("外賣", "外送"),
    ("方便麵", "泡麵"),
    ("公交站臺", "公車站牌"),
    ("公交車", "公車"),
    ("公交", "公車"),
    ("地鐵", "捷運"),
    ("網吧", "網咖"),
    ("小賣部", "柑仔店"),
    ("福利社", "柑仔店"),
    ("班主任", "班導"),
    ("衛生間", "洗手間"),
    ("服務員", "服務生"),
    ("保安", "保全"),
    ("程序員", "程式設計師"),
    ("程式員", "程式設計師"),
    ("醫保", "健保"),
    ("首付", "頭期款"),
    ("職高", "高職"),
    ("中專", "高職"),
    ("視頻", "影片"),
    ("打車", "叫車"),
    ("U盤", "隨身碟"),
    ("高階中學", "高級中學"),
    ("領導", "主管"),
    ("簡歷", "履歷"),
    ("小區", "社區"),
    ("裝修", "裝潢"),
    ("單位", "公司"),
    ("學姐", "學姊"),
    ("出租屋", "租屋處"),
    ("寫材料", "寫報告"),
    ("內推", "內部推薦"),
    ("朋友圈", "動態消息"),
    ("社群動態", "動態消息"),
    ("社群", "社區"),
    ("考公", "考公職"),
    ("考研", "考研究所"),
    ("保研", "推甄研究所"),
    ("按片區", "按學區"),
    ("片區組長", "區域組長"),
    ("學區組長", "區域組長"),
    ("家族群", "家族群組"),
    ("親戚群", "親戚群組"),
    ("寢室", "宿舍"),
    ("掛科", "被當"),
    ("食堂", "學生餐廳"),
    ("老鄉", "同鄉"),
    ("春晚", "春節晚會"),
    ("電動車", "電動機車"),
    ("便利店", "便利商店"),
    ("點贊", "按讚"),
    ("拼音", "注音"),
    ("外教", "外籍老師"),
    ("體育委員", "體育股長"),
    ("居委會", "里辦公室"),
    ("百團大戰", "社團博覽會"),
    ("高數", "微積分"),
    ("售樓處", "接待中心"),
    ("二胎", "第二胎"),
    ("夜宵", "宵夜"),
    ("物業", "管委會"),
    ("質量", "品質"),
    ("熊孩子", "小屁孩"),
    ("擼鐵", "練重訓"),
    ("城管", "警察"),
    ("好乾部", "好幹部"),
    ("靠譜", "可靠"),
    ("夕陽紅", "銀髮族"),
    ("高壓一百七", "收縮壓一百七"),
    ("工長", "工頭"),
    ("到賬", "入帳"),
    ("甲方爸爸", "客戶至上"),
    ("甲方", "客戶"),
    ("辣條", "辣味零嘴"),
    ("奶茶店", "手搖飲店"),
    ("打遊戲", "打電動"),
    ("發小", "兒時玩伴"),
    ("搞活動", "辦活動"),
    ("數字媒體", "數位媒體"),
    ("數字影城", "數位影城"),
    ("數字時代", "數位時代"),
    ("計算機科學與技術", "資訊工程"),
    ("市場營銷", "行銷學"),
    ("營銷", "行銷"),
    ("運營", "營運"),
    ("奧特萊斯", "暢貨中心"),
    ("前臺", "櫃檯"),
    ("保潔員", "清潔員"),
    ("大堂經理", "大廳經理"),
    ("兩居室", "兩房公寓"),
    ("三居室", "三房公寓"),
    ("複式公寓", "樓中樓"),
    ("倉儲超市", "量販店"),
    ("導購員", "店員"),
    ("策劃", "企劃"),
    ("課題組長", "計畫主持人"),
    ("心理諮詢", "心理諮商"),
    ("諮詢師", "諮商師"),
    ("諮詢助理", "諮商助理"),
    ("諮詢中心", "諮商中心"),
    ("營業員", "門市人員"),
    ("車間工人", "工廠作業員"),
    ("車間", "廠區"),
    ("門店", "門市"),
    ("喂點", "餵點"),
    ("喂它", "餵它"),
    ("工位", "座位"),
    ("崗位", "職位"),
    ("後廚", "廚房"),
    ("“", "「"),
    ("”", "」"),
    ("‘", "『"),
    ("’", "』"),
]


SOURCES = os.path.join(TRANSLATIONS, "sources.json")


def load_sources():
    if not os.path.exists(SOURCES):
        return {}
    with open(SOURCES, encoding="utf-8") as f:
        return json.load(f)


def save_sources(sources):
    with open(SOURCES, "w", encoding="utf-8") as f:
        json.dump(sources, f, ensure_ascii=False, indent=1, sort_keys=True)
        f.write("\n")


def digest(text):
    """A short fingerprint of a source text: enough to see that it changed."""
    return hashlib.sha1(text.encode("utf-8")).hexdigest()[:10]


def stamp(sources, lang, table, rid, key, text):
    sources.setdefault(lang, {}).setdefault(table, {}).setdefault(rid, {})[key] = digest(text)


def load(lang, table):
    path = os.path.join(TRANSLATIONS, lang, table + ".json")
    if not os.path.exists(path):
        return {}
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def save(lang, table, texts, order):
    """Rows and cells in the table's own order, so a diff reads like the table."""
    out = {}
    for rid, keys in order:
        row = {k: texts[rid][k] for k in keys if k in texts.get(rid, {})}
        if row:
            out[rid] = row
    os.makedirs(os.path.join(TRANSLATIONS, lang), exist_ok=True)
    path = os.path.join(TRANSLATIONS, lang, table + ".json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(out, f, ensure_ascii=False, indent=1)
        f.write("\n")


def order_of(cells):
    order, seen = [], {}
    for rid, key, _ in cells:
        if rid not in seen:
            seen[rid] = []
            order.append((rid, seen[rid]))
        seen[rid].append(key)
    return order


def to_taiwan(text):
    """The phrase list over one text, idempotent: a phrase already in its Taiwan
    form (考研究所 holds 考研) is kept aside while its mainland form is replaced."""
    for a, b in TAIWAN_PHRASES:
        if a in b:
            text = text.replace(b, "\0").replace(a, b).replace("\0", b)
        else:
            text = text.replace(a, b)
    return text


def taiwan(texts):
    """s2twp over many texts in one process, one text a line."""
    joined = "\n".join(t.replace("\n", "\\n") for t in texts)
    done = subprocess.run(["opencc", "-c", "s2twp.json"], input=joined, capture_output=True, text=True, check=True)
    out = done.stdout.split("\n")[: len(texts)]
    return [to_taiwan(t).replace("\\n", "\n") for t in out]


def cmd_fcn():
    sources = load_sources()
    for table, cells in source_texts().items():
        have = load("fcn", table)
        todo = [(rid, key, text) for rid, key, text in cells if not have.get(rid, {}).get(key)]
        if todo:
            for (rid, key, text), t in zip(todo, taiwan([c[2] for c in todo])):
                have.setdefault(rid, {})[key] = t
                stamp(sources, "fcn", table, rid, key, text)
        save("fcn", table, have, order_of(cells))
        print(f"fcn {table}: {len(todo)} new")
    save_sources(sources)


def cmd_polish():
    """The phrase list over every Traditional text, for phrases added after a first pass."""
    for table, cells in source_texts().items():
        have = load("fcn", table)
        changed = 0
        for rid, row in have.items():
            for key, text in row.items():
                fixed = to_taiwan(text)
                if fixed != text:
                    row[key] = fixed
                    changed += 1
        save("fcn", table, have, order_of(cells))
        print(f"fcn {table}: {changed} polished")


def cmd_todo(lang, out):
    todo = {}
    for table, cells in source_texts().items():
        have = load(lang, table)
        for rid, key, text in cells:
            if not have.get(rid, {}).get(key):
                todo.setdefault(table, {}).setdefault(rid, {})[key] = text
    with open(out, "w", encoding="utf-8") as f:
        json.dump(todo, f, ensure_ascii=False, indent=1)
        f.write("\n")
    print(f"{sum(len(c) for t in todo.values() for c in t.values())} texts to write in {out}")


def cmd_merge(lang, src):
    with open(src, encoding="utf-8") as f:
        filled = json.load(f)
    sources = source_texts()
    stamps = load_sources()
    for table, rows in filled.items():
        have = load(lang, table)
        current = {(rid, key): text for rid, key, text in sources[table]}
        for rid, cells in rows.items():
            for key, text in cells.items():
                if text and (rid, key) in current:
                    have.setdefault(rid, {})[key] = text
                    stamp(stamps, lang, table, rid, key, current[(rid, key)])
        save(lang, table, have, order_of(sources[table]))
        print(f"{lang} {table}: merged {sum(len(c) for c in rows.values())}")
    save_sources(stamps)


def stale_texts(lang):
    """(table, rid, key, current source) of every text translated from another source."""
    stamps = load_sources().get(lang, {})
    out = []
    for table, cells in source_texts().items():
        for rid, key, text in cells:
            was = stamps.get(table, {}).get(rid, {}).get(key)
            if was is not None and was != digest(text):
                out.append((table, rid, key, text))
    return out


def cmd_stale(lang, out):
    todo = {}
    for table, rid, key, text in stale_texts(lang):
        todo.setdefault(table, {}).setdefault(rid, {})[key] = text
    with open(out, "w", encoding="utf-8") as f:
        json.dump(todo, f, ensure_ascii=False, indent=1)
        f.write("\n")
    print(f"{sum(len(c) for t in todo.values() for c in t.values())} texts to write again in {out}")


def cmd_check():
    faults = 0
    for lang in LANGS:
        for table, rid, key, text in stale_texts(lang):
            print(f"{lang}/{table}: {rid} {key}: the source changed since it was translated: {text}")
            faults += 1
        for table, cells in source_texts().items():
            have = load(lang, table)
            keys = {(rid, key) for rid, key, _ in cells}
            for rid, key, _ in cells:
                if not have.get(rid, {}).get(key):
                    print(f"{lang}/{table}: {rid} {key}: no text")
                    faults += 1
            for rid, row in have.items():
                for key in row:
                    if (rid, key) not in keys:
                        print(f"{lang}/{table}: {rid} {key}: the table has no such text")
                        faults += 1
    print(f"{faults} faults")
    return 1 if faults else 0


def main(argv):
    if argv[:1] == ["fcn"]:
        cmd_fcn()
        return 0
    if argv[:1] == ["polish"]:
        cmd_polish()
        return 0
    if argv[:1] == ["todo"] and len(argv) == 3:
        cmd_todo(argv[1], argv[2])
        return 0
    if argv[:1] == ["merge"] and len(argv) == 3:
        cmd_merge(argv[1], argv[2])
        return 0
    if argv[:1] == ["stale"] and len(argv) == 3:
        cmd_stale(argv[1], argv[2])
        return 0
    if argv[:1] == ["check"]:
        return cmd_check()
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
