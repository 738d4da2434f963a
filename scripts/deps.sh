# Sourced by the other scripts: installs the Debian packages that are missing.
# As root it calls apt-get directly, otherwise through sudo. Idempotent.

quillet_missing_packages() {
    local pkg missing=()
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    echo "${missing[@]}"
}

quillet_ensure_packages() {
    local missing
    missing=$(quillet_missing_packages "$@")
    [ -z "$missing" ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: $missing"
    "${sudo[@]}" apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends $missing
}

# What every build needs: compiler, CMake, Qt 6 Widgets, GoogleTest and a font
# so that text never falls back to empty boxes.
QUILLET_BUILD_PACKAGES=(g++ make cmake qt6-base-dev libgtest-dev libgmock-dev fontconfig fonts-dejavu-core)

quillet_configure_and_build() {
    local build_dir=$1
    shift
    local werror=OFF
    [ "${CI:-}" = "true" ] && werror=ON
    cmake -S "$QUILLET_ROOT" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release \
        -DQUILLET_WERROR=$werror "$@"
    cmake --build "$build_dir" -j "$(nproc)"
}
