#!/bin/sh
# Lays out the image files that zendry-render must tell apart when they
# cannot be read, in folder DIR, from the good PNG file GOOD:
#   not-an-image.png  text, no image format's data
#   empty.png         no bytes at all
#   truncated.png     the first 100 bytes of GOOD: a PNG header, its data cut off
#   locked.png        a copy of GOOD that nobody may read
#   a-folder.png/     a folder
# Usage: make-bad-images.sh DIR GOOD
set -e
dir=$1 good=$2
rm -rf "$dir"
mkdir -p "$dir/a-folder.png"
echo "this is no image" > "$dir/not-an-image.png"
: > "$dir/empty.png"
head -c 100 "$good" > "$dir/truncated.png"
cp "$good" "$dir/locked.png"
chmod 000 "$dir/locked.png"
