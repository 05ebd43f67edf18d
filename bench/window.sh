#!/usr/bin/env bash
# window.sh PROGRAM, under an X server: plays to the first map in the real window, and prints "what|value|unit|limit".
set -euo pipefail
screens=$(dirname "$0")/screens
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0

# Another window keeps the server awake between runs, and takes the focus later.
xlogo -geometry 10x10+1500+0 2>/dev/null &
other=$(xdotool search --sync --onlyvisible --name '^xlogo$')

launch() {
    launched=$(date +%s%3N)
    "$1" --timings >"$scratch/timings" &
    game=$!
    window=$(xdotool search --sync --onlyvisible --name '^Vellmoor$')
    xdotool sleep 1 windowfocus "$window"
}
click() { xdotool mousemove --window "$window" "$1" "$2" sleep 0.1 click 1 sleep "$3"; }
frames_shown() { awk '/frames shown/ { shown = $1 } END { print shown }' "$scratch/timings"; }
quit() { kill "$game" && wait "$game"; }

# Stops the bench unless the window shows screens/NAME.png with its corner at X,Y: a figure taken on another screen
# than the one it names is worse than none.
expect() {
    local reference=$screens/$1.png shot=$scratch/$1.png
    import -window "$window" -crop "$(identify -format %wx%h "$reference")+$2+$3" +repage "$shot"
    local difference
    difference=$({ compare -metric RMSE "$reference" "$shot" null: 2>&1 || true; } | sed -n 's/.*(\(.*\))/\1/p')
    if ! awk -v difference="$difference" 'BEGIN { exit !(difference != "" && difference < 0.1) }'; then
        echo "problem|the window does not show the $1 of bench/screens/$1.png (it differs by ${difference:-everything})"
        exit 1
    fi
}

# The share of one core that the game uses over ten seconds, in percent.
load() {
    local before
    before=$(cat /proc/"$game"/task/*/schedstat | awk '{ sum += $1 } END { print sum }')
    sleep 10
    cat /proc/"$game"/task/*/schedstat | awk -v before="$before" '{ sum += $1 } END { print (sum - before) / 1e8 }'
}

launch "$1"
echo "first frame after launch|$(($(awk '/first frame/ { print $4 }' "$scratch/timings") - launched))|ms|200"
click 188 608 1  # English
click 1180 668 4 # skip the opening
expect poster 540 635
before=$(frames_shown)
sleep 5
echo "frames drawn in five seconds of a still picture|$(($(frames_shown) - before))|frames|0.5"
click 640 660 3  # close the poster
click 912 503 1  # new game
for _ in $(seq 40); do click 146 660 0.2; done
sleep 5
expect map 0 660
echo "standing on a map, with music|$(load)|% of a core|25"
echo "most memory so far|$(awk '/VmHWM/ { print $2 / 1024 }' /proc/"$game"/status)|MiB|120"
xdotool windowfocus "$other" sleep 2
echo "in the background|$(load)|% of a core|1"
quit
