#!/usr/bin/env bash
# Conversion benchmark: prints the batch run's wall time, the wall time of the same
# converters run directly one after another, and their ratio, first with stand-in
# converters that exit at once (the run's own overhead per file), then with the
# real converters on a few small books.
#   BENCH_BUILD_DIR   build folder to use (default: build)
#   STANDIN_FILES     files for the stand-in pass (default: 50)
#   REAL_FILES        files for the real pass (default: 3)
#   ROUNDS            measured rounds per pass, after one warm-up (default: 4)
source "$(dirname "$0")/bench-common.sh"
bench_build build RelWithDebInfo bench_conversion

"$dir/bench/bench_conversion" --stand-ins "${STANDIN_FILES:-50}" "${ROUNDS:-4}"
"$dir/bench/bench_conversion" --real "${REAL_FILES:-3}" "${ROUNDS:-4}"
