"""Two copies of the program keeping their values at the same moment, a hundred times each:
every date either added stays in the shortlist, and the place is one copy's last, read back
from the settings file by Python's own parser of its format.
Usage: kept_values_from_two_copies_test.py KEEP_AT_ONCE"""
import configparser
import datetime
import os
import subprocess
import sys
import tempfile
import unittest

HELPER = sys.argv.pop(1)
ROUNDS = 100


class TwoCopies(unittest.TestCase):
    def test_nothing_kept_is_lost(self):
        with tempfile.TemporaryDirectory() as home:
            environment = dict(os.environ, XDG_CONFIG_HOME=home)
            copies = [subprocess.Popen([HELPER, str(copy), str(ROUNDS)], env=environment)
                      for copy in (0, 1)]
            self.assertEqual([copy.wait(timeout=120) for copy in copies], [0, 0])
            settings = configparser.ConfigParser(interpolation=None)
            settings.read(os.path.join(home, "ladovir", "ladovir.conf"), encoding="utf-8")
            kept = [date.strip() for date in settings["shortlist"]["dates"].split(",")]
            wanted = [(datetime.date(2030 + copy, 1, 1) + datetime.timedelta(days)).isoformat()
                      for copy in (0, 1) for days in range(ROUNDS)]
            self.assertEqual(sorted(kept), sorted(wanted))
            # Qt's format quotes a text with a comma.
            self.assertIn(settings["place"]["city"].strip('"'),
                          [f"Копия {copy}, {ROUNDS - 1}" for copy in (0, 1)])


if __name__ == "__main__":
    unittest.main()
