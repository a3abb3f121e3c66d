#!/usr/bin/env bash
# Installs the Debian package with apt, starts the tracker as a new user would
# (from another folder, no settings folder yet, no display), and removes the
# package again, checking that it leaves none of its files and keeps the
# user's settings. Needs root; the package must not be installed before.
#
#   scripts/package-roundtrip.sh [PACKAGE]    (default: build/velkora_*.deb)
set -euo pipefail
cd "$(dirname "$0")/.."
deb="${1:-$(ls build/velkora_*.deb 2>/dev/null | head -n 1)}"
[ -f "$deb" ] || { echo "No package: run scripts/package.sh first" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || { echo "Installing a package needs root" >&2; exit 1; }
if dpkg-query -W -f '${Status}' velkora 2>/dev/null | grep -q installed; then
  echo "velkora is installed already; remove it first" >&2
  exit 1
fi
deb="$(realpath "$deb")"
work="$(mktemp -d)"
installed=0
# A failed step leaves neither the package nor the scratch folder behind.
cleanup() {
  if [ "$installed" -eq 1 ] && dpkg-query -W -f '${Status}' velkora 2>/dev/null | grep -q installed; then
    apt-get remove -y -qq velkora >/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT
export DEBIAN_FRONTEND=noninteractive

step() { echo; echo "== $*"; }

step "What apt would install besides the package"
apt-get install --simulate "$deb" | grep '^Inst' || true

step "apt install $deb"
installed=1
apt-get install -y "$deb"
dpkg-query -L velkora > "$work/files"
echo "$(wc -l < "$work/files") paths installed"

step "velkora --version; man -w velkora"
velkora --version
man -w velkora

step "A first start from another folder, for a user without settings"
home="$work/home"
mkdir -p "$home" && mkdir -m 700 "$home/run"
(cd "$work" && env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$home/run" QT_QPA_PLATFORM=offscreen \
  velkora --screenshot "$work/first-start.png" --ticks 2)
ls "$home/.config/Velkora/SatIni.SQF" "$work/first-start.png"
echo "user settings: $(find "$home/.config/Velkora" -type f | wc -l) files"

step "apt remove velkora"
apt-get remove -y velkora
left=0
while read -r path; do
  # Folders such as /usr/bin belong to other packages as well.
  if [ -e "$path" ] && [ ! -d "$path" ]; then
    echo "left behind: $path"
    left=1
  fi
done < "$work/files"
for folder in /usr/share/velkora /usr/share/doc/velkora; do
  [ ! -e "$folder" ] || { echo "left behind: $folder"; left=1; }
done
dpkg-query -W -f '${Status}\n' velkora 2>/dev/null || echo "velkora: not known to dpkg any more"
[ "$left" -eq 0 ] && echo "No file of the package is left"
ls "$home/.config/Velkora/SatIni.SQF" >/dev/null && echo "The user's settings are kept"
exit "$left"
