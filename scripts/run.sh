#!/usr/bin/env bash
# Sets up and builds (scripts/setup.sh), then starts orvane.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  export QT_QPA_PLATFORM=offscreen
fi
exec build/src/app/qt/program/orvane "$@"
