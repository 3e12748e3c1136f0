# shellcheck shell=bash
# Where the builds of Qt for other platforms and Emscripten's system libraries are kept between
# runs; source it. ARVANDEL_CACHE moves it.
# shellcheck disable=SC2034 # for the scripts that source this
arvandel_cache=${ARVANDEL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/arvandel}

# Prints the cache of the user who started this script through sudo (their home's
# .cache/arvandel, as sudo passes on neither their HOME nor XDG_CACHE_HOME), so that a script
# run as "sudo" finds what that user's own builds left; ARVANDEL_CACHE, if set, still decides.
# Without sudo it is arvandel_cache.
arvandel_invoking_user_cache() {
    local home
    if [[ -z "${ARVANDEL_CACHE:-}" && -n "${SUDO_USER:-}" && $(id -u) -eq 0 ]] &&
        home=$(getent passwd "$SUDO_USER" | cut -d: -f6) && [[ -n "$home" ]]; then
        echo "$home/.cache/arvandel"
    else
        echo "$arvandel_cache"
    fi
}
