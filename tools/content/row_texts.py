"""The row texts of the tables, as the game names them (game/rules/tables/RowTexts.h):
every cell that is not plain ASCII, keyed by the row's ID and "Field" or
"Field[index]", except designer notes and the language table."""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TABLES = os.path.join(ROOT, "content", "tables")
TRANSLATIONS = os.path.join(ROOT, "content", "translations")
LANGS = ("fcn", "en")

NOTES = {"GameEventChance": {"Disc", "OperationMode"}, "GameEventCost": {"Disc"}}


def is_text(cell):
    return isinstance(cell, str) and any(ord(c) >= 0x80 for c in cell)


def row_cells(table, row):
    for field, value in row.items():
        if field in NOTES.get(table, ()):
            continue
        if is_text(value):
            yield field, value
        elif isinstance(value, list):
            for i, cell in enumerate(value):
                if is_text(cell):
                    yield f"{field}[{i}]", cell


def source_texts():
    """{table: [(row id as text, key, Simplified Chinese)]} in table order."""
    out = {}
    for name in sorted(os.listdir(TABLES)):
        table = name[:-5]
        if not name.endswith(".json") or table == "GameLanguage":
            continue
        with open(os.path.join(TABLES, name), encoding="utf-8") as f:
            rows = json.load(f)["datas"]
        cells = [(str(r["ID"]), k, v) for r in rows for k, v in row_cells(table, r)]
        if cells:
            out[table] = cells
    return out
