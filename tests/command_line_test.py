"""The command line, run as a real process with no display: arguments in, output or a message
and an exit code out; and the calendar file it writes, read back by an independent parser.
Usage: command_line_test.py PROGRAM"""
import calendar
import datetime
import glob
import json
import os
import resource
import shutil
import signal
import subprocess
import sys
import stat
import tempfile
import threading
import unittest
import zoneinfo
from concurrent.futures import ThreadPoolExecutor

import gi
import icalendar

gi.require_version("ICalGLib", "3.0")
from gi.repository import ICalGLib  # noqa: E402  libical's own parser

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import typed_dates  # noqa: E402  the typed strings that every face reads alike

PROGRAM = sys.argv.pop(1)
# The dates of the results count from this day, which libfaketime makes the program's today.
TODAY = "@2027-01-10 12:00:00"
FAKETIME = glob.glob("/usr/lib/*/faketime/libfaketime.so.1")[0]

DEFAULT = ["--bride", "19.09.1981", "--groom", "16.01.1982"]
SAME_MONTH = ["--bride", "05.03.1990", "--groom", "28.03.1988"]
PARISH_NOTE = "Престольные праздники храмов не учтены: уточните дату венчания в своём храме.\n"
# Where no other place is chosen, the Moon rises and sets in the principal city of the zone.
PLACE_NOTE = "Москва, местное время.\n"


