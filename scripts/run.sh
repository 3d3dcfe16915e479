#!/usr/bin/env bash
# Installs what is missing, builds Vesker Automation and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ -x build/Sources/VeskerAutomation/VeskerAutomation ]; then
  exec build/Sources/VeskerAutomation/VeskerAutomation "$@"
fi
echo "Built the libraries (PlatformMIDI, VeskerKit, VeskerAutomationCore) in build/; the application window is not part of this version yet."
