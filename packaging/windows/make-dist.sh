#!/bin/sh
# Makes the Windows downloads from a staging folder (quellorin9750.exe,
# quellorin9750-cli.exe, the four quellorin9750*.xrc, quellorin9750-images/):
#   packaging/windows/make-dist.sh STAGE VERSION DISTDIR
# gives DISTDIR/Quellorin9750-VERSION-win64-setup.exe (NSIS, makensis from
# the nsis package) and DISTDIR/Quellorin9750-VERSION-win64-portable.zip.
set -eu
[ $# -eq 3 ] || { echo "usage: $0 STAGE VERSION DISTDIR" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
stage=$(cd "$1" && pwd)
version=$2
mkdir -p "$3"
dist=$(cd "$3" && pwd)

for f in quellorin9750.exe quellorin9750-cli.exe quellorin9750ENU.xrc quellorin9750DEU.xrc \
         quellorin9750FRA.xrc quellorin9750ELL.xrc; do
    [ -f "$stage/$f" ] || { echo "make-dist: $stage/$f is missing" >&2; exit 1; }
done
[ -d "$stage/quellorin9750-images" ] || { echo "make-dist: $stage/quellorin9750-images is missing" >&2; exit 1; }

setup=$dist/Quellorin9750-$version-win64-setup.exe
portable=$dist/Quellorin9750-$version-win64-portable.zip

# Warnings are errors: a missing file or text must not slip through.
(cd "$here" && makensis -V2 -WX -DSTAGE="$stage" -DVERSION="$version" -DOUTFILE="$setup" Quellorin9750.nsi)

# The portable zip unpacks into one folder named after the version.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
folder=Quellorin9750-$version
cp -R "$stage" "$tmp/$folder"
rm -f "$portable"
(cd "$tmp" && zip -q -r -X "$portable" "$folder")
echo "$setup"
echo "$portable"
