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

# Runs a command (of apt's) while no other of the project's scripts runs one. apt-get waits
# for dpkg's lock when told to (below), but fails at once on its other locks: that of the
# package lists, which "apt-get update" holds, and that of the downloads. So the project's
# scripts (a background Qt build and a check, say) take turns by a lock of their own, on the
# lists' folder: every user may read and lock it, and nothing is made for it. The command
# does not inherit the lock, so that no daemon that an installation starts can keep it.
apt_locked() {
    (
        exec 9<"/var/lib/apt/lists"
        flock --nonblock 9 ||
            { echo "$(basename "$0"): waiting for another of the project's apt-get" >&2; flock 9; }
        "$@" 9<&-
    )
}

# apt-get as root, asking nothing, and waiting up to 15 minutes for another apt-get or dpkg on
# the machine to let go of its lock instead of failing at once.
apt_get() {
    apt_locked as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 "$@"
}
