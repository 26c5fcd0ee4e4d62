#!/usr/bin/env bash
# Conversion benchmark: prints the batch run's wall time, the wall time of the same
# converters run directly one after another, and their ratio, first with stand-in
# converters that exit at once (the run's own overhead per file), then with the
# real converters on a few small books. Then books side by side: the run with one
# book at a time and with the automatic number, a shell loop running the two
# converters one after another, and xargs -P 2, 3 and 4 over a one-book script;
# each with its wall time and peak memory, and the ratio of automatic to the loop.
#   BENCH_BUILD_DIR   build folder to use (default: build)
#   STANDIN_FILES     files for the stand-in pass (default: 50)
#   REAL_FILES        files for the real pass (default: 3)
#   ROUNDS            measured rounds per pass, after one warm-up (default: 4)
#   BENCH_BOOKS       books for the side-by-side pass, separated by newlines (default:
#                     the six languages of calibre's quick start guide); the live
#                     manual's translations (package live-manual-epub) and the Ubuntu
#                     packaging guide (883 pages) make longer runs
#   PASSES            which passes to run: any of "overhead real side" (default: all)
#   SIDE_PASSES       of the side-by-side passes, those whose names hold one of these
#                     comma-separated words (e.g. "automatic,xargs"; default: all); each
#                     pass reports wall time, CPU seconds, its ratio to the CPU-bound limit,
#                     the share of time with an idle core and peak memory
source "$(dirname "$0")/bench-common.sh"
bench_build build RelWithDebInfo bench_conversion
require_tools bench-conversion ebook-convert xargs

passes=" ${PASSES:-overhead real side} "
if [[ $passes == *" overhead "* ]]; then
  "$dir/bench/bench_conversion" --stand-ins "${STANDIN_FILES:-50}" "${ROUNDS:-4}"
fi
if [[ $passes == *" real "* ]]; then
  "$dir/bench/bench_conversion" --real "${REAL_FILES:-3}" "${ROUNDS:-4}"
fi
if [[ $passes == *" side "* ]]; then
  if [ -n "${BENCH_BOOKS:-}" ]; then
    mapfile -t books <<<"$BENCH_BOOKS"
  else
    books=(/usr/share/calibre/quick_start/{eng,deu,fra,ita,swe,tur}.epub)
  fi
  for book in "${books[@]}"; do
    [ -f "$book" ] || { echo "bench-conversion: $book is missing" >&2; exit 1; }
  done
  "$dir/bench/bench_conversion" --side-by-side "${books[@]}"
fi
