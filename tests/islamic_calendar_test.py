"""The Islamic festivals' dates the core reckons, held to ICU's islamic-umalqura calendar (which
takes the tabular calendar outside the Umm al-Qura table's years) for every year from 1 to
9999: each printed date is that Islamic day, and from the first, in 623, to 9999 none is missed or given twice.
Usage: islamic_calendar_test.py ISLAMIC-DAYS"""
import datetime
import subprocess
import sys
import unittest

import icu

PROGRAM = sys.argv.pop(1)


def islamic_day(calendar, date):
    """The Islamic month (1..12) and day of a Gregorian date, by ICU."""
    gregorian = icu.GregorianCalendar(icu.TimeZone.getGMT())
    gregorian.clear()
    # A Julian-to-Gregorian change in the year 1 keeps ICU proleptic, as the core is.
    gregorian.setGregorianChange(-1e300)
    gregorian.set(date.year, date.month - 1, date.day, 12, 0, 0)
    calendar.setTime(gregorian.getTime())
    return calendar.get(icu.UCalendarDateFields.MONTH) + 1, calendar.get(icu.UCalendarDateFields.DATE)


class IslamicCalendar(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        lines = subprocess.run([PROGRAM], capture_output=True, text=True, check=True).stdout
        cls.found = [(datetime.date.fromisoformat(d), int(m), int(n))
                     for d, m, n in (line.split() for line in lines.splitlines())]
        cls.calendar = icu.Calendar.createInstance(icu.TimeZone.getGMT(),
                                                   icu.Locale("ru@calendar=islamic-umalqura"))

    def test_each_date_is_its_islamic_day(self):
        wrong = [(date, month, day, islamic_day(self.calendar, date))
                 for date, month, day in self.found if islamic_day(self.calendar, date) != (month, day)]
        self.assertEqual(wrong[:5], [])

    def test_the_festivals_come_once_an_islamic_year(self):
        for festival in ((10, 1), (12, 10)):
            with self.subTest(festival=festival):
                dates = [date for date, month, day in self.found if (month, day) == festival]
                gaps = {(later - earlier).days for earlier, later in zip(dates, dates[1:])}
                self.assertLessEqual(gaps, {353, 354, 355, 356})
                # From the first, in the year after the Hijra of 622, to the year 9999.
                self.assertEqual((dates[0].year, dates[-1].year), (623, 9999))


if __name__ == "__main__":
    unittest.main()
