"""Days on which the clocks change, as Debian's python3-ephem and Python's zoneinfo see them: the
cases that once printed no time of day (Apia's and Fakaofo's skipped 30 December 2011,
Kwajalein's 21 August 1993, Kiritimati's and Kanton's 31 December 1994, St John's 28 October
1990, Manila's 31 December 1844 and the repeated days of Sitka in October 1867) and a seeded
sample of the changes of zone1970.tab's zones from 1800 to 2100, each with the days beside it.
At the zone's principal city, the Moon's first rise and set on each local date and the Sun's
times agree with ephem's within a minute on the local clock; and through the command line's
text, its JSON and its calendar file (read back by python3-icalendar), every time of day is
ЧЧ:ММ.
Usage: clock_changes_oracle_test.py PRINT_SKY LADOVIR ZONE1970_TAB"""
import datetime
import json
import os
import random
import re
import subprocess
import sys
import unittest
import zoneinfo

import ephem
import icalendar

from almanac import observer_at, solar_noon_near

PRINT_SKY, LADOVIR, ZONE1970 = sys.argv[1:4]
del sys.argv[1:4]
UTC = datetime.timezone.utc
NAMED = [
    ("Pacific/Apia", datetime.date(2011, 12, 30)),
    ("Pacific/Fakaofo", datetime.date(2011, 12, 30)),
    ("Pacific/Kwajalein", datetime.date(1993, 8, 21)),
    ("Pacific/Kiritimati", datetime.date(1994, 12, 31)),
    ("Pacific/Kanton", datetime.date(1994, 12, 31)),
    ("America/St_Johns", datetime.date(1990, 10, 28)),
    ("Asia/Manila", datetime.date(1844, 12, 31)),
    ("America/Sitka", datetime.date(1867, 10, 18)),
]
ANY_TIME = re.compile(r"\d+:\d+")
CLOCK_TIME = re.compile(r"([01]\d|2[0-3]):[0-5]\d")


def coordinate(text, degree_digits):
    sign = -1 if text[0] == "-" else 1
    digits = text[1:]
    degrees = int(digits[:degree_digits])
    minutes = int(digits[degree_digits:degree_digits + 2])
    seconds = int(digits[degree_digits + 2:] or 0)
    return sign * (degrees + minutes / 60 + seconds / 3600)


def zone_cities():
    cities = {}
    with open(ZONE1970, encoding="utf-8") as table:
        for line in table:
            if line.startswith("#"):
                continue
            fields = line.split("\t")
            split = max(fields[1].rfind("+"), fields[1].rfind("-"))
            cities[fields[2].strip()] = (coordinate(fields[1][:split], 2),
                                 coordinate(fields[1][split:], 3))
    return cities


def changes(zone, first_year, last_year):
    """The local dates on which the zone's offset changes, sought a day apart at 00:00 UTC."""
    found = []
    day = datetime.datetime(first_year, 1, 1, tzinfo=UTC)
    was = day.astimezone(zone).utcoffset()
    while day.year <= last_year:
        day += datetime.timedelta(1)
        offset = day.astimezone(zone).utcoffset()
        if offset != was:
            found.append(day.astimezone(zone).date())
            was = offset
    return found


def sample():
    cities = zone_cities()
    chosen = random.Random(45).sample(sorted(cities), 24)
    days = [(zone, day) for zone, day in NAMED]
    for zone in chosen:
        found = changes(zoneinfo.ZoneInfo(zone), 1800, 2100)
        if found:
            days.append((zone, random.Random(zone).choice(found)))
    return cities, days


def crossings(observer, body, start, end, use_center=False):
    """Each rise and set of `body` in [start, end), as ephem finds them."""
    events, when = [], ephem.Date(start)
    while when < ephem.Date(end):
        found = []
        for kind, find in (("R", observer.next_rising), ("S", observer.next_setting)):
            try:
                found.append((find(body, start=when, use_center=use_center), kind))
            except (ephem.CircumpolarError, ephem.NeverUpError, ephem.AlwaysUpError):
                pass
        if not found:
            when = ephem.Date(when + 0.5)
            continue
        at, kind = min(found)
        if at >= ephem.Date(end):
            break
        events.append((kind, ephem.Date(at).datetime().replace(tzinfo=UTC)))
        when = ephem.Date(at + ephem.minute)
    return events


def on_clock(when, zone):
    local = when.astimezone(zone)
    return local.date(), local.hour * 60 + local.minute


def print_sky(what, latitude, longitude, first, count, zone_name):
    result = subprocess.run([PRINT_SKY, what, str(latitude), str(longitude), str(first),
                             str(count)], capture_output=True, text=True, check=True,
                            env={**os.environ, "TZ": zone_name})
    return {datetime.date.fromisoformat(line.split()[0]): line.split()[1:]
            for line in result.stdout.splitlines()}


