"""The Moon's rising and setting as the core reckons them, against Debian's python3-ephem with
the almanac's convention (no refraction of its own, the horizon at -0:34, the upper limb):
every rise and set of 1950, 2027 and 2100 at six places, from the Baltic to Kamchatka, beyond
the Arctic Circle and south of the equator, each within a minute, none missing and none extra;
the lunar days counted from ephem's new moons, rises and lowest points (its geocentric Moon's
lower transits, where no rise falls between two); and the first rise and set of local days whose midnight the zone skips or repeats, told on the
local clock as Python's zoneinfo reads tzdata.
Usage: moon_horizon_oracle_test.py PRINT_SKY"""
import datetime
import math
import os
import signal
import subprocess
import sys
import unittest
import zoneinfo

import ephem

from almanac import observer_at

PRINT_SKY = sys.argv.pop(1)
UTC = datetime.timezone.utc
YEARS = [1950, 2027, 2100]
PLACES = {
    "Moscow": (55.7558, 37.6173),
    "Kaliningrad": (54.7104, 20.4522),
    "Novosibirsk": (55.0084, 82.9357),
    "Petropavlovsk-Kamchatsky": (53.0452, 158.6483),
    "Murmansk": (68.9667, 33.0833),
    "Buenos Aires": (-34.6037, -58.3816),
}


def seconds(date):
    return int(round(ephem.Date(date).datetime().replace(tzinfo=UTC).timestamp()))


class Stuck(Exception):
    pass


def stuck(*_):
    raise Stuck()


def sampled_events(observer, moon, start, end):
    """Rises and sets found from ephem's own altitude of the upper limb, a minute apart and then
    to the second: for the rare pass where ephem's search does not come back."""
    horizon = -math.radians(34 / 60)

    def up(date):
        observer.date = date
        moon.compute(observer)
        return moon.alt + moon.radius > horizon

    events = []
    before, was_up = start, up(start)
    while before < end:
        after = ephem.Date(before + ephem.minute)
        if up(after) != was_up:
            low, high = before, after
            while high - low > ephem.second / 2:
                middle = ephem.Date((low + high) / 2)
                low, high = (middle, high) if up(middle) == was_up else (low, middle)
            events.append(("S" if was_up else "R", seconds(high)))
            was_up = not was_up
        before = after
    return events


def ephem_events(latitude, longitude, start, end):
    observer = observer_at(latitude, longitude, "-0:34")
    moon = ephem.Moon()
    events = []
    when = ephem.Date(start)
    end = ephem.Date(end)
    signal.signal(signal.SIGALRM, stuck)

    def next_event(find):
        # Far north, ephem finds none while the Moon stays up, or down, through its next pass.
        try:
            return find(moon, start=when)
        except ephem.CircumpolarError:
            return None

    while when < end:
        signal.alarm(3)
        try:
            rise = next_event(observer.next_rising)
            set_ = next_event(observer.next_setting)
        except Stuck:
            # Its search does not come back from the Moon grazing the horizon (Murmansk, 11 July
            # 2027): that day is read from the altitudes it gives instead.
            day = ephem.Date(min(when + 1, end))
            events += sampled_events(observer, moon, when, day)
            when = day
            continue
        finally:
            signal.alarm(0)
        if rise is None and set_ is None:
            when = ephem.Date(when + ephem.hour)
            continue
        first = min(event for event in (rise, set_) if event is not None)
        if first >= end:
            break
        events.append(("R" if first == rise else "S", seconds(first)))
        when = ephem.Date(first + ephem.minute)
    return events


def core_events(latitude, longitude, start, end):
    result = subprocess.run([PRINT_SKY, "horizon", str(latitude), str(longitude),
                             str(int(start.timestamp())), str(int(end.timestamp()))],
                            capture_output=True, text=True, check=True)
    lines = result.stdout.split("\n")
    return [(kind, int(when)) for kind, when in (line.split() for line in lines[1:] if line)]


def ephem_new_moons(start, end):
    moons = []
    when = ephem.Date(start)
    while (when := ephem.next_new_moon(when)) < ephem.Date(end):
        moons.append(seconds(when))
    return moons


