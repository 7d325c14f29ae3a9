#!/bin/sh
# Sets up a Debian 12 machine for Quellorin 9750, builds it, and then either
# starts the editor (./setup.sh run [FILE]), runs every test (./setup.sh test),
# or cross-builds and tests the Windows programs and makes their installer
# (./setup.sh windows).
set -eu

cd "$(dirname "$0")"
what=${1:-run}

packages="build-essential cmake pkg-config zlib1g-dev libgtest-dev libbenchmark-dev
  libwxgtk3.2-dev wx-common wx3.2-i18n librsvg2-common xvfb xauth fonts-dejavu-core
  clang libclang-rt-dev ccache"

if [ "$what" = windows ]; then
    # MinGW-w64, wine to run the tests, NSIS and zip for the packages, and
    # dpkg-dev to fetch the libraries' Debian sources.
    packages="cmake pkg-config make g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
      libz-mingw-w64-dev libgtest-dev wine wine64 nsis zip dpkg-dev xvfb xauth xdotool
      imagemagick fonts-dejavu-core ccache"
fi

missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing:$missing"
        apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
    else
        echo "These Debian packages are missing. Install them as root, then run this again:"
        echo "  sudo apt-get install -y$missing"
        exit 1
    fi
fi

jobs=$(nproc 2>/dev/null || echo 2)

# ccache, with names taken relative to the checkout, so that another clone
# of the same tree (CI's, say) reuses what an earlier build compiled.
if command -v ccache >/dev/null 2>&1; then
    export CCACHE_BASEDIR="$PWD" CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache
fi

# The Windows build compiles wx and its libraries from Debian's source
# packages, which apt finds only with a deb-src line beside the deb one.
if [ "$what" = windows ] && ! apt-cache showsrc wxwidgets3.2 2>/dev/null | grep -q '^Version:'; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "apt knows no Debian source packages. As root, add a deb-src entry beside your deb one"
        echo "(or run this as root, which does it), then run this again."
        exit 1
    fi
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
            > /etc/apt/sources.list.d/quellorin9750-deb-src.sources
    else
        grep -h '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' \
            > /etc/apt/sources.list.d/quellorin9750-deb-src.list
    fi
    apt-get update -qq
fi

case "$what" in
run)
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUELLORIN_BENCHMARKS=OFF
    cmake --build build -j "$jobs"
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "The editor is built (build/bin/quellorin9750) but there is no display to show it on."
        echo "Run this from a desktop session, or on a virtual display:  xvfb-run -a build/bin/quellorin9750"
        exit 1
    fi
    shift || true
    exec build/bin/quellorin9750 "$@"
    ;;
test)
    # The window tests share one virtual display. Without -noreset it starts
    # over whenever its last client leaves, and a test starting just then
    # cannot open it; such a test (and only such a test) is started again by
    # tests/support/RunOnDisplay.sh. Any other failure fails the run.
    display="-screen 0 1600x1000x24 -noreset"
    # Everything once more with AddressSanitizer and UndefinedBehaviorSanitizer,
    # the window tests included.
    cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUELLORIN_SANITIZE=ON -DQUELLORIN_BENCHMARKS=OFF
    cmake --build build-sanitize -j "$jobs"
    (cd build-sanitize && xvfb-run -a -s "$display" ctest --output-on-failure -j "$jobs")
    # The fuzz targets (clang, AddressSanitizer and UndefinedBehaviorSanitizer):
    # each runs over its seeds and then mutates for 15 seconds.
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
          -DQUELLORIN_CORE_ONLY=ON -DQUELLORIN_BENCHMARKS=OFF -DQUELLORIN_FUZZ=ON
    cmake --build build-fuzz --target quellorin_fuzzers -j "$jobs"
    (cd build-fuzz && ctest -L fuzz --output-on-failure -j "$jobs")
    # Everything, as it is shipped.
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build -j "$jobs"
    (cd build && xvfb-run -a -s "$display" ctest --output-on-failure -j "$jobs")
    # The Debian package, installed, started and removed as a user would
    # (needs root to install).
    packaging/linux/make-deb.sh build dist
    if [ "$(id -u)" -eq 0 ]; then
        packaging/linux/test-deb.sh dist/quellorin9750_*_amd64.deb
    else
        echo "Not root: the Debian package is built (dist/) but not installed and tested."
    fi
    ;;
windows)
    exec packaging/windows/build.sh
    ;;
*)
    echo "usage: $0 run|test|windows" >&2
    exit 2
    ;;
esac
