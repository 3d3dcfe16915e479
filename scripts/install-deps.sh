#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, test and run Vesker Automation, and
# the packages named as arguments.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev
  libsimdjson-dev
  libasound2-dev
  libjack-jackd2-dev jackd2
  pipewire pipewire-jack pipewire-bin
  clang-14 libclang-rt-14-dev
  libbenchmark-dev
  fonts-inter fonts-dejavu-core
  xvfb xauth x11-utils
  dpkg-dev file desktop-file-utils
)
# Callers add what only they need (the ALSA test machine).
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
