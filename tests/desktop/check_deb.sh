#!/usr/bin/env bash
# Builds the Debian package of a build tree with cpack and checks its control fields and file
# list, and that every library the programs load comes from a package it depends on. The package
# of a release tree is checked as users get it: hardened and stripped binaries, and lintian,
# where it is installed, reporting no error and no warning.
set -euo pipefail
build=$(cd "$1" && pwd)
release=false
grep -qx 'CMAKE_BUILD_TYPE:STRING=Release' "$build/CMakeCache.txt" && release=true
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

(cd "$build" && cpack -G DEB -B "$tmp" >/dev/null)
debs=("$tmp"/veldor_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no single veldor_*.deb: ${debs[*]}"
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = veldor ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture"
grep -qE '<[^@ ]+@[^> ]+>$' <<<"$(dpkg-deb -f "$deb" Maintainer)" || fail "maintainer without address"
recommends=$(dpkg-deb -f "$deb" Recommends)
for package in fcitx5-mozc fcitx5-frontend-qt6 ibus-mozc; do
    grep -qw -- "$package" <<<"$recommends" || fail "Recommends lacks $package: $recommends"
done
# The input method: a standard system with a Japanese one for Qt 6 has every recommendation
# met, and one with IBus alone is not given fcitx5 beside it (apt takes an unmet group's first
# choice).
groups=$(tr ',' '\n' <<<"$recommends" | sed 's/([^)]*)//g; s/ //g')
declare -A systems=([ibus]="whiptail ibus ibus-mozc"
    [fcitx5]="whiptail fcitx5 fcitx5-mozc fcitx5-frontend-qt6" [ibus-alone]="whiptail ibus")
for system in "${!systems[@]}"; do
    while read -r group; do
        met=false
        for package in ${systems[$system]}; do
            grep -qx -- "$package" <<<"$(tr '|' '\n' <<<"$group")" && met=true
        done
        $met && continue
        [ "$system" = ibus-alone ] || fail "Recommends $group: more for a system with $system"
        [[ "${group%%|*}" != fcitx5* ]] || fail "Recommends $group: fcitx5 beside IBus"
    done <<<"$groups"
done
depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',' '\n' <<<"$depends" | sed 's/(.*)//; s/ //g')
for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 qt6-qpa-plugins \
    qt6-translations-l10n libicu72 libxcb1 fonts-ipafont-gothic fonts-ipafont-mincho; do
    grep -qx "$package" <<<"$names" || fail "Depends lacks $package: $depends"
done

files=$(dpkg-deb -c "$deb" | awk '{print $1, $6}')
for file in usr/bin/veldor usr/bin/tabslip usr/bin/veldor-launch \
    usr/libexec/veldor/veldor-first-run; do
    grep -qx -- "-rwxr-xr-x ./$file" <<<"$files" || fail "$file missing or not executable"
done
# The printing and almanac modules, in the program's own library folder.
module=$(grep -o '\./usr/lib/\(.*/\)\?veldor/libveldor_printing\.so$' <<<"$files" | cut -c3-) ||
    fail "the printing module is missing"
almanac_module=$(grep -o '\./usr/lib/\(.*/\)\?veldor/libveldor_almanac\.so$' <<<"$files" | cut -c3-) ||
    fail "the almanac module is missing"
for file in usr/share/applications/veldor.desktop usr/share/applications/tabslip.desktop \
    usr/share/icons/hicolor/scalable/apps/veldor.svg usr/share/icons/hicolor/scalable/apps/tabslip.svg \
    usr/share/icons/hicolor/48x48/apps/veldor.png usr/share/icons/hicolor/48x48/apps/tabslip.png \
    usr/share/metainfo/io.github.veldor.Veldor.metainfo.xml \
    usr/share/metainfo/io.github.veldor.Tabslip.metainfo.xml \
    usr/share/doc/veldor/copyright usr/share/doc/veldor/changelog.gz \
    usr/share/veldor/pictures/month01.jpg usr/share/veldor/pictures/fixed.jpg; do
    grep -qx -- "-rw-r--r-- ./$file" <<<"$files" || fail "$file missing"
done
for page in veldor tabslip veldor-launch; do
    for dir in usr/share/man/man1 usr/share/man/ja/man1; do
        grep -qx -- "-rw-r--r-- ./$dir/$page.1.gz" <<<"$files" || fail "no manual page $dir/$page.1.gz"
    done
done
dpkg-deb -x "$deb" "$tmp/root"
grep -qxF 'Exec="/usr/bin/veldor-launch" veldor' "$tmp/root/usr/share/applications/veldor.desktop" ||
    fail "the menu entry does not start /usr/bin/veldor-launch"

# Each library the programs need belongs to a package in Depends. The sanitizer runtimes of a
# test build are left aside: a release build does not link them.
binaries=("$tmp/root/usr/bin/veldor" "$tmp/root/usr/bin/tabslip" "$tmp/root/$module"
    "$tmp/root/$almanac_module")
libraries=$(for binary in "${binaries[@]}"; do
    objdump -p "$binary" | awk '/NEEDED/ {print $2}'
done | grep -v -e '^libasan\.so' -e '^libubsan\.so' | sort -u)
resolved=$(ldd "${binaries[@]}")
paths=()
for library in $libraries; do
    # ldd names most libraries "name => path", the dynamic loader by its path alone.
    path=$(awk -v l="$library" '$1 == l && $2 == "=>" {print $3; exit}
        $2 != "=>" && substr($1, length($1) - length(l)) == "/" l {print $1; exit}' <<<"$resolved")
    [ -n "$path" ] || fail "$library not found"
    # With /lib merged into /usr, dpkg knows a library by one of its two names.
    paths+=("$path" "${path#/usr}" "/usr${path#/usr}")
done
owners=$(dpkg -S "${paths[@]}" 2>/dev/null || true)
for library in $libraries; do
    owner=$(awk -v l="/$library" 'substr($NF, length($NF) - length(l) + 1) == l {
        sub(/:.*/, "", $1); print $1; exit }' <<<"$owners")
    [ -n "$owner" ] || fail "no package holds $library"
    grep -qx "$owner" <<<"$names" || fail "$library comes from $owner, which is not in Depends"
done
# A start loads neither Qt's network support, which nothing uses, nor its print support, which
# the printing module loads when something prints, nor the ephemeris libraries, which the
# almanac module loads when the almanac is shown.
for program in veldor tabslip; do
    ! ldd "$tmp/root/usr/bin/$program" | grep -E 'libQt6(Network|PrintSupport)|liberfa|libnova' ||
        fail "$program loads Qt's network or print support or the ephemeris at start"
done
if $release; then
    for program in usr/bin/veldor usr/bin/tabslip usr/libexec/veldor/veldor-first-run "$module" \
        "$almanac_module"; do
        binary="$tmp/root/$program"
        readelf -lW "$binary" | grep -q GNU_RELRO || fail "$program: no RELRO"
        readelf -dW "$binary" | grep -qE 'FLAGS.*\bNOW\b|BIND_NOW' || fail "$program: no BIND_NOW"
        ! readelf -SW "$binary" | grep -qE '\.comment|\.symtab' || fail "$program: not stripped"
    done
    if command -v lintian >/dev/null; then
        # lintian leaves some of its temporary files behind: they go with this check's folder.
        report=$(TMPDIR="$tmp" lintian --tag-display-limit 0 "$deb" 2>&1) ||
            fail "lintian failed: $report"
        ! grep -qE '^[EW]: ' <<<"$report" || fail "lintian:"$'\n'"$report"
        echo "lintian: ${report:-no tags}"
    fi
fi
echo "debian package: passed"
