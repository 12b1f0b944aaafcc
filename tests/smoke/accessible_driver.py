# SPDX-FileCopyrightText: 2026 The Zelmo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the smoke drivers share: their verdict lines, bounded waits and the program's windows
found on the accessibility bus by their titles."""
import os
import sys
import time

import pyatspi

MENU = "  Zelmo! ---  13. lecke"

# The processes a driver has started; a wait fails as soon as one of them has ended.
processes = []


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


def ok(message):
    print(f"ok: {message}")


def wait_for(what, condition, timeout=20.0, step=0.05):
    """The first true value of CONDITION within TIMEOUT seconds; fails the test otherwise."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = condition()
        if found:
            return found
        for process in processes:
            if process.poll() is not None:
                name = os.path.basename(process.args[0])
                fail(f"{name} ended (status {process.returncode}) while waiting for {what}")
        time.sleep(step)
    fail(f"no {what} within {timeout:.0f} s")


def role_words(role):
    """ROLE in words for a verdict line. Controls are found by role, never by its name, which
    differs between versions of at-spi ("push button", later "button")."""
    return str(role).removeprefix("ROLE_").replace("_", " ").lower()


def frame(title):
    """The program's window titled exactly TITLE, if it is showing."""
    for application in pyatspi.Registry.getDesktop(0):
        if application is None:
            continue
        for child in application:
            if (child is not None and child.name == title
                    and child.getState().contains(pyatspi.STATE_SHOWING)):
                return child
    return None
