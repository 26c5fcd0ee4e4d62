#!/usr/bin/env bash
# Times the folder scan (into the real list widget, offscreen) against
# find DIR -type f -name '*.epub' on a tree of 100,000 files in 10,000 folders,
# in one run, and prints both times and their ratio.
#   BUILD=folder  the optimized build to use (default build-bench)
#   TREE=folder   an existing tree made by "bench_folderscan make-tree" to reuse
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BUILD:-build-bench}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUORVANE_BUILD_RUNTIME_ARCHIVE=OFF >/dev/null
cmake --build "$build" --target bench_folderscan -j "$(nproc)" >/dev/null
bench="$build/bench/bench_folderscan"
export QT_QPA_PLATFORM=offscreen

tree=${TREE:-}
if [ -z "$tree" ]; then
  tree=$(mktemp -d)
  trap 'rm -rf "$tree"' EXIT
  echo "making the tree in $tree"
  "$bench" make-tree "$tree"
fi
"$bench" run "$tree"
