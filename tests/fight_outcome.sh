#!/usr/bin/env bash
# fight_outcome.sh BUILD_FOLDER, under an X server: vellmoor-fight tells the last battle won when its ending plays, and
# lost when the heroes fall.
set -euo pipefail
export SDL_AUDIODRIVER=none-at-all
fight=$1/vellmoor-fight

fail() { echo "fight_outcome.sh: $*" >&2; exit 1; }

said=$(timeout 200 "$fight" finalboss --event 60 --auto --fast --geared --skilled --level 99)
[[ $said == "won in wave 2" ]] || fail "the ending played, and it said: $said"
said=$(timeout 100 "$fight" finalboss --event 60 --auto --fast)
[[ $said == lost* ]] || fail "the heroes fell at level 1, and it said: $said"
