#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelmo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built program in a private X11 session (Xvfb with openbox) and takes the way a user
# takes through the shell, checking what the window manager sees: the splash alone first, after
# about 800 ms the maximised background and the topmost menu with the splash gone, exercise 4
# opened from the menu and left with its Exit button, the menu back where it stood, exercise 2
# taking the keyboard from the menu with no turn of the background between, and End
# ending the process with status 0.
# With --without-session-bus the program starts as a kiosk user's does: no session bus, neither in
# the environment nor at XDG_RUNTIME_DIR/bus, and a home that cannot be written to (one that does
# not exist, which holds even for root); it must then have no bus launched for it on the display.
#
# Usage: shell_smoke.bash [--without-session-bus] PATH/TO/zelmo
set -uo pipefail

without_bus=false
if [ "${1:-}" = --without-session-bus ]; then
    without_bus=true
    shift
fi
zelmo=${1:?usage: shell_smoke.bash [--without-session-bus] PATH/TO/zelmo}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=x_session.bash
source "$here/x_session.bash"

splash_title="  About Zelmo!"
background_title="   Z E L M O  !"
menu_title="  Zelmo! ---  13. lecke"
exercise_title="$menu_title: 4."

zelmo_pid=""
zelmo_log=""
cleanup() {
    stop_pid "$zelmo_pid"
    stop_x_session
}
trap cleanup EXIT

show_windows() {
    echo "windows on screen:"
    visible_windows | while IFS=$'\t' read -r id title; do
        echo "  $id \"$title\" [$(window_states "$id" | tr '\n' ' ')]"
    done
}

fail() {
    echo "FAIL: $*"
    [ -n "${DISPLAY:-}" ] && show_windows
    if [ -s "$zelmo_log" ]; then
        echo "--- program output"
        cat "$zelmo_log"
    fi
    exit 1
}

ok() { echo "ok: $*"; }

# The windows seen by the latest look, by title, and when that look began and ended.
declare -A seen
look_began=0
look_ended=0
take_look() {
    local id title
    seen=()
    look_began=$(now_ms)
    while IFS=$'\t' read -r id title; do
        seen["$title"]=$id
    done < <(visible_windows)
    look_ended=$(now_ms)
}

shows() { [ -n "${seen[$1]+set}" ]; }

seen_titles() {
    local title
    for title in "${!seen[@]}"; do printf '"%s" ' "$title"; done
}

has_states() {
    local id=$1 atom states
    shift
    states=$(window_states "$id")
    for atom in "$@"; do
        grep -qx "$atom" <<<"$states" || return 1
    done
}

# expect_states ID WHAT ATOM...: the window manager gives the window these states (within 5 s,
# as it may set them just after mapping the window).
expect_states() {
    local id=$1 what=$2
    shift 2
    poll_until 5000 has_states "$id" "$@" ||
        fail "$what lacks $* (has: $(window_states "$id" | tr '\n' ' '))"
    ok "$what has $*"
}

is_active() { [ "$(active_window)" = "$1" ]; }

# press KEYS WINDOW_ID WHAT: types keys into a window once it has the keyboard focus. A new
# window gets the focus from openbox by itself; activating it is the fallback.
press() {
    local keys=$1 id=$2 what=$3
    if ! poll_until 3000 is_active "$id"; then
        xdotool windowactivate "$id" 2>/dev/null
        poll_until 3000 is_active "$id" || fail "$what never got the keyboard focus"
    fi
    xdotool key --clearmodifiers "$keys" || fail "xdotool could not type $keys"
}

# wait_for TIMEOUT_MS CONDITION: takes looks until the shell function CONDITION holds on them.
wait_for() {
    local timeout=$1 condition=$2
    local deadline=$(($(now_ms) + timeout))
    while :; do
        take_look
        "$condition" && return 0
        (($(now_ms) >= deadline)) && return 1
        process_gone "$zelmo_pid" && return 1
        sleep 0.02
    done
}

start_x_session 1280x1024x24 || fail "no X11 session"
[ -x "$zelmo" ] || fail "$zelmo is not an executable"
zelmo_log="$x_session_dir/zelmo.log"
if $without_bus; then
    [ -e "$XDG_RUNTIME_DIR/bus" ] && fail "a session bus socket is at $XDG_RUNTIME_DIR/bus"
    env -u DBUS_SESSION_BUS_ADDRESS HOME="$x_session_dir/no-home" "$zelmo" </dev/null >"$zelmo_log" 2>&1 &
else
    "$zelmo" </dev/null >"$zelmo_log" 2>&1 &
fi
zelmo_pid=$!
started=$(now_ms)

