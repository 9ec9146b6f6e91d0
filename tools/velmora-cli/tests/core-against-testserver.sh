#!/usr/bin/env bash
# velmora-cli core against a velmora-testserver started here on a free loopback port: alice's
# whole road (start, login, configuration, lobby, logout, stop) in order, the password never
# printed, and a wrong password ending with 1; then the same road without HOST:PORT, through the
# lobby endpoint that a Client.ini names.
# usage: core-against-testserver.sh VELMORA_CLI VELMORA_TESTSERVER
set -u
cli="$1"
testserver="$2"
source "$(dirname "$0")/server-harness.sh"

start_server

VELMORA_PASSWORD=alice-pass timeout 90 "$cli" core "$address" alice > "$work/ok.out" 2> "$work/ok.err"
status=$?
[ "$status" -eq 0 ] || fail "alice: exit $status: $(cat "$work/ok.out" "$work/ok.err")"
python3 - "$work/ok.out" <<'PY' || fail "alice: output $(cat "$work/ok.out")"
import sys
text = open(sys.argv[1]).read()
steps = [line[len("core: "):] for line in text.splitlines() if line.startswith("core: ")]
wanted = ["started", "connecting", "logged in", "configuration received", "account data received",
          "lobby opened", "logged out", "stopped"]
position = 0
for word in wanted:
    found = [i for i, step in enumerate(steps) if step.startswith(word)]
    assert found and found[0] >= position, word + " missing or out of order: " + repr(steps)
    position = found[0]
stopped = [s for s in steps if s.startswith("stopped")][0]
# The stop runs in its fixed order: the services before the web requestors they use,
# notifications off before the closing notice, the pump leaving the data model's worker before
# the model goes, the libraries last.
order = stopped.split("steps: ")[1].split(", ")
stop = [s for s in order[order.index("stopping"):] if s != "closing announced"]
assert stop == ["stopping", "location detector deleted", "connection manager deleted", "state watcher deleted",
                "geo-location processor deleted", "store services deleted", "downloaders deleted",
                "web requestors deleted", "timers stopped", "notification sink deleted",
                "simple manager stopped", "notification pump deleted", "data model deleted",
                "libraries shut down"], stop
assert "alice-pass" not in text
PY

echo "not-her-pass" | env -u VELMORA_PASSWORD timeout 90 "$cli" core "$address" alice > "$work/bad.out" 2> "$work/bad.err"
status=$?
[ "$status" -eq 1 ] || fail "wrong password: exit $status, expected 1: $(cat "$work/bad.out")"
grep -q "^core: login refused" "$work/bad.out" || fail "wrong password: $(cat "$work/bad.out")"
# The configured road: the connection manager reads the endpoint from Client.ini (plain socket, no
# ping path, no WebSocket) and the data model connects to it.
port="${address##*:}"
printf '[Connection]\nLobbyAddress=127.0.0.1\nLobbyClientPort=%s\nEnableWebSockets=false\n' "$port" > "$work/Client.ini"
VELMORA_PASSWORD=alice-pass timeout 90 "$cli" core alice --client-ini "$work/Client.ini" > "$work/ini.out" 2> "$work/ini.err"
status=$?
[ "$status" -eq 0 ] || fail "Client.ini: exit $status: $(cat "$work/ini.out" "$work/ini.err")"
grep -q "^core: connecting to 127.0.0.1:$port (Client.ini) as alice" "$work/ini.out" || fail "Client.ini: $(cat "$work/ini.out")"
grep -q "^core: logged out" "$work/ini.out" || fail "Client.ini: $(cat "$work/ini.out")"

# Nothing to connect to: no server named and the Client.ini given is missing.
env VELMORA_PASSWORD=x "$cli" core alice --client-ini "$work/missing.ini" > /dev/null 2>&1
status=$?
[ "$status" -eq 2 ] || fail "missing Client.ini: exit $status, expected 2"
echo "ok"
