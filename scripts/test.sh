#!/usr/bin/env bash
# Builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
# The fuzz targets (clang, build-fuzz/) are built while the tests run, at a
# lower priority: the tests spend much of their time waiting on processes,
# ports and event loops. Their output follows the tests'.
fuzz_log=$(mktemp)
trap 'rm -f "$fuzz_log"' EXIT
nice -n 10 ./tests/fuzz/smoke.sh --build-only >"$fuzz_log" 2>&1 &
fuzz_build=$!
tests=0
ctest --test-dir build --output-on-failure --parallel "$(nproc)" || tests=$?
fuzz=0
wait "$fuzz_build" || fuzz=$?
cat "$fuzz_log"
[ "$tests" -eq 0 ] || exit "$tests"
[ "$fuzz" -eq 0 ] || exit "$fuzz"
# Each fuzz target run a few seconds.
./tests/fuzz/smoke.sh
