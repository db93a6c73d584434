#!/usr/bin/env python3
"""Self-check of the event tables: the things the game relies on and that a
typo in the data would silently break. Run by gen_events.py, or alone on the
written files: check_events.py
"""
import itertools
import json
import os
import re
import sys
from collections import Counter, defaultdict

HERE = os.path.dirname(os.path.abspath(__file__))
TABLES = os.path.normpath(os.path.join(HERE, "..", "..", "content", "tables"))

TYPE_NAMES = {
    1: "EventImmobilization", 2: "EventCollegiate", 3: "EventBaby", 4: "EventStudent", 5: "EventSkip",
    6: "EventSingle", 7: "EventBirth", 8: "EventGeneral", 9: "EventOccupation", 10: "EventFindWork",
    11: "EventInvest", 12: "EventOldYear", 13: "EventOldYearDead", 14: "EventPet", 15: "EventAdsGold",
    16: "EventHappyLow", 17: "EventHealthLow", 18: "EventBroke", 19: "EventRepayLoan", 20: "EventGameOver",
    21: "EventHose", 22: "EventLove", 23: "EventPromotion", 24: "EventBelongOccupation", 25: "EventPetDead",
    26: "EventFamilyWork", 27: "EventAccident",
}

# id -> required EventType (None: any type)
SPECIAL = {
    10001: 1, 10002: 1, 10003: 1, 10004: 1, 10005: 5, 10006: 5, 10007: 1,
    10041: 5, 10048: 5, 10050: 5, 10080: 9, 10081: 10, 10088: 9, 10116: 10,
    10117: 1, 10121: 13, 10123: None, 10129: 18, 10130: 5, 10131: None, 10132: 20,
    10133: 21, 10138: 23, 10246: 25, 10247: None, 10248: None, 10249: 1,
}
# Targets queued for January 1 start only when the queue ignores their date.
UNDATED_TYPES = {5, 18, 20}
PHASES = {"Children": (1, 17), "Youth": (18, 21), "Middle": (22, 45), "MiddleOld": (46, 59), "Old": (60, 110)}
MARKERS = {"xx", "po", "mz", "zy", "hy", "rm"}
OPTION_CODES = {"hy": {10005, 10007}, "zy": {10006}, "rm": {10050}}
COST_RE = re.compile(r"/(\d+)/")


def participants(e):
    if e["Conditions"] != 2:
        return 1
    if e["ID"] == 10050:
        return 3
    if e["EventType"] in (6, 7) or e["ID"] in (10041, 10048):
        return 2
    return max(1, e["ConditionsTow"])


def latin_ok(text, n, ev_id, where):
    """Latin letters in a text may only be the markers, used within the
    participant count."""
    bad = []
    for word in re.findall(r"[A-Za-z]+", text):
        if len(word) % 2:
            bad.append(word)
            continue
        for i in range(0, len(word), 2):
            m = word[i:i + 2]
            if m not in MARKERS:
                bad.append(word)
            elif m == "po" and n < 2 or m == "mz" and n < 3:
                bad.append("%s with %d participant(s)" % (m, n))
            elif m in OPTION_CODES and ev_id not in OPTION_CODES[m]:
                bad.append("%s outside its events" % m)
    return ["event %d %s: %s" % (ev_id, where, b) for b in bad]


