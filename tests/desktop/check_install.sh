#!/usr/bin/env bash
# Installs a build tree into a temporary prefix and checks what a user gets: the programs, the
# launcher, menu entries that validate and name the launcher, and the icons; then that the
# launcher starts a program in ~/Veldor, made if missing.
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
# ctest keeps its log of this very run in Testing/.
changed=$(find "$build" -type f -newer "$tmp/before-install" ! -name install_manifest.txt \
    ! -path "$build/Testing/*")
[ -z "$changed" ] || fail "installing wrote into the build tree:"$'\n'"$changed"
expected="bin/tabslip
bin/veldor
bin/veldor-launch
share/applications/tabslip.desktop
share/applications/veldor.desktop
share/icons/hicolor/scalable/apps/tabslip.svg
share/icons/hicolor/scalable/apps/veldor.svg"
actual=$(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$actual" = "$expected" ] || fail "installed files:"$'\n'"$actual"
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

# The launcher starts the program beside it in ~/Veldor with the switch it was given.
fake="$tmp/fake"
mkdir -p "$fake"
cp "$prefix/bin/veldor-launch" "$fake/"
printf '#!/bin/sh\necho "$(pwd) $*"\n' >"$fake/tabslip"
chmod +x "$fake/tabslip"
started=$(HOME="$tmp/home" "$fake/veldor-launch" tabslip /S)
[ "$started" = "$tmp/home/Veldor /S" ] || fail "launcher started: $started"
HOME="$tmp/home2" QT_QPA_PLATFORM=offscreen "$prefix/bin/veldor-launch" tabslip /P ||
    fail "the installed tabslip did not start"
[ -d "$tmp/home2/Veldor" ] || fail "no ~/Veldor made"
status=0
"$prefix/bin/veldor-launch" other 2>/dev/null || status=$?
[ $status -eq 2 ] || fail "the launcher takes a program it is not made for: exit $status"
echo "install tree: passed"
