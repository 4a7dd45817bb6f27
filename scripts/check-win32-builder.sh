#!/usr/bin/env bash
# Cross-compiles the Windows side of the hand-over to the script builder (the commands and their
# Win32 window calls) with mingw-w64, together with a check program that makes builder windows of
# its own, and runs that program under Wine on a private Xvfb server when Wine is installed.
# `make test` reaches a builder under Wine through scrivane-builder-bridge.exe; this checks the
# Win32 backend on its own, against windows of the check program itself.
#
#   scripts/check-win32-builder.sh [BUILD_DIR]     (default build-win32)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build-win32}
# The Windows programs' own project, with the toolchain and warnings of every Windows build.
if ! cmake -S wine-bridge -B "$out" --toolchain "$PWD/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release >/dev/null; then
    echo "check-win32-builder.sh: cannot configure; is mingw-w64 installed (apt-get install g++-mingw-w64-x86-64)?" >&2
    exit 2
fi
cmake --build "$out" --target builder-check -j 2
exe="$out/builder-check.exe"
echo "compiled $exe"

wine=""
for candidate in wine64 /usr/lib/wine/wine64 wine; do
    if command -v "$candidate" >/dev/null; then
        wine=$(command -v "$candidate")
        break
    fi
done
if [ -z "$wine" ]; then
    echo "check-win32-builder.sh: no Wine (apt-get install wine64): compiled only" >&2
    exit 0
fi
wineserver=$(command -v wineserver64 || command -v /usr/lib/wine/wineserver64 || command -v wineserver)
# No menu entries in the home folder, no offer to install .NET or a browser engine.
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml="
WINEPREFIX=$(mktemp -d)
trap '"$wineserver" -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
xvfb-run -a "$wine" "$exe"
