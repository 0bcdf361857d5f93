#!/usr/bin/env bash
# Installs the Debian 12 packages Kelvane needs, only those that are missing.
# qt6-translations-l10n gives Qt's own texts in Spanish (context menus, dialogs);
# python3 reads the benchmarks' guards (make bench-guarda) and tests that reader.
set -euo pipefail

PACKAGES=(
  g++ make cmake ninja-build pkg-config
  qt6-base-dev qt6-pdf-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-wine fonts-liberation2
  qt6-translations-l10n python3
)

# `install-deps.sh x11`: also what `make test-x11` needs (an X server, a window
# manager and xmessage, which stands in for another program).
if [ "${1:-}" = "x11" ]; then
  PACKAGES+=(xvfb openbox x11-utils)
fi

# `install-deps.sh fuzz`: also what `make fuzz` needs (clang and its libFuzzer runtime).
# CI does not fuzz: it replays the corpora with g++.
if [ "${1:-}" = "fuzz" ]; then
  PACKAGES+=(clang libclang-rt-dev)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
