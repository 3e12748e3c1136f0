# shellcheck shell=bash
# Shared by the scripts that install packages or change apt's package sources; source it.

# Runs a command as root: directly when this is root, through sudo otherwise.
as_root() {
    if [[ $(id -u) -eq 0 ]]; then
        "$@"
    else
        sudo "$@"
    fi
}

# apt-get as root, asking nothing, and waiting up to 15 minutes for another apt-get or dpkg on
# the machine to let go of its lock instead of failing at once.
apt_get() {
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 "$@"
}
