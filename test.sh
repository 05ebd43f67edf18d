#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Needs no display and no sound card.
set -euo pipefail
cd "$(dirname "$0")"
source packaging/prepare.sh

install_packages "${game_packages[@]}" "${test_packages[@]}"
build release build ON
ctest --test-dir build -j "${JOBS:-$(nproc)}" --output-on-failure "$@"
