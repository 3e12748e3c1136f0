# shellcheck shell=bash
# The page's test drivers and linters from npm, at the versions that web/tests/package-lock.json
# names, in web/tests/node_modules; source it.

# Installs them, anew only when the lock file changes (npm ci empties node_modules, the stamp
# with it).
install_web_test_tools() {
    local tests lock_hash stamp
    tests=$(dirname "${BASH_SOURCE[0]}")/../../web/tests
    stamp=$tests/node_modules/.arvandel-package-lock.sha256
    # A Node.js from elsewhere brings an npm of its own, which Debian's would conflict with.
    command -v npm >/dev/null || "$(dirname "${BASH_SOURCE[0]}")/../install-deps" npm
    lock_hash=$(sha256sum "$tests/package-lock.json" | cut -d' ' -f1)
    if [[ "$(cat "$stamp" 2>/dev/null)" != "$lock_hash" ]]; then
        npm ci --prefix "$tests" --no-audit --no-fund --loglevel=error
        echo "$lock_hash" >"$stamp"
    fi
}
