"""The rules of the place, as the command line tells them: a region's own days off in Russia,
from its decrees (tables/regional_decrees.tsv), its laws and, for years no decree known here
fixes, the calendars they follow, held to ICU's Umm al-Qura and dateutil's Orthodox Easter; and
outside Russia, nothing of Russia's days off or registry office stated as the place's.
Usage: place_law_test.py PROGRAM DECREES"""
import datetime
import json
import os
import subprocess
import sys
import unittest
from collections import defaultdict
from zoneinfo import ZoneInfo

import icu
from dateutil.easter import EASTER_ORTHODOX, easter

PROGRAM, DECREES = sys.argv.pop(1), sys.argv.pop(1)
TODAY = "2027-01-10 12:00:00"
ABROAD = "Место свадьбы — не в России"
RECKONED = "дата рассчитана"


def run(*arguments, zone="Europe/Moscow"):
    environment = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    environment.update(TZ=zone, FAKETIME=f"@{TODAY}", LD_PRELOAD="libfaketime.so.1")
    return subprocess.run([PROGRAM, *arguments], capture_output=True, text=True, env=environment)


def guests(city, dates):
    """What each date's card says the day is for the guests at `city`."""
    arguments = [a for date in dates for a in ("--date", date.strftime("%d.%m.%Y"))]
    answer = run(*arguments, "--place", city)
    assert answer.returncode == 0, answer.stderr
    lines = [line.removeprefix("Для гостей: ") for line in answer.stdout.splitlines()
             if line.startswith("Для гостей: ")]
    assert len(lines) == len(dates), answer.stdout
    return dict(zip(dates, lines))


def umm_al_qura(year, month, day):
    """The Gregorian dates in `year` of an Islamic day, by ICU."""
    calendar = icu.Calendar.createInstance(icu.TimeZone.getGMT(),
                                           icu.Locale("ru@calendar=islamic-umalqura"))
    gregorian = icu.GregorianCalendar(icu.TimeZone.getGMT())
    found = []
    date = datetime.date(year, 1, 1)
    while date.year == year:
        gregorian.clear()
        gregorian.set(date.year, date.month - 1, date.day, 12, 0, 0)
        calendar.setTime(gregorian.getTime())
        islamic = (calendar.get(icu.UCalendarDateFields.MONTH) + 1,
                   calendar.get(icu.UCalendarDateFields.DATE))
        if islamic == (month, day):
            found.append(date)
        date += datetime.timedelta(days=1)
    return found


def russian_zones():
    """Each zone of Russia in zone1970.tab, with its town's place as --place takes it."""
    for line in open("/usr/share/zoneinfo/zone1970.tab", encoding="utf-8"):
        if line.startswith("#") or "RU" not in line.split("\t")[0].split(","):
            continue
        coordinates, zone = line.split("\t")[1:3]
        signs = [i for i, c in enumerate(coordinates) if c in "+-"]
        parts = [coordinates[signs[0]:signs[1]], coordinates[signs[1]:]]
        degrees = []
        for part, width in zip(parts, (2, 3)):
            digits = part[1:]
            value = int(digits[:width]) + int(digits[width:width + 2]) / 60 + int(digits[width + 2:] or 0) / 3600
            degrees.append(value if part[0] == "+" else -value)
        yield zone.strip(), f"{degrees[0]:.4f},{degrees[1]:.4f}"


BAYRAM_CITIES = {
    "Казань": "в Татарстане", "Уфа": "в Башкортостане", "Грозный": "в Чечне",
    "Махачкала": "в Дагестане", "Магас": "в Ингушетии", "Нальчик": "в Кабардино-Балкарии",
    "Черкесск": "в Карачаево-Черкесии", "Майкоп": "в Адыгее",
}


