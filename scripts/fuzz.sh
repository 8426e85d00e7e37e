#!/usr/bin/env bash
# Sets up, builds and runs the markup fuzz target for SECONDS (default 60),
# starting from a copy of the seed corpus in a temporary folder. Any crash,
# leak, timeout or out-of-memory report fails the run; the input that caused
# it is kept under out/fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
scripts/setup.sh
scripts/build.sh fuzz

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -R fuzz/corpus "$work/corpus"
mkdir -p out/fuzz
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
build-fuzz/fuzz/markup_fuzz "$work/corpus" -max_len=4096 -max_total_time="$seconds" -timeout=10 \
  -rss_limit_mb=2048 -artifact_prefix=out/fuzz/ -print_final_stats=1
