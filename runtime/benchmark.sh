#!/usr/bin/env bash
# Prints figures for the converter runtime archive: how long it takes to build,
# its size, and what a run pays to extract and start it, each next to a reference
# (Debian's unzip; the installed toolkit's own ebook-convert) measured in the same run.
#
#   runtime/benchmark.sh [ROUNDS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
rounds=${1:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

now() { date +%s.%N; }
seconds() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", b - a }'; }
# Runs a command ROUNDS times and prints the best wall time in seconds.
best_of() {
    local best= start end t
    for _ in $(seq "$rounds"); do
        start=$(now); "$@" >/dev/null 2>&1; end=$(now)
        t=$(seconds "$start" "$end")
        if [ -z "$best" ] || awk -v t="$t" -v b="$best" 'BEGIN { exit !(t < b) }'; then best=$t; fi
    done
    echo "$best"
}

archive=$work/calibre-runtime.zip
start=$(now)
bash "$here/build-archive.sh" "$archive" "$work/staging" "$here/launcher.sh.in" \
    /var/lib/dpkg/info/calibre.list /var/lib/dpkg/info/calibre-bin.list
build_time=$(seconds "$start" "$(now)")

read -r entries unpacked < <(unzip -Z -t "$archive" |
    sed -n 's/^\([0-9]*\) files, \([0-9]*\) bytes uncompressed.*/\1 \2/p')
echo "archive: $(stat -c %s "$archive") bytes, $entries files, $unpacked bytes extracted"
echo "build:   ${build_time} s"

extract() { rm -rf "$work/x" && unzip -q "$archive" -d "$work/x"; }
echo "extract with Debian's unzip (best of $rounds): $(best_of extract) s"
extract

book=$work/book
mkdir -p "$book/META-INF" "$book/OEBPS"
printf 'application/epub+zip' > "$book/mimetype"
cat > "$book/META-INF/container.xml" <<'XML'
<?xml version="1.0"?>
<container version="1.0" xmlns="urn:oasis:names:tc:opendocument:xmlns:container"><rootfiles><rootfile full-path="OEBPS/content.opf" media-type="application/oebps-package+xml"/></rootfiles></container>
XML
cat > "$book/OEBPS/content.opf" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<package xmlns="http://www.idpf.org/2007/opf" version="2.0" unique-identifier="id"><metadata xmlns:dc="http://purl.org/dc/elements/1.1/"><dc:title>Lantern Notes</dc:title><dc:language>en</dc:language><dc:identifier id="id">quorvane-lantern-notes</dc:identifier></metadata><manifest><item id="p" href="page.xhtml" media-type="application/xhtml+xml"/></manifest><spine><itemref idref="p"/></spine></package>
XML
cat > "$book/OEBPS/page.xhtml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<html xmlns="http://www.w3.org/1999/xhtml"><head><title>Lantern Notes</title></head><body><h1>Lantern Notes</h1><p>The lamp was lit at dusk and put out at dawn.</p></body></html>
XML
(cd "$book" && zip -q -X0 "$work/book.epub" mimetype && zip -q -X -r "$work/book.epub" META-INF OEBPS)

sandbox=()
[ "$(id -u)" = 0 ] && sandbox=(env QTWEBENGINE_DISABLE_SANDBOX=1)
echo "start (--version, best of $rounds): extracted $(best_of "$work/x/ebook-convert" --version) s," \
     "installed $(best_of "${sandbox[@]}" /usr/bin/ebook-convert --version) s"
echo "small book to PDF (best of $rounds): extracted $(best_of "$work/x/ebook-convert" "$work/book.epub" "$work/a.pdf") s," \
     "installed $(best_of "${sandbox[@]}" /usr/bin/ebook-convert "$work/book.epub" "$work/b.pdf") s"
