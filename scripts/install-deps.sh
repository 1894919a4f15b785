#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, skipping those already present.
# "locales" brings the locale sources and charmaps (/usr/share/i18n) from which the
# decimal-comma tests build a German locale with localedef; without it they skip.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config lld
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fontconfig
  libwmf-bin fonts-urw-base35 poppler-utils
  python3-ezdxf gdal-bin python3-gdal
  clang libclang-rt-14-dev
  locales
  xvfb openbox libxcb1-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
