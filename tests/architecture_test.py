"""docs/architecture.md's table of the core's rooms against calc/CMakeLists.txt, which builds
them: the same rooms, each using the same others.
Usage: architecture_test.py SOURCE_FOLDER"""
import os
import re
import sys
import unittest

SOURCE = sys.argv.pop(1)


def documented():
    with open(os.path.join(SOURCE, "docs", "architecture.md"), encoding="utf-8") as file:
        rows = [line for line in file if re.match(r"\| `\w+` \|", line)]
    rooms = {}
    for row in rows:
        cells = [cell.strip() for cell in row.strip().strip("|").split("|")]
        uses = cells[2]
        rooms[cells[0].strip("`")] = set() if uses == "–" else {u.strip() for u in uses.split(",")}
    return rooms


def built():
    with open(os.path.join(SOURCE, "calc", "CMakeLists.txt"), encoding="utf-8") as file:
        text = file.read()
    rooms = {}
    for name, body in re.findall(r"ladovir_room\((\w+)(.*?)\)", text, re.S):
        uses = body.split("USES", 1)[1].split() if "USES" in body else []
        rooms[name] = set(uses)
    return rooms


class RoomTable(unittest.TestCase):
    def test_the_documents_rooms_are_those_built(self):
        self.assertEqual(documented(), built())


if __name__ == "__main__":
    unittest.main()