def run(arguments, preexec_fn=None, user=None, program=PROGRAM, today=TODAY, stdout=None,
        zone="Europe/Moscow"):
    environment = {k: v for k, v in os.environ.items()
                   if k not in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR")}
    # The Moon is told in local time: Moscow keeps one offset all year.
    environment["TZ"] = zone
    command = [program, *arguments]
    if user is None and today is not None:
        # Files keep their real times: a faked one would make fontconfig take every font cache
        # for stale, read all the fonts again and, run as root, write the system's caches anew.
        environment.update(LD_PRELOAD=FAKETIME, FAKETIME=today, FAKETIME_DONT_FAKE_MONOTONIC="1",
                           NO_FAKE_STAT="1")
        # In the sanitizer build, libfaketime comes before the sanitizer's runtime.
        environment["ASAN_OPTIONS"] = os.environ.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0"
    elif user is not None:
        command = ["setpriv", f"--reuid={user}", f"--regid={user}", "--clear-groups", *command]
    output = {"stdout": stdout, "stderr": subprocess.PIPE} if stdout else {"capture_output": True}
    return subprocess.run(command, text=True, env=environment, preexec_fn=preexec_fn, timeout=30,
                          check=False, **output)


class Answers(unittest.TestCase):
    CASES = [
        ("one line", DEFAULT, "июль - 3 и 28\n"),
        ("five lines in the window's order", SAME_MONTH,
         "июнь - 3 и 27\nиюль - 3 и 28\nсентябрь - 3 и 27\nдекабрь - 3 и 28\nянварь - 3 и 28\n"),
        ("the real dates", DEFAULT + ["--dates"],
         "июль - 3 и 28: 3 июля 2027 г., суббота; 28 июля 2027 г., среда\n"),
        ("dates across the year end", ["--dates", "--groom", "28.03.1988", "--bride=05.03.1990"],
         "июнь - 3 и 27: 3 июня 2027 г., четверг; 27 июня 2027 г., воскресенье\n"
         "июль - 3 и 28: 3 июля 2027 г., суббота; 28 июля 2027 г., среда\n"
         "сентябрь - 3 и 27: 3 сентября 2027 г., пятница; 27 сентября 2027 г., понедельник\n"
         "декабрь - 3 и 28: 3 декабря 2027 г., пятница; 28 декабря 2027 г., вторник\n"
         "январь - 3 и 28: 28 января 2027 г., четверг — до неё меньше месяца; 3 января 2028 г., "
         "понедельник, новогодние каникулы\n"),
        ("single-digit day and month", ["--bride", "5.3.1990", "--groom", "28.3.1988"],
         "июнь - 3 и 27\nиюль - 3 и 28\nсентябрь - 3 и 27\nдекабрь - 3 и 28\nянварь - 3 и 28\n"),
        ("a chosen year", [*DEFAULT, "--year", "2028", "--dates"],
         "июль - 3 и 28: 3 июля 2028 г., понедельник; 28 июля 2028 г., пятница\n"),
        ("a chosen year's February", ["--bride", "05.11.1990", "--groom", "06.11.1991",
                                      "--year=2028"],
         "февраль - 9 и 20\nмарт - 9 и 22\nмай - 9 и 22\nавгуст - 9 и 22\nсентябрь - 9 и 21\n"),
        ("a chosen year in the past", [*SAME_MONTH, "--year", "0988", "--dates"],
         "июнь - 3 и 27: 3 июня 988 г., вторник; 27 июня 988 г., пятница\n"
         "июль - 3 и 28: 3 июля 988 г., четверг; 28 июля 988 г., понедельник\n"
         "сентябрь - 3 и 27: 3 сентября 988 г., среда; 27 сентября 988 г., суббота\n"
         "декабрь - 3 и 28: 3 декабря 988 г., среда; 28 декабря 988 г., воскресенье\n"
         # Russia's holidays were not yet: none is named.
         "январь - 3 и 28: 3 января 988 г., четверг; 28 января 988 г., понедельник\n"),
        ("the church's word", [*DEFAULT, "--church"],
         "июль - 3 и 28: 3 июля 2027 г., суббота, венчание не совершается (Петров пост); "
         "28 июля 2027 г., среда, венчание совершается\n" + PARISH_NOTE),
        ("the church's word in a chosen year", ["--church", "--year", "2028", *DEFAULT],
         "июль - 3 и 28: 3 июля 2028 г., понедельник, венчание не совершается (Петров пост); "
         "28 июля 2028 г., пятница, венчание совершается\n" + PARISH_NOTE),
        ("every reason in a year", [*SAME_MONTH, "--year", "2028", "--church"],
         "июнь - 3 и 27: 3 июня 2028 г., суббота, венчание не совершается (накануне дня "
         "Святой Троицы); 27 июня 2028 г., вторник, венчание не совершается (Петров "
         "пост)\n"
         "июль - 3 и 28: 3 июля 2028 г., понедельник, венчание не совершается (Петров пост); "
         "28 июля 2028 г., пятница, венчание совершается\n"
         "сентябрь - 3 и 27: 3 сентября 2028 г., воскресенье, венчание совершается; "
         "27 сентября 2028 г., среда, венчание не совершается (Воздвижение Креста Господня)\n"
         "декабрь - 3 и 28: 3 декабря 2028 г., воскресенье, венчание не совершается "
         "(Рождественский пост); 28 декабря 2028 г., четверг, венчание не совершается "
         "(Рождественский пост)\n"
         "январь - 3 и 28: 3 января 2028 г., понедельник, новогодние каникулы, венчание не "
         "совершается (Рождественский пост); 28 января 2028 г., пятница, венчание "
         "совершается\n" + PARISH_NOTE),
        # Moscow's Moon, as ephem has it: 3 July 2027 0.9 % lit in Cancer, rising at 23:08 UT
        # on the 2nd and setting at 18:16 UT, 28 July 32.5 % in Taurus; 3 July 2028 88 % in
        # Sagittarius and waxing; the first quarter of 28 July 2028 at 17:40 UT, 46 % lit, in
        # Scorpio.
        ("the Moon", [*DEFAULT, "--moon"],
         "июль - 3 и 28: 3 июля 2027 г., суббота, убывающая луна, 1 %, Луна в Раке, восход 02:08, "
         "заход 21:16, 28-й лунный день, с 02:08 — 29-й, Солнце: восход 03:51, заход 21:15, "
         "золотой час с 20:13, темнеет в 22:15; 28 июля 2027 г., среда, убывающая луна, 33 %, Луна "
         "в Тельце, заход 16:34, восход 23:04, 24-й лунный день, с 23:04 — 25-й, Солнце: восход "
         "04:26, заход 20:44, золотой час с 19:47, темнеет в 21:33\n" + PLACE_NOTE),
        ("the Moon after the Church's word", [*DEFAULT, "--church", "--moon", "--year", "2028"],
         "июль - 3 и 28: 3 июля 2028 г., понедельник, венчание не совершается (Петров пост), "
         "растущая луна, 88 %, Луна в Стрельце, заход 00:30, восход 18:45, 11-й лунный день, с "
         "18:45 — 12-й, Солнце: восход 03:51, заход 21:15, золотой час с 20:12, темнеет в 22:14; "
         "28 июля 2028 г., пятница, венчание совершается, первая четверть в 20:40, 46 %, Луна в "
         "Скорпионе, восход 13:44, заход 22:12, 6-й лунный день, с 13:44 — 7-й, Солнце: восход "
         "04:28, заход 20:42, золотой час с 19:46, темнеет в 21:31\n" + PARISH_NOTE + PLACE_NOTE),
        ("Qt's window options are ignored here", ["-platform", "offscreen", *DEFAULT],
         "июль - 3 и 28\n"),
    ]

    def test_answers(self):
        for name, arguments, output in self.CASES:
            with self.subTest(name):
                result = run(arguments)
                self.assertEqual((result.returncode, result.stdout, result.stderr), (0, output, ""))

    def test_help_in_russian(self):
        result = run(["--help"])
        self.assertEqual(result.returncode, 0)
        for text in ("Параметры:", "--bride <ДД.ММ.ГГГГ>", "--groom <ДД.ММ.ГГГГ>", "--date <ДД.ММ.ГГГГ>", "--dates",
                     "--year <ГГГГ>", "--church", "--moon", "--place <МЕСТО>", "--json", "--ics <ФАЙЛ>", "--pdf <ФАЙЛ>", "--version",
                     "переносы по постановлениям Правительства РФ учтены на 2019–2026 годы", "переносится на следующий рабочий день с 1 февраля 2002 г.", "уточните дату венчания", "GeoNames (geonames.org), лицензия CC BY 4.0"):
            self.assertIn(text, result.stdout)
        self.assertNotIn("platform", result.stdout)


def digital_root(number):
    return 1 + (number - 1) % 9


def birth_number(text):
    return digital_root(sum(int(digit) for digit in text if digit.isdigit()))


class JsonAnswer(unittest.TestCase):
    """--json against the program's own text answers for the same couple, and against Python's
    calendar and digital roots."""
    COUPLES = [("one line", DEFAULT), ("five lines across the year end", SAME_MONTH),
               ("February of a leap year", ["--bride", "05.11.1990", "--groom", "06.11.1991"])]
    YEARS = [None, "2028", "0988", "9999"]

    def answer(self, arguments):
        result = run([*arguments, "--json"])
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        self.assertTrue(result.stdout.endswith("}\n"))
        return json.loads(result.stdout)

    def text(self, arguments, option):
        lines = run([*arguments, option]).stdout.splitlines()
        return [line for line in lines if line + "\n" not in (PARISH_NOTE, PLACE_NOTE)]

    def test_lines_and_dates_as_the_text_answers(self):
        for name, couple in self.COUPLES:
            for year in self.YEARS:
                arguments = couple + (["--year", year] if year else [])
                with self.subTest(name, year=year):
                    answer = self.answer(arguments)
                    self.assertEqual(answer["version"], 1)
                    self.assertEqual([line["text"] for line in answer["lines"]],
                                     run(arguments).stdout.splitlines())
                    writers = {"--dates": lambda day: day["text"],
                               "--church": lambda day: day["churchText"],
                               "--moon": lambda day:
                                   f"{day['text']}, {day['moon']['text']}, {day['sun']['text']}"}
                    # A date less than a month away says so, after whatever is written of it.
                    soon = lambda day, text: f"{text} — {day['soon']}" if day["soon"] else text
                    for option, write in writers.items():
                        self.assertEqual(
                            [f"{line['text']}: " + "; ".join(soon(d, write(d)) for d in line["dates"])
                             for line in answer["lines"]], self.text(arguments, option))
                    for line in answer["lines"]:
                        for day in line["dates"]:
                            self.assertTrue(day["favourable"])
                            self.assertEqual(day["church"]["wedding"],
                                             day["church"]["reason"] is None)
                            self.assertTrue(day["churchText"].startswith(day["text"]))
                            # A day before today (the tests' 10 January 2027) has passed.
                            self.assertEqual(day["past"], day["date"] < "2027-01-10")
                            self.assertEqual(day["calendarText"],
                                             ("Прошедший благоприятный" if day["past"] else "Благоприятный")
                                             + " для свадьбы день: "
                                             f"{day['churchText']}, {day['moon']['text']}, "
                                             f"{day['sun']['text']}")
                            moon = day["moon"]
                            self.assertEqual(moon["text"].split(", ")[0],
                                             moon["phase"] + (f" в {moon['time']}"
                                                              if moon["time"] else ""))

    def test_numbers_are_digital_roots(self):
        for name, couple in self.COUPLES:
            with self.subTest(name):
                answer = self.answer(couple)
                bride, groom = birth_number(couple[1]), birth_number(couple[3])
                self.assertEqual(answer["numbers"],
                                 {"bride": bride, "groom": groom,
                                  "couple": digital_root(bride + groom)})
                day, month, year = couple[1].split(".")
                self.assertEqual(answer["bride"], f"{year}-{month}-{day}")
                self.assertEqual(answer["heading"], "Благоприятные для свадьбы дни:")
                self.assertTrue(answer["working"].startswith(f"Невеста, {couple[1]}: "))
                self.assertNotIn("calendar", answer)

    def test_a_years_calendar(self):
        for name, couple in self.COUPLES:
            for year in ("2028", "0988", "9999"):
                with self.subTest(name, year=year):
                    answer = self.answer([*couple, "--year", year])
                    number = int(year)
                    self.assertEqual(answer["year"], number)
                    self.assertEqual(answer["title"], f"Календарь на {number} год")
                    months = answer["calendar"]
                    self.assertEqual(len(months), 12)
                    favourable = []
                    for index, month in enumerate(months, start=1):
                        self.assertTrue(month["name"].endswith(f" {number}"))
                        first = datetime.date(number, index, 1)
                        self.assertEqual(month["blanks"], first.weekday())
                        days = [datetime.date.fromisoformat(d["date"]) for d in month["days"]]
                        length = calendar.monthrange(number, index)[1]
                        self.assertEqual(days, [first + datetime.timedelta(n)
                                                for n in range(length)])
                        for date, day in zip(days, month["days"]):
                            if date.weekday() >= 5 or day["holiday"]:
                                self.assertTrue(day["red"], day["date"])
                            if day["favourable"]:
                                favourable.append(day["churchText"])
                    self.assertEqual(favourable, answer["list"])
                    self.assertEqual(answer["listHeading"], f"Благоприятные дни {number} года:")

    def test_bad_input_writes_no_json(self):
        for arguments in (["--bride", "31.02.1990", "--groom", "16.01.1982"],
                          [*DEFAULT, "--year", "10000"]):
            with self.subTest(" ".join(arguments)):
                result = run([*arguments, "--json"])
                self.assertEqual((result.returncode, result.stdout), (2, ""))
                self.assertIn("ladovir --help", result.stderr)


def zone_table():
    """tzdata's zone1970.tab read here: each zone's coordinates in decimal degrees."""
    def degrees(text, width):
        sign = -1 if text[0] == "-" else 1
        digits = text[1:]
        value = int(digits[:width]) + int(digits[width:width + 2]) / 60
        if len(digits) > width + 2:
            value += int(digits[width + 2:]) / 3600
        return sign * value

    table = {}
    with open("/usr/share/zoneinfo/zone1970.tab", encoding="utf-8") as file:
        for line in file:
            if line.startswith("#"):
                continue
            columns = line.rstrip("\n").split("\t")
            split = max(columns[1].rfind("+"), columns[1].rfind("-"))
            table[columns[2]] = (degrees(columns[1][:split], 2), degrees(columns[1][split:], 3))
    return table


class Places(unittest.TestCase):
    """Where the Moon rises and sets: the principal city of the zone in use, or a place given."""

    def answer(self, arguments, zone):
        result = run([*DEFAULT, *arguments, "--json"], zone=zone)
        self.assertEqual(result.returncode, 0, result.stderr)
        return json.loads(result.stdout)

    def test_coordinates_keep_the_clock_of_the_nearest_city_or_tzdata_location(self):
        # Islands far from any city of the list keep their own clocks: Kiritimati is a day
        # ahead of Honolulu, Apia of Pago Pago.
        for where, zone in [("1.87,-157.4", "Pacific/Kiritimati"), ("-13.9,-171.8", "Pacific/Apia"),
                            ("-31.55,159.08", "Australia/Lord_Howe"),
                            ("-43.95,-176.55", "Pacific/Chatham"), ("55.75,37.62", "Europe/Moscow")]:
            with self.subTest(where):
                self.assertEqual(self.answer(["--place", where], "Europe/Moscow")["place"]["zone"],
                                 zone)

    def test_a_zone_given_as_a_path_is_that_zone(self):
        named = self.answer(["--year", "2027"], "Asia/Tokyo")
        for zone in ["/usr/share/zoneinfo/Asia/Tokyo", ":/usr/share/zoneinfo/Asia/Tokyo",
                     ":Asia/Tokyo", "/usr/share/zoneinfo/posix/Asia/Tokyo"]:
            with self.subTest(zone):
                self.assertEqual(self.answer(["--year", "2027"], zone), named)

    def test_every_tzdata_location_keeps_its_own_clock(self):
        # A point a few kilometres from each zone's principal city keeps that zone's offsets,
        # winter and summer, as Python's zoneinfo tells them.
        table = zone_table()
        near = {zone: f"{latitude + 0.03:.4f},{longitude + 0.03:.4f}"
                for zone, (latitude, longitude) in table.items()}
        with ThreadPoolExecutor(os.cpu_count()) as pool:
            found = dict(zip(near, pool.map(
                lambda where: run([*DEFAULT, "--place", where, "--json"]), near.values())))
        offsets = lambda zone: [datetime.datetime(2027, month, 10, 12,
                                                  tzinfo=zoneinfo.ZoneInfo(zone)).utcoffset()
                                for month in (1, 7)]
        for zone, result in found.items():
            with self.subTest(zone):
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(offsets(json.loads(result.stdout)["place"]["zone"]),
                                 offsets(zone))

    def test_the_principal_city_of_the_zone(self):
        table = zone_table()
        # Named in Russian from the city list, or as tzdata names it where the list has no
        # city of that name near the zone's principal city.
        for zone, name in [("Europe/Moscow", "Москва"), ("Europe/Kaliningrad", "Калининград"),
                           ("Asia/Novosibirsk", "Новосибирск"),
                           ("Asia/Kamchatka", "Петропавловск-Камчатский"),
                           ("America/Argentina/Buenos_Aires", "Буэнос-Айрес"),
                           ("Europe/Kyiv", "Киев"), ("Asia/Anadyr", "Анадырь"),
                           ("America/North_Dakota/New_Salem", "New Salem"),
                           ("Asia/Srednekolymsk", "Среднеколымск")]:
            with self.subTest(zone):
                place = self.answer([], zone)["place"]
                self.assertEqual((place["name"], place["zone"]), (name, zone))
                latitude, longitude = table[zone]
                self.assertAlmostEqual(place["latitude"], latitude, places=6)
                self.assertAlmostEqual(place["longitude"], longitude, places=6)
                self.assertEqual(run([*DEFAULT, "--moon"], zone=zone).stdout.splitlines()[-1],
                                 f"{name}, местное время.")

    def test_an_old_name_of_a_zone_is_that_zone(self):
        for old, new in (("Asia/Calcutta", "Asia/Kolkata"), ("Europe/Kiev", "Europe/Kyiv"),
                         ("Asia/Rangoon", "Asia/Yangon"), ("US/Pacific", "America/Los_Angeles")):
            with self.subTest(old):
                answer = self.answer(["--year", "2027"], old)
                self.assertEqual(answer["place"], self.answer(["--year", "2027"], new)["place"])
                self.assertNotEqual(answer["place"]["name"], "Москва")

    def test_a_zone_without_a_city_takes_moscow_in_moscows_time(self):
        in_utc = self.answer(["--year", "2027"], "UTC")
        in_moscow = self.answer(["--year", "2027"], "Europe/Moscow")
        self.assertEqual(in_utc["place"]["name"], "Москва")
        moons = lambda answer: [day["moon"] for month in answer["calendar"] for day in month["days"]]
        self.assertEqual(moons(in_utc), moons(in_moscow))

    def test_coordinates_take_the_nearest_citys_zone_in_any_system_zone(self):
        moons = lambda answer: [day["moon"] for month in answer["calendar"] for day in month["days"]]
        for place, zone, clocks in (("55.7558,37.6176", "Europe/Moscow", "московское время"),
                                    ("55.0415,82.9346", "Asia/Novosibirsk", "красноярское время, МСК+4"),
                                    ("-34.6037,-58.3816", "America/Argentina/Buenos_Aires",
                                     "по часовому поясу города Буэнос-Айрес")):
            with self.subTest(place):
                answers = [self.answer(["--place", place, "--year", "2027"], system)
                           for system in ("UTC", "Asia/Kamchatka", zone)]
                for answer in answers:
                    self.assertEqual(answer["place"]["zone"], zone)
                    self.assertTrue(answer["place"]["text"].endswith(
                        f"({clocks}), местное время"), answer["place"]["text"])
                    self.assertEqual(moons(answer), moons(answers[0]))
                city = self.answer(["--place", "Москва, Россия" if zone == "Europe/Moscow" else
                                    "Новосибирск" if zone == "Asia/Novosibirsk" else "Буэнос-Айрес",
                                    "--year", "2027"], "UTC")
                # A few hundred metres from the city's own point: the same minutes, near enough.
                rises = lambda answer: [m["rise"] for m in moons(answer)]
                same = sum(a == b for a, b in zip(rises(answers[0]), rises(city)))
                self.assertGreater(same, 300)

    def test_a_system_zone_in_any_bytes(self):
        # A zone named in bytes that are not UTF-8 is none that the program knows: its answer
        # is still whole.
        for arguments in ([], ["--place", "55.7558,37.6176"]):
            with self.subTest(arguments=arguments):
                answer = self.answer([*arguments, "--year", "2027"], b"Europe/\xff")
                self.assertEqual(answer["place"]["zone"], "Europe/Moscow")

    def test_bad_places(self):
        for value in ("91,0", "0,181", "55.7558", "55.7558,37.6176,0", "55,7 Москва", "", "nan,0",
                      "0,nan", "inf,0", "-inf,0"):
            with self.subTest(value):
                result = run([*DEFAULT, "--moon", "--place", value])
                self.assertEqual((result.returncode, result.stdout), (2, ""))
                self.assertIn(f"--place «{value}»: нужны широта", result.stderr)


class Cards(unittest.TestCase):
    """--date: any date's card, with or without the couple, as text or as JSON."""

    def json(self, arguments):
        result = run([*arguments, "--json"])
        self.assertEqual(result.returncode, 0, result.stderr)
        return json.loads(result.stdout)

    def test_each_fact_is_the_years_calendar(self):
        dates = ["03.07.2027", "12.08.2027", "01.01.2028", "29.02.2028", "31.12.2026", "12.02.2021"]
        for couple in (DEFAULT, SAME_MONTH, []):
            with self.subTest(couple=couple):
                cards = self.json([*couple, *[a for d in dates for a in ("--date", d)]])["days"]
                self.assertEqual([card["date"] for card in cards],
                                 ["-".join(reversed(d.split("."))) for d in dates])
                years = {}
                for card in cards:
                    year = card["date"][:4]
                    if year not in years:
                        years[year] = {day["date"]: day for month in self.json(
                            [*(couple or DEFAULT), "--year", year])["calendar"] for day in month["days"]}
                    day = years[year][card["date"]]
                    facts = {k: v for k, v in card.items()
                             if k not in ("couple", "registry", "typed", "facts")}
                    named = {fact["name"]: fact["text"] for fact in card["facts"]}
                    self.assertEqual(card["typed"], ".".join(reversed(card["date"].split("-"))))
                    # The row is named «ЗАГС», and its text does not say so again.
                    self.assertEqual((named["День"], named["Луна"], f"Заявление в ЗАГС — {named['ЗАГС']}"),
                                     (day["text"], day["moon"]["text"], card["registry"]["text"]))
                    self.assertEqual("Для пары" in named, bool(couple))
                    if not couple:
                        # Without a couple, no day is anyone's favourable one.
                        day = {**day, "favourable": False,
                               "calendarText": day["calendarText"].removeprefix(
                                   "Благоприятный для свадьбы день: ")}
                        self.assertIsNone(card["couple"])
                    else:
                        self.assertEqual(card["couple"]["favourable"], day["favourable"])
                    # A past date's card has no crowd to come, and no term to file in.
                    self.assertEqual(card["past"], card["date"] < "2027-01-10")
                    if card["past"]:
                        day = {**day, "crowded": None}
                        self.assertEqual((card["registry"]["from"], card["registry"]["to"]), (None, None))
                    self.assertEqual(facts, day)

    def test_the_card_as_text(self):
        result = run([*DEFAULT, "--date", "12.08.2027", "--date", "03.07.2027", "--date", "01.01.2027"])
        self.assertEqual(result.returncode, 0, result.stderr)
        lines = result.stdout.splitlines()
        # Each card: the day with its Moon, the Sun, the guests, the couple and the registry
        # office; a beautiful date's, that it will be crowded, unless it has passed; then the
        # place, and once for all three, that the moves of 2027 are not counted.
        self.assertEqual(len(lines), 17)
        self.assertTrue(lines[0].startswith("12.08.2027: 12 августа 2027 г., четверг, венчание "
                                            "не совершается (накануне пятницы), "), lines[0])
        self.assertTrue(lines[1].startswith("Солнце: восход "), lines[1])
        self.assertEqual(lines[2], "Для гостей: рабочий день")
        self.assertTrue(lines[3].startswith("Для пары: неблагоприятный день; ближайшие благоприятные — "
                                            "до него 28 июля 2027 г., среда; после него 3 июля "
                                            "2028 г., понедельник"), lines[3])
        self.assertEqual(lines[4], "Заявление в ЗАГС — с 12.08.2026 по 12.07.2027; подать уже можно; "
                                   "сроки и свободное время уточните в своём ЗАГСе")
        self.assertEqual(lines[8], "Для пары: благоприятный день (июль — 3 и 28)")
        self.assertEqual(lines[12], "Для гостей: выходной, праздничный день")
        self.assertEqual(lines[14], "Заявление в ЗАГС — эта дата уже прошла")
        self.assertEqual(lines[15] + "\n", PLACE_NOTE)
        self.assertEqual(lines[16], "Переносы выходных на 2027 год по постановлению правительства не "
                                    "учтены.")
        self.assertEqual(result.stdout.count("переносы выходных"), 0)

    def test_bad_dates(self):
        for arguments, message in [
            (["--date", "31.02.2027"], "--date «31.02.2027»: "),
            (["--date", "03.07.2027", "--date", "abc"], "--date «abc»: "),
            (["--date"], "после «--date» нужно значение: ДД.ММ.ГГГГ."),
            (["--date", "03.07.2027", "--bride", "19.09.1981"], "не указана дата рождения жениха"),
            (["--date", "03.07.2027", "--ics", "x.ics"], "не указана дата рождения невесты"),
        ]:
            with self.subTest(arguments):
                result = run(arguments)
                self.assertEqual((result.returncode, result.stdout), (2, ""))
                self.assertIn(message, result.stderr)


class Finder(unittest.TestCase):
    """--find: the couple's favourable days over years as the filters leave them, the same days in
    the text, the JSON and the calendar file; and --explain."""
    SPAN = ["--from", "2027", "--to", "2036"]

    def found(self, *extra):
        result = run([*DEFAULT, "--find", *self.SPAN, *extra, "--json"])
        self.assertEqual(result.returncode, 0, result.stderr)
        return json.loads(result.stdout)

    def test_not_crowded_leaves_out_the_beautiful_dates_alone(self):
        # A couple whose days of 2027 and 2028 include 04.04 and 27.07.2027, dates every couple
        # wants.
        couple = ["--bride", "01.01.1990", "--groom", "16.01.1982", "--find", "--from", "2027",
                  "--to", "2028", "--json"]
        every = json.loads(run(couple).stdout)["days"]
        left = json.loads(run([*couple, "--not-crowded"]).stdout)["days"]
        crowded = lambda day: any("красивая дата" in fact["text"] or "зеркальная дата" in fact["text"]
                                  for fact in day["facts"])
        self.assertEqual({day["date"] for day in every if crowded(day)},
                         {"2027-04-04", "2027-07-27", "2028-04-04"})
        self.assertEqual(left, [day for day in every if not crowded(day)])

    def test_each_option_stands_where_it_may(self):
        values = {"--from": "2027", "--to": "2028", "--weekday": "сб", "--month": "7",
                  "--date": "03.07.2027", "--year": "2027", "--pdf": "/dev/null"}
        given = lambda option: [option, values[option]] if option in values else [option]
        for option in ["--from", "--to", "--weekday", "--day-off", "--month", "--not-crowded",
                       "--filing-open", "--not-too-late"]:
            with self.subTest(option):
                result = run([*DEFAULT, *given(option)])
                self.assertEqual(result.returncode, 2)
                self.assertIn(f"{option} действует только с --find.", result.stderr)
        for option in ["--date", "--year", "--pdf", "--explain"]:
            with self.subTest(option):
                result = run([*DEFAULT, "--find", *given(option)])
                self.assertEqual(result.returncode, 2)
                self.assertIn(f"{option} и --find вместе не действуют", result.stderr)

    def test_names_are_read_in_any_case(self):
        for typed, written in [(["--weekday", "СБ", "--month", "ИЮЛЬ"], ["--weekday", "сб", "--month", "июль"]),
                               (["--month", "Лето"], ["--month", "лето"]),
                               (["--weekday", "Пт", "--month", " 07 "], ["--weekday", "пт", "--month", "7"])]:
            with self.subTest(typed):
                self.assertEqual(self.found(*typed), self.found(*written))

    def test_the_text_the_json_and_the_calendar_file_hold_the_same_days(self):
        for extra in ([], ["--weekday", "пт", "--weekday", "сб"], ["--church", "--day-off"],
                      ["--month", "лето", "--not-crowded"]):
            with self.subTest(extra):
                answer = self.found(*extra)
                dates = [day["date"] for day in answer["days"]]
                self.assertEqual(answer["found"]["count"], len(dates))
                self.assertEqual((answer["found"]["from"], answer["found"]["to"]), (2027, 2036))
                lines = run([*DEFAULT, "--find", *self.SPAN, *extra]).stdout.splitlines()
                # The moves not counted in the years found are said once, after the place.
                self.assertEqual(lines[-1], answer["movesNote"])
                self.assertRegex(lines[-1], r"^Переносы выходных на 20\d\d.* по постановлению "
                                            r"правительства не учтены\.$")
                self.assertEqual(lines[-3], answer["found"]["text"] + ".")
                self.assertEqual(lines[-2] + "\n", PLACE_NOTE)
                self.assertEqual([datetime.datetime.strptime(line[:10], "%d.%m.%Y").date().isoformat()
                                  for line in lines[:-3]], dates)
                for line, day in zip(lines, answer["days"]):
                    self.assertIn(f"День: {day['text']}; ", line)
                calendar_file = run([*DEFAULT, "--find", *self.SPAN, *extra, "--ics", "-"]).stdout
                events = icalendar.Calendar.from_ical(calendar_file).walk("VEVENT")
                weddings = [event.decoded("DTSTART").isoformat() for event in events
                            if not str(event["UID"]).endswith("-zags@zvezdoslov.example")]
                self.assertEqual(weddings, dates)

    def test_each_filter_narrows_the_days_as_their_facts_say(self):
        every = self.found()["days"]
        cases = {
            ("--weekday", "сб"): lambda day: day["text"].split(", ")[1] == "суббота",
            ("--church",): lambda day: day["church"]["wedding"],
            ("--day-off",): lambda day: day["red"],
            ("--month", "7"): lambda day: day["date"][5:7] == "07",
            ("--not-crowded",): lambda day: day["beautiful"] is None,
        }
        for extra, wanted in cases.items():
            with self.subTest(extra):
                self.assertEqual([day["date"] for day in self.found(*extra)["days"]],
                                 [day["date"] for day in every if wanted(day)])

    def test_none_found_says_what_to_relax(self):
        answer = self.found("--weekday", "сб", "--church")
        self.assertEqual(answer["days"], [])
        self.assertTrue(answer["found"]["text"].startswith(
            "Ни одной субботы за 10 лет — по субботам венчание не совершается; "),
                        answer["found"]["text"])
        self.assertIn("без условия «венчание совершается»", answer["found"]["text"])

    def test_bad_filters_are_said(self):
        for arguments, message in [
            (["--find", "--weekday", "суббота"], "--weekday «суббота»: нужен день недели"),
            (["--find", "--month", "13"], "--month «13»: нужен месяц"),
            (["--find", "--from", "2031", "--to", "2027"],
             "ladovir: Год конца поиска, 2027, раньше года его начала, 2031."),
            (["--find", "--from", "10000"],
             "ladovir: Год начала поиска указан неверно: год должен быть от 1 до 9999."),
            (["--weekday", "сб"], "--weekday действует только с --find."),
            (["--find", "--year", "2027"], "--year и --find вместе не действуют"),
            (["--find", "--filing-open", "--not-too-late"], "вместе не нужны"),
        ]:
            with self.subTest(arguments):
                result = run([*DEFAULT, *arguments])
                self.assertEqual((result.returncode, result.stdout), (2, ""))
                self.assertIn(message, result.stderr)

    def test_the_explanation_as_text_and_as_json(self):
        text = run([*DEFAULT, "--explain"]).stdout
        explained = json.loads(run([*DEFAULT, "--explain", "--json"]).stdout)
        self.assertEqual(explained["title"], "Как это считается")
        self.assertEqual(text, "Как это считается\n" + "".join(
            f"\n{step['heading']}\n{step['text']}\n" for step in explained["steps"]))
        self.assertIn("2 + 1 = 3", explained["steps"][1]["text"])


class WindowOptions(unittest.TestCase):
    def test_qt_options_open_the_window(self):
        # Offscreen, so that no display is needed: the program keeps running with its window.
        for arguments in (["-platform", "offscreen"], ["-style=fusion", "--platform", "offscreen"]):
            with self.subTest(" ".join(arguments)):
                window = subprocess.Popen([PROGRAM, *arguments], stdout=subprocess.DEVNULL,
                                          stderr=subprocess.DEVNULL)
                try:
                    with self.assertRaises(subprocess.TimeoutExpired):
                        window.wait(timeout=2)
                finally:
                    window.terminate()
                    window.wait()


class BadArguments(unittest.TestCase):
    CASES = [
        ("no such date", ["--bride", "31.02.1990", "--groom", "16.01.1982"],
         "--bride «31.02.1990»: такой даты нет; нужна дата в виде ДД.ММ.ГГГГ"),
        ("year zero", ["--bride", "19.09.1981", "--groom", "01.01.0000"],
         "--groom «01.01.0000»: год должен быть от 1 до 9999"),
        ("year 10000", ["--bride", "01.01.10000", "--groom", "16.01.1982"],
         "--bride «01.01.10000»: год должен быть от 1 до 9999"),
        ("not a date", ["--bride", "девятнадцатое", "--groom", "16.01.1982"],
         "--bride «девятнадцатое»: это не дата; нужна дата в виде ДД.ММ.ГГГГ"),
        ("ISO order", ["--bride", "1981-09-19", "--groom", "16.01.1982"], "это не дата"),
        ("groom missing", ["--bride", "19.09.1981"],
         "не указана дата рождения жениха: --groom ДД.ММ.ГГГГ"),
        ("bride missing", ["--groom", "16.01.1982", "--dates"],
         "не указана дата рождения невесты: --bride ДД.ММ.ГГГГ"),
        ("value missing", ["--groom", "16.01.1982", "--bride"],
         "после «--bride» нужно значение: ДД.ММ.ГГГГ"),
        ("unknown option", ["--frobnicate", *DEFAULT], "неизвестный параметр «--frobnicate»"),
        ("stray argument", [*DEFAULT, "июль"], "лишний аргумент «июль»"),
        ("year value missing", [*DEFAULT, "--year"], "после «--year» нужно значение: ГГГГ"),
        ("two-digit year of birth", ["--bride", "07.03.95", "--groom", "16.01.1982"],
         "--bride «07.03.95»: год — четырьмя цифрами, например 1995; нужна дата в виде ДД.ММ.ГГГГ"),
        ("two-digit year of a card", ["--date", "3.7.27"],
         "--date «3.7.27»: год — четырьмя цифрами, например 1995"),
        ("born after today", ["--bride", "19.09.1981", "--groom", "01.01.9999"],
         "--groom «01.01.9999»: дата рождения не может быть в будущем"),
    ] + [
        (f"year «{year}»", [*DEFAULT, "--church", "--year", year],
         f"--year «{year}»: нужен год в виде ГГГГ, целое число от 1 до 9999")
        for year in ("abc", "2027.5", "", "-2027", "+2027", "20 27", "２０２７")
    ] + [
        (f"year «{year}»", [*DEFAULT, "--church", "--year", year], f"--year «{year}»: {problem}")
        for year, problem in (("0", "год — четырьмя цифрами, например 1995"),
                              ("27", "год — четырьмя цифрами, например 1995"),
                              ("0000", "год должен быть от 1 до 9999"),
                              ("10000", "год должен быть от 1 до 9999"))
    ]

    def test_bad_arguments(self):
        with tempfile.TemporaryDirectory() as folder:
            for name, arguments, message in self.CASES:
                with self.subTest(name):
                    calendar = os.path.join(folder, "ladovir.ics")
                    page = os.path.join(folder, "ladovir.pdf")
                    result = run(["--ics", calendar, "--pdf", page, *arguments])
                    self.assertEqual(result.returncode, 2, result.stderr)
                    self.assertEqual(result.stdout, "")
                    self.assertIn(message, result.stderr)
                    self.assertIn("ladovir --help", result.stderr)
                    self.assertEqual(os.listdir(folder), [], "a file was written")


class TypedDates(unittest.TestCase):
    """The shared table of typed strings, read as the window and the page read them: each its
    date, or the same problem."""

    def test_the_table_holds_the_rules_verdicts(self):
        for text, verdict in typed_dates.read_table():
            self.assertEqual(verdict, typed_dates.verdict(text), repr(text))

    def test_every_string_means_what_it_means_on_every_face(self):
        rows = typed_dates.read_table()
        self.assertEqual(len(rows), 2012)
        today = datetime.date(2027, 1, 10)
        answer = lambda text: run(["--bride", text, "--groom", "16.01.1982", "--json"])
        with ThreadPoolExecutor(os.cpu_count()) as pool:
            results = list(pool.map(answer, [text for text, _ in rows]))
        for (text, _), result in zip(rows, results):
            expected = typed_dates.birth_verdict(text, today)
            with self.subTest(text=text):
                if expected[0].isdigit():
                    self.assertEqual(result.returncode, 0, result.stderr)
                    self.assertEqual(json.loads(result.stdout)["bride"], expected)
                else:
                    self.assertEqual(result.returncode, 2)
                    self.assertIn(f"--bride «{text}»: {expected}; нужна дата в виде ДД.ММ.ГГГГ",
                                  result.stderr)


def limit_file_size():
    # As on a full disk: writing more than a few bytes into any file fails.
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    resource.setrlimit(resource.RLIMIT_FSIZE, (16, resource.RLIM_INFINITY))


class SavedFiles(unittest.TestCase):
    """The calendar file and the page are written whole or not at all."""

    OLD = b"the couple's old file\r\n"
    KINDS = [("--ics", "ladovir.ics", b"BEGIN:VCALENDAR\r\n"),
             ("--pdf", "ladovir-2027.pdf", b"%PDF-")]

    def setUp(self):
        self.folder = tempfile.mkdtemp()
        os.chmod(self.folder, 0o777)

    def tearDown(self):
        os.chmod(self.folder, 0o777)
        shutil.rmtree(self.folder)

    def each_kind(self):
        """Yields each option with a path whose old file is in place."""
        for option, name, start in self.KINDS:
            with self.subTest(option):
                path = os.path.join(self.folder, name)
                os.chmod(self.folder, 0o777)
                with open(path, "wb") as old:
                    old.write(self.OLD)
                yield option, path, start
                os.chmod(self.folder, 0o777)
                os.remove(path)

    def assert_old_file_kept(self, result, path):
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertEqual(result.stdout, "")
        self.assertIn(f"Не удалось сохранить файл «{path}»", result.stderr)
        with open(path, "rb") as kept:
            self.assertEqual(kept.read(), self.OLD)
        self.assertEqual(os.listdir(self.folder), [os.path.basename(path)])

    def test_writes_the_file_and_prints_the_lines(self):
        for option, path, start in self.each_kind():
            result = run([*DEFAULT, option, path])
            self.assertEqual((result.returncode, result.stdout), (0, "июль - 3 и 28\n"))
            with open(path, "rb") as written:
                self.assertTrue(written.read().startswith(start))

    def test_full_disk_keeps_the_old_file(self):
        for option, path, _ in self.each_kind():
            self.assert_old_file_kept(run([*DEFAULT, option, path], preexec_fn=limit_file_size),
                                      path)

    def test_read_only_folder_keeps_the_old_file(self):
        for option, path, _ in self.each_kind():
            os.chmod(self.folder, 0o555)
            if os.geteuid() != 0:
                self.assert_old_file_kept(run([*DEFAULT, option, path]), path)
                continue
            # Permissions do not bind root: a copy of the program runs as nobody instead.
            with tempfile.TemporaryDirectory() as place:
                os.chmod(place, 0o755)
                program = shutil.copy(PROGRAM, place)
                self.assert_old_file_kept(
                    run([*DEFAULT, option, path], user=65534, program=program), path)

    def test_reasons_in_russian(self):
        not_a_folder = os.path.join(self.folder, "файл")
        with open(not_a_folder, "wb"):
            pass
        cases = [("missing folder", os.path.join(self.folder, "нет такой папки"), "такой папки нет"),
                 ("a file as a folder", not_a_folder, "часть пути — не папка"),
                 ("a folder as the file", self.folder, "это папка")]
        for option, name, _ in self.KINDS:
            for case, place, reason in cases:
                with self.subTest(option, case=case):
                    path = place if place == self.folder else os.path.join(place, name)
                    result = run([*DEFAULT, option, path])
                    self.assertEqual((result.returncode, result.stdout), (1, ""))
                    self.assertEqual(result.stderr,
                                     f"ladovir: Не удалось сохранить файл «{path}»: {reason}.\n")

    def test_a_failed_page_says_the_calendar_was_written(self):
        calendar = os.path.join(self.folder, "ladovir.ics")
        page = os.path.join(self.folder, "нет такой папки", "ladovir.pdf")
        result = run([*DEFAULT, "--ics", calendar, "--pdf", page])
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr.splitlines()[-1],
                         f"ladovir: Файл календаря «{calendar}» сохранён.")
        self.assertTrue(os.path.isfile(calendar))

    def test_a_name_in_any_bytes_is_kept(self):
        for option, name, start in self.KINDS:
            with self.subTest(option):
                path = os.path.join(os.fsencode(self.folder), b"bad\xff\xfe" + name.encode())
                result = run([*DEFAULT, option, path])
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(os.listdir(os.fsencode(self.folder)), [os.path.basename(path)])
                with open(path, "rb") as written:
                    self.assertTrue(written.read().startswith(start))
                os.remove(path)

    def test_devices_and_fifos_are_written_through(self):
        for option, name, start in self.KINDS:
            with self.subTest(option, what="/dev/null"):
                result = run([*DEFAULT, option, "/dev/null"])
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertTrue(stat.S_ISCHR(os.stat("/dev/null").st_mode), "/dev/null replaced")
            with self.subTest(option, what="/dev/full"):
                result = run([*DEFAULT, option, "/dev/full"])
                self.assertEqual((result.returncode, result.stdout), (1, ""))
                self.assertIn("«/dev/full»: нет места на устройстве.", result.stderr)
                self.assertTrue(stat.S_ISCHR(os.stat("/dev/full").st_mode), "/dev/full replaced")
            with self.subTest(option, what="a FIFO"):
                fifo = os.path.join(self.folder, name)
                os.mkfifo(fifo)
                received = []
                reader = threading.Thread(target=lambda: received.append(open(fifo, "rb").read()))
                reader.start()
                result = run([*DEFAULT, option, fifo])
                reader.join(timeout=30)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertTrue(received and received[0].startswith(start))
                self.assertTrue(stat.S_ISFIFO(os.stat(fifo).st_mode), "the FIFO was replaced")
                os.remove(fifo)
            with self.subTest(option, what="a FIFO nobody reads"):
                fifo = os.path.join(self.folder, name)
                os.mkfifo(fifo)
                result = run([*DEFAULT, option, fifo])
                self.assertEqual((result.returncode, result.stdout), (1, ""))
                self.assertIn(f"«{fifo}»: из этого канала никто не читает.", result.stderr)
                os.remove(fifo)

    def test_a_reader_that_closes_early_is_a_failure_said(self):
        # Four centuries of days: far more than a pipe holds.
        every_year = [*DEFAULT, "--find", "--from", "2027", "--to", "2426"]
        with self.subTest("a FIFO"):
            fifo = os.path.join(self.folder, "рано.ics")
            os.mkfifo(fifo)
            reader = threading.Thread(target=lambda: open(fifo, "rb").read(100))
            reader.start()
            result = run([*every_year, "--ics", fifo])
            reader.join(timeout=30)
            self.assertEqual(result.returncode, 1, result.stderr)
            self.assertIn(f"«{fifo}»: читающая сторона закрыла канал.", result.stderr)
            os.remove(fifo)
        with self.subTest("standard output"):
            read, write = os.pipe()
            reader = threading.Thread(target=lambda: (os.read(read, 100), os.close(read)))
            reader.start()
            result = run(every_year, stdout=write)
            os.close(write)
            reader.join(timeout=30)
            self.assertEqual(result.returncode, 1, result.stderr)
            self.assertIn("не удалось вывести ответ: читающая сторона закрыла канал.",
                          result.stderr)

    def test_links_keep_pointing_where_they_did(self):
        for option, name, start in self.KINDS:
            for case, target in (("to a file", "файл"), ("to no file yet", "будет"),
                                 ("to a link to no file yet", "ссылка")):
                with self.subTest(option, case=case):
                    folder = tempfile.mkdtemp(dir=self.folder)
                    os.mkdir(os.path.join(folder, "там"))
                    if target == "файл":
                        with open(os.path.join(folder, "там", target), "wb") as old:
                            old.write(self.OLD)
                    if target == "ссылка":
                        os.symlink("будет", os.path.join(folder, "там", "ссылка"))
                    link = os.path.join(folder, name)
                    os.symlink(os.path.join("там", target), link)
                    result = run([*DEFAULT, option, link])
                    self.assertEqual(result.returncode, 0, result.stderr)
                    self.assertTrue(os.path.islink(link))
                    written = os.path.join(folder, "там", "файл" if target == "файл" else "будет")
                    with open(written, "rb") as file:
                        self.assertTrue(file.read().startswith(start))
                    self.assertEqual(sorted(os.listdir(folder)), sorted(["там", name]))

    def test_a_dash_writes_to_standard_output(self):
        for option, name, start in self.KINDS:
            with self.subTest(option):
                result = subprocess.run([PROGRAM, *DEFAULT, option, "-"], capture_output=True,
                                        env={**os.environ, "TZ": "Europe/Moscow"}, timeout=30)
                self.assertEqual((result.returncode, result.stderr), (0, b""))
                self.assertTrue(result.stdout.startswith(start))
                with tempfile.TemporaryDirectory() as folder:
                    path = os.path.join(folder, name)
                    self.assertEqual(run([*DEFAULT, option, path]).returncode, 0)
                    with open(path, "rb") as written:
                        size = len(written.read())
                # The file alone, without the lines after it.
                self.assertLess(abs(len(result.stdout) - size), 64)
        result = run([*DEFAULT, "--ics", "-", "--pdf", "-"])
        self.assertEqual((result.returncode, result.stdout), (2, ""))
        self.assertIn("в стандартный вывод можно записать только один файл", result.stderr)

    def test_a_calendar_without_a_day_is_not_written(self):
        # At the end of 9999 the next twelve months' days all lie beyond the years.
        path = os.path.join(self.folder, "ladovir.ics")
        with open(path, "wb") as old:
            old.write(self.OLD)
        result = run([*DEFAULT, "--ics", path], today="@9999-12-30 12:00:00")
        self.assertEqual((result.returncode, result.stdout), (1, ""))
        self.assertEqual(result.stderr,
                         f"ladovir: Файл календаря «{path}» не сохранён: в нём не было бы ни "
                         "одного дня.\n")
        with open(path, "rb") as kept:
            self.assertEqual(kept.read(), self.OLD)

    def test_a_name_as_long_as_names_go(self):
        for option, name, start in self.KINDS:
            for length in (254, 255):
                with self.subTest(option, length=length):
                    path = os.path.join(self.folder, name[0] * (length - len(name)) + name)
                    result = run([*DEFAULT, option, path])
                    self.assertEqual(result.returncode, 0, result.stderr)
                    with open(path, "rb") as written:
                        self.assertTrue(written.read().startswith(start))
                    self.assertEqual(os.listdir(self.folder), [os.path.basename(path)])
                    os.remove(path)


