#!/bin/sh
# Runs a Windows program under wine for the tests: quietly, in the prefix
# QUELLORIN_WINEPREFIX names (made by setup.sh windows before the build),
# never in the user's own ~/.wine.
: "${QUELLORIN_WINEPREFIX:=${HOME}/.cache/quellorin9750/wine}"
export WINEPREFIX="$QUELLORIN_WINEPREFIX" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
program=$1
shift
exec wine "$program" "$@"
