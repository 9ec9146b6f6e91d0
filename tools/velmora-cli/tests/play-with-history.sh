#!/usr/bin/env bash
# velmora-cli play --history DIR against the practice server started here: alice plays six hands,
# and a reader written apart from the client (the kind tracking tools use) reads her hand-history
# file back. Every hand play says it wrote is in the file once, in order, with the players and
# stacks, the actions and amounts, the cards shown and the pot total that play printed.
# usage: play-with-history.sh VELMORA_CLI VELMORA_TESTSERVER
set -u
cli="$1"
testserver="$2"
source "$(dirname "$0")/server-harness.sh"

start_server --practice --seed 11
mkdir -p "$work/hh/alice"
# A file of the player's older than the days kept goes at login; any other file stays.
touch "$work/hh/alice/HH20000101 Old (#1) - 1-2 - Play Money No Limit Hold_em.txt" "$work/hh/alice/notes.txt"
VELMORA_PASSWORD=alice-pass timeout 200 "$cli" play "$address" alice --hands 6 --history "$work/hh" \
    > "$work/play.out" 2> "$work/play.err"
status=$?
[ "$status" -eq 0 ] || fail "play: exit $status: $(cat "$work/play.err") $(tail -n 20 "$work/play.out")"
[ ! -e "$work/hh/alice/HH20000101 Old (#1) - 1-2 - Play Money No Limit Hold_em.txt" ] || fail "an old file was kept"
[ -e "$work/hh/alice/notes.txt" ] || fail "a file that is no hand history was deleted"
files=("$work"/hh/alice/HH*.txt)
[ "${#files[@]}" -eq 1 ] || fail "expected one hand-history file: ${files[*]}"
python3 - "$work/play.out" "${files[0]}" <<'PY' || fail "the hand-history file and play disagree"
import re, sys

play_lines = open(sys.argv[1], encoding="utf-8").read().splitlines()
raw = open(sys.argv[2], "rb").read()
assert raw.startswith(b"\xef\xbb\xbf"), "no byte-order mark"
text = raw[3:].decode("utf-8")
assert "\n" not in text.replace("\r\n", ""), "a line does not end in CR LF"

def name(who):
    return who[:-len(" (you)")] if who.endswith(" (you)") else who

# What play printed, per hand: the stacks at the start, the actions, the cards shown, what was paid.
told = {}
written = []
hand = None
for line in play_lines:
    m = re.match(r"hand (\d+) at table \d+, blinds \d+/\d+: (.*)$", line)
    if m:
        hand = {"stacks": {}, "actions": [], "shown": {}, "paid": 0}
        told[m.group(1)] = hand
        for part in m.group(2).split(", "):
            who, stack = part.rsplit(" ", 1)
            hand["stacks"][name(who)] = int(stack)
        continue
    m = re.match(r"  hand (\d+) written to the hand history$", line)
    if m:
        written.append(m.group(1))
        continue
    if hand is None or not line.startswith("  "):
        continue
    body = line[2:]
    m = re.match(r"(.+?) (folds|checks|calls|posts the small blind|posts the big blind|bets|raises to|goes all in for)(?: (\d+))?$", body)
    if m:
        hand["actions"].append((name(m.group(1)), m.group(2), int(m.group(3) or 0)))
        continue
    m = re.match(r"(.+?) shows (\S+ \S+) \(", body)
    if m:
        hand["shown"][name(m.group(1))] = m.group(2).replace("10", "T")
        continue
    m = re.match(r"(.+?) (?:wins|takes back) (\d+)", body)
    if m:
        hand["paid"] += int(m.group(2))

# The reader: blocks separated by two empty lines.
VERBS = {"folds": "folds", "checks": "checks", "calls": "calls", "posts small blind": "posts the small blind",
         "posts big blind": "posts the big blind", "bets": "bets"}
blocks = text.split("\r\n\r\n\r\n")
assert blocks[-1].endswith("\r\n")
read = []
for block in blocks:
    lines = block.rstrip("\r\n").split("\r\n")
    m = re.match(r"Velmora Hand #(\d+):  Hold'em No Limit \(1/2\) - \d{4}/\d\d/\d\d \d?\d:\d\d:\d\d UTC$", lines[0])
    assert m, lines[0]
    h = {"id": m.group(1), "stacks": {}, "actions": [], "shown": {}, "total": None}
    assert re.match(r"Table 'Harbour'\(1001\) \d+-max \(Play Money\) Seat #\d+ is the button$", lines[1]), lines[1]
    for line in lines[2:]:
        m = re.match(r"Seat \d+: (.+) \((\d+) in chips\)$", line)
        if m:
            h["stacks"][m.group(1)] = int(m.group(2))
            continue
        m = re.match(r"([^:]+): (folds|checks|calls|posts small blind|posts big blind|bets|raises \d+ to)(?: (\d+))?(?: and is all-in)?$", line)
        if m:
            verb = m.group(2)
            if verb.startswith("raises"):
                h["actions"].append((m.group(1), "raises to", int(m.group(3))))
            else:
                h["actions"].append((m.group(1), VERBS[verb], int(m.group(3) or 0)))
            continue
        m = re.match(r"([^:]+): shows \[(\S+ \S+)\]", line)
        if m:
            h["shown"][m.group(1)] = m.group(2)
            continue
        m = re.match(r"Total pot (\d+) ", line)
        if m:
            h["total"] = int(m.group(1))
    read.append(h)

assert len(written) >= 2, "fewer than two hands written: %s" % written
assert [h["id"] for h in read] == written, ([h["id"] for h in read], written)
for h in read:
    t = told[h["id"]]
    where = "hand %s" % h["id"]
    # Every seat dealt in is listed with its stack before the blinds.
    assert h["stacks"] and all(t["stacks"].get(p) == s for p, s in h["stacks"].items()), (where, h["stacks"], t["stacks"])
    assert h["actions"] == t["actions"], (where, h["actions"], t["actions"])
    assert h["shown"] == t["shown"], (where, h["shown"], t["shown"])
    assert h["total"] == t["paid"], (where, h["total"], t["paid"])
print("%d hands agree" % len(read))
PY
echo "ok"
