#!/usr/bin/env bash
# Sets up, builds and starts the demo window, the sample computer order. The
# window needs a desktop session (an X11 display; Wayland desktops offer one
# too), which is looked for before anything is built; without one,
#   scripts/run.sh --screenshot FILE
# renders the window offscreen into FILE (a PNG) and exits. Other arguments go
# to the demo as well (--help lists them).
#
#   scripts/run.sh render [ARGS...]
# runs zendry-render with ARGS instead; without ARGS it draws items 1 and 5 of
# the sample order with the demo's colours and image list into out/ and prints
# what it measured.
#
# The programs run in the folder run.sh was started in, so relative paths
# (--screenshot FILE; render's --output, --images, --text-file and the
# file:// images of a text) name files there. The build tells its steps a
# line at a time; ZENDRY_JOBS caps its compile jobs (scripts/build.sh).
set -euo pipefail
caller=$PWD
root=$(cd "$(dirname "$0")/.." && pwd)

# Does this run open a window? Not for render, --screenshot or --help.
needs_display=true
if [ "${1:-}" = render ]; then
  needs_display=false
else
  for arg in "$@"; do
    case "$arg" in --screenshot | --help | -h) needs_display=false ;; esac
  done
fi
# Qt's default platform here is X11 (xcb); a Wayland desktop offers it too.
if $needs_display && [ -z "${QT_QPA_PLATFORM:-}" ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: the demo window needs a desktop session (DISPLAY is not set); nothing was built" >&2
  echo "run: without one, 'scripts/run.sh --screenshot demo.png' renders the window into a PNG" >&2
  exit 1
fi

echo "run: checking the packages the build needs"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" --progress release

cd "$caller"
if [ "${1:-}" = render ]; then
  shift
  render=$root/build/tools/zendry-render
  if [ $# -gt 0 ]; then
    exec "$render" "$@"
  fi
  cd "$root"
  mkdir -p out
  demo=(--param-color clGreen --hover-color clInfoBk --hover-font-color clRed
        --images assets/demo-images.png --image-size 16)
  "$render" "${demo[@]}" --hover-anchor 1 --measure --output out/demo-item-1.png \
    'Case : <U><A href="case">Desktop</A></U>'
  "$render" "${demo[@]}" --measure --output out/demo-item-5.png \
    '<IMG src="idx:1">OS installed : <U><A href="os">Yes</A></U>'
  echo "drew out/demo-item-1.png (pointer on \"Desktop\") and out/demo-item-5.png in $root"
  exit 0
fi
exec "$root/build/demo/zendry-demo" "$@"
