#!/usr/bin/env bash
# Makes the Debian package in one step: installs what is missing (lintian
# too, for the checks), configures a Release build without tests and
# benchmarks, builds it, packs it with cpack, runs the packager's checks on
# the package and says where it is.
#
#   scripts/package.sh
#   build folder: build-package/ (another: VARNAPLEX_PACKAGE_BUILD_DIR)
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${VARNAPLEX_PACKAGE_BUILD_DIR:-$ROOT/build-package}"

cmake_args="-DVARNAPLEX_BUILD_TESTS=OFF -DVARNAPLEX_BUILD_BENCHMARKS=OFF"
command -v ccache >/dev/null 2>&1 && cmake_args+=" -DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
VARNAPLEX_BUILD_DIR="$BUILD_DIR" VARNAPLEX_EXTRA_PACKAGES="lintian" VARNAPLEX_CMAKE_ARGS="$cmake_args" \
    "$ROOT/scripts/setup.sh"

rm -f "$BUILD_DIR"/varnaplex_*.deb
(cd "$BUILD_DIR" && cpack -G DEB)
deb=$(find "$BUILD_DIR" -maxdepth 1 -name 'varnaplex_*.deb' | head -n 1)
if [ -z "$deb" ]; then
    echo "cpack hat kein Paket geschrieben." >&2
    exit 1
fi
"$ROOT/scripts/check-package.sh" deb "$deb"
echo
echo "Paket: $deb"
echo "Installieren mit: sudo apt install $deb"
