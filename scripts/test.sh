#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite; with --sanitize, the same
# suite built with AddressSanitizer and UndefinedBehaviorSanitizer.
# ZENDRY_JOBS caps the compile jobs and the tests run at once (default: as
# many as the machine has cores).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
kind=release
[ "${1:-}" = "--sanitize" ] && kind=sanitize
scripts/build.sh "$kind"
dir=build; [ "$kind" = sanitize ] && dir=build-sanitize
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$dir" --output-on-failure -j "${ZENDRY_JOBS:-$(nproc 2>/dev/null || echo 2)}"
