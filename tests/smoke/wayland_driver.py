#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zelmo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Takes Zelmo through its menu under a Wayland compositor, as assistive technology would.

Run by wayland_smoke.bash inside a private D-Bus session, with WAYLAND_DISPLAY naming a headless
compositor that logs the protocol requests it receives. Starts the program on the Wayland
platform, waits for the menu, opens exercise 4, toggles its On Top item twice, goes back with
Exit and ends the program with End, pressing each button through its accessible Press action
(the compositor has no input devices). Every wait is bounded.

Usage: wayland_driver.py PATH/TO/zelmo COMPOSITOR_LOG
"""
import os
import subprocess
import sys
import tempfile

import pyatspi

from accessible_driver import MENU, fail, frame, ok, processes, role_words, wait_for

EXERCISE = MENU + ": 4."


def descendant(window, role, name):
    # An unchecked item says so after its caption: "OnTop, not checked".
    return pyatspi.findDescendant(
        window, lambda a: a is not None and a.getRole() == role
        and (a.name == name or a.name.startswith(name + ", ")))


def press(title, role, name):
    window = wait_for(f'the window "{title}"', lambda: frame(title))
    target = wait_for(f'the {role_words(role)} "{name}" in "{title}"',
                      lambda: descendant(window, role, name))
    action = target.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail(f'the {role_words(role)} "{name}" has no Press action, only {names}')
    action.doAction(names.index("Press"))


def on_top_checked():
    window = frame(EXERCISE)
    item = window and descendant(window, pyatspi.ROLE_MENU_ITEM, "OnTop")
    if not item:
        fail('exercise 4 has no menu item "OnTop"')
    return item.getState().contains(pyatspi.STATE_CHECKED)


zelmo_path, compositor_log = sys.argv[1], sys.argv[2]
environment = dict(os.environ, QT_QPA_PLATFORM="wayland", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
environment.pop("DISPLAY", None)
errors = tempfile.TemporaryFile()
zelmo = subprocess.Popen([zelmo_path], env=environment, stdin=subprocess.DEVNULL,
                         stdout=subprocess.DEVNULL, stderr=errors)
processes.append(zelmo)
try:
    # 1. The menu comes up: the compositor got its toplevel, and it is showing.
    wait_for("menu", lambda: frame(MENU), timeout=30)
    with open(compositor_log, encoding="utf-8", errors="replace") as log:
        if f'set_title("{MENU}")' not in log.read():
            fail("the compositor never received the menu's title")
    ok("the menu is showing on the Wayland compositor")

    # 2. Exercise 4 from the menu, which takes the menu's place.
    press(MENU, pyatspi.ROLE_PUSH_BUTTON, "4")
    wait_for("exercise 4 instead of the menu", lambda: frame(EXERCISE) and not frame(MENU))
    ok("the button 4 opened exercise 4 and closed the menu")

    # 3. On Top: the compositor decides the stacking, but the item still shows what was asked.
    if not on_top_checked():
        fail("exercise 4 opened with On Top unchecked")
    for expected in (False, True):
        press(EXERCISE, pyatspi.ROLE_MENU_ITEM, "OnTop")
        wait_for(f"On Top {'checked' if expected else 'unchecked'}",
                 lambda: on_top_checked() == expected)
        if not frame(EXERCISE):
            fail("exercise 4 is no longer showing after On Top")
    ok("On Top toggled its check mark off and on; the exercise stayed")

    # 4. Exit brings the menu back.
    press(EXERCISE, pyatspi.ROLE_PUSH_BUTTON, "Exit")
    wait_for("the menu instead of exercise 4", lambda: frame(MENU) and not frame(EXERCISE))
    ok("Exit in exercise 4 showed the menu again")

    # 5. End ends the program with status 0 and nothing on stderr.
    press(MENU, pyatspi.ROLE_PUSH_BUTTON, "End")
    try:
        status = zelmo.wait(timeout=20)
    except subprocess.TimeoutExpired:
        fail("the program still runs 20 s after End")
    errors.seek(0)
    written = errors.read().decode(errors="replace")
    if status != 0:
        fail(f"the program ended with status {status} after End; its stderr:\n{written}")
    if written:
        fail(f"the program wrote to stderr:\n{written}")
    ok("End on the menu ended the program with status 0, stderr empty")
finally:
    if zelmo.poll() is None:
        zelmo.kill()
        zelmo.wait()
        errors.seek(0)
        sys.stdout.write(errors.read().decode(errors="replace"))
