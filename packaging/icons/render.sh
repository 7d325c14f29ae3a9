#!/bin/sh
# Renders the committed pictures from the two SVG icons: the PNG sizes of
# the desktop's icon theme and the Windows .ico files. Run after editing an
# SVG here (needs rsvg-convert from librsvg2-bin and ImageMagick's convert).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
cd "$here"
sizes="16 32 48 128 256"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for name in quellorin9750 application-x-derari9750-channels; do
    for size in $sizes; do
        mkdir -p "$size"
        rsvg-convert -w "$size" -h "$size" "$name.svg" -o "$size/$name.png"
    done
    # The .ico holds every size up to 256, as Explorer picks among them.
    for size in 16 24 32 48 64 256; do
        rsvg-convert -w "$size" -h "$size" "$name.svg" -o "$tmp/$name-$size.png"
    done
done
convert "$tmp"/quellorin9750-16.png "$tmp"/quellorin9750-24.png "$tmp"/quellorin9750-32.png \
    "$tmp"/quellorin9750-48.png "$tmp"/quellorin9750-64.png "$tmp"/quellorin9750-256.png \
    ../windows/Quellorin9750.ico
d=application-x-derari9750-channels
convert "$tmp/$d-16.png" "$tmp/$d-24.png" "$tmp/$d-32.png" "$tmp/$d-48.png" "$tmp/$d-64.png" \
    "$tmp/$d-256.png" ../windows/Quellorin9750Document.ico
