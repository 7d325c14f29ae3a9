#!/bin/sh
# Builds, once, what the Windows build links statically: expat, libpng and
# wxWidgets for MSW, all from Debian's source packages, cross-compiled with
# MinGW-w64. The result lands in a cache folder outside the source tree,
# keyed by the wx version and the options below, and is reused when present.
#   build-deps.sh PREFIX-ROOT      prints the prefix it built or found
set -eu

root=$1
here=$(cd "$(dirname "$0")" && pwd)
triplet=x86_64-w64-mingw32
wxopts="--with-msw --disable-shared --with-zlib=sys --with-expat=sys --with-libpng=sys
  --without-libjpeg --without-libtiff --without-liblzma --disable-webview --disable-mediactrl
  --disable-stc --disable-richtext --disable-debug_info --disable-tests"
wxversion=$(apt-cache showsrc wxwidgets3.2 2>/dev/null | sed -n 's/^Version: //p' | sort -V | tail -1)
[ -n "$wxversion" ] || { echo "build-deps: no wxwidgets3.2 source package known (deb-src missing?)" >&2; exit 1; }
key=$(printf '%s\n%s\n%s\n' "$wxversion" "$wxopts" "2" | sha256sum | cut -c1-12)
prefix=$root/msw-$key
# Google Benchmark, for the core's benchmark under wine (its version comes
# from git, which a source package has not: hence GIT_VERSION): small, so it is
# added to a finished prefix on its own.
add_benchmark() {
    [ -f "$prefix/.benchmark" ] && return 0
    bwork=$root/work-benchmark
    rm -rf "$bwork"
    mkdir -p "$bwork"
    (cd "$bwork" && { apt-get source -qq benchmark || apt-get source -qq benchmark/bookworm; } \
        && cmake -S benchmark-*/ -B build -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64.cmake" \
            -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBENCHMARK_ENABLE_TESTING=OFF \
            -DBENCHMARK_ENABLE_GTEST_TESTS=OFF -DBENCHMARK_ENABLE_WERROR=OFF -DBUILD_SHARED_LIBS=OFF \
            -DGIT_VERSION=0.0.0 \
        && cmake --build build -j "$(nproc 2>/dev/null || echo 2)" && cmake --install build) \
        >"$root/build-benchmark.log" 2>&1 || {
            echo "build-deps: building Google Benchmark failed; see $root/build-benchmark.log" >&2
            return 1
        }
    rm -rf "$bwork"
    touch "$prefix/.benchmark"
}

if [ -f "$prefix/.complete" ]; then
    add_benchmark
    echo "$prefix"
    exit 0
fi

work=$root/work-$key
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"
cd "$work"
# Standard output carries only the prefix (the caller takes it as the
# answer), so this goes to standard error.
echo "build-deps: building expat, libpng and wxWidgets for MSW in $prefix (about half an hour)" >&2
# The builds talk a lot; keep it for when one fails.
exec 3>&1 >"$root/build-deps.log" 2>&1
jobs=$(nproc 2>/dev/null || echo 2)

# The security mirror sometimes lacks a source the index names; the
# release's own version then serves as well.
fetch() {
    # shellcheck disable=SC2086
    apt-get source -qq "$1" || apt-get source -qq "$1/bookworm" || {
        echo "build-deps: cannot fetch the source package $1" >&2; exit 1; }
}
fetch expat
fetch libpng1.6
fetch wxwidgets3.2

zinc=/usr/$triplet/include
zlib=/usr/$triplet/lib/libz.a

# expat: CMake only. Debian's patches test "XML_DTD == 1", which the
# generated header defines without a value.
mkdir build-expat
cmake -S expat-*/expat -B build-expat -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DEXPAT_SHARED_LIBS=OFF \
    -DEXPAT_BUILD_TOOLS=OFF -DEXPAT_BUILD_TESTS=OFF -DEXPAT_BUILD_EXAMPLES=OFF -DEXPAT_BUILD_DOCS=OFF \
    -DEXPAT_BUILD_PKGCONFIG=ON 
sed -i 's/^#define XML_DTD$/#define XML_DTD 1/' build-expat/expat_config.h
cmake --build build-expat -j "$jobs" 
cmake --install build-expat 

# libpng against MinGW's static zlib.
(cd libpng1.6-*/ && ./configure -q --host=$triplet --prefix="$prefix" --disable-shared --enable-static \
    CPPFLAGS="-I$zinc" LDFLAGS="-L/usr/$triplet/lib"  && make -s -j "$jobs"  && make -s install )

# wxWidgets for MSW, static.
mkdir build-wx
(cd build-wx && ../wxwidgets3.2-*/configure -q --host=$triplet --build=x86_64-linux-gnu --prefix="$prefix" $wxopts \
    CC=$triplet-gcc-posix CXX=$triplet-g++-posix \
    CPPFLAGS="-I$prefix/include -I$zinc" LDFLAGS="-L$prefix/lib -L/usr/$triplet/lib" \
    PKG_CONFIG_PATH="$prefix/lib/pkgconfig" PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"  \
    && make -s -j "$jobs"  && make -s install )

cp "$zlib" "$prefix/lib/libz.a"
cd "$root"
rm -rf "$work"
touch "$prefix/.complete"
add_benchmark
echo "$prefix" >&3
