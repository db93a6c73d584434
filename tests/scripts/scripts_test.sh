#!/usr/bin/env bash
# scripts_test.sh SOURCE_DIR: deps.sh waits for a held package lock; fuzz-one.sh
# tells an interrupt from a crash.
set -uo pipefail
src="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# ---- deps.sh: another install holds the lock for the first three calls
fake="$work/bin"
mkdir -p "$fake"
cat >"$fake/dpkg-query" <<'SH'
#!/usr/bin/env bash
# Every package is installed but cmake.
[ "${@: -1}" = cmake ] && exit 1
printf 'install ok installed'
SH
cat >"$fake/apt-get" <<SH
#!/usr/bin/env bash
n=\$(cat "$work/calls" 2>/dev/null || echo 0)
echo \$((n + 1)) >"$work/calls"
echo "\$*" >>"$work/apt.log"
if [ "\$n" -lt 3 ]; then
  echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)" >&2
  exit 100
fi
exit 0
SH
cat >"$fake/sudo" <<'SH'
#!/usr/bin/env bash
exec "$@"
SH
chmod +x "$fake"/*
out="$(HL_LOCK_POLL=0 PATH="$fake:$PATH" bash "$src/scripts/deps.sh" 2>&1)"
status=$?
[ "$status" -eq 0 ] || fail "deps.sh gave up on a held lock (exit $status): $out"
grep -q "waiting for it to finish" <<<"$out" || fail "deps.sh did not say it waits: $out"
grep -q "install .*cmake" "$work/apt.log" || fail "deps.sh never installed the missing package"

# A lock that stays held is given up on after the wait, with a message.
echo -1000 >"$work/calls"
out="$(HL_LOCK_POLL=1 HL_LOCK_WAIT=2 PATH="$fake:$PATH" bash "$src/scripts/deps.sh" 2>&1)"
[ $? -ne 0 ] || fail "deps.sh passed although the lock was never released"
grep -q "still holds the package lock" <<<"$out" || fail "deps.sh did not say why it stopped: $out"

# ---- fuzz-one.sh on stand-in fuzzers
cat >"$work/fuzzer" <<'PY'
#!/usr/bin/env python3
import os, signal, sys, time
mode = os.environ["FAKE_FUZZ"]
def interrupted(*_):
    print("==1== libFuzzer: run interrupted; exiting")
    print("stat::number_of_executed_units: 1234")
    sys.stdout.flush()
    os._exit(72)
signal.signal(signal.SIGINT, interrupted)
signal.signal(signal.SIGTERM, interrupted)
if mode == "crash":
    print("==1== ERROR: libFuzzer: deadly signal")
    sys.exit(1)
if mode == "done":
    print("stat::number_of_executed_units: 99")
    sys.exit(0)
time.sleep(30)
sys.exit(0)
PY
chmod +x "$work/fuzzer"
mkdir -p "$work/corpus"
run_fuzz() { FAKE_FUZZ="$1" bash "$src/scripts/fuzz-one.sh" "$work/fuzzer" "$work/corpus" "$work/fuzz.log" -runs=10; }

out="$(run_fuzz done 2>&1)"
[ $? -eq 0 ] || fail "a finished fuzz run failed: $out"
grep -q "99 runs, no crash" <<<"$out" || fail "a finished run was not reported: $out"

out="$(run_fuzz crash 2>&1)"
[ $? -eq 1 ] || fail "a crash did not fail the run: $out"
grep -q "found a crash" <<<"$out" || fail "a crash was not reported: $out"

# With job control the run gets SIGINT as a terminal's Ctrl-C would give it.
set -m
FAKE_FUZZ=sleep bash "$src/scripts/fuzz-one.sh" "$work/fuzzer" "$work/corpus" "$work/fuzz.log" >"$work/int.out" 2>&1 &
pid=$!
set +m
sleep 1
kill -INT "$pid"
wait "$pid"
status=$?
out="$(cat "$work/int.out")"
[ "$status" -eq 130 ] || fail "an interrupted run ended with $status: $out"
grep -q "was interrupted after 1234 runs" <<<"$out" || fail "the interrupt was not reported: $out"
grep -q "found a crash" <<<"$out" && fail "an interrupt was reported as a crash: $out"

[ "$failures" -eq 0 ] && echo "scripts: all cases pass"
exit "$failures"
