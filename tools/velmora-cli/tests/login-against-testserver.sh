#!/usr/bin/env bash
# velmora-cli login against a velmora-testserver started here on a free loopback port:
# alice logs in (password from the environment), a wrong password (from standard input) ends
# with 1 and the server's reason, and a password on the command line is refused.
# usage: login-against-testserver.sh VELMORA_CLI VELMORA_TESTSERVER
set -u
cli="$1"
testserver="$2"
source "$(dirname "$0")/server-harness.sh"

start_server

VELMORA_PASSWORD=alice-pass timeout 60 "$cli" login "$address" alice --until-logged-in > "$work/ok.out" 2> "$work/ok.err"
status=$?
[ "$status" -eq 0 ] || fail "alice: exit $status: $(cat "$work/ok.err")"
# Every line is one JSON object with a type; the road shows the connection, the server's
# version, the login, the configuration and the account data.
python3 - "$work/ok.out" <<'PY' || fail "alice: output $(cat "$work/ok.out")"
import json, sys
lines = [json.loads(line) for line in open(sys.argv[1]) if line.strip()]
assert all(isinstance(o, dict) and isinstance(o.get("type"), str) for o in lines), "an object without a type"
types = [o["type"] for o in lines]
messages = [o.get("message") for o in lines]
for needed in ("ntConnected", "ntLoginStateChanged", "ntClientConfigured", "ntAccountChanged"):
    assert needed in types, needed + " missing"
assert "ServerVersion" in messages, "no handshake"
# The session token is never printed: its notifications come without parameters.
assert all("params" not in o for o in lines if o["type"] in ("ntAuthStateChanged", "ntLoginStateChanged"))
assert "alice-pass" not in open(sys.argv[1]).read()
PY

echo "not-her-pass" | env -u VELMORA_PASSWORD timeout 60 "$cli" login "$address" alice --until-logged-in \
    > "$work/bad.out" 2> "$work/bad.err"
status=$?
[ "$status" -eq 1 ] || fail "wrong password: exit $status, expected 1"
grep -q "wrong login or password" "$work/bad.err" || fail "wrong password: no reason: $(cat "$work/bad.err")"

timeout 10 "$cli" login "$address" alice --password alice-pass < /dev/null > /dev/null 2>&1
status=$?
[ "$status" -eq 2 ] || fail "a password option: exit $status, expected 2 (usage)"
echo "ok"
