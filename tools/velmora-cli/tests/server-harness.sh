# Sourced by the command tests: a work folder removed at exit with the server, `fail`, and
# `start_server [ARGS...]`, which (re)starts "$testserver" with ARGS on a free loopback port and
# sets `address` to the HOST:PORT it printed.
work="$(mktemp -d)"
server_pid=""
cleanup() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

start_server() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
    "$testserver" "$@" > "$work/server.out" 2> "$work/server.err" &
    server_pid=$!
    address=""
    for _ in $(seq 1 200); do
        address="$(sed -n 's/^listening on \([0-9.]*:[0-9]*\).*/\1/p' "$work/server.out" | head -n 1)"
        [ -n "$address" ] && break
        sleep 0.05
    done
    [ -n "$address" ] || fail "the test server did not start: $(cat "$work/server.err")"
}
