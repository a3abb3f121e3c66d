#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ and runs each from its
# seed corpus, one target to a core: FUZZ_RUNS inputs (default 10000) from a
# fixed FUZZ_SEED (default 1), so a run here finds what it found before and a
# test run never fails on a new random input; longer searches set other
# values. FUZZ_SECONDS (default 30) caps each target. New inputs go to a
# scratch folder, so the seeds in git stay as they are. Without clang there is
# nothing to do. With --build-only the targets are built and not run.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${FUZZ_SECONDS:-30}
runs=${FUZZ_RUNS:-10000}
seed=${FUZZ_SEED:-1}
if ! command -v clang++ >/dev/null; then
  echo "Fuzz targets skipped: clang++ is not installed"
  exit 0
fi
if [ ! -f build-fuzz/CMakeCache.txt ]; then
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELKORA_FUZZ=ON -DVELKORA_TESTS=OFF -DVELKORA_BENCH=OFF >/dev/null
fi
cmake --build build-fuzz --target velkora_fuzz --parallel "$(nproc)"
[ "${1:-}" = --build-only ] && exit 0

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# fuzz <target>: runs it; its log is printed when it fails.
fuzz() {
  local name
  name=$(basename "$1")
  mkdir -p "$scratch/$name"
  if "$1" -seed="$seed" -runs="$runs" -max_total_time="$seconds" -print_final_stats=1 "$scratch/$name" "tests/fuzz/corpus/$name" \
    2>"$scratch/$name.log"; then
    echo "Fuzzed $name: $(grep -oE "number_of_executed_units: *[0-9]+" "$scratch/$name.log" | grep -oE "[0-9]+$") runs"
  else
    echo "Fuzzing $name failed:"
    cat "$scratch/$name.log"
    return 1
  fi
}
running=()
failed=0
for target in build-fuzz/fuzz/fuzz_*; do
  if [ "${#running[@]}" -ge "$(nproc)" ]; then
    wait "${running[0]}" || failed=1
    running=("${running[@]:1}")
  fi
  fuzz "$target" &
  running+=("$!")
done
for pid in "${running[@]}"; do
  wait "$pid" || failed=1
done
exit "$failed"
