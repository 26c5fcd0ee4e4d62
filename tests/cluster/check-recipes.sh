#!/usr/bin/env bash
# Runs the README's recipes for a large library (scripts/cluster/) against real
# engines on this machine: a one-node Slurm cluster and GNU parallel over ssh to an
# sshd on 127.0.0.1, with quorvane-convert from the build and stand-in converters.
# Checks that every book is converted exactly once, that a broken book shows as a
# failed task and in the merged JSON, that a second run converts nothing and that
# scancel of a running task leaves no partial file and no run folder. Prints how
# long each part took.
#
# Everywhere: checks that the README shows the recipes as they are. The clusters
# need root on a throw-away machine (CI=true, uid 0); elsewhere they are skipped.
#   tests/cluster/check-recipes.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
recipes=$root/scripts/cluster

for recipe in convert-array.sbatch convert-parallel.sh failed-books.sh; do
  if ! python3 - "$root/README.md" "$recipes/$recipe" <<'PY'
import sys
readme = open(sys.argv[1], encoding="utf-8").read()
block = "".join("    " + line if line.strip() else line for line in open(sys.argv[2], encoding="utf-8"))
sys.exit(0 if block in readme else 1)
PY
  then
    echo "cluster recipes: README.md does not show scripts/cluster/$recipe as it is" >&2
    exit 1
  fi
done
echo "cluster recipes: README.md shows scripts/cluster/ as it is"

if [ "${CI:-}" != "true" ] || [ "$(id -u)" -ne 0 ]; then
  echo "cluster recipes: SKIPPED the Slurm and ssh runs: they start daemons as root and need a throw-away machine (CI=true, uid 0)"
  exit 0
fi
for tool in sbatch slurmctld slurmd munged parallel jq zip; do
  command -v "$tool" >/dev/null || [ -x "/usr/sbin/$tool" ] || { echo "cluster recipes: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done

work=$(mktemp -d /tmp/quorvane-cluster.XXXXXX)
chmod 0755 "$work" # munged runs as its own user and needs to reach its socket here
pids=()
made_sshd_dir=
cleanup() {
  set +e
  if [ -n "${SLURM_CONF:-}" ] && [ -f "$SLURM_CONF" ]; then
    scancel --quiet --user=root 2>/dev/null
    for _ in $(seq 60); do [ -z "$(squeue -h 2>/dev/null)" ] && break; sleep 1; done
  fi
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${pids[@]}"; do
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null
  done
  [ -n "$made_sshd_dir" ] && rmdir /run/sshd 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "cluster recipes: FAILED: $*" >&2; exit 1; }
now() { date +%s.%N; }
since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.1f s", b - a }'; }
wait_for() { # seconds, command...
  local limit=$1; shift
  for _ in $(seq $((limit * 5))); do "$@" && return 0; sleep 0.2; done
  return 1
}

# quorvane-convert as installed, with stand-in converters that note each book.
program=$work/program
calls=$work/calls.log
mkdir -p "$program/pdf2djvu" "$work/staging"
cp "$build/bin/quorvane-convert" "$program/"
ln -s "$build/bin/libquorvaneunzip.so" "$program/libquorvaneunzip.so"
cat >"$work/staging/ebook-convert" <<STANDIN
#!/bin/sh
printf '%s\n' "\$1" >>'$calls'
printf PDF >"\$2"
case "\$1" in *slow*) sleep 300 & wait ;; esac
STANDIN
cat >"$program/pdf2djvu/pdf2djvu" <<'STANDIN'
#!/bin/sh
out=; for a; do [ "$prev" = -o ] && out=$a; prev=$a; done
[ -n "$out" ] && printf DJVU >"$out"
exit 0
STANDIN
chmod 0755 "$work/staging/ebook-convert" "$program/pdf2djvu/pdf2djvu"
(cd "$work/staging" && zip -qrX "$program/calibre-runtime.zip" .)
export PATH=$program:$PATH TEMP=$work/tmp
mkdir -p "$TEMP"

# The library: books in folders, one broken book, listed once as the README says.
library=$work/library
mkdir -p "$work/epub/META-INF" "$library"
printf 'application/epub+zip' >"$work/epub/mimetype"
printf '<?xml version="1.0"?><container/>' >"$work/epub/META-INF/container.xml"
(cd "$work/epub" && zip -qX0 ../book.epub mimetype && zip -qX ../book.epub META-INF/container.xml)
books=30
for i in $(seq "$books"); do
  mkdir -p "$library/shelf $((i % 3))"
  cp "$work/book.epub" "$library/shelf $((i % 3))/Book $i.epub"
