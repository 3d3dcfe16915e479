#!/usr/bin/env bash
# The render step: the widget tests' renders() functions, which only draw pictures to look at,
# write their PNG files to BUILD/screenshots/ (dark and light palette, 1x and 2x). The tests skip
# those functions; scripts/test.sh runs this after them.
# Usage: scripts/render.sh [BUILD]   (build/)
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
export VESKER_RENDER=1 QT_QPA_PLATFORM=offscreen
count=0
for test in "$dir"/Tests/tst_*; do
  [ -x "$test" ] || continue
  # Only the Qt Test programs that have one (-functions lists a program's test functions).
  "$test" -functions 2>/dev/null | grep -qx 'renders()' || continue
  "$test" renders -silent
  count=$((count + 1))
done
echo "render.sh: $count programs rendered into $dir/screenshots/"
