#!/usr/bin/env bash
# velmora-cli history against the practice server started here on a free loopback port. alice's
# practice history holds 7 stays at tables, newest first; stay i (from 0) took 100 + 20 i to the
# table and brought back 40 more for even i, 40 less for odd i, over 30 + i hands.
# usage: history-against-practice-server.sh VELMORA_CLI VELMORA_TESTSERVER
set -u
cli="$1"
testserver="$2"
source "$(dirname "$0")/server-harness.sh"

start_server --practice
VELMORA_PASSWORD=alice-pass timeout 60 "$cli" history "$address" alice --page 2 --size 3 > "$work/page.out" 2> "$work/page.err"
status=$?
[ "$status" -eq 0 ] || fail "history: exit $status: $(cat "$work/page.err")"
cat > "$work/expected" <<'TEXT'
page 2: records 4 to 6
  2026-12-12 12:00:00 to 2026-12-12 12:45:00 table 1: in 160, out 120, net -40, 33 hands
  2026-12-11 12:00:00 to 2026-12-11 12:45:00 table 1: in 180, out 220, net +40, 34 hands
  2026-12-10 12:00:00 to 2026-12-10 12:45:00 table 1: in 200, out 160, net -40, 35 hands
TEXT
diff "$work/expected" "$work/page.out" || fail "history: unexpected page"

VELMORA_PASSWORD=alice-pass timeout 60 "$cli" history "$address" alice --page 3 --size 5 > "$work/empty.out" 2>&1
[ "$?" -eq 0 ] && [ "$(cat "$work/empty.out")" = "page 3: no records" ] || fail "past the end: $(cat "$work/empty.out")"

VELMORA_PASSWORD=wrong timeout 60 "$cli" history "$address" alice > /dev/null 2> "$work/refused.err"
[ "$?" -eq 1 ] || fail "a wrong password is not refused"
"$cli" history "$address" alice --size 0 < /dev/null > /dev/null 2>&1
[ "$?" -eq 2 ] || fail "a page size of 0 is not a usage error"
echo "ok"