def ephem_lower_transits(latitude, longitude, start, end):
    """The instants at which ephem's apparent geocentric Moon stands at an hour angle of 180
    degrees, its lowest point, to a second."""
    observer = ephem.Observer()
    observer.lat, observer.lon = str(latitude), str(longitude)
    moon = ephem.Moon()

    def hour_angle(date):
        observer.date = date
        moon.compute(observer)
        return float(observer.sidereal_time()) - float(moon.g_ra)

    transits = []
    before, end = ephem.Date(start), ephem.Date(end)
    while before < end:
        after = ephem.Date(before + ephem.hour)
        if math.sin(hour_angle(before)) > 0 >= math.sin(hour_angle(after)) \
                and math.cos(hour_angle(after)) < 0:
            low, high = before, after
            while high - low > ephem.second / 2:
                middle = ephem.Date((low + high) / 2)
                low, high = (middle, high) if math.sin(hour_angle(middle)) > 0 else (low, middle)
            transits.append(seconds(high))
        before = after
    return transits


def lowest_marks(rises, transits):
    """The lower transits that no moonrise follows before the next: where the count goes on."""
    return [first for first, last in zip(transits, transits[1:])
            if not any(first <= when < last for when in rises)]


def counted_lunar_days(new_moons, rises, first_day, count, lowest=()):
    """Each day's lunar day at its start (UTC) and those that begin during it, counted from the
    oracle's new moons, rises and lowest points: a new moon begins the 1st, each moonrise the
    next, and where the Moon does not rise between two lowest points, the first of them."""
    marks = sorted([(when, True) for when in new_moons]
                   + [(when, False) for when in list(rises) + list(lowest)])
    days, number, index = [], 0, 0
    for offset in range(count):
        start = int(datetime.datetime.combine(first_day + datetime.timedelta(offset),
                                              datetime.time(), UTC).timestamp())
        while index < len(marks) and marks[index][0] < start:
            number = 1 if marks[index][1] else (number + 1 if number else 0)
            index += 1
        at_start, begun = number, []
        while index < len(marks) and marks[index][0] < start + 86400:
            number = 1 if marks[index][1] else (number + 1 if number else 0)
            begun.append((number, (marks[index][0] - start) // 60))
            index += 1
        days.append((start, at_start, begun))
    return days


class RisesAndSets(unittest.TestCase):
    def test_every_rise_and_set_within_a_minute(self):
        worst = (0, "")
        for name, (latitude, longitude) in PLACES.items():
            for year in YEARS:
                with self.subTest(name, year=year):
                    start = datetime.datetime(year, 1, 1, tzinfo=UTC)
                    end = datetime.datetime(year + 1, 1, 1, tzinfo=UTC)
                    oracle = ephem_events(latitude, longitude, start, end)
                    core = core_events(latitude, longitude, start, end)
                    self.assertEqual([kind for kind, _ in core], [kind for kind, _ in oracle])
                    for (kind, when), (_, expected) in zip(core, oracle):
                        off = abs(when - expected)
                        worst = max(worst, (off, f"{name} {year}"))
                        self.assertLessEqual(off, 60, f"{kind} at {expected}")
        print(f"\nthe largest difference from ephem: {worst[0]} s ({worst[1]})", file=sys.stderr)

    def test_lunar_days_as_counted_from_ephems_new_moons_rises_and_lowest_points(self):
        for name, (latitude, longitude) in PLACES.items():
            for year in YEARS:
                with self.subTest(name, year=year):
                    first = datetime.date(year, 1, 1)
                    count = (datetime.date(year + 1, 1, 1) - first).days
                    since = datetime.datetime(year - 1, 12, 1, tzinfo=UTC)
                    end = datetime.datetime(year + 1, 1, 2, tzinfo=UTC)
                    rises = [when for kind, when in ephem_events(latitude, longitude, since, end)
                             if kind == "R"]
                    moons = ephem_new_moons(since, end)
                    lowest = lowest_marks(
                        rises, ephem_lower_transits(latitude, longitude, since, end))
                    oracle = counted_lunar_days(moons, rises, first, count, lowest)
                    result = subprocess.run(
                        [PRINT_SKY, "lunar", str(latitude), str(longitude), str(first), str(count)],
                        capture_output=True, text=True, check=True, env={**os.environ, "TZ": "UTC"})
                    marks = rises + moons + lowest
                    for line, (start, number, begun) in zip(result.stdout.splitlines(), oracle):
                        # A mark within a minute of midnight may fall either side of it.
                        if any(abs(when - boundary) <= 60 for when in marks
                               for boundary in (start, start + 86400)):
                            continue
                        date, core_number, *core_begun = line.split()
                        self.assertEqual(int(core_number), number, date)
                        got = [tuple(int(part) for part in item.split("@")) for item in core_begun]
                        self.assertEqual([n for n, _ in got], [n for n, _ in begun], date)
                        for (_, minute), (_, expected) in zip(got, begun):
                            self.assertLessEqual(abs(minute - expected), 1, date)


# Days around a change of the clocks at midnight: the clocks jump from 00:00 to 01:00 (or a whole
# day, Apia's 30 December 2011), or go back from 01:00 to 00:00 or from 00:00 to 23:00.
MIDNIGHTS = [
    ("Asia/Beirut", (33.8886, 35.4955), datetime.date(2027, 3, 28)),
    ("Asia/Beirut", (33.8886, 35.4955), datetime.date(2027, 10, 31)),
    ("America/Havana", (23.1330, -82.3830), datetime.date(2027, 3, 14)),
    ("America/Havana", (23.1330, -82.3830), datetime.date(2026, 11, 1)),
    ("Africa/Cairo", (30.0444, 31.2357), datetime.date(2023, 4, 28)),
    ("Atlantic/Azores", (37.7412, -25.6756), datetime.date(2027, 3, 28)),
    ("Atlantic/Azores", (37.7412, -25.6756), datetime.date(2027, 10, 31)),
    ("Asia/Tehran", (35.6892, 51.3890), datetime.date(2021, 3, 22)),
    ("Asia/Tehran", (35.6892, 51.3890), datetime.date(2021, 9, 22)),
    ("America/Sao_Paulo", (-23.5505, -46.6333), datetime.date(2018, 11, 4)),
    ("America/Sao_Paulo", (-23.5505, -46.6333), datetime.date(2019, 2, 17)),
    ("Pacific/Apia", (-13.8333, -171.7667), datetime.date(2011, 12, 30)),
]


def local_firsts(events, zone, days):
    """The local minute of the first rise and the first set on each of `days`, as the zone's
    clock shows them, or -1."""
    firsts = {day: {"R": -1, "S": -1} for day in days}
    for kind, when in events:
        local = datetime.datetime.fromtimestamp(when, zone)
        day = firsts.get(local.date())
        if day is not None and day[kind] == -1:
            day[kind] = local.hour * 60 + local.minute
    return firsts


class ChangedMidnights(unittest.TestCase):
    def test_each_days_first_rise_and_set_on_the_local_clock(self):
        for name, (latitude, longitude), day in MIDNIGHTS:
            with self.subTest(name, day=str(day)):
                zone = zoneinfo.ZoneInfo(name)
                days = [day + datetime.timedelta(n) for n in (-1, 0, 1)]
                start = datetime.datetime.combine(days[0], datetime.time(), UTC)
                events = ephem_events(latitude, longitude, start - datetime.timedelta(1),
                                      start + datetime.timedelta(5))
                oracle = local_firsts(events, zone, days)
                # A day on its own, as a card asks for it, and the three in one run, as a year.
                lines = []
                for first, count in [(each, 1) for each in days] + [(days[0], 3)]:
                    lines += subprocess.run(
                        [PRINT_SKY, "local", str(latitude), str(longitude), str(first),
                         str(count)], capture_output=True, text=True, check=True,
                        env={**os.environ, "TZ": name}).stdout.splitlines()
                self.assertEqual(len(lines), 6)
                for line in lines:
                    date, rise, set_ = line.split()
                    expected = oracle[datetime.date.fromisoformat(date)]
                    for kind, minute in (("R", int(rise)), ("S", int(set_))):
                        self.assertEqual(minute == -1, expected[kind] == -1, f"{date} {kind}")
                        self.assertLessEqual(abs(minute - expected[kind]), 1, f"{date} {kind}")


if __name__ == "__main__":
    unittest.main()
