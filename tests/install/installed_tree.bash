#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelmo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the built program into a private prefix and checks what lands there: every file is
# where a desktop expects it, the validators report nothing, and the source tree is REUSE
# compliant.
#
# Usage: installed_tree.bash BUILD_DIR SOURCE_DIR
set -uo pipefail

build=${1:?usage: installed_tree.bash BUILD_DIR SOURCE_DIR}
source_dir=${2:?usage: installed_tree.bash BUILD_DIR SOURCE_DIR}
prefix=$(mktemp -d "${TMPDIR:-/tmp}/zelmo-install.XXXXXX") || exit 1
trap 'rm -rf "$prefix"' EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }

# check WHAT COMMAND...: COMMAND must succeed and print nothing at all.
check_silent() {
    local what=$1 output
    shift
    if ! output=$("$@" 2>&1); then
        fail "$what failed:"$'\n'"$output"
    elif [ -n "$output" ]; then
        fail "$what printed:"$'\n'"$output"
    else
        ok "$what"
    fi
}

for tool in appstreamcli desktop-file-validate groff reuse; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/setup installs it)"; exit 1; }
done

cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }
expected=(
    bin/zelmo
    share/applications/org.example.Zelmo.desktop
    share/icons/hicolor/scalable/apps/org.example.Zelmo.svg
    share/metainfo/org.example.Zelmo.metainfo.xml
    share/man/man1/zelmo.1
    share/man/de/man1/zelmo.1
    share/man/hu/man1/zelmo.1
    share/doc/zelmo/guide.html
)
for file in "${expected[@]}"; do
    [ -f "$prefix/$file" ] || fail "$file is not installed"
done
ok "installed: ${expected[*]}"

# Without --pedantic: its one remark, that the ID has a capital (as the reverse-DNS convention
# for the last part wants), is no warning.
metainfo="$prefix/share/metainfo/org.example.Zelmo.metainfo.xml"
if ! output=$(appstreamcli validate --no-net --no-color "$metainfo" 2>&1) ||
    grep -qE '^[EW]:' <<<"$output"; then
    fail "appstreamcli validate --no-net:"$'\n'"$output"
else
    ok "appstreamcli validate --no-net"
fi
# The metainfo names the desktop entry and the icon that are installed.
grep -q '<launchable type="desktop-id">org.example.Zelmo.desktop</launchable>' "$metainfo" ||
    fail "the metainfo does not launch org.example.Zelmo.desktop"
grep -qx 'Icon=org.example.Zelmo' "$prefix"/share/applications/org.example.Zelmo.desktop ||
    fail "the desktop entry does not name the icon org.example.Zelmo"
screenshots=$(grep -c '<screenshot[ >]' "$metainfo")
((screenshots >= 5)) || fail "the metainfo has $screenshots screenshots, expected five at least"
for picture in $(sed -n 's|.*<image[^>]*>.*/\([^/<]*\)</image>.*|\1|p' "$metainfo"); do
    [ -f "$source_dir/docs/$picture" ] || fail "the screenshot $picture is not in docs/"
done

# The guide: every picture and page it points to is installed beside it, it holds the user part
# of the README and not the developer's, and the man page names it where it is.
guide="$prefix/share/doc/zelmo/guide.html"
links=$(grep -o -E '(src|href)="[^"#:]+"' "$guide" | sed -E 's/^(src|href)="(.*)"$/\2/' | sort -u)
[ -n "$links" ] || fail "the guide shows no picture"
for link in $links; do
    [ -f "$(dirname "$guide")/$link" ] || fail "the guide points to $link, which is not installed"
done
for heading in "How to use" "Keys" "Typing the Hungarian letters" "Under Wayland"; do
    grep -q "<h[1-3]>$heading</h[1-3]>" "$guide" || fail "the guide lacks the section \"$heading\""
done
for heading in "Two commands" "Installing for a class" "Building by hand" "Dependencies"; do
    grep -q "<h[1-3]>$heading</h[1-3]>" "$guide" && fail "the guide holds the section \"$heading\""
done
see_also=$(sed -n '/^\.SH "SEE ALSO"/,$p' "$prefix/share/man/man1/zelmo.1")
grep -qF "$guide" <<<"$see_also" || fail "the man page's SEE ALSO does not name $guide:"$'\n'"$see_also"
ok "the guide shows $(wc -w <<<"$links") installed picture(s) and the man page names it"

