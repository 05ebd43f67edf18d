#!/usr/bin/env bash
# render-score.sh SCORE.abc OUT.mid: abc2midi only prints what it dislikes, so a bar of the wrong length is caught here.
set -euo pipefail
complaints=$(abc2midi "$1" -o "$2" | grep -E '^(Error|Warning)' || true)
if [[ -n $complaints ]]; then
    rm -f "$2"
    sed -E "s|^(Error\|Warning) in line-char ([0-9]+)-[0-9]+ :|$1:\2:|" <<<"$complaints" >&2
    exit 1
fi
