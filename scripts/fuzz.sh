#!/usr/bin/env bash
# Builds the two libFuzzer targets with clang into build-fuzzer/ and runs each on
# its kept corpus (tests/fuzz/corpus/<target>/) for FUZZ_SECONDS (default 5), or
# for FUZZ_RUNS executions when that is set. A crash is saved into the kept corpus
# as crash-<hash>, where every build replays it, and fails the run; other new
# inputs are dropped; an interrupt (Ctrl-C) is said as such. Without clang it
# says so and passes.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ is not installed; the fuzz targets were not run" >&2
  exit 0
fi
dir=build-fuzzer
mkdir -p "$dir"
if [ ! -f "$dir/CMakeCache.txt" ]; then
  gen=()
  command -v ninja >/dev/null 2>&1 && gen=(-G Ninja)
  if ! CC=clang CXX=clang++ cmake -S . -B "$dir" "${gen[@]}" -DCMAKE_BUILD_TYPE=Debug -DHEARTHLINE_FUZZ=ON \
      -DHEARTHLINE_BENCH=OFF >"$dir/configure.log" 2>&1; then
    cat "$dir/configure.log" >&2
    exit 1
  fi
fi
jobs="${FUZZ_JOBS:-$(nproc 2>/dev/null || echo 4)}"
[ "$jobs" -gt 4 ] && jobs=4
if ! cmake --build "$dir" -j "$jobs" --target fuzz_table_text fuzz_save_json >"$dir/build.log" 2>&1; then
  tail -n 40 "$dir/build.log" >&2
  echo "fuzz: building the fuzz targets failed (log: $dir/build.log)" >&2
  exit 1
fi
limit=(-max_total_time="${FUZZ_SECONDS:-5}")
[ -n "${FUZZ_RUNS:-}" ] && limit=(-runs="$FUZZ_RUNS")
# Recording where each allocation was made costs a fuzz run about a third of its
# speed; a crash is saved and replays with the full stacks in every build.
export ASAN_OPTIONS="${ASAN_OPTIONS:-malloc_context_size=0}"
targets=(fuzz_table_text fuzz_save_json)
args_of() { printf '%s\n' "$dir/tests/fuzz/$1" "tests/fuzz/corpus/$1" "$dir/$1.log"; }
status=0
if [ "$jobs" -ge 2 ] && [ "${FUZZ_PARALLEL:-1}" = 1 ]; then
  # One target a core: a long run takes as long as the slower target, not both.
  pids=()
  for target in "${targets[@]}"; do
    mapfile -t args < <(args_of "$target")
    # A plain command, so the pid is the runner's own and a signal reaches it.
    scripts/fuzz-one.sh "${args[@]}" "${limit[@]}" &
    pids+=($!)
  done
  trap 'kill -TERM "${pids[@]}" 2>/dev/null' INT TERM
  interrupted=0
  for pid in "${pids[@]}"; do
    result=0
    while true; do
      # A trapped signal ends the wait early (a status above 128): wait again.
      wait "$pid" && result=0 || result=$?
      kill -0 "$pid" 2>/dev/null || break
    done
    [ "$result" -eq 130 ] && interrupted=1
    [ "$result" -ne 0 ] && [ "$result" -ne 130 ] && status=1
  done
  [ "$interrupted" = 1 ] && [ "$status" = 0 ] && exit 130
  exit "$status"
fi
for target in "${targets[@]}"; do
  result=0
  mapfile -t args < <(args_of "$target")
  scripts/fuzz-one.sh "${args[@]}" "${limit[@]}" || result=$?
  # An interrupt stops the whole run: the other target is not started.
  [ "$result" -eq 130 ] && exit 130
  [ "$result" -ne 0 ] && status=1
done
exit "$status"
