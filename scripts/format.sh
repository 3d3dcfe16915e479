#!/usr/bin/env bash
# Lays the C++ sources out as .clang-format says (clang-format 14), in place.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh clang-format-14
git ls-files -z -- 'Sources/*.h' 'Sources/*.cpp' 'Tests/*.h' 'Tests/*.cpp' 'Benchmarks/*.h' 'Benchmarks/*.cpp' \
  | xargs -0 clang-format-14 -i
