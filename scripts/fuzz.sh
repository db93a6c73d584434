#!/usr/bin/env bash
# Builds the two libFuzzer targets with clang into build-fuzzer/ and runs each on
# its kept corpus (tests/fuzz/corpus/<target>/) for FUZZ_SECONDS (default 5), or
# for FUZZ_RUNS executions when that is set. A crash is saved into the kept corpus
# as crash-<hash>, where every build replays it, and fails the run; other new
# inputs are dropped. Without clang it says so and passes.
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
jobs="$(nproc 2>/dev/null || echo 4)"
[ "$jobs" -gt 4 ] && jobs=4
if ! cmake --build "$dir" -j "$jobs" --target fuzz_table_text fuzz_save_json >"$dir/build.log" 2>&1; then
  tail -n 40 "$dir/build.log" >&2
  echo "fuzz: building the fuzz targets failed (log: $dir/build.log)" >&2
  exit 1
fi
limit=(-max_total_time="${FUZZ_SECONDS:-5}")
[ -n "${FUZZ_RUNS:-}" ] && limit=(-runs="$FUZZ_RUNS")
status=0
for target in fuzz_table_text fuzz_save_json; do
  corpus="tests/fuzz/corpus/$target"
  scratch="$(mktemp -d)"
  if "$dir/tests/fuzz/$target" "${limit[@]}" -artifact_prefix="$corpus/" -print_final_stats=1 \
      "$scratch" "$corpus" >"$dir/$target.log" 2>&1; then
    echo "fuzz: $target: $(grep -m1 'stat::number_of_executed_units' "$dir/$target.log" | awk '{print $2}') runs, no crash" >&2
  else
    status=1
    tail -n 30 "$dir/$target.log" >&2
    echo "fuzz: $target found a crash, saved in $corpus/ (log: $dir/$target.log)" >&2
  fi
  rm -rf "$scratch"
done
exit "$status"
