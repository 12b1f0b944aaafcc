#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelmo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Zelmo on a German desktop (LANGUAGE=de, LANG=de_DE.UTF-8): the built program in a private X11
# session (Xvfb with openbox) and a private D-Bus session, worked by its German access keys
# through xdotool and read back through the accessibility bus by language_driver.py, which keeps
# a picture of the menu and of exercise 1's Help box in PICTURE_FOLDER.
#
# Usage: language_smoke.bash PATH/TO/zelmo PICTURE_FOLDER
set -uo pipefail

zelmo=${1:?usage: language_smoke.bash PATH/TO/zelmo PICTURE_FOLDER}
pictures=${2:?usage: language_smoke.bash PATH/TO/zelmo PICTURE_FOLDER}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=x_session.bash
source "$here/x_session.bash"

for tool in dbus-run-session import; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/setup installs it)"; exit 1; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    { echo "FAIL: python3-pyatspi is missing (scripts/setup installs it)"; exit 1; }
[ -x "$zelmo" ] || { echo "FAIL: $zelmo is not an executable"; exit 1; }
mkdir -p "$pictures" || exit 1

trap stop_x_session EXIT
start_x_session 1280x1024x24 || { echo "FAIL: no X11 session"; exit 1; }

dbus-run-session -- /usr/bin/python3 -B "$here/language_driver.py" "$zelmo" "$x_session_dir" "$pictures" 2>&1 |
    grep -v '^dbus-daemon\[\|^SpiRegistry daemon'
exit "${PIPESTATUS[0]}"
