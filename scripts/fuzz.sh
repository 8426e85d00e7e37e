#!/usr/bin/env bash
# Sets up, builds and runs the libFuzzer targets for SECONDS in all (default
# 60), each from a copy of its seed corpus in a temporary folder:
#   markup   the engine on the fixed-metric canvas, with reference versions of
#            its text operations, texts up to 64 KB (three eighths of the time)
#   qt       the engine through the Qt canvas on an image, with real image
#            files (a quarter)
#   control  a TZendry on a shown form driven by random operations and real
#            input, its menus, list and prompts answered (a quarter)
#   options  the zendry-render command line (the rest)
# scripts/fuzz.sh SECONDS [TARGET...] runs only the targets named, sharing the
# time the same way. Extra libFuzzer flags go in FUZZ_ARGS (for example
# FUZZ_ARGS="-jobs=4 -workers=4"). The mutations follow a fixed seed
# (FUZZ_SEED, default 1), so that a run is the same run on every machine and
# a slower one makes only the first part of it: CI then fails on what a
# change brought, not on what one run happened to find first. FUZZ_SEED=0
# takes a new seed each time, for long runs that look for new findings.
# Every target runs even when one fails; any crash, leak, timeout,
# out-of-memory or violated property fails the run, and the input that
# caused it is kept under out/fuzz/. Each target's output goes
# by as it runs; a failed target's own report (libFuzzer's and the sanitizer's
# lines, the property that broke) and the input that broke it, in base64, are
# printed again at the very end, where a CI log's tail shows them.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
seed=${FUZZ_SEED:-1}
case "$seed" in
  '' | *[!0-9]*) echo "fuzz: FUZZ_SEED must be a whole number, not '$seed'" >&2; exit 2 ;;
esac
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(markup qt control options)
scripts/setup.sh
scripts/build.sh fuzz

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p out/fuzz
root=$PWD
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Leaks inside the desktop's font libraries are not the project's.
export LSAN_OPTIONS=suppressions=$root/fuzz/lsan.supp
export QT_QPA_PLATFORM=offscreen

# The share of the time each target gets, in eighths.
declare -A share=([markup]=3 [qt]=2 [control]=2 [options]=1)
total=0
for target in "${targets[@]}"; do
  [ -n "${share[$target]:-}" ] || { echo "fuzz: unknown target '$target' (markup, qt, control, options)" >&2; exit 2; }
  total=$((total + share[$target]))
done

# run TARGET EXECUTABLE MAX_LEN TIMEOUT DICTIONARY [LIBFUZZER FLAG...]
run() {
  local target=$1 exe=$2 max_len=$3 timeout=$4 dict=$5
  shift 5
  local time=$((seconds * share[$target] / total))
  [ "$time" -ge 1 ] || time=1
  cp -R "fuzz/corpus/$target" "$work/$target"
  echo "== fuzz $target: $time s, seed $seed" >&2
  local status=0
  # shellcheck disable=SC2086
  "build-fuzz/fuzz/$exe" "$work/$target" ${dict:+-dict="$root/fuzz/$dict"} -max_len="$max_len" \
    -max_total_time="$time" -timeout="$timeout" -rss_limit_mb=2048 -artifact_prefix="$root/out/fuzz/$target-" \
    -print_final_stats=1 -seed="$seed" "$@" ${FUZZ_ARGS:-} 2>&1 | tee "$work/$target.log" >&2 || status=$?
  return "$status"
}

# What a failed target said about its failure, and the inputs it kept.
report() {
  local target=$1
  echo "== fuzz $target failed; what it reported:" >&2
  grep -a -E 'property violated|ERROR|SUMMARY|==[0-9]+==|deadly signal|Test unit written|timeout|out-of-memory|leak|Slowest unit|runtime error|#[0-9]+ 0x' \
    "$work/$target.log" | head -n 60 >&2 || true
  local artifact
  for artifact in "$root/out/fuzz/$target-"*; do
    [ -f "$artifact" ] || continue
    echo "== input kept as ${artifact#"$root/"} ($(wc -c <"$artifact") bytes), its first 8 KB in base64:" >&2
    head -c 8192 "$artifact" | base64 -w 100 >&2
  done
}

failed=()
for target in "${targets[@]}"; do
  case "$target" in
    # Long texts (the corpus holds two of 64 KB), and mutations that may grow
    # an input quickly up to that length.
    markup)  run markup markup_fuzz 65600 10 markup.dict -len_control=10 || failed+=(markup) ;;
    qt)      run qt qt_canvas_fuzz 4096 10 markup.dict || failed+=(qt) ;;
    # Sequences of up to about a hundred operations from the start.
    control) run control control_fuzz 512 20 "" -len_control=0 || failed+=(control) ;;
    options) run options render_options_fuzz 1024 5 options.dict || failed+=(options) ;;
  esac
done
if [ ${#failed[@]} -gt 0 ]; then
  for target in "${failed[@]}"; do report "$target"; done
  echo "fuzz: failed: ${failed[*]} (inputs under out/fuzz/)" >&2
  exit 1
fi
