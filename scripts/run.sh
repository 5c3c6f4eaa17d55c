#!/usr/bin/env bash
# Sets up and builds what the demo runs (scripts/setup.sh: the program, the
# history fetch and the simulator, not the tests), then runs the demo: the
# collector against simulated stations (scripts/demo.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh orvane orvane-backlog pluvet-sim
exec scripts/demo.sh "$@"