class Output(unittest.TestCase):
    """An answer that could not be written whole is a failure, said on standard error."""

    CASES = [("--json", [*DEFAULT, "--json"]), ("a year's --json", [*DEFAULT, "--year", "2028", "--json"]),
             ("--dates", [*DEFAULT, "--dates"]), ("--help", ["--help"]), ("--version", ["--version"])]

    def check_failed(self, result, reason):
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertEqual(result.stderr, f"ladovir: не удалось вывести ответ: {reason}.\n")

    def test_a_full_device(self):
        for name, arguments in self.CASES:
            with self.subTest(name), open("/dev/full", "w") as full:
                self.check_failed(run(arguments, stdout=full), "нет места на устройстве")

    def test_a_full_disk_after_a_few_bytes(self):
        for name, arguments in self.CASES:
            with self.subTest(name), tempfile.TemporaryFile("w") as file:
                result = run(arguments, stdout=file, preexec_fn=limit_file_size)
                self.check_failed(result, "файл слишком велик")

    def test_a_closed_output(self):
        for name, arguments in self.CASES:
            with self.subTest(name):
                # Without libfaketime, which would take the closed descriptor for itself.
                result = run(arguments, preexec_fn=lambda: os.close(1), today=None)
                self.check_failed(result, "поток закрыт или открыт только для чтения")


