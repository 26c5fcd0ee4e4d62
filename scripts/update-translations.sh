#!/usr/bin/env bash
# Refreshes translations/*.ts from the sources: new texts appear unfinished, texts
# gone from the code are marked obsolete and dropped. Run after changing texts,
# then translate what lupdate reports as unfinished (Qt Linguist, or by hand).
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
LANGUAGES=(de fr es ru)

# component: the folders whose texts it holds
declare -A FOLDERS=(
  [window]="src/app"
  [engine]="src/conversion src/filelist src/common"
  [convert]="src/cli"
)

for component in "${!FOLDERS[@]}"; do
  ts=()
  for language in "${LANGUAGES[@]}"; do
    ts+=("translations/quorvane_${component}_${language}.ts")
  done
  # shellcheck disable=SC2086
  "$LUPDATE" -silent -locations relative -no-obsolete -I src ${FOLDERS[$component]} -ts "${ts[@]}"
done
