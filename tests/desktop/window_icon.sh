#!/usr/bin/env bash
# Starts a program on the X display and prints the icon property of its first window, then
# ends the program.
#   window_icon.sh CLASS COMMAND [ARGUMENT...]
set -euo pipefail
class=$1
shift
"$@" >/dev/null 2>&1 &
program=$!
trap 'kill $program 2>/dev/null || true' EXIT
# A sanitizer build on a busy machine may take a minute to show its window.
for _ in $(seq 600); do
    kill -0 $program 2>/dev/null || break
    for window in $(xwininfo -root -children | awk '/^ +0x/ {print $1}'); do
        if xprop -id "$window" WM_CLASS 2>/dev/null | grep -qF "\"$class\""; then
            icon=$(xprop -id "$window" _NET_WM_ICON)
            echo "${icon:0:200}"
            exit 0
        fi
    done
    sleep 0.2
done
echo "no window of class $class"
exit 1