class YearPage(unittest.TestCase):
    """The page of a year, read back by poppler's tools."""

    def write(self, *extra):
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder)
        path = os.path.join(folder, "год.pdf")
        result = run([*SAME_MONTH, *extra, "--pdf", path])
        # Nothing from Qt or Fontconfig on the way: no runtime folder is set here.
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        return path

    @staticmethod
    def tool(*command):
        return subprocess.run(command, capture_output=True, text=True, check=True).stdout

    @staticmethod
    def words(text):
        return " ".join(text.split())

    def test_one_a4_landscape_page(self):
        info = self.tool("pdfinfo", self.write("--year", "2028"))
        self.assertRegex(info, r"Pages: +1\n")
        self.assertRegex(info, r"Page size: +842 x 595 pts \(A4\)")
        self.assertRegex(info, r"Title: +Календарь на 2028 год")

    def test_fonts_are_embedded(self):
        rows = self.tool("pdffonts", self.write()).splitlines()[2:]
        self.assertTrue(rows, "no fonts: the text was not kept as text")
        for row in rows:
            self.assertEqual(row.split()[-5], "yes", row)

    def test_months_and_the_list_are_text(self):
        path = self.write("--year", "2028")
        text = self.words(self.tool("pdftotext", path, "-"))
        church = run([*SAME_MONTH, "--year", "2028", "--church"]).stdout.splitlines()[:-1]
        rows = [date for line in church for date in line.split(": ", 1)[1].split("; ")]
        self.assertEqual(len(rows), 10)
        for expected in ["Календарь на 2028 год",
                         "Невеста: 05.03.1990, жених: 28.03.1988, число пары: 3",
                         "Благоприятные дни 2028 года:",
                         "пн вт ср чт пт сб вс", "Январь", "Февраль", "Март", "Апрель", "Май",
                         "Июнь", "Июль", "Август", "Сентябрь", "Октябрь", "Ноябрь", "Декабрь",
                         "благоприятный для свадьбы день", "выходные и праздничные дни",
                         "Переносы выходных на 2028 год по постановлению правительства не учтены",
                         "Престольные праздники храмов не показаны", *rows]:
            self.assertIn(self.words(expected), text)
        # The list in date order, as it is drawn: January's days first, December's last.
        drawn = self.words(self.tool("pdftotext", "-raw", path, "-"))
        self.assertEqual(sorted(rows, key=drawn.index), rows[-2:] + rows[:-2])

    def test_without_a_year_the_year_of_the_next_favourable_day(self):
        # On 10 January 2027 the next of these days is 28 January 2027.
        text = self.words(self.tool("pdftotext", self.write(), "-"))
        self.assertIn("Календарь на 2027 год", text)