def check(tables, load_other=None):
    p = []
    events = tables["GameEvent"]
    chances = {r["ID"]: r for r in tables["GameEventChance"]}
    costs = {r["ID"]: r for r in tables["GameEventCost"]}
    stats = {r["ID"]: r for r in tables["GameEventStats"]}
    byid = {}
    for e in events:
        if e["ID"] in byid:
            p.append("duplicate event id %d" % e["ID"])
        byid[e["ID"]] = e
    if any(i <= 100 for i in chances):
        p.append("chance ids must be above 100")
    if any(i <= 1000 for i in costs):
        p.append("cost ids must be above 1000")
    for r in costs.values():
        a, b = r["Section"]
        if a >= b:
            p.append("cost %d has an empty range" % r["ID"])
    for r in chances.values():
        if r["Operation"] == 1:
            k = next((i for i, s in enumerate(r["Stats"]) if s == 1), None)
            if k is not None and r["ChanceNumber"][k] == 0:
                p.append("chance %d divides by zero" % r["ID"])
    for r in stats.values():
        for k, v in r.items():
            if k.startswith("RoleStats") and v and len(v) != 6:
                p.append("stats %d %s must have 6 elements" % (r["ID"], k))

    def amount_ok(v, where):
        n = int(v)
        if abs(n) >= 1001 and n not in costs:
            p.append("%s: cost id %d missing" % (where, n))

    for s, t in SPECIAL.items():
        if s not in byid:
            p.append("special event %d missing" % s)
        elif t is not None and byid[s]["EventType"] != t:
            p.append("special event %d has type %d, needs %d" % (s, byid[s]["EventType"], t))

    for e in events:
        eid, typ = e["ID"], e["EventType"]
        if typ not in TYPE_NAMES or typ == 0:
            p.append("event %d has bad type %d" % (eid, typ))
        n_opt = len(e["EventOptions"])
        for key in ("BAds", "Chance", "EventSkip", "EventChance"):
            if len(e[key]) != n_opt:
                p.append("event %d: %s has %d entries for %d options" % (eid, key, len(e[key]), n_opt))
        want = {20: (1, 1), 23: (1, 1), 21: (2, 2)}.get(typ, (2, 5))
        if not want[0] <= n_opt <= want[1]:
            p.append("event %d (%s) has %d options" % (eid, TYPE_NAMES.get(typ), n_opt))
        n = participants(e)
        if typ in (20, 21) and re.search("xx|po|mz", e["EventText"]):
            p.append("event %d is shown without participants but names one" % eid)
        p += latin_ok(e["Title"], n, eid, "title")
        p += latin_ok(e["EventText"], n, eid, "text")
        for i, o in enumerate(e["EventOptions"]):
            if "/" in o:
                ids = COST_RE.findall(o)
                if len(ids) != 1 or o.count("/") != 2:
                    p.append("event %d option %d: malformed cost marker" % (eid, i))
                for c in ids:
                    if int(c) not in costs:
                        p.append("event %d option %d: cost %s missing" % (eid, i, c))
            p += latin_ok(COST_RE.sub("", o), n, eid, "option %d" % i)
            for key in ("Chance", "EventChance"):
                v = e[key][i] if i < len(e[key]) else 0
                if v > 100 and v not in chances:
                    p.append("event %d option %d: chance %d missing" % (eid, i, v))
            skip = e["EventSkip"][i] if i < len(e["EventSkip"]) else 0
            if skip >= 1:
                t = byid.get(skip)
                if t is None:
                    p.append("event %d option %d jumps to missing %d" % (eid, i, skip))
                elif t["EventType"] not in UNDATED_TYPES | {10}:
                    p.append("event %d option %d jumps to %d of dated type %d" % (eid, i, skip, t["EventType"]))
            if i >= 4:
                if skip < 1 and e["BAds"][i] != 1:
                    p.append("event %d option %d has no result list" % (eid, i))
                continue
            first, second = e["ResultIndex%d" % (2 * i + 1)], e["ResultIndex%d" % (2 * i + 2)]
            rolled = first and second and int(first[0]) != 0 and int(second[0]) != 0
            if rolled and e["Chance"][i] == 0 and e["EventChance"][i] == 0:
                p.append("event %d option %d is rolled against 0" % (eid, i))
            for k, lst in ((2 * i + 1, first), (2 * i + 2, second)):
                where = "event %d list %d" % (eid, k)
                if not lst:
                    p.append(where + " empty")
                    continue
                e0 = int(lst[0])
                if e0 > 100:
                    t = byid.get(e0)
                    if t is None:
                        p.append(where + " jumps to missing %d" % e0)
                    elif t["EventType"] not in UNDATED_TYPES:
                        p.append(where + " jumps to %d of dated type %d" % (e0, t["EventType"]))
                if len(lst) == 1:
                    continue
                if len(lst) != 5:
                    p.append(where + " must have 5 elements")
                    continue
                p += latin_ok(lst[1], n, eid, "list %d" % k)
                if typ == 10 and eid != 10081 and (lst[4] != "0" or "/" in e["EventOptions"][i]):
                    p.append(where + ": job-search results show money as monthly income; change income instead")
                amount_ok(lst[2], where)
                amount_ok(lst[4], where)
                if int(lst[3]) not in stats:
                    p.append(where + " stats %s missing" % lst[3])
                else:
                    row = stats[int(lst[3])]
                    names = ["RoleStatsOne", "RoleStatsTwo", "RoleStatsThree", "RoleStatsFour", "RoleStatsFive",
                             "RoleStatsSix", "RoleStatsSeven"]
                    for j in range(n, 7):
                        if row[names[j]] and typ != 13:
                            p.append(where + " changes participant %d of %d" % (j + 1, n))
        for i in range(n_opt, 4):
            for k in (2 * i + 1, 2 * i + 2):
                if e["ResultIndex%d" % k]:
                    p.append("event %d list %d belongs to no option" % (eid, k))

    # the first events of these types are the ones the draw substitutes
    for t in (16, 17, 27):
        if not any(e["EventType"] == t for e in events):
            p.append("no event of type %s" % TYPE_NAMES[t])
    # fixed-age events: one per age, retirement found first at its age
    ages = defaultdict(list)
    for e in events:
        if e["EventType"] == 1:
            ages[e["ConditionsTow"]].append(e["ID"])
    for a, ids in ages.items():
        if len(ids) > 1 and set(ids) != {10117, 10249}:
            p.append("age %d has several fixed events %s" % (a, ids))
        if 10249 in ids and ids[0] != 10117:
            p.append("10117 must come before 10249")
    order = [ages.get(byid[i]["ConditionsTow"], [None])[0] == i for i in (10001, 10002, 10003, 10004, 10007) if i in byid]
    if not all(order):
        p.append("a school stage is shadowed by another fixed event of its age")
    a = [byid[i]["ConditionsTow"] for i in (10001, 10002, 10003, 10004, 10007, 10117) if i in byid]
    if a != sorted(a):
        p.append("school, college, graduation and retirement ages out of order: %s" % a)

    # schools: an option per school name that exists
    if load_other:
        schools = {r["ID"]: r for r in (load_other("GameSchool") or [])}
        for sid, level, extra in ((10001, 1, 0), (10002, 2, 0), (10003, 3, 0), (10004, 4, 1)):
            if sid in byid and level in schools:
                if len(byid[sid]["EventOptions"]) - extra > len(schools[level]["SchoolName"]):
                    p.append("event %d offers more schools than level %d has" % (sid, level))
        occ = load_other("GameOccupation") or []
        belong = {e["Conditions"] for e in events if e["EventType"] == 24}
        for r in occ:
            if r["Profession"] != 0 and r["Profession"] not in belong:
                p.append("no EventBelongOccupation event for profession %d" % r["Profession"])
        if any(e["EventType"] == 24 and e["Conditions"] == 0 for e in events):
            p.append("an EventBelongOccupation event with Conditions 0 is shown to everyone")

    p += check_triggers(tables["GameTriggerChance"], events)
    return p


