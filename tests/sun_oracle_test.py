"""The Sun as the core reckons it, against Debian's python3-ephem with the almanac's convention
(no refraction of its own, sunrise and sunset at the upper limb on a horizon of -0:34, dawn,
dusk and the golden hour at the centre 6 degrees below and above), at six places, from polar
day and night and white nights to the two edges of Moscow time and south of the equator: every
crossing of a year within a minute, none missing and none extra; and every local day's times,
the morning's the first within the day, the evening's the first after the day's mean solar
noon through the next 24 hours, each cut to its minute. Where the Sun only grazes the mark, as on
the first days after a polar night, its altitude changes so slowly that the chapter's hundredth
of a degree is more than a minute: there the core's instant must find ephem's Sun within 0.005
degrees of the mark instead.
Usage: sun_oracle_test.py PRINT_SKY"""
import datetime
import math
import os
import subprocess
import sys
import unittest
import zoneinfo

import ephem

from almanac import observer_at, solar_noon_near

PRINT_SKY = sys.argv.pop(1)
UTC = datetime.timezone.utc
YEAR = 2027
PLACES = {
    "Moscow": (55.7558, 37.6173, "Europe/Moscow"),
    "Saint Petersburg": (59.9386, 30.3141, "Europe/Moscow"),
    "Murmansk": (68.9667, 33.0833, "Europe/Moscow"),
    # Moscow time's western and eastern edges: noon at about 13:07 and 11:44.
    "Pskov": (57.8194, 28.3318, "Europe/Moscow"),
    "Vorkuta": (67.4974, 64.0611, "Europe/Moscow"),
    "Buenos Aires": (-34.6037, -58.3816, "America/Argentina/Buenos_Aires"),
}
NAMES = ["dawn", "rise", "golden", "set", "dusk"]


def first_crossing(observer, rising, start, end, use_center):
    find = observer.next_rising if rising else observer.next_setting
    try:
        when = find(ephem.Sun(), start=ephem.Date(start), use_center=use_center)
    except ephem.CircumpolarError:
        return None
    when = ephem.Date(when).datetime().replace(tzinfo=UTC)
    return when if when < end else None


MARKS = {"sunrise": ("-0:34", False), "twilight": ("-6", True), "golden": ("6", True)}


def ephem_crossings(latitude, longitude, mark, start, end):
    horizon, use_center = MARKS[mark]
    observer = observer_at(latitude, longitude, horizon)
    events, when = [], start
    while when < end:
        found = [(first_crossing(observer, rising, when, end, use_center), rising)
                 for rising in (True, False)]
        found = [(at, rising) for at, rising in found if at is not None]
        if not found:
            when += datetime.timedelta(hours=12)
            continue
        at, rising = min(found)
        events.append(("R" if rising else "S", at.timestamp()))
        when = at + datetime.timedelta(minutes=1)
    return events


def altitude_off_mark(latitude, longitude, mark, when):
    """How far ephem's Sun stands from the mark at an instant, in degrees."""
    horizon, use_center = MARKS[mark]
    observer = observer_at(latitude, longitude, horizon)
    observer.date = ephem.Date(datetime.datetime.fromtimestamp(when, UTC).replace(tzinfo=None))
    sun = ephem.Sun(observer)
    altitude = sun.alt + (0 if use_center else sun.radius)
    return abs(math.degrees(altitude - observer.horizon))


def core_crossings(latitude, longitude, mark, start, end):
    result = subprocess.run([PRINT_SKY, "sun-horizon", mark, str(latitude), str(longitude),
                             str(int(start.timestamp())), str(int(end.timestamp()))],
                            capture_output=True, text=True, check=True)
    lines = result.stdout.split("\n")
    return [(kind, int(when)) for kind, when in (line.split() for line in lines[1:] if line)]


