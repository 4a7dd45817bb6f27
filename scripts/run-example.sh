#!/usr/bin/env bash
# Starts Scrivane in examples/, which holds small builder files of our own (keywords.txt,
# CustomVariables.ini) and an example thread (courier-thread.txt). The program reads the builder
# files from its working directory; the example thread is opened in the source editor, so
# "Преобразовать" can be pressed at once.
# Usage: scripts/run-example.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
program="$build/app/scrivane"
if [ ! -x "$program" ]; then
    echo "run-example: $program is missing; build first (make build)" >&2
    exit 1
fi
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "run-example: no display; starting under xvfb-run (nothing will be visible)" >&2
    cd "$root/examples"
    exec xvfb-run -a "$program" courier-thread.txt
fi
cd "$root/examples"
exec "$program" courier-thread.txt
