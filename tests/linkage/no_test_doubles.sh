#!/bin/sh
# Fails when a library of the program defines a test double or a test
# helper: the fake clock and timers, anything of namespace orvane::test, or
# a hook through which a test steers a product routine. Those belong to the
# test support, so that the shipped program runs the code the tests run.
set -eu
found=0
for lib in "$@"; do
  hits=$(nm -C -g --defined-only "$lib" 2>/dev/null |
    awk 'NF >= 3 && $2 ~ /^[TDBRVW]$/' |
    grep -E 'Fake|orvane::test::|ReplaceHook' || true)
  if [ -n "$hits" ]; then
    echo "$(basename "$lib") defines test code:"
    printf '%s\n' "$hits" | sed 's/^/  /'
    found=1
  fi
done
[ "$found" -eq 0 ] || exit 1
echo "$# libraries, no test code"
