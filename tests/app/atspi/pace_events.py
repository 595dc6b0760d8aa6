"""Pause and slow motion as a screen reader hears of them: each change of
state renames the window and shows a notification with the news, and both
arrive as AT-SPI events; Orca speaks the notification. The keys go to the
window through the X server (xdotool), as a keyboard's would.
"""
import subprocess
import time

import pyatspi
from gi.repository import GLib

NAME = "object:property-change:accessible-name"
SHOWING = "object:state-changed:showing"

# The key, then the window's name, the announcement and the start of the
# field's description, which is read when asked for; in German and in
# English.
STEPS = [
    ("alt+k", "Spielfeld – angehalten", "angehalten", "Angehalten. Ball bei "),
    ("alt+j", "Spielfeld – angehalten, Zeitlupe", "Zeitlupe", "Angehalten, Zeitlupe. Ball bei "),
    ("alt+k", "Spielfeld – Zeitlupe", "weiter", "Zeitlupe. Ball bei "),
    ("alt+j", "Spielfeld", "normale Geschwindigkeit", "Ball bei "),
]
ENGLISH_STEPS = [
    ("alt+k", "Spielfeld – paused", "paused", "Paused. Ball at "),
    ("alt+j", "Spielfeld – paused, Slow motion", "Slow motion", "Paused, Slow motion. Ball at "),
    ("alt+k", "Spielfeld – Slow motion", "resumed", "Slow motion. Ball at "),
    ("alt+j", "Spielfeld", "normal speed", "Ball at "),
]


def check(window, field, fail, english=False):
    """Presses the keys of STEPS and checks the events; reports through fail."""
    heard = []

    def listener(event):
        source = event.source
        if event.type == NAME:
            heard.append((NAME, source.getRole(), source.name))
        elif event.detail1:
            heard.append((SHOWING, source.getRole(), source.name))

    for kind in (NAME, SHOWING):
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
        for key, name, said, described in ENGLISH_STEPS if english else STEPS:
            heard.clear()
            subprocess.run(["xdotool", "key", key], timeout=10)
            deadline = time.monotonic() + 5
            while time.monotonic() < deadline:
                GLib.MainContext.default().iteration(False)
                renamed = [h[2] for h in heard if h[:2] == (NAME, pyatspi.ROLE_FRAME)]
                shown = [h[2] for h in heard if h[:2] == (SHOWING, pyatspi.ROLE_NOTIFICATION)]
                if renamed and shown:
                    break
                time.sleep(0.02)
            if renamed != [name]:
                fail("after %s: window renamed %r, expected %r" % (key, renamed, name))
            if shown != [said]:
                fail("after %s: announced %r, expected %r" % (key, shown, said))
            if window.name != name or not field.description.startswith(described):
                fail("after %s: read %r / %r" % (key, window.name, field.description))
    finally:
        for kind in (NAME, SHOWING):
            pyatspi.Registry.deregisterEventListener(listener, kind)
