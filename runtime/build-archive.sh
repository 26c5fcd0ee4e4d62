#!/usr/bin/env bash
# Builds the converter runtime archive from the installed toolkit package.
#
#   build-archive.sh OUTPUT.zip STAGING_FOLDER LAUNCHER_TEMPLATE PACKAGE_LIST...
#
# The archive's top level holds the launchers "ebook-convert" and "calibre-parallel";
# "python/" holds the toolkit's Python tree (with its compiled extensions) and
# "resources/" its data. Only files the package lists name are taken, so no
# byte-code the system compiled on installation comes along; the byte-code in the
# archive is compiled here in a form that needs no matching file times, because
# an extraction need not restore them.
#
# The archive's comment records the toolkit it was made from:
#   quorvane-runtime toolkit=VERSION package=DEBIAN_VERSION
# so a run can tell an archive that no longer fits the installed toolkit. The
# archive appears under OUTPUT.zip only when complete (written beside it, then
# renamed); a failure leaves an earlier archive as it was and no partial files.
set -euo pipefail

if [ "$#" -lt 4 ]; then
    echo "usage: $0 OUTPUT.zip STAGING_FOLDER LAUNCHER_TEMPLATE PACKAGE_LIST..." >&2
    exit 2
fi
output=$1
staging=$2
template=$3
shift 3

python_tree=/usr/lib/calibre
resources_tree=/usr/share/calibre
runscript=/usr/bin/ebook-convert

for list in "$@"; do
    if [ ! -r "$list" ]; then
        echo "runtime archive: package file list $list not found; is the toolkit installed?" >&2
        exit 1
    fi
done

# The interpreter the toolkit's own run script names, so the compiled extensions fit it.
python=$(sed -n '1s/^#![[:space:]]*\([^[:space:]]*\).*/\1/p' "$runscript")
if [ -z "$python" ] || [ ! -x "$python" ]; then
    echo "runtime archive: cannot find the toolkit's interpreter in $runscript" >&2
    exit 1
fi

toolkit_version=$(sed -n 's/^numeric_version *= *(\([0-9][0-9, ]*\)).*/\1/p' \
    "$python_tree/calibre/constants.py" 2>/dev/null | tr -d ' ' | tr ',' '.')
if [ -z "$toolkit_version" ]; then
    echo "runtime archive: cannot read the toolkit's version from $python_tree/calibre/constants.py" >&2
    exit 1
fi
# Empty for a toolkit that dpkg did not install.
package_version=$(dpkg-query -W -f='${db:Status-Status} ${Version}' calibre 2>/dev/null |
    sed -n 's/^installed //p' || :)

cleanup() {
    rm -rf "$staging" "$staging.files" "$output.part"
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

rm -rf "$staging"
mkdir -p "$staging"

# Files only (folders come from their members' names), symbolic links copied as
# their targets, so the archive holds no link pointing out of it.
grep -h -E "^($python_tree|$resources_tree)/" "$@" | LC_ALL=C sort -u |
    while IFS= read -r path; do
        [ -f "$path" ] && printf '%s\n' "${path#/}"
    done > "$staging.files"
tar -C / --dereference --no-recursion -T "$staging.files" -cf - \
        --transform "s,^${python_tree#/},python,;s,^${resources_tree#/},resources," |
    tar -C "$staging" -xf -
rm -f "$staging.files"

# The recorded source names leave out the staging folder (the import system puts
# the real path in at load time), so the byte-code does not depend on where it was built.
compile_options=(-q -j 0 --invalidation-mode unchecked-hash -s "$staging")
"$python" -I -m compileall "${compile_options[@]}" "$staging/python" >/dev/null

for launcher in ebook-convert:calibre.ebooks.conversion.cli calibre-parallel:calibre.utils.ipc.worker; do
    name=${launcher%%:*}
    entry=${launcher#*:}
    sed -e "s,@NAME@,$name,g" -e "s,@ENTRY@,$entry,g" -e "s,@PYTHON@,$python,g" \
        "$template" > "$staging/$name"
    chmod 0755 "$staging/$name"
done

# Same inputs, same archive: fixed file times and order, no extra attributes.
find "$staging" -exec touch -h -d '2021-08-31 00:00:00 UTC' {} +
rm -f "$output.part"
(cd "$staging" && find . -type f -printf '%P\n' | LC_ALL=C sort |
    TZ=UTC zip -q -X -6 -@ "$output.part")
printf 'quorvane-runtime toolkit=%s package=%s\n' "$toolkit_version" "$package_version" |
    zip -q -z "$output.part"
chmod 0644 "$output.part"
# On disk before it takes the place of the old archive, so a crash leaves one or the other.
sync "$output.part"
mv -f "$output.part" "$output"
