#!/usr/bin/env bash
# Fuzzes one target of tests/fuzz with libFuzzer.
#
#   scripts/fuzz.sh                       lists the targets
#   scripts/fuzz.sh TARGET [SECONDS] [-- LIBFUZZER OPTIONS...]
#
# Installs clang and its libFuzzer runtime if missing, builds the target in
# ./build-fuzz (clang, ORVANE_FUZZ=ON: libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs it for SECONDS (default 300). New
# inputs go to build-fuzz/corpus/TARGET, seeded from tests/fuzz/corpus/TARGET;
# a finding is written to tests/fuzz/crashes/TARGET/ (crash-<hash>, leak-,
# timeout- or oom-), where the normal build's test of the target replays it
# once it is committed. FUZZ_JOBS sets the build's parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
targets=$(sed -n 's/^orvane_fuzz_target(\([a-z_]*\).*/\1/p' tests/fuzz/CMakeLists.txt)
if [ $# -eq 0 ]; then
  echo "targets:"; echo "$targets" | sed 's/^/  /'; exit 0
fi
target=$1; shift
seconds=300
if [ $# -gt 0 ] && [ "$1" != "--" ]; then seconds=$1; shift; fi
[ "${1:-}" = "--" ] && shift
echo "$targets" | grep -qx "$target" || { echo "no fuzz target '$target'; targets: $(echo $targets)" >&2; exit 2; }

. scripts/packages.sh
orvane_install_packages "${ORVANE_PACKAGES[@]}" "${ORVANE_FUZZ_PACKAGES[@]}"
if [ ! -f build-fuzz/CMakeCache.txt ]; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DORVANE_FUZZ=ON -DORVANE_BUILD_BENCH=OFF
fi
cmake --build build-fuzz -j"${FUZZ_JOBS:-$(nproc)}" --target "fuzz_$target"

corpus="build-fuzz/corpus/$target"
crashes="tests/fuzz/crashes/$target"
mkdir -p "$corpus" "$crashes"
export TZ=Asia/Tokyo
# No filling of fresh allocations and a small quarantine: several times the
# executions per second, and memory faults are still found.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:max_malloc_fill_size=0:quarantine_size_mb=16}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
exec "build-fuzz/tests/fuzz/fuzz_$target" "$corpus" "tests/fuzz/corpus/$target" \
  -max_total_time="$seconds" -artifact_prefix="$ROOT/$crashes/" -print_final_stats=1 "$@"