# --- trigger rows ---------------------------------------------------------------
def row_matches(r, age, college, work, kind, partner_dead, kids):
    """kind: 'single' (member without spouse), 'member' (member with spouse), 'mate' (spouse node)."""
    lo, hi = r["YearSection"]
    if not lo <= age <= hi:
        return False
    c1 = r["ConditionsOne"]
    if c1 == 2 and not college or c1 == 1 and college:
        return False
    c2 = r["ConditionsTwo"]
    if c2 == 2 and work == 0 or c2 == 1 and work == 1:
        return False
    c3 = r["ConditionsThree"]
    if c3 == 2 and kind == "single" or c3 == 1 and kind != "single":
        return False
    c4 = r["ConditionsFour"]
    if c4 != 0:
        if kind == "single":
            return False
        if c4 == 1 and not partner_dead or c4 == 2 and partner_dead:
            return False
    c5 = r["ConditionsFive"]
    if c5 == 5 and kids <= 3 or c5 not in (0, 5) and kids != c5 - 1:
        return False
    c6 = r["ConditionsSix"]
    if c6 == 2 or c6 == 1 and work == 0:
        return False  # nobody is ever an entrepreneur
    return True


def always_accepted(types, by_type, kind):
    """Some type of the row must give an event whatever the member's sex, pet
    or work place, or the draw keeps rejecting."""
    for t in types:
        evs = by_type.get(t, [])
        if not evs or t in (7, 10, 14, 9, 24):
            continue
        if t == 6 and kind != "single":
            continue
        if any(e["Conditions"] != 2 and e["ID"] != 10116 for e in evs):
            return True
    return False


