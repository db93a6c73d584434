#!/usr/bin/env python3
"""Writes the five event tables (GameEvent, GameEventChance, GameEventCost,
GameEventStats, GameTriggerChance) under content/tables/ from readable data.

The texts live in events_text_*.py next to this file; this file holds the
table shapes, the special events the game code refers to by id, the trigger
rows, and a self-check of the invariants the game relies on.

Usage: gen_events.py [--check-only]   (stdlib only; output is deterministic)
"""
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
TABLES = os.path.join(ROOT, "content", "tables")
sys.path.insert(0, HERE)

# EventType values
IMMOB, COLLEGE, BABY, STUDENT, SKIP, SINGLE, BIRTH, GENERAL, OCCUP, FINDWORK = 1, 2, 3, 4, 5, 6, 7, 8, 9, 10
INVEST, OLDYEAR, OLDDEAD, PET, ADSGOLD, HAPPYLOW, HEALTHLOW, BROKE, REPAY, GAMEOVER = 11, 12, 13, 14, 15, 16, 17, 18, 19, 20
HOSE, LOVE, PROMOTION, BELONG, PETDEAD, FAMILYWORK, ACCIDENT = 21, 22, 23, 24, 25, 26, 27

TYPE_NAMES = {
    1: "EventImmobilization", 2: "EventCollegiate", 3: "EventBaby", 4: "EventStudent", 5: "EventSkip",
    6: "EventSingle", 7: "EventBirth", 8: "EventGeneral", 9: "EventOccupation", 10: "EventFindWork",
    11: "EventInvest", 12: "EventOldYear", 13: "EventOldYearDead", 14: "EventPet", 15: "EventAdsGold",
    16: "EventHappyLow", 17: "EventHealthLow", 18: "EventBroke", 19: "EventRepayLoan", 20: "EventGameOver",
    21: "EventHose", 22: "EventLove", 23: "EventPromotion", 24: "EventBelongOccupation", 25: "EventPetDead",
    26: "EventFamilyWork", 27: "EventAccident",
}

# ---------------------------------------------------------------------------
# Chance rows. Stat-based chances are computed from participant 1's stats.
# key -> (Disc, Chance, ChanceNumber, Stats, Operation)
CHANCES = {
    "int":  ("看智力：智力即成功率，100以上必成", 0, [0, 0, 0, 0], [1, 0, 0, 0], 0),
    "cha":  ("看魅力：魅力即成功率，100以上必成", 0, [0, 0, 0, 0], [0, 1, 0, 0], 0),
    "hea":  ("看健康：健康即成功率", 0, [0, 0, 0, 0], [0, 0, 1, 0], 0),
    "hap":  ("看快乐：快乐即成功率", 0, [0, 0, 0, 0], [0, 0, 0, 1], 0),
    "int2": ("智力的一半", 0, [2, 2, 2, 2], [1, 0, 0, 0], 1),
    "cha2": ("魅力的一半", 0, [2, 2, 2, 2], [0, 1, 0, 0], 1),
    "hea2": ("健康的一半", 0, [2, 2, 2, 2], [0, 0, 1, 0], 1),
    "hap2": ("快乐的一半", 0, [2, 2, 2, 2], [0, 0, 0, 1], 1),
    "sum3": ("四项之和/300，容易", 300, [0, 0, 0, 0], [0, 0, 0, 0], 0),
    "sum4": ("四项之和/400，中等", 400, [0, 0, 0, 0], [0, 0, 0, 0], 0),
    "sum5": ("四项之和/500，较难（面试用）", 500, [0, 0, 0, 0], [0, 0, 0, 0], 0),
    "sum6": ("四项之和/600，很难", 600, [0, 0, 0, 0], [0, 0, 0, 0], 0),
}
CHANCE_IDS = {k: 101 + i for i, k in enumerate(CHANCES)}

# ---------------------------------------------------------------------------
# Building blocks of the event data.

