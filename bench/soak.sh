#!/bin/sh
# A soak run: the tracker runs in real time offscreen, its radio an emulated
# ICOM IC-9100 and its rotor a Trovask on a Qubra interface, both on
# pseudo-terminals, with the data client advised on its data line. Resident
# memory, open descriptors and processor time of the tracker and of Trovask
# are reported at the start and at the end, then every message printed.
#
# usage: bench/soak.sh [seconds] [build folder]
# default: 3600 seconds, build/. The build needs the programs and the peers:
#   cmake -S . -B build -DVELKORA_BENCH=ON
#   cmake --build build --target velkora trovask velkora-dde velkora-soak-peers
set -eu

seconds=${1:-3600}
build=$(realpath "${2:-build}")
source=$(dirname "$(realpath "$0")")/..
settle=10

for program in velkora trovask velkora-dde velkora-soak-peers; do
    if [ ! -x "$build/bin/$program" ]; then
        echo "soak: $build/bin/$program is missing; build it first (see the head of this script)" >&2
        exit 2
    fi
done

root=$(mktemp -d)
peers_pid= tracker_pid= client_pid=
stop() { # pid (empty: nothing to stop); a stopped program's exit status is no failure here
    if [ -n "$1" ]; then
        kill "$1" 2>/dev/null || true
        wait "$1" 2>/dev/null || true
    fi
}
cleanup() {
    stop "$client_pid"
    stop "$tracker_pid"
    stop "$peers_pid"
    # Trovask ends at the tracker's quit; one left behind is ended here.
    trovask_pid=$(pgrep -f -x "$root/trovask" || true)
    [ -n "$trovask_pid" ] && kill "$trovask_pid" 2>/dev/null
    rm -rf "$root"
}
trap cleanup EXIT INT TERM
mkdir -p "$root/config" "$root/data" "$root/runtime"
chmod 700 "$root/runtime"
export XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data" XDG_RUNTIME_DIR="$root/runtime"
export QT_QPA_PLATFORM=offscreen

# The peers serve until their standard input (a pipe held by this script) closes.
mkfifo "$root/peers-in"
"$build/bin/velkora-soak-peers" <"$root/peers-in" >"$root/peers.txt" 2>&1 &
peers_pid=$!
exec 3>"$root/peers-in"
for _ in $(seq 50); do
    [ "$(wc -l <"$root/peers.txt")" -ge 2 ] && break
    sleep 0.1
done
radio=$(awk '$1 == "radio" { print $2 }' "$root/peers.txt")
rotor=$(awk '$1 == "rotor" { print $2 }' "$root/peers.txt")
if [ -z "$radio" ] || [ -z "$rotor" ]; then
    echo "soak: the device peers did not start:" >&2
    cat "$root/peers.txt" >&2
    exit 1
fi

# The delivered settings with the two devices: CR LF lines, one replaced at a time.
settings="$XDG_CONFIG_HOME/Velkora"
cp -r "$source/data/settings/Velkora" "$settings"
set_line() { # file line text
    awk -v n="$2" -v text="$3" 'BEGIN { ORS = "" } { sub(/\r$/, ""); print (NR == n ? text : $0) "\r\n" }' \
        "$settings/$1" >"$settings/$1.new" && mv "$settings/$1.new" "$settings/$1"
}
printf '5,%s\r\n3,%s\r\n' "$radio" "$rotor" >"$settings/ComPorts.SQF"
printf 'Icom\r\n' >"$settings/TRX.SQF"
set_line IcomName.SQF 1 IC-9100
set_line SatIni.SQF 5 5     # radio 1 on COM5
set_line SatIni.SQF 6 20    # CAT delay, ms
set_line SatStart.SQF 1 +   # rotor control on
set_line SatStart.SQF 2 +   # CAT on
set_line SatStart.SQF 4 +   # start the rotor server
printf '3\r\n9600\r\n0\r\n0\r\nN\r\n' >"$settings/QubraTracker/ECommParam.SQF"
# Trovask through a link of this run's own, so its process is told from any other.
ln -s "$build/bin/trovask" "$root/trovask"
printf '%s\r\n' "$root/trovask" >"$settings/RotorServer.SQF"

cd "$root"
"$build/bin/velkora" >"$root/velkora.txt" 2>&1 &
tracker_pid=$!
sleep 3
"$build/bin/velkora-dde" advise VELKORA VelkoraDdeConv VelkoraDdeItem >"$root/advised.txt" 2>"$root/client.txt" &
client_pid=$!
sleep "$settle"

trovask_pid=$(pgrep -f -x "$root/trovask" || true)
alive() {
    for pid in "$tracker_pid" "$client_pid" "$trovask_pid"; do
        if [ -z "$pid" ] || ! kill -0 "$pid" 2>/dev/null; then
            return 1
        fi
    done
}
figures() { # name pid
    rss=$(awk '$1 == "VmRSS:" { print $2 }' /proc/"$2"/status)
    fds=$(ls /proc/"$2"/fd | wc -l)
    # utime and stime, fields 14 and 15 of stat (after the name in parentheses).
    cpu=$(sed 's/.*) //' /proc/"$2"/stat | awk -v hz="$(getconf CLK_TCK)" '{ printf "%.2f", ($12 + $13) / hz }')
    printf '%-8s RSS %7s kB  descriptors %4s  CPU %8s s\n' "$1" "$rss" "$fds" "$cpu"
}
report() { # when
    echo "$1:"
    figures velkora "$tracker_pid"
    figures trovask "$trovask_pid"
    echo "  data lines advised so far: $(wc -l <"$root/advised.txt")"
}

if ! alive; then
    echo "soak: a program ended during start-up (tracker, data client, Trovask: $tracker_pid $client_pid ${trovask_pid:-none})" >&2
    cat "$root/velkora.txt" "$root/client.txt" >&2
    exit 1
fi
report "start"
sleep "$seconds"
if ! alive; then
    echo "soak: a program ended during the run" >&2
    cat "$root/velkora.txt" "$root/client.txt" >&2
    exit 1
fi
report "end, after $seconds s"

stop "$client_pid"
client_pid=
stop "$tracker_pid"
tracker_pid=
echo "messages printed by the tracker (and the servers it started): $(wc -l <"$root/velkora.txt")"
cat "$root/velkora.txt"
echo "messages printed by the data client: $(wc -l <"$root/client.txt")"
cat "$root/client.txt"
