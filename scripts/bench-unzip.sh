#!/usr/bin/env bash
# Benchmark of the unzip engine. Zips the e-book toolkit's Python tree and
# resources (/usr/lib/calibre and /usr/share/calibre, about 100 MB in about
# 3,300 files) with zip -r in a temporary folder, then extracts it into fresh
# folders, round after round, with:
#   - bench_unzip: the unzip object with UseFolderNames, as the runtime provisioning uses it
#   - unzip -q and bsdtar -xf: the reference tools
#   - cp -r of the extracted tree: the cost of writing the files alone
# Prints the median and best wall times (whole processes, started the same way;
# for the unzip object also the time of its Unzip() call alone)
# and the ratios to unzip -q and to cp -r. Targets: at most 0.5 of unzip -q and
# at most 2 times cp -r. BENCH_RUNS sets the number of rounds (default 7).
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${BENCH_RUNS:-7}
build=${BENCH_BUILD_DIR:-build-unzip-bench}
for tool in zip unzip bsdtar; do
  command -v "$tool" >/dev/null || { echo "bench-unzip: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done
[ -d /usr/lib/calibre ] || { echo "bench-unzip: the calibre package is missing" >&2; exit 1; }

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUORVANE_BUILD_TESTS=OFF \
  -DQUORVANE_BUILD_RUNTIME_ARCHIVE=OFF >/dev/null
cmake --build "$build" --target bench_unzip quorvaneunzip -j "$(nproc)" >/dev/null
bench=$build/bench/bench_unzip
engine=$build/bin/libquorvaneunzip.so

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
archive=$work/calibre.zip
(cd "$work" && zip -r -q "$archive" /usr/lib/calibre /usr/share/calibre)
files=$(zipinfo -1 "$archive" | grep -vc '/$' || true)
unpacked=$(zipinfo -t "$archive" | awk '{ printf "%d", $3 / 1000000 }')
echo "archive: $(zipinfo -1 "$archive" | wc -l) entries, $files files, $unpacked MB unpacked, $(du -m "$archive" | cut -f1) MB packed"

now() { date +%s.%N; }
# Runs a command and prints its wall time in seconds; its output goes to $work/output.
timed() {
  local start end
  start=$(now)
  "$@" >"$work/output"
  end=$(now)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f\n", b - a }'
}
# Each tool starts with the previous outputs gone and nothing left to flush.
fresh() { rm -rf "$work/out-$1"; mkdir -p "$work/out-$1"; sync; }

declare -A times
run_round() {
  fresh ours;   times[ours]+="$(timed "$bench" "$archive" "$work/out-ours/calibre" "$engine") "
  times[call]+="$(awk '$1 == "seconds" { print $2 }' "$work/output") "
  fresh unzip;  times[unzip]+="$(timed unzip -q "$archive" -d "$work/out-unzip") "
  fresh bsdtar; times[bsdtar]+="$(timed bsdtar -xf "$archive" -C "$work/out-bsdtar") "
  rm -rf "$work/out-cp"; sync; times[cp]+="$(timed cp -r "$work/out-unzip" "$work/out-cp") "
}

run_round # warms the caches; not counted
if ! diff -r -q "$work/out-ours/calibre" "$work/out-unzip" >/dev/null; then
  echo "bench-unzip: the engine's tree differs from unzip's" >&2
  exit 1
fi
times=()
for ((i = 0; i < runs; i++)); do run_round; done

median() { tr ' ' '\n' | grep . | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
best() { tr ' ' '\n' | grep . | sort -n | head -1; }
declare -A med
for tool in ours call unzip bsdtar cp; do med[$tool]=$(echo "${times[$tool]}" | median); done

echo "rounds: $runs, load average: $(cut -d' ' -f1-3 /proc/loadavg), processors: $(nproc)"
printf '%-28s %9s %9s %11s %9s\n' "extraction" "median s" "best s" "/ unzip -q" "/ cp -r"
for tool in ours call unzip bsdtar cp; do
  case $tool in
    ours) label="unzip object (cUnzip)" ;;
    call) label="  its Unzip() call alone" ;;
    unzip) label="unzip -q" ;;
    bsdtar) label="bsdtar -xf" ;;
    cp) label="cp -r (extracted tree)" ;;
  esac
  printf '%-28s %9.3f %9.3f %11.2f %9.2f\n' "$label" "${med[$tool]}" "$(echo "${times[$tool]}" | best)" \
    "$(awk -v a="${med[$tool]}" -v b="${med[unzip]}" 'BEGIN { print a / b }')" \
    "$(awk -v a="${med[$tool]}" -v b="${med[cp]}" 'BEGIN { print a / b }')"
done
awk -v o="${med[ours]}" -v u="${med[unzip]}" -v c="${med[cp]}" 'BEGIN {
  printf "targets: at most 0.50 of unzip -q: %s (%.2f); at most 2.00 of cp -r: %s (%.2f)\n",
    (o <= 0.5 * u ? "met" : "missed"), o / u, (o <= 2 * c ? "met" : "missed"), o / c }'