class RegionalDays(unittest.TestCase):
    def test_each_decreed_day_is_a_day_off_there(self):
        by_city = defaultdict(list)
        with open(DECREES, encoding="utf-8") as table:
            for line in table:
                if line.startswith("#"):
                    continue
                city, name, date, _source = line.rstrip("\n").split("\t")
                by_city[city].append((name, datetime.datetime.strptime(date, "%d.%m.%Y").date()))
        self.assertGreater(sum(map(len, by_city.values())), 150)
        for city, days in by_city.items():
            said = guests(city, [date for _, date in days])
            for name, date in days:
                with self.subTest(city=city, date=date):
                    self.assertIn(f"{name}, выходной в", said[date])
                    self.assertNotIn(RECKONED, said[date])

    def test_years_without_a_decree_are_reckoned_by_umm_al_qura(self):
        festivals = {"Ураза-байрам": (10, 1), "Курбан-байрам": (12, 10)}
        for year in (2027, 2031, 2036):
            expected = {name: umm_al_qura(year, *day) for name, day in festivals.items()}
            dates = [date for days in expected.values() for date in days]
            eves = [date - datetime.timedelta(days=1) for date in dates]
            for city, where in BAYRAM_CITIES.items():
                said = guests(city, dates + eves)
                for name, days in expected.items():
                    for date in days:
                        with self.subTest(city=city, name=name, date=date):
                            self.assertIn(f"{name}, выходной {where} — {RECKONED} по календарю "
                                          "Умм аль-Кура", said[date])
                            self.assertNotIn(name, said[date - datetime.timedelta(days=1)])

    def test_days_by_law_need_no_reckoning(self):
        cases = []
        for year in range(2027, 2050):
            radonitsa = easter(year, EASTER_ORTHODOX) + datetime.timedelta(days=9)
            cases += [("Ставрополь", radonitsa, "Радоница, выходной в Ставропольском крае"),
                      ("Саратов", radonitsa, "Радоница, выходной в Саратовской области")]
            # The Monday of the last full week of November.
            last_monday = max(datetime.date(year, 11, d) for d in range(1, 25)
                              if datetime.date(year, 11, d).weekday() == 0)
            cases.append(("Владикавказ", last_monday, "Джеоргуыба, выходной в Северной Осетии"))
        cases += [
            ("Казань", datetime.date(2027, 8, 30), "День Республики Татарстан, выходной в Татарстане"),
            ("Казань", datetime.date(2027, 11, 6), "День Конституции Республики Татарстан"),
            ("Чебоксары", datetime.date(2027, 6, 24), "День Республики Чувашия, выходной в Чувашии"),
            ("Кызыл", datetime.date(2028, 8, 15), "День Республики Тыва, выходной в Тыве"),
            ("Кызыл", datetime.date(2027, 8, 16), "(перенос с 15 августа, День Республики Тыва)"),
            ("Элиста", datetime.date(2027, 7, 5), "День Республики Калмыкия, выходной в Калмыкии"),
        ]
        for city in {case[0] for case in cases}:
            rows = [case for case in cases if case[0] == city]
            said = guests(city, [date for _, date, _ in rows])
            for _, date, text in rows:
                with self.subTest(city=city, date=date):
                    self.assertIn(text, said[date])
                    self.assertNotIn(RECKONED, said[date])

    def test_a_day_on_a_weekend_moves_where_the_law_moves_it(self):
        # The regions' own reports of these moves; Tatarstan has moved none since 2017.
        moved = [("Уфа", datetime.date(2022, 5, 4), "перенос с 2 мая, Ураза-байрам"),
                 ("Майкоп", datetime.date(2025, 10, 6), "перенос с 5 октября, День образования"),
                 ("Майкоп", datetime.date(2025, 3, 31), "перенос с 30 марта, Ураза-байрам"),
                 ("Элиста", datetime.date(2024, 2, 12), "перенос с 10 февраля, Цаган Сар"),
                 ("Улан-Удэ", datetime.date(2025, 3, 3), "перенос с 1 марта, Сагаалган")]
        for city, date, text in moved:
            with self.subTest(city=city, date=date):
                self.assertIn(text, guests(city, [date])[date])
        kept = guests("Казань", [datetime.date(2025, 9, 1), datetime.date(2025, 3, 31)])
        self.assertTrue(all(text.startswith("рабочий день") for text in kept.values()), kept)

    def test_each_zone_of_russia_is_said_in_russian_and_its_town_has_its_region(self):
        # Every zone of Russia in tzdata, as the system's zone and as the point tzdata puts its
        # town at: the town by its Russian name with its region, the point's clocks named as
        # Russia names its zones, with the hours from Moscow's that zoneinfo gives.
        moscow = ZoneInfo("Europe/Moscow")
        instant = datetime.datetime(2027, 1, 10, 12, tzinfo=datetime.timezone.utc)
        for zone, point in russian_zones():
            with self.subTest(zone):
                town = json.loads(run("--date", "10.01.2027", "--json", zone=zone).stdout)["place"]
                self.assertRegex(town["name"], "^[А-ЯЁа-яё -]+$")
                self.assertTrue(town["region"], town)
                answer = run("--date", "10.01.2027", "--json", "--place", point)
                self.assertEqual(answer.returncode, 0, answer.stderr)
                place = json.loads(answer.stdout)["place"]
                self.assertEqual((place["zone"], place["region"]), (zone, town["region"]))
                hours = (instant.astimezone(ZoneInfo(zone)).utcoffset()
                         - instant.astimezone(moscow).utcoffset()) // datetime.timedelta(hours=1)
                said = "московское время" if hours == 0 else f"время, МСК{'+' if hours > 0 else '−'}{abs(hours)})"
                self.assertIn(said, place["name"])
                self.assertNotIn("Регион места свадьбы не известен", answer.stdout)

    def test_no_region_keeps_another_regions_days(self):
        said = guests("Москва", [datetime.date(2025, 6, 6), datetime.date(2027, 8, 30)])
        self.assertTrue(all(text.startswith("рабочий день") for text in said.values()), said)


