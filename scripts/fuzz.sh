#!/usr/bin/env bash
# Builds the fuzz harnesses (clang, libFuzzer, AddressSanitizer + UndefinedBehaviorSanitizer) in
# build-fuzz/ and runs each for a bounded time. Fails when a harness finds a crash; the input is
# left in build-fuzz/crashes/ (add it to Fuzz/corpus/<harness>/ with the fix).
# Usage: scripts/fuzz.sh [SECONDS_EACH] [HARNESS...]    (default 30 s, every harness)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

seconds=${1:-30}
shift || true
dir=build-fuzz
sources=$(find Sources Fuzz \( -name '*.h' -o -name '*.cpp' \) | sort | md5sum)
if [ -f "$dir/.source-list" ] && [ "$(cat "$dir/.source-list")" != "$sources" ]; then
  find "$dir" -name '*_autogen' -type d -prune -exec rm -rf {} +
fi
CC=clang-14 CXX=clang++-14 cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVESKER_FUZZ=ON \
  -DVESKER_TESTS=OFF -DVESKER_BENCHMARKS=OFF >/dev/null
cmake --build "$dir" --parallel "$(nproc)" --target fuzzers
echo "$sources" > "$dir/.source-list"

export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
export QT_QPA_PLATFORM=offscreen

harnesses=("$@")
if [ ${#harnesses[@]} -eq 0 ]; then
  for source in Fuzz/fuzz_*.cpp; do harnesses+=("$(basename "$source" .cpp)"); done
fi
mkdir -p "$dir/crashes"
failed=0
for name in "${harnesses[@]}"; do
  # New inputs go to the build folder's corpus; the project's seeds are read only.
  corpus="$dir/corpus/$name"
  mkdir -p "$corpus"
  seeds=()
  [ -d "Fuzz/corpus/$name" ] && seeds+=("Fuzz/corpus/$name")
  echo "fuzz.sh: $name for $seconds s"
  if ! "$dir/Fuzz/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 -print_final_stats=1 \
       -artifact_prefix="$dir/crashes/$name-" "$corpus" "${seeds[@]}" >"$dir/$name.log" 2>&1; then
    echo "fuzz.sh: $name failed; its output:" >&2
    tail -n 60 "$dir/$name.log" >&2
    failed=1
  else
    grep -E "^stat::number_of_executed_units|^#[0-9]+ *DONE" "$dir/$name.log" | tail -n 2 || true
  fi
done
exit $failed
