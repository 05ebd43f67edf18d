#!/usr/bin/env bash
# window.sh BUILD_FOLDER, under an X server: installs the game, starts it as a player would, and clicks on it.
set -euo pipefail
scratch=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill "$game" 2>/dev/null; rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch/data SDL_AUDIODRIVER=none-at-all
unset WAYLAND_DISPLAY

fail() { echo "window.sh: $*" >&2; exit 1; }

cmake --install "$1" --prefix "$scratch/usr" >/dev/null
program=$scratch/usr/bin/vellmoor
[[ $("$program" --version) == Vellmoor* ]] || fail "--version says nothing"

# expect_refusal WORDS COMMAND...: it ends with a failure and one line on standard error.
expect_refusal() {
    local said
    said=$("${@:2}" 2>&1 >/dev/null) && fail "it started although there is no $1"
    [[ $said == *"$1"* && $(wc -l <<<"$said") == 1 ]] || fail "with no $1 it said: $said"
}
expect_refusal display env -u DISPLAY XDG_RUNTIME_DIR="$scratch" timeout 20 "$program"
expect_refusal content env VELLMOOR_CONTENT="$scratch/nowhere" timeout 20 "$program"

"$program" 2>"$scratch/errors" &
game=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Vellmoor$')

# The share of the window's bytes, in percent, that differ from the picture kept earlier.
look() { xwd -silent -id "$window" -out "$scratch/$1"; }
changed() {
    look now
    echo $(($( (cmp -l "$scratch/before" "$scratch/now" || true) | wc -l) * 100 / $(stat -c %s "$scratch/now")))
}

sleep 3
look before
sleep 1
(($(changed) < 25)) || fail "the first screen changed by itself, so a click would prove nothing"
xdotool mousemove --window "$window" 188 608 sleep 0.2 click 1
for _ in $(seq 40); do
    sleep 0.5
    (($(changed) >= 40)) && break
done
(($(changed) >= 40)) || fail "choosing a language did not lead to another screen"

kill -TERM "$game"
wait "$game" || fail "it did not quit cleanly"
game=
[[ ! -s $scratch/errors ]] || fail "it complained: $(cat "$scratch/errors")"
