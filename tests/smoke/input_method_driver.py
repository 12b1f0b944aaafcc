#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zelmo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Types into exercise 2 through IBus with the m17n engine latn-post, as a learner would.

Run by input_method_smoke.bash inside a private D-Bus session, with DISPLAY naming a private X11
session. Starts ibus-daemon and the program, opens exercise 2 (subject "én") and starts it, then
answers gap 1 and leaves gap 2 with a click while its last letter is still being composed: the
letter lands once, in gap 2, which is accepted, and nothing lands in gap 3. Then, with IBus's
dead keys (US International), it leaves gap 3 with Tab while an accent waits for its letter: the
mark is dropped, gap 3 is accepted and the focus moves on. Keys and clicks go
through the X server (xdotool), so that they pass through the input method; the gaps are read
through the accessibility bus. Every wait is bounded.

Usage: input_method_driver.py PATH/TO/zelmo SESSION_FOLDER
"""
import os
import subprocess
import sys
import time

import pyatspi

from accessible_driver import MENU, fail, frame, ok, processes, wait_for

ENGINE = "m17n:t:latn-post"
DEAD_KEYS = "xkb:us:intl:eng"
EXERCISE = MENU + ": 2."


def gaps(window):
    """The gaps of the window in their order, found by their spoken names ("Gap 1, ...")."""
    found = pyatspi.findAllDescendants(
        window, lambda a: a is not None and a.getRole() == pyatspi.ROLE_TEXT and a.name.startswith("Gap "))
    return sorted(found, key=lambda a: int(a.name.split(",")[0].split()[1]))


def text(gap):
    return gap.queryText().getText(0, -1)


def focused(gap):
    return gap.getState().contains(pyatspi.STATE_FOCUSED)


def accepted(gap):
    return not gap.getState().contains(pyatspi.STATE_EDITABLE)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "40", *names], check=True)


def click(gap):
    box = gap.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2),
                    str(box.y + box.height // 2), "click", "1"], check=True)


def set_engine(name):
    # "ibus engine NAME" reports a failure now and then, even when it sets the engine: ask.
    subprocess.run(["ibus", "engine", name], capture_output=True)
    current = subprocess.run(["ibus", "engine"], capture_output=True, text=True)
    return current.stdout.strip() == name


zelmo_path, session = sys.argv[1], sys.argv[2]
ibus = subprocess.Popen(["ibus-daemon", "--single", "--emoji-extension=disable", "--cache=none"],
                        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                        stderr=open(os.path.join(session, "ibus.log"), "w"))
processes.append(ibus)
zelmo = None
try:
    wait_for(f"IBus with the engine {ENGINE}", lambda: set_engine(ENGINE))
    ok(f"ibus-daemon runs {ENGINE}")

    environment = dict(os.environ, QT_IM_MODULE="ibus", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    zelmo_log = os.path.join(session, "zelmo.log")
    zelmo = subprocess.Popen([zelmo_path], env=environment, stdin=subprocess.DEVNULL,
                             stdout=subprocess.DEVNULL, stderr=open(zelmo_log, "w"))
    processes.append(zelmo)
    menu = wait_for("menu", lambda: frame(MENU), timeout=30)
    menu_buttons = pyatspi.findDescendant(
        menu, lambda a: a is not None and a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name == "2")
    menu_buttons.queryAction().doAction(0)
    window = wait_for("exercise 2", lambda: frame(EXERCISE))
    subprocess.run(["xdotool", "search", "--name", f"^{EXERCISE}$", "windowactivate", "--sync"],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    boxes = wait_for("the nine gaps", lambda: len(gaps(window)) == 9 and gaps(window))
    keys("alt+s")
    wait_for("gap 1 with the focus after Start", lambda: focused(boxes[0]))

    # Gap 1 for "én": lakom, typed over the verb the gap shows; a click on gap 2 accepts it.
    keys("ctrl+a", "l", "a", "k", "o", "m")
    wait_for('"lakom" in gap 1', lambda: text(boxes[0]) == "lakom")
    click(boxes[1])
    wait_for("gap 1 accepted and gap 2 with the focus",
             lambda: accepted(boxes[0]) and focused(boxes[1]))

    # Gap 2: bérel + "ek", the k still being composed (it may yet take an accent) when the
    # learner clicks gap 3.
    keys("End", "e", "k")
    wait_for('"bérele" in gap 2, the k still being composed', lambda: text(boxes[1]) == "bérele")
    time.sleep(0.3)
    if text(boxes[1]) != "bérele":
        fail(f'gap 2 holds "{text(boxes[1])}": the k was not held in composition')
    click(boxes[2])
    wait_for("gap 2 accepted and gap 3 with the focus",
             lambda: accepted(boxes[1]) and focused(boxes[2]) or frame(MENU))
    if frame(MENU):
        fail(f'a message box came up: gap 2 holds "{text(boxes[1])}"')
    time.sleep(0.5)  # time for a late copy of the k to arrive
    results = [text(gap) for gap in boxes[:3]]
    if results != ["lakom", "bérelek", "dolgozik"]:
        fail(f"the gaps hold {results}, expected ['lakom', 'bérelek', 'dolgozik']")
    if frame(MENU):
        fail("a message box came up")
    ok("the composed k landed once, in gap 2, which was accepted; gap 3 kept its verb")

    # Gap 3 through dead keys (US International): dolgozom, then an acute accent left waiting
    # for its letter when the learner presses Tab. The mark does not count and Tab moves on.
    if not set_engine(DEAD_KEYS):
        fail(f"IBus did not switch to {DEAD_KEYS}")
    keys("ctrl+a", "d", "o", "l", "g", "o", "z", "o", "m", "dead_acute")
    wait_for('"dolgozom" in gap 3', lambda: text(boxes[2]) == "dolgozom")
    time.sleep(0.3)
    if text(boxes[2]) != "dolgozom":
        fail(f'gap 3 holds "{text(boxes[2])}": the accent did not wait for its letter')
    keys("Tab")
    wait_for("gap 3 accepted and gap 4 with the focus",
             lambda: accepted(boxes[2]) and focused(boxes[3]) or frame(MENU))
    if frame(MENU):
        fail(f'a message box came up: gap 3 holds "{text(boxes[2])}"')
    time.sleep(0.3)
    results = [text(gap) for gap in boxes[2:4]]
    if results != ["dolgozom", "ismer"]:
        fail(f"gaps 3 and 4 hold {results}, expected ['dolgozom', 'ismer']")
    ok("a dead key's mark left waiting in gap 3 was dropped, and Tab moved on to gap 4")
finally:
    for process in reversed(processes):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
    if zelmo is not None:
        with open(zelmo_log, encoding="utf-8", errors="replace") as log:
            written = log.read()
        if "ERROR: AddressSanitizer" in written or "runtime error:" in written:
            print(written)
            fail("the sanitizers reported a fault")
