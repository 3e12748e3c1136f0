# shellcheck shell=bash
# Shared by the scripts that build Qt for another platform from Debian's qt6-base source
# (scripts/windows-qt); source it, then call qt_provide. Each Qt is kept in the
# cache under the platform's name and a hash of everything that goes into the build, so that a
# second run finds it and any change builds anew.

# shellcheck source=scripts/lib/cache.sh
source "$(dirname "${BASH_SOURCE[0]}")/cache.sh"

# The version of Debian's qt6-base source that built the installed host tools (moc, rcc, uic):
# the target Qt must be the very same version.
qt_source_version=$(scripts/lib/qt-source --version)
qt_version=${qt_source_version%%+*}
qt_version=${qt_version%%-*}

# The options both foreign Qts agree on: a static, size-optimised Release build of what the
# program and its tests need, with Debian's Qt as the host tools. Each platform adds its own.
# shellcheck disable=SC2034 # for the scripts that source this
qt_common_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DFEATURE_optimize_size=ON
    -DBUILD_SHARED_LIBS=OFF
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_BENCHMARKS=OFF
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DFEATURE_network=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_icu=OFF
    -DFEATURE_zstd=OFF
    -DFEATURE_jpeg=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_ico=OFF
)

# qt_provide PLATFORM THIRD_PARTY TOOLCHAIN CHANGE [CMAKE_ARGS...]: prints the prefix of the Qt
# for PLATFORM (mingw-static) built with CMAKE_ARGS, building it first if the cache does
# not hold it.
#   THIRD_PARTY  the space-separated folders of src/3rdparty compiled in, whose licences ship
#   TOOLCHAIN    text that names the compilers (their package versions, a toolchain file's
#                contents), so that another compiler builds anew
#   CHANGE       the name of a function that changes Qt's source, given its folder, or ""
# The cache key is all of these, the CMake arguments and what qt_change and qt_record write.
# The arguments name files of this checkout relative to it, as the record that releases carry
# shows them (cmake/mingw-w64.cmake, not the builder's folder), so that every clone finds the
# same entry. Only the entry the scripts name now is kept of the platform's: older ones, and what
# an interrupted build left, are removed, and said so.
qt_provide() {
    local platform=$1 third_party=$2 toolchain=$3 change=$4
    shift 4
    local hash name prefix work options
    options=("${@//"$PWD/"/}")
    hash=$( {
        printf '%s\n' "$qt_source_version" "$platform" "$third_party" "$toolchain" "${options[@]}"
        [[ -z "$change" ]] || declare -f "$change"
        declare -f qt_change qt_record
    } | sha256sum | cut -c1-12)
    name=qt$qt_version-$platform-$hash
    prefix=$arvandel_cache/$name
    work=$arvandel_cache/work-$platform-$hash
    # One run at a time finds, prunes and builds a platform's Qt: another's build is neither
    # removed as an interrupted one nor built twice. The lock goes with this process.
    local lock
    mkdir -p "$arvandel_cache"
    exec {lock}>>"$arvandel_cache/$platform.lock"
    if ! flock --nonblock "$lock"; then
        echo "$(basename "$0"): waiting for another run to finish its Qt for $platform" >&2
        flock "$lock"
    fi
    qt_prune "$platform" "$name"
    if [[ -f "$prefix/.complete" ]]; then
        echo "$(basename "$0"): reusing $prefix" >&2
        echo "$prefix"
        return 0
    fi

    echo "$(basename "$0"): building Qt $qt_version ($qt_source_version) into $prefix" >&2
    rm -rf "$work" "$prefix"
    mkdir -p "$work" "$prefix"
    # An interrupted or failed build leaves nothing behind: its work folder is gigabytes.
    # shellcheck disable=SC2064 # the folders are this build's, known now
    trap "qt_stop_build; rm -rf '$work' '$prefix'" EXIT
    local source_dir
    source_dir=$(scripts/lib/qt-source "$work" | tail -n 1)
    [[ -z "$change" ]] || qt_change "$source_dir" "$change" "$prefix/arvandel-qt-source.patch"
    qt_build "$work" "$prefix" "$source_dir" "$@"
    qt_record "$prefix" "$source_dir" "$third_party" "${options[@]}"
    rm -rf "$work"
    trap - EXIT
    echo "$(basename "$0"): done" >&2
    echo "$prefix"
}

