#!/usr/bin/env bash
# Runtime provisioning benchmark: the program's provisioning and removal (copy the
# archive into the private temporary folder, unpack it, delete the copy, delete the
# runtime folder) beside cp, unzip -q, rm and rm -rf on the same archive, round
# after round in one run, with the median ratio (target: at most 1.0), and the
# program's peak memory above its idle size (target: at most 16 MB).
#   BENCH_BUILD_DIR   build folder to use (default: build-provisioning-bench, a release build)
#   ROUNDS            measured rounds after one warm-up (default: 5)
set -euo pipefail
cd "$(dirname "$0")/.."

for tool in cp unzip rm; do
  command -v "$tool" >/dev/null || { echo "bench-provisioning: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done

dir=${BENCH_BUILD_DIR:-build-provisioning-bench}
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$dir" -j "$(nproc)" --target bench_provisioning >/dev/null

"$dir/bench/bench_provisioning" "${ROUNDS:-5}"
