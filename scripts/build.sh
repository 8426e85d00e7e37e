#!/usr/bin/env bash
# Configures and builds one build tree: scripts/build.sh [release|sanitize|fuzz]
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:-release}
jobs=$(nproc 2>/dev/null || echo 2)
case "$kind" in
  release)  dir=build;          flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  sanitize) dir=build-sanitize; flags=(-DCMAKE_BUILD_TYPE=Debug -DZENDRY_SANITIZE=ON -DZENDRY_BENCH=OFF) ;;
  fuzz)     dir=build-fuzz;     flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DZENDRY_FUZZ=ON -DZENDRY_TESTS=OFF
                                       -DZENDRY_BENCH=OFF -DCMAKE_CXX_COMPILER=clang++) ;;
  *) echo "build: unknown kind '$kind' (release, sanitize, fuzz)" >&2; exit 2 ;;
esac
cmake -S . -B "$dir" "${flags[@]}" >/dev/null
cmake --build "$dir" -j "$jobs"
