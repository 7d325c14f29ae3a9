#!/bin/sh
# Runs the tool on names beyond ASCII, and on a name that is no UTF-8 at
# all, under the locale the test sets: names are the file system's bytes.
set -e
cli="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for name in "$(printf 'Kan\303\244le \316\225.cdb')" "$(printf 'Kan\344le.cdb')"; do
    "$cli" new "$dir/$name"
    "$cli" resave "$dir/$name" "$dir/$name"
    "$cli" info "$dir/$name" > /dev/null
    test -f "$dir/$name"
done
