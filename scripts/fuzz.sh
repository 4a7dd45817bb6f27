#!/usr/bin/env bash
# Runs every libFuzzer target built in BUILD_DIR (executables named *_fuzz under BUILD_DIR/fuzz)
# for SECONDS each. A target's corpus lives in BUILD_DIR/fuzz/corpus/NAME and grows across runs;
# BUILD_DIR/fuzz/NAME.dict, when present, gives it a dictionary. Stops at the first failure.
#
#   scripts/fuzz.sh BUILD_DIR SECONDS
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 BUILD_DIR SECONDS" >&2
    exit 2
fi
build=$1
seconds=$2
dir="$build/fuzz"

mapfile -t targets < <(find "$dir" -maxdepth 1 -type f -perm -u+x -name '*_fuzz' 2>/dev/null | sort)
if [ ${#targets[@]} -eq 0 ]; then
    echo "fuzz.sh: no fuzz targets in $dir (configure with -DSCRIVANE_BUILD_FUZZ=ON)" >&2
    exit 2
fi

for target in "${targets[@]}"; do
    name=$(basename "$target")
    corpus="$dir/corpus/$name"
    mkdir -p "$corpus" "$dir/crashes"
    args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=131072
          -print_final_stats=1 -artifact_prefix="$dir/crashes/$name-")
    [ -f "$dir/$name.dict" ] && args+=(-dict="$dir/$name.dict")
    echo "== $name: $seconds s"
    "$target" "${args[@]}" "$corpus"
done
