#!/usr/bin/env bash
# Configures and builds into a folder. Usage: scripts/build.sh BUILD_DIR [cmake options...]
# VESKER_BUILD_TARGET=NAME builds that target (and what it needs) instead of everything.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1; shift

# Qt's moc step can miss headers that appear in an existing build folder (after a merge, say):
# when the set of source files changed, let it start over.
sources=$(find Sources Tests Benchmarks \( -name '*.h' -o -name '*.cpp' \) | sort | md5sum)
if [ -f "$dir/.source-list" ] && [ "$(cat "$dir/.source-list")" != "$sources" ]; then
  find "$dir" -name '*_autogen' -type d -prune -exec rm -rf {} +
fi

cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
cmake --build "$dir" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" ${VESKER_BUILD_TARGET:+--target "$VESKER_BUILD_TARGET"}
echo "$sources" > "$dir/.source-list"
