#!/usr/bin/env bash
# velmora-cli play against the practice server started here on a free loopback port: alice plays
# two hands at the first hold'em table and leaves (exit 0, each hand told with its cards, actions
# and winners); at a table whose buy-in is above her chips she cannot sit down (exit 4).
# usage: play-against-practice-server.sh VELMORA_CLI VELMORA_TESTSERVER
set -u
cli="$1"
testserver="$2"
source "$(dirname "$0")/server-harness.sh"

start_server --practice --seed 7
VELMORA_PASSWORD=alice-pass timeout 150 "$cli" play "$address" alice --hands 2 > "$work/play.out" 2> "$work/play.err"
status=$?
[ "$status" -eq 0 ] || fail "play: exit $status: $(cat "$work/play.err") $(tail -n 20 "$work/play.out")"
python3 - "$work/play.out" <<'PY' || fail "play: output $(cat "$work/play.out")"
import re, sys
text = open(sys.argv[1]).read()
lines = text.splitlines()
assert any(l.startswith("  table 1001 Harbour: hold'em no-limit 1/2") for l in lines), "the lobby is not listed"
assert "opening table 1001 Harbour" in text
hands = [l for l in lines if re.match(r"hand \d+ at table 1001, blinds 1/2: ", l)]
assert len(hands) >= 2, "fewer than two hands told"
assert re.search(r"^  alice \(you\) dealt [2-9TJQKA10]+[cdhs] [2-9TJQKA10]+[cdhs]$", text, re.M), "own cards not told"
assert len(re.findall(r"^  winners: ", text, re.M)) >= 2, "winners not told"
assert re.search(r" wins \d+ from the main pot$", text, re.M), "no pot paid"
assert lines[-1] == "left the table after 2 hands", lines[-1]
PY

# The only hold'em table asks a buy-in above alice's chips: the sit-down is refused.
cat > "$work/dear.json" <<'JSON'
{"botNames": ["Ash"], "tables": [
  {"id": 5, "name": "Whale", "game": "holdem", "limit": "no-limit", "smallBlind": 1000, "bigBlind": 2000,
   "seats": 6, "minBuyIn": 2000000, "maxBuyIn": 4000000, "turnSeconds": 20, "bots": 2}]}
JSON
start_server --practice --lobby "$work/dear.json"
VELMORA_PASSWORD=alice-pass timeout 60 "$cli" play "$address" alice --hands 1 > "$work/dear.out" 2> "$work/dear.err"
status=$?
[ "$status" -eq 4 ] || fail "a buy-in above the chips: exit $status, expected 4"
grep -q "cannot sit down: Not enough chips" "$work/dear.err" || fail "no reason: $(cat "$work/dear.err")"
echo "ok"
