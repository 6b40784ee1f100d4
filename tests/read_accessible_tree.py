"""Reads the running program's windows through AT-SPI, as a desktop screen reader does, and
checks what it is told of the controls, then of the year window. Usage:
read_accessible_tree.py (on the session bus and the X display where the program runs)"""
import re
import subprocess
import sys
import time

import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# This libatspi calls every way of naming an action deprecated; the name is still what
# screen readers get.
warnings.simplefilter("ignore", DeprecationWarning)


def find_application(name, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            application = desktop.get_child_at_index(i)
            if application is not None and application.get_name() == name:
                return application
        time.sleep(0.1)
    sys.exit(f"FAIL: no application called {name} on the accessibility bus")


def walk(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child)


def main():
    application = find_application("ladovir")
    seen = [(node.get_role_name(), node.get_name()) for node in walk(application)]
    wanted = [
        ("frame", "Ладовир"),
        ("spin button", "Дата рождения невесты"),
        ("spin button", "Дата рождения жениха"),
        ("push button", "Расчитать"),
        ("image", "Два сплетённых золотых обручальных кольца"),
        ("link", "Звездослов"),
        ("link", "Написать автору"),
    ]
    missing = [item for item in wanted if item not in seen]
    for role, name in seen:
        print(f"  {role}: {name}")
    if missing:
        sys.exit(f"FAIL: the screen reader is not told of {missing}")
    link = next(node for node in walk(application) if node.get_role_name() == "link")
    press = link.get_action_iface()
    actions = [press.get_action_name(i) for i in range(press.get_n_actions())]
    if "press" not in [a.lower() for a in actions]:
        sys.exit(f"FAIL: the link can only {actions}")
    print("PASS: the pickers are named, the picture is described and the links can be pressed")
    read_year_window(application)


def wait_for(find, what, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    sys.exit(f"FAIL: {what}")


def press(node):
    actions = node.get_action_iface()
    for i in range(actions.get_n_actions()):
        if actions.get_action_name(i).lower() == "press":
            actions.do_action(i)
            return
    sys.exit(f"FAIL: {node.get_name()} cannot be pressed")


def read_year_window(application):
    """Calculates, opens the year window with its key and reads its months, days and list."""
    button = next(node for node in walk(application) if node.get_name() == "Расчитать")
    press(button)
    wait_for(lambda: next((n for n in walk(application) if n.get_name() == "июль - 3 и 28"), None),
             "no result line after pressing Расчитать")
    subprocess.run(["xdotool", "key", "ctrl+k"], check=True)
    title = re.compile(r"^Календарь на (\d{4}) год \(Невеста: .*\) — Ладовир$")
    window = wait_for(lambda: next((application.get_child_at_index(i)
                                    for i in range(application.get_child_count())
                                    if title.match(application.get_child_at_index(i).get_name()
                                                   or "")), None),
                      "Ctrl+K opened no year window")
    year = title.match(window.get_name()).group(1)
    nodes = list(walk(window))
    months = [n for n in nodes if re.fullmatch(r"\w+ " + year, n.get_name() or "")]
    names = [n.get_name() for n in months]
    print(f"  {window.get_role_name()}: {window.get_name()}; months: {names}")
    if len(months) != 12 or names[6] != f"Июль {year}":
        sys.exit(f"FAIL: the months are not read as twelve named groups: {names}")
    july = months[6]
    days = [july.get_child_at_index(i) for i in range(july.get_child_count())]
    wedding = days[27].get_name() if len(days) == 31 else ""
    print(f"  {july.get_role_name()} {july.get_name()}: {len(days)} days; 28th: {wedding}")
    if not wedding.startswith(f"Благоприятный для свадьбы день: 28 июля {year} г."):
        sys.exit(f"FAIL: July's days are not read by their texts: {wedding!r}")
    rows = [n.get_name() for n in nodes if n.get_role_name() == "list item"]
    print(f"  list: {rows}")
    if len(rows) != 2 or not rows[0].startswith(f"3 июля {year} г."):
        sys.exit(f"FAIL: the favourable days are not read as a list: {rows}")
    buttons = {n.get_name() for n in nodes if n.get_role_name() == "push button"}
    wanted = {"Предыдущий год", "Следующий год", "Сохранить в календарь…", "Сохранить PDF…",
              "Закрыть"}
    if not wanted <= buttons:
        sys.exit(f"FAIL: the year window's buttons are not all read: {buttons}")
    print("PASS: the year window's months, days, list and buttons reach the screen reader")
    walk_by_keyboard(july, window, year)


def walk_by_keyboard(july, window, year):
    """Moves from July's first favourable day to the next by the arrow key, as the screen
    reader's user does, and reads the card that Enter shows."""
    july.get_component_iface().grab_focus()
    subprocess.run(["xdotool", "key", "Right"], check=True)
    focused = lambda: next((i for i in range(july.get_child_count())
                            if july.get_child_at_index(i).get_state_set().contains(
                                Atspi.StateType.FOCUSED)), None)
    day = wait_for(lambda: 3 if focused() == 3 else None,
                   f"the arrow key did not move to 4 July: the focused day is {focused()}")
    name = july.get_child_at_index(day).get_name()
    print(f"  focused: {name}")
    if not name.startswith(f"4 июля {year} г."):
        sys.exit(f"FAIL: the focused day is read as {name!r}")
    subprocess.run(["xdotool", "key", "Return"], check=True)
    # A label is read by its text.
    text = wait_for(lambda: next((n.get_name() for n in walk(window) if n.get_role_name() == "label"
                                  and (n.get_name() or "").startswith(f"День: 4 июля {year} г.")),
                                 None),
                    "Enter showed no card of the day")
    print(f"  card: {text!r}")
    if not ("\nДля пары: неблагоприятный день" in text and "\nЗАГС: " in text):
        sys.exit(f"FAIL: the card is read as {text!r}")
    print("PASS: the days are walked by keyboard and the card is read")


main()
