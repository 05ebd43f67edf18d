#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source packaging/prepare.sh

install_packages "${game_packages[@]}"
build release build OFF
exec build/vellmoor "$@"
