#!/bin/sh
# The installed editor as a user meets it, under wine on a virtual display: it
# installs silently, the installed editor opens a channel database with a
# name beyond ASCII, a channel is deleted and the file saved, and the saved
# file holds one channel fewer; then the uninstaller removes the program.
#   test-installed-editor.sh SETUP.EXE
set -eu

setup=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
trap 'WINEPREFIX="$work/prefix" wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT

export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# A prefix of its own, copied from the tests' one when there is one.
if [ -n "${QUELLORIN_WINEPREFIX:-}" ] && [ -f "$QUELLORIN_WINEPREFIX/system.reg" ]; then
    cp -a "$QUELLORIN_WINEPREFIX" "$WINEPREFIX"
else
    wineboot -i >/dev/null 2>&1
fi

echo "installed editor: silent install for the current user"
wine "$setup" /S /CurrentUser
wineserver -w
editor=$(find "$WINEPREFIX/drive_c" -iname quellorin9750.exe | head -1)
[ -n "$editor" ] || { echo "installed editor: no quellorin9750.exe was installed" >&2; exit 1; }
folder=$(dirname "$editor")
for f in quellorin9750-cli.exe quellorin9750ENU.xrc quellorin9750DEU.xrc quellorin9750FRA.xrc quellorin9750ELL.xrc; do
    [ -f "$folder/$f" ] || { echo "installed editor: $f is missing beside the editor" >&2; exit 1; }
done

# A channel database under a name with German and Greek letters.
file="$work/Kanäle Ελλάδα.cdb"
cp "$root/resources/BuiltinDatabase.cdb" "$file"
before=$(wine "$folder/quellorin9750-cli.exe" info "$file" | tr -d '\r' | sed -n 's/^tvServices: //p')
[ -n "$before" ] || { echo "installed editor: the installed command-line tool cannot read the file" >&2; exit 1; }

echo "installed editor: the installed editor opens, edits and saves $file"
xvfb-run -a -s "-screen 0 1366x768x24" sh -c '
    wine "$1" "$2" &
    # A fresh prefix boots wine'"'"'s services first: on a busy machine that
    # takes a while.
    for i in $(seq 180); do
        window=$(xdotool search --name "Quellorin" 2>/dev/null | head -1) && [ -n "$window" ] && break
        sleep 1
    done
    if [ -z "$window" ]; then
        echo "installed editor: the editor shows no window" >&2
        [ -n "${3:-}" ] && import -window root "$3"
        exit 1
    fi
    sleep 3
    # Into the channel list: the first row, Delete, then Ctrl+S.
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
    sleep 1
    xdotool key Home Delete
    sleep 1
    xdotool key ctrl+s
    sleep 2
    [ -n "${3:-}" ] && import -window root "$3"
    xdotool key alt+F4
    sleep 2
    wineserver -k 2>/dev/null || true
' sh "$editor" "$(winepath -w "$file")" "${QUELLORIN_SHOT:-}"

after=$(wine "$folder/quellorin9750-cli.exe" info "$file" | tr -d '\r' | sed -n 's/^tvServices: //p')
if [ "$after" != $((before - 1)) ]; then
    echo "installed editor: the saved file has $after television services, expected $((before - 1))" >&2
    exit 1
fi

echo "installed editor: uninstall"
uninstaller=$(find "$WINEPREFIX/drive_c" -iname "uninstall*.exe" -path "*Quellorin*" | head -1)
[ -n "$uninstaller" ] && wine "$uninstaller" /S && wineserver -w
sleep 2
if [ -n "$(find "$WINEPREFIX/drive_c" -iname quellorin9750.exe)" ]; then
    echo "installed editor: the uninstaller left the editor behind" >&2
    exit 1
fi
echo "installed editor: passed"
