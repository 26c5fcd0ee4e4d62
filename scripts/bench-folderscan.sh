#!/usr/bin/env bash
# Folder scan benchmark: times the scan (into the real list widget, offscreen)
# against find DIR -type f -name '*.epub' on a tree of 100,000 files in 10,000
# folders, in one run, and prints both times and their ratio (target: at most 2).
#   BENCH_BUILD_DIR   build folder to use (default: build)
#   TREE              an existing tree made by "bench_folderscan make-tree" to reuse
set -euo pipefail
cd "$(dirname "$0")/.."

dir=${BENCH_BUILD_DIR:-build}
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$dir" -j "$(nproc)" --target bench_folderscan >/dev/null
bench="$dir/bench/bench_folderscan"
export QT_QPA_PLATFORM=offscreen

tree=${TREE:-}
if [ -z "$tree" ]; then
  tree=$(mktemp -d)
  trap 'rm -rf "$tree"' EXIT
  echo "making the tree in $tree"
  "$bench" make-tree "$tree"
fi
"$bench" run "$tree"
