#!/usr/bin/env bash
# Sets up, builds in release and runs markup_bench on Qt's offscreen platform:
# DrawMarkup beside QTextDocument, QPainter::drawText and drawStaticText, each
# benchmark repeated 9 times in shuffled order, then the summary of ratios of
# the medians against the targets. Arguments go to Google Benchmark, for example
#   scripts/bench.sh --benchmark_filter=paint
#   scripts/bench.sh --benchmark_repetitions=1     # one quick run of each
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh release
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
exec build/bench/markup_bench "$@"
