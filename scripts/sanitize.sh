#!/usr/bin/env bash
# Builds everything (windows included) in Debug with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-sanitize/ and runs the whole CTest
# suite offscreen. Any finding - a memory error, undefined behaviour or a
# leak - fails the test that showed it, and the script exits non-zero.
# Extra arguments go to ctest (for instance -R test_settings).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${VARNAPLEX_SANITIZE_BUILD_DIR:-$ROOT/build-sanitize}"
FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"

generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
cmake -S "$ROOT" -B "$BUILD_DIR" "${generator[@]}" \
    -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="$FLAGS" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DVARNAPLEX_BUILD_GUI=ON -DVARNAPLEX_BUILD_TESTS=ON -DVARNAPLEX_BUILD_BENCHMARKS=OFF
cmake --build "$BUILD_DIR" --parallel 2

# halt_on_error: the first finding ends the process with a non-zero code;
# leaks are reported at exit and fail the test the same way. Leaks count
# wherever they are, in Qt and the system's libraries too: offscreen, none
# of them leaks in our tests, so no suppressions are needed. Should one
# appear there, put it into an LSAN_OPTIONS=suppressions=... file with the
# reason beside each entry rather than switching leak detection off.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:print_stacktrace=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export QT_QPA_PLATFORM=offscreen

cd "$BUILD_DIR"
ctest --output-on-failure --parallel 2 "$@"
