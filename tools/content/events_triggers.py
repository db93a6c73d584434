"""Trigger rows: which kinds of event a member of a given age and situation
gets. The first matching row wins, so within an age band the specific rows
come first and a catch-all row (no conditions) closes the band.

Keys: college 1 none / 2 has a place; work 1 not working (or retired) / 2
working; married 1 single / 2 married; partner 1 dead / 2 alive; kids k+1
exactly k children, 5 more than three. Chances are cumulative percentages.
Members without work get job hunting in most of their draws: until hired, a
grown child keeps costing what it cost as a teenager.
"""
from gen_events import (ADSGOLD, BABY, BIRTH, COLLEGE, FAMILYWORK, FINDWORK, GENERAL, INVEST, LOVE, OCCUP,
                        OLDDEAD, OLDYEAR, PET, SINGLE, STUDENT, BELONG, HEALTHLOW)

TRIGGERS = [
    # toddlers (age 0 never really occurs: a newborn starts at 1)
    dict(age=(0, 5), types=[(BABY, 88), (ADSGOLD, 100)]),
    # school children
    dict(age=(6, 17), types=[(STUDENT, 80), (PET, 93), (ADSGOLD, 100)]),

    # 18-21 with a college place
    dict(age=(18, 21), college=2, married=1,
         types=[(COLLEGE, 55), (GENERAL, 80), (SINGLE, 88), (PET, 95), (ADSGOLD, 100)]),
    dict(age=(18, 21), college=2, types=[(COLLEGE, 60), (GENERAL, 88), (PET, 95), (ADSGOLD, 100)]),
    # 18-21 without college
    dict(age=(18, 21), college=1, work=1, married=1,
         types=[(FINDWORK, 60), (GENERAL, 78), (SINGLE, 90), (PET, 95), (ADSGOLD, 100)]),
    dict(age=(18, 21), college=1, work=2, married=1,
         types=[(GENERAL, 40), (OCCUP, 62), (SINGLE, 80), (PET, 92), (ADSGOLD, 100)]),
    dict(age=(18, 21), college=1, work=1, types=[(FINDWORK, 65), (GENERAL, 88), (PET, 94), (ADSGOLD, 100)]),
    dict(age=(18, 21), college=1, work=2, types=[(GENERAL, 45), (OCCUP, 80), (PET, 92), (ADSGOLD, 100)]),
    dict(age=(18, 21), types=[(GENERAL, 85), (PET, 93), (ADSGOLD, 100)]),

    # 22-45 single
    dict(age=(22, 45), married=1, work=2,
         types=[(SINGLE, 45), (OCCUP, 60), (BELONG, 73), (FAMILYWORK, 89), (PET, 95), (ADSGOLD, 100)]),
    dict(age=(22, 45), married=1,
         types=[(FINDWORK, 50), (SINGLE, 78), (FAMILYWORK, 90), (PET, 95), (ADSGOLD, 100)]),
    # 22-45 married, partner alive: the first child comes readily, a second less
    # so, a third rarely: a line goes on as a family of about ten, not a clan.
    # A parent of two or more may fall seriously ill (one draw in fifty).
    dict(age=(22, 45), married=2, partner=2, work=2, kids=1,
         types=[(BIRTH, 22), (OCCUP, 55), (BELONG, 68), (FAMILYWORK, 88), (PET, 94), (ADSGOLD, 100)]),
    dict(age=(22, 45), married=2, partner=2, work=2, kids=2,
         types=[(BIRTH, 8), (OCCUP, 45), (BELONG, 62), (FAMILYWORK, 86), (PET, 93), (ADSGOLD, 100)]),
    dict(age=(22, 45), married=2, partner=2, work=2, kids=5,
         types=[(BIRTH, 1), (OCCUP, 30), (BELONG, 52), (FAMILYWORK, 85), (PET, 91), (HEALTHLOW, 93), (ADSGOLD, 100)]),
    dict(age=(22, 45), married=2, partner=2, work=2,
         types=[(BIRTH, 2), (OCCUP, 35), (BELONG, 55), (FAMILYWORK, 86), (PET, 91), (HEALTHLOW, 93), (ADSGOLD, 100)]),
    dict(age=(22, 45), married=2, partner=2, kids=1,
         types=[(BIRTH, 22), (FINDWORK, 80), (FAMILYWORK, 90), (PET, 95), (ADSGOLD, 100)]),
    dict(age=(22, 45), married=2, partner=2, kids=2,
         types=[(BIRTH, 8), (FINDWORK, 78), (FAMILYWORK, 90), (PET, 95), (ADSGOLD, 100)]),
    dict(age=(22, 45), married=2, partner=2, kids=5,
         types=[(BIRTH, 1), (FINDWORK, 65), (FAMILYWORK, 88), (PET, 93), (HEALTHLOW, 95), (ADSGOLD, 100)]),
    dict(age=(22, 45), married=2, partner=2,
         types=[(BIRTH, 2), (FINDWORK, 70), (FAMILYWORK, 90), (PET, 93), (HEALTHLOW, 95), (ADSGOLD, 100)]),
    # 22-45 widowed, or anything else
    dict(age=(22, 45), work=2,
         types=[(OCCUP, 30), (BELONG, 50), (FAMILYWORK, 90), (ADSGOLD, 100)]),
    dict(age=(22, 45), work=1, types=[(FINDWORK, 60), (FAMILYWORK, 90), (ADSGOLD, 100)]),
    dict(age=(22, 45), types=[(FAMILYWORK, 88), (PET, 95), (ADSGOLD, 100)]),

    # 46-59: a serious illness comes in about one draw in sixteen
    dict(age=(46, 59), married=1, work=2,
         types=[(OCCUP, 28), (BELONG, 42), (INVEST, 68), (SINGLE, 82), (PET, 86), (HEALTHLOW, 92), (ADSGOLD, 100)]),
    dict(age=(46, 59), married=1,
         types=[(FINDWORK, 45), (INVEST, 65), (SINGLE, 82), (PET, 86), (HEALTHLOW, 92), (ADSGOLD, 100)]),
    dict(age=(46, 59), married=2, partner=2, work=2,
         types=[(OCCUP, 22), (BELONG, 36), (INVEST, 60), (LOVE, 84), (PET, 90), (HEALTHLOW, 96), (ADSGOLD, 100)]),
    dict(age=(46, 59), married=2, partner=2,
         types=[(FINDWORK, 40), (INVEST, 60), (LOVE, 88), (PET, 88), (HEALTHLOW, 94), (ADSGOLD, 100)]),
    dict(age=(46, 59), work=2,
         types=[(OCCUP, 30), (BELONG, 45), (INVEST, 85), (PET, 87), (HEALTHLOW, 93), (ADSGOLD, 100)]),
    dict(age=(46, 59), types=[(INVEST, 70), (PET, 82), (HEALTHLOW, 88), (ADSGOLD, 100)]),

    # old age
    dict(age=(60, 74), types=[(OLDYEAR, 80), (HEALTHLOW, 88), (PET, 94), (ADSGOLD, 100)]),
    dict(age=(75, 89), types=[(OLDYEAR, 74), (OLDDEAD, 86), (PET, 92), (ADSGOLD, 100)]),
    dict(age=(90, 999), types=[(OLDYEAR, 62), (OLDDEAD, 88), (PET, 93), (ADSGOLD, 100)]),
]


