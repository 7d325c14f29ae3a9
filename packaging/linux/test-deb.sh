#!/bin/sh
# Installs the Debian package as a user would, checks what it put where,
# starts the installed editor (in each language) and tool, removes the
# package and checks that it is gone. Run as root on a Debian 12 machine:
#   packaging/linux/test-deb.sh dist/quellorin9750_VERSION_amd64.deb
# SHOT_DIR=folder keeps a screenshot of each editor start there.
set -eu

deb=${1:?usage: test-deb.sh PACKAGE.deb}
[ -f "$deb" ] || { echo "test-deb: no such file: $deb" >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "test-deb: run as root (it installs and removes the package)" >&2; exit 2; }
case "$deb" in /*) ;; *) deb=./$deb ;; esac

export DEBIAN_FRONTEND=noninteractive
checks=0
failures=0
pass() { checks=$((checks + 1)); echo "ok   $*"; }
fail() { checks=$((checks + 1)); failures=$((failures + 1)); echo "FAIL $*"; }
check() { # check DESCRIPTION COMMAND...
    what=$1
    shift
    if "$@"; then pass "$what"; else fail "$what"; fi
}

# What the test itself needs: a virtual display and a look at its windows.
need=""
tools="xvfb xauth x11-utils"
[ -z "${SHOT_DIR:-}" ] || tools="$tools imagemagick"
for p in $tools; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || need="$need $p"
done
apt_install() {
    # A fresh machine may have no package lists yet.
    apt-get install -y -qq "$@" || { apt-get update -qq && apt-get install -y -qq "$@"; }
}
if [ -n "$need" ]; then
    # shellcheck disable=SC2086
    apt_install --no-install-recommends $need >/dev/null
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# --- install ------------------------------------------------------------
name=$(dpkg-deb -f "$deb" Package)
version=$(dpkg-deb -f "$deb" Version)
echo "Installing $name $version from $deb"
apt_install "$deb" >"$tmp/install.log" 2>&1 || { cat "$tmp/install.log"; echo "FAIL apt-get install $deb"; exit 1; }
check "package is installed" test "$(dpkg-query -W -f='${db:Status-Status}' "$name")" = installed
check "dependencies were computed (libwx, zlib)" \
    sh -c "dpkg-query -W -f='\${Depends}' '$name' | grep -q libwx && dpkg-query -W -f='\${Depends}' '$name' | grep -q zlib1g"

lib=/usr/lib/quellorin9750
for f in /usr/bin/quellorin9750-cli $lib/quellorin9750; do
    check "$f is an executable" test -x "$f"
done
check "/usr/bin/quellorin9750 links to $lib/quellorin9750" \
    test "$(readlink -f /usr/bin/quellorin9750)" = "$lib/quellorin9750"
for a in ENU DEU FRA ELL; do
    check "language library $a beside the program" test -s "$lib/quellorin9750$a.xrc"
done
for image in header-aqua header-black header-blue header-silver page-icons pane-properties \
             pane-satellite pane-search pane-tools; do
    check "picture $image.png" test -s "$lib/quellorin9750-images/$image.png"
done
for f in /usr/share/applications/quellorin9750.desktop \
         /usr/share/mime/packages/quellorin9750.xml \
         /usr/share/icons/hicolor/scalable/apps/quellorin9750.svg \
         /usr/share/icons/hicolor/48x48/apps/quellorin9750.png \
         /usr/share/icons/hicolor/scalable/mimetypes/application-x-derari9750-channels.svg \
         /usr/share/icons/hicolor/48x48/mimetypes/application-x-derari9750-channels.png \
         /usr/share/man/man1/quellorin9750-cli.1.gz \
         /usr/share/man/man1/quellorin9750.1.gz \
         /usr/share/doc/quellorin9750/README.md; do
    check "$f" test -s "$f"
done
check "launcher names the program and its icon" \
    sh -c 'grep -qx "Exec=quellorin9750 %f" /usr/share/applications/quellorin9750.desktop &&
           grep -qx "Icon=quellorin9750" /usr/share/applications/quellorin9750.desktop'
if command -v update-mime-database >/dev/null; then
    check "the desktop knows the file type" test -f /usr/share/mime/application/x-derari9750-channels.xml
fi
if command -v update-desktop-database >/dev/null; then
    check "the desktop opens the file type with the editor" \
        grep -q "^application/x-derari9750-channels=.*quellorin9750.desktop" /usr/share/applications/mimeinfo.cache
fi
if command -v man >/dev/null; then
    check "man quellorin9750-cli shows the exit codes" \
        sh -c 'MANWIDTH=80 man quellorin9750-cli 2>/dev/null | grep -q "EXIT STATUS"'
fi
check "nothing of the package in /usr/bin but the two programs" \
    test "$(dpkg -L "$name" | grep '^/usr/bin/.' | sort | tr '\n' ' ')" = "/usr/bin/quellorin9750 /usr/bin/quellorin9750-cli "

# --- the tool -----------------------------------------------------------
cd "$tmp"
check "quellorin9750-cli --version names $version" \
    sh -c "quellorin9750-cli --version | grep -qx 'quellorin9750-cli $version'"
check "quellorin9750-cli new writes a database" quellorin9750-cli new channels.cdb
if quellorin9750-cli info channels.cdb >info.txt; then
    check "quellorin9750-cli info reads it back" \
        sh -c 'grep -qx "formatWord: 0x20100100" info.txt && grep -qx "layout: full" info.txt'
else
    fail "quellorin9750-cli info channels.cdb"
fi
check "quellorin9750-cli resave keeps the counts" \
    sh -c 'quellorin9750-cli resave channels.cdb again.cdb &&
           quellorin9750-cli info again.cdb | grep -v -e checksum -e Length > a.txt &&
           grep -v -e checksum -e Length info.txt > b.txt && cmp -s a.txt b.txt'
printf 'not a channel database' >bad.cdb
set +e
quellorin9750-cli info bad.cdb >/dev/null 2>&1
code=$?
set -e
check "quellorin9750-cli refuses a foreign file with exit code 3" test "$code" -eq 3

# --- the editor ---------------------------------------------------------
# Its settings go to a home of its own, so each start picks its language.
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config"
mkdir -p "$XDG_CONFIG_HOME/Quellorin9750"

# Starts the editor on FILE under a virtual display; after a few seconds
# it must still run and show its main window with the file's name.
editor_comes_up() { # LANGUAGE-ID LABEL
    printf '[Language]\nActiveLanguage=%s\n' "$1" >"$XDG_CONFIG_HOME/Quellorin9750/Quellorin9750.conf"
    cat >"$tmp/look.sh" <<'LOOK'
#!/bin/sh
quellorin9750 "$1" >"$2.log" 2>&1 &
pid=$!
i=0
while [ $i -lt 30 ]; do
    sleep 1
    i=$((i + 1))
    kill -0 $pid 2>/dev/null || { echo "the editor ended"; cat "$2.log"; exit 1; }
    if xwininfo -root -tree | grep -q '"channels.cdb - Quellorin 9750"'; then
        sleep 2
        [ -z "${SHOT_DIR:-}" ] || import -window root "$SHOT_DIR/editor-$2.png"
        xwininfo -root -tree | grep '"channels.cdb - Quellorin 9750"'
        kill $pid
        wait $pid 2>/dev/null
        exit 0
    fi
done
echo "no main window after 30 s"
xwininfo -root -tree | grep '"' | head
kill $pid
exit 1
LOOK
    xvfb-run -a -s "-screen 0 1600x1000x24" sh "$tmp/look.sh" "$tmp/channels.cdb" "$2"
}
[ -z "${SHOT_DIR:-}" ] || mkdir -p "$SHOT_DIR"
check "quellorin9750 --help prints its usage" \
    sh -c 'xvfb-run -a quellorin9750 --help 2>&1 | grep -q -i "usage"'
for language in 9:english 7:german 12:french 8:greek; do
    check "the editor comes up in ${language#*:} with a channel database" \
        editor_comes_up "${language%%:*}" "${language#*:}"
done

# --- remove -------------------------------------------------------------
cd /
apt-get remove -y -qq "$name" >"$tmp/remove.log" 2>&1 || { cat "$tmp/remove.log"; fail "apt-get remove $name"; }
check "package is removed" sh -c "! dpkg-query -W -f='\${db:Status-Status}' '$name' 2>/dev/null | grep -qx installed"
for f in /usr/bin/quellorin9750 /usr/bin/quellorin9750-cli $lib /usr/share/applications/quellorin9750.desktop \
         /usr/share/mime/packages/quellorin9750.xml /usr/share/icons/hicolor/scalable/apps/quellorin9750.svg \
         /usr/share/man/man1/quellorin9750-cli.1.gz /usr/share/doc/quellorin9750; do
    check "$f is gone" test ! -e "$f" -a ! -L "$f"
done
if command -v update-mime-database >/dev/null; then
    check "the desktop forgot the file type" test ! -e /usr/share/mime/application/x-derari9750-channels.xml
fi

echo "test-deb: $((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
