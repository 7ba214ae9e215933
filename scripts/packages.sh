# The Debian packages that the project needs, and how to get them. Sourced by ./play and ./check.
# Fontconfig, which finds the drawings' fonts, comes with librsvg. ccache is used if it is there, but not needed.

GAME_PACKAGES=(g++ cmake ninja-build pkgconf libsdl2-dev libfreetype-dev fonts-liberation
    libfluidsynth-dev timgm6mb-soundfont librsvg2-dev libcairo2-dev espeak-ng)
TEST_PACKAGES=(libgtest-dev libgmock-dev xvfb xauth xdotool)
FUZZ_PACKAGES=(clang-16 libclang-rt-16-dev llvm-16)
FORMAT_PACKAGES=(clang-format)

# Installs those of the named packages that are missing. Without apt, it names them and goes on.
install_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "No apt here. Delvmoor needs what Debian calls: $*" >&2
        return
    fi

    local package missing=()
    for package in "$@"; do
        dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
