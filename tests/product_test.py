"""The version said once, in cmake/Product.cmake, and repeated by formats that must carry their
own: Debian's changelog, the page's package.json and its lock file; and the program's --version.

Usage: product_test.py VERSION PROGRAM SOURCE_DIR
"""
import json
import os
import re
import subprocess
import sys
import unittest

VERSION, PROGRAM, SOURCE = sys.argv[1:4]
del sys.argv[1:4]


class VersionAgrees(unittest.TestCase):
    def test_the_changelog_opens_with_it(self):
        with open(os.path.join(SOURCE, "packaging", "changelog"), encoding="utf-8") as changelog:
            first = changelog.readline()
        self.assertRegex(first, r"^ladovir \(" + re.escape(VERSION) + r"\) ")

    def test_the_page_package_and_its_lock_carry_it(self):
        web = os.path.join(SOURCE, "web")
        with open(os.path.join(web, "package.json"), encoding="utf-8") as package:
            self.assertEqual(json.load(package)["version"], VERSION)
        with open(os.path.join(web, "package-lock.json"), encoding="utf-8") as lock:
            locked = json.load(lock)
        self.assertEqual(locked["version"], VERSION)
        self.assertEqual(locked["packages"][""]["version"], VERSION)

    def test_the_program_says_it(self):
        said = subprocess.run([PROGRAM, "--version"], capture_output=True, text=True, check=True)
        self.assertEqual(said.stdout, "Ладовир " + VERSION + "\n")


if __name__ == "__main__":
    unittest.main()
