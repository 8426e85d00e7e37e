#!/usr/bin/env bash
# Sets up, builds and runs the main program: zendry-render draws a demo item
# of the sample order into out/demo-item.png and prints its measure results.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh release
mkdir -p out
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
if [ $# -gt 0 ]; then
  exec build/tools/zendry-render "$@"
fi
exec build/tools/zendry-render --width 329 --height 16 --font-size 8 --hover 1 --measure \
  --output out/demo-item.png 'Case : <U><A href="case">Desktop</A></U>'
