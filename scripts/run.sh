#!/usr/bin/env bash
# Sets up, builds and runs the main program. Until the demo window exists that
# is zendry-render: without arguments it draws two items of the sample order
# with the demo's colours and image list into out/ and prints what it measured;
# with arguments it runs zendry-render with them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh release >/dev/null
mkdir -p out
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
render=build/tools/zendry-render
if [ $# -gt 0 ]; then
  exec "$render" "$@"
fi
demo=(--param-color clGreen --hover-color clInfoBk --hover-font-color clInfoText
      --images assets/demo-images.png --image-size 16)
"$render" "${demo[@]}" --hover-anchor 1 --measure --output out/demo-item-1.png \
  'Case : <U><A href="case">Desktop</A></U>'
"$render" "${demo[@]}" --measure --output out/demo-item-5.png \
  '<IMG src="idx:1">OS installed : <U><A href="os">Yes</A></U>'
echo "drew out/demo-item-1.png (pointer on \"Desktop\") and out/demo-item-5.png"
