#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelmo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the built program under Wayland: weston's headless backend on a private socket, with
# XDG_RUNTIME_DIR a private 0700 folder and no X11 display, and a private D-Bus session through
# which wayland_driver.py finds the windows and presses their buttons.
#
# Usage: wayland_smoke.bash PATH/TO/zelmo
set -uo pipefail

zelmo=${1:?usage: wayland_smoke.bash PATH/TO/zelmo}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=x_session.bash
source "$here/x_session.bash" # poll_until, stop_pid

for tool in weston dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/setup installs it)"; exit 1; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    { echo "FAIL: python3-pyatspi is missing (scripts/setup installs it)"; exit 1; }
[ -x "$zelmo" ] || { echo "FAIL: $zelmo is not an executable"; exit 1; }

runtime=$(mktemp -d "${TMPDIR:-/tmp}/zelmo-wayland.XXXXXX") || exit 1
chmod 700 "$runtime"
weston_pid=""
cleanup() {
    stop_pid "$weston_pid"
    rm -rf "$runtime"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR="$runtime"
unset DISPLAY
export WAYLAND_DISPLAY=zelmo-smoke
weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 \
    --width=1280 --height=1024 --logger-scopes=log,proto --log="$runtime/weston.log" \
    </dev/null >"$runtime/weston.out" 2>&1 &
weston_pid=$!
socket_ready() { [ -S "$runtime/$WAYLAND_DISPLAY" ] || process_gone "$weston_pid"; }
poll_until 10000 socket_ready
if ! [ -S "$runtime/$WAYLAND_DISPLAY" ] || process_gone "$weston_pid"; then
    echo "FAIL: weston did not start"
    tail -n 20 "$runtime/weston.out" "$runtime/weston.log" 2>/dev/null
    exit 1
fi
echo "ok: weston's headless compositor listens on $WAYLAND_DISPLAY"

# The session bus's own chatter (service activation) goes to the test's log, not to the program.
dbus-run-session -- /usr/bin/python3 -B "$here/wayland_driver.py" "$zelmo" "$runtime/weston.log" 2>&1 |
    grep -v '^dbus-daemon\[\|^SpiRegistry daemon'
exit "${PIPESTATUS[0]}"
