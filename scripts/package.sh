#!/usr/bin/env bash
# Makes the Debian package velkora_<version>_<arch>.deb in a build folder and
# checks it as the distribution does: lintian, desktop-file-validate and
# appstreamcli. Also draws the screenshots the AppStream file names, with the
# tracker's own --screenshot, into <build folder>/screenshots/ for the release
# to publish beside it.
#
#   scripts/package.sh [BUILD_FOLDER]        (default: build)
#
# A build folder that does not exist yet is configured as a Release build; an
# existing one is packed as it is built (the programs are stripped either way).
# Only what the package holds is built, not the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
./scripts/install-deps.sh

# The dates in the changelog and the AppStream release are the last commit's,
# so building the same commit again gives the same package.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH="$(git log -1 --format=%ct 2>/dev/null || date +%s)"
  export SOURCE_DATE_EPOCH
fi
if [ -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" >/dev/null
else
  # Debian's build flags, hardening included, as the distribution's own packages have them.
  export DEB_BUILD_MAINT_OPTIONS=hardening=+all
  CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELKORA_BENCH=OFF >/dev/null
fi
cmake --build "$build" --parallel "$(nproc)" --target velkora_installed_parts

# A package from an earlier version must not be taken for this one.
rm -f "$build"/velkora_*.deb
(cd "$build" && cpack -G DEB)
deb="$(ls "$build"/velkora_*.deb)"
echo "Package: $deb"

failed=0
echo "== lintian"
lintian "$deb" || failed=1
echo "== desktop-file-validate"
for entry in desktop/*.desktop; do
  desktop-file-validate "$entry" || failed=1
done
echo "== appstreamcli validate"
appstreamcli validate --no-net "$build"/desktop/*.metainfo.xml || failed=1

echo "== screenshots"
shots="$build/screenshots"
mkdir -p "$shots"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/run"
for program in velkora morvane; do
  name="$program"
  [ "$program" = velkora ] && name=velkora-map
  # A fresh user's start, on the delivered settings.
  HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run" \
    QT_QPA_PLATFORM=offscreen "$build/bin/$program" --screenshot "$shots/$name.png" --ticks 3 >/dev/null 2>&1 ||
    { echo "$program could not draw its screenshot" >&2; failed=1; }
done
ls "$shots"
exit "$failed"
