#!/usr/bin/env bash
# Sets up, builds and starts the demo window, the sample computer order. The
# window needs a desktop session (an X11 display; Wayland desktops offer one
# too); without one,
#   scripts/run.sh --screenshot FILE
# renders the window offscreen into FILE (a PNG) and exits. Other arguments go
# to the demo as well (--help lists them).
#
#   scripts/run.sh render [ARGS...]
# runs zendry-render with ARGS instead; without ARGS it draws items 1 and 5 of
# the sample order with the demo's colours and image list into out/ and prints
# what it measured.
set -euo pipefail
caller=$PWD
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh release >/dev/null

if [ "${1:-}" = render ]; then
  shift
  render=build/tools/zendry-render
  if [ $# -gt 0 ]; then
    exec "$render" "$@"
  fi
  mkdir -p out
  demo=(--param-color clGreen --hover-color clInfoBk --hover-font-color clRed
        --images assets/demo-images.png --image-size 16)
  "$render" "${demo[@]}" --hover-anchor 1 --measure --output out/demo-item-1.png \
    'Case : <U><A href="case">Desktop</A></U>'
  "$render" "${demo[@]}" --measure --output out/demo-item-5.png \
    '<IMG src="idx:1">OS installed : <U><A href="os">Yes</A></U>'
  echo "drew out/demo-item-1.png (pointer on \"Desktop\") and out/demo-item-5.png"
  exit 0
fi

# The demo's arguments, a relative screenshot path taken from where run.sh was
# started rather than from the repository.
args=()
previous=
for arg in "$@"; do
  if [ "$previous" = --screenshot ] && [ -n "$arg" ] && [ "${arg#/}" = "$arg" ]; then
    arg=$caller/$arg
  fi
  args+=("$arg")
  previous=$arg
done
# Qt's default platform here is X11 (xcb); a Wayland desktop offers it too.
if [ $# -eq 0 ] && [ -z "${QT_QPA_PLATFORM:-}" ] && [ -z "${DISPLAY:-}" ]; then
  echo "run: the demo window needs a desktop session (DISPLAY is not set);" >&2
  echo "run: without one, 'scripts/run.sh --screenshot demo.png' renders the window into a PNG" >&2
  exit 1
fi
exec build/demo/zendry-demo "${args[@]}"