# qt_prune PLATFORM NAME: removes the platform's cache entries other than NAME (Qts built with
# options no script names any more) and the work folders of interrupted builds.
qt_prune() {
    local entry
    for entry in "$arvandel_cache"/qt*-"$1"-* "$arvandel_cache"/work-"$1"-*; do
        [[ -e "$entry" && "${entry##*/}" != "$2" ]] || continue
        echo "$(basename "$0"): removing ${entry##*/} from the cache" >&2
        # One lent read-only (as the fresh-machine check does) stays.
        rm -rf "$entry" 2>/dev/null || echo "$(basename "$0"): cannot remove ${entry##*/}" >&2
    done
}

# qt_change SOURCE_DIR FUNCTION PATCH: runs FUNCTION SOURCE_DIR and keeps what it changed as a
# unified diff (to apply with patch -p1) in PATCH, which releases publish with the Qt they link.
qt_change() {
    local source_dir=$1 change=$2 patch=$3 compare status=0
    compare=$(dirname "$source_dir")/change
    rm -rf "$compare"
    mkdir -p "$compare"
    cp -a "$source_dir" "$compare/a"
    ln -s "$source_dir" "$compare/b"
    "$change" "$source_dir"
    (cd "$compare" && diff -ruN a b >"$patch") || status=$?
    rm -rf "$compare"
    # diff says 1 for differences found, 0 for none and 2 for trouble.
    [[ $status -eq 1 ]] || { echo "qt_change: $change changed nothing, or diff failed" >&2; return 1; }
}
# qt_build WORK PREFIX SOURCE_DIR [CMAKE_ARGS...]: configures Qt from SOURCE_DIR in WORK, builds
# and installs it into PREFIX; the log is WORK/build.log. The build runs in a process group of
# its own (setsid), so that an interrupted run (Ctrl-C, or SIGTERM at a time limit) ends all of
# it, ninja and the compilers too, and it says once a minute where it is.
qt_build() {
    local work=$1 prefix=$2 source_dir=$3
    shift 3
    local log=$work/build.log name
    name=$(basename "$0")
    echo "$name: configuring (log: $log)" >&2
    cmake -S "$source_dir" -B "$work/build" -G Ninja -DCMAKE_INSTALL_PREFIX="$prefix" "$@" \
        >"$log" 2>&1 || { tail -n 60 "$log" >&2; return 1; }

    echo "$name: building with $(nproc) jobs" >&2
    setsid cmake --build "$work/build" >>"$log" 2>&1 &
    qt_build_pid=$!
    local status=0 step
    while kill -0 "$qt_build_pid" 2>/dev/null; do
        for _ in $(seq 60); do kill -0 "$qt_build_pid" 2>/dev/null && sleep 1; done
        step=$(grep -o '^\[[0-9]*/[0-9]*\]' "$log" | tail -n 1 || true)
        echo "$name: $(date +%T) ${step:-starting}" >&2
    done
    wait "$qt_build_pid" || status=$?
    qt_build_pid=
    if [[ $status -ne 0 ]]; then
        grep -n -m 20 -B 2 -A 10 'error' "$log" | tail -n 80 >&2
        return 1
    fi
    cmake --install "$work/build" >>"$log" 2>&1 || { tail -n 40 "$log" >&2; return 1; }
}

# Ends a running qt_build, ninja and the compilers with it.
qt_build_pid=
qt_stop_build() {
    [[ -z "$qt_build_pid" ]] || kill -TERM -- "-$qt_build_pid" 2>/dev/null || true
}

# qt_record PREFIX SOURCE_DIR THIRD_PARTY OPTIONS...: leaves in PREFIX what a release must say
# of the Qt linked into it: arvandel-qt-build.txt (version, source package, build options) and
# arvandel-qt-licenses/ (Qt's licences, and those of the third-party code, named by the
# space-separated folders of src/3rdparty in THIRD_PARTY, compiled into it); then marks PREFIX
# complete.
qt_record() {
    local prefix=$1 source_dir=$2 third_party=$3 component
    shift 3
    {
        echo "version=$qt_version"
        echo "source_package=qt6-base"
        echo "source_version=$qt_source_version"
        printf 'option=%s\n' "$@"
    } >"$prefix/arvandel-qt-build.txt"
    local licenses=$prefix/arvandel-qt-licenses
    rm -rf "$licenses"
    cp -r "$source_dir/LICENSES" "$licenses"
    for component in $third_party; do
        mkdir -p "$licenses/3rdparty/$component"
        find "$source_dir/src/3rdparty/$component" -maxdepth 1 -type f \
            \( -iname '*licen[cs]e*' -o -iname 'copying*' \) \
            -exec cp -t "$licenses/3rdparty/$component" {} +
    done
    touch "$prefix/.complete"
}
