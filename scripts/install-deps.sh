#!/usr/bin/env bash
# Installs the Debian packages Lagwell needs; does nothing when all are present.
set -euo pipefail
packages=(cmake ninja-build g++ libgtest-dev libbenchmark-dev qt6-base-dev libxkbcommon-dev libpugixml-dev xvfb imagemagick locales clang-14 libclang-rt-14-dev
  clang-format-14  # the test command checks the formatting
  libreoffice-writer-nogui poppler-utils)  # the reports opened in a word processor, their PDF text read back
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq || true
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
