#!/usr/bin/env bash
# Sets up, builds in release and runs markup_bench on Qt's offscreen platform:
# DrawMarkup beside QTextDocument and QPainter::drawText, then the summary of
# ratios against the targets. Arguments go to Google Benchmark, for example
#   scripts/bench.sh --benchmark_filter=paint --benchmark_repetitions=5
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh release
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
exec build/bench/markup_bench "$@"
