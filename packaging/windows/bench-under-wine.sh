#!/bin/sh
# The core's benchmark on Linux and, in the same run, the Windows build's
# under wine, with the ratio of each figure (Windows / Linux):
#   packaging/windows/bench-under-wine.sh [BENCHMARK-FILTER]
# Needs build/ (./setup.sh test) and build-windows/ (./setup.sh windows).
set -eu
cd "$(dirname "$0")/../.."
filter=${1:-.}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export QUELLORIN_WINEPREFIX=${QUELLORIN_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/quellorin9750/wine}
build/bin/quellorin9750-bench --benchmark_filter="$filter" --benchmark_out="$tmp/linux.csv" \
    --benchmark_out_format=csv >/dev/null
packaging/windows/wine-run.sh build-windows/bin/quellorin9750-bench.exe --benchmark_filter="$filter" \
    --benchmark_out="$(winepath -w "$tmp/windows.csv" 2>/dev/null)" --benchmark_out_format=csv >/dev/null
# name,iterations,real_time,cpu_time,time_unit,...
awk -F, '$1 == "name" || NF < 5 { next }
    FILENAME ~ /linux/ { linux[$1] = $3; unit[$1] = $5; next }
    ($1 in linux) && linux[$1] > 0 {
        printf "%-60s %12.3f %12.3f %s  %5.2f x\n", $1, linux[$1], $3, unit[$1], $3 / linux[$1] }' \
    "$tmp/linux.csv" "$tmp/windows.csv" | sed 's/"//g' | (echo "benchmark  linux  windows-under-wine  unit  ratio"; cat)
