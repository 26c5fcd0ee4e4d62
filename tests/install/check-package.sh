#!/usr/bin/env bash
# Checks the Debian package the way a user's machine gets it: lintian finds
# nothing, apt-get installs it, the runtime archive is made at installation (and
# made again when the toolkit package changes), the installed program converts a
# sample book, and removing the package leaves nothing of ours behind.
# Usage (as root, on a machine that may be changed): check-package.sh PACKAGE.deb CONVERSION_TEST_EXECUTABLE
set -euo pipefail
deb=$(readlink -f "$1")
conversion_test=$(readlink -f "$2")
here=$(dirname "$(readlink -f "$0")")
state=/var/lib/quorvane
archive=$state/calibre-runtime.zip

fail() {
    echo "check-package: $*" >&2
    exit 1
}

lintian --fail-on error,warning --tag-display-limit 0 "$deb"

# The toolkit is made into an archive on the user's machine, not shipped.
size=$(stat -c %s "$deb")
[ "$size" -lt $((4 * 1024 * 1024)) ] || fail "$deb is $size bytes: it should not carry the toolkit"
! dpkg-deb -c "$deb" | grep -E '^-.*calibre-runtime\.zip$' || fail "$deb ships a runtime archive"

# Whatever happens below, the machine ends without the package.
purge_package() {
    if dpkg -s quorvane >/dev/null 2>&1; then
        apt-get purge -y quorvane
    fi
}
trap purge_package EXIT

export DEBIAN_FRONTEND=noninteractive
apt-get install -y "$deb"

test -s "$archive" || fail "no runtime archive was made at installation"
[ "$(readlink -f /usr/lib/quorvane/calibre-runtime.zip)" = "$archive" ] ||
    fail "the program's link does not lead to $archive"
toolkit=$(dpkg-query -W -f='${Version}' calibre)
unzip -z "$archive" | grep "^quorvane-runtime toolkit=[0-9.]* package=$toolkit\$" >/dev/null ||
    fail "the archive does not record the installed toolkit $toolkit: $(unzip -z "$archive")"
leftovers=$(find "$state" -mindepth 1 ! -name calibre-runtime.zip)
[ -z "$leftovers" ] || fail "the archive's making left files behind: $leftovers"

# A change to the toolkit's folders (as an update of its package makes) makes the archive again.
before=$(stat -c '%i %Y' "$archive")
sleep 1
dpkg-trigger --no-await /usr/lib/calibre
dpkg --triggers-only quorvane
[ "$(stat -c '%i %Y' "$archive")" != "$before" ] || fail "the trigger on the toolkit did not make the archive again"
test -s "$archive"

bash "$here/check-installed.sh" /usr "$conversion_test"

ours() {
    find /var/lib /usr/lib /usr/share "$@" \( -iname '*quorvane*' -o -name 'org.marvetta.Quorvane*' \) -print
}
# Removing leaves only dpkg's own record of the package (its postrm waits for a
# purge); purging takes that too.
apt-get remove -y quorvane
left=$(ours -path /var/lib/dpkg -prune -o)
[ -z "$left" ] || fail "removing the package left these behind: $left"
purge_package
left=$(ours)
[ -z "$left" ] || fail "purging the package left these behind: $left"
echo "check-package: lintian-clean, $size bytes, archive made at installation and on a toolkit change, sample converted, nothing left after removal"
