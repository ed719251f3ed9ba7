#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts Varnaplex.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export VARNAPLEX_BUILD_DIR="${VARNAPLEX_BUILD_DIR:-$ROOT/build}"
"$ROOT/scripts/setup.sh"
if [ -x "$VARNAPLEX_BUILD_DIR/src/gui/varnaplex" ]; then
    exec "$VARNAPLEX_BUILD_DIR/src/gui/varnaplex" "$@"
fi
exec "$VARNAPLEX_BUILD_DIR/src/cli/varnaplex-cli" --help
