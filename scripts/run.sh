#!/usr/bin/env bash
# Builds the suite and starts the tracker on its delivered default settings.
# Without a display the tracker runs offscreen and saves a screenshot instead.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec build/bin/velkora "$@"
fi
shot="$PWD/build/velkora-screenshot.png"
QT_QPA_PLATFORM=offscreen build/bin/velkora --screenshot "$shot" "$@"
echo "No display: the tracker ran offscreen; its main window is in $shot"