done
printf 'not a book' >"$library/Broken.epub"
find "$library" -name '*.epub' -print0 >"$work/books.list"
good=$books

converted_once() { # output folder: every good book converted once, none twice
  local counts
  counts=$(sort "$calls" | uniq -c | awk '{print $1}' | sort -u | tr '\n' ' ')
  [ "$(sort -u "$calls" | wc -l)" -eq "$good" ] || fail "$(sort -u "$calls" | wc -l) of $good books converted"
  [ "$counts" = "1 " ] || fail "books converted more than once: $counts"
  [ "$(find "$1" -name '*.djvu' | wc -l)" -eq "$good" ] || fail "not every DjVu file is in $1"
  [ -z "$(find "$1" -name '*quorvane-partial*')" ] || fail "partial files left in $1"
}
failed_list_is_broken_book() { # summaries...
  local failed
  failed=$("$recipes/failed-books.sh" "$@" | tr '\0' '\n')
  [ "$failed" = "$library/Broken.epub" ] || fail "merged JSON names as failed: '$failed'"
}

# A one-node Slurm cluster.
started=$(now)
mkdir -p "$work/munge" "$work/slurm/state" "$work/slurm/spool"
chown munge: "$work/munge"
chmod 0755 "$work/munge"
runuser -u munge -- /usr/sbin/munged --foreground --socket="$work/munge/socket" --pid-file="$work/munge/pid" \
  --log-file="$work/munge/log" --seed-file="$work/munge/seed" >"$work/munge/out" 2>&1 &
pids+=($!)
wait_for 10 test -S "$work/munge/socket" || fail "munged did not start"
node=$(hostname -s)
export SLURM_CONF=$work/slurm/slurm.conf
cat >"$SLURM_CONF" <<CONF
ClusterName=quorvanetest
SlurmctldHost=$node
SlurmUser=root
AuthType=auth/munge
AuthInfo=socket=$work/munge/socket
CredType=cred/munge
SlurmctldPort=16817
SlurmdPort=16818
StateSaveLocation=$work/slurm/state
SlurmdSpoolDir=$work/slurm/spool
SlurmctldPidFile=$work/slurm/slurmctld.pid
SlurmdPidFile=$work/slurm/slurmd.pid
SlurmctldLogFile=$work/slurm/slurmctld.log
SlurmdLogFile=$work/slurm/slurmd.log
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
SelectType=select/cons_tres
SelectTypeParameters=CR_Core
SchedulerType=sched/backfill
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
MpiDefault=none
ReturnToService=2
MinJobAge=600
KillWait=30
NodeName=$node CPUs=$(nproc) State=UNKNOWN
PartitionName=main Nodes=$node Default=YES MaxTime=INFINITE State=UP
CONF
slurmctld -D -f "$SLURM_CONF" >"$work/slurm/slurmctld.out" 2>&1 &
pids+=($!)
slurmd -D -f "$SLURM_CONF" >"$work/slurm/slurmd.out" 2>&1 &
pids+=($!)
node_idle() { [ "$(sinfo -h -n "$node" -o %t 2>/dev/null)" = "idle" ]; }
wait_for 60 node_idle || { cat "$work/slurm/"*.log >&2; fail "the Slurm node did not become idle"; }
echo "cluster recipes: Slurm up (munged, slurmctld, slurmd, node idle) in $(since "$started")"

job_states() { scontrol show job -o "$1" | sed -n 's/.*ArrayTaskId=\([0-9]*\).*JobState=\([A-Z]*\).*ExitCode=\([0-9:]*\).*/\1 \2 \3/p' | sort -n; }
run_array() { # round, tasks: submits the recipe as the README does and waits for it
  (cd "$work" && sbatch --wait --cpus-per-task=1 --array=0-$(($2 - 1)) \
    "$recipes/convert-array.sbatch" "$work/books.list" "$work/out-slurm" "$work/$1" >"$work/$1.job") || true
  sed -n 's/Submitted batch job //p' "$work/$1.job"
}
mkdir -p "$work/out-slurm"
shares=4
started=$(now)
job=$(run_array slurm-round1 "$shares")
echo "cluster recipes: Slurm, $good books and a broken one in $shares shares: $(since "$started")"
converted_once "$work/out-slurm"
states=$(job_states "$job")
[ "$(grep -c ' COMPLETED 0:0' <<<"$states")" -eq $((shares - 1)) ] && [ "$(grep -c ' FAILED 1:0' <<<"$states")" -eq 1 ] \
  || fail "expected one failed task of $shares: $states"
