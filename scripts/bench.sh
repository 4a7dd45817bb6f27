#!/usr/bin/env bash
# Runs every benchmark program built in BUILD_DIR (executables named *_bench under
# BUILD_DIR/bench) and prints their tables, each with its MB/s figures.
#
#   scripts/bench.sh BUILD_DIR [extra Google Benchmark flags]
set -euo pipefail

if [ $# -lt 1 ]; then
    echo "usage: $0 BUILD_DIR [benchmark flags]" >&2
    exit 2
fi
build=$1
shift

mapfile -t programs < <(find "$build/bench" -maxdepth 1 -type f -perm -u+x -name '*_bench' 2>/dev/null | sort)
if [ ${#programs[@]} -eq 0 ]; then
    echo "bench.sh: no benchmarks in $build/bench (configure with -DSCRIVANE_BUILD_BENCH=ON)" >&2
    exit 2
fi

# The window benchmark needs a display; without one it draws offscreen.
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    export QT_QPA_PLATFORM=offscreen
fi

for program in "${programs[@]}"; do
    echo "== $(basename "$program")"
    "$program" "$@"
done
