# shellcheck shell=bash
# Shared by the scripts that show a window on a virtual X display; source it.

# start_virtual_display [SCREEN]: starts Xvfb on a display that is free, with one screen of
# SCREEN (800x600x24 unless named), exports DISPLAY and sets xvfb_pid. The server ends with the
# script that started it, however that ends (the kernel sends it SIGTERM then).
# shellcheck disable=SC2120 # SCREEN may be left out
start_virtual_display() {
    local number_file
    number_file=$(mktemp)
    # -displayfd picks a free display and writes its number once the server accepts clients.
    setpriv --pdeathsig TERM Xvfb -displayfd 1 -screen 0 "${1:-800x600x24}" -nolisten tcp \
        >"$number_file" 2>/dev/null &
    # shellcheck disable=SC2034 # for the scripts that source this
    xvfb_pid=$!
    for _ in $(seq 100); do
        [[ -s "$number_file" ]] && break
        sleep 0.1
    done
    if [[ ! -s "$number_file" ]]; then
        rm -f "$number_file"
        echo "Xvfb did not start." >&2
        return 1
    fi
    DISPLAY=:$(head -n 1 "$number_file")
    export DISPLAY
    rm -f "$number_file"
}

# Waits at most the given seconds for the program's window to be mapped and prints its id.
# The second argument is the window's class, "arvandel" unless named (Wine names it after the
# .exe).
wait_for_arvandel_window() {
    local window class=${2:-arvandel}
    for _ in $(seq $(($1 * 10))); do
        window=$(xwininfo -root -tree 2>/dev/null |
            awk -v head="\"Arvandel\": (\"$class\"" \
                'index($0, head) && !/has no name/ {print $1; exit}')
        if [[ -n "$window" ]] && xwininfo -id "$window" | grep -q 'Map State: IsViewable'; then
            echo "$window"
            return 0
        fi
        sleep 0.1
    done
    echo "The window did not appear within $1 s." >&2
    return 1
}