class Res:
    """One result list: flag or jump, text, income change, stats, money change."""

    def __init__(self, text, st=None, inc=0, gold=0, jump=0, flag=1):
        self.text, self.st, self.inc, self.gold, self.jump, self.flag = text, st, inc, gold, jump, flag


def res(text, st=None, inc=0, gold=0, jump=0):
    return Res(text, st, inc, gold, jump)


class Opt:
    def __init__(self, text, ok=None, fail=None, p=0, show=True, cost=None, skip=0, ads=0):
        self.text, self.ok, self.fail, self.p, self.show = text, ok, fail, p, show
        self.cost, self.skip, self.ads = cost, skip, ads


def op(text, ok=None, fail=None, p=0, show=True, cost=None, skip=0, ads=0):
    """An option. With `fail` it is rolled against `p` (percent or chance key);
    without it, it always gives `ok`. `cost` is a money range (a, b) shown as a
    tag in the text; `skip` jumps to another event; `ads` 1 re-opens the dialog
    after an advertisement, 2 unlocks the option with one."""
    return Opt(text, ok, fail, p, show, cost, skip, ads)


class Ev:
    def __init__(self, id, typ, title, text, opts, cond=0, ctow=0):
        self.id, self.typ, self.title, self.text, self.opts = id, typ, title, text, opts
        self.cond, self.ctow = cond, ctow


EVENTS = []
_next = [10300]


def nid():
    """Next free id for an event the code never names."""
    _next[0] += 1
    return _next[0] - 1


def ev(id, typ, title, text, opts, cond=0, ctow=0):
    e = Ev(id, typ, title, text, opts, cond, ctow)
    EVENTS.append(e)
    return e


# Special stats forms
ALIVE = "alive"          # old-age event outcome that kills nobody


def mourn(happy=-10, health=0):
    """Old-age death outcome: the participant dies, everyone else mourns."""
    return ("mourn", happy, health)


DEAD = "dead"            # the participant of an ordinary event dies

# ---------------------------------------------------------------------------
# Table builders

