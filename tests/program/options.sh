#!/usr/bin/env bash
# Bad input to the programs gives one clear line and the right exit status.
set -u
bin=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# refused STATUS WORDS COMMAND...
refused() {
    local wanted=$1 words=$2 output status
    shift 2
    output=$("$@" 2>&1)
    status=$?
    if ((status != wanted)) || [[ $output != *"$words"* || $output == *$'\n'* ]]; then
        echo "$*: wanted status $wanted and one line with '$words', got $status: $output"
        ((++failures))
    fi
}

echo 'master.lobby_port: many' > "$scratch/settings.yaml"
skerry=("$bin/skerry" --data-dir "$scratch/data")
refused 2 --edition "${skerry[@]}" --edition 21
refused 2 --size "${skerry[@]}" --size large
refused 2 --colour "${skerry[@]}" --colour
refused 2 master.lobby_port "${skerry[@]}" --config "$scratch/settings.yaml"
refused 1 skerry: env SDL_VIDEODRIVER=none "${skerry[@]}"
refused 2 'line 2' "$bin/skerry-drive" - <<< $'wait 0\njump'
refused 1 'line 1' "$bin/skerry-drive" - <<< 'tap "NO SUCH BUTTON"'
exit $failures
