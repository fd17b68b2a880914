# Shared by the scripts beside it: where things live, and how what is missing gets installed.
set -euo pipefail
root=$(dirname "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")")
cache=${CORL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/corl}
mkdir -p "$cache"

as_root() {
    if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

# apt and dpkg talk a lot even when asked to be quiet: their words are kept, and shown only when they fail.
apt_get() {
    local log=$cache/apt.log
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=600 "$@" >"$log" 2>&1 ||
        { cat "$log" >&2; return 1; }
}

# exclusively NAME COMMAND...: several checkouts share the machine's packages and the cache.
exclusively() {
    local name=$1
    shift
    (flock 8 && "$@" 8>&-) 8>"$cache/$name.lock"
}

installed() {
    [ "$(dpkg-query -W -f '${db:Status-Status}\n' "$@" 2>/dev/null | grep -cx installed)" -ge $# ]
}

# Adds 32-bit packages, backports and source packages to apt, from the mirror that apt already uses.
prepare_apt() {
    local list=/etc/apt/sources.list.d/corl.sources targets mirror
    targets=$(apt-get indextargets --no-release-info --format '$(CREATED_BY) $(RELEASE) $(REPO_URI)')
    mirror=$(awk '$1 == "Packages" && $2 ~ /^(bookworm|oldstable|stable)$/ && !seen++ { print $3 }' <<<"$targets")
    add_source() {
        printf 'Types: %s\nURIs: %s\nSuites: %s\nComponents: main\n' "$1" "$mirror" "$2"
        grep -rhm 1 '^Signed-By: .*debian-archive' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true
        echo
    }
    grep -q '^Packages bookworm-backports ' <<<"$targets" || add_source deb bookworm-backports | as_root tee -a $list >/dev/null
    grep -q '^Sources bookworm ' <<<"$targets" || add_source deb-src bookworm | as_root tee -a $list >/dev/null
    as_root dpkg --add-architecture i386
    apt_get update
}

install_packages() {
    echo "Installing $*" >&2
    prepare_apt
    apt_get install --no-install-recommends "$@"
}

need_packages() {
    installed "$@" || exclusively apt install_packages "$@"
}

# need_source PACKAGE: Debian's source of PACKAGE, unpacked in $cache/source/PACKAGE.
need_source() {
    fetch_source() {
        [ ! -d "$cache/source/$1" ] || return 0
        local work
        work=$(mktemp -d "$cache/fetch.XXXXXX")
        prepare_apt
        (cd "$work" && apt-get -qq -o APT::Sandbox::User=root source "$1" >/dev/null)
        mkdir -p "$cache/source"
        mv "$work"/*/ "$cache/source/$1"
        rm -rf "$work"
    }
    [ -d "$cache/source/$1" ] || { need_packages dpkg-dev && exclusively apt fetch_source "$1"; }
}

build_libjpeg() {
    [ ! -e "$cache/libjpeg/ready" ] || return 0
    cmake -S "$cache/source/libjpeg-turbo" -B "$cache/libjpeg" -G Ninja --toolchain "$root/cmake/mingw32.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$cache/libjpeg/installed" -DENABLE_SHARED=OFF \
        -DWITH_TURBOJPEG=OFF -Wno-dev >/dev/null
    ninja -C "$cache/libjpeg" jpeg-static >/dev/null
    touch "$cache/libjpeg/ready"
}

need_toolchain() {
    need_packages g++-mingw-w64-i686-posix cmake ninja-build nasm ccache python3 googletest
    need_source libjpeg-turbo
    exclusively libjpeg build_libjpeg
}

# configure_in FOLDER BUILD-TYPE: a build folder, with its compile_commands.json.
configure_in() {
    need_toolchain
    [ -e "$1/build.ninja" ] ||
        cmake -S "$root" -B "$1" -G Ninja --toolchain "$root/cmake/mingw32.cmake" -DCMAKE_BUILD_TYPE="$2" \
            -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCORL_CACHE="$cache" >/dev/null
}

# build_in FOLDER BUILD-TYPE TARGET...
build_in() {
    local folder=$1 type=$2
    shift 2
    configure_in "$folder" "$type"
    export CCACHE_DIR=$cache/ccache CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1
    export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    ninja -C "$folder" -j "${CORL_JOBS:-$(nproc)}" --quiet -k 0 "$@" >&2
}

# build_bench: build/corl_bench.exe, with its peers built from Debian's source packages.
build_bench() {
    # Debian's packages hold SQLite in pieces and Lua without one generated header.
    prepare_peers() {
        [ ! -e "$cache/sqlite/ready" ] || return 0
        mkdir -p "$cache/sqlite" "$cache/lua"
        touch "$cache/lua/lua5.4-deb-multiarch.h"
        (cd "$cache/sqlite" && "$cache/source/sqlite3/configure" --disable-tcl && make sqlite3.c) >/dev/null
        touch "$cache/sqlite/ready"
    }
    need_packages make tcl gcc libc6-dev ghostscript valgrind # valgrind for its headers
    need_source lua5.4
    need_source sqlite3
    exclusively peers prepare_peers
    build_in "$root/build" Release corl
    cmake -B "$root/build" -S "$root" -DCORL_BENCH=ON >/dev/null
    build_in "$root/build" Release corl_bench
}
