#!/usr/bin/env bash
# Installs a build tree into a temporary prefix and checks what a user gets: the programs, the
# launcher, menu entries that validate and name the launcher, the icons, software centre
# metadata that validates, manual pages and the demo landscapes; that the programs answer
# --help and --version without a display, and show their icons on one; then that the launcher
# starts a program in ~/Veldor with its memos there, and fills a missing ~/Veldor for a first
# start without ever touching an existing one.
set -euo pipefail
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

prefix="$tmp/my prefix" # a blank in the path, as home folders may have
touch "$tmp/before-install"
cmake --install "$build" --prefix "$prefix" >/dev/null
# Installing leaves the build tree as it was, but for CMake's own list of what it installed;
# ctest keeps its log of this very run in Testing/, the suites running beside this one their
# results in test-results/, and the release package's check its tree in release-package/.
changed=$(find "$build" -type f -newer "$tmp/before-install" ! -name install_manifest.txt \
    ! -path "$build/Testing/*" ! -path "$build/test-results/*" ! -path "$build/release-package/*")
[ -z "$changed" ] || fail "installing wrote into the build tree:"$'\n'"$changed"
icon_sizes="16 24 32 48 64 128 256"
expected="bin/tabslip
bin/veldor
bin/veldor-launch
lib/veldor/libveldor_almanac.so
lib/veldor/libveldor_printing.so
libexec/veldor/veldor-first-run
share/applications/tabslip.desktop
share/applications/veldor.desktop
share/doc/veldor/changelog.gz
share/doc/veldor/copyright
share/icons/hicolor/scalable/apps/tabslip.svg
share/icons/hicolor/scalable/apps/veldor.svg
share/man/ja/man1/tabslip.1.gz
share/man/ja/man1/veldor-launch.1.gz
share/man/ja/man1/veldor.1.gz
share/man/man1/tabslip.1.gz
share/man/man1/veldor-launch.1.gz
share/man/man1/veldor.1.gz
share/metainfo/io.github.veldor.Tabslip.metainfo.xml
share/metainfo/io.github.veldor.Veldor.metainfo.xml"
expected=$(for size in $icon_sizes; do
    echo "share/icons/hicolor/${size}x$size/apps/veldor.png"
    echo "share/icons/hicolor/${size}x$size/apps/tabslip.png"
done | cat - <(echo "$expected") | LC_ALL=C sort)
actual=$(cd "$prefix" && find . -type f -not -path './share/veldor/pictures/*' | sed 's|^\./||' |
    LC_ALL=C sort)
[ "$actual" = "$expected" ] || fail "installed files:"$'\n'"$actual"
landscapes=$(find "$prefix/share/veldor/pictures" -name '*.jpg' | wc -l)
[ "$landscapes" -eq 21 ] || fail "$landscapes demo landscapes installed, not 21"
for program in veldor tabslip veldor-launch; do
    [ -x "$prefix/bin/$program" ] || fail "bin/$program is not executable"
done

declare -A categories=([veldor]="Office;Calendar;" [tabslip]="Utility;")
declare -A switch=([veldor]="" [tabslip]=" /S")
for entry in veldor tabslip; do
    file="$prefix/share/applications/$entry.desktop"
    report=$(desktop-file-validate "$file" 2>&1) || fail "$entry.desktop: $report"
    [ -z "$report" ] || fail "$entry.desktop: $report"
    grep -qxF "Exec=\"$prefix/bin/veldor-launch\" $entry${switch[$entry]}" "$file" ||
        fail "$entry.desktop does not start the installed launcher"
    grep -qxF "Categories=${categories[$entry]}" "$file" || fail "$entry.desktop categories"
    grep -qxF "Icon=$entry" "$file" || fail "$entry.desktop icon"
    for key in 'Name\[ja\]' 'Comment\[ja\]'; do
        grep -qP "^$key=.*[\x{3040}-\x{30FF}\x{4E00}-\x{9FFF}]" "$file" ||
            fail "$entry.desktop has no Japanese $key"
    done
done

# Each PNG icon is of the size its folder names (width and height stand at bytes 16 to 23).
for size in $icon_sizes; do
    for program in veldor tabslip; do
        png="$prefix/share/icons/hicolor/${size}x$size/apps/$program.png"
        read -r width height < <(od -An -tu4 --endian=big -j16 -N8 "$png")
        [ "$width $height" = "$size $size" ] || fail "$png is ${width}x$height"
    done
done

# The software centre entries validate, start the menu entries and name the licence.
report=$(appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml 2>&1) ||
    fail "metainfo:"$'\n'"$report"