def oracle_days(latitude, longitude, zone):
    limb = observer_at(latitude, longitude, "-0:34")
    twilight = observer_at(latitude, longitude, "-6")
    golden = observer_at(latitude, longitude, "6")
    day = datetime.date(YEAR, 1, 1)
    while day.year == YEAR:
        midnight = datetime.datetime.combine(day, datetime.time(), zone).astimezone(UTC)
        end = datetime.datetime.combine(day + datetime.timedelta(1), datetime.time(),
                                        zone).astimezone(UTC)
        noon = solar_noon_near(
            datetime.datetime.combine(day, datetime.time(12), zone).astimezone(UTC), longitude)
        evening = noon + datetime.timedelta(days=1)
        times = [first_crossing(twilight, True, midnight, end, True),
                 first_crossing(limb, True, midnight, end, False),
                 first_crossing(golden, False, noon, evening, True),
                 first_crossing(limb, False, noon, evening, False),
                 first_crossing(twilight, False, noon, evening, True)]
        all_day = "-"
        if times[1] is None and times[3] is None:
            limb.date = ephem.Date(noon)
            sun = ephem.Sun(limb)
            all_day = "up" if sun.alt + sun.radius > -math.radians(34 / 60) else "down"
        start = datetime.datetime.combine(day, datetime.time())
        minutes = [None if when is None else
                   (when.astimezone(zone).replace(tzinfo=None) - start).total_seconds() / 60
                   for when in times]
        yield day, minutes, all_day
        day += datetime.timedelta(1)


def core_days(latitude, longitude, zone_name):
    result = subprocess.run(
        [PRINT_SKY, "sun", str(latitude), str(longitude), f"{YEAR}-01-01",
         str((datetime.date(YEAR + 1, 1, 1) - datetime.date(YEAR, 1, 1)).days)],
        capture_output=True, text=True, check=True, env={**os.environ, "TZ": zone_name})
    for line in result.stdout.splitlines():
        date, *minutes, all_day = line.split()
        yield date, [None if m == "-1" else int(m) for m in minutes], all_day


class SunCrossings(unittest.TestCase):
    def test_every_crossing_of_a_year_within_a_minute(self):
        worst, grazing = (0.0, ""), []
        start = datetime.datetime(YEAR, 1, 1, tzinfo=UTC)
        end = datetime.datetime(YEAR + 1, 1, 1, tzinfo=UTC)
        for name, (latitude, longitude, _) in PLACES.items():
            for mark in MARKS:
                with self.subTest(name, mark=mark):
                    oracle = ephem_crossings(latitude, longitude, mark, start, end)
                    core = core_crossings(latitude, longitude, mark, start, end)
                    self.assertEqual([kind for kind, _ in core], [kind for kind, _ in oracle])
                    for (kind, when), (_, expected) in zip(core, oracle):
                        off = abs(when - expected)
                        at = f"{name} {mark} {kind} {datetime.datetime.fromtimestamp(when, UTC)}"
                        if off <= 60:
                            worst = max(worst, (off, at))
                            continue
                        grazing.append(f"{at}: {off:.0f} s")
                        self.assertLessEqual(
                            altitude_off_mark(latitude, longitude, mark, when), 0.005, at)
        print(f"\nthe largest difference from ephem: {worst[0]:.0f} s ({worst[1]}); grazing, "
              f"within 0.005 degrees: {'; '.join(grazing) or 'none'}", file=sys.stderr)


class SunOnLocalDays(unittest.TestCase):
    def test_every_day_of_a_year_at_six_places_within_a_minute(self):
        worst = (0.0, "")
        for name, (latitude, longitude, zone_name) in PLACES.items():
            zone = zoneinfo.ZoneInfo(zone_name)
            pairs = zip(oracle_days(latitude, longitude, zone),
                        core_days(latitude, longitude, zone_name))
            for (day, expected, all_day), (date, got, core_all_day) in pairs:
                with self.subTest(name, day=str(day)):
                    self.assertEqual(date, str(day))
                    self.assertEqual(core_all_day, all_day)
                    for what, want, have in zip(NAMES, expected, got):
                        self.assertEqual(have is None, want is None, what)
                        if want is None:
                            continue
                        # The core's minute is cut from its instant, so it lies in [want - 1,
                        # want + 1) of ephem's unrounded minute within a minute's difference.
                        off = abs(have + 0.5 - want)
                        worst = max(worst, (off, f"{name} {day} {what}"))
                        self.assertLessEqual(off, 1.5, what)
        print(f"\nthe largest difference of a day's minute: {worst[0]:.2f} ({worst[1]})",
              file=sys.stderr)


if __name__ == "__main__":
    unittest.main()
