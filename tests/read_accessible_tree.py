"""Reads the running program's window through AT-SPI, as a desktop screen reader does, and
checks what it is told of the controls. Usage: read_accessible_tree.py (on the session bus
where the program runs)"""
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


main()
