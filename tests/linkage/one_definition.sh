#!/bin/sh
# Fails when a strong (non-weak, non-local) symbol is defined by more than
# one of the static libraries given: such a pair links into whichever body
# the linker meets first, or not at all.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
n=0
for lib in "$@"; do
  n=$((n + 1))
  name=$(basename "$lib")
  (nm -g --defined-only "$lib" 2>/dev/null |
    awk -v lib="$name" 'NF >= 3 && $2 ~ /^[TDBR]$/ { print $3 "\t" lib }' |
    sort -u >"$work/$n") &
done
wait
sort "$work"/[0-9]* >"$work/all"
dups=$(cut -f1 "$work/all" | uniq -d)
if [ -n "$dups" ]; then
  echo "defined by more than one library:"
  printf '%s\n' "$dups" | while IFS= read -r sym; do
    printf '  %s:' "$(printf '%s\n' "$sym" | c++filt)"
    awk -F '\t' -v s="$sym" '$1 == s { printf " %s", $2 }' "$work/all"
    echo
  done
  exit 1
fi
echo "$(wc -l <"$work/all") symbols, each defined once"
