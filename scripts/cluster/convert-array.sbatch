#!/bin/bash
# One task of a Slurm job array: converts its share of the books listed in LIST
# into OUTPUT and writes its JSON summary to RESULTS/<task>.json. Submit with
#   sbatch --array=0-15 convert-array.sbatch LIST OUTPUT RESULTS
#SBATCH --job-name=quorvane
#SBATCH --cpus-per-task=2
#SBATCH --output=quorvane-%A_%a.log
set -eu
list=$1 output=$2 results=$3
mkdir -p "$results"
exec quorvane-convert -q --json --skip-existing -j "$SLURM_CPUS_PER_TASK" -0 --files-from "$list" \
  --shard "$SLURM_ARRAY_TASK_ID/$SLURM_ARRAY_TASK_COUNT" -o "$output" >"$results/$SLURM_ARRAY_TASK_ID.json"
