#!/bin/sh
# Makes the converter runtime archive from the installed toolkit package, for the
# Debian package: at installation, whenever the toolkit package changes (a dpkg
# trigger), and by hand through "dpkg-reconfigure quorvane".
#
#   update-archive.sh [STATE_FOLDER [PACKAGE_LIST...]]
#
# Without package lists, dpkg-query names the files of the toolkit's packages.
#
# The archive replaces the one in STATE_FOLDER (/var/lib/quorvane) only when it is
# complete; on failure the reason is printed, nothing partial stays behind and the
# status is non-zero, so the package does not pass as configured.
set -eu
umask 022

here=$(dirname "$(readlink -f "$0")")
state=${1:-/var/lib/quorvane}
[ "$#" -gt 0 ] && shift
archive=$state/calibre-runtime.zip

mkdir -p "$state"
# What a run that was killed left behind; maintainer scripts run one at a time.
rm -rf "$state"/.staging.* "$archive.part"
staging=$(mktemp -d "$state/.staging.XXXXXX")
trap 'rm -rf "$staging"' EXIT
trap 'exit 1' HUP INT TERM

if [ "$#" -eq 0 ]; then
    for package in calibre calibre-bin; do
        if ! dpkg-query -L "$package" > "$staging/$package.list"; then
            echo "quorvane: the e-book toolkit package $package is not installed; install it with: apt-get install $package" >&2
            exit 1
        fi
        set -- "$@" "$staging/$package.list"
    done
fi

echo "quorvane: making the converter runtime archive $archive from the installed e-book toolkit"
if ! bash "$here/build-archive.sh" "$archive" "$staging/tree" "$here/launcher.sh.in" "$@"; then
    echo "quorvane: the converter runtime archive $archive could not be made from the installed e-book toolkit (the reason is above)." >&2
    if [ -f "$archive" ]; then
        echo "quorvane: the earlier archive is left in place; Quorvane says so when it no longer fits the toolkit." >&2
    fi
    # A failed postinst leaves the package half-configured, which dpkg-reconfigure refuses.
    if [ -n "${DPKG_MAINTSCRIPT_NAME:-}" ]; then
        echo "quorvane: fix the cause, then finish with: dpkg --configure quorvane" >&2
    else
        echo "quorvane: fix the cause, then make it again with: dpkg-reconfigure quorvane" >&2
    fi
    exit 1
fi
