#!/usr/bin/env bash
# The core on Windows: cross-compiles the lexer, the engine, scrivane-cli and their tests with
# mingw-w64 (preset windows, build-win/), runs the tests under Wine in a fresh prefix under /tmp,
# then runs every golden case through scrivane-cli.exe under Wine and compares its exit code,
# result and report byte for byte with the Linux program's on the same case and with the case's
# expected files, and the whole scripts of the outline cases (threads, convert-all) with Linux.
# Usage: scripts/win-check.sh [LINUX_BUILD_DIR]   (the Linux build must hold cli/scrivane-cli)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
linux_cli="$(cd "${1:-$root/build}" && pwd)/cli/scrivane-cli"
windows_cli="$root/build-win/cli/scrivane-cli.exe"
started=$SECONDS
[ -x "$linux_cli" ] || { echo "win-check: $linux_cli is missing; build first" >&2; exit 1; }

cd "$root"
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$(nproc)" >/dev/null

# Wine gets a prefix of its own, never the user's ~/.wine.
WINEPREFIX="$(mktemp -d /tmp/scrivane-wine.XXXXXX)"
work="$(mktemp -d /tmp/scrivane-win-check.XXXXXX)"
export WINEPREFIX WINEDEBUG=-all
cleanup() {
    wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX" "$work"
}
trap cleanup EXIT
# One Wine server for the whole check, rather than one started for each run.
wineserver -p
wineboot -i >/dev/null 2>&1
ctest --preset windows -j "$(nproc)" | tail -n 3

# Runs PROGRAM... on the case the way GoldenCasesTest.cpp does, into folder OUT; writes its exit
# code to OUT/exit.
run_case() {
    local case_dir="$1" out="$2"
    shift 2
    local args=(convert source.txt)
    if [ -f "$case_dir/args" ]; then
        while IFS= read -r line; do
            [ -z "$line" ] || args+=("$line")
        done <"$case_dir/args"
    fi
    [ -f "$case_dir/keywords.txt" ] || args+=(--keywords "$root/tests/golden/builder/keywords.txt")
    [ -f "$case_dir/CustomVariables.ini" ] ||
        args+=(--custom-variables "$root/tests/golden/builder/CustomVariables.ini")
    mkdir -p "$out"
    local code=0
    (cd "$case_dir" && "$@" "${args[@]}" -o "$out/result.txt" --report "$out/report.jsonl") \
        >/dev/null 2>"$out/stderr" || code=$?
    echo "$code" >"$out/exit"
}

failed=0
cases=0
for case_dir in "$root"/tests/golden/cases/*/; do
    case_dir="${case_dir%/}"
    name="$(basename "$case_dir")"
    cases=$((cases + 1))
    run_case "$case_dir" "$work/linux/$name" "$linux_cli"
    run_case "$case_dir" "$work/windows/$name" wine "$windows_cli"
    problems=()
    for file in exit result.txt report.jsonl; do
        linux="$work/linux/$name/$file" windows="$work/windows/$name/$file"
        if [ -e "$linux" ] || [ -e "$windows" ]; then
            cmp -s "$linux" "$windows" || problems+=("$file differs from Linux")
        fi
    done
    expected_exit="$(cat "$case_dir/exit" 2>/dev/null || echo 0)"
    [ "$(cat "$work/windows/$name/exit")" = "$expected_exit" ] || problems+=("exit code")
    if [ "$expected_exit" = 0 ]; then
        sed 's/$/\r/' "$case_dir/result.txt" | cmp -s - "$work/windows/$name/result.txt" ||
            problems+=("result differs from result.txt")
    else
        grep -qF -- "$(cat "$case_dir/stderr.txt")" "$work/windows/$name/stderr" ||
            problems+=("standard error lacks stderr.txt")
    fi
    if [ ${#problems[@]} -gt 0 ]; then
        failed=$((failed + 1))
        echo "win-check: $name: $(IFS=';'; echo "${problems[*]}")" >&2
    fi
done
echo "win-check: $((cases - failed)) of $cases golden cases give the Linux bytes under Wine"

# The whole scripts of the outline cases: their table, JSON and every converted file.
outline_builder="$root/tests/golden/outline/builder"
run_outline() {
    local case_dir="$1" out="$2"
    shift 2
    local files=(--keywords "$outline_builder/keywords.txt"
                 --custom-variables "$outline_builder/CustomVariables.ini")
    mkdir -p "$out"
    (cd "$case_dir" && "$@" threads source.txt "${files[@]}" >"$out/threads.txt" &&
        "$@" threads source.txt --json "${files[@]}" >"$out/threads.json" &&
        { "$@" convert-all source.txt -d "$out/all" "${files[@]}" >"$out/all.txt" || true; }) \
        2>"$out/stderr"
}
outline_failed=0
outline_cases=0
for case_dir in "$root"/tests/golden/outline/cases/*/; do
    case_dir="${case_dir%/}"
    name="$(basename "$case_dir")"
    outline_cases=$((outline_cases + 1))
    run_outline "$case_dir" "$work/outline-linux/$name" "$linux_cli"
    run_outline "$case_dir" "$work/outline-windows/$name" wine "$windows_cli"
    if ! diff -r "$work/outline-linux/$name" "$work/outline-windows/$name" >/dev/null; then
        outline_failed=$((outline_failed + 1))
        echo "win-check: outline $name differs from Linux" >&2
    fi
done
echo "win-check: $((outline_cases - outline_failed)) of $outline_cases whole scripts give the" \
    "Linux bytes under Wine"
failed=$((failed + outline_failed))
echo "win-check: $(stat -c %s "$windows_cli") bytes in scrivane-cli.exe;" \
    "$((SECONDS - started)) s in all"
[ "$failed" -eq 0 ]
