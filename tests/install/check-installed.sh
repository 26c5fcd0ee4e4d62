#!/usr/bin/env bash
# Checks an installed Quorvane: the desktop files validate, the installed program
# starts headless, and a sample book converts from the installed layout.
# Usage: check-installed.sh PREFIX CONVERSION_TEST_EXECUTABLE
set -euo pipefail
prefix=$1
conversion_test=$2

desktop-file-validate "$prefix/share/applications/org.marvetta.Quorvane.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/org.marvetta.Quorvane.metainfo.xml"
for size in 16 32 48 256; do
  test -f "$prefix/share/icons/hicolor/${size}x${size}/apps/org.marvetta.Quorvane.png"
done

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
# The program runs until its window is closed: still running after a few seconds
# means it started.
status=0
HOME=$home XDG_CONFIG_HOME=$home/.config QT_QPA_PLATFORM=offscreen \
  timeout 5 "$prefix/bin/quorvane" || status=$?
if [ "$status" -ne 124 ]; then
  echo "check-installed: the installed program ended by itself (status $status)" >&2
  exit 1
fi
test -s "$home/.config/Marvetta/Quorvane.conf"

HOME=$home XDG_CONFIG_HOME=$home/.config QT_QPA_PLATFORM=offscreen \
  QUORVANE_INSTALLED_PROGRAM_DIR="$prefix/lib/quorvane" "$conversion_test"

# The command-line twin: its version, its manual and completion, and one real conversion.
"$prefix/bin/quorvane-convert" --version | grep -q '^quorvane-convert '
test -f "$prefix/share/man/man1/quorvane-convert.1.gz"
test -f "$prefix/share/man/man1/quorvane.1.gz"
test -f "$prefix/share/bash-completion/completions/quorvane-convert"
out=$(mktemp -d -p "$home")
HOME=$home TEMP=$home "$prefix/bin/quorvane-convert" -q -o "$out" "$prefix/lib/quorvane/Samples/Aesop Fables.epub"
djvudump "$out/Aesop Fables.djvu" | grep -q FORM:DJV
