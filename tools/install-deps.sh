#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, test and play. Quiet when all is there.
set -euo pipefail
pkgs=(build-essential cmake pkg-config libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
      nlohmann-json3-dev libicu-dev libpixman-1-dev libgtest-dev libbenchmark-dev
      libvorbis-dev libogg-dev clang libclang-rt-14-dev)
# the sound generator's Ogg encoder, pinned: its version decides the committed sounds' bytes
pinned=(vorbis-tools=1.4.2-1+b1 libvorbisenc2=1.3.7-1 libvorbis0a=1.3.7-1)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
for p in "${pinned[@]}"; do
  [ "$(dpkg-query -W -f='${Status} ${Version}' "${p%%=*}" 2>/dev/null)" = "install ok installed ${p#*=}" ] ||
    missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}"
SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
