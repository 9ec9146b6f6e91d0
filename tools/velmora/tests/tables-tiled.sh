#!/usr/bin/env bash
# The client against the practice server on loopback: logs in as alice, opens two of the lobby's
# tables through the application manager and the forms manager, and tiles their windows. Checked:
# both windows are on the screen side by side (from the X server's own window list), each shows
# the table window's drawing in its rectangle of the screen picture, and SIGTERM ends the client
# with 0. The picture is kept as a PNG file.
# usage: tables-tiled.sh VELMORA VELMORA_TESTSERVER SHOT_PNG   (run under xvfb-run)
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
program=$1
testserver=$2
shot=$3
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

# Checked again for a while: on a loaded machine the windows may take a moment to draw after the
# arrangement.
drawn=no
for _ in $(seq 20); do
    xwininfo -root -tree > "$work/tree.txt"
    if python3 "$here/table-windows-shot.py" "$work/tree.txt" "$shot" > "$work/check.txt" 2>&1; then
        drawn=yes
        break
    fi
    sleep 0.5
done
cat "$work/check.txt"
[[ $drawn == yes ]] || { kill -KILL "$client"; cat "$work/tree.txt"; report "the two table windows are not side by side and drawn"; }

kill -TERM "$client"
wait "$client"
status=$?
[[ $status == 0 ]] || report "SIGTERM ended the client with $status"
echo "two table windows opened at the practice server, tiled side by side; screenshot in $shot"
