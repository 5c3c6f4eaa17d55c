#!/usr/bin/env bash
# Sets up and builds (scripts/setup.sh), then runs every test.
#
#   scripts/test.sh              the normal build (./build)
#   scripts/test.sh --sanitize   every test again in ./build-asan, built by clang
#                                with AddressSanitizer and UndefinedBehaviorSanitizer,
#                                the fuzz targets as libFuzzer programs; a finding
#                                fails its test
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen TZ=Asia/Tokyo
jobs="$(nproc)"
# Every warning fails the normal build (GCC) here, as it does in CI. Not
# the sanitizer build (clang), whose warnings differ from GCC's: it is
# there to find faults, and to keep the sources, the tests and the fuzz
# targets building with clang, as scripts/fuzz.sh needs.
export ORVANE_WERROR=ON
# Each build says what it cost (wall, and the processor time of all its
# compilers), so that a slow run shows where its time went.
TIMEFORMAT='build: %0R s wall, %0U s user, %0S s system'

# ctest says two lines for every test that passes: thousands of lines per
# run that bury what matters. Print each test that did not pass (with its
# output), skips and the summary; the full log stays in
# Testing/Temporary/LastTest.log. The status is ctest's.
run_tests() {
  ctest --output-on-failure -j"$jobs" "$@" |
    grep --line-buffered -v -E \
      '^ +Start +[0-9]+: |^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed +[0-9.]+ sec$'
}

if [ "${1:-}" != "--sanitize" ]; then
  time scripts/setup.sh
  scripts/check-format.sh
  cd build && run_tests
  exit
fi

. scripts/packages.sh
orvane_install_packages "${ORVANE_PACKAGES[@]}" "${ORVANE_FUZZ_PACKAGES[@]}"
# The sanitizer build runs several times slower: every wait of the
# end-to-end tests (and ctest's time limit for them, set when configuring)
# grows by this factor.
export ORVANE_TEST_TIME_FACTOR="${ORVANE_TEST_TIME_FACTOR:-4}"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DORVANE_SANITIZE=ON -DORVANE_BUILD_BENCH=OFF -DORVANE_WERROR=OFF
time cmake --build build-asan -j"$jobs" -- --quiet

# The end-to-end tests run the program and the simulator with libfaketime
# preloaded, ahead of the sanitizer runtime: the runtime is told not to
# insist on coming first. Leaks are reported except inside the libraries
# the program does not build (Qt, fontconfig, ...).
export ASAN_OPTIONS="verify_asan_link_order=0:detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd build-asan && run_tests
