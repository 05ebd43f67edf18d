#!/usr/bin/env bash
# monkey_leak.sh TOOL: on one screen, a long enough monkey run keeps its heap's floor from its first 300,000 frames to
# its end and when it plays its starts again, and fails on the rise of both once a block is lost in every start.
set -euo pipefail
tool=$1
fail() { echo "monkey_leak.sh: $*" >&2; exit 1; }

said=$("$tool" monkey --part game --frames 440000 89 2>&1) || fail "it failed with nothing lost: $said"
[[ $said == *"rise of the heap's floor over the starts"* && $said == *"rise of the heap's floor from the first"* ]] ||
    fail "it took no figure of the heap's floor: $said"
said=$("$tool" monkey --part game --frames 440000 leak 89 2>&1) && fail "it passed with a block lost in every start: $said"
[[ $said == *"PROBLEM rise of the heap's floor over the starts"* &&
    $said == *"PROBLEM rise of the heap's floor from the first"* && $said == *"2 problems"* ]] || fail "with a block lost it said: $said"
