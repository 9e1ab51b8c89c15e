#!/usr/bin/env bash
# Builds the installed programs in a release tree of their own, as users get them, and checks
# the Debian package made from it (hardening, stripping and lintian included).
#   release_deb.sh SOURCE_DIR TREE
set -euo pipefail
source=$1
tree=$2
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(dirname "$source")} CCACHE_NOHASHDIR=1
fi
cmake -S "$source" -B "$tree" -G Ninja "${launcher[@]}" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$tree" --target veldor tabslip veldor-first-run demo_pictures package_docs >/dev/null
exec bash "$(dirname "$0")/check_deb.sh" "$tree"
