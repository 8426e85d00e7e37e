#!/usr/bin/env bash
# Checks that the files and names docs/architecture.md points to are there:
#   - every file it names (a path, or a file name in the folder the text is
#     about) exists: a path as written, a bare name as a file of the project;
#   - every name in `code` marks (a class, function, member, signal) occurs as
#     a word in the project's code. Qt's own names (Qt::..., QSomething) are
#     Qt's to keep and are not looked for.
#   - every name given beside its file ("`HoverMove` (HoverStep.cpp)") occurs
#     in that file.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
doc=${2:-docs/architecture.md}
# Names are looked for in the code and the build files, not in the tests, so a
# name that only a test still holds counts as gone.
code=(toolkit zendry demo tools cmake scripts CMakeLists.txt tests/CMakeLists.txt tests/tools/CMakeLists.txt
      bench/CMakeLists.txt)
files=(toolkit zendry demo tools cmake scripts bench fuzz tests examples docs)
status=0

# Files: paths and bare names ending in a source, script or note suffix.
while IFS= read -r name; do
  name=${name%/}
  if [[ "$name" == */* ]]; then
    [ -e "$name" ] || [ -e "docs/$name" ] || { echo "$doc names $name, which does not exist"; status=1; }
  else
    [ -n "$(find "${files[@]}" -name "$name" -print -quit 2>/dev/null)" ] ||
      { echo "$doc names $name, which no folder holds"; status=1; }
  fi
done < <(grep -oE '[A-Za-z0-9_./-]+\.(h|cpp|md|sh|cmake|ui|qrc)\b' "$doc" | grep -v '^\.' | sort -u)

# Names in code marks.
while IFS= read -r mark; do
  case "$mark" in *" "*|*/*|*.*|"") continue ;; esac
  case "$mark" in Qt::*|Q[A-Z]*) continue ;; esac
  # "TZendry::SetParam", "paramChanged(index, ...)", "Zendry::<name>": the last name.
  name=$(printf '%s' "$mark" | sed -E 's/\(.*//; s/<.*//; s/.*:://; s/[^A-Za-z0-9_].*//')
  [ ${#name} -ge 2 ] || continue
  grep -rqw -- "$name" "${code[@]}" 2>/dev/null || { echo "$doc names \`$mark\`, which the code does not hold"; status=1; }
done < <(grep -oE '`[^`]+`' "$doc" | tr -d '`' | sort -u)

# Names given beside their file: "`HoverMove` (zendry/control/HoverStep.cpp)",
# "`TPopupMenu`, toolkit/controls/PopupMenu.h", "(TZendryParamFocus.cpp,
# ItemParams.cpp)": the name (its last part) occurs as a word in one of those
# files, so a function moved to another file takes the map with it. The page is
# read as one line, since such a pair may be broken across two.
while IFS= read -r pair; do
  mark=${pair%%\`,*}; mark=${mark%%\` *}; mark=${mark#\`}
  name=${mark##*::}
  list=$(printf '%s' "$pair" | sed -E 's/^`[^`]*`,? \(?//; s/, / /g')
  held=false
  for file in $list; do
    if [[ "$file" == */* ]]; then paths=$file; else paths=$(find "${code[@]}" -name "$file" 2>/dev/null); fi
    for path in $paths; do grep -qw -- "$name" "$path" 2>/dev/null && held=true; done
  done
  $held || { echo "$doc names \`$mark\` beside $list, which does not hold it"; status=1; }
done < <(tr '\n' ' ' <"$doc" | tr -s ' ' |
         grep -oE '`[A-Za-z_:~]+`,? \(?[A-Za-z0-9_./-]+\.(h|cpp)(, [A-Za-z0-9_./-]+\.(h|cpp))*' | sort -u)

[ "$status" -eq 0 ] && echo "check-map-names: every file and name $doc gives is in the project"
exit "$status"
