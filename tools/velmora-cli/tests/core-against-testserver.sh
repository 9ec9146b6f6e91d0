#!/usr/bin/env bash
# velmora-cli core against a velmora-testserver started here on a free loopback port: alice's
# whole road (start, login, configuration, lobby, logout, stop) in order, the password never
# printed, and a wrong password ending with 1.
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
assert stop == ["stopping", "geo-location processor deleted", "store services deleted", "downloaders deleted",
                "web requestors deleted", "timers stopped", "notification sink deleted",
                "simple manager stopped", "notification pump deleted", "data model deleted",
                "libraries shut down"], stop
assert "alice-pass" not in text
PY

echo "not-her-pass" | env -u VELMORA_PASSWORD timeout 90 "$cli" core "$address" alice > "$work/bad.out" 2> "$work/bad.err"
status=$?
[ "$status" -eq 1 ] || fail "wrong password: exit $status, expected 1: $(cat "$work/bad.out")"
grep -q "^core: login refused" "$work/bad.out" || fail "wrong password: $(cat "$work/bad.out")"
echo "ok"
