#!/usr/bin/env python3
"""Checks the twelve non-event tables under content/tables/.

Stand-alone (stdlib only) so that content edits can be checked before the
C++ content checker is built; it covers what that checker cannot know:
balance invariants and the rules these tables follow among themselves.
Exit status 1 and one line per problem when something is wrong.

    python3 tools/content/check_tables.py [content/tables]
"""

import datetime
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))

INT, STR, STRS, INTS = "int", "string", "list of string", "list of int"

# Record fields in declaration order. Cells marked STRS_NUM are lists of
# decimal strings that the game parses as integers.
STRS_NUM = "list of number strings"
SCHEMAS = {
    "GameBasics": [("ID", INT), ("LovePoint", INT), ("Gold", INT), ("BeginTime", STR)],
    "GameInitStats": [("ID", INT), ("InitYare", STRS_NUM), ("Health", STRS_NUM),
                      ("Intelligence", STRS_NUM), ("Charm", STRS_NUM), ("Happy", STRS_NUM),
                      ("Proficiency", STRS_NUM), ("Money", INT)],
    "GameOccupation": [("ID", INT), ("Profession", INT), ("ProfessionName", STR),
                       ("OccupationID", INT), ("OccupationName", STRS), ("SpecialtyID", STRS_NUM),
                       ("SpecialtyName", STRS), ("WorkingMoney", STRS_NUM),
                       ("RoleProficiency", STRS_NUM), ("ProficiencyMoney", STRS_NUM),
                       ("BasicMoney", STRS_NUM), ("AcheveID", INT)],
    "GameRoleName": [("ID", INT), ("BoyName", STR), ("GrilName", STR), ("FamilyName", STR)],
    "GameSchool": [("ID", INT), ("SchoolID", INT), ("SchoolGrade", STR), ("SchoolName", STRS)],
    "GameHose": [("ID", INT), ("UnitID", INT), ("UnitLv", INT), ("UnitLock", INT)],
    "GameHoseConfig": [("ID", INT), ("UtilID", INT), ("UtilName", STR), ("UtilOccp", INT),
                       ("UpGold", INT), ("MinGold", INT), ("MaxGold", INT), ("OccpID", INTS)],
    "GameHoseGold": [("ID", INT), ("Occp", STR), ("OccpStats", INT), ("OccpGold", INTS)],
    "GameLanguage": [("ID", INT), ("NameStr", STR), ("ChineseSimplified", STR),
                     ("ChineseTraditional", STR), ("English", STR)],
    "GameLoveEvent": [("ID", INT), ("Title", STR), ("EventText", STRS), ("EventResult", STR),
                      ("EventCost", INT)],
    "GameSave": [("ID", INT), ("UnLock", INT), ("Money", INT)],
    "GameAcheve": [("ID", INT), ("AcheveTitle", STR), ("AcheveText", STR), ("AcheveType", INT),
                   ("AcheveNum", INT)],
}

# Keys that game code looks up by name.
CODE_KEYS = """
weijiesuo1 weijiesuo2 shiyongzhong shiyong cundangtitle xinyouxi cundangsunhuai chengjiusunhuai
jihui myhscy rizhizhuanye
daikaun daikuanjieqing zhishang meili jiankang kuaile shuliandu
wu xiaogou xioamao wugz zhiye xueli
hangyezgz zgzwork zgzgongzi zgzyaoqiu zgzshuliandured zgzshuliandublue zgzdaxue zgzzhuanye
zgzzhuanyeblue zgzzhuanyered zgzdaxueblue zgzdaxuered
goumai jzdji juzhuren gangweishu zuigaoshour zuidishour xuanzechengyuan ssdxw yjdxw
guideshenming guidejiesuoshenming guideloveone guidelovetwo guidezhuzha guidezhuzhatext
guideUnitText1 guideUnitText2 guideUnitText3 guideUnitText4 guideUnitText5 guideUnitText6
guideUnitText7 jixu
jiazuchengyuan jiazushouru jiazushourufu jianzhushouru jianzhushourufu zongshouru zongshouru2
zhaiwu zhaiwu2 huankuan1 huankuan2
addIntelligence addCharm addHealth addHappy addLove addjinbi addProficiency kgghq kgghqsm ggcw
loadadserror
""".split()

# Keys whose text is a format taking one argument.
FORMAT_KEYS = """
jihui zgzgongzi zgzshuliandured zgzshuliandublue zgzzhuanyeblue zgzzhuanyered zgzdaxueblue
zgzdaxuered jzdji juzhuren gangweishu zuigaoshour zuidishour jiazuchengyuan jiazushouru
jiazushourufu jianzhushouru jianzhushourufu zongshouru zongshouru2 zhaiwu huankuan1
cundangsunhuai chengjiusunhuai Text_AdSeconds
""".split()

