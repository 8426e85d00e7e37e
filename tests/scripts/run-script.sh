#!/usr/bin/env bash
# scripts/run.sh, scripts/build.sh and scripts/test.sh as a user runs them,
# on a copy of the scripts in a scratch repository whose build holds the real
# zendry-render, with a stand-in cmake on the PATH (it logs its arguments and
# prints what a build prints, or a compiler error), a stand-in ctest that
# logs its arguments, and setup.sh that finds everything installed. Usage: run-script.sh SOURCE_DIR ZENDRY_RENDER SCRATCH
set -uo pipefail
source_dir=$1 render=$2 scratch=$3
rm -rf "$scratch"
repo=$scratch/repo elsewhere=$scratch/elsewhere bin=$scratch/bin
mkdir -p "$repo/scripts" "$repo/build/tools" "$elsewhere/sub" "$bin"
cp "$source_dir/scripts/run.sh" "$source_dir/scripts/build.sh" "$source_dir/scripts/test.sh" "$repo/scripts/"
printf '#!/bin/sh\nexit 0\n' >"$repo/scripts/setup.sh"
ln -s "$render" "$repo/build/tools/zendry-render"
cp "$source_dir/assets/demo-images.png" "$elsewhere/dot.png"
cat >"$bin/cmake" <<'STANDIN'
#!/bin/sh
echo "$*" >>"$CMAKE_LOG"
case "$1" in
  --build)
    echo "[ 10%] Building CXX object toolkit/graphics/Bitmap.cpp.o"
    echo "[ 55%] Building CXX object zendry/control/TZendry.cpp.o"
    if [ -n "${CMAKE_FAILS:-}" ]; then
      echo "zendry/control/TZendry.cpp:12:3: error: expected ';' before '}' token" >&2
      echo "gmake: *** [Makefile:146: all] Error 2"
      exit 2
    fi
    echo "[100%] Built target zendry-render" ;;
esac
STANDIN
printf '#!/bin/sh\necho "ctest $*" >>"$CMAKE_LOG"\n' >"$bin/ctest"
chmod +x "$bin/cmake" "$bin/ctest" "$repo/scripts/setup.sh"
export PATH="$bin:$PATH" CMAKE_LOG=$scratch/cmake.log
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# check NAME WANTED_STATUS OUTPUT_FILE TEXT...: the status and texts of the
# last run (a text written !TEXT must not be there).
check() {
  local name=$1 want=$2 got=$3 out=$4; shift 4
  [ "$got" -eq "$want" ] || fail "$name: exit status $got, wanted $want"
  for text in "$@"; do
    case "$text" in
      !*) ! grep -qF -- "${text#!}" "$out" || fail "$name: the output holds '${text#!}'" ;;
      *) grep -qF -- "$text" "$out" || fail "$name: the output lacks '$text'" ;;
    esac
  done
  [ "$failures" -eq 0 ] || cat "$out"
}
out=$scratch/out.txt

# 1. The demo window without a display says so before building anything.
: >"$CMAKE_LOG"
(cd "$elsewhere" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$repo/scripts/run.sh") >"$out" 2>&1
check "no display" 1 $? "$out" "needs a desktop session" "--screenshot demo.png" "!build:"
[ ! -s "$CMAKE_LOG" ] || fail "no display: cmake ran: $(cat "$CMAKE_LOG")"

# 2. render from another folder: --images, --text-file, --output (both
#    forms) and the text's file:// image are files of that folder; the build
#    tells its steps and takes ZENDRY_JOBS.
printf '<IMG src="idx:0"><IMG src="file://dot.png">x\n' >"$elsewhere/sub/item.txt"
: >"$CMAKE_LOG"
(cd "$elsewhere" && ZENDRY_JOBS=3 "$repo/scripts/run.sh" render --images dot.png --image-size 16 \
   --text-file sub/item.txt --measure --output=relx.png) >"$out" 2>&1
check "render elsewhere" 0 $? "$out" "build: configuring build" "build: compiling in build with 3 jobs" \
  "build: 10%" "build: 50%" "build: 100%" "build: build is up to date"
! grep -q '^\[' "$out" || fail "render elsewhere: the build's own progress lines are shown"
# 16 pixels of the strip's first image, 48 of the whole strip, then the x.
grep -qE '^MaxWidth: (6[5-9]|7[0-9])$' "$out" || fail "render elsewhere: not both images measured: $(grep MaxWidth "$out")"
[ -s "$elsewhere/relx.png" ] || fail "render elsewhere: no relx.png where run.sh was started"
[ ! -e "$repo/relx.png" ] || fail "render elsewhere: relx.png written into the repository"
grep -q -- "--build build -j 3" "$CMAKE_LOG" || fail "render elsewhere: ZENDRY_JOBS not given to cmake: $(cat "$CMAKE_LOG")"

# 3. A failing compile shows the compiler's output (not the progress lines) and fails.
(cd "$elsewhere" && CMAKE_FAILS=1 "$repo/scripts/run.sh" render --measure x) >"$out" 2>&1
check "failing build" 1 $? "$out" "compiling in build failed" "TZendry.cpp:12:3: error: expected ';'" \
  "Error 2" "!MaxWidth" "the whole log is $repo/build/build.log"
! grep -q '^\[' "$out" || fail "failing build: the build's own progress lines are shown"

# 4. A ZENDRY_JOBS that is not a number above 0 is refused.
for jobs in 0 many -2; do
  (cd "$elsewhere" && ZENDRY_JOBS=$jobs "$repo/scripts/build.sh") >"$out" 2>&1
  check "ZENDRY_JOBS=$jobs" 2 $? "$out" "ZENDRY_JOBS must be a whole number above 0"
done

# 5. test.sh from another folder: ZENDRY_JOBS caps the compile jobs and the
#    tests run at once.
: >"$CMAKE_LOG"
(cd "$elsewhere" && ZENDRY_JOBS=3 "$repo/scripts/test.sh") >"$out" 2>&1
check "test.sh" 0 $? "$out"
grep -q -- "--build build -j 3" "$CMAKE_LOG" || fail "test.sh: ZENDRY_JOBS not given to the build: $(cat "$CMAKE_LOG")"
grep -q -- "^ctest --test-dir build --output-on-failure -j 3$" "$CMAKE_LOG" ||
  fail "test.sh: ZENDRY_JOBS not given to ctest: $(cat "$CMAKE_LOG")"

[ "$failures" -eq 0 ] && echo "run.sh and build.sh: all checks hold"
exit $((failures > 0))
