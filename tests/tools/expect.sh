#!/bin/sh
# Runs a command and checks its exit status and that its output (standard
# output and error together) holds each given text; a text written "!TEXT"
# must not be in it.
# Usage: expect.sh STATUS TEXT... -- COMMAND ARG...
want=$1; shift
texts=""
while [ $# -gt 0 ] && [ "$1" != "--" ]; do texts="$texts$1
"; shift; done
shift
out=$("$@" 2>&1); status=$?
printf '%s\n' "$out"
if [ "$status" -ne "$want" ]; then echo "expect: exit status $status, wanted $want"; exit 1; fi
printf '%s' "$texts" | while IFS= read -r text; do
  [ -z "$text" ] && continue
  case "$text" in
    !*) case "$out" in *"${text#!}"*) echo "expect: output holds '${text#!}'"; exit 1 ;; esac ;;
    *) case "$out" in *"$text"*) ;; *) echo "expect: output lacks '$text'"; exit 1 ;; esac ;;
  esac
done