ABROAD_PLACES = [("--place", "Минск"), ("--place", "Рига"), ("--place", "Алматы"),
                 ("--place", "Ереван"), ("--place", "Тель-Авив"), ("--place", "Нью-Йорк"),
                 ("--place", "52.52,13.40")]


class Abroad(unittest.TestCase):
    def places(self):
        """Each way a place abroad is given: a city, coordinates, the system's zone."""
        for place in ABROAD_PLACES:
            yield place, "Europe/Moscow"
        yield (), "Europe/Riga"

    def test_a_card_states_nothing_of_russias_days_off_or_registry(self):
        for place, zone in self.places():
            with self.subTest(place=place, zone=zone):
                # 8 March is a holiday in Russia; 30 August one in Tatarstan.
                answer = run("--date", "08.03.2027", "--date", "30.08.2027", *place, zone=zone)
                self.assertEqual(answer.returncode, 0, answer.stderr)
                self.assertNotIn("Для гостей", answer.stdout)
                self.assertNotIn("ЗАГС", answer.stdout)
                self.assertNotIn("Международный женский день", answer.stdout)
                self.assertEqual(answer.stdout.count(ABROAD), 1, answer.stdout)
                self.assertIn("по уставу Русской православной церкви", answer.stdout)

    def test_the_finder_refuses_what_it_cannot_know(self):
        couple = ("--bride", "19.09.1981", "--groom", "16.01.1982", "--find")
        for place, zone in self.places():
            for condition in ("--day-off", "--filing-open", "--not-too-late"):
                with self.subTest(place=place, zone=zone, condition=condition):
                    answer = run(*couple, condition, *place, zone=zone)
                    self.assertEqual(answer.returncode, 2)
                    self.assertIn(ABROAD, answer.stderr)
                    self.assertEqual(answer.stdout, "")
            with self.subTest(place=place, zone=zone):
                answer = run(*couple, *place, zone=zone)
                self.assertEqual(answer.returncode, 0, answer.stderr)
                self.assertNotIn("ЗАГС", answer.stdout)
                self.assertEqual(answer.stdout.count(ABROAD), 1)

    def test_the_year_has_no_red_days_and_the_calendar_file_no_filing(self):
        couple = ("--bride", "19.09.1981", "--groom", "16.01.1982", "--year", "2027")
        for place, zone in self.places():
            with self.subTest(place=place, zone=zone):
                answer = json.loads(run(*couple, "--json", *place, zone=zone).stdout)
                days = [day for month in answer["calendar"] for day in month["days"]]
                self.assertFalse(any(day["red"] or day["holiday"] for day in days))
                self.assertIn(ABROAD, answer["notShown"])
                self.assertIn(ABROAD, answer["place"]["law"])
                self.assertFalse(answer["place"]["russia"])
                calendar = run(*couple, "--ics", "-", *place, zone=zone).stdout
                self.assertIn("BEGIN:VEVENT", calendar)
                self.assertNotIn("ЗАГС", calendar)

    def test_russia_keeps_its_days(self):
        answer = json.loads(run("--bride", "19.09.1981", "--groom", "16.01.1982", "--year", "2027",
                                "--json", "--place", "Казань").stdout)
        days = {day["date"]: day for month in answer["calendar"] for day in month["days"]}
        self.assertTrue(days["2027-03-08"]["red"] and days["2027-08-30"]["red"])
        self.assertIsNone(answer["place"]["law"])
        self.assertEqual(answer["place"]["region"], "Республика Татарстан")


if __name__ == "__main__":
    unittest.main()
