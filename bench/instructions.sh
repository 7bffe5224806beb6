#!/usr/bin/env bash
# What a load and a save cost, counted in instructions (callgrind, from
# Debian's valgrind), which do not depend on the machine's speed, and the
# peak resident memory of a headless game year (GNU time, Debian's time):
#   bench/instructions.sh [BUILD]        (default: build)
# The load reads the busy shop over the running busy shop; the save writes
# it with its read-back, the flush and the rename. The counts repeat to the
# instruction for the same build; the memory moves by a few pages.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

count() {  # NAME FUNCTION ARGS...
  local name=$1 fn=$2
  shift 2
  valgrind --tool=callgrind --callgrind-out-file="$work/$name.out" --toggle-collect="$fn(*" \
    "$build/qmonce" "$@" >/dev/null 2>"$work/$name.log"
  local n
  n=$(sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$work/$name.log")
  printf '%-32s %s instructions\n' "$name" "$n"
}
count "load of the busy shop" CountedLoad load
count "save with its read-back" CountedSave save "$work/save.qmt"

/usr/bin/time -f '%M' -o "$work/rss" "$build/qmtool" run "$build/fixtures/busy-shop.qmt" "$work/year.qmt" --days 365 >/dev/null
printf '%-32s %s KB peak resident\n' "headless year" "$(cat "$work/rss")"
