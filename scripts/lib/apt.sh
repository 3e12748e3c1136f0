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

# apt_debian_source_entries [ETC]: prints, as a deb822 .sources file, a deb-src entry for each
# deb entry of Debian's archive among apt's package sources in ETC (default /etc/apt):
# sources.list and sources.list.d/*.list in the one-line format, sources.list.d/*.sources in
# deb822. Each keeps its entry's addresses, suites, components and signing key, so that the
# source packages come from the mirror the machine uses, signed as its packages are. An entry
# is Debian's when apt's lists of it say so (the archive's Release file names Debian as its
# origin); it prints nothing for entries apt has no lists of yet.
apt_debian_source_entries() {
    local etc=${1:-/etc/apt} uri suite origin file line
    local -A debian=() printed=()
    # shellcheck disable=SC2016 # fields of apt's, filled in by apt
    local format='$(REPO_URI) $(RELEASE) $(ORIGIN)'
    while read -r uri suite origin; do
        [[ "$origin" == Debian ]] && debian["$uri $suite"]=1
    done < <(apt_locked apt-get indextargets -o Dir::Etc::SourceList="$etc/sources.list" \
        -o Dir::Etc::SourceParts="$etc/sources.list.d" \
        --format "$format" 'Target-Of: deb')

    local types uris suites components signed_by

    # One line an entry: "deb [option=value ...] URI SUITE COMPONENT...".
    local words option
    for file in "$etc/sources.list" "$etc/sources.list.d"/*.list; do
        [[ -f "$file" ]] || continue
        while read -r line || [[ -n "$line" ]]; do
            line=${line%%#*}
            line=${line//[/ [ }
            read -ra words <<<"${line//]/ ] }"
            [[ ${#words[@]} -ge 3 ]] || continue
            types=${words[0]} signed_by=""
            words=("${words[@]:1}")
            if [[ "${words[0]}" == "[" ]]; then
                words=("${words[@]:1}")
                while [[ ${#words[@]} -gt 0 && "${words[0]}" != "]" ]]; do
                    option=${words[0]}
                    [[ "${option,,}" != signed-by=* ]] || signed_by=${option#*=}
                    words=("${words[@]:1}")
                done
                words=("${words[@]:1}")
            fi
            [[ ${#words[@]} -ge 3 ]] || continue
            uris=${words[0]} suites=${words[1]} components=${words[*]:2}
            apt_deb_src_entry
        done <"$file"
    done

    # Stanzas of "Field: value" lines, a blank line between them; a line that starts with a
    # blank continues the field before (Signed-By may hold a whole key, kept line by line).
    local field value enabled
    for file in "$etc/sources.list.d"/*.sources; do
        [[ -f "$file" ]] || continue
        types="" uris="" suites="" components="" signed_by="" enabled=yes field=""
        while IFS= read -r line || [[ -n "$line" ]]; do
            if [[ "$line" == \#* ]]; then
                continue
            elif [[ -z "${line//[[:space:]]/}" ]]; then
                [[ "$enabled" == no ]] || apt_deb_src_entry
                types="" uris="" suites="" components="" signed_by="" enabled=yes field=""
            elif [[ "$line" == [[:space:]]* ]]; then
                case $field in
                signed-by) signed_by+=$'\n'$line ;;
                types | uris | suites | components)
                    printf -v "$field" '%s %s' "${!field}" "$line" ;;
                esac
            else
                field=${line%%:*}
                field=${field,,}
                value=${line#*:}
                value=${value#"${value%%[![:space:]]*}"}
                value=${value%"${value##*[![:space:]]}"}
                case $field in
                types | uris | suites | components) printf -v "$field" '%s' "$value" ;;
                signed-by) signed_by=$value ;;
                enabled) enabled=${value,,} ;;
                esac
            fi
        done <"$file"
        [[ "$enabled" == no ]] || apt_deb_src_entry
    done
}

# Prints the deb-src stanza of one entry that apt_debian_source_entries read, from its
# variables: types, uris, suites, components, signed_by, and the suites known as Debian's
# (debian) and those already given a stanza (printed), both keyed by "URI/ SUITE".
apt_deb_src_entry() {
    local uri suite kept
    [[ " $types " == *" deb "* ]] || return 0
    for uri in $uris; do
        kept=()
        for suite in $suites; do
            [[ -n "${debian["${uri%/}/ $suite"]:-}" && -z "${printed["${uri%/}/ $suite"]:-}" ]] ||
                continue
            printed["${uri%/}/ $suite"]=1
            kept+=("$suite")
        done
        [[ ${#kept[@]} -gt 0 ]] || continue
        printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\n' \
            "$uri" "${kept[*]}" "$components"
        [[ -z "$signed_by" ]] || printf 'Signed-By: %s\n' "$signed_by"
        echo
    done
}
