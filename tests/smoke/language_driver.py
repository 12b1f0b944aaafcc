#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zelmo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Works Zelmo on a German desktop as a German-speaking learner would.

Run by language_smoke.bash inside a private D-Bus session, with DISPLAY naming a private X11
session. Starts the program with LANGUAGE=de and LANG=de_DE.UTF-8, finds the menu's German
heading and buttons, opens exercise 1 with Alt+1 and its Help box with Alt+H (Hilfe), reads the
German help, closes the box with Enter, goes back with Alt+Z (Zurück) and ends the program with
Alt+B (Beenden). The titles and the material stay Hungarian. Keys go through the X server
(xdotool), texts are read through the accessibility bus, and a picture of the menu and of the
Help box is kept. Every wait is bounded.

Usage: language_driver.py PATH/TO/zelmo SESSION_FOLDER PICTURE_FOLDER
"""
import os
import subprocess
import sys

import pyatspi

from accessible_driver import MENU, fail, frame, ok, processes, role_words, wait_for

EXERCISE = MENU + ": 1."
HEADING = "Klicken Sie auf das Symbol einer Übung"
HELP = "Klicken Sie auf „Start“ und tragen Sie Ihre Lösung in die Lücke ein."


def named(window, role, name):
    return pyatspi.findDescendant(
        window, lambda a: a is not None and a.getRole() == role and a.name == name)


def active(title):
    window = frame(title)
    return window if window and window.getState().contains(pyatspi.STATE_ACTIVE) else None


def help_box():
    """The program's box whose text begins with the German help, if one is showing."""
    for application in pyatspi.Registry.getDesktop(0):
        if application is None:
            continue
        for child in application:
            if child is None or not child.getState().contains(pyatspi.STATE_SHOWING):
                continue
            if pyatspi.findDescendant(child, lambda a: a is not None and a.name.startswith(HELP)):
                return child
    return None


def keys(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "40", *names], check=True)


def picture(name):
    path = os.path.join(pictures, name)
    subprocess.run(["import", "-window", "root", path], check=True)
    ok(f"a picture of the screen is in {path}")


def expect(window, role, name, where):
    if not named(window, role, name):
        fail(f'{where} has no {role_words(role)} "{name}"')


zelmo_path, session, pictures = sys.argv[1], sys.argv[2], sys.argv[3]
environment = dict(os.environ, LANGUAGE="de", LANG="de_DE.UTF-8",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
environment.pop("LC_ALL", None)
environment.pop("LC_MESSAGES", None)
zelmo_log = os.path.join(session, "zelmo.log")
zelmo = subprocess.Popen([zelmo_path], env=environment, stdin=subprocess.DEVNULL,
                         stdout=subprocess.DEVNULL, stderr=open(zelmo_log, "w"))
processes.append(zelmo)
try:
    # 1. The menu in German; its title is the lesson's, in Hungarian.
    menu = wait_for("the menu, active", lambda: active(MENU), timeout=30)
    expect(menu, pyatspi.ROLE_LABEL, HEADING, "the menu")
    expect(menu, pyatspi.ROLE_PUSH_BUTTON, "Beenden", "the menu")
    if named(menu, pyatspi.ROLE_PUSH_BUTTON, "End"):
        fail('the menu still has the English button "End"')
    picture("menu-de.png")
    ok("the menu speaks German: its heading and Beenden")

    # 2. Exercise 1 by its number, its buttons in German.
    keys("alt+1")
    exercise = wait_for("exercise 1, active", lambda: active(EXERCISE))
    for role, name in ((pyatspi.ROLE_PUSH_BUTTON, "Hilfe"), (pyatspi.ROLE_PUSH_BUTTON, "Zurück")):
        expect(exercise, role, name, "exercise 1")
    # The counters (Hungarian in every language) are hidden until the first answer, and a
    # hidden control is no node of the tree.
    for name in ("Helyes:", "Hiba:"):
        if named(exercise, pyatspi.ROLE_LABEL, name):
            fail(f'exercise 1 shows a screen reader its hidden counter "{name}"')
    ok("Alt+1 opened exercise 1 with Hilfe and Zurück, its hidden counters out of the tree")

    # 3. Alt+H: the help in German, in a box with a German OK.
    keys("alt+h")
    box = wait_for("the German help box", help_box)
    picture("help-de.png")
    ok(f'Alt+H (Hilfe) showed the help in German, in the box "{box.name}"')
    keys("Return")
    wait_for("the help box to close", lambda: not help_box())
    wait_for("exercise 1 active again", lambda: active(EXERCISE))

    # 4. Alt+Z (Zurück) goes back, Alt+B (Beenden) ends the program with status 0.
    keys("alt+z")
    wait_for("the menu again", lambda: active(MENU) and not frame(EXERCISE))
    ok("Alt+Z (Zurück) showed the menu again")
    keys("alt+b")
    try:
        status = zelmo.wait(timeout=20)
    except subprocess.TimeoutExpired:
        fail("the program still runs 20 s after Alt+B (Beenden)")
    written = open(zelmo_log, encoding="utf-8", errors="replace").read()
    if status != 0:
        fail(f"the program ended with status {status}; its stderr:\n{written}")
    if "ERROR: AddressSanitizer" in written or "runtime error:" in written or \
            "ERROR: LeakSanitizer" in written:
        fail(f"the sanitizers reported a fault:\n{written}")
    ok("Alt+B (Beenden) ended the program with status 0")
finally:
    if zelmo.poll() is None:
        zelmo.kill()
        zelmo.wait()
        sys.stdout.write(open(zelmo_log, encoding="utf-8", errors="replace").read())
