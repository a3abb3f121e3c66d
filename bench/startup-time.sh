#!/bin/sh
# How long velkora takes from its start to the first tick, offscreen on the
# delivered settings in fresh XDG folders with a warm disk. The program's
# unattended mode runs the start-up, the given number of ticks, saves a
# picture of the window and quits; a run with no tick is timed as well, so
# the first tick's own share shows. The settings are installed by a first
# run that is not counted; then each figure is the best of several runs.
#
# usage: bench/startup-time.sh [velkora program] [runs]
# default: build/bin/velkora, 5 runs.
set -eu

program=$(realpath "${1:-build/bin/velkora}")
runs=${2:-5}

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT INT TERM
mkdir -p "$root/config" "$root/data" "$root/runtime"
chmod 700 "$root/runtime"
cd "$root"
export XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data" XDG_RUNTIME_DIR="$root/runtime"
export QT_QPA_PLATFORM=offscreen

run_ms() {
    start=$(date +%s%N)
    if ! "$program" --screenshot "$root/window.png" --ticks "$1" >"$root/output.txt" 2>&1; then
        echo "velkora failed:" >&2
        cat "$root/output.txt" >&2
        exit 1
    fi
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}

best_ms() {
    best=
    i=0
    while [ "$i" -lt "$runs" ]; do
        ms=$(run_ms "$1")
        if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then
            best=$ms
        fi
        i=$((i + 1))
    done
    echo "$best"
}

run_ms 1 >/dev/null # first start: installs the delivered settings
with_tick=$(best_ms 1)
without_tick=$(best_ms 0)
echo "velkora: start to first tick and picture $with_tick ms, start and picture without a tick $without_tick ms (best of $runs)"
