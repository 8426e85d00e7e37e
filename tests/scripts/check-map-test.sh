#!/usr/bin/env bash
# scripts/check-layers.sh and scripts/check-map-names.sh find what drifts between
# docs/architecture.md and the code: each case changes a copy of the project's
# folders and of the page and expects a check to fail with the case's message;
# the copy as it is passes both.
# Usage: check-map-test.sh PROJECT_DIR SCRATCH_DIR
set -uo pipefail
project=$1
scratch=$2
status=0

fresh() {
  rm -rf "$scratch"
  mkdir -p "$scratch/docs"
  for d in toolkit zendry demo tools cmake scripts bench fuzz tests examples; do
    [ -e "$project/$d" ] && cp -r "$project/$d" "$scratch/"
  done
  cp "$project/CMakeLists.txt" "$scratch/"
  cp "$project"/docs/*.md "$scratch/docs/"
}
check=check-layers
run() { bash "$project/scripts/$check.sh" "$scratch" 2>&1; }

# expect NAME MESSAGE: the check fails and says MESSAGE.
expect() {
  local out
  if out=$(run); then
    echo "FAIL $1: the check passed"; status=1
  elif ! grep -qF -- "$2" <<<"$out"; then
    echo "FAIL $1: expected \"$2\", got:"; echo "$out"; status=1
  else
    echo "ok   $1"
  fi
}
doc=$scratch/docs/architecture.md

fresh
for check in check-layers check-map-names; do
  if out=$(run); then echo "ok   $check: the project as it is"; else echo "FAIL $check: the project as it is:"; echo "$out"; status=1; fi
done
check=check-layers

fresh
echo '#include "toolkit/controls/Strings.h"' >>"$scratch/zendry/markup/ParamText.cpp"
expect "the engine includes the host" "zendry/markup may not use toolkit/controls"

fresh
mkdir -p "$scratch/bench"
echo '#include "bench/DemoItems.h"' >>"$scratch/toolkit/qt/QtFonts.cpp"
expect "a layer includes a folder outside the layers" "toolkit/qt may not use bench"

fresh
sed -i 's#^| `zendry/designer` | `zendry/control` |#| `zendry/designer` | `zendry/control`, `toolkit/qt` |#' "$doc"
expect "the table lets a folder use one it does not" "zendry/designer may use toolkit/qt, but no file"

fresh
sed -i 's#^| `demo` | `zendry/control`, #| `demo` | #' "$doc"
expect "a Designer form's header counts as an include" "demo/Uzendry.ui includes zendry/control/TZendry.h"

fresh
sed -i '/^## Layers/,/^<!-- layers -->/{s#^\( *\)toolkit/graphics/ #\1zendry/designer/  #;t;s#zendry/designer/ #toolkit/graphics/#}' "$doc"
expect "the diagram draws a used folder above its user" "zendry/markup may use toolkit/graphics, which the diagram does not draw below it"

fresh
sed -i '/^## Layers/,/^<!-- layers -->/s#zendry/view/#the view#' "$doc"
expect "the diagram leaves a folder out" "zendry/view is in the table but not in the diagram"

fresh
mkdir -p "$scratch/zendry/extra"
echo '#include "zendry/markup/ParamText.h"' >"$scratch/zendry/extra/Extra.cpp"
expect "a new folder the table does not list" "zendry/extra is a folder of the code that the table"

check=check-map-names

fresh
sed -i 's/`PaintItemMarkup`/`PaintItemMarkupNow`/' "$doc"
expect "the map names a function the code does not have" "names \`PaintItemMarkupNow\`, which the code does not"

fresh
sed -i 's/^void TZendry::PutUpHand() {/void TZendry::RaiseHand() {/; s/PutUpHand/RaiseHand/g' "$scratch/zendry/control/TZendryInput.cpp" "$scratch/zendry/control/TZendry.h"
expect "a function the map names is renamed" "names \`PutUpHand\`, which the code does not"

fresh
sed -i 's/HoverMove/StepHover/g' "$scratch/zendry/control/HoverStep.cpp"
expect "a function moves out of the file the map gives it" "names \`HoverMove\` beside zendry/control/HoverStep.cpp, which does not hold it"

fresh
sed -i 's#(`THrefIndex`, zendry/control/HrefIndex.h)#(`THrefIndex`, zendry/control/KeptLayouts.h)#' "$doc"
expect "the map gives a name the wrong file" "names \`THrefIndex\` beside zendry/control/KeptLayouts.h, which does not hold it"

fresh
rm "$scratch/zendry/control/HoverStep.cpp"
expect "a file the map names is gone" "names HoverStep.cpp, which no folder holds"

fresh
mv "$scratch/toolkit/controls/HandOff.h" "$scratch/toolkit/controls/Handoff.h"
expect "a path the map names is gone" "names toolkit/controls/HandOff.h, which does not exist"

exit "$status"
