#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for SECONDS seconds.
#   fuzz/run.sh SECONDS [TARGET...]     (default: every target in fuzz/targets)
# New inputs go to a working corpus in the build folder; crash inputs land in
# fuzz/crashes/<target>/, where the test suite replays them from then on
# (commit them with the fix). Exits non-zero when any target found a crash.
set -euo pipefail

secs=${1:?usage: fuzz/run.sh SECONDS [TARGET...]}
shift
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZN_FUZZ_BUILD:-$root/build-fuzz}
# Debian's clang 14 lacks what libstdc++ needs for std::source_location; 16
# has it, with libFuzzer in libclang-rt-16-dev (scripts/zn installs both).
cc=${ZN_FUZZ_CC:-clang-16}
cxx=${ZN_FUZZ_CXX:-clang++-16}

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for src in "$root"/fuzz/targets/*.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZN_FUZZ=ON -DZN_TESTS=OFF >/dev/null
cmake --build "$build" --target "${targets[@]}"

# Each target's inputs a second over its run, from libFuzzer's closing line
# ("Done N runs in S second(s)"); a target should keep to 200 or more.
min_rate=200
status=0
for t in "${targets[@]}"; do
  work="$build/fuzz-corpus/$t"
  crashes="$root/fuzz/crashes/$t"
  log="$build/fuzz-logs/$t.log"
  mkdir -p "$work" "$crashes" "$(dirname "$log")"
  echo "== $t: $secs s"
  if ! "$build/fuzz/$t" -max_total_time="$secs" -timeout=10 -rss_limit_mb=4096 \
      -artifact_prefix="$crashes/" "$work" "$root/fuzz/corpus/$t" 2>&1 | tee "$log"; then
    echo "== $t: found a crash, input kept in fuzz/crashes/$t/"
    status=1
  fi
  rate=$(sed -n 's/^Done \([0-9]*\) runs in \([0-9]*\) second.*/\1 \2/p' "$log" |
         awk '{ if ($2 > 0) printf "%d", $1 / $2 }')
  if [ -n "$rate" ]; then
    echo "== $t: $rate inputs a second$([ "$rate" -lt $min_rate ] && echo " (below $min_rate)")"
  fi
done
exit $status