def check_triggers(rows, events):
    p = []
    by_type = defaultdict(list)
    for e in events:
        by_type[e["EventType"]].append(e)
    for r in rows:
        ch = r["EventChance"]
        if len(ch) != len(r["EventType"]) or not ch:
            p.append("trigger %d: lists differ" % r["ID"])
        elif ch[-1] != 100 or any(b < a for a, b in zip(ch, ch[1:])) or ch[0] < 1:
            p.append("trigger %d: cumulative chances %s" % (r["ID"], ch))
        for t in r["EventType"]:
            if t not in by_type:
                p.append("trigger %d offers type %d without events" % (r["ID"], t))
            # A serious illness (17) may also come as an ordinary draw, not only on low health.
            if t in (1, 5, 16, 18, 19, 20, 21, 23, 25, 27):
                p.append("trigger %d offers special type %s" % (r["ID"], TYPE_NAMES[t]))
        if 6 in r["EventType"] and r["ConditionsThree"] != 1:
            p.append("trigger %d offers marriage to members who may be married" % r["ID"])
        if 7 in r["EventType"] and (r["ConditionsThree"] != 2 or r["ConditionsFour"] != 2):
            p.append("trigger %d offers births to members without a living partner" % r["ID"])
        if 2 in r["EventType"] and r["ConditionsOne"] != 2:
            p.append("trigger %d offers college events without college" % r["ID"])
        if (9 in r["EventType"] or 24 in r["EventType"]) and r["ConditionsTwo"] != 2:
            p.append("trigger %d offers work events to members without work" % r["ID"])
    for age, college, work, kind, dead, kids in itertools.product(
            range(0, 111), (0, 1), (0, 1, 2), ("single", "member", "mate"), (False, True), range(0, 6)):
        if kind == "single" and dead:
            continue
        row = next((r for r in rows if row_matches(r, age, college, work, kind, dead, kids)), None)
        if row is None:
            p.append("no trigger row for age %d college %d work %d %s dead %s kids %d" %
                     (age, college, work, kind, dead, kids))
            break
        if not always_accepted(row["EventType"], by_type, kind):
            p.append("trigger %d may reject every event (age %d work %d %s)" % (row["ID"], age, work, kind))
            break
    return p


def phase_reach(tables):
    """Events each phase can be drawn into, and those drawn in that phase only."""
    rows = tables["GameTriggerChance"]
    by_type = Counter(e["EventType"] for e in tables["GameEvent"])
    phase_types = {}
    for ph, (lo, hi) in PHASES.items():
        phase_types[ph] = {t for r in rows for t in r["EventType"]
                           if r["YearSection"][0] <= hi and r["YearSection"][1] >= lo}
    out = {}
    for ph, ts in phase_types.items():
        own = {t for t in ts if all(t not in o for q, o in phase_types.items() if q != ph)}
        out[ph] = (sum(by_type[t] for t in ts), sum(by_type[t] for t in own))
    return out


def report(tables):
    events = tables["GameEvent"]
    by_type = Counter(e["EventType"] for e in events)
    print("events: %d" % len(events))
    for t in sorted(by_type):
        print("  %2d %-22s %3d" % (t, TYPE_NAMES[t], by_type[t]))
    for ph, (reach, own) in phase_reach(tables).items():
        print("  phase %-9s reachable %3d, own %3d" % (ph, reach, own))
    print("chance rows %d, cost rows %d, stats rows %d, trigger rows %d" % (
        len(tables["GameEventChance"]), len(tables["GameEventCost"]), len(tables["GameEventStats"]),
        len(tables["GameTriggerChance"])))


def phase_problems(tables):
    return ["phase %s has only %d events of its own" % (ph, own)
            for ph, (reach, own) in phase_reach(tables).items() if own < 20]


def load(name):
    path = os.path.join(TABLES, name + ".json")
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as f:
        return json.load(f)["datas"]


def main():
    names = ["GameEvent", "GameEventChance", "GameEventCost", "GameEventStats", "GameTriggerChance"]
    tables = {n: load(n) for n in names}
    missing = [n for n, t in tables.items() if t is None]
    if missing:
        print("missing tables:", ", ".join(missing))
        return 1
    problems = check(tables, load) + phase_problems(tables)
    for x in problems:
        print("problem:", x)
    report(tables)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
