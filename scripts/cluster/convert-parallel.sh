#!/bin/bash
# Converts the books listed in LIST into OUTPUT on the machines of HOSTS (one
# "1/host" a line) with GNU parallel over ssh, SHARES shares handed to whichever
# machine is free. The JSON summaries go to RESULTS/summaries.json, each task's
# exit code to RESULTS/jobs.log. Run as
#   convert-parallel.sh LIST OUTPUT RESULTS HOSTS [SHARES]
set -eu
list=$1 output=$2 results=$3 hosts=$4 shares=${5:-16}
mkdir -p "$results"
seq 0 $((shares - 1)) |
  parallel --quote --sshloginfile "$hosts" --joblog "$results/jobs.log" \
    quorvane-convert -q --json --skip-existing -0 --files-from "$list" --shard "{}/$shares" -o "$output" \
    >"$results/summaries.json"
