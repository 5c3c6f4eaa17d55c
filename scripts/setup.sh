#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks to build and test orvane, then
# configures and builds it in ./build. Safe to run again.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
orvane_install_packages "${ORVANE_PACKAGES[@]}"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANE_WERROR="${ORVANE_WERROR:-OFF}"
cmake --build build -j"$(nproc)"
