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
refused 1 'no graphics driver' env SDL_VIDEODRIVER=offscreen LIBGL_DRIVERS_PATH=/nonexistent "${skerry[@]}"
refused 2 'line 2' "$bin/skerry-drive" - <<< $'wait 0\njump'
refused 1 'line 1' "$bin/skerry-drive" - <<< 'tap "NO SUCH BUTTON"'
refused 2 'cannot read the script' "$bin/skerry-drive" "$scratch"
# Numbers beyond what a command can take are refused before anything is built from them.
refused 2 'from 0 to 128' "$bin/skerry-drive" - <<< 'play map=Pizzeria bots=99999,99999'
refused 2 'from 1 to 1000000' "$bin/skerry-drive" - <<< $'play map=Pizzeria bots=1,0\ngive Plank 1e10'
refused 2 'from 0 to 1000' "$bin/skerry-drive" - <<< $'play map=Pizzeria bots=1,0\nkill bots 1e10'
refused 2 'up to 10000000' "$bin/skerry-drive" - <<< 'clock 3e9'
refused 2 'from 0 to 86400' "$bin/skerry-drive" - <<< 'clock 1e6'
# A misspelt field names its file and line, once, and the game goes on without a sound device.
content=$bin
until [[ -f $content/content/palette.yaml || $content == / ]]; do content=$(dirname "$content"); done
mkdir "$scratch/copy"
cp -r "$content/content" "$scratch/copy/"
cp "$bin/skerry" "$scratch/copy/"
sed -i 's/  Light: {color: sun}/  Light: {colr: sun}/' "$scratch/copy/content/kits/map_basics.yaml"
output=$(ALSOFT_DRIVERS=none SDL_VIDEODRIVER=offscreen timeout 8 "$scratch/copy/skerry" --data-dir "$scratch/data" 2>&1)
if [[ $output != "error: content/kits/map_basics.yaml:5: unknown field 'colr'"* || $output == *$'\n'* ]]; then
    echo "a misspelt field: wanted one line that names it, got: $output"
    ((++failures))
fi
exit $failures
