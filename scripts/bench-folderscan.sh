#!/usr/bin/env bash
# Folder scan benchmark: times the scan (into the real list widget, offscreen)
# against find DIR -type f -name '*.epub' on a tree of 100,000 files in 10,000
# folders, in one run, and prints both times and their ratio (target: at most 2).
#   BENCH_BUILD_DIR   build folder to use (default: build)
#   TREE              an existing tree made by "bench_folderscan make-tree" to reuse
source "$(dirname "$0")/bench-common.sh"
bench_build build RelWithDebInfo bench_folderscan
bench="$dir/bench/bench_folderscan"

tree=${TREE:-}
if [ -z "$tree" ]; then
  tree=$(mktemp -d)
  trap 'rm -rf "$tree"' EXIT
  echo "making the tree in $tree"
  "$bench" make-tree "$tree"
fi
"$bench" run "$tree"
