#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing: those to build the game, and with --tests also
# those to test it.
set -euo pipefail
packages=(g++ cmake ninja-build ccache mold pkg-config librsvg2-bin pngquant fonts-quicksand fonts-noto-color-emoji
    libsdl2-dev libgles-dev libegl-mesa0 libgl1-mesa-dri libopenal-dev libfreetype-dev libbullet-dev libbox2d-dev
    librecast-dev libglm-dev nlohmann-json3-dev libcurl4-openssl-dev libstb-dev libfmt-dev libcli11-dev
    libgtest-dev libgmock-dev libcpp-httplib-dev libssl-dev)
[[ ${1:-} == --tests ]] && packages+=(clang-format xvfb xauth xdotool)

if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian. Make sure that the like of these is installed: ${packages[*]}" >&2
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
[[ $EUID -eq 0 ]] || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
