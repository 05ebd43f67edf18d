#!/usr/bin/env bash
# monkey_leak.sh TOOL: on one screen, a long enough monkey run keeps its heap's floor when it plays its starts again,
# and fails on the rise of that floor once a block is lost in every start.
set -euo pipefail
tool=$1
fail() { echo "monkey_leak.sh: $*" >&2; exit 1; }

said=$("$tool" monkey --part game --frames 210000 89 2>&1) || fail "it failed with nothing lost: $said"
[[ $said == *"rise of the heap's floor"* ]] || fail "it took no figure of the heap's floor: $said"
said=$("$tool" monkey --part game --frames 210000 leak 89 2>&1) && fail "it passed with a block lost in every start: $said"
[[ $said == *"PROBLEM rise of the heap's floor"* && $said == *"1 problems"* ]] || fail "with a block lost it said: $said"
