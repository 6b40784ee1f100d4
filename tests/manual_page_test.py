"""The manual page: it renders without a warning from man, and it describes every option that
--help lists, so that the two cannot drift apart. Usage: manual_page_test.py PROGRAM PAGE"""
import os
import re
import subprocess
import sys
import unittest

PROGRAM, PAGE = sys.argv.pop(1), sys.argv.pop(1)


def render(page):
    environment = dict(os.environ, MANWIDTH="100", LC_ALL="C.UTF-8")
    return subprocess.run(["man", "--warnings", "-l", page], capture_output=True, text=True,
                          env=environment, check=True)


class ManualPage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.rendered = render(PAGE)
        environment = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        cls.help = subprocess.run([PROGRAM, "--help"], capture_output=True, text=True,
                                  env=environment, check=True).stdout

    def section(self, heading):
        match = re.search(rf"^{heading}\n(.*?)(?=^\S)", self.rendered.stdout, re.M | re.S)
        self.assertIsNotNone(match, heading)
        return match.group(1)

    def test_renders_without_warnings(self):
        self.assertEqual(self.rendered.stderr, "")

    def options(self):
        options = re.findall(r"^  (?:(-\w), )?(--[\w-]+)(?: <([^>]+)>)?", self.help, re.M)
        self.assertGreater(len(options), 5)
        return options

    def test_describes_every_option_of_help_with_its_value(self):
        described = self.section("ПАРАМЕТРЫ")
        for short, long, value in self.options():
            for name in filter(None, (short, long)):
                with self.subTest(name):
                    self.assertRegex(described, rf"(?m)^ {{7}}(-\w, )?{re.escape(name)}\b")
            with self.subTest(long, value=value):
                self.assertRegex(described, rf"(?m)^ {{7}}{re.escape(long)} {re.escape(value)}\n"
                                 if value else rf"(?m)^ {{7}}(-\w, )?{re.escape(long)}(\n| \S)")
        self.assertEqual(len(re.findall(r"(?m)^ {7}-", described)), len(self.options()))

    def test_synopsis_names_every_option(self):
        synopsis = " ".join(self.section("СИНТАКСИС").split())
        for short, long, value in self.options():
            with self.subTest(long):
                self.assertIn(f"{long} {value}" if value else long, synopsis)

    def test_gives_the_date_form_exit_codes_and_an_example(self):
        self.assertIn("ДД.ММ.ГГГГ", self.section("ДАТЫ"))
        codes = self.section("КОДЫ ВОЗВРАТА")
        for code in ("0", "1", "2"):
            self.assertRegex(codes, rf"(?m)^ {{7}}{code} ")
        self.assertIn("$ ladovir --bride 19.09.1981 --groom 16.01.1982", self.section("ПРИМЕРЫ"))


if __name__ == "__main__":
    unittest.main()
