# shellcheck shell=bash
# Debian's Emscripten, set up for the project's builds; source it.
# Sets ARVANDEL_EMSCRIPTEN (where it lies, for the web preset's toolchain file), EM_CACHE and
# NODE_PATH, and emscripten_version.

# shellcheck source=scripts/lib/cache.sh
source "$(dirname "${BASH_SOURCE[0]}")/cache.sh"
# The toolchain file is taken from where it lies, so that it finds Emscripten beside itself.
export ARVANDEL_EMSCRIPTEN=/usr/share/emscripten
emscripten_version=$(cat "$ARVANDEL_EMSCRIPTEN/emscripten-version.txt")
emscripten_version=${emscripten_version//\"/}

# Debian's Emscripten is made for Debian's Python; another python3 first in PATH (a version
# manager's shim) only slows every compiler call down.
export EMSDK_PYTHON=/usr/bin/python3
# emcc runs on node and needs Debian's acorn, which a node from elsewhere does not look for.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# Debian ships Emscripten with a frozen cache of headers only; the system libraries, built on
# first use, go to a cache of ours instead.
export EM_CACHE=$arvandel_cache/emscripten-$emscripten_version
export EM_FROZEN_CACHE=