def first_showing(day, hour, zone):
    """The first instant at which the zone's clocks show `day` at `hour` or later."""
    wall = datetime.datetime.combine(day, datetime.time(hour))
    for fold in (0, 1):
        when = wall.replace(tzinfo=zone, fold=fold).astimezone(UTC)
        if when.astimezone(zone).replace(tzinfo=None) >= wall:
            return when
    return wall.replace(tzinfo=zone).astimezone(UTC)


def expect_clock_times(test, text, where):
    for found in ANY_TIME.findall(text):
        test.assertRegex(found, CLOCK_TIME, f"{where}: {text}")


class DaysTheClocksChange(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.cities, cls.days = sample()

    def each_day(self):
        for zone_name, day in self.days:
            latitude, longitude = self.cities[zone_name]
            with self.subTest(zone_name, day=str(day)):
                yield zone_name, zoneinfo.ZoneInfo(zone_name), latitude, longitude, day

    def test_the_moons_first_rise_and_set_on_each_local_date(self):
        for zone_name, zone, latitude, longitude, day in self.each_day():
            dates = [day + datetime.timedelta(n) for n in (-1, 0, 1)]
            start = datetime.datetime.combine(dates[0], datetime.time(), UTC)
            events = crossings(observer_at(latitude, longitude, "-0:34"), ephem.Moon(),
                               start - datetime.timedelta(2), start + datetime.timedelta(5))
            firsts = {date: {"R": -1, "S": -1} for date in dates}
            for kind, when in events:
                date, minute = on_clock(when, zone)
                if date in firsts and firsts[date][kind] == -1:
                    firsts[date][kind] = minute
            core = print_sky("local", latitude, longitude, dates[0], 3, zone_name)
            for date in dates:
                for kind, minute in zip("RS", map(int, core[date])):
                    expected = firsts[date][kind]
                    self.assertEqual(minute == -1, expected == -1, f"{date} {kind}")
                    self.assertLessEqual(abs(minute - expected), 1, f"{date} {kind}")

    def test_the_suns_times_on_each_local_date(self):
        marks = [("-6", True, True), ("-0:34", False, True), ("6", True, False),
                 ("-0:34", False, False), ("-6", True, False)]
        for zone_name, zone, latitude, longitude, day in self.each_day():
            dates = [day + datetime.timedelta(n) for n in (-1, 0, 1)]
            core = print_sky("sun", latitude, longitude, dates[0], 3, zone_name)
            start = datetime.datetime.combine(dates[0], datetime.time(), UTC)
            found = {}
            for horizon, use_center, _ in marks:
                found[(horizon, use_center)] = crossings(
                    observer_at(latitude, longitude, horizon), ephem.Sun(),
                    start - datetime.timedelta(2), start + datetime.timedelta(5), use_center)
            for date in dates:
                skipped = first_showing(date, 0, zone).astimezone(zone).date() > date
                noon = solar_noon_near(first_showing(date, 12, zone), longitude)
                for (horizon, use_center, morning), minute in zip(marks, map(int, core[date])):
                    if morning:
                        wanted = [on_clock(when, zone) for kind, when in
                                  found[(horizon, use_center)] if kind == "R"]
                        wanted = [m for d, m in wanted if d == date][:1]
                    else:
                        wanted = [on_clock(when, zone) for kind, when in
                                  found[(horizon, use_center)]
                                  if kind == "S" and noon <= when < noon + datetime.timedelta(1)]
                        wanted = [m + 1440 * (d - date).days for d, m in wanted[:1]
                                  if 0 <= (d - date).days <= 1]
                    expected = wanted[0] if wanted and not skipped else -1
                    self.assertEqual(minute == -1, expected == -1, f"{date} {horizon} {morning}")
                    self.assertLessEqual(abs(minute - expected), 1, f"{date} {horizon}")

    def test_every_face_of_the_command_line_writes_clock_times(self):
        couple = ["--bride", "19.09.1981", "--groom", "16.01.1982"]
        for zone_name, _, _, _, day in self.each_day():
            env = {**os.environ, "TZ": zone_name}
            for offset in (-1, 0, 1):
                date = (day + datetime.timedelta(offset)).strftime("%d.%m.%Y")
                for extra in ([], ["--json"]):
                    out = subprocess.run([LADOVIR, *couple, "--date", date, *extra],
                                         capture_output=True, text=True, check=True, env=env)
                    self.assertNotIn("18446744", out.stdout)
                    expect_clock_times(self, out.stdout, date)
                answer = json.loads(subprocess.run(
                    [LADOVIR, *couple, "--date", date, "--json"], capture_output=True,
                    text=True, check=True, env=env).stdout)
                self.assertIsInstance(answer, dict)
            year = subprocess.run([LADOVIR, *couple, "--year", str(day.year), "--ics", "-"],
                                  capture_output=True, check=True, env=env)
            for event in icalendar.Calendar.from_ical(year.stdout).walk("VEVENT"):
                expect_clock_times(self, str(event.get("DESCRIPTION")), str(day.year))


if __name__ == "__main__":
    unittest.main()
