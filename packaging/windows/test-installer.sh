#!/bin/sh
# Runs the Windows installer under Wine (in a Wine folder of its own) the
# way a silent deployment would: for the current user and for all users,
# checks the files, the Start-menu entry, the file type and the uninstall
# entry, then runs the uninstaller and checks that all of it is gone.
#   packaging/windows/test-installer.sh dist/Quellorin9750-VERSION-win64-setup.exe
# Needs wine64 and xvfb.
set -eu
setup=${1:?usage: test-installer.sh SETUP.exe}
[ -f "$setup" ] || { echo "test-installer: no such file: $setup" >&2; exit 2; }
command -v wine >/dev/null || { echo "test-installer: wine is missing (apt-get install wine64)" >&2; exit 2; }
setup=$(cd "$(dirname "$setup")" && pwd)/$(basename "$setup")

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export WINEPREFIX="$tmp/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
checks=0
failures=0
check() { # check DESCRIPTION COMMAND...
    what=$1
    shift
    checks=$((checks + 1))
    if "$@"; then echo "ok   $what"; else failures=$((failures + 1)); echo "FAIL $what"; fi
}
# Wine's programs want a display, even silent ones.
cat >"$tmp/run.sh" <<'RUN'
#!/bin/sh
# run.sh OUTPUT COMMAND...: runs a Windows command, its output in OUTPUT.
out=$1
shift
"$@" >"$out" 2>/dev/null
code=$?
wineserver -w
exit $code
RUN
win() { xvfb-run -a sh "$tmp/run.sh" "$tmp/out" "$@"; }
reg_has() { # reg_has KEY [VALUE-TEXT]
    win wine reg query "$1" /s || return 1
    [ -z "${2:-}" ] || tr -d '\r' <"$tmp/out" | grep -qF "$2"
}
unix_path() { win wine winepath -u "$1" && tr -d '\r' <"$tmp/out"; }

# The installed editor as a user runs it: opened on a file with letters
# beyond ASCII in its name, an edit, a save, and the saved file opened again.
# The edit is "remove unused transponders" (the commands come in through
# QUELLORIN_TEST_COMMAND); the installed command-line tool makes the same
# edit on a copy, and both files must hold the same bytes.
edit_save_reopen() { # edit_save_reopen WINDOWS-FOLDER UNIX-FOLDER
    docs="$tmp/Dokumente"
    mkdir -p "$docs"
    file="Kanäle Ελλάδα.cdb"
    win wine winepath -w "$docs"
    wdocs=$(tr -d '\r' <"$tmp/out")
    check "CLI writes the built-in database" win wine "$1\\quellorin9750-cli.exe" new "$wdocs\\start.cdb"
    check "CLI makes the expected edit" win wine "$1\\quellorin9750-cli.exe" \
        remove-unused-transponders "$wdocs\\start.cdb" "$wdocs\\expected.cdb" --no-backup
    cp "$docs/start.cdb" "$docs/$file"
    # Remove unused transponders, save, exit.
    check "editor opens \"$file\", edits, saves and ends" \
        env QUELLORIN_TEST_COMMAND=32822,57603,57665 timeout 180 xvfb-run -a sh "$tmp/run.sh" "$tmp/out" \
        wine "$1\\quellorin9750.exe" "$wdocs\\$file"
    check "the saved file holds the edit, byte for byte" cmp -s "$docs/$file" "$docs/expected.cdb"
    backup=$(find "$tmp/wine" -path '*Quellorin9750*backups*' -name 'Kan*.bak' 2>/dev/null | head -1)
    check "the file it replaced is kept as a backup" cmp -s "$backup" "$docs/start.cdb"
    # Opened again, and closed: an error or a question would keep it open.
    check "editor opens the saved file again and ends" \
        env QUELLORIN_TEST_COMMAND=57665 timeout 180 xvfb-run -a sh "$tmp/run.sh" "$tmp/out" \
        wine "$1\\quellorin9750.exe" "$wdocs\\$file"
    if [ -n "${SHOT_DIR:-}" ]; then
        # A picture of the reopened file, for the read-me.
        xvfb-run -a -s "-screen 0 1280x800x24" sh -c '
            wine "$1" "$2" >/dev/null 2>&1 &
            sleep 12
            import -window root "$3"
            wineserver -k' shot "$1\\quellorin9750.exe" "$wdocs\\$file" "$SHOT_DIR/windows-editor.png" || true
    fi
}

