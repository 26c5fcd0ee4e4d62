#!/usr/bin/env bash
# Fuzzes the unzip engine's reading of archives for a short while (about a
# minute; FUZZ_SECONDS overrides it). Builds the fuzz target with clang,
# libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer in build-fuzz and
# starts from a few small archives made with zip. A crash, a hang or a file
# written outside the extraction folder fails the run; libFuzzer then leaves
# the input that caused it in build-fuzz/fuzz-findings.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-60}
build=build-fuzz

cmake -S . -B "$build" \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORVANE_SANITIZE=ON -DQUORVANE_UNZIP_FUZZ=ON -DQUORVANE_WERROR=ON \
  -DQUORVANE_BUILD_RUNTIME_ARCHIVE=OFF -DQUORVANE_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target fuzz_unzipengine -j "$(nproc)"

corpus=$build/fuzz-corpus/unzip
findings=$build/fuzz-findings
mkdir -p "$corpus" "$findings"
seeds=$(mktemp -d)
trap 'rm -rf "$seeds"' EXIT
(
  cd "$seeds"
  printf 'Line one\nLine two\r\nLine three\n' > text.txt
  head -c 3000 /dev/urandom > random.bin
  mkdir -p folder/inner && printf 'nested\n' > folder/inner/file.txt
  zip -q -X "$OLDPWD/$corpus/deflated.zip" text.txt folder/inner/file.txt
  zip -q -X -0 "$OLDPWD/$corpus/stored.zip" text.txt random.bin
  zip -q -X -r "$OLDPWD/$corpus/folders.zip" folder
  zip -q -X -P secret "$OLDPWD/$corpus/encrypted.zip" text.txt
  zip -q -X -y "$OLDPWD/$corpus/link.zip" text.txt && ln -s text.txt link && zip -q -X -y "$OLDPWD/$corpus/link.zip" link
  printf 'piped data\n' | zip -q -X "$OLDPWD/$corpus/zip64.zip" -
  printf 'PK\005\006%018d' 0 | tr 0 '\000' > "$OLDPWD/$corpus/empty.zip"
)

ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  "$build/tests/fuzz_unzipengine" -max_total_time="$seconds" -max_len=65536 -timeout=20 -rss_limit_mb=4096 \
    -artifact_prefix="$findings/" -print_final_stats=1 "$corpus"
