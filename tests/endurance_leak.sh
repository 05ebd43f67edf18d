#!/usr/bin/env bash
# endurance_leak.sh TOOL: on one screen, the endurance bench passes, and fails on its growth of the heap once a block is
# lost in every battle.
set -euo pipefail
tool=$1
fail() { echo "endurance_leak.sh: $*" >&2; exit 1; }

said=$("$tool" bench --part endurance 89 2>&1) || fail "it failed with nothing lost: $said"
said=$("$tool" bench --part endurance leak 89 2>&1) && fail "it passed with a block lost in every battle: $said"
[[ $said == *"PROBLEM growth of the heap"* && $said == *"1 problems"* ]] || fail "with a block lost it said: $said"
