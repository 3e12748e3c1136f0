# shellcheck shell=bash
# Debian's Emscripten, set up the way Qt for WebAssembly expects it; source it.
# Sets EMSDK, EM_CACHE and NODE_PATH; arvandel_cache (the cache root of the Qt builds),
# emscripten_version and emscripten_toolchain (its CMake toolchain file).

# shellcheck source=scripts/lib/cache.sh
source "$(dirname "${BASH_SOURCE[0]}")/cache.sh"
emscripten_version=$(cat /usr/share/emscripten/emscripten-version.txt)
emscripten_version=${emscripten_version//\"/}

# Debian's Emscripten is made for Debian's Python; another python3 first in PATH (a version
# manager's shim) only slows every compiler call down.
export EMSDK_PYTHON=/usr/bin/python3
# emcc runs on node and needs Debian's acorn, which a node from elsewhere does not look for.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# Taken from where it lies, so that it finds Emscripten beside itself.
# shellcheck disable=SC2034 # for the scripts that source this
emscripten_toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake

# Debian ships Emscripten with a frozen cache of headers only; the system libraries, built on
# first use, go to a cache of ours instead.
export EM_CACHE=$arvandel_cache/emscripten-$emscripten_version
export EM_FROZEN_CACHE=
# Emscripten's CMake toolchain file, reached through that folder, finds Emscripten here.
export EMSCRIPTEN=/usr/share/emscripten
# Qt's CMake finds Emscripten through an emsdk folder: a .emscripten file that names the
# Emscripten root inside it, with emcc and Emscripten's CMake files there.
export EMSDK=$arvandel_cache/emsdk-$emscripten_version
if [[ ! -x "$EMSDK/emscripten/emcc" ]]; then
    mkdir -p "$EMSDK/emscripten"
    ln -sfn /usr/bin/emcc "$EMSDK/emscripten/emcc"
    ln -sfn /usr/share/emscripten/cmake "$EMSDK/emscripten/cmake"
    echo "EMSCRIPTEN_ROOT = emsdk_path + '/emscripten'" >"$EMSDK/.emscripten"
fi
