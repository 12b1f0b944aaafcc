#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelmo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built program on an X server without a window manager, as in a kiosk or a bare
# classroom session, and checks what the X server shows: the background covers the whole screen,
# the menu stands centred over it with the splash gone, and End (Alt+E) ends the program with
# status 0.
#
# Usage: bare_x_smoke.bash PATH/TO/zelmo
set -uo pipefail

zelmo=${1:?usage: bare_x_smoke.bash PATH/TO/zelmo}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=x_session.bash
source "$here/x_session.bash"

screen_width=1280
screen_height=1024
splash_title="  About Zelmo!"
background_title="   Z E L M O  !"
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
    if [ -n "${DISPLAY:-}" ]; then
        echo "windows on screen:"
        visible_top_levels | sed 's/^/  /'
    fi
    [ -s "$zelmo_log" ] && { echo "--- program output"; cat "$zelmo_log"; }
    exit 1
}

ok() { echo "ok: $*"; }

# geometry_of TITLE: the geometry of the viewable top-level window titled exactly TITLE.
geometry_of() {
    local id title geometry
    while IFS=$'\t' read -r id title geometry; do
        [ "$title" = "$1" ] && { echo "$geometry"; return 0; }
    done < <(visible_top_levels)
    return 1
}

menu_over_background() {
    geometry_of "$menu_title" >/dev/null && geometry_of "$background_title" >/dev/null &&
        ! geometry_of "$splash_title" >/dev/null
}

start_x_session "${screen_width}x${screen_height}x24" none || fail "no X server"
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
    fail "a window manager runs on $DISPLAY"
[ -x "$zelmo" ] || fail "$zelmo is not an executable"
zelmo_log="$x_session_dir/zelmo.log"
"$zelmo" </dev/null >"$zelmo_log" 2>&1 &
zelmo_pid=$!

poll_until 20000 menu_over_background ||
    fail "expected the menu over the background without the splash"
background=$(geometry_of "$background_title")
[ "$background" = "${screen_width}x${screen_height}+0+0" ] ||
    fail "the background is $background, expected the whole screen ${screen_width}x${screen_height}+0+0"
ok "the background covers the screen: $background"

# Centred as the program centres it: (screen - window) / 2, the window with the frame a window
# manager would give it (a few pixels on each side, a caption above), which here nobody adds.
menu=$(geometry_of "$menu_title")
if [[ "$menu" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]]; then
    left_gap=$((BASH_REMATCH[3] * 2 + BASH_REMATCH[1] - screen_width))
    top_gap=$((BASH_REMATCH[4] * 2 + BASH_REMATCH[2] - screen_height))
    ((left_gap >= -16 && left_gap <= 0 && top_gap >= -40 && top_gap <= 0)) ||
        fail "the menu at $menu is not centred on the screen"
else
    fail "the menu's geometry \"$menu\" cannot be read"
fi
ok "the menu stands centred over it: $menu"

# Without a window manager the program gives the menu the keyboard itself.
xdotool key --clearmodifiers alt+e || fail "xdotool could not type alt+e"
poll_until 20000 process_gone "$zelmo_pid" || fail "the program still runs 20 s after Alt+E (End)"
wait "$zelmo_pid"
status=$?
zelmo_pid=""
((status == 0)) || fail "the program ended with status $status after End"
if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$zelmo_log"; then
    fail "the sanitizers reported a fault"
fi
ok "Alt+E (End) on the menu ended the program with status 0"
