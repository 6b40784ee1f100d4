"""What a person types, for the tests that every face reads it alike.

Dates of birth: named cases and 2 000 seeded random strings of digits, dots and spaces, each
with its verdict as the rule of ДД.ММ.ГГГГ says it, worked out here with Python's own calendar
rather than the program's. The finder's years: named and seeded random pairs, empty or not.

Run as a program, it writes the tables the faces' tests read: tests/tables/typed_dates.tsv, a
string and its verdict a line (an ISO date or what is wrong), and tests/tables/finder_spans.tsv,
the years typed for the search's first and last a line.
"""

import datetime
import os
import random
import re
import sys

NAMED = ["31.02.1990", "12.05.2030", "12.13.1990", "12.05.90", "1.1.1", "31021993",
         "29.02.1991", "12051990", " 19.09.1981 ", "19.09.1981", "", "   "]

FUTURE = "дата рождения не может быть в будущем"


def verdict(text):
    """The date `text` reads as, as ISO, or what is wrong with it."""
    text = text.strip(" \t")
    if not text:
        return "дата не указана"
    if re.fullmatch(r"[0-9]{8}", text):
        day, month, year = text[:2], text[2:4], text[4:]
    else:
        parts = text.split(".", 2)
        if len(parts) != 3:
            return "это не дата"
        day, month, year = parts
    if not (re.fullmatch(r"[0-9]{1,2}", day) and re.fullmatch(r"[0-9]{1,2}", month)
            and re.fullmatch(r"[0-9]{1,9}", year)):
        return "это не дата"
    if len(year) < 4:
        return "год — четырьмя цифрами, например 1995"
    if not 1 <= int(year) <= 9999:
        return "год должен быть от 1 до 9999"
    try:
        return datetime.date(int(year), int(month), int(day)).isoformat()
    except ValueError:
        return "такой даты нет"


def birth_verdict(text, today):
    """The verdict on a date of birth, seen on `today`."""
    read = verdict(text)
    if re.fullmatch(r"\d{4}-\d\d-\d\d", read) and datetime.date.fromisoformat(read) > today:
        return FUTURE
    return read


def random_strings(count, seed=45):
    rng = random.Random(seed)
    digits = lambda least, most: "".join(rng.choice("0123456789")
                                         for _ in range(rng.randint(least, most)))
    # A part as people write it: with or without its leading zero.
    part = lambda value, width: f"{value:0{width}d}" if rng.random() < 0.7 else str(value)
    year = lambda: rng.choice([rng.randint(1900, 2040), rng.randint(0, 9999), rng.randint(0, 99)])
    strings = []
    while len(strings) < count:
        kind = rng.random()
        if kind < 0.35:
            text = f"{part(rng.randint(0, 32), 2)}.{part(rng.randint(0, 13), 2)}.{part(year(), 4)}"
        elif kind < 0.45:
            text = f"{digits(1, 3)}.{digits(1, 3)}.{digits(1, 5)}"
        elif kind < 0.5:
            text = f"{rng.randint(0, 32):02d}{rng.randint(0, 13):02d}{year():04d}"
        elif kind < 0.55:
            text = digits(7, 9)
        else:
            text = "".join(rng.choice("0123456789.  ") for _ in range(rng.randint(1, 12)))
        if rng.random() < 0.1:
            text = " " * rng.randint(1, 2) + text + " " * rng.randint(0, 2)
        strings.append(text[:32])
    return strings


def cases():
    return NAMED + random_strings(2000)


NAMED_SPANS = [("", ""), ("", "2040"), ("2035", ""), ("2030", "2028"), ("0", ""),
               ("", "2032"), ("9999", ""), ("2030", "10000"), (" 2031 ", "2033"), ("", "2020"),
               ("27", "2030")]


def spans(count=30, seed=45):
    rng = random.Random(seed)
    year = lambda: rng.choice(["", "", str(rng.randint(2015, 2045)), str(rng.randint(2026, 2032))])
    return NAMED_SPANS + [(year(), year()) for _ in range(count)]


def table_path(name="typed_dates.tsv"):
    return os.path.join(os.path.dirname(os.path.abspath(__file__)), "tables", name)


def read_table(name="typed_dates.tsv"):
    with open(table_path(name), encoding="utf-8") as table:
        return [tuple(line.rstrip("\n").split("\t")) for line in table if not line.startswith("#")]


if __name__ == "__main__":
    with open(table_path(), "w", encoding="utf-8") as table:
        table.write("# typed\tverdict: made by tests/typed_dates.py\n")
        for text in cases():
            table.write(f"{text}\t{verdict(text)}\n")
    with open(table_path("finder_spans.tsv"), "w", encoding="utf-8") as table:
        table.write("# from\tto: made by tests/typed_dates.py\n")
        for first, last in spans():
            table.write(f"{first}\t{last}\n")
    sys.exit(0)
