#!/usr/bin/env bash
# Runtime provisioning benchmark: the program's provisioning and removal (copy the
# archive into the private temporary folder, unpack it, delete the copy, delete the
# runtime folder) beside cp, unzip -q, rm and rm -rf on the same archive, round
# after round in one run, with the median ratio (target: at most 1.0), and the
# program's peak memory above its idle size (target: at most 16 MB).
#   BENCH_BUILD_DIR   build folder to use (default: build-provisioning-bench, a release build)
#   ROUNDS            measured rounds after one warm-up (default: 5)
source "$(dirname "$0")/bench-common.sh"
require_tools bench-provisioning cp unzip rm
bench_build build-provisioning-bench Release bench_provisioning

"$dir/bench/bench_provisioning" "${ROUNDS:-5}"
