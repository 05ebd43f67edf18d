#!/usr/bin/env bash
# session_leak.sh TOOL: on two screens, the long session's bench passes, and fails on its growth of the heap once a block
# is lost in every tour.
set -euo pipefail
tool=$1
fail() { echo "session_leak.sh: $*" >&2; exit 1; }

said=$("$tool" bench --part session 89 90 2>&1) || fail "it failed with nothing lost: $said"
said=$("$tool" bench --part session leak 89 90 2>&1) && fail "it passed with a block lost in every tour: $said"
[[ $said == *"PROBLEM growth of the heap"* && $said == *"1 problems"* ]] || fail "with a block lost it said: $said"
