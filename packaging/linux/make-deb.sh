#!/bin/sh
# Packs a finished build into the Debian package and puts it in DISTDIR:
#   packaging/linux/make-deb.sh [BUILD [DISTDIR]]     (defaults: build dist)
# Needs dpkg-shlibdeps (dpkg-dev) for the package's dependencies.
set -eu
build=${1:-build}
dist=${2:-dist}
[ -f "$build/CPackConfig.cmake" ] || { echo "make-deb: $build is no configured build folder" >&2; exit 2; }
command -v dpkg-shlibdeps >/dev/null || { echo "make-deb: dpkg-shlibdeps is missing (apt-get install dpkg-dev)" >&2; exit 2; }
mkdir -p "$dist"
work="$build/cpack"
rm -rf "$work"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work"
for deb in "$work"/*.deb; do
    mv "$deb" "$dist/"
    echo "$dist/$(basename "$deb")"
done
