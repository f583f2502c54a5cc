#!/usr/bin/env bash
# The real game opens a window, a real mouse click presses a button in it, and a signal ends it cleanly.
set -eu
[[ ${IN_XVFB:-} ]] || IN_XVFB=1 exec xvfb-run -a -s '-screen 0 960x540x24' "$0" "$@"
bin=$1
data=$(mktemp -d)
export ALSOFT_DRIVERS=null

read -r x y < <("$bin/skerry-drive" --size 960x540 - <<< 'where AGREE')
"$bin/skerry" --size 960x540 --data-dir "$data" 2> "$data/log" &
game=$!
trap 'kill $game 2> /dev/null || true; rm -rf "$data"' EXIT

# The consent is the first thing that a player is asked, and the answer is stored.
has_consented() { grep -q result_gdpr "$data/preferences.bin" 2> /dev/null; }
for _ in $(seq 120); do
    has_consented && break
    xdotool mousemove "$x" "$y" click 1 sleep 1
done
has_consented || { echo "The click did not arrive."; cat "$data/log"; exit 1; }

kill -TERM $game
wait $game
! grep '^error' "$data/log"
