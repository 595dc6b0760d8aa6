#!/usr/bin/python3
"""Reads the running program's window through AT-SPI, as Orca does, and
checks every object's role and name, the numbers' values, the sliders'
labels and the pictures' descriptions. Sets two values as a screen reader
user may, and reads them back; pauses and slows the run and hears the
announcements (pace_events.py). Exit code 0 when all is as expected.

    read_tree.py SECONDS   (how long to wait for the window to appear)
"""
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

import pace_events

# The language the program was started in (SPIELFELD_TEST_LANGUAGE, "de" by
# default): every name is that language's, and no text of the other's is read.
ENGLISH = os.environ.get("SPIELFELD_TEST_LANGUAGE", "de") == "en"

# role, German name, English name, value (None: none expected), described
TABLE = [
    (pyatspi.ROLE_FRAME, "Spielfeld", "Spielfeld", None, False),
    (pyatspi.ROLE_PANEL, "Einstellungen", "Settings", None, False),
    (pyatspi.ROLE_PUSH_BUTTON, "NeuStart", "Restart", None, False),
    (pyatspi.ROLE_CHECK_BOX, "Reibungsrechteck", "Friction zone", None, False),
    (pyatspi.ROLE_CHECK_BOX, "Startwerte vorgeben", "Set start values", None, False),
    (pyatspi.ROLE_PANEL, "Startposition und Geschwindigkeit", "Start position and velocity", None, False),
    (pyatspi.ROLE_SPIN_BUTTON, "Startposition X", "Start position X", 21, False),
    (pyatspi.ROLE_SPIN_BUTTON, "Startposition Y", "Start position Y", 21, False),
    (pyatspi.ROLE_SPIN_BUTTON, "Geschwindigkeit X", "Velocity X", 0, False),
    (pyatspi.ROLE_SPIN_BUTTON, "Geschwindigkeit Y", "Velocity Y", 0, False),
    (pyatspi.ROLE_LABEL, "X:", "X:", None, False),
    (pyatspi.ROLE_LABEL, "X:", "X:", None, False),
    (pyatspi.ROLE_LABEL, "Y:", "Y:", None, False),
    (pyatspi.ROLE_LABEL, "Y:", "Y:", None, False),
    (pyatspi.ROLE_LABEL, "Gravitation", "Gravity", None, False),
    (pyatspi.ROLE_SLIDER, "Gravitation", "Gravity", 5, True),
    (pyatspi.ROLE_LABEL, "Reibung", "Friction", None, False),
    (pyatspi.ROLE_SLIDER, "Reibung", "Friction", 0, True),
    (pyatspi.ROLE_PANEL, "Diagramm", "Diagram", None, False),
    (pyatspi.ROLE_RADIO_BUTTON, "x(t)", "x(t)", None, False),
    (pyatspi.ROLE_RADIO_BUTTON, "y(t)", "y(t)", None, False),
    (pyatspi.ROLE_RADIO_BUTTON, "vx(t)", "vx(t)", None, False),
    (pyatspi.ROLE_RADIO_BUTTON, "vy(t)", "vy(t)", None, False),
    (pyatspi.ROLE_RADIO_BUTTON, "v(t)", "v(t)", None, False),
    (pyatspi.ROLE_IMAGE, "Spielfeld", "Spielfeld", None, True),
    (pyatspi.ROLE_IMAGE, "Diagramm", "Diagram", None, True),
    (pyatspi.ROLE_STATUS_BAR, "Meldungen", "Messages", None, False),
]
EXPECTED = [(role, english if ENGLISH else german, value, described)
            for role, german, english, value, described in TABLE]
# Words of the other language alone, in names and descriptions.
FOREIGN = ["Gravity", "Friction", "Diagram", "tick", "The ball"] if not ENGLISH else [
    "Gravitation", "Reibung", "Diagramm", "Tick²", "Der Ball", "Startposition"]
SLIDERS = ("Gravity", "Friction") if ENGLISH else ("Gravitation", "Reibung")
START_X, VELOCITY_Y = ("Start position X", "Velocity Y") if ENGLISH else ("Startposition X", "Geschwindigkeit Y")
# Roles that tell a screen reader nothing about what an object is.
MEANINGLESS = {pyatspi.ROLE_INVALID, pyatspi.ROLE_UNKNOWN, pyatspi.ROLE_FILLER}

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message, file=sys.stderr)


