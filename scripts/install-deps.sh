#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Safe to run again: with everything present it calls no package tool at all
# (dpkg's database is read directly); missing packages are installed with
# apt-get, through sudo when not root, and when that is not possible the
# script names them and how to install them, and fails.
set -euo pipefail

# libhamlib-utils: rigctld and rotctld, the network daemons the Hamlib tests
# talk to; libusb-1.0-0-dev: the LabJack U3 on USB; lld: the faster linker
# the build uses when it is there; libasound2-dev: to turn the sound library's
# own error printing into one line of ours; dpkg-dev, lintian, desktop-file-utils,
# appstream and man-db: the Debian package, its dependencies and its checks.
packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-serialport-dev
  libgtest-dev libbenchmark-dev
  fonts-liberation xplanet-images
  libespeak-ng-dev libpcaudio-dev libasound2-dev
  ca-certificates openssl
  clang libclang-rt-14-dev lld
  libhamlib-utils libusb-1.0-0-dev
  dpkg-dev lintian desktop-file-utils appstream man-db
)

# DPKG_ADMINDIR is dpkg's own variable for a database elsewhere.
status_file="${DPKG_ADMINDIR:-/var/lib/dpkg}/status"

declare -A installed=()
if [ -r "$status_file" ]; then
  while read -r name; do
    installed["$name"]=1
  done < <(awk '/^Package: / { name = $2 } /^Status: install ok installed$/ { print name }' "$status_file")
fi

missing=()
for p in "${packages[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

give_up() {
  echo "$1" >&2
  echo "Install them, then run this again:  sudo apt-get install ${missing[*]}" >&2
  exit 1
}

echo "Missing Debian packages: ${missing[*]}" >&2
command -v apt-get >/dev/null || give_up "apt-get is not available here."
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || give_up "Installing needs root, and sudo is not available."
  as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" ||
  give_up "apt-get could not install them (no network, no sudo rights, or an unknown package name?)."
