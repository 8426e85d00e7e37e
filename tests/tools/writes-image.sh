#!/bin/sh
# Runs a command that must write FILE and checks that the file begins with
# the given bytes (hexadecimal, as "ffd8ff"), the signature of its format.
# Usage: writes-image.sh FILE HEX -- COMMAND ARG...
file=$1 hex=$2; shift 3
rm -f "$file"
"$@" || { echo "writes-image: the command failed with status $?"; exit 1; }
[ -s "$file" ] || { echo "writes-image: '$file' was not written"; exit 1; }
got=$(od -An -tx1 -N $((${#hex} / 2)) "$file" | tr -d ' \n')
[ "$got" = "$hex" ] || { echo "writes-image: '$file' begins with $got, wanted $hex"; exit 1; }
