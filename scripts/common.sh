# Shared by scripts/play and scripts/test: installs the Debian packages the build needs and builds a tree.
# Sourced, not run.

OMBRISLE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="$(nproc 2>/dev/null || echo 2)"

# Everything the build, the game and the test suite use, as Debian bookworm package names.
OMBRISLE_PACKAGES=(
    build-essential cmake pkg-config git
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev
    libwxgtk3.2-dev libglu1-mesa-dev libglew-dev
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
    libcairo2-dev libsndfile1-dev fonts-dejavu-core
    xvfb xauth xdotool imagemagick x11-utils libx11-dev libxtst-dev libgl1-mesa-dri mesa-utils
    desktop-file-utils
)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "ombrisle: need root or sudo to run: $*" >&2
        return 1
    fi
}

install_missing_packages() {
    local missing=()
    local pkg
    for pkg in "${OMBRISLE_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done
    if [ "${#missing[@]}" -eq 0 ]; then
        return 0
    fi
    echo "ombrisle: installing ${missing[*]}"
    as_root apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# build_preset NAME: configure and build one of the CMake presets.
build_preset() {
    local preset="$1"
    (cd "$OMBRISLE_ROOT" && cmake --preset "$preset" >/dev/null && cmake --build --preset "$preset" -j "$JOBS")
}
