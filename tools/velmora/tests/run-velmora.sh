#!/usr/bin/env bash
# Runs the client under the X server of xvfb-run with a home of its own and without prompts.
#   run-velmora.sh window PROGRAM [ARGS]   the window appears, a second start ends with 2, the
#                                          window's screenshot is not blank, SIGTERM ends with 0
#   run-velmora.sh update-asks PROGRAM [ARGS]  the loader window checks for updates, finds no update
#                                          service and asks the player to retry; SIGTERM then quits
#                                          with 0 like in any other window
#   run-velmora.sh trace PROGRAM [ARGS]    --startup-trace reaches the first frame and ends with 0
#   run-velmora.sh status N TEXT PROGRAM [ARGS]  the start ends with status N and TEXT in its
#                                          output ("--bad-argument" stands for an argument that is not UTF-8)
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
mode=$1
shift
expected=0
text=""
if [[ $mode == status ]]; then
    expected=$1
    text=$2
    shift 2
fi
program=$1
shift
args=()
for a in "$@"; do
    if [[ $a == --bad-argument ]]; then args+=($'caf\xe9'); else args+=("$a"); fi
done

home="$(mktemp -d)"
log="$home/stderr.txt"
pid=""
cleanup() {
    [[ -n $pid ]] && kill -KILL "$pid" 2>/dev/null
    rm -rf "$home"
}
trap cleanup EXIT
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache"
export XDG_RUNTIME_DIR="$home/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

fail() {
    echo "FAIL: $*" >&2
    echo "---- client output" >&2
    cat "$log" >&2
    exit 1
}

if [[ $mode == status ]]; then
    "$program" --no-prompts "${args[@]}" >"$log" 2>&1
    status=$?
    [[ $status == "$expected" ]] || fail "exit status $status, expected $expected"
    grep -qF -- "$text" "$log" || fail "no \"$text\" in the output"
    echo "exit status $status as expected, with \"$text\""
    exit 0
fi

if [[ $mode == trace ]]; then
    "$program" --no-prompts --startup-trace "${args[@]}" >"$log" 2>&1
    status=$?
    [[ $status == 0 ]] || fail "exit status $status with --startup-trace"
    grep -q 'startup-trace .* ms  first frame of the root window' "$log" || fail "no first-frame step in the trace"
    grep 'startup-trace' "$log"
    exit 0
fi

windows=1
created() { grep -c 'Root Quick Window created, start working.' "$log"; }
"$program" --no-prompts "${args[@]}" >"$log" 2>&1 &
pid=$!
for _ in $(seq 600); do
    (($(created) >= windows)) && break
    kill -0 "$pid" 2>/dev/null || fail "the client ended before its window was created"
    sleep 0.1
done
(($(created) >= windows)) || fail "not $windows root window(s) within 60 s"
if [[ $mode == update-asks ]]; then
    asked() { grep -c 'the player is asked to retry' "$log"; }
    for _ in $(seq 600); do
        (($(asked) >= 1)) && break
        sleep 0.1
    done
    (($(asked) >= 1)) || fail "the loader window did not ask to retry within 60 s"
    kill -TERM "$pid"
    wait "$pid"
    status=$?
    pid=""
    [[ $status == 0 ]] || fail "SIGTERM in the loader window ended the client with $status, expected 0"
    grep -q 'Root Quick Window created' "$log" && (($(created) == 1)) || fail "a main window opened without an update check"
    echo "update check ran, retry offered, quit with 0"
    exit 0
fi

"$program" --no-prompts "${args[@]}" >"$home/second.txt" 2>&1
second=$?
[[ $second == 2 ]] || fail "a second instance ended with $second, expected 2"

sleep 1
xwd -silent -root -display "$DISPLAY" >"$home/window.xwd" || fail "no screenshot of the screen"
python3 "$here/check-screenshot.py" "$home/window.xwd" || fail "the window's screenshot is blank"

kill -TERM "$pid"
wait "$pid"
status=$?
pid=""
[[ $status == 0 ]] || fail "SIGTERM ended the client with $status, expected 0"
echo "window shown, second instance refused, screenshot not blank, quit with 0"
