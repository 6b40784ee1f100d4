"""The Moon as the core reckons it, against Debian's python3-ephem, an independent ephemeris:
every principal phase of 1900-2100 within a minute, and on the days of those years in two time
zones with summer time, one east and one west of Greenwich, the phase of each local day, the
sign at local noon (days within 0.05° of a sign's boundary aside), the lit fraction within one
percent and whether the Moon waxes. Usage: moon_oracle_test.py PRINT_SKY"""
import datetime
import os
import subprocess
import sys
import unittest
from zoneinfo import ZoneInfo

import ephem

PRINT_SKY = sys.argv.pop(1)
FIRST, LAST = 1900, 2100
ZONES = ["Europe/Berlin", "America/New_York"]
# Every seventh day, so that each weekday and every phase of the Moon come round.
SAMPLE = 7
UTC = datetime.timezone.utc
NEXT_PHASE = [ephem.next_new_moon, ephem.next_first_quarter_moon, ephem.next_full_moon,
              ephem.next_last_quarter_moon]


def printed(*arguments, zone="UTC"):
    result = subprocess.run([PRINT_SKY, *arguments], capture_output=True, text=True, check=True,
                            env={**os.environ, "TZ": zone})
    return [line.split() for line in result.stdout.splitlines()]


def ephem_phases():
    found = []
    end = ephem.Date((LAST + 1, 1, 1))
    for number, next_phase in enumerate(NEXT_PHASE):
        when = ephem.Date((FIRST, 1, 1))
        while (when := next_phase(when)) < end:
            found.append((when.datetime().replace(tzinfo=UTC), number))
    return sorted(found)


PHASES = ephem_phases()


class Phases(unittest.TestCase):
    def test_every_principal_phase_within_a_minute(self):
        core = [(int(number), datetime.datetime.fromtimestamp(int(seconds), UTC))
                for number, seconds in printed("phases", str(FIRST), str(LAST))]
        self.assertEqual([number for number, _ in core], [number for _, number in PHASES])
        worst = max(abs((when - oracle).total_seconds())
                    for (_, when), (oracle, _) in zip(core, PHASES))
        print(f"\n{len(core)} phases; the largest difference from ephem: {worst:.0f} s",
              file=sys.stderr)
        self.assertLessEqual(worst, 60)


class LocalDays(unittest.TestCase):
    def days(self, zone):
        count = (datetime.date(LAST, 12, 31) - datetime.date(FIRST, 1, 1)).days + 1
        return printed("days", f"{FIRST}-01-01", str(count), zone=zone)

    def test_the_phase_of_each_local_day(self):
        for zone in ZONES:
            with self.subTest(zone):
                days = {line[0]: line for line in self.days(zone)}
                for oracle, number in PHASES:
                    local = oracle.astimezone(ZoneInfo(zone))
                    line = days[local.date().isoformat()]
                    self.assertEqual(int(line[1]), number, line)
                    self.assertLessEqual(abs(int(line[2]) - (local.hour * 60 + local.minute)), 1,
                                         f"{line} {local}")
                principal = {oracle.astimezone(ZoneInfo(zone)).date().isoformat()
                             for oracle, _ in PHASES}
                self.assertEqual({date for date, line in days.items() if line[1] != "-1"},
                                 principal)

    def test_sign_lit_fraction_and_course_at_local_noon(self):
        worst_degrees = worst_fraction = 0
        for zone in ZONES:
            with self.subTest(zone):
                for line in self.days(zone)[::SAMPLE]:
                    date = datetime.date.fromisoformat(line[0])
                    noon = datetime.datetime(date.year, date.month, date.day, 12,
                                             tzinfo=ZoneInfo(zone)).astimezone(UTC)
                    when = ephem.Date(noon)
                    moon = ephem.Moon(when)
                    place = ephem.Equatorial(moon.g_ra, moon.g_dec, epoch=when)
                    longitude = float(ephem.Ecliptic(place).lon) * 180 / ephem.pi
                    lit = moon.moon_phase
                    degrees = abs((float(line[6]) - longitude + 180) % 360 - 180)
                    worst_degrees = max(worst_degrees, degrees)
                    worst_fraction = max(worst_fraction, abs(float(line[7]) - lit))
                    self.assertLess(degrees, 0.05, line)
                    if min(longitude % 30, 30 - longitude % 30) > 0.05:
                        self.assertEqual(int(line[5]), int(longitude // 30), line)
                    self.assertLessEqual(abs(int(line[4]) - lit * 100), 1, line)
                    if line[1] == "-1":
                        self.assertEqual(line[3] == "1", moon.elong > 0, line)
        print(f"\nthe largest differences from ephem at noon: {worst_degrees:.4f}° of longitude, "
              f"{worst_fraction * 100:.2f} % lit", file=sys.stderr)


if __name__ == "__main__":
    unittest.main()
