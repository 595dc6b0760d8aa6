"""Pause and slow motion as a screen reader hears of them: each change of
state renames the window and changes the field's description, and both
changes arrive as AT-SPI events, which Orca speaks. The keys go to the
window through the X server (xdotool), as a keyboard's would.
"""
import subprocess
import time

import pyatspi
from gi.repository import GLib

NAME = "object:property-change:accessible-name"
DESCRIPTION = "object:property-change:accessible-description"

# The key, then the window's name and the start of the field's description,
# in German and in English.
STEPS = [
    ("alt+k", "Spielfeld – angehalten", "Angehalten. "),
    ("alt+j", "Spielfeld – angehalten, Zeitlupe", "Angehalten, Zeitlupe. "),
    ("alt+k", "Spielfeld – Zeitlupe", "Zeitlupe. "),
    ("alt+j", "Spielfeld", "Der Ball"),
]
ENGLISH_STEPS = [
    ("alt+k", "Spielfeld – paused", "Paused. "),
    ("alt+j", "Spielfeld – paused, Slow motion", "Paused, Slow motion. "),
    ("alt+k", "Spielfeld – Slow motion", "Slow motion. "),
    ("alt+j", "Spielfeld", "The ball"),
]


def check(window, field, fail, english=False):
    """Presses the keys of STEPS and checks the events; reports through fail."""
    heard = []

    def listener(event):
        source = event.source
        heard.append((event.type, source.getRole(), source.name if event.type == NAME else source.description))

    for kind in (NAME, DESCRIPTION):
        pyatspi.Registry.registerEventListener(listener, kind)
    try:
        # A round trip to the program: it has heard of the listeners once it
        # answers.
        window.name
        xid = subprocess.run(["xdotool", "search", "--sync", "--name", "^Spielfeld$"], capture_output=True,
                             text=True, timeout=10).stdout.split()
        if not xid:
            fail("xdotool finds no window named Spielfeld")
            return
        subprocess.run(["xdotool", "windowfocus", "--sync", xid[0]], timeout=10)
        for key, name, said in ENGLISH_STEPS if english else STEPS:
            heard.clear()
            subprocess.run(["xdotool", "key", key], timeout=10)
            wanted = [(NAME, pyatspi.ROLE_FRAME, name)]
            deadline = time.monotonic() + 5
            while time.monotonic() < deadline:
                GLib.MainContext.default().iteration(False)
                renamed = [h for h in heard if h[:2] == (NAME, pyatspi.ROLE_FRAME)]
                described = [h for h in heard if h[:2] == (DESCRIPTION, pyatspi.ROLE_IMAGE)]
                if renamed and described:
                    break
                time.sleep(0.02)
            if [h[2] for h in renamed] != [name]:
                fail("after %s: window renamed %r, expected %r" % (key, [h[2] for h in renamed], name))
            if len(described) != 1 or not described[0][2].startswith(said):
                fail("after %s: field described %r, expected %r..." % (key, [h[2] for h in described], said))
            if window.name != name or not field.description.startswith(said):
                fail("after %s: read %r / %r" % (key, window.name, field.description))
    finally:
        for kind in (NAME, DESCRIPTION):
            pyatspi.Registry.deregisterEventListener(listener, kind)
