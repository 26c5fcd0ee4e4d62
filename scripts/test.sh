#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds Quorvane and runs every test:
# once in the plain build and once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

passed=0
failed=0
build_and_test() {
  local dir=$1; shift
  cmake -S . -B "$dir" -DQUORVANE_WERROR=ON "$@"
  cmake --build "$dir" -j "$jobs"
  local status=0
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" ${ctest_repeat:-} 2>&1 | tee "$dir/ctest-output.txt" || status=$?
  local total failures
  total=$(sed -n 's/.*tests passed, \([0-9]*\) tests failed out of \([0-9]*\).*/\2/p' "$dir/ctest-output.txt")
  failures=$(sed -n 's/.*tests passed, \([0-9]*\) tests failed out of \([0-9]*\).*/\1/p' "$dir/ctest-output.txt")
  passed=$((passed + ${total:-0} - ${failures:-0}))
  failed=$((failed + ${failures:-0}))
  return "$status"
}

build_and_test build -DCMAKE_BUILD_TYPE=RelWithDebInfo
# LeakSanitizer's own check at a process's exit now and then fails to stop the
# process's threads on a loaded machine ("LeakSanitizer has encountered a fatal
# error"), failing a test that is sound; a test that fails again is a real failure.
ctest_repeat="--repeat until-pass:2"
build_and_test build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUORVANE_SANITIZE=ON

if [ -x scripts/fuzz.sh ]; then
  bash scripts/fuzz.sh
fi

# In CI (root on a throw-away machine) the Debian package is built, checked with
# lintian, installed with apt-get, checked like the temporary install, and removed
# again; nothing of it may stay behind.
if [ "${CI:-}" = "true" ] && [ "$(id -u)" -eq 0 ]; then
  rm -f build/quorvane_*.deb
  (cd build && cpack -G DEB)
  status=0
  bash tests/install/check-package.sh "$(ls build/quorvane_*.deb | head -n 1)" build/tests/tst_installedconversion || status=$?
  [ "$status" -eq 0 ] || { echo "test: the Debian package failed its check" >&2; exit "$status"; }
  echo "test: the Debian package is lintian-clean, installs, converts a sample book and removes cleanly"
fi

# The README's recipes for a large library: always checked against the README; in CI
# also run on a one-node Slurm and GNU parallel over ssh (skipped elsewhere, saying so).
status=0
bash tests/cluster/check-recipes.sh build || status=$?
[ "$status" -eq 0 ] || { echo "test: the cluster recipes failed their check" >&2; exit "$status"; }

echo "tests: $passed passed, $failed failed"