# 1. The splash comes first, alone and above other windows.
anything_shown() { ((${#seen[@]} > 0)); }
before_splash=$started
while :; do
    take_look
    anything_shown && break
    process_gone "$zelmo_pid" && fail "the program ended before showing a window"
    (($(now_ms) - started > 20000)) && fail "no window within 20 s of the start"
    before_splash=$look_began
    sleep 0.02
done
splash_seen=$look_ended
if [ "${#seen[@]}" -ne 1 ] || ! shows "$splash_title"; then
    fail "the first window on screen should be \"$splash_title\" alone, not $(seen_titles)"
fi
splash=${seen[$splash_title]}
ok "the splash \"$splash_title\" is the first window, $((splash_seen - started)) ms after the start"
expect_states "$splash" "the splash" _NET_WM_STATE_ABOVE

# 2. About 800 ms later: background and menu, the splash gone.
menu_seen=0
before_menu=$splash_seen
menu_and_background() {
    if shows "$menu_title"; then
        ((menu_seen == 0)) && menu_seen=$look_ended
    else
        before_menu=$look_began
    fi
    shows "$menu_title" && shows "$background_title" && ! shows "$splash_title"
}
wait_for 15000 menu_and_background ||
    fail "expected the background and the menu without the splash, saw $(seen_titles)"
# Bounds that hold whatever the polling delays: the splash appeared after before_splash and the
# menu before menu_seen; the splash appeared before splash_seen and the menu after before_menu.
longest=$((menu_seen - before_splash))
shortest=$((before_menu - splash_seen))
((longest >= 700)) || fail "the menu came at most $longest ms after the splash, expected about 800"
((shortest <= 5000)) || fail "the menu came at least $shortest ms after the splash, expected about 800"
ok "the menu followed the splash after ${shortest}..${longest} ms; the splash is gone"
background=${seen[$background_title]}
menu=${seen[$menu_title]}
expect_states "$background" "the background" _NET_WM_STATE_MAXIMIZED_VERT _NET_WM_STATE_MAXIMIZED_HORZ
expect_states "$menu" "the menu" _NET_WM_STATE_ABOVE
menu_place=$(window_place "$menu")

# 3. Exercise 4 from the menu ("&4"), which takes the menu's place.
exercise_instead_of_menu() { shows "$exercise_title" && ! shows "$menu_title"; }
press alt+4 "$menu" "the menu"
wait_for 15000 exercise_instead_of_menu ||
    fail "after Alt+4 expected \"$exercise_title\" without the menu, saw $(seen_titles)"
exercise=${seen[$exercise_title]}
ok "Alt+4 on the menu opened \"$exercise_title\" and closed the menu"
expect_states "$exercise" "exercise 4" _NET_WM_STATE_ABOVE

# 4. Its "&Exit" brings the menu back over the background.
menu_instead_of_exercise() {
    shows "$menu_title" && shows "$background_title" && ! shows "$exercise_title"
}
press alt+e "$exercise" "exercise 4"
wait_for 15000 menu_instead_of_exercise ||
    fail "after Alt+E in exercise 4 expected the menu again, saw $(seen_titles)"
menu=${seen[$menu_title]}
ok "Alt+E (Exit) in exercise 4 showed the menu again and closed the exercise"
expect_states "$menu" "the menu shown again" _NET_WM_STATE_ABOVE
# Centred the same way at the start, before any frame of its own was known, as now.
[ "$(window_place "$menu")" = "$menu_place" ] ||
    fail "the menu stood at $menu_place at the start, and comes back at $(window_place "$menu")"
ok "the menu comes back where it stood at the start, at $menu_place"

# 5. Exercise 2 from the menu, the one window without a frame: the keyboard goes from the menu
# to it and stays there, never passing through the background on the way.
gap_title="$menu_title: 2."
gap_active() {
    shows "$gap_title" && ! shows "$menu_title" && is_active "${seen[$gap_title]}"
}
actives="$x_session_dir/active-windows"
xprop -root -spy _NET_ACTIVE_WINDOW >"$actives" 2>/dev/null &
spy_pid=$!
press alt+2 "$menu" "the menu"
wait_for 15000 gap_active || fail "after Alt+2 expected \"$gap_title\" active, saw $(seen_titles)"
gap=${seen[$gap_title]}
# Whatever the window manager does after the menu has gone it has done once the display has
# answered a round trip made after the exercise became active.
xprop -root _NET_ACTIVE_WINDOW >/dev/null
stop_pid "$spy_pid"
grep -q "$gap" "$actives" || fail "the spy on the active window saw no exercise 2 ($gap)"
if grep -q "$background" "$actives"; then
    fail "the background became active on the way to exercise 2: $(tr '\n' ' ' <"$actives")"
fi
ok "Alt+2 gave the keyboard to exercise 2 without the background between"
menu_instead_of_gaps() { shows "$menu_title" && ! shows "$gap_title"; }
press alt+e "$gap" "exercise 2"
wait_for 15000 menu_instead_of_gaps || fail "after Alt+E in exercise 2 expected the menu again"
menu=${seen[$menu_title]}

# 6. "&End" ends the process with status 0 and takes every window with it.
press alt+e "$menu" "the menu"
poll_until 20000 process_gone "$zelmo_pid" || fail "the program still runs 20 s after Alt+E (End)"
wait "$zelmo_pid"
status=$?
zelmo_pid=""
((status == 0)) || fail "the program ended with status $status after End"
no_windows() { [ -z "$(client_windows)" ]; }
poll_until 2000 no_windows || fail "windows are left after the program ended"
if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$zelmo_log"; then
    fail "the sanitizers reported a fault"
fi
ok "Alt+E (End) on the menu ended the program with status 0, $(($(now_ms) - started)) ms after the start"

# libdbus's autolaunch (dbus-launch, where dbus-x11 is installed) names the bus it starts by an X
# selection, so the atom of that name exists on this private server once one was asked for.
if $without_bus; then
    command -v xlsatoms >/dev/null || fail "xlsatoms is missing (scripts/setup installs x11-utils)"
    launched=$(xlsatoms 2>/dev/null | grep -o '_DBUS_SESSION_BUS_SELECTION_[^ ]*')
    [ -z "$launched" ] || fail "a session bus was launched for the program on the display ($launched)"
    ok "no session bus was launched for the program"
fi
