#!/bin/sh
# Runs a Windows window test under wine on the virtual display, started
# again only when it could not open the display (as on Linux).
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/../../tests/support/RunOnDisplay.sh" "$here/wine-run.sh" "$@"
