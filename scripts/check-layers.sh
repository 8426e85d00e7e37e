#!/usr/bin/env bash
# Checks that every folder of the project includes only from the folders that
# docs/architecture.md says it may use. The table between the markers
# "<!-- layers -->" and "<!-- /layers -->" there is the rule:
#   | `folder` | `other/folder`, `another/folder` |
# A project include ("#include \"a/b/c.h\"") names the folder of the longest
# listed prefix; includes of a folder's own files and of system headers are free.
set -euo pipefail
cd "$(dirname "$0")/.."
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

# The listed folder an include path lies in, longest prefix first.
owner() {
  local path=$1 best="" f
  for f in "${folders[@]}"; do
    case "$path" in "$f"/*) [ ${#f} -gt ${#best} ] && best=$f ;; esac
  done
  printf '%s' "$best"
}

status=0
checked=0
for folder in "${folders[@]}"; do
  [ -d "$folder" ] || { echo "check-layers: $folder is listed but does not exist" >&2; status=1; continue; }
  while IFS= read -r hit; do
    file=${hit%%:*}
    inc=$(printf '%s\n' "$hit" | sed -E 's/.*#include[[:space:]]*"([^"]+)".*/\1/')
    used=$(owner "$inc")
    # Files of a nested listed folder answer for themselves.
    [ "$(owner "$file")" = "$folder" ] || continue
    checked=$((checked + 1))
    [ -z "$used" ] && continue
    [ "$used" = "$folder" ] && continue
    case "${allowed[$folder]}" in
      *" $used "*) ;;
      *) echo "$file includes $inc: $folder may not use $used"; status=1 ;;
    esac
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+/' "$folder" \
             --include='*.h' --include='*.cpp' --include='*.hpp' || true)
done
[ "$status" -eq 0 ] && echo "check-layers: $checked project includes in ${#folders[@]} folders follow docs/architecture.md"
exit "$status"
