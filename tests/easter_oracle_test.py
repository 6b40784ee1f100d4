"""Orthodox Easter of every year 1900-2199 as the core reckons it, against python-dateutil's
independent reckoning. Usage: easter_oracle_test.py PRINT_EASTER"""
import datetime
import subprocess
import sys
import unittest

from dateutil.easter import EASTER_ORTHODOX, easter

PRINT_EASTER = sys.argv.pop(1)
FIRST, LAST = 1900, 2199


class Easter(unittest.TestCase):
    def test_every_year_matches_dateutil(self):
        printed = subprocess.run([PRINT_EASTER, str(FIRST), str(LAST)], capture_output=True,
                                 text=True, check=True).stdout.split()
        self.assertEqual(len(printed), LAST - FIRST + 1)
        for year, text in zip(range(FIRST, LAST + 1), printed):
            with self.subTest(year=year):
                self.assertEqual(datetime.date.fromisoformat(text), easter(year, EASTER_ORTHODOX))


if __name__ == "__main__":
    unittest.main()
