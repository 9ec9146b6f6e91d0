#!/usr/bin/env bash
# velmora-cli tournaments against the practice server started here on a free loopback port: the
# list shows the sit-and-go (no start time, starts when full) and the scheduled tournament (its
# start on the server's clock, late registration); with --play-sng alice registers, the bots fill
# the seats, she plays it out and the last line is "finished PLACE of 6".
# usage: tournaments-against-practice-server.sh VELMORA_CLI VELMORA_TESTSERVER
set -u
cli="$1"
testserver="$2"
source "$(dirname "$0")/server-harness.sh"

start_server --practice --seed 7
VELMORA_PASSWORD=alice-pass timeout 60 "$cli" tournaments "$address" alice > "$work/list.out" 2> "$work/list.err"
status=$?
[ "$status" -eq 0 ] || fail "list: exit $status: $(cat "$work/list.err")"
python3 - "$work/list.out" <<'PY' || fail "list: output $(cat "$work/list.out")"
import re, sys
lines = open(sys.argv[1]).read().splitlines()
sng = [l for l in lines if re.match(r"  tournament \d+ Practice Sit & Go: sit-and-go, registering, starts when 6 are in, buy-in 100, 0/6 players$", l)]
assert sng, "no sit-and-go listed"
evening = [l for l in lines if l.startswith("  tournament 9001 Practice Evening: scheduled, registering, starts ")]
assert evening, "no scheduled tournament listed"
m = re.search(r"starts (\d{4})-\d\d-\d\d \d\d:\d\d:\d\d \(in (\d+) s\), late registration", evening[0])
assert m, evening[0]
assert int(m.group(1)) >= 2025, "a start shown before the service existed: " + evening[0]
assert 500 <= int(m.group(2)) <= 600, "the start is about ten minutes away: " + evening[0]
PY

VELMORA_PASSWORD=alice-pass timeout 240 "$cli" tournaments "$address" alice --play-sng > "$work/sng.out" 2> "$work/sng.err"
status=$?
[ "$status" -eq 0 ] || fail "play-sng: exit $status: $(cat "$work/sng.err") $(tail -n 20 "$work/sng.out")"
python3 - "$work/sng.out" <<'PY' || fail "play-sng: output $(cat "$work/sng.out")"
import re, sys
lines = open(sys.argv[1]).read().splitlines()
assert any(re.match(r"registering in \d+ Practice Sit & Go$", l) for l in lines), "no registration"
assert "registered; waiting for the seats to fill" in lines
assert any(re.match(r"seated at table \d+$", l) for l in lines), "no table"
levels = [int(m.group(1)) for m in (re.match(r"level (\d+): blinds (\d+)/(\d+), ante \d+$", l) for l in lines) if m]
assert levels and levels[0] == 1, "no first level"
assert levels == sorted(levels), "levels out of order"
assert "level 1: blinds 100/200, ante 0" in lines, "the first level is not the default table's"
outs = [int(m.group(1)) for m in (re.match(r"\S+ out in place (\d)$", l) for l in lines) if m]
assert outs and outs == sorted(outs, reverse=True), "eliminations missing or out of order"
m = re.match(r"finished (\d) of 6$", lines[-1])
assert m, "last line: " + lines[-1]
assert 1 <= int(m.group(1)) <= 6
assert int(m.group(1)) == 1 or int(m.group(1)) == min(outs), "the own place is not the last one out"
PY
echo "ok"
