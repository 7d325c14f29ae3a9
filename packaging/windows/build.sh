#!/bin/sh
# Cross-builds the editor and the command-line tool for 64-bit Windows on
# Debian, runs their tests under wine on a virtual display, and makes the
# installer and the portable zip in dist/. Called by ./setup.sh windows.
set -eu

cd "$(dirname "$0")/../.."
jobs=$(nproc 2>/dev/null || echo 2)
cache=${QUELLORIN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quellorin9750}
mkdir -p "$cache"

# expat, libpng and wx for MSW: built once, then taken from the cache.
prefix=$(packaging/windows/build-deps.sh "$cache") || {
    echo "Building the Windows libraries failed; the end of its log:" >&2
    tail -40 "$cache/build-deps.log" >&2
    exit 1
}
[ -x "$prefix/bin/wx-config" ] || { echo "build-deps gave no usable prefix: $prefix" >&2; exit 1; }

# The tests' own wine prefix, made before anything runs in it.
export QUELLORIN_WINEPREFIX="$cache/wine"
if [ ! -f "$QUELLORIN_WINEPREFIX/system.reg" ]; then
    echo "Preparing wine for the tests"
    WINEPREFIX="$QUELLORIN_WINEPREFIX" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i >/dev/null 2>&1
    # A crashing test must fail, not wait for someone to close wine's dialog.
    WINEPREFIX="$QUELLORIN_WINEPREFIX" WINEDEBUG=-all wine reg add 'HKCU\Software\Wine\WineDbg' \
        /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
    WINEPREFIX="$QUELLORIN_WINEPREFIX" wineserver -w
fi

triplet=x86_64-w64-mingw32
launcher=""
if command -v ccache >/dev/null 2>&1; then
    export CCACHE_BASEDIR="$PWD"
    launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
fi
cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE="$PWD/packaging/windows/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DQUELLORIN_BENCHMARKS=ON -Dbenchmark_DIR="$prefix/lib/cmake/benchmark" $launcher \
    -DwxWidgets_CONFIG_EXECUTABLE="$prefix/bin/wx-config" \
    -DZLIB_LIBRARY=/usr/$triplet/lib/libz.a -DZLIB_INCLUDE_DIR=/usr/$triplet/include
cmake --build build-windows -j "$jobs"

if [ "${QUELLORIN_SKIP_TESTS:-}" != 1 ]; then
    # Every test must pass under wine, the window tests included, but for
    # those packaging/windows/wine-skipped-tests.txt leaves out, each with why.
    # QUELLORIN_WINE_WINDOW_TESTS=0 runs only the core and command-line tests.
    labels=""
    [ "${QUELLORIN_WINE_WINDOW_TESTS:-}" = 0 ] && labels="-L core"
    skipped=$(sed -n 's/^\([^# ][^ ]*\).*/\1/p' packaging/windows/wine-skipped-tests.txt | paste -sd'|' -)
    echo "Left out under wine: $(echo "$skipped" | tr '|' '\n' | wc -l) window tests (packaging/windows/wine-skipped-tests.txt)"
    # One wine server for the whole run, so that each test starts in a second.
    # It and wine's desktop start on the tests' display: a desktop started
    # without one leaves every later window test without windows.
    status=0
    (cd build-windows && xvfb-run -a -s "-screen 0 1600x1000x24 -noreset" sh -c '
        WINEPREFIX="$QUELLORIN_WINEPREFIX" wineserver -k 2>/dev/null
        WINEPREFIX="$QUELLORIN_WINEPREFIX" wineserver -p 2>/dev/null
        # The first program waits for wine'"'"'s own services; better here
        # than inside the first test.
        WINEPREFIX="$QUELLORIN_WINEPREFIX" WINEDEBUG=-all wine cmd /c exit >/dev/null 2>&1
        ctest --output-on-failure -j "$1" $2 -E "^($3)\$"
        result=$?
        WINEPREFIX="$QUELLORIN_WINEPREFIX" wineserver -k
        exit $result' sh "$jobs" "$labels" "$skipped") || status=$?
    [ "$status" -eq 0 ] || exit "$status"
fi

# The programs and what they need beside them, then the packages.
version=$(sed -n 's/^project(Quellorin9750 VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
stage=build-windows/stage
rm -rf "$stage"
mkdir -p "$stage"
cp build-windows/bin/quellorin9750.exe build-windows/bin/quellorin9750-cli.exe "$stage/"
$triplet-strip "$stage"/*.exe
cp build-windows/bin/quellorin9750*.xrc "$stage/"
cp -r build-windows/bin/quellorin9750-images "$stage/"
cp -r build-windows/bin/locale "$stage/"
# The options sheet links to the read-me beside the program.
cp README.md "$stage/"
mkdir -p dist
packaging/windows/make-dist.sh "$stage" "$version" dist
if [ "${QUELLORIN_SKIP_TESTS:-}" != 1 ]; then
    packaging/windows/test-installer.sh "dist/Quellorin9750-$version-win64-setup.exe"
fi
