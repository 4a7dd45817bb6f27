#!/usr/bin/env bash
# Runs a command that starts Scrivane's window on the current X display and succeeds when the
# main window shows within 60 s and no box (a window over it, such as the missing builder files
# box) stands over it a second later; the program is then ended.
# Usage: scripts/window-shown.sh PROGRAM [ARGUMENTS...]   (inside xvfb-run)
set -uo pipefail
"$@" >/dev/null 2>&1 &
program=$!
trap 'kill "$program" 2>/dev/null; wait "$program" 2>/dev/null' EXIT

# The visible windows whose title ends in Scrivane (the main window names its file first),
# split into the main window and boxes over a window.
count_windows() {
    local kind="$1" count=0 id
    for id in $(xdotool search --onlyvisible --name 'Scrivane$' 2>/dev/null); do
        if xprop -id "$id" WM_TRANSIENT_FOR | grep -q 'not found'; then
            [ "$kind" = main ] && count=$((count + 1))
        else
            [ "$kind" = box ] && count=$((count + 1))
        fi
    done
    echo "$count"
}

for _ in $(seq 600); do
    kill -0 "$program" 2>/dev/null || { echo "window-shown: the program ended" >&2; exit 1; }
    if [ "$(count_windows main)" -gt 0 ]; then
        sleep 1
        boxes="$(count_windows box)"
        [ "$boxes" -eq 0 ] || { echo "window-shown: a box shows over the window" >&2; exit 1; }
        echo "window-shown: the main window shows"
        exit 0
    fi
    sleep 0.1
done
echo "window-shown: no window within 60 s" >&2
exit 1
