#!/usr/bin/env bash
# Benchmark of the unzip engine on two archives, each extracted into fresh
# folders round after round, side by side with the reference tools:
#   - the converter runtime archive (bin/calibre-runtime.zip, built from the
#     installed toolkit: about 100 MB in about 3,300 files)
#   - an archive of 70,000 small files (20 to 900 bytes of text, 100 to a
#     folder), made here with zip -r
# Tools, in each round:
#   - bench_unzip: the unzip object with UseFolderNames, as the runtime provisioning uses it
#   - unzip -qq and bsdtar -xf: the reference tools
#   - cp -r of the extracted tree: the cost of writing the files alone
# Prints the median and best wall times (whole processes, started the same way;
# for the unzip object also the time of its Unzip() call alone), the ratios to
# unzip -qq and to cp -r, and peak memory: the unzip object's above its idle
# size (engine loaded), the others' whole peak resident size.
# Targets: runtime archive at most 1.6 times cp -r (and at most 0.5 of unzip -qq);
# small files at most 0.5 of unzip -qq, and at most 16 MB above idle.
#   BENCH_RUNS       measured rounds after one warm-up (default 7)
#   BENCH_BUILD_DIR  release build folder (default build-unzip-bench)
#   BENCH_WORK_DIR   where archives are extracted (default: a new folder in TMPDIR);
#                    a tmpfs such as /dev/shm leaves the disk's write-back out; not
#                    ext4 without a journal (see the warning below)
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${BENCH_RUNS:-7}
build=${BENCH_BUILD_DIR:-build-unzip-bench}
for tool in zip unzip bsdtar python3; do
  command -v "$tool" >/dev/null || { echo "bench-unzip: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done
[ -x /usr/bin/time ] || { echo "bench-unzip: /usr/bin/time is missing (package time)" >&2; exit 1; }

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" "${generator[@]}" "${launcher[@]}" -DCMAKE_BUILD_TYPE=Release \
    -DQUORVANE_BUILD_TESTS=OFF -DQUORVANE_BUILD_RUNTIME_ARCHIVE=ON >/dev/null
fi
cmake --build "$build" --target bench_unzip quorvaneunzip quorvane_runtime_archive -j "$(nproc)" >/dev/null
bench=$build/bench/bench_unzip
engine=$build/bin/libquorvaneunzip.so
runtime_archive=$build/bin/calibre-runtime.zip

work=$(mktemp -d "${BENCH_WORK_DIR:-${TMPDIR:-/tmp}}/bench-unzip.XXXXXX")
trap 'rm -rf "$work"' EXIT

# ext4 without a journal passes over inodes freed in the last minute when it
# allocates new ones, so creating 70,000 files right after removing as many
# takes every tool seconds of kernel time instead of one: such figures measure
# the file system, not the extraction. A journaled ext4 is listed in /proc/fs/jbd2.
device=$(basename "$(findmnt -no SOURCE -T "$work" 2>/dev/null || echo unknown)")
if [ "$(findmnt -no FSTYPE -T "$work" 2>/dev/null)" = ext4 ] \
  && ! ls /proc/fs/jbd2 2>/dev/null | grep -q "^$device-"; then
  echo "bench-unzip: warning: $work is on ext4 without a journal, where creating files soon after" \
    "removing many is slow for every tool; set BENCH_WORK_DIR to a journaled file system or a tmpfs" >&2
fi

# 70,000 small text files in 700 folders, the same on every run.
python3 - "$work/small" <<'PY'
import os, random, sys
root = sys.argv[1]
rng = random.Random(70000)
words = [''.join(rng.choice('abcdefghijklmnopqrstuvwxyz') for _ in range(rng.randint(2, 9))) for _ in range(2000)]
for d in range(700):
    folder = os.path.join(root, 'part%03d' % d)
    os.makedirs(folder)
    for f in range(100):
        with open(os.path.join(folder, 'file%03d.txt' % f), 'w') as out:
            out.write(' '.join(rng.choice(words) for _ in range(rng.randint(5, 120))) + '\n')
PY
(cd "$work" && zip -r -q small.zip small) && rm -rf "$work/small"

now() { date +%s.%N; }
# Runs a command and prints its wall time in seconds; its output goes to $work/output,
# /usr/bin/time's peak resident size (kB) to $work/peak.
timed() {
  local start end
  start=$(now)
  /usr/bin/time -f '%M' -o "$work/peak" "$@" >"$work/output"
  end=$(now)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f\n", b - a }'
}
# Each tool starts with the previous outputs gone and nothing left to flush.
fresh() { rm -rf "$work/out-$1"; mkdir -p "$work/out-$1"; sync; }

median() { tr ' ' '\n' | grep . | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
best() { tr ' ' '\n' | grep . | sort -n | head -1; }
most() { tr ' ' '\n' | grep . | sort -n | tail -1; }

# bench_archive LABEL ARCHIVE
bench_archive() {
  local label=$1 archive=$2 tool
  local -A times=() memory=()
  run_round() {
    fresh ours;   times[ours]+="$(timed "$bench" "$archive" "$work/out-ours/tree" "$engine") "
    times[call]+="$(awk '$1 == "seconds" { print $2 }' "$work/output") "
    memory[ours]+="$(awk '$1 == "seconds" { print ($8 - $6) / 1024 }' "$work/output") "
    fresh unzip;  times[unzip]+="$(timed unzip -qq "$archive" -d "$work/out-unzip") "
    memory[unzip]+="$(awk '{ print $1 / 1024 }' "$work/peak") "
    fresh bsdtar; times[bsdtar]+="$(timed bsdtar -xf "$archive" -C "$work/out-bsdtar") "
    memory[bsdtar]+="$(awk '{ print $1 / 1024 }' "$work/peak") "
    rm -rf "$work/out-cp"; sync; times[cp]+="$(timed cp -r "$work/out-unzip" "$work/out-cp") "
    memory[cp]+="$(awk '{ print $1 / 1024 }' "$work/peak") "
  }

  run_round # warms the caches; not counted
  if ! diff -r -q "$work/out-ours/tree" "$work/out-unzip" >/dev/null; then
    echo "bench-unzip: the engine's tree differs from unzip's ($label)" >&2
    exit 1
  fi
  times=()
  memory=()
  for ((i = 0; i < runs; i++)); do run_round; done
  rm -rf "$work"/out-*

  local -A med=()
  for tool in ours call unzip bsdtar cp; do med[$tool]=$(echo "${times[$tool]}" | median); done
  echo
  echo "$label: $(zipinfo -1 "$archive" | wc -l) entries, $(du -m "$archive" | cut -f1) MB packed"
  echo "rounds: $runs, load average: $(cut -d' ' -f1-3 /proc/loadavg), processors: $(nproc), extracted in: $(df --output=fstype "$work" | tail -1)"
  printf '%-28s %9s %9s %11s %9s %12s\n' "extraction" "median s" "best s" "/ unzip -qq" "/ cp -r" "peak MB"
  for tool in ours call unzip bsdtar cp; do
    case $tool in
      ours) label_of="unzip object (cUnzip)"; peak="$(echo "${memory[ours]}" | most) above idle" ;;
      call) label_of="  its Unzip() call alone"; peak="" ;;
      unzip) label_of="unzip -qq"; peak=$(echo "${memory[unzip]}" | most) ;;
      bsdtar) label_of="bsdtar -xf"; peak=$(echo "${memory[bsdtar]}" | most) ;;
      cp) label_of="cp -r (extracted tree)"; peak=$(echo "${memory[cp]}" | most) ;;
    esac
    printf '%-28s %9.3f %9.3f %11.2f %9.2f %12s\n' "$label_of" "${med[$tool]}" "$(echo "${times[$tool]}" | best)" \
      "$(awk -v a="${med[$tool]}" -v b="${med[unzip]}" 'BEGIN { print a / b }')" \
      "$(awk -v a="${med[$tool]}" -v b="${med[cp]}" 'BEGIN { print a / b }')" "$peak"
  done
  results[$label]="${med[ours]} ${med[unzip]} ${med[cp]} $(echo "${memory[ours]}" | most)"
}

declare -A results=()
bench_archive "runtime archive" "$runtime_archive"
bench_archive "70,000 small files" "$work/small.zip"

echo
read -r o u c m <<<"${results[runtime archive]}"
awk -v o="$o" -v u="$u" -v c="$c" 'BEGIN {
  printf "runtime archive targets: at most 1.60 of cp -r: %s (%.2f); at most 0.50 of unzip -qq: %s (%.2f)\n",
    (o <= 1.6 * c ? "met" : "missed"), o / c, (o <= 0.5 * u ? "met" : "missed"), o / u }'
read -r o u c m <<<"${results[70,000 small files]}"
awk -v o="$o" -v u="$u" -v m="$m" 'BEGIN {
  printf "small files targets: at most 0.50 of unzip -qq: %s (%.2f); at most 16 MB above idle: %s (%.1f MB)\n",
    (o <= 0.5 * u ? "met" : "missed"), o / u, (m <= 16 ? "met" : "missed"), m }'
