# shellcheck shell=bash
# Where the builds of Qt for other platforms and Emscripten's system libraries are kept between
# runs; source it. ARVANDEL_CACHE moves it.
# shellcheck disable=SC2034 # for the scripts that source this
arvandel_cache=${ARVANDEL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/arvandel}
