# Shared by play.sh, test.sh and .ci/run: installs what is missing, and builds.

game_packages=(g++ cmake ninja-build pkg-config libsdl2-dev libsdl2-mixer-dev librsvg2-dev libcairo2-dev libpugixml-dev
    libpango1.0-dev libfluidsynth-dev nlohmann-json3-dev libfmt-dev libcli11-dev abcmidi sox timgm6mb-soundfont
    fonts-quicksand fonts-dejavu-core fonts-dejavu-extra fonts-noto-cjk)
test_packages=(libgtest-dev libgmock-dev xvfb xauth xdotool x11-apps imagemagick)

# install_packages NAME...
install_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is no Debian system. If the build fails, install your system's equivalents of: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == *" installed"* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER DEVELOPER(ON|OFF) [TARGET...]
build() {
    cmake --preset "$1" -DVELLMOOR_DEVELOPER="$3" --log-level=WARNING >/dev/null
    ninja -C "$2" -j "${JOBS:-$(nproc)}" "${@:4}"
}