class CalendarReadBack(unittest.TestCase):
    """Both born in March, on 10 January 2027: June to December of 2027, and January 2028 for
    the 3rd but January 2027 for the 28th."""

    EXPECTED_DATES = [datetime.date(2027, 1, 28), datetime.date(2027, 6, 3),
                      datetime.date(2027, 6, 27), datetime.date(2027, 7, 3),
                      datetime.date(2027, 7, 28), datetime.date(2027, 9, 3),
                      datetime.date(2027, 9, 27), datetime.date(2027, 12, 3),
                      datetime.date(2027, 12, 28), datetime.date(2028, 1, 3)]

    def write(self, *extra):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "ladovir.ics")
            result = run([*SAME_MONTH, *extra, "--ics", path])
            self.assertEqual(result.returncode, 0, result.stderr)
            with open(path, "rb") as written:
                return written.read()

    def test_one_all_day_event_per_favourable_date(self):
        calendar = icalendar.Calendar.from_ical(self.write())
        self.assertEqual(str(calendar["VERSION"]), "2.0")
        self.assertIn("PRODID", calendar)
        events = list(calendar.walk("VEVENT"))
        starts = [event.decoded("DTSTART") for event in events]
        self.assertEqual(starts, self.EXPECTED_DATES)
        for event, start in zip(events, starts):
            self.assertNotIsInstance(start, datetime.datetime)  # a day, not a moment
            self.assertEqual(event.decoded("DTEND"), start + datetime.timedelta(days=1))
            self.assertEqual(str(event["SUMMARY"]), "Благоприятный день для свадьбы")
            self.assertRegex(str(event["DESCRIPTION"]),
                             r"^\d+ [а-я]+ 202[78] г\., [а-я]+(, [^,]+)?, венчание (не )?совершается"
                             r"( \(.+\))?, ([а-я ]+ луна|[а-я ]+ в \d\d:\d\d), \d+ %, "
                             r"Луна во? [А-Я][а-я]+, ((восход \d\d:\d\d|восхода Луны нет), "
                             r"(заход \d\d:\d\d|захода Луны нет)|заход \d\d:\d\d, восход \d\d:\d\d), "
                             r"\d+-й лунный день(, с \d\d:\d\d — \d+-й)*, "
                             r"Солнце: восход \d\d:\d\d, заход \d\d:\d\d, золотой час с \d\d:\d\d, "
                             r"темнеет в \d\d:\d\d "
                             r"\(Москва, местное время\)\. Число пары: 3\. Даты рождения: невесты 05\.03\.1990, "
                             r"жениха 28\.03\.1988\.$")
            self.assertIn("DTSTAMP", event)

    def test_the_church_and_the_holiday_are_described(self):
        events = {event.decoded("DTSTART"): str(event["DESCRIPTION"])
                  for event in icalendar.Calendar.from_ical(self.write()).walk("VEVENT")}
        self.assertTrue(events[datetime.date(2027, 7, 3)].startswith(
            "3 июля 2027 г., суббота, венчание не совершается (Петров пост), убывающая луна, 1 %, "
            "Луна в Раке, восход 02:08, заход 21:16, 28-й лунный день, с 02:08 — 29-й, Солнце: "
            "восход 03:51, заход 21:15, золотой час с 20:13, темнеет в 22:15 (Москва, местное "
            "время). Число пары: 3."))
        self.assertTrue(events[datetime.date(2027, 7, 28)].startswith(
            "28 июля 2027 г., среда, венчание совершается, убывающая луна, 33 %, Луна в Тельце, "
            "заход 16:34, восход 23:04, 24-й лунный день, с 23:04 — 25-й, Солнце: восход 04:26, "
            "заход 20:44, золотой час с 19:47, темнеет в 21:33 (Москва, местное время). Число "
            "пары: 3."))
        self.assertTrue(events[datetime.date(2028, 1, 3)].startswith(
            "3 января 2028 г., понедельник, новогодние каникулы, венчание не совершается "
            "(Рождественский пост), "))

    def test_a_chosen_year_from_january_to_december(self):
        for year in (2029, 2032):
            with self.subTest(year=year):
                calendar = icalendar.Calendar.from_ical(self.write("--year", str(year)))
                starts = [event.decoded("DTSTART") for event in calendar.walk("VEVENT")]
                self.assertEqual(starts, [datetime.date(year, 1, 3), datetime.date(year, 1, 28),
                                          datetime.date(year, 6, 3), datetime.date(year, 6, 27),
                                          datetime.date(year, 7, 3), datetime.date(year, 7, 28),
                                          datetime.date(year, 9, 3), datetime.date(year, 9, 27),
                                          datetime.date(year, 12, 3), datetime.date(year, 12, 28)])

    def test_uids_are_unique_and_stable(self):
        first = [str(e["UID"]) for e in icalendar.Calendar.from_ical(self.write()).walk("VEVENT")]
        again = [str(e["UID"]) for e in icalendar.Calendar.from_ical(self.write()).walk("VEVENT")]
        self.assertEqual(len(set(first)), len(first))
        self.assertEqual(first, again)

    def test_lines_are_folded_whole_characters(self):
        text = self.write()
        self.assertTrue(text.endswith(b"\r\n"))
        lines = text.split(b"\r\n")[:-1]
        self.assertNotIn(b"\n", b"".join(lines), "a bare line feed")
        self.assertTrue(any(line.startswith(b" ") for line in lines), "nothing was folded")
        for line in lines:
            self.assertLessEqual(len(line), 75, line)
            line.decode("utf-8")  # a fold never splits a character


