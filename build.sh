#!/usr/bin/env bash
# Set-up, build and run in one step, on a fresh Debian machine (as root) or here.
#   ./build.sh play   install what is missing, build, start the game
#   ./build.sh test   install what is missing, build, run the whole test suite
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake make g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
          googletest libgtest-dev libgmock-dev libbenchmark-dev
          fontconfig fonts-dejavu-core
          desktop-file-utils appstream shared-mime-info file dpkg-dev
          xvfb openbox xdotool x11-utils imagemagick)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
    done
    if ((${#missing[@]})); then
        echo "Installing: ${missing[*]}"
        local sudo=""
        [ "$(id -u)" -eq 0 ] || sudo="sudo"
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

build() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build -j"$(nproc)"
}

case "${1:-}" in
play)
    install_missing
    build
    exec ./build/app/varnock "${@:2}"
    ;;
test)
    install_missing
    # Test discovery runs the test programs at build time: keep them headless too.
    export QT_QPA_PLATFORM=offscreen
    build
    ctest --test-dir build --output-on-failure -j"$(nproc)"
    ;;
*)
    echo "usage: $0 play|test" >&2
    exit 2
    ;;
esac
