#!/usr/bin/env bash
# Checks that the C++ sources are laid out as .clang-format says (clang-format 14); lists what
# differs and fails if anything does. scripts/format.sh applies the layout.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh clang-format-14
git ls-files -z -- 'Sources/*.h' 'Sources/*.cpp' 'Tests/*.h' 'Tests/*.cpp' 'Benchmarks/*.h' 'Benchmarks/*.cpp' \
  | xargs -0 clang-format-14 --dry-run -Werror
