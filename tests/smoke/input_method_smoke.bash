#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelmo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Types into exercise 2 through a real input method, as a learner with IBus does: the built
# program in a private X11 session (Xvfb with openbox), a private D-Bus session with its own
# ibus-daemon running the m17n engine latn-post (a letter, then its accent key) and then the
# dead keys of US International, keys sent by xdotool and the gaps read back through the
# accessibility bus by input_method_driver.py.
#
# Usage: input_method_smoke.bash PATH/TO/zelmo
set -uo pipefail

zelmo=${1:?usage: input_method_smoke.bash PATH/TO/zelmo}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=x_session.bash
source "$here/x_session.bash"

for tool in ibus-daemon ibus dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/setup installs it)"; exit 1; }
done
[ -e /usr/share/m17n/latn-post.mim ] || { echo "FAIL: m17n-db is missing (scripts/setup installs it)"; exit 1; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    { echo "FAIL: python3-pyatspi is missing (scripts/setup installs it)"; exit 1; }
[ -x "$zelmo" ] || { echo "FAIL: $zelmo is not an executable"; exit 1; }

trap stop_x_session EXIT
start_x_session 1280x1024x24 || { echo "FAIL: no X11 session"; exit 1; }

# IBus keeps its address and settings under the session's own folder, not the user's.
export XDG_CONFIG_HOME="$x_session_dir/config" XDG_CACHE_HOME="$x_session_dir/cache"
export IBUS_ADDRESS_FILE="$x_session_dir/ibus.address"
dbus-run-session -- /usr/bin/python3 -B "$here/input_method_driver.py" "$zelmo" "$x_session_dir" 2>&1 |
    grep -v '^dbus-daemon\[\|^SpiRegistry daemon'
exit "${PIPESTATUS[0]}"
