#!/usr/bin/env bash
# Installs what is missing, builds Vesker Automation and starts it. Only the program is built;
# scripts/test.sh builds the tests and benchmarks into the same folder later.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
VESKER_BUILD_TARGET=VeskerAutomation bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec build/Sources/VeskerAutomation/VeskerAutomation "$@"
