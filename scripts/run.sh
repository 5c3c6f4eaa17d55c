#!/usr/bin/env bash
# Sets up and builds (scripts/setup.sh), then runs the demo: the collector
# against simulated stations (scripts/demo.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
exec scripts/demo.sh "$@"
