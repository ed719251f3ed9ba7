#!/usr/bin/env bash
# Shared set-up of run.sh, test.sh and package.sh: installs the Debian
# packages that are missing (only when we may), then configures and builds in
# Release. VARNAPLEX_EXTRA_PACKAGES names further packages a caller needs,
# VARNAPLEX_CMAKE_ARGS further arguments for the first configure.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${VARNAPLEX_BUILD_DIR:-$ROOT/build}"

PACKAGES=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-charts-dev qt6-svg-dev qt6-webengine-dev qt6-qpa-plugins libqt6svg6 qt6-translations-l10n libgl-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-dejavu-core
    dpkg-dev desktop-file-utils appstream
)
read -r -a EXTRA_PACKAGES <<<"${VARNAPLEX_EXTRA_PACKAGES:-}"
read -r -a CMAKE_ARGS <<<"${VARNAPLEX_CMAKE_ARGS:-}"
PACKAGES+=("${EXTRA_PACKAGES[@]}")

missing_packages() {
    local p
    for p in "${PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            echo "$p"
        fi
    done
}

install_packages() {
    local missing
    missing=$(missing_packages)
    [ -z "$missing" ] && return 0
    echo "Fehlende Pakete: $(echo $missing | tr '\n' ' ')"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo="sudo"
        else
            echo "Bitte als root ausführen oder sudo installieren, um die Pakete zu installieren." >&2
            exit 1
        fi
    fi
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update
    # shellcheck disable=SC2086
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
}

configure_and_build() {
    local generator=()
    command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
    if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
        cmake -S "$ROOT" -B "$BUILD_DIR" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release "${CMAKE_ARGS[@]}"
    fi
    cmake --build "$BUILD_DIR" --parallel "$(nproc)"
}

install_packages
configure_and_build
