#!/bin/sh
# Packs one sample book folder into an EPUB file.
# Usage: make-epub.sh BOOK_FOLDER COMMON_FOLDER OUTPUT.epub [ZIP_PROGRAM]
#
# Readers find the format by looking at the first entry of the archive, so
# "mimetype" goes first and stored uncompressed; the shared META-INF and the
# book's own files follow, compressed.
set -eu

book=$1
common=$2
output=$3
zip=${4:-zip}
# zip reads these variables as extra options; a stray one would change the book.
unset ZIP ZIPOPT
case $output in
  /*) ;;
  *) output=$PWD/$output ;;
esac

partial="$output.partial"
stage=$(mktemp -d)
# A failed run leaves no half-written book where the program would record it.
trap 'rm -rf "$stage" "$partial"' EXIT

cp -R "$common/." "$stage/"
cp -R "$book/." "$stage/"
printf 'application/epub+zip' > "$stage/mimetype"

mkdir -p "$(dirname "$output")"
rm -f "$partial"
(
  cd "$stage"
  "$zip" -X -0 -q "$partial" mimetype
  "$zip" -X -9 -q -r -D "$partial" META-INF OEBPS
)
# The finished book appears under its name only once it is complete.
mv -f "$partial" "$output"
