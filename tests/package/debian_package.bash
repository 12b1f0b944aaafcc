#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelmo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Copies the source tree (the files git knows) into a private folder, builds the binary package
# there with dpkg-buildpackage, and checks it: the files a user needs are in it, the binary is
# stripped, the library dependencies were found, and lintian reports no error and no warning.
#
# Usage: debian_package.bash SOURCE_DIR
set -uo pipefail

source_dir=${1:?usage: debian_package.bash SOURCE_DIR}
work=$(mktemp -d "${TMPDIR:-/tmp}/zelmo-deb.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }

for tool in dpkg-buildpackage dh lintian readelf git; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/setup installs it)"; exit 1; }
done

# The package is built from the tracked files only, never from a build folder left in the tree.
tree="$work/zelmo"
mkdir -p "$tree"
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$source_dir" && git ls-files -z | xargs -0 cp --parents -t "$tree") ||
        { echo "FAIL: could not copy the source tree"; exit 1; }
else
    (cd "$source_dir" && tar --exclude=./build --exclude='./build-*' -cf - .) | tar -xf - -C "$tree" ||
        { echo "FAIL: could not copy the source tree"; exit 1; }
fi

# A repository of its own, so that what the build leaves can be told from the source.
git -C "$tree" init -q && git -C "$tree" add -A &&
    git -C "$tree" -c user.name=test -c user.email=test@example.org commit -q -m source ||
    { echo "FAIL: could not make a repository of the copied tree"; exit 1; }

echo "building the package in $tree"
if ! (cd "$tree" && DEB_BUILD_OPTIONS="parallel=$(nproc) noddebs" \
        dpkg-buildpackage -us -uc -b </dev/null >"$work/build.log" 2>&1); then
    tail -n 40 "$work/build.log"
    echo "FAIL: dpkg-buildpackage"
    exit 1
fi
ok "dpkg-buildpackage -us -uc -b"
left=$(git -C "$tree" status --porcelain)
[ -z "$left" ] && ok ".gitignore covers what the package build leaves in the tree" ||
    fail "the package build leaves files that .gitignore does not cover:"$'\n'"$left"

debs=("$work"/zelmo_*.deb)
deb=${debs[0]}
[ -f "$deb" ] || { echo "FAIL: no zelmo_*.deb was built"; exit 1; }
contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for file in ./usr/bin/zelmo ./usr/share/man/man1/zelmo.1.gz ./usr/share/doc/zelmo/copyright \
    ./usr/share/doc/zelmo/changelog.gz ./usr/share/applications/org.example.Zelmo.desktop \
    ./usr/share/icons/hicolor/scalable/apps/org.example.Zelmo.svg \
    ./usr/share/metainfo/org.example.Zelmo.metainfo.xml ./usr/share/doc/zelmo/guide.html; do
    grep -qxF "$file" <<<"$contents" || fail "the package lacks $file"
done
ok "$(basename "$deb") holds the program, its man page and guide, desktop files, copyright and changelog"

dpkg-deb -x "$deb" "$work/unpacked"
# The guide's pictures come with it, and the man page names the guide where the package puts it.
guide=/usr/share/doc/zelmo/guide.html
for picture in $(grep -o 'src="[^"]*"' "$work/unpacked$guide" | sed 's/^src="\(.*\)"$/\1/'); do
    [ -f "$work/unpacked/usr/share/doc/zelmo/$picture" ] || fail "the guide's picture $picture is not in the package"
done
zcat "$work/unpacked/usr/share/man/man1/zelmo.1.gz" | sed -n '/^\.SH "SEE ALSO"/,$p' | grep -qF "$guide" ||
    fail "the man page's SEE ALSO does not name $guide"
ok "the guide and its pictures are in /usr/share/doc/zelmo, and the man page names it"
if readelf -S "$work/unpacked/usr/bin/zelmo" | grep -qE '\.(debug_info|symtab)'; then
    fail "usr/bin/zelmo is not stripped"
else
    ok "usr/bin/zelmo is stripped"
fi
depends=$(dpkg-deb -f "$deb" Depends)
grep -q 'libqt6widgets6' <<<"$depends" && grep -q 'libc6' <<<"$depends" ||
    fail "the dependencies were not found by shlibdeps: $depends"
ok "Depends: $depends"

# Every tag is shown (pedantic and informational ones too); errors and warnings fail the test.
lintian_output=$(lintian --pedantic --info --display-info --fail-on error,warning "$deb" 2>&1)
lintian_status=$?
tags=$(grep -E '^[A-Z]: ' <<<"$lintian_output")
[ -n "$tags" ] && echo "lintian says:"$'\n'"$tags"
if ((lintian_status != 0)) || grep -qE '^[EW]: ' <<<"$tags"; then
    fail "lintian reports errors or warnings:"$'\n'"$lintian_output"
else
    ok "lintian: no error, no warning"
fi

((failures == 0)) || { echo "$failures check(s) failed"; exit 1; }
