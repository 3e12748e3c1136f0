# shellcheck shell=bash
# Shared by the scripts that build Qt for another platform from Debian's qt6-base source
# (scripts/windows-qt, scripts/web-qt); source it. Each names its Qt by the platform and a hash
# of everything that goes into the build, so that a second run finds it in the cache and a
# change of options builds anew.

# shellcheck source=scripts/lib/cache.sh
source "$(dirname "${BASH_SOURCE[0]}")/cache.sh"

# The version of Debian's qt6-base source that built the installed host tools (moc, rcc, uic):
# the target Qt must be the very same version.
qt_source_version=$(scripts/lib/qt-source --version)
qt_version=${qt_source_version%%+*}
qt_version=${qt_version%%-*}

# qt_cached NAME: prints the prefix of the finished Qt named NAME and succeeds, if it is there.
qt_cached() {
    [[ -f "$arvandel_cache/$1/.complete" ]] && echo "$arvandel_cache/$1"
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
    local build=$! status=0 step
    # shellcheck disable=SC2064 # the group to end is this build's, known now
    trap "kill -TERM -- -$build 2>/dev/null || true" EXIT
    while kill -0 "$build" 2>/dev/null; do
        for _ in $(seq 60); do kill -0 "$build" 2>/dev/null && sleep 1; done
        step=$(grep -o '^\[[0-9]*/[0-9]*\]' "$log" | tail -n 1 || true)
        echo "$name: $(date +%T) ${step:-starting}" >&2
    done
    wait "$build" || status=$?
    trap - EXIT
    if [[ $status -ne 0 ]]; then
        grep -n -m 20 -B 2 -A 10 'error' "$log" | tail -n 80 >&2
        return 1
    fi
    cmake --install "$work/build" >>"$log" 2>&1 || { tail -n 40 "$log" >&2; return 1; }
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