win wineboot -i || true

for mode in CurrentUser AllUsers; do
    if [ $mode = CurrentUser ]; then root=HKCU; else root=HKLM; fi
    echo "--- /$mode"
    check "setup /S /$mode" win wine "$setup" /S /$mode
    uninstall="$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quellorin9750"
    check "uninstall entry under $root" reg_has "$uninstall" "InstallMode    REG_SZ    $mode"
    win wine reg query "$uninstall" /v InstallLocation
    location=$(tr -d '\r' <"$tmp/out" | sed -n 's/.*InstallLocation *REG_SZ *//p')
    dir=$(unix_path "$location")
    printf '     installed in %s\n' "$location"
    case "$mode:$location" in
    CurrentUser:*AppData*Local*Programs*Quellorin\ 9750 | AllUsers:*Program\ Files\\Quellorin\ 9750)
        check "folder of the mode" true ;;
    *) check "folder of the mode ($location)" false ;;
    esac
    for f in quellorin9750.exe quellorin9750-cli.exe quellorin9750ENU.xrc quellorin9750DEU.xrc \
             quellorin9750FRA.xrc quellorin9750ELL.xrc quellorin9750-images locale/de/LC_MESSAGES/wxstd-3.2.mo \
             Uninstall.exe; do
        check "$f installed" test -e "$dir/$f"
    done
    check "file type .cdb under $root" reg_has "$root\\Software\\Classes\\.cdb" "Quellorin9750.cdb"
    check "open command" reg_has "$root\\Software\\Classes\\Quellorin9750.cdb\\shell\\open\\command" \
        "\"$location\\quellorin9750.exe\" \"%1\""
    check "file type icon" reg_has "$root\\Software\\Classes\\Quellorin9750.cdb\\DefaultIcon" \
        "$location\\Quellorin9750Document.ico"
    if [ $mode = CurrentUser ]; then menu='%APPDATA%'; else menu='%ProgramData%'; fi
    win wine cmd /c echo "$menu"
    menu=$(unix_path "$(tr -d '\r' <"$tmp/out")\\Microsoft\\Windows\\Start Menu\\Programs")
    check "Start-menu entry" test -f "$menu/Quellorin 9750.lnk"

    if [ $mode = CurrentUser ]; then
        edit_save_reopen "$location" "$dir"
    fi

    win wine reg query "$uninstall" /v QuietUninstallString
    quiet=$(tr -d '\r' <"$tmp/out" | sed -n 's/.*QuietUninstallString *REG_SZ *//p')
    check "quiet uninstall string" test "$quiet" = "\"$location\\Uninstall.exe\" /$mode /S"
    # _?= keeps the uninstaller from copying itself away, so it is waited for.
    check "uninstall /S" win wine "$location\\Uninstall.exe" /$mode /S "_?=$location"
    # Windows keeps the running uninstaller; Wine lets it delete itself.
    left=$(find "$dir" -mindepth 1 ! -name Uninstall.exe 2>/dev/null || true)
    check "program folder emptied" test -z "$left"
    rm -rf "$dir"
    check "Start-menu entry gone" test ! -e "$menu/Quellorin 9750.lnk"
    if reg_has "$root\\Software\\Classes\\Quellorin9750.cdb"; then check "ProgID removed" false; else check "ProgID removed" true; fi
    if reg_has "$root\\Software\\Classes\\.cdb"; then check ".cdb removed" false; else check ".cdb removed" true; fi
    if reg_has "$uninstall"; then check "uninstall entry removed" false; else check "uninstall entry removed" true; fi
done

echo "test-installer: $((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
