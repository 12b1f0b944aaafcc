#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelmo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the interface-font test in a private X11 session (Xvfb with openbox) under a font
# configuration that holds only the fonts the Debian package depends on, as on a minimal system
# with nothing but the package installed. The pictures the test takes are left in PICTURE_DIR.
#
# Usage: fonts_smoke.bash PATH/TO/test_interface_fonts SOURCE_DIR PICTURE_DIR
set -uo pipefail

test_program=${1:?usage: fonts_smoke.bash TEST_PROGRAM SOURCE_DIR PICTURE_DIR}
source_dir=${2:?usage: fonts_smoke.bash TEST_PROGRAM SOURCE_DIR PICTURE_DIR}
picture_dir=${3:?usage: fonts_smoke.bash TEST_PROGRAM SOURCE_DIR PICTURE_DIR}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=x_session.bash
source "$here/x_session.bash"
trap stop_x_session EXIT

fail() { echo "FAIL: $*"; exit 1; }

# The font packages among the binary package's dependencies, and the folders their faces are in.
# A dependency may name alternatives ("fonts-liberation (>= 1:2) | fonts-liberation2": the same
# faces are in one package or the other, as the release has it): the first installed one that
# holds faces counts.
font_groups=$(sed -n '/^Package: zelmo$/,/^$/{/^Depends:/p}' "$source_dir/debian/control" |
    sed 's/^Depends://' | tr ',' '\n' | grep 'fonts-' | sed 's/[[:space:]]//g')
[ -n "$font_groups" ] || fail "debian/control names no font package among the dependencies"
font_dirs=()
font_packages=""
for group in $font_groups; do
    dirs=""
    for alternative in ${group//|/ }; do
        package=${alternative%%(*}
        if [[ "$alternative" =~ \((>=|<=|>>|<<|=)(.*)\)$ ]]; then
            version=$(dpkg-query -W -f='${Version}' "$package" 2>/dev/null) || continue
            relation=${BASH_REMATCH[1]}
            case "$relation" in '>=') relation=ge ;; '<=') relation=le ;; '>>') relation=gt ;; '<<') relation=lt ;; '=') relation=eq ;; esac
            dpkg --compare-versions "$version" "$relation" "${BASH_REMATCH[2]}" || continue
        fi
        dirs=$(dpkg-query -L "$package" 2>/dev/null | grep -E '\.(ttf|otf)$' | xargs -r -n1 dirname | sort -u)
        [ -n "$dirs" ] && break
    done
    [ -n "$dirs" ] || fail "none of $group is installed with its faces (scripts/setup installs it)"
    font_packages+=" $package"
    mapfile -t -O "${#font_dirs[@]}" font_dirs <<<"$dirs"
done
echo "the package's fonts: $font_packages (${font_dirs[*]})"

start_x_session 1280x1024x24 || fail "no X11 session"
# The system's rules of fontconfig, but only those faces; no user folder, a private cache.
export HOME="$x_session_dir/home"
mkdir -p "$HOME"
export FONTCONFIG_FILE="$x_session_dir/fonts.conf"
{
    echo '<?xml version="1.0"?>'
    echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
    echo '<fontconfig>'
    for dir in "${font_dirs[@]}"; do echo "  <dir>$dir</dir>"; done
    echo "  <cachedir>$x_session_dir/font-cache</cachedir>"
    echo '  <include ignore_missing="yes">/etc/fonts/conf.d</include>'
    echo '</fontconfig>'
} >"$FONTCONFIG_FILE"

mkdir -p "$picture_dir"
export ZELMO_FONT_PICTURES="$picture_dir"
"$test_program" </dev/null