def find_window(seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            for app in pyatspi.Registry.getDesktop(0):
                for window in app or []:
                    if window is not None and window.name == "Spielfeld":
                        return window
        except Exception:  # the registry may still be starting
            pass
        time.sleep(0.1)
    return None


def descendants(node):
    yield node
    for child in node:
        if child is not None:
            yield from descendants(child)


def value_of(node):
    try:
        return node.queryValue()
    except NotImplementedError:
        return None


def describe(node):
    value = value_of(node)
    shown = "" if value is None else " value=%g" % value.currentValue
    return "%s %r%s" % (node.getRoleName(), node.name, shown)


def extents(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x, e.y, e.width, e.height)


def press(key):
    subprocess.run(["xdotool", "search", "--name", "^Spielfeld", "key", key], check=False)


def tree(window):
    return [(n.getRole(), n.name) for n in descendants(window)]


def x_window_width():
    info = subprocess.run(["xwininfo", "-name", "Spielfeld"], capture_output=True, text=True).stdout
    found = re.search(r"Width: (\d+)", info)
    return int(found.group(1)) if found else None


def check_zoom(window, button):
    """At 200 % (Ctrl++ three times) the tree is the same, every object
    still there under its name; Ctrl+0 gives back exactly the places of
    100 %. Qt 6.4 tells the places in window pixels at every scale, not in
    the screen's pixels, so at 200 % they are not checked."""
    at_100 = (tree(window), extents(window), extents(button))
    width = x_window_width()
    for _ in range(3):
        press("ctrl+plus")
    deadline = time.monotonic() + 5
    while x_window_width() != 2 * width and time.monotonic() < deadline:
        time.sleep(0.05)
    if x_window_width() != 2 * width:
        fail("Ctrl++ three times: the window is %s device pixels wide, expected %s" % (x_window_width(), 2 * width))
    if tree(window) != at_100[0]:
        fail("at 200 %% the tree differs: %s" % tree(window))
    print("at 200 %%: %d objects as at 100 %%, the window %s device pixels wide" % (len(at_100[0]), x_window_width()))
    press("ctrl+0")
    deadline = time.monotonic() + 5
    while x_window_width() != width and time.monotonic() < deadline:
        time.sleep(0.05)
    now = (tree(window), extents(window), extents(button))
    if now != at_100:
        fail("after Ctrl+0: %s, expected %s as at the start" % (now[1:], at_100[1:]))


def main():
    seconds = float(sys.argv[1]) if len(sys.argv) > 1 else 10.0
    window = find_window(seconds)
    if window is None:
        fail("no window \"Spielfeld\" reached through AT-SPI within %g s" % seconds)
        return 1

    nodes = list(descendants(window))
    for node in nodes:
        print(describe(node))
        if node.getRole() in MEANINGLESS:
            fail("%s has no role of its own" % describe(node))
        if not node.name.strip():
            fail("%s has no name" % describe(node))
        for word in FOREIGN:
            if re.search(r"(^|\W)%s(\W|$)" % re.escape(word), node.name + "\n" + node.description):
                fail("%s speaks the other language: %r in %r" % (describe(node), word, node.description))

    unmatched = list(nodes)
    for role, name, value, described in EXPECTED:
        match = next((n for n in unmatched if n.getRole() == role and n.name == name), None)
        if match is None:
            fail("no object of role %s named %r" % (role, name))
            continue
        unmatched.remove(match)
        number = value_of(match)
        if value is not None and (number is None or number.currentValue != value):
            fail("%s: value expected %s" % (describe(match), value))
        if described and not match.description.strip():
            fail("%s has no description" % describe(match))
    for node in unmatched:
        fail("unexpected %s" % describe(node))

    by_name = {(n.getRole(), n.name): n for n in nodes}
    for slider in SLIDERS:
        node = by_name.get((pyatspi.ROLE_SLIDER, slider))
        if node is None:
            continue
        labels = [
            relation.getTarget(i)
            for relation in node.getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
            for i in range(relation.getNTargets())
        ]
        if [(l.getRole(), l.name) for l in labels] != [(pyatspi.ROLE_LABEL, slider)]:
            fail("slider %r is not labelled by its label: %r" % (slider, [describe(l) for l in labels]))

    # Set as a screen reader user may; a number beyond the range is pulled
    # in. The change is announced, so that Orca can speak the new value.
    announced = []
    listener = lambda event: announced.append(event.source.name)
    pyatspi.Registry.registerEventListener(listener, "object:property-change:accessible-value")
    for name, given, expected in ((START_X, 300, 300), (VELOCITY_Y, 99, 10)):
        node = by_name.get((pyatspi.ROLE_SPIN_BUTTON, name))
        if node is None:
            continue
        node.queryValue().currentValue = given
        deadline = time.monotonic() + 3
        while (node.queryValue().currentValue != expected or name not in announced) and time.monotonic() < deadline:
            GLib.MainContext.default().iteration(False)
            time.sleep(0.02)
        if node.queryValue().currentValue != expected:
            fail("%s set to %s reads %g, expected %s" % (name, given, node.queryValue().currentValue, expected))
        if name not in announced:
            fail("no change of value announced for %s" % name)
    pyatspi.Registry.deregisterEventListener(listener, "object:property-change:accessible-value")

    field = by_name.get((pyatspi.ROLE_IMAGE, "Spielfeld"))
    if field is not None:
        pace_events.check(window, field, fail, ENGLISH)

    button = by_name.get((pyatspi.ROLE_PUSH_BUTTON, "Restart" if ENGLISH else "NeuStart"))
    if button is not None:
        check_zoom(window, button)

    print("%d objects read, %d failures" % (len(nodes), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
