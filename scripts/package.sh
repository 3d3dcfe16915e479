#!/usr/bin/env bash
# Builds the program alone in build-package/ and makes a Debian package of it with CPack: the
# program, its desktop entry and its icon, with Depends from the shared libraries it links.
# Checks the package (scripts/check-install.sh) and prints its path.
# Install it with: sudo apt install ./build-package/vesker-automation_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

dir=build-package
bash scripts/build.sh "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVESKER_TESTS=OFF -DVESKER_BENCHMARKS=OFF
rm -f "$dir"/*.deb
(cd "$dir" && cpack -G DEB)
package=$(ls "$dir"/*.deb)
bash scripts/check-install.sh --package "$package"
echo "$package"
