#!/bin/sh
# How long each program of the suite takes from its start to the first tick,
# offscreen on the delivered settings in fresh XDG folders with a warm disk.
# The programs' unattended mode runs the start-up, the given number of ticks,
# saves a picture of the window and quits; a run with no tick is timed as
# well, so the first tick's own share shows. The settings are installed by a
# first run that is not counted; then each figure is the best of several runs.
#
# usage: bench/startup-time.sh [runs] [program...]
# default: 5 runs of build/bin/velkora, build/bin/velkoraiss and build/bin/morvane.
set -eu

runs=${1:-5}
[ "$#" -gt 0 ] && shift
[ "$#" -gt 0 ] || set -- build/bin/velkora build/bin/velkoraiss build/bin/morvane
# Full paths: the runs take place in the programs' own folders.
for path in "$@"; do
    set -- "$@" "$(realpath "$path")"
    shift
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT INT TERM
export QT_QPA_PLATFORM=offscreen

run_ms() {
    start=$(date +%s%N)
    if ! "$program" --screenshot "$home/window.png" --ticks "$1" >"$home/output.txt" 2>&1; then
        echo "$name failed:" >&2
        cat "$home/output.txt" >&2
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

for program in "$@"; do
    name=$(basename "$program")
    # Each program in folders of its own: none starts on settings another installed.
    home="$root/$name"
    mkdir -p "$home/config" "$home/data" "$home/runtime"
    chmod 700 "$home/runtime"
    export XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/runtime"
    cd "$home"
    run_ms 1 >/dev/null # first start: installs the delivered settings
    with_tick=$(best_ms 1)
    without_tick=$(best_ms 0)
    echo "$name: start to first tick and picture $with_tick ms, start and picture without a tick $without_tick ms (best of $runs)"
done
