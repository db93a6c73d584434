#!/usr/bin/env python3
"""Rough balance simulation of the event tables: a family lives N years with
a player who picks options at random (or, with --thrifty, the cheapest one).
It follows the yearly draw, the trigger rows, the chance rolls and the money
rules closely enough to see the money curve and the family's growth; it is
not the game (no buildings, no love offers, no hearts).

Usage: sim_events.py [--years 100] [--runs 200] [--seed 1] [--thrifty]
"""
import argparse
import json
import os
import random
import re
import statistics

HERE = os.path.dirname(os.path.abspath(__file__))
TABLES = os.path.normpath(os.path.join(HERE, "..", "..", "content", "tables"))


def load(name):
    with open(os.path.join(TABLES, name + ".json"), encoding="utf-8") as f:
        return json.load(f)["datas"]


EV = {e["ID"]: e for e in load("GameEvent")}
BY_TYPE = {}
for e in load("GameEvent"):
    BY_TYPE.setdefault(e["EventType"], []).append(e)
CH = {r["ID"]: r for r in load("GameEventChance")}
COST = {r["ID"]: r["Section"] for r in load("GameEventCost")}
ST = {r["ID"]: r for r in load("GameEventStats")}
TRIG = load("GameTriggerChance")
OCC = {r["Profession"]: r for r in load("GameOccupation")}
INIT = {r["ID"]: r for r in load("GameInitStats")}
START_GOLD = load("GameBasics")[0]["Gold"]
STAT_NAMES = ["RoleStatsOne", "RoleStatsTwo", "RoleStatsThree", "RoleStatsFour", "RoleStatsFive",
              "RoleStatsSix", "RoleStatsSeven"]
MAXS = [200, 200, 100, 100, 100]


class P:
    def __init__(self, rng, kind, age, sex, partner=None):
        cells = INIT[kind]

        def draw(c):
            c = [int(x) for x in c]
            return rng.randrange(c[0]) if len(c) == 1 else rng.randrange(c[0], c[1])
        self.age, self.sex, self.dead = age, sex, False
        self.st = [draw(cells["Intelligence"]), draw(cells["Charm"]), draw(cells["Health"]), draw(cells["Happy"]), 0]
        self.partner, self.kids, self.pet, self.college = partner, 0, 0, 0
        self.mate_node = False
        self.creater = 1
        self.work, self.occ, self.econ, self.level = 0, 0, 0, 0
        if kind == 3:
            self.econ = int(rng.uniform(int(cells["Money"]), 1.5 * int(cells["Money"])))
        else:
            self.occ = rng.choice([o for o in OCC if OCC[o]["AcheveID"] == 0])
            self.work = 1
            self.college = 1 if int(OCC[self.occ]["SpecialtyID"][0]) > 0 else 0
            a, b = (int(x) for x in OCC[self.occ]["WorkingMoney"])
            self.econ = rng.randrange(a, b)
            self.st[4] = rng.randrange(5, 30)


