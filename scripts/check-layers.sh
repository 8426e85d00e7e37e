#!/usr/bin/env bash
# Checks docs/architecture.md's layers against the includes of the code.
#
# The table between the markers "<!-- layers -->" and "<!-- /layers -->" is
# the rule:
#   | `folder` | `other/folder`, `another/folder` |
# and the diagram (the first ``` block under "## Layers") draws it, each use
# a line down from a folder to one that stands lower. The check:
#   - every project include of a listed folder ("#include \"a/b/c.h\"", and a
#     Designer form's <header>) names its own folder or one the table lets it
#     use; an include path belongs to the listed folder of its longest prefix,
#     else to its top folder (tools, bench, tests, ...), which a listed folder
#     may use only when the table says so;
#   - every use the table lets a folder have is taken by some include, so the
#     table and the diagram show no use the code has not;
#   - every folder of toolkit/ and zendry/ is listed, and the diagram names
#     the listed folders and no other, each on one line;
#   - every use points down the diagram: the folder used stands on a lower
#     line than the folder using it.
# Includes of a folder's own files without a path and of system headers are free.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
doc=docs/architecture.md

declare -A allowed=()
folders=()
while IFS= read -r line; do
  folder=$(printf '%s\n' "$line" | awk -F'|' '{print $2}' | tr -d ' `')
  uses=$(printf '%s\n' "$line" | awk -F'|' '{print $3}' | tr -d ' `' | tr ',' ' ')
  [ -n "$folder" ] || continue
  case "$folder" in folder|-*) continue ;; esac
  folders+=("$folder")
  allowed[$folder]=" $uses "
done < <(sed -n '/<!-- layers -->/,/<!-- \/layers -->/p' "$doc" | grep '^|')

if [ "${#folders[@]}" -eq 0 ]; then
  echo "check-layers: no layer table in $doc" >&2
  exit 2
fi

status=0
fail() { echo "$*"; status=1; }

# Sets owned to the listed folder an include path lies in, longest prefix
# first; else to the path's top folder when the project has one of that name.
owner() {
  local path=$1 f
  owned=""
  for f in "${folders[@]}"; do
    case "$path" in "$f"/*) [ ${#f} -gt ${#owned} ] && owned=$f ;; esac
  done
  if [ -z "$owned" ] && [[ "$path" == */* ]] && [ -d "${path%%/*}" ]; then owned=${path%%/*}; fi
  return 0
}
include_re='(#[[:space:]]*include[[:space:]]*"|<header>)([^"<]+)("|</header>)'

# --- The diagram: the line each folder stands on ---------------------------------
declare -A row=()
diagram=$(awk '/^## Layers/ { on = 1; next } on && /^```/ { if (inside) exit; inside = 1; next } inside' "$doc")
[ -n "$diagram" ] || { echo "check-layers: no diagram under \"## Layers\" in $doc" >&2; exit 2; }
n=0
while IFS= read -r line; do
  n=$((n + 1))
  for name in $(printf '%s\n' "$line" | grep -oE '(^|[^A-Za-z0-9_./-])((toolkit|zendry)/[a-z]+|[a-z]+/)' |
                sed -E 's/^[^a-z]//; s#/$##' | sort -u); do
    if [ -n "${row[$name]:-}" ] && [ "${row[$name]}" != "$n" ]; then
      fail "$doc: the diagram names $name on two lines"
    fi
    row[$name]=$n
  done
done <<<"$diagram"

for folder in "${folders[@]}"; do
  [ -n "${row[$folder]:-}" ] || fail "$doc: $folder is in the table but not in the diagram"
done
for name in "${!row[@]}"; do
  case "$name" in toolkit/*|zendry/*|demo)
    [ -n "${allowed[$name]+set}" ] || fail "$doc: the diagram names $name, which the table does not list" ;;
  esac
done
for dir in toolkit/*/ zendry/*/; do
  dir=${dir%/}
  [ -d "$dir" ] || continue
  [ -n "${allowed[$dir]+set}" ] || fail "$dir is a folder of the code that the table of $doc does not list"
done

# --- The includes -----------------------------------------------------------------
declare -A taken=()
checked=0
for folder in "${folders[@]}"; do
  [ -d "$folder" ] || { fail "check-layers: $folder is listed but does not exist"; continue; }
  for used in ${allowed[$folder]}; do
    if [ -n "${row[$used]:-}" ] && [ -n "${row[$folder]:-}" ] && [ "${row[$used]}" -le "${row[$folder]}" ]; then
      fail "$doc: $folder may use $used, which the diagram does not draw below it"
    fi
  done
  while IFS= read -r hit; do
    file=${hit%%:*}
    [[ "$hit" =~ $include_re ]] || continue
    inc=${BASH_REMATCH[2]}
    # Files of a nested listed folder answer for themselves.
    owner "$file"
    [ "$owned" = "$folder" ] || continue
    owner "$inc"
    used=$owned
    checked=$((checked + 1))
    [ -z "$used" ] && continue
    [ "$used" = "$folder" ] && continue
    case "${allowed[$folder]}" in
      *" $used "*) taken["$folder>$used"]=1 ;;
      *) fail "$file includes $inc: $folder may not use $used" ;;
    esac
  done < <({ grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+/' "$folder" \
               --include='*.h' --include='*.cpp' --include='*.hpp' || true
             grep -rnE '<header>[^<]+/[^<]+</header>' "$folder" --include='*.ui' || true; })
done
for folder in "${folders[@]}"; do
  for used in ${allowed[$folder]}; do
    [ -n "${taken["$folder>$used"]:-}" ] ||
      fail "$doc: $folder may use $used, but no file of $folder includes one of it"
  done
done

[ "$status" -eq 0 ] &&
  echo "check-layers: $checked project includes in ${#folders[@]} folders follow the table and the diagram of $doc"
exit "$status"