LEVEL_COUNT = 6          # proficiency levels 0..5
NO_COLLEGE_REROLL = 8    # the interview re-roll without college draws row ids 1..8
MIN_COUNTS = {"boy": 100, "girl": 100, "family": 60, "occupations": 24, "schools": 8, "love": 30}
# Markers that the game replaces inside texts; a row text must not hold them by accident.
MARKER = re.compile(r"xx|po|mz|zy|hy|rm|tg")


class Report:
    def __init__(self):
        self.problems = []

    def __call__(self, table, where, text):
        self.problems.append(f"{table}: {where}: {text}")


def is_int(v):
    return isinstance(v, int) and not isinstance(v, bool)


def parse_int(text):
    return int(text) if re.fullmatch(r"-?\d+", text) else None


def check_shape(name, rows, bad):
    fields = SCHEMAS[name]
    for i, row in enumerate(rows):
        where = f"row {i + 1}"
        if not isinstance(row, dict):
            bad(name, where, "not an object")
            continue
        keys = list(row)
        if keys != [f for f, _ in fields]:
            bad(name, where, f"keys {keys} differ from the record fields {[f for f, _ in fields]}")
            continue
        for field, kind in fields:
            v = row[field]
            ok = {
                INT: is_int(v),
                STR: isinstance(v, str),
                STRS: isinstance(v, list) and all(isinstance(x, str) for x in v),
                STRS_NUM: isinstance(v, list) and all(isinstance(x, str) and parse_int(x) is not None
                                                      for x in v),
                INTS: isinstance(v, list) and all(is_int(x) for x in v),
            }[kind]
            if not ok:
                bad(name, f"{where} {field}", f"expected {kind}, got {v!r}")


def unique(name, rows, field, bad):
    seen = {}
    for row in rows:
        v = row.get(field)
        if v in seen:
            bad(name, f"{field} {v!r}", "repeated")
        seen[v] = row
    return seen


def ints(cell):
    return [int(x) for x in cell]


def consecutive(name, rows, bad):
    ids = [r["ID"] for r in rows]
    if ids != list(range(1, len(rows) + 1)):
        bad(name, "ID", f"must run 1..{len(rows)} in file order, got {ids}")


def check_basics(t, bad):
    rows = t["GameBasics"]
    if not rows:
        bad("GameBasics", "rows", "needs a row")
        return
    r = rows[0]
    try:
        datetime.datetime.strptime(r["BeginTime"], "%Y%m%d")
        if not re.fullmatch(r"[1-9]\d{7}", r["BeginTime"]):
            raise ValueError
    except ValueError:
        bad("GameBasics", "BeginTime", f"{r['BeginTime']!r} is not a yyyymmdd date with a four-digit year")
    if r["Gold"] <= 0:
        bad("GameBasics", "Gold", "a new family needs some money")
    if r["LovePoint"] < 0:
        bad("GameBasics", "LovePoint", "negative")


def check_init_stats(t, bad):
    rows = t["GameInitStats"]
    by_id = unique("GameInitStats", rows, "ID", bad)
    for kind in (1, 2, 3):
        if kind not in by_id:
            bad("GameInitStats", f"ID {kind}", "missing (1 family line, 2 spouse, 3 newborn)")
    for r in rows:
        for field in ("Health", "Intelligence", "Charm", "Happy", "Proficiency", "InitYare"):
            v = ints(r[field])
            if len(v) not in (1, 2) or (field == "Proficiency" and len(v) != 2):
                bad("GameInitStats", f"ID {r['ID']} {field}", f"{v}: wrong number of elements")
            elif len(v) == 2 and field != "InitYare" and v[0] >= v[1]:
                bad("GameInitStats", f"ID {r['ID']} {field}", f"{v}: empty draw range")
            elif len(v) == 2 and field == "InitYare" and v[0] > v[1]:
                bad("GameInitStats", f"ID {r['ID']} {field}", f"{v}: low above high")
        caps = {"Health": 101, "Happy": 101, "Intelligence": 201, "Charm": 201, "Proficiency": 101}
        for field, cap in caps.items():
            v = ints(r[field])
            if v and (min(v) < 0 or max(v) > cap):
                bad("GameInitStats", f"ID {r['ID']} {field}", f"{v} leaves the stat's range")
    if 3 in by_id and by_id[3]["Money"] > 0:
        bad("GameInitStats", "ID 3 Money", "a newborn is a cost, expected 0 or below")


