#!/usr/bin/env bash
# Sets up, builds in release and runs a benchmark program on Qt's offscreen
# platform, each benchmark repeated 9 times in shuffled order, then the
# summary of figures and ratios of the medians against the targets.
#   scripts/bench.sh            markup_bench: DrawMarkup beside QTextDocument,
#                               QPainter::drawText and drawStaticText
#   scripts/bench.sh --list     list_bench: TZendry with a million items beside
#                               a QListWidget with an HTML item delegate
#   scripts/bench.sh --view     view_bench: a QTreeView of 100,000 rows through
#                               TZendryDelegate beside an HTML document delegate
# Other arguments go to Google Benchmark, for example
#   scripts/bench.sh --benchmark_filter=paint
#   scripts/bench.sh --list --benchmark_repetitions=1     # one quick run of each
set -euo pipefail
cd "$(dirname "$0")/.."
program=build/bench/markup_bench
args=()
for arg in "$@"; do
  case "$arg" in
    --list) program=build/bench/list/list_bench ;;
    --view) program=build/bench/view/view_bench ;;
    *) args+=("$arg") ;;
  esac
done
scripts/setup.sh
scripts/build.sh release
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
exec "$program" "${args[@]+"${args[@]}"}"