failed_list_is_broken_book "$work"/slurm-round1/*.json

started=$(now)
job=$(run_array slurm-round2 "$shares")
echo "cluster recipes: Slurm, the same again (nothing to convert): $(since "$started")"
[ "$(wc -l <"$calls")" -eq "$good" ] || fail "the second Slurm run converted books again"
failed_list_is_broken_book "$work"/slurm-round2/*.json

# scancel of a running task: its book's partial files and the run folder go.
cp "$work/book.epub" "$library/slow.epub"
printf '%s\0' "$library/slow.epub" >"$work/slow.list"
job=$(cd "$work" && sbatch --parsable --cpus-per-task=1 --array=0-0 "$recipes/convert-array.sbatch" \
  "$work/slow.list" "$work/out-slurm" "$work/slurm-cancel")
wait_for 60 grep -q slow "$calls" || fail "the slow book did not start"
[ -n "$(find "$work/out-slurm" -name 'slow*quorvane-partial*')" ] || fail "the slow book left no partial file to remove"
started=$(now)
scancel "$job"
cancelled() { scontrol show job -o "$job" | grep -q 'JobState=CANCELLED'; }
wait_for 60 cancelled || { scontrol show job "$job" >&2; ps -ef >&2; fail "the cancelled job did not end"; }
echo "cluster recipes: scancel of a running task ended in $(since "$started")"
[ -z "$(find "$work/out-slurm" -name 'slow*')" ] || fail "scancel left $(find "$work/out-slurm" -name 'slow*')"
[ -z "$(find "$TEMP" -mindepth 2 -name 'run-*')" ] || fail "scancel left a run folder"
rm -f "$library/slow.epub"

# GNU parallel over ssh to an sshd of our own on 127.0.0.1.
started=$(now)
if [ ! -d /run/sshd ]; then mkdir -m 0755 /run/sshd; made_sshd_dir=1; fi
ssh-keygen -q -t ed25519 -N '' -f "$work/host_key"
ssh-keygen -q -t ed25519 -N '' -f "$work/user_key"
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
cat >"$work/sshd_config" <<CONF
ListenAddress 127.0.0.1:$port
HostKey $work/host_key
AuthorizedKeysFile $work/user_key.pub
PasswordAuthentication no
KbdInteractiveAuthentication no
PermitRootLogin prohibit-password
UsePAM no
StrictModes no
PidFile $work/sshd.pid
SetEnv PATH=$PATH TEMP=$TEMP
CONF
/usr/sbin/sshd -D -f "$work/sshd_config" -E "$work/sshd.log" &
pids+=($!)
ssh_command="ssh -p $port -i $work/user_key -o BatchMode=yes -o StrictHostKeyChecking=no -o UserKnownHostsFile=/dev/null -o LogLevel=ERROR"
wait_for 20 $ssh_command root@127.0.0.1 true || { cat "$work/sshd.log" >&2; fail "cannot reach the test sshd"; }
echo "2/$ssh_command root@127.0.0.1" >"$work/hosts"
echo "cluster recipes: sshd up in $(since "$started")"

: >"$calls"
mkdir -p "$work/out-parallel"
started=$(now)
"$recipes/convert-parallel.sh" "$work/books.list" "$work/out-parallel" "$work/parallel-round1" "$work/hosts" "$shares" || true
echo "cluster recipes: parallel over ssh, $good books and a broken one in $shares shares: $(since "$started")"
converted_once "$work/out-parallel"
exits=$(awk -F'\t' 'NR > 1 { print $7 }' "$work/parallel-round1/jobs.log" | sort | tr '\n' ' ')
[ "$exits" = "0 0 0 1 " ] || fail "expected one failed task of $shares in the job log, exit values: $exits"
failed_list_is_broken_book "$work/parallel-round1/summaries.json"
started=$(now)
"$recipes/convert-parallel.sh" "$work/books.list" "$work/out-parallel" "$work/parallel-round2" "$work/hosts" "$shares" || true
echo "cluster recipes: parallel over ssh, the same again (nothing to convert): $(since "$started")"
[ "$(wc -l <"$calls")" -eq "$good" ] || fail "the second parallel run converted books again"

echo "cluster recipes: every book converted exactly once, the broken one a failed task in the merged JSON, nothing converted twice, scancel left nothing behind"