def check_occupations(t, bad):
    name = "GameOccupation"
    rows = t[name]
    consecutive(name, rows, bad)
    unique(name, rows, "Profession", bad)
    unique(name, rows, "ProfessionName", bad)
    ach = {r["ID"]: r for r in t["GameAcheve"]}
    spec_ids, spec_names = {}, {}
    locked = 0
    for r in rows:
        where = f"ID {r['ID']}"
        if r["Profession"] == 0:
            bad(name, where, "Profession 0 means unemployed")
        for field in ("OccupationName", "RoleProficiency", "ProficiencyMoney"):
            if len(r[field]) != LEVEL_COUNT:
                bad(name, f"{where} {field}", f"needs {LEVEL_COUNT} entries (levels 0..5)")
        for field in ("WorkingMoney", "BasicMoney"):
            v = ints(r[field])
            if len(v) != 2 or v[0] >= v[1]:
                bad(name, f"{where} {field}", f"{v}: needs a draw range [a, b) with a < b")
        if ints(r["WorkingMoney"])[0] <= 0:
            bad(name, f"{where} WorkingMoney", "a job should pay")
        if len(r["SpecialtyID"]) != len(r["SpecialtyName"]) or not r["SpecialtyID"]:
            bad(name, where, "SpecialtyID and SpecialtyName must be parallel and not empty")
        first = parse_int(r["SpecialtyID"][0]) if r["SpecialtyID"] else 0
        if first is not None and first > 0:
            for sid, sname in zip(ints(r["SpecialtyID"]), r["SpecialtyName"]):
                if sid <= 0:
                    bad(name, where, f"specialty id {sid} must be positive")
                if sid in spec_ids:
                    bad(name, where, f"specialty id {sid} also used by ID {spec_ids[sid]}")
                if sname in spec_names:
                    bad(name, where, f"specialty {sname} also used by ID {spec_names[sname]}")
                spec_ids[sid] = r["ID"]
                spec_names[sname] = r["ID"]
        if r["ID"] <= NO_COLLEGE_REROLL and (first is None or first > 0 or r["AcheveID"] != 0):
            bad(name, where, "ids 1..8 must need no college and be unlocked (interview re-roll)")
        if r["AcheveID"]:
            locked += 1
            if r["AcheveID"] not in ach:
                bad(name, f"{where} AcheveID", f"{r['AcheveID']} names no achievement")
        prog = ints(r["ProficiencyMoney"])
        if prog != sorted(prog):
            bad(name, f"{where} ProficiencyMoney", "raises should not shrink with level")
    if len(rows) < MIN_COUNTS["occupations"]:
        bad(name, "rows", f"{len(rows)} occupations, want at least {MIN_COUNTS['occupations']}")
    if locked < 3:
        bad(name, "AcheveID", "several occupations should be locked behind achievements")
    unlocked = [r for r in rows if r["AcheveID"] == 0]
    if sum(1 for r in unlocked if parse_int(r["SpecialtyID"][0]) <= 0) < 4:
        bad(name, "pools", "fewer than 4 unlocked trades: career options would repeat")
    if sum(1 for r in unlocked if parse_int(r["SpecialtyID"][0]) > 0) < 4:
        bad(name, "pools", "fewer than 4 unlocked college professions")


def check_names(t, bad):
    name = "GameRoleName"
    rows = t[name]
    consecutive(name, rows, bad)
    for field, label in (("BoyName", "boy"), ("GrilName", "girl"), ("FamilyName", "family")):
        values = [r[field] for r in rows]
        if any(not v.strip() for v in values):
            bad(name, field, "every row needs a value (a random row is drawn)")
        if len(set(values)) < MIN_COUNTS[label]:
            bad(name, field, f"{len(set(values))} distinct {label} names, want {MIN_COUNTS[label]}")
        for v in values:
            if re.search(r"[A-Za-z]", v):
                bad(name, f"{field} {v}", "Latin letters would clash with text markers")


def check_schools(t, bad):
    name = "GameSchool"
    rows = t[name]
    consecutive(name, rows, bad)
    if len(rows) != 4:
        bad(name, "rows", "four levels: primary, middle, senior high, college")
    for r in rows:
        if r["SchoolID"] != r["ID"]:
            bad(name, f"ID {r['ID']}", "SchoolID must equal ID")
        if len(r["SchoolName"]) < MIN_COUNTS["schools"]:
            bad(name, f"ID {r['ID']}", f"{len(r['SchoolName'])} schools, want {MIN_COUNTS['schools']}")
        if len(set(r["SchoolName"])) != len(r["SchoolName"]):
            bad(name, f"ID {r['ID']}", "repeated school name")


