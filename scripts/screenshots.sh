#!/usr/bin/env bash
# Pictures of the window for the documentation: under Xvfb, the program's windows open the
# example thread in examples/, press "Преобразовать", answer the question with OK and save one
# PNG per tab (and one of the question) into docs/, then one of a thread chosen in the whole
# script whole-main.txt, in Russian and again in English (NAME-en.png).
# Usage: scripts/screenshots.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
cmake --build "$build" --target scrivane-screenshots -j 2
mkdir -p "$root/docs"
cd "$root/examples"
for language in ru en; do
    xvfb-run -a -s "-screen 0 1280x800x24" \
        "$build/app/scrivane-screenshots" courier-thread.txt "$root/docs" "$language" \
        whole-main.txt HUNGER_THREAD
done
ls -1 "$root"/docs/*.png
