#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks to build and test orvane, then
# configures ./build and builds everything, or only the TARGETs given.
# Safe to run again.
#
#   scripts/setup.sh [TARGET...]
#
# scripts/run.sh (the demo's programs only) and scripts/test.sh (everything)
# both come through here with the same configuration of ./build, so running
# one after the other compiles nothing twice.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
orvane_install_packages "${ORVANE_PACKAGES[@]}"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANE_WERROR="${ORVANE_WERROR:-ON}"
targets=()
for t in "$@"; do targets+=(--target "$t"); done
# --quiet: no progress line per file; warnings and errors still show.
cmake --build build -j"$(nproc)" "${targets[@]}" -- --quiet
