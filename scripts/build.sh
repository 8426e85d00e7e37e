#!/usr/bin/env bash
# Configures and builds one build tree: scripts/build.sh [--progress] [release|sanitize|fuzz]
# It runs ZENDRY_JOBS compile jobs at once (default: as many as the machine
# has cores). With --progress it tells what it does a line at a time
# (configuring, then how far the compiling has come) and keeps CMake's and
# the compiler's output in DIR/build.log, which it shows when a step fails.
set -euo pipefail
cd "$(dirname "$0")/.."
progress=false
if [ "${1:-}" = --progress ]; then progress=true; shift; fi
kind=${1:-release}
jobs=${ZENDRY_JOBS:-$(nproc 2>/dev/null || echo 2)}
case "$jobs" in
  '' | *[!0-9]* | 0*) echo "build: ZENDRY_JOBS must be a whole number above 0, not '$jobs'" >&2; exit 2 ;;
esac
case "$kind" in
  release)  dir=build;          flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  sanitize) dir=build-sanitize; flags=(-DCMAKE_BUILD_TYPE=Debug -DZENDRY_SANITIZE=ON -DZENDRY_BENCH=OFF) ;;
  fuzz)     dir=build-fuzz;     flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DZENDRY_FUZZ=ON -DZENDRY_TESTS=OFF
                                       -DZENDRY_BENCH=OFF -DCMAKE_CXX_COMPILER=clang++) ;;
  *) echo "build: unknown kind '$kind' (release, sanitize, fuzz)" >&2; exit 2 ;;
esac

if ! $progress; then
  cmake -S . -B "$dir" "${flags[@]}" >/dev/null
  cmake --build "$dir" -j "$jobs"
  exit 0
fi

mkdir -p "$dir"
log=$PWD/$dir/build.log  # named whole: run.sh may have been started elsewhere
# The log without the progress lines of make ("[ 42%] ...") or Ninja
# ("[12/345] ..."): what CMake and the compiler said.
failed() {
  echo "build: $1 failed; CMake and the compiler said:" >&2
  grep -v -E '^\[ *[0-9]+%\]|^\[[0-9]+/[0-9]+\]' "$log" >&2 || true
  echo "build: the whole log is $log" >&2
  exit 1
}
echo "build: configuring $dir ($kind)"
cmake -S . -B "$dir" "${flags[@]}" >"$log" 2>&1 || failed "configuring $dir"
echo "build: compiling in $dir with $jobs jobs at once (a first build takes some minutes)"
start=$SECONDS
# A line at every tenth of the way, naming what is being built then.
if ! cmake --build "$dir" -j "$jobs" 2>&1 | tee -a "$log" | awk '
  match($0, /^\[ *[0-9]+%\]/) { p = substr($0, RSTART + 1, RLENGTH - 3) + 0 }
  match($0, /^\[[0-9]+\/[0-9]+\]/) { split(substr($0, 2, RLENGTH - 2), n, "/"); p = int(100 * n[1] / n[2]) }
  p >= next_step + 10 { next_step = p - p % 10; printf "build: %d%%  %s\n", next_step, $0; fflush() }
  BEGIN { next_step = 0 }'; then
  failed "compiling in $dir"
fi
echo "build: $dir is up to date ($((SECONDS - start)) s)"
