#!/usr/bin/env bash
# Installs the Debian packages the build needs, and those named as arguments (the fuzzing
# tool chain, for scripts/fuzz.sh). Idempotent: runs apt-get update only when a package is
# missing, and uses sudo only when not root.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config ninja-build lld
  libgtest-dev libgmock-dev libbenchmark-dev
  libcurl4-openssl-dev nlohmann-json3-dev libssl-dev uuid-dev
  libpcre2-dev libarchive-dev libpugixml-dev libfmt-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  fonts-dejavu-core fonts-bebas-neue fonts-roboto fonts-material-design-icons-iconfont fonts-noto-color-emoji
  libbox2d-dev libcpp-httplib-dev
  libglm-dev  # vector and rotation maths of the card-hunter map camera
  libmosquitto-dev mosquitto  # the chat service: its client library and the loopback broker
  xvfb xdotool  # the window's typing test: a display server and real key events
  "$@"
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
