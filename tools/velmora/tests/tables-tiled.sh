#!/usr/bin/env bash
# The client against the practice server on loopback: logs in as alice, opens two of the lobby's
# tables through the application manager and the forms manager, and tiles their windows. Checked:
# both windows are on the screen side by side (from the X server's own window list), the screen
# dump is not blank, and SIGTERM ends the client with 0.
# usage: tables-tiled.sh VELMORA VELMORA_TESTSERVER SHOT_COPY   (run under xvfb-run)
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
program=$1
testserver=$2
shot_copy=$3
source "$here/../../velmora-cli/tests/server-harness.sh"

home="$work/home"
mkdir -p "$home/runtime" && chmod 700 "$home/runtime"
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache"
export XDG_RUNTIME_DIR="$home/runtime"
log="$work/client.txt"
report() { echo "---- client output"; cat "$log"; fail "$*"; }

start_server --practice
VELMORA_PASSWORD=alice-pass "$program" --no-prompts --server "$address" --login alice --open-tables 2 >"$log" 2>&1 &
client=$!
for _ in $(seq 900); do
    grep -q -- '--open-tables: 2 table window(s) open and tiled' "$log" && break
    kill -0 "$client" 2>/dev/null || report "the client ended early"
    sleep 0.1
done
grep -q -- '--open-tables: 2 table window(s) open and tiled' "$log" || { kill -KILL "$client"; report "no two tiled table windows within 90 s"; }
sleep 1

# The table windows are the top-level windows titled with the practice tables' names; tiled, they
# do not overlap.
xwininfo -root -tree > "$work/tree.txt"
python3 - "$work/tree.txt" <<'PY' || { kill -KILL "$client"; cat "$work/tree.txt"; report "the two table windows are not side by side"; }
import re, sys
rows = []
for line in open(sys.argv[1]):
    m = re.search(r'"([^"]*)": \(.*?\)\s+(\d+)x(\d+)\+(-?\d+)\+(-?\d+)\s+\+(-?\d+)\+(-?\d+)', line)
    if m and m.group(1) not in ("Velmora", "") and int(m.group(2)) > 100:
        w, h, x, y = (int(m.group(i)) for i in (2, 3, 6, 7))
        rows.append((m.group(1), x, y, w, h))
tables = [r for r in rows if r[0] != "Velmora"]
print("table windows:", tables)
assert len(tables) >= 2, tables
(a, ax, ay, aw, ah), (b, bx, by, bw, bh) = tables[:2]
overlap = ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah
assert not overlap, "overlapping"
PY
xwd -silent -root -display "$DISPLAY" >"$work/screen.xwd" || report "no screenshot"
python3 "$here/check-screenshot.py" "$work/screen.xwd" || report "the screenshot is blank"
cp "$work/screen.xwd" "$shot_copy"

kill -TERM "$client"
wait "$client"
status=$?
[[ $status == 0 ]] || report "SIGTERM ended the client with $status"
echo "two table windows opened at the practice server, tiled side by side; screenshot in $shot_copy"