check_silent "desktop-file-validate" desktop-file-validate "$prefix"/share/applications/*.desktop
# -ww: every warning; -t: the key tables; -k: the UTF-8 of the German and Hungarian pages; the
# page as a UTF-8 terminal shows it (Hungarian letters).
groff_warnings() { groff -k -man -ww -t -Tutf8 "$1" 2>&1 >/dev/null; }
for page in man1 de/man1 hu/man1; do
    check_silent "groff -man -ww on the man page in $page" groff_warnings \
        "$prefix/share/man/$page/zelmo.1"
    grep -qF "$guide" "$prefix/share/man/$page/zelmo.1" ||
        fail "the man page in $page does not name $guide"
done

# The access keys each man page lists in its table, as man shows them at the section's indent
# ("Alt+L   Lösung"), are the captions of its language: the catalogue's translations, or for English the source texts they translate.
# The captions listed: context and source text, as the catalogues write them.
listed_captions=(
    "zelmo::Alap|&amp;End" "zelmo::Alap|&amp;Help" "zelmo::Sobre|&amp;OK"
    "ExerciseFrame|&amp;Start" "ExerciseFrame|&amp;Restart" "ExerciseFrame|S&amp;olution"
    "DirectObject|So&amp;lution" "ExerciseFrame|&amp;Help" "ExerciseFrame|&amp;Exit"
    "ExerciseFrame|&amp;Next" "ExerciseFrame|&amp;Plus" "ExerciseFrame|&amp;Char"
    "ExerciseFrame|&amp;Options"
)
# "Alt+L|Lösung" for each listed caption of a catalogue (its sources where the language is en).
captions_of() {
    local catalogue=$1 language=$2
    awk -v language="$language" -v wanted="$(printf '%s\n' "${listed_captions[@]}")" '
        BEGIN { n = split(wanted, list, "\n"); for (i = 1; i <= n; i++) want[list[i]] = 1 }
        /<name>/ { sub(/.*<name>/, ""); sub(/<\/name>.*/, ""); context = $0 }
        /<source>/ { sub(/.*<source>/, ""); sub(/<\/source>.*/, ""); source = $0 }
        /<translation>/ {
            text = $0; sub(/.*<translation>/, "", text); sub(/<\/translation>.*/, "", text)
            if ((context "|" source) in want) print (language == "en" ? source : text)
        }' "$catalogue" | sed 's/&amp;/\&/g' | while read -r caption; do
        letter=${caption#*&}
        letter=${letter:0:1}
        echo "Alt+${letter^^}|${caption/&/}"
    done | sort -u
}
for language in en de hu; do
    case $language in
    en) page=man1 section=KEYS catalogue=$source_dir/translations/zelmo_de.ts ;;
    de) page=de/man1 section=TASTEN catalogue=$source_dir/translations/zelmo_de.ts ;;
    hu) page=hu/man1 section=BILLENTYŰK catalogue=$source_dir/translations/zelmo_hu.ts ;;
    esac
    # A tag stands at the page's indent: 7 columns up to groff 1.23, 5 from groff 1.24 on.
    shown_keys=$(groff -k -man -t -Tutf8 -rcR=1 "$prefix/share/man/$page/zelmo.1" 2>/dev/null |
        sed -e 's/\x1b\[[0-9;]*m//g' -e 's/.\x08//g' | sed -n "/^$section\$/,/^[^ ]/p" |
        sed -n -E 's/^ {3,8}(Alt\+[^ ]+)  +([^ ]+( [^ ]+)*)(  .*)?$/\1|\2/p' | sort -u)
    expected_keys=$(captions_of "$catalogue" "$language")
    if [ -n "$shown_keys" ] && [ "$shown_keys" = "$expected_keys" ]; then
        ok "the $language man page lists the access keys of its interface"
    else
        fail "the $language man page lists the keys:"$'\n'"$shown_keys"$'\n'"its captions have:"$'\n'"$expected_keys"
    fi
done
grep -q "keys of the English interface" "$prefix/share/man/man1/zelmo.1" ||
    fail "the English man page does not say that its keys are those of the English interface"

# The key table as man shows it (one long page), in each language: its four headings, then its
# nine rows, one after the other, the columns apart.
key_rows="' | á | \" | Á
; | é | : | É
\` | í | ~ | Í
= | ó | + | Ó
0 | ö | ) | Ö
[ | ő | { | Ő
] | ú | } | Ú
- | ü | _ | Ü
\\ | ű | | | Ű"
for page_and_headings in "man1|Key | Letter | With Shift | Letter" \
    "de/man1|Taste | Buchstabe | Mit Umschalt | Buchstabe" \
    "hu/man1|Billentyű | Betű | Shifttel | Betű"; do
    page="$prefix/share/man/${page_and_headings%%|*}/zelmo.1"
    headings=${page_and_headings#*|}
    heading_line=${headings// | /  *}
    shown_table=$(preconv -e UTF-8 "$page" | groff -man -t -Tutf8 -rcR=1 2>/dev/null |
        sed -n "/^ *$heading_line *\$/,/^ *\$/p" | sed -e 's/^ *//' -e 's/   */ | /g' -e '/^$/d')
    if [ "$shown_table" = "$headings"$'\n'"$key_rows" ]; then
        ok "the key table of ${page#"$prefix/"} has its four headings and nine rows"
    else
        fail "the key table of ${page#"$prefix/"} shows:"$'\n'"$shown_table"
    fi
done

# In a git work tree reuse skips what git ignores (the build folders); elsewhere it reads every
# file, so it gets a copy of the tree without them.
lint_dir=$source_dir
if ! git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    lint_dir="$prefix/source"
    mkdir -p "$lint_dir"
    (cd "$source_dir" && tar --exclude=./build --exclude='./build-*' --exclude='./obj-*' -cf - .) |
        tar -xf - -C "$lint_dir"
fi
if reuse_output=$(cd "$lint_dir" && reuse lint 2>&1); then
    ok "reuse lint"
else
    fail "reuse lint:"$'\n'"$reuse_output"
fi

((failures == 0)) || { echo "$failures check(s) failed"; exit 1; }