class Builder:
    def __init__(self):
        self.costs = {}       # (a, b) -> id
        self.cost_disc = {}
        self.stats = {}       # tuple of 7 lists -> id
        self.stat_rows = []
        self.stat_key(((),) * 7)  # row 1: no change

    def cost_id(self, rng, disc=""):
        a, b = rng
        key = (a, b)
        if key not in self.costs:
            self.costs[key] = 1001 + len(self.costs)
            self.cost_disc[key] = disc or ("支出" if b <= 0 else "收入") + " %d~%d" % (a, b - 1)
        return self.costs[key]

    def amount(self, v):
        if isinstance(v, tuple):
            return str(self.cost_id(v))
        assert abs(v) < 1001, v
        return str(v)

    def stat_key(self, lists):
        key = tuple(tuple(x) for x in lists)
        if key not in self.stats:
            self.stats[key] = len(self.stats) + 1
        return self.stats[key]

    @staticmethod
    def one(d):
        if d == DEAD:
            return [0, 0, 0, 0, 0, 0]
        if not d:
            return []
        return [1, d.get("i", 0), d.get("c", 0), d.get("h", 0), d.get("p", 0), d.get("f", 0)]

    def stats_id(self, st):
        if st is None:
            return 1
        if st == ALIVE:
            return self.stat_key(([2, 0, 0, 0, 0, 0],) + ((),) * 6)
        if isinstance(st, tuple) and st and st[0] == "mourn":
            return self.stat_key(([1, 0, 0, st[2], st[1], 0],) + ((),) * 6)
        if isinstance(st, (dict, str)):
            st = [st]
        lists = [self.one(d) for d in st] + [[]] * (7 - len(st))
        return self.stat_key(lists)

    def result(self, r):
        if r is None:
            return ["0"]
        e0 = str(r.jump) if r.jump else str(r.flag)
        return [e0, r.text, self.amount(r.inc), str(self.stats_id(r.st)), self.amount(r.gold)]

    def chance(self, p):
        if isinstance(p, str):
            return CHANCE_IDS[p]
        return int(p)

    def event_row(self, e):
        n = len(e.opts)
        row = {
            "ID": e.id, "EventType": e.typ, "Conditions": e.cond, "ConditionsTow": e.ctow,
            "Title": e.title, "EventText": e.text,
            "BAds": [], "EventOptions": [], "Chance": [], "EventSkip": [], "EventChance": [],
        }
        lists = [[] for _ in range(8)]
        for k, o in enumerate(e.opts):
            text = o.text
            if o.cost is not None:
                text = text + " /%d/" % self.cost_id(o.cost)
            row["EventOptions"].append(text)
            row["BAds"].append(o.ads)
            row["EventSkip"].append(o.skip)
            if o.fail is not None:
                c = self.chance(o.p)
                row["Chance"].append(c)
                row["EventChance"].append(c if o.show else 0)
            else:
                row["Chance"].append(0)
                row["EventChance"].append(0)
            if k < 4:
                lists[2 * k] = self.result(o.ok)
                lists[2 * k + 1] = self.result(o.fail) if o.fail is not None else ["0"]
        for i in range(8):
            row["ResultIndex%d" % (i + 1)] = lists[i]
        return row, n

    def build(self, events, triggers):
        ev_rows = [self.event_row(e)[0] for e in sorted(events, key=lambda e: e.id)]
        chance_rows = [{
            "ID": CHANCE_IDS[k], "Disc": v[0], "Chance": v[1], "ChanceNumber": v[2], "Stats": v[3],
            "Operation": v[4], "OperationMode": "除法" if v[4] == 1 else "直取",
        } for k, v in CHANCES.items()]
        cost_rows = [{"ID": i, "Disc": self.cost_disc[k], "Section": [k[0], k[1]]}
                     for k, i in sorted(self.costs.items(), key=lambda kv: kv[1])]
        names = ["RoleStatsOne", "RoleStatsTwo", "RoleStatsThree", "RoleStatsFour", "RoleStatsFive",
                 "RoleStatsSix", "RoleStatsSeven"]
        stat_rows = []
        for key, i in sorted(self.stats.items(), key=lambda kv: kv[1]):
            r = {"ID": i}
            for n, l in zip(names, key):
                r[n] = list(l)
            stat_rows.append(r)
        trig_rows = []
        for i, t in enumerate(triggers):
            trig_rows.append({
                "ID": i + 1, "YearSection": list(t["age"]),
                "ConditionsOne": t.get("college", 0), "ConditionsTwo": t.get("work", 0),
                "ConditionsThree": t.get("married", 0), "ConditionsFour": t.get("partner", 0),
                "ConditionsFive": t.get("kids", 0), "ConditionsSix": t.get("six", 0),
                "EventType": [x[0] for x in t["types"]], "EventChance": [x[1] for x in t["types"]],
            })
        return {
            "GameEvent": ev_rows, "GameEventChance": chance_rows, "GameEventCost": cost_rows,
            "GameEventStats": stat_rows, "GameTriggerChance": trig_rows,
        }


def write_tables(tables):
    os.makedirs(TABLES, exist_ok=True)
    for name, rows in tables.items():
        path = os.path.join(TABLES, name + ".json")
        text = json.dumps({"datas": rows}, ensure_ascii=False, indent=1)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text + "\n")


def load_other_table(name):
    path = os.path.join(TABLES, name + ".json")
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as f:
        return json.load(f)["datas"]


def main():
    # The data modules register into this module's EVENTS under its import name.
    import gen_events as g
    import events_special  # noqa: F401
    import events_text_young  # noqa: F401
    import events_text_adult  # noqa: F401
    import events_text_old  # noqa: F401
    from events_triggers import TRIGGERS
    import check_events

    b = g.Builder()
    tables = b.build(g.EVENTS, TRIGGERS)
    problems = check_events.check(tables, load_other_table) + check_events.phase_problems(tables)
    for p in problems:
        print("problem:", p, file=sys.stderr)
    if "--check-only" not in sys.argv:
        write_tables(tables)
    check_events.report(tables)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