class Family:
    def __init__(self, rng, thrifty):
        self.rng, self.thrifty = rng, thrifty
        self.gold = START_GOLD
        self.people = [P(rng, 1, 22, 0)]
        self.loan = 0          # remaining
        self.instal = 0
        self.births = 0
        self.over = False
        self.loans_taken = 0
        self.deaths = 0

    def living(self):
        return [p for p in self.people if not p.dead]

    def lose_job(self, who):
        who.work = 0
        a, b = (int(x) for x in OCC[who.occ or 1]["BasicMoney"])
        who.econ = self.rng.randrange(a, b)

    def amount(self, v):
        v = int(v)
        if abs(v) >= 1001:
            a, b = COST[v]
            return self.rng.randrange(a, b)
        return v

    def chance(self, p, c):
        if c <= 100:
            return c
        r = CH[c]
        s = p.st
        if r["Chance"] > 0:
            return int((s[0] + s[1] + s[2] + s[3]) / r["Chance"] * 100)
        k = next((i for i, x in enumerate(r["Stats"]) if x == 1), None)
        if k is None:
            return 0
        v = s[k]
        if r["Operation"] == 1:
            return v if r["ChanceNumber"][k] < 1 else v // r["ChanceNumber"][k]
        return 100 if k <= 1 and r["ChanceNumber"][k] == 0 and v >= 100 else v

    # --- event application ----------------------------------------------------
    def run(self, e, who, depth=0):
        if depth > 3 or self.over:
            return
        eid, typ = e["ID"], e["EventType"]
        parts = [who]
        if e["Conditions"] == 2:
            if typ == 6 or eid == 10041:
                if who.partner is None:
                    who.partner = P(self.rng, 2, max(22, who.age + self.rng.randint(-3, 3)), 1 - who.sex, who)
                    who.partner.creater = 0
                    who.partner.mate_node = True
                    self.people.append(who.partner)
                    who._fresh = True
                parts = [who, who.partner]
            elif typ == 7 or eid in (10048, 10050, 10247):
                parts = [who, who.partner] if who.partner else [who]
            else:
                cands = [p for p in self.living() if p is not who and 18 <= p.age <= 59]
                n = e["ConditionsTow"]
                if n - 1 >= 1 and len(cands) >= n - 1:
                    parts = [who] + self.rng.sample(cands, n - 1)
        if eid in (10080, 10088):
            # As in the game: the lay-off takes the job as soon as its buttons
            # are shown, whichever is answered (compensation included).
            self.lose_job(who)
        opts = list(range(len(e["EventOptions"])))
        opts = [i for i in opts if e["BAds"][i] != 1] or opts
        if eid == 10081:
            opts = [0, 1]
        costs = {}
        for i in opts:
            m = re.search(r"/(\d+)/", e["EventOptions"][i])
            c = self.amount(m.group(1)) if m else 0
            if typ == 15 or (eid, i) in ((10117, 1), (10041, 0), (10048, 0), (10247, 0)):
                c *= len(self.living())
            costs[i] = c
        if typ == 18:
            i = 3 if self.gold + max(costs[0], costs[1], costs[2]) < 0 else (1 if self.gold + costs[1] >= 0 else 2)
        elif self.thrifty:
            i = max(opts, key=lambda k: (costs[k], -k))
        else:
            i = self.rng.choice(opts)
        skip = e["EventSkip"][i]
        if skip >= 1:
            self.gold += costs[i]
            if typ == 18:
                if i >= 3:
                    self.over = self.gold < 0
                    return
                self.loan, self.instal = costs[i], costs[i] // 60 + 1
                self.loans_taken += 1
            if who.partner is not None and getattr(who, "_fresh", False) and skip == 10041:
                who._fresh = False
            t = EV[skip]
            self.run(t, who, depth + 1)
            return
        if getattr(who, "_fresh", False) and typ == 6:
            # marriage declined: the candidate leaves
            self.people.remove(who.partner)
            who.partner, who._fresh = None, False
            parts = [who]
        if eid == 10081:
            a, b = (int(x) for x in OCC[who.occ or 1]["WorkingMoney"])
            if self.rng.randrange(1, 100) <= min(100, self.chance(who, e["EventChance"][0])):
                who.work = 1
                who.econ = self.rng.randrange(a, b) + int(OCC[who.occ or 1]["RoleProficiency"][min(5, who.st[4] // 20)])
            return
        first, second = e["ResultIndex%d" % (2 * i + 1)], e["ResultIndex%d" % (2 * i + 2)]
        ri, lst = 2 * i + 1, first
        if first and second and int(first[0]) != 0 and int(second[0]) != 0:
            c = e["EventChance"][i] or e["Chance"][i]
            p = min(100, self.chance(who, c)) if c else 0
            if p < self.rng.randrange(1, 100):
                ri, lst = 2 * i + 2, second
        if eid in (10080, 10088) and ri in (3, 5):
            self.lose_job(who)
        e0 = int(lst[0])
        if e0 > 100:
            self.gold += costs[i]
            self.run(EV[e0], who, depth + 1)
            return
        if len(lst) <= 1:
            self.gold += costs[i]
            return
        row = ST[int(lst[3])]
        if typ == 13:
            if row["RoleStatsOne"] and row["RoleStatsOne"][0] == 1:
                who.dead = True
                self.deaths += 1
                for q in self.living():
                    q.st = [min(MAXS[k], max(0, q.st[k] + row["RoleStatsOne"][k + 1])) for k in range(5)]
                if lst[4] != "0":
                    self.gold += self.amount(lst[4])
                return
        else:
            for j, q in enumerate(parts[:7]):
                l = row[STAT_NAMES[j]]
                if len(l) < 2:
                    continue
                if l[0] == 0:
                    if not q.dead:
                        q.dead = True
                        self.deaths += 1
                    continue
                q.st = [min(MAXS[k], max(0, q.st[k] + l[k + 1])) for k in range(5)]
        g = costs[i]
        if lst[2] != "0":
            inc = self.amount(lst[2])
            for q in parts:
                if eid in (10117, 10249) or (eid == 10116 and ri == 1):
                    q.econ = inc
                else:
                    q.econ += inc
        if lst[4] != "0":
            g = self.amount(lst[4])
        if typ == 11 or eid == 10248:
            if ri in (1, 3):
                g = int(abs(g) * 1.3)
            elif ri in (2, 4):
                g = int(g * 0.3)
        self.gold += g
        if eid in (10048, 10247) and ri in (1, 3):
            n = 1
            if self.births >= 12:
                r = self.rng.randrange(100)
                n = 1 if r < (60 if self.births >= 30 else 80) else (2 if r < 90 or self.births < 30 else 3)
            for _ in range(n):
                c = P(self.rng, 3, 1, self.rng.randrange(2))
                self.people.append(c)
                who.kids += 1
                if who.partner:
                    who.partner.kids = who.kids
                self.births += 1
        if eid == 10041 and ri in (1, 3):
            for q in parts:
                q.creater = 1
        if eid == 10041 and ri == 5 and who.partner in self.people:
            self.people.remove(who.partner)
            who.partner = None
        if (typ == 14 and ri == 3) or (eid == 10123 and ri == 1):
            who.pet = self.rng.randrange(2, 5)
        if eid in (10117, 10249):
            who.work = 2
        if eid == 10116 and ri == 1:
            who.work = 1
        if eid in (10005, 10007) and ri in (1, 3, 5):
            pool = [o for o in OCC if OCC[o]["AcheveID"] == 0 and
                    ((int(OCC[o]["SpecialtyID"][0]) > 0) == bool(who.college))]
            who.occ = self.rng.choice(pool)
            if eid == 10007 and ri == 1:
                who.st[4] = self.rng.randrange(1, 20)

    # --- drawing ------------------------------------------------------------------
    def trigger(self, p):
        for r in TRIG:
            lo, hi = r["YearSection"]
            if not lo <= p.age <= hi:
                continue
            c = r["ConditionsOne"]
            if c == 2 and not p.college or c == 1 and p.college:
                continue
            c = r["ConditionsTwo"]
            if c == 2 and p.work == 0 or c == 1 and p.work == 1:
                continue
            single = p.partner is None
            c = r["ConditionsThree"]
            if c == 2 and single or c == 1 and not single:
                continue
            c = r["ConditionsFour"]
            if c and (single or (c == 1) != p.partner.dead):
                continue
            c = r["ConditionsFive"]
            if c == 5 and p.kids <= 3 or c not in (0, 5) and p.kids != c - 1:
                continue
            return r
        raise SystemExit("no trigger row for age %d" % p.age)

    def pick_event(self, r, p):
        for _ in range(2000):
            x = self.rng.randint(1, 100)
            idx = next((k for k, v in enumerate(r["EventChance"]) if v >= x), 0)
            t = r["EventType"][idx]
            evs = BY_TYPE.get(t)
            if not evs:
                continue
            e = self.rng.choice(evs)
            if t == 7 and (p.sex != 1 or p.partner is None or p.partner.age >= 60 or getattr(p, "_birth", False)):
                continue
            if t == 10 and p.work != 0:
                continue
            if t == 14 and p.pet > 0:
                continue
            if e["Conditions"] == 2 and len(self.living()) < e["ConditionsTow"] and t not in (6, 7):
                continue
            if e["ID"] == 10116 and p.econ >= 1000:
                continue
            if t == 24:
                if not p.occ:
                    continue
                e = self.rng.choice([x for x in BY_TYPE[24] if x["Conditions"] == p.occ])
            if t == 7:
                p._birth = True
            return e
        return None

    def draw(self):
        liv = self.living()
        if not liv:
            return
        if len(liv) <= 5:
            who = self.rng.choice(liv)
        else:
            who = None
            old = [p for p in liv if p.age >= 75]
            if old and not self.dead_drawn:
                self.dead_drawn = True
                if self.rng.randrange(100) < 60 and self.rng.randrange(100) > 40:
                    self.run(EV[10121], self.rng.choice(old))
                    return
            phases = [(22, 45, 70), (18, 21, 30), (46, 59, 15), (1, 17, 25)]
            for lo, hi, ch in phases:
                grp = [p for p in liv if lo <= p.age <= hi]
                if grp and self.rng.randrange(100) < ch:
                    who = self.rng.choice(grp)
                    break
            else:
                grp = [p for p in liv if p.age >= 60 or p.age == 0]
                if grp and self.rng.randrange(100) < 15:
                    who = self.rng.choice(grp)
            if who is None:
                return
        e = self.pick_event(self.trigger(who), who)
        if e is None:
            return
        if who.st[3] < 20 and self.rng.randrange(100) < 20:
            e = BY_TYPE[16][0]
        elif who.st[2] < 20 and self.rng.randrange(100) < 20:
            e = BY_TYPE[17][0]
        self.run(e, who)

    def fixed(self, p):
        ages = {e["ConditionsTow"]: e for e in BY_TYPE[1] if e["ID"] != 10249}
        e = ages.get(p.age)
        if e is None:
            return
        if e["ID"] == 10007 and (p.mate_node or not p.college):
            return
        if e["ID"] in (10001, 10002, 10003, 10004) and p.mate_node:
            return
        if e["ID"] == 10117 and p.work != 1:
            return
        if e["ID"] == 10004:
            opts = [0, 1, 2, 3]
            i = 0 if self.thrifty else self.rng.choice(opts)
            m = re.search(r"/(\d+)/", e["EventOptions"][i])
            self.gold += self.amount(m.group(1)) if m else 0
            p.college = 1 if i else 0
            t = EV[10006 if i else 10005]
            if i == 0:
                self.run(t, p)
            return
        self.run(e, p)

    def year(self):
        self.dead_drawn = False
        for p in self.living():
            p._birth = False
        for p in list(self.living()):
            p.age += 1
            if p.age < 18 and not p.mate_node:
                p.econ += int(p.econ / 10)
            if p.work == 1 and p.age <= 59:
                p.st[4] = min(100, p.st[4] + (2 if p.st[0] >= 100 else 1))
            lv = p.st[4] // 20 if p.st[4] >= 20 else 0
            if p.work == 1 and p.age < 60 and lv > p.level:
                p.level = lv
                p.econ += int(OCC[p.occ or 1]["ProficiencyMoney"][lv])
            if p.pet:
                p.pet -= 1
            p.st[3] = min(100, p.st[3] + 1)
            self.fixed(p)
        for _ in range(self.rng.randrange(2, 4)):
            self.draw()
        for _ in range(12):
            inc = sum(p.econ for p in self.living() if p.creater)
            if self.loan > 0:
                inc -= self.instal
                self.loan -= self.instal
            self.gold += inc
            if self.gold < 0:
                if self.loan > 0:
                    self.over = True
                    return
                self.run(EV[10129], max(self.living(), key=lambda q: q.age))
                if self.over:
                    return
        if not self.living():
            self.over = True


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--years", type=int, default=100)
    ap.add_argument("--runs", type=int, default=200)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--thrifty", action="store_true")
    a = ap.parse_args()
    rng = random.Random(a.seed)
    marks = [10, 25, 50, 75, 100]
    gold = {m: [] for m in marks}
    alive = {m: [] for m in marks}
    ended = []
    loans = []
    for _ in range(a.runs):
        f = Family(rng, a.thrifty)
        for y in range(1, a.years + 1):
            f.year()
            if f.over:
                ended.append(y)
                break
            if y in gold:
                gold[y].append(f.gold)
                alive[y].append(len(f.living()))
        loans.append(f.loans_taken)
    print("player: %s, %d runs" % ("thrifty" if a.thrifty else "random", a.runs))
    for m in marks:
        if gold[m]:
            print("  year %3d: %3d families left, money median %8d (p10 %8d, p90 %8d), living median %d" % (
                m, len(gold[m]), statistics.median(gold[m]), sorted(gold[m])[len(gold[m]) // 10],
                sorted(gold[m])[len(gold[m]) * 9 // 10], statistics.median(alive[m])))
    print("  families ended: %d (median year %s); loans taken per game: %.2f" % (
        len(ended), statistics.median(ended) if ended else "-", sum(loans) / len(loans)))


if __name__ == "__main__":
    main()
