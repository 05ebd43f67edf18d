#!/usr/bin/env bash
# render-score.sh SCORE.abc OUT.mid: abc2midi only prints what it dislikes, so a bar of the wrong length is caught here.
set -euo pipefail
# abc2midi plays a note marked !shape! short and starts everything after it in that voice early.
if shaped=$(grep -n '!shape!' "$1"); then
    sed -E "s|^([0-9]+):.*|$1:\1: !shape! pulls the rest of its voice out of time; swell the accompaniment instead|" <<<"$shaped" >&2
    exit 1
fi
complaints=$(abc2midi "$1" -o "$2" | grep -E '^(Error|Warning)' || true)
if [[ -n $complaints ]]; then
    rm -f "$2"
    sed -E "s|^(Error\|Warning) in line-char ([0-9]+)-[0-9]+ :|$1:\2:|" <<<"$complaints" >&2
    exit 1
fi