def check_buildings(t, bad):
    sites, configs, posts = t["GameHose"], t["GameHoseConfig"], t["GameHoseGold"]
    consecutive("GameHose", sites, bad)
    unique("GameHoseConfig", configs, "ID", bad)
    unique("GameHoseConfig", configs, "UtilID", bad)
    post_by_id = unique("GameHoseGold", posts, "ID", bad)

    levels = {}
    for c in configs:
        levels.setdefault(c["UtilID"] // 10, {})[c["UtilID"] % 10 + 1] = c
    for kind in range(1, 11):
        lv = levels.get(kind, {})
        if sorted(lv) != list(range(1, len(lv) + 1)) or not lv:
            bad("GameHoseConfig", f"kind {kind}", f"levels {sorted(lv)} must run 1..n without gaps")
            continue
        prev = None
        for level in sorted(lv):
            c = lv[level]
            where = f"kind {kind} level {level}"
            if c["UtilOccp"] < 1 or c["UpGold"] <= 0:
                bad("GameHoseConfig", where, "needs room or posts and a price")
            if kind == 1:
                if c["OccpID"] or c["MinGold"] or c["MaxGold"]:
                    bad("GameHoseConfig", where, "a home has no posts and no income")
            else:
                if len(c["OccpID"]) != c["UtilOccp"]:
                    bad("GameHoseConfig", where, "UtilOccp must equal the number of OccpID posts")
                for pid in c["OccpID"]:
                    if pid not in post_by_id:
                        bad("GameHoseConfig", where, f"post {pid} missing from GameHoseGold")
                if not 0 <= c["MinGold"] <= c["MaxGold"]:
                    bad("GameHoseConfig", where, "needs 0 <= MinGold <= MaxGold")
            if prev:
                if c["UpGold"] < prev["UpGold"] or c["UtilOccp"] < prev["UtilOccp"]:
                    bad("GameHoseConfig", where, "price and room should not shrink with level")
                if c["MaxGold"] < prev["MaxGold"] or c["MinGold"] < prev["MinGold"]:
                    bad("GameHoseConfig", where, "income should not shrink with level")
                if c["OccpID"][:len(prev["OccpID"])] != prev["OccpID"]:
                    bad("GameHoseConfig", where, "a level-up must keep the existing posts in place")
            prev = c

    kinds_with_site = set()
    for s in sites:
        where = f"site {s['ID']}"
        kind = s["UnitID"]
        kinds_with_site.add(kind)
        lv = levels.get(kind, {})
        if s["UnitLv"] not in lv:
            bad("GameHose", where, f"kind {kind} has no level {s['UnitLv']}")
        if s["UnitLock"] not in (0, 1):
            bad("GameHose", where, "UnitLock is 0 or 1")
        if s["UnitLock"] == 1 and kind != 1:
            bad("GameHose", where, "a business owned from the start would have no posts")
    for kind in range(1, 11):
        if kind not in kinds_with_site:
            bad("GameHose", f"kind {kind}", "no site on the map")
    if not sites or sites[0]["UnitID"] != 1 or sites[0]["UnitLock"] != 1:
        bad("GameHose", "site 1", "must be the home owned from the start (the tutorial opens it)")

    for p in posts:
        where = f"ID {p['ID']}"
        if p["OccpStats"] not in (1, 2, 3, 4):
            bad("GameHoseGold", where, "OccpStats is 1..4")
        g = p["OccpGold"]
        if len(g) != 2 or not 0 < g[0] <= g[1] or g[1] < 100:
            bad("GameHoseGold", where, f"{g}: needs [floor, top] with top >= 100 (step = top / 100)")


def check_love(t, bad):
    name = "GameLoveEvent"
    rows = t[name]
    unique(name, rows, "ID", bad)
    if len(rows) < MIN_COUNTS["love"]:
        bad(name, "rows", f"{len(rows)} offers, want {MIN_COUNTS['love']}")
    for r in rows:
        where = f"ID {r['ID']}"
        text = r["EventText"]
        if len(text) != 6 or any(parse_int(x) is None for x in text[1:]):
            bad(name, where, "EventText is [card text, money, intelligence, charm, health, happiness]")
        if r["EventCost"] < 1:
            bad(name, where, "costs at least one heart")
        for field, value in (("Title", r["Title"]), ("card", text[0] if text else ""),
                             ("EventResult", r["EventResult"])):
            stray = [m for m in MARKER.findall(value) if m != "xx"]
            if stray or re.search(r"[A-Za-z]", MARKER.sub("", value)):
                bad(name, f"{where} {field}", "only the marker xx may appear in Latin letters")


def check_saves(t, bad):
    name = "GameSave"
    rows = t[name]
    consecutive(name, rows, bad)
    if not 3 <= len(rows) <= 6:
        bad(name, "rows", "three to six slots")
    kinds = {r["UnLock"] for r in rows}
    if kinds != {0, 1, 2}:
        bad(name, "UnLock", f"want free, advertisement and paid slots, got {sorted(kinds)}")
    if rows and rows[0]["UnLock"] != 0:
        bad(name, "ID 1", "the played slot must be free")
    for r in rows:
        if r["UnLock"] in (1, 2) and r["Money"] < 1:
            bad(name, f"ID {r['ID']}", "a locked slot needs a count or a price")


def check_achievements(t, bad):
    name = "GameAcheve"
    rows = t[name]
    consecutive(name, rows, bad)
    if len(rows) != 10:
        bad(name, "rows", "one achievement per kind 1..10")
    for r in rows:
        if r["AcheveNum"] < 1:
            bad(name, f"ID {r['ID']}", "AcheveNum must be at least 1")
        if r["AcheveType"] != r["ID"]:
            bad(name, f"ID {r['ID']}", "AcheveType should match the kind of the id")
    by_id = {r["ID"]: r for r in rows}
    if 5 in by_id and 9 in by_id and by_id[5]["AcheveNum"] >= by_id[9]["AcheveNum"]:
        bad(name, "ID 5 / 9", "twins must come before triplets")


def check_language(t, bad):
    name = "GameLanguage"
    rows = t[name]
    unique(name, rows, "ID", bad)
    by_key = unique(name, rows, "NameStr", bad)
    for key in CODE_KEYS:
        if key not in by_key:
            bad(name, key, "missing (looked up by the game)")
    for r in rows:
        for col in ("ChineseSimplified", "ChineseTraditional", "English"):
            if not r[col].strip():
                bad(name, f"{r['NameStr']} {col}", "empty")
        if r["NameStr"] in FORMAT_KEYS:
            for col in ("ChineseSimplified", "ChineseTraditional", "English"):
                if r[col].count("{0}") != 1 or re.search(r"\{[1-9]\}", r[col]):
                    bad(name, f"{r['NameStr']} {col}", "a format text takes exactly one {0}")
        elif "{" in r["ChineseSimplified"] + r["ChineseTraditional"] + r["English"]:
            bad(name, r["NameStr"], "braces in a text that is not a format")


def check_generated(t, bad):
    """The committed JSON must be what the generator writes today."""
    sys.path.insert(0, HERE)
    sys.dont_write_bytecode = True  # keep the source tree clean
    try:
        import gen_tables
    except Exception as e:  # the check still runs on hand-edited tables
        bad("generator", "import", str(e))
        return
    for name, build in gen_tables.TABLES:
        if name in t and t[name] != build():
            bad(name, "file", "differs from tools/content/gen_tables.py output; rerun the generator")


def load(dir_path, bad):
    tables = {}
    for name in SCHEMAS:
        path = os.path.join(dir_path, name + ".json")
        try:
            with open(path, encoding="utf-8") as f:
                doc = json.load(f)
        except (OSError, ValueError) as e:
            bad(name, path, f"unreadable: {e}")
            continue
        if not isinstance(doc, dict) or list(doc) != ["datas"] or not isinstance(doc["datas"], list):
            bad(name, path, 'must be one object whose only key is "datas" holding an array')
            continue
        tables[name] = doc["datas"]
    return tables


def main(argv):
    dir_path = argv[1] if len(argv) > 1 else os.path.join(ROOT, "content", "tables")
    bad = Report()
    tables = load(dir_path, bad)
    for name, rows in tables.items():
        check_shape(name, rows, bad)
    if not bad.problems and len(tables) == len(SCHEMAS):
        for check in (check_basics, check_init_stats, check_occupations, check_names, check_schools,
                      check_buildings, check_love, check_saves, check_achievements, check_language):
            check(tables, bad)
        if len(argv) <= 1:
            check_generated(tables, bad)
    for line in bad.problems:
        print(line)
    if bad.problems:
        print(f"{len(bad.problems)} problem(s)")
        return 1
    print(f"{len(tables)} tables OK")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
