# The start every benchmark script shares; source it, then call bench_build.
# Runs from the repository root, headless.
#   BENCH_BUILD_DIR   build folder to use instead of the script's own default
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
export QT_QPA_PLATFORM=offscreen

# bench_build DEFAULT_DIR BUILD_TYPE TARGET...: configures the build folder (BENCH_BUILD_DIR
# or DEFAULT_DIR, kept in $dir) with the benchmarks on, then builds the targets there.
bench_build() {
  local default_dir=$1 build_type=$2
  shift 2
  dir=${BENCH_BUILD_DIR:-$default_dir}
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE="$build_type" -DQUORVANE_BUILD_BENCHMARKS=ON >/dev/null
  elif ! grep -q '^QUORVANE_BUILD_BENCHMARKS:BOOL=ON$' "$dir/CMakeCache.txt"; then
    cmake -S . -B "$dir" -DQUORVANE_BUILD_BENCHMARKS=ON >/dev/null
  fi
  cmake --build "$dir" -j "$(nproc)" --target "$@" >/dev/null
}

# require_tools NAME TOOL...: stops with a message when a reference tool is missing.
require_tools() {
  local name=$1
  shift
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "$name: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
  done
}
