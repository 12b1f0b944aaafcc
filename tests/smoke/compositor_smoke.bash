#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelmo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built program in a private X11 session with openbox and a compositing manager
# (xcompmgr), where the server reports every window as unobscured, and checks that the menu's
# animation clock sleeps while another window covers the menu whole and wakes as soon as a part
# of it shows: a window mapped over it, moved aside, moved back and closed. Wake-ups are the
# voluntary context switches of all the program's threads, counted over a few seconds.
#
# Usage: compositor_smoke.bash PATH/TO/zelmo
set -uo pipefail

zelmo=${1:?usage: compositor_smoke.bash PATH/TO/zelmo}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=x_session.bash
source "$here/x_session.bash"

menu_title="  Zelmo! ---  13. lecke"
zelmo_pid=""
zelmo_log=""
cleanup() {
    stop_pid "$zelmo_pid"
    stop_x_session
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    if [ -s "$zelmo_log" ]; then
        echo "--- program output"
        cat "$zelmo_log"
    fi
    exit 1
}

ok() { echo "ok: $*"; }

switches() {
    cat /proc/"$1"/task/*/status 2>/dev/null |
        awk '/^voluntary_ctxt_switches:/ { n += $2 } END { print n + 0 }'
}

# wake_ups SECONDS: the program's wake-ups over that time, after half a second for the events
# of the change just made (focus, exposure) to be taken.
wake_ups() {
    local before
    sleep 0.5
    before=$(switches "$zelmo_pid")
    sleep "$1"
    echo $(($(switches "$zelmo_pid") - before))
}

# Asleep: a stray wake-up or two (a late event of the change); awake: the clock steps every
# 400 ms, five wake-ups in 2 s.
expect_asleep() {
    local n
    n=$(wake_ups 2.5)
    ((n <= 2)) || fail "$1: the program woke $n times in 2.5 s, expected at most 2"
    ok "$1: $n wake-ups in 2.5 s"
}
expect_awake() {
    local n
    n=$(wake_ups 2)
    ((n >= 3)) || fail "$1: the program woke $n times in 2 s, expected the clock's 5"
    ok "$1: $n wake-ups in 2 s"
}

menu_shown() { find_visible "$menu_title" >/dev/null; }
cover_left_at() { [ "$(window_place "$cover_id" | cut -d, -f1)" -ge "$1" ]; }
cover_back() { [ "$(window_place "$cover_id" | cut -d, -f1)" -le 10 ]; }

start_x_session 1280x1024x24 || fail "no X11 session"
start_compositor || fail "no compositing manager"
[ -x "$zelmo" ] || fail "$zelmo is not an executable"
zelmo_log="$x_session_dir/zelmo.log"
"$zelmo" </dev/null >"$zelmo_log" 2>&1 &
zelmo_pid=$!
poll_until 20000 menu_shown || fail "no menu within 20 s of the start"
ok "the menu is up under xcompmgr"

cover_screen || fail "could not cover the screen"
expect_asleep "the menu covered by a window stacked over it"

# Half of the menu shows past the covering window's left edge.
xdotool windowmove "$cover_id" 640 0
poll_until 5000 cover_left_at 600 || fail "the covering window did not move aside"
expect_awake "the covering window moved half off the menu"

xdotool windowmove "$cover_id" 0 0
poll_until 5000 cover_back || fail "the covering window did not move back"
expect_asleep "the covering window moved back over the menu"

uncover_screen
expect_awake "the covering window closed"

process_gone "$zelmo_pid" && fail "the program ended by itself"
if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:|XCB error' "$zelmo_log"; then
    fail "the program reported a fault"
fi
ok "the menu's clock follows what shows of it under a compositor"