# Kinds with few events of their own come back word for word when they are
# drawn often: each profession has a single event of its own, and a dog is
# meant to be a sometimes thing, not something every member gets and loses.
# Their shares shrink by these factors. What a profession's own event frees
# goes to the shared work events (both pay raises, so the family's income
# keeps its course); what the dog frees goes to the row's plain kinds (those
# with many events), in proportion. The shares the balance rests on (births,
# marriages, job hunting, illness, old-age death, sponsored money) stay as written.
RARER = {BELONG: 0.4, PET: 0.2}
FREED_TO = {BELONG: OCCUP}
KEPT = {BIRTH, SINGLE, FINDWORK, HEALTHLOW, OLDDEAD, ADSGOLD}


def reshare(types):
    kinds = [k for k, _ in types]
    shares, last = [], 0
    for _, c in types:
        shares.append(c - last)
        last = c
    freed = {}
    for i, k in enumerate(kinds):
        if k in RARER and shares[i] > 0:
            smaller = max(1, round(shares[i] * RARER[k]))
            to = FREED_TO.get(k) if FREED_TO.get(k) in kinds else None
            freed[to] = freed.get(to, 0) + shares[i] - smaller
            shares[i] = smaller
    for to, amount in freed.items():
        if to is not None:
            shares[kinds.index(to)] += amount
            continue
        plain = [i for i, k in enumerate(kinds) if k not in RARER and k not in KEPT and shares[i] > 0]
        if not plain:
            plain = [i for i, k in enumerate(kinds) if k not in RARER and shares[i] > 0]
        weight = sum(shares[i] for i in plain)
        given = 0
        for i in plain:
            extra = amount * shares[i] // weight
            shares[i] += extra
            given += extra
        shares[max(plain, key=lambda i: shares[i])] += amount - given
    out, total = [], 0
    for k, s in zip(kinds, shares):
        total += s
        out.append((k, total))
    assert total == last, (types, out)
    return out


for _row in TRIGGERS:
    _row["types"] = reshare(_row["types"])
