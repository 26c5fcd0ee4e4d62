#!/usr/bin/env bash
# The package's archive maker (runtime/update-archive.sh) on small package lists:
# a complete archive replaces the earlier one and records the toolkit; a failure
# says why and what to do, exits non-zero, keeps the earlier archive byte for byte
# and leaves no partial file or staging folder behind.
# Usage: check-update-archive.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
update=$source_dir/runtime/update-archive.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "check-update-archive: $*" >&2
    exit 1
}

state=$work/state
archive=$state/calibre-runtime.zip
mkdir -p "$state" "$work/bin"
printf 'earlier archive\n' > "$archive"
cp "$archive" "$work/earlier"
# A few of the toolkit's files are enough to make an archive quickly.
printf '%s\n' /usr/lib/calibre/calibre/constants.py /usr/lib/calibre/calibre/__init__.py > "$work/small.list"

leftovers() {
    find "$state" -mindepth 1 ! -name calibre-runtime.zip
}

expect_failure() {
    local case=$1; shift
    local status=0
    "$@" > "$work/output" 2>&1 || status=$?
    [ "$status" -ne 0 ] || fail "$case: reported success"
    grep -q 'dpkg-reconfigure quorvane' "$work/output" || fail "$case: no word on what to do: $(cat "$work/output")"
    cmp -s "$archive" "$work/earlier" || fail "$case: the earlier archive was changed"
    [ -z "$(leftovers)" ] || fail "$case: left behind: $(leftovers)"
}

expect_failure "missing package list" sh "$update" "$state" "$work/no-such.list"

# zip fails half-way once the tree is staged: the half-made archive must not stay.
cat > "$work/bin/zip" <<'ZIP'
#!/bin/sh
for argument; do output=$argument; done
echo partial > "$output"
echo "zip: disk full" >&2
exit 1
ZIP
chmod +x "$work/bin/zip"
expect_failure "zip failing" env PATH="$work/bin:$PATH" sh "$update" "$state" "$work/small.list"

sh "$update" "$state" "$work/small.list" > "$work/output" 2>&1 || fail "small archive: $(cat "$work/output")"
unzip -z "$archive" | grep '^quorvane-runtime toolkit=[0-9][0-9.]* package=' >/dev/null ||
    fail "the archive records no toolkit: $(unzip -z "$archive")"
unzip -l "$archive" | grep ' python/calibre/constants.py$' >/dev/null || fail "the archive lacks the listed files"
[ "$(stat -c %a "$archive")" = 644 ] || fail "the archive is not readable by every user"
[ -z "$(leftovers)" ] || fail "left behind: $(leftovers)"
echo "check-update-archive: failures keep the earlier archive and leave nothing behind; success replaces it"
