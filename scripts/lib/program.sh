# shellcheck shell=bash
# Shared by the scripts that start the program and close it again; source it.

# Ends the program with the given process id by SIGTERM and waits at most 5 s for it to go;
# fails when it lingers.
close_program() {
    kill -TERM "$1"
    for _ in $(seq 50); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.1
    done
    echo "The program did not end within 5 s of being closed." >&2
    return 1
}
