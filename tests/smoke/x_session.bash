# SPDX-FileCopyrightText: 2026 The Zelmo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A private X11 session for running Zelmo as a user would see it: Xvfb on a free display with
# openbox as the window manager, and a few ways of reading what the window manager knows about
# the windows on it. Sourced (not run) by the smoke test, the README screenshot script and the
# start-up benchmark driver; every wait is bounded, and only processes started here are stopped.

x_session_dir=""
xvfb_pid=""
openbox_pid=""
compositor_pid=""
cover_pid=""
cover_id=""

# Milliseconds of wall-clock time, from bash's own clock (no process started).
now_ms() {
    local micros=${EPOCHREALTIME/[.,]/}
    echo $((micros / 1000))
}

x_session_fail() {
    echo "x session: $*" >&2
    [ -n "$x_session_dir" ] && for log in "$x_session_dir"/*.log; do
        [ -s "$log" ] && { echo "--- ${log##*/}" >&2; tail -n 20 "$log" >&2; }
    done
    return 1
}

# poll_until TIMEOUT_MS COMMAND...: runs COMMAND every 20 ms until it succeeds (status 0) or
# TIMEOUT_MS have passed (status 1).
poll_until() {
    local timeout=$1
    shift
    local deadline=$(($(now_ms) + timeout))
    until "$@"; do
        (($(now_ms) >= deadline)) && return 1
        sleep 0.02
    done
}

_xvfb_ready() { [ -s "$x_session_dir/display" ] || ! kill -0 "$xvfb_pid" 2>/dev/null; }
_wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

_display_answers() { xprop -root >/dev/null 2>&1; }

# _try_x_session SCREEN WINDOW_MANAGER: one attempt at Xvfb and openbox (or no window manager).
_try_x_session() {
    local number=""
    : >"$x_session_dir/display"
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$x_session_dir/display" \
        </dev/null >"$x_session_dir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    poll_until 10000 _xvfb_ready
    read -r number <"$x_session_dir/display" 2>/dev/null || true
    [[ "$number" =~ ^[0-9]+$ ]] && kill -0 "$xvfb_pid" 2>/dev/null || return 1
    export DISPLAY=":$number"
    poll_until 5000 _display_answers || return 1

    [ "$2" = none ] && return 0
    openbox --sm-disable </dev/null >"$x_session_dir/openbox.log" 2>&1 &
    openbox_pid=$!
    poll_until 10000 _wm_ready
}

# start_x_session [SCREEN [WINDOW_MANAGER]]: starts Xvfb (SCREEN as WIDTHxHEIGHTxDEPTH,
# 1280x1024x24 by default) on a display it picks itself, then openbox on it (WINDOW_MANAGER
# "none": no window manager, as in a kiosk), and exports DISPLAY for what follows. When other
# servers start or stop at the same moment the display picked may turn out unusable, so a failed
# attempt is made again, twice at most.
start_x_session() {
    local screen=${1:-1280x1024x24} window_manager=${2:-openbox} tool attempt
    for tool in Xvfb openbox xprop xwininfo xdotool; do
        command -v "$tool" >/dev/null || x_session_fail "$tool is missing (scripts/setup installs it)" || return 1
    done
    x_session_dir=$(mktemp -d "${TMPDIR:-/tmp}/zelmo-x.XXXXXX") || return 1
    # The programs started here use X11, whatever the calling environment says.
    unset WAYLAND_DISPLAY
    export QT_QPA_PLATFORM=xcb
    export XDG_RUNTIME_DIR="$x_session_dir/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"

    for attempt in 1 2 3; do
        _try_x_session "$screen" "$window_manager" && return 0
        stop_pid "$openbox_pid"
        stop_pid "$xvfb_pid"
        openbox_pid="" xvfb_pid=""
    done
    x_session_fail "no Xvfb with $window_manager after $attempt attempts (last display ${DISPLAY:-none})"
}

process_gone() { ! kill -0 "$1" 2>/dev/null; }

