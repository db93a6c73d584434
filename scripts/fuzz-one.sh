#!/usr/bin/env bash
# Runs one libFuzzer program on its kept corpus and says how it ended: no crash,
# a crash (saved in the corpus), or interrupted. Exit 0, 1 (crash) or 130
# (interrupted). Used by fuzz.sh: fuzz-one.sh PROGRAM CORPUS LOG [FUZZER OPTIONS...]
set -uo pipefail
program="$1" corpus="$2" log="$3"
shift 3
name="$(basename "$program")"
interrupted=0
trap 'interrupted=1' INT TERM
scratch="$(mktemp -d)"
"$program" "$@" -artifact_prefix="$corpus/" -print_final_stats=1 "$scratch" "$corpus" >"$log" 2>&1 &
pid=$!
status=0
# A signal to this script stops the wait, not the fuzzer: pass it on (as TERM,
# which libFuzzer ends like an interrupt and a background job never ignores) and wait again.
while true; do
  wait "$pid"
  status=$?
  kill -0 "$pid" 2>/dev/null || break
  kill -TERM "$pid" 2>/dev/null
done
rm -rf "$scratch"
runs="$(grep -m1 'stat::number_of_executed_units' "$log" | awk '{print $2}')"
# libFuzzer ends an interrupted run with 72 and says so; a signal that killed it
# outright shows as 128 + its number.
if [ "$interrupted" = 1 ] || [ "$status" -eq 72 ] || [ "$status" -ge 128 ] || grep -q 'libFuzzer: run interrupted' "$log"; then
  echo "fuzz: $name was interrupted after ${runs:-an unknown number of} runs; no crash found until then (log: $log)" >&2
  exit 130
fi
if [ "$status" -eq 0 ]; then
  echo "fuzz: $name: ${runs:-?} runs, no crash" >&2
  exit 0
fi
tail -n 30 "$log" >&2
echo "fuzz: $name found a crash, saved in $corpus/ (log: $log)" >&2
exit 1