def libical_events(text):
    """(start, end, summary, description) of each event, as libical's own parser reads them."""
    calendar = ICalGLib.Component.new_from_string(text.decode("utf-8"))
    kind = ICalGLib.ComponentKind.VEVENT_COMPONENT
    events = []
    event = calendar.get_first_component(kind)
    while event is not None:
        start, end = event.get_dtstart(), event.get_dtend()
        assert start.is_date() and end.is_date(), "not an all-day event"
        events.append((datetime.date(start.get_year(), start.get_month(), start.get_day()),
                       datetime.date(end.get_year(), end.get_month(), end.get_day()),
                       event.get_summary(), event.get_description()))
        event = calendar.get_next_component(kind)
    return events


def icalendar_events(text):
    return [(event.decoded("DTSTART"), event.decoded("DTEND"), str(event["SUMMARY"]),
             str(event["DESCRIPTION"]))
            for event in icalendar.Calendar.from_ical(text).walk("VEVENT")]


class CalendarOverTheWholeRange(unittest.TestCase):
    """Every year of the range gives a valid file, read alike by two independent parsers."""

    def write(self, arguments, today=TODAY):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "ladovir.ics")
            result = run([*arguments, "--ics", path], today=today)
            self.assertEqual(result.returncode, 0, result.stderr)
            with open(path, "rb") as written:
                return written.read()

    def test_years_at_the_edges(self):
        for year in (1, 999, 1000, 2027, 3000, 3001, 9999):
            with self.subTest(year=year):
                text = self.write([*DEFAULT, "--year", f"{year:04}"])
                for line in text.split(b"\r\n")[:-1]:
                    self.assertLessEqual(len(line), 75, line)
                self.assertIn(f"DTSTART;VALUE=DATE:{year:04}0703\r\n".encode(), text)
                events = libical_events(text)
                self.assertEqual(events, icalendar_events(text))
                self.assertEqual([(start, end) for start, end, *_ in events],
                                 [(datetime.date(year, 7, day), datetime.date(year, 7, day + 1))
                                  for day in (3, 28)])
                for *_, description in events:
                    self.assertTrue(description.endswith("жениха 16.01.1982."), description)

    def test_a_clock_at_the_end_of_the_range(self):
        # On 1 August 9999, June's, July's and January's days come next only after 9999.
        today = "@9999-08-01 12:00:00"
        starts = [start for start, *_ in libical_events(self.write(SAME_MONTH, today))]
        self.assertEqual(starts, [datetime.date(9999, 9, 3), datetime.date(9999, 9, 27),
                                  datetime.date(9999, 12, 3), datetime.date(9999, 12, 28)])
        dates = run([*SAME_MONTH, "--dates"], today=today).stdout.splitlines()
        self.assertEqual(dates[1], "июль - 3 и 28: 3 июля — после 9999 г.; 28 июля — после 9999 г.")
        answer = json.loads(run([*SAME_MONTH, "--json"], today=today).stdout)
        self.assertEqual(answer["lines"][1]["dates"], [])
        self.assertEqual(answer["lines"][1]["beyond"],
                         ["3 июля — после 9999 г.", "28 июля — после 9999 г."])
        self.assertEqual(answer["firstYear"], 9999)
        everything = json.dumps(answer, ensure_ascii=False)
        self.assertNotRegex(everything, r"\d{5}-\d\d-\d\d|\d{5} г\.")


if __name__ == "__main__":
    unittest.main()