# stop_pid PID: ends a process started by this shell, politely first, and reaps it.
stop_pid() {
    local pid=$1
    [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null || return 0
    kill -TERM "$pid" 2>/dev/null
    poll_until 2000 process_gone "$pid" || kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null || true
}

stop_x_session() {
    stop_pid "$cover_pid"
    stop_pid "$compositor_pid"
    stop_pid "$openbox_pid"
    stop_pid "$xvfb_pid"
    cover_pid="" cover_id="" compositor_pid="" openbox_pid="" xvfb_pid=""
    [ -n "$x_session_dir" ] && rm -rf "$x_session_dir"
    x_session_dir=""
}

# client_windows: the ids of the windows the window manager manages, in mapping order.
client_windows() {
    xprop -root _NET_CLIENT_LIST 2>/dev/null | sed -n 's/^.*# *//p' | tr ',' ' '
}

# window_title ID: the window's title (_NET_WM_NAME) exactly, spaces included.
window_title() {
    xprop -id "$1" -notype _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p'
}

# window_states ID: the atoms of the window's _NET_WM_STATE, one a line.
window_states() {
    xprop -id "$1" -notype _NET_WM_STATE 2>/dev/null |
        sed -n 's/^_NET_WM_STATE = //p' | tr ',' '\n' | tr -d ' '
}

# window_place ID: where the window's inside stands on the screen, as "X,Y".
window_place() {
    xwininfo -id "$1" 2>/dev/null |
        awk '/Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF } END { print x "," y }'
}

window_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

active_window() {
    xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | sed -n 's/^.*# *\(0x[0-9a-f]*\).*$/\1/p'
}

# visible_windows: one line "ID<TAB>TITLE" for each managed window that is viewable now.
visible_windows() {
    local id title
    for id in $(client_windows); do
        title=$(window_title "$id")
        window_viewable "$id" && printf '%s\t%s\n' "$id" "$title"
    done
}

# visible_top_levels: one line "ID<TAB>TITLE<TAB>WIDTHxHEIGHT+X+Y" for each viewable window that
# is a child of the root, as the X server knows them (needs no window manager).
visible_top_levels() {
    local id title geometry
    while IFS=$'\t' read -r id title geometry; do
        window_viewable "$id" && printf '%s\t%s\t%s\n' "$id" "$title" "$geometry"
    done < <(xwininfo -root -children 2>/dev/null |
        sed -n 's/^ *\(0x[0-9a-f]*\) "\(.*\)": ([^)]*) *\([0-9]*x[0-9]*+-*[0-9]*+-*[0-9]*\) .*$/\1\t\2\t\3/p')
}

# find_visible TITLE: prints the id of the viewable window titled exactly TITLE; status 1 if none.
find_visible() {
    local id title
    while IFS=$'\t' read -r id title; do
        [ "$title" = "$1" ] && { echo "$id"; return 0; }
    done < <(visible_windows)
    return 1
}

_compositor_ready() { xwininfo -root -children 2>/dev/null | grep -q '"xcompmgr"'; }

# start_compositor: starts xcompmgr, a compositing manager, on the session (after the window
# manager). Under it the server reports every window as unobscured, however it is covered.
start_compositor() {
    command -v xcompmgr >/dev/null || x_session_fail "xcompmgr is missing (scripts/setup installs it)" || return 1
    xcompmgr </dev/null >"$x_session_dir/xcompmgr.log" 2>&1 &
    compositor_pid=$!
    # Its window for the compositing manager's selection, taken as it starts.
    poll_until 5000 _compositor_ready || x_session_fail "xcompmgr did not start"
}

# top_of_stacking: the id of the managed window stacked highest, as 0x... (the window manager's
# _NET_CLIENT_LIST_STACKING runs bottom to top).
top_of_stacking() {
    xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | sed -n 's/^.*[#,] *\(0x[0-9a-f]*\)$/\1/p'
}

_cover_found() {
    cover_id=$(xdotool search --name '^zelmo cover$' 2>/dev/null | head -n 1)
    [ -n "$cover_id" ] && cover_id=$(printf '0x%x' "$cover_id")
}
_cover_on_top() { [ "$(top_of_stacking)" = "$cover_id" ] && window_viewable "$cover_id"; }

# cover_screen: maps a plain window (xmessage) over the whole screen, kept above like the
# program's own windows and stacked over them, and sets cover_id to its id. uncover_screen
# closes it.
cover_screen() {
    local size tool
    for tool in xmessage wmctrl; do
        command -v "$tool" >/dev/null || x_session_fail "$tool is missing (scripts/setup installs it)" || return 1
    done
    size=$(xwininfo -root 2>/dev/null | awk '/Width:/ { w = $NF } /Height:/ { h = $NF } END { print w "x" h }')
    xmessage -geometry "$size+0+0" -title "zelmo cover" " " </dev/null >"$x_session_dir/cover.log" 2>&1 &
    cover_pid=$!
    poll_until 5000 _cover_found || x_session_fail "the covering window did not come" || return 1
    poll_until 5000 window_viewable "$cover_id" || x_session_fail "the covering window is not mapped" || return 1
    wmctrl -i -r "$cover_id" -b add,above
    poll_until 5000 _cover_on_top || x_session_fail "the covering window is not stacked on top"
}

uncover_screen() {
    stop_pid "$cover_pid"
    cover_pid="" cover_id=""
}
