#!/usr/bin/env bash
# Qt for the window on Windows: cross-builds the smallest qtbase the window and its tests need
# (Core, Gui, Widgets, PrintSupport, Test, the qwindows platform plugin and the Windows styles)
# and QScintilla with mingw-w64 from Debian's own source packages, using Debian's host Qt tools.
# Installs them into a cache folder outside the clone, named by this script's content and the
# toolchain files', so that a second run takes seconds. Prints the folder on its last line.
# Usage: scripts/build-windows-qt.sh [JOBS]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${1:-$(nproc)}"
toolchain="$root/cmake/mingw-w64-qt.cmake"
key="$(cat "$0" "$toolchain" "$root/cmake/mingw-w64-common.cmake" | sha256sum | cut -c1-16)"
cache_root="${XDG_CACHE_HOME:-$HOME/.cache}/scrivane"
prefix="$cache_root/windows-qt-$key"

if [ -f "$prefix/complete" ]; then
    echo "build-windows-qt: cached in $prefix" >&2
    echo "$prefix"
    exit 0
fi

work="$cache_root/windows-qt-$key.work"
rm -rf "$work" "$prefix"
mkdir -p "$work/logs"
total_started=$SECONDS

# Runs the rest of the line as step NAME with its output in logs/NAME.log; a failure names the
# step and keeps the log.
step() {
    local name="$1" started=$SECONDS
    shift
    echo "build-windows-qt: $name..." >&2
    if ! "$@" >"$work/logs/$name.log" 2>&1; then
        echo "build-windows-qt: step $name failed; its log: $work/logs/$name.log" >&2
        tail -n 20 "$work/logs/$name.log" >&2
        exit 1
    fi
    echo "build-windows-qt: $name took $((SECONDS - started)) s" >&2
}

# Debian's source packages through an apt configuration of this run's own: the machine's
# sources and package lists stay as they are.
fetch_sources() {
    local apt="$work/apt"
    mkdir -p "$apt/lists/partial" "$apt/sources"
    sed -n 's/^Types: deb$/Types: deb-src/; /^Types:/,/^$/p' \
        /etc/apt/sources.list.d/debian.sources >"$apt/sources/debian.sources"
    local options=(-o Dir::Etc::sourcelist=/dev/null -o Dir::Etc::sourceparts="$apt/sources"
        -o Dir::State::Lists="$apt/lists" -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=)
    apt-get "${options[@]}" update
    (cd "$work" && apt-get "${options[@]}" source qt6-base qscintilla2)
}

configure_qtbase() {
    # Debian's +dfsg tarball lacks src/3rdparty/wintab, hence no tablet events; without OpenGL
    # the choice of OpenGL at run time (dynamicgl) does not build.
    cmake -S "$work"/qt6-base-*/ -B "$work/qtbase-build" -G Ninja \
        --toolchain "$toolchain" \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
        -DBUILD_SHARED_LIBS=ON \
        -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF \
        -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF \
        -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
        -DFEATURE_printsupport=ON -DFEATURE_tabletevent=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
        -DFEATURE_system_freetype=OFF -DFEATURE_system_libpng=OFF -DFEATURE_system_libjpeg=OFF \
        -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_md4c=OFF
}

# QScintilla's own qmake project, with the cross Qt's qmake and the posix compilers.
build_qscintilla() {
    local build="$work/qscintilla-build"
    mkdir -p "$build"
    cd "$build"
    "$prefix/bin/qmake" -early CROSS_COMPILE=x86_64-w64-mingw32- \
        QMAKE_CC=x86_64-w64-mingw32-gcc-posix QMAKE_CXX=x86_64-w64-mingw32-g++-posix \
        QMAKE_LINK=x86_64-w64-mingw32-g++-posix QMAKE_LINK_SHLIB=x86_64-w64-mingw32-g++-posix \
        -after CONFIG+=release CONFIG-=debug_and_release \
        "$work"/qscintilla2-*/src/qscintilla.pro
    make -j "$jobs"
    make install
}

step sources fetch_sources
step qtbase-configure configure_qtbase
step qtbase-build cmake --build "$work/qtbase-build" -j "$jobs"
step qtbase-install cmake --install "$work/qtbase-build"
step qscintilla build_qscintilla
cp "$work"/logs/*.log "$prefix/" 2>/dev/null || true
touch "$prefix/complete"
rm -rf "$work"
echo "build-windows-qt: done in $((SECONDS - total_started)) s: $prefix" >&2
echo "$prefix"