declare -A component=([veldor]=Veldor [tabslip]=Tabslip)
for entry in veldor tabslip; do
    file="$prefix/share/metainfo/io.github.veldor.${component[$entry]}.metainfo.xml"
    grep -qF "<launchable type=\"desktop-id\">$entry.desktop</launchable>" "$file" ||
        fail "$file does not start $entry.desktop"
    grep -qF '<project_license>MIT</project_license>' "$file" || fail "$file licence"
    for key in name summary; do
        grep -qP "^ *<$key xml:lang=\"ja\">.*[\x{3040}-\x{30FF}\x{4E00}-\x{9FFF}]" "$file" ||
            fail "$file has no Japanese $key"
    done
done

# --help and --version answer on standard output and end, before anything needs a display;
# Tabslip's other switches still end it at once without a word.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
for program in veldor tabslip; do
    answer=$(cd "$tmp" && env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb \
        "$prefix/bin/$program" --version) ||
        fail "$program --version failed"
    [ "$answer" = "$program $version" ] || fail "$program --version: $answer"
    answer=$(cd "$tmp" && env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb \
        "$prefix/bin/$program" --help) ||
        fail "$program --help failed"
    grep -q "^Usage: $program" <<<"$answer" || fail "$program --help: $answer"
done
for switch in /P -h --helpme; do
    answer=$(cd "$tmp" && QT_QPA_PLATFORM=offscreen "$prefix/bin/tabslip" "$switch" 2>/dev/null) ||
        fail "tabslip $switch failed"
    [ -z "$answer" ] || fail "tabslip $switch said: $answer"
done

# The launcher starts the program beside it in ~/Veldor with the switch it was given, and tells
# Tabslip to keep its memos there.
fake="$tmp/fake"
mkdir -p "$fake"
cp "$prefix/bin/veldor-launch" "$fake/"
printf '#!/bin/sh\necho "$(pwd) $TABSLIP_MEMO_DIR $*"\n' >"$fake/tabslip"
chmod +x "$fake/tabslip"
started=$(HOME="$tmp/home" "$fake/veldor-launch" tabslip /S)
[ "$started" = "$tmp/home/Veldor $tmp/home/Veldor /S" ] || fail "launcher started: $started"

# Line n of a data file, without its CR.
line() { sed -n "$2{s/\r\$//;p}" "$1"; }
launch() { HOME=$1 QT_QPA_PLATFORM=offscreen "$prefix/bin/veldor-launch" tabslip /P; }

# No pictures of one's own: the demo landscapes as the monthly pictures.
launch "$tmp/home2" || fail "the installed tabslip did not start"
settings="$tmp/home2/Veldor/VELDOR.DEF"
[ "$(line "$settings" 1)" = 1 ] || fail "first start without pictures: mode $(line "$settings" 1)"
[ "$(line "$settings" 2)" = "$prefix/share/veldor/pictures/month01.jpg" ] ||
    fail "first start without pictures: slot 1 is $(line "$settings" 2)"
[ -f "$tmp/home2/Veldor/VELDOR.INI" ] || fail "no holiday choice written"

# Pictures in ~/Pictures: a daily list of them.
mkdir -p "$tmp/home3/Pictures"
cp "$prefix/share/veldor/pictures/fixed.jpg" "$tmp/home3/Pictures/photo 1.jpg"
launch "$tmp/home3" || fail "the installed tabslip did not start"
[ "$(line "$tmp/home3/Veldor/VELDOR.DEF" 1)" = 5 ] || fail "first start with pictures: not daily"
[ "$(line "$tmp/home3/Veldor/DAYCAL.DEF" 5)" = "$tmp/home3/Pictures/photo 1.jpg" ] ||
    fail "first start with pictures: daily list $(cat "$tmp/home3/Veldor/DAYCAL.DEF")"

# An existing ~/Veldor, even an empty one, stays as it is.
mkdir -p "$tmp/home4/Veldor" "$tmp/home4/Pictures"
cp "$prefix/share/veldor/pictures/fixed.jpg" "$tmp/home4/Pictures/"
launch "$tmp/home4" || fail "the installed tabslip did not start"
[ -z "$(ls -A "$tmp/home4/Veldor")" ] || fail "an existing ~/Veldor was filled"
# Started from the menu on a display, each program's window carries its icon (on X, whatever
# platform the other tests use).
for program in veldor tabslip; do
    icon=$(HOME="$tmp/home5" XDG_DATA_DIRS="$prefix/share:/usr/share" QT_QPA_PLATFORM=xcb xvfb-run -a \
        bash "$(dirname "$0")/window_icon.sh" "$program" "$prefix/bin/veldor-launch" "$program" ${switch[$program]}) ||
        fail "$program showed no window: $icon"
    grep -qP '^_NET_WM_ICON\(CARDINAL\) =\s*Icon \(\d+ x \d+\)' <<<"$icon" || fail "$program window icon: $icon"
done

status=0
"$prefix/bin/veldor-launch" other 2>/dev/null || status=$?
[ $status -eq 2 ] || fail "the launcher takes a program it is not made for: exit $status"
echo "install tree: passed"
