#!/usr/bin/env bash
# Makes member names uniform: the m_name members (in Sources/VeskerAutomation/Help and
# Sources/VeskerKit/Models) become name_, as everywhere else. Stops without changing anything
# when a new name is taken already in a file that uses the old one. Run once, then build and
# scripts/format.sh (a longer name can push a line past the column limit).
set -euo pipefail
cd "$(dirname "$0")/.."
folders=(Sources/VeskerAutomation/Help Sources/VeskerKit/Models)
mapfile -t names < <(find "${folders[@]}" -maxdepth 1 -name '*.h' -o -name '*.cpp' | xargs grep -ohE '\bm_[A-Za-z][A-Za-z0-9]*' | sort -u)
mapfile -t files < <(git ls-files -- 'Sources/*.h' 'Sources/*.cpp' 'Tests/*.h' 'Tests/*.cpp' \
  'Benchmarks/*.h' 'Benchmarks/*.cpp' 'Fuzz/*.h' 'Fuzz/*.cpp')
# A clash can only be where the old name is used.
for name in "${names[@]}"; do
  new="${name#m_}_"
  mapfile -t users < <(grep -lE "\\b${name}\\b" "${files[@]}")
  if grep -lqE "\\b${new}\\b" "${users[@]}"; then
    echo "rename-members.sh: $new is taken already; nothing changed" >&2
    exit 1
  fi
done
for name in "${names[@]}"; do
  new="${name#m_}_"
  grep -lE "\\b${name}\\b" "${files[@]}" | xargs -r perl -pi -e "s/\\b${name}\\b/${new}/g"
done
echo "rename-members.sh: ${#names[@]} members renamed"
