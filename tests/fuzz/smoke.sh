#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ and runs each a few
# seconds (FUZZ_SECONDS, default 5) from its seed corpus. New inputs go to a
# scratch folder, so the seeds in git stay as they are. Without clang there is
# nothing to do.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${FUZZ_SECONDS:-5}
if ! command -v clang++ >/dev/null; then
  echo "Fuzz targets skipped: clang++ is not installed"
  exit 0
fi
if [ ! -f build-fuzz/CMakeCache.txt ]; then
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELKORA_FUZZ=ON -DVELKORA_TESTS=OFF -DVELKORA_BENCH=OFF >/dev/null
fi
cmake --build build-fuzz --target velkora_fuzz --parallel "$(nproc)"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for target in build-fuzz/fuzz/fuzz_*; do
  name=$(basename "$target")
  mkdir -p "$scratch/$name"
  echo "Fuzzing $name for ${seconds}s"
  "$target" -max_total_time="$seconds" -print_final_stats=1 "$scratch/$name" "tests/fuzz/corpus/$name" \
    2>"$scratch/$name.log" || { cat "$scratch/$name.log"; exit 1; }
  grep -E "stat::number_of_executed_units" "$scratch/$name.log" || true
done
