#!/bin/bash
# The books that did not end converted or skipped, from the JSON summaries given,
# as a NUL-ended list for --files-from with -0:
#   failed-books.sh RESULTS/*.json > failed.list
exec jq -j '.books[] | select(.status != "converted" and .status != "skipped") | .source + "\u0000"' "$@"
