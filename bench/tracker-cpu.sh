#!/bin/sh
# How much of one core the running tracker takes: velkora starts offscreen on
# the delivered settings in fresh XDG folders (its first start installs them),
# settles, and its processor time (all threads) over the measuring window is
# reported as a share of the real time that passed.
#
# usage: bench/tracker-cpu.sh [velkora program] [seconds to measure]
# default: build/bin/velkora, 40 seconds.
set -eu

program=$(realpath "${1:-build/bin/velkora}")
seconds=${2:-40}
settle=5

root=$(mktemp -d)
pid=
cleanup() {
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    rm -rf "$root"
}
trap cleanup EXIT INT TERM
mkdir -p "$root/config" "$root/data" "$root/runtime"
chmod 700 "$root/runtime"

cd "$root"
XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data" XDG_RUNTIME_DIR="$root/runtime" \
    QT_QPA_PLATFORM=offscreen "$program" >"$root/output.txt" 2>&1 &
pid=$!

# Processor time of every thread in nanoseconds (the first field of schedstat).
cpu_ns() {
    cat /proc/"$pid"/task/*/schedstat 2>/dev/null | awk '{ sum += $1 } END { printf "%.0f\n", sum }'
}
now_ns() {
    date +%s%N
}

sleep "$settle"
if ! kill -0 "$pid" 2>/dev/null; then
    echo "velkora ended during start-up:" >&2
    cat "$root/output.txt" >&2
    exit 1
fi
cpu_start=$(cpu_ns)
wall_start=$(now_ns)
sleep "$seconds"
cpu_end=$(cpu_ns)
wall_end=$(now_ns)
if ! kill -0 "$pid" 2>/dev/null; then
    echo "velkora ended while being measured:" >&2
    cat "$root/output.txt" >&2
    exit 1
fi

awk -v cpu="$((cpu_end - cpu_start))" -v wall="$((wall_end - wall_start))" \
    'BEGIN { printf "velkora: %.3f %% of one core (%.1f ms processor time in %.1f s)\n", 100 * cpu / wall, cpu / 1e6, wall / 1e9 }'
