#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Scrivane need.
# Does nothing when they are all present; uses sudo when not run as root.
set -euo pipefail
# The sources are formatted as this clang-format formats them; `make format-check` refuses
# another version, whose rules differ.
clang_format_version=14
packages=(
    build-essential cmake clang libclang-rt-14-dev "clang-format-$clang_format_version"
    clang-format clang-tidy
    libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev nlohmann-json3-dev
    qt6-base-dev libqscintilla2-qt6-dev qt6-translations-l10n qt6-l10n-tools qt6-tools-dev libgl-dev
    xvfb xauth imagemagick fonts-dejavu-core
    g++-mingw-w64-x86-64 wine wine64 fonts-wine openbox wixl ninja-build
    dpkg-dev file desktop-file-utils xdotool x11-utils
)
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
