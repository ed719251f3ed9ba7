#!/usr/bin/env bash
# Installs what is missing, builds in Release and runs every test through CTest.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export VARNAPLEX_BUILD_DIR="${VARNAPLEX_BUILD_DIR:-$ROOT/build}"
"$ROOT/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
cd "$VARNAPLEX_BUILD_DIR"
ctest --output-on-failure --parallel "$(nproc)" "$@"
