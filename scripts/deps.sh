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
    # Another install may hold the package lock; wait for it rather than fail.
    "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=900 update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=900 \
        install -y --no-install-recommends $missing
}

# What every build needs: compiler, CMake, Qt 6 Widgets, GoogleTest and a font
# so that text never falls back to empty boxes.
QUILLET_BUILD_PACKAGES=(g++ make cmake qt6-base-dev libgtest-dev libgmock-dev fontconfig fonts-dejavu-core)
# GMP with its C++ interface: the exact count of minimal spanning trees.
QUILLET_BUILD_PACKAGES+=(libgmp-dev)
# Picture export: Qt's SVG writer and renderer; the export tests read PDFs with
# poppler and compile TikZ with pdflatex (the standalone class is in latex-extra,
# the scalable fonts for accented names in lmodern).
QUILLET_BUILD_PACKAGES+=(qt6-svg-dev poppler-utils texlive-latex-base texlive-pictures texlive-latex-extra lmodern)
# Desktop files: the icon's PNGs rendered from its SVG; the install-tree and
# package tests check the files with the desktop's own tools.
QUILLET_BUILD_PACKAGES+=(librsvg2-bin desktop-file-utils appstream libxml2-utils shared-mime-info libglib2.0-bin groff-base dpkg-dev)
# scripts/package: lintian checks the Debian package.
QUILLET_PACKAGE_PACKAGES=(dpkg-dev lintian)
# Foreign graph formats: Graphviz's cgraph parser and Boost.Graph's layouts to
# build (libgvc's own package holds the sfdp plugin that the layout loads);
# Graphviz's dot and sfdp and networkx to check what the writers and the
# layout produce.
QUILLET_BUILD_PACKAGES+=(pkg-config libgraphviz-dev libboost-graph-dev graphviz python3-networkx)

# Translations: Qt's Linguist tools (their CMake functions come with
# qt6-tools-dev) build the .qm files; Qt's own base
# translations (qtbase_LANG.qm) are loaded beside the program's.
QUILLET_BUILD_PACKAGES+=(qt6-l10n-tools qt6-tools-dev qt6-translations-l10n)

# Parallel jobs for builds and ctest: QUILLET_JOBS when set, else every core.
quillet_jobs() {
    echo "${QUILLET_JOBS:-$(nproc)}"
}

quillet_configure_and_build() {
    local build_dir=$1
    shift
    local werror=OFF
    [ "${CI:-}" = "true" ] && werror=ON
    cmake -S "$QUILLET_ROOT" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release \
        -DQUILLET_WERROR=$werror "$@"
    cmake --build "$build_dir" -j "$(quillet_jobs)"
}

# A new folder /tmp/NAME (/tmp/NAME-2, -3, ... while that is taken) for the
# graph files that a screenshot shows, so that the status line and the file
# dialogs read like a user's folder rather than a build folder.
quillet_tidy_folder() {
    local dir=/tmp/$1 n=1
    while ! mkdir -m 700 "$dir" 2>/dev/null; do
        n=$((n + 1))
        dir=/tmp/$1-$n
    done
    echo "$dir"
}

# Points the folders where the window keeps its state, settings, data and
# caches ($XDG_STATE_HOME and the others) at new empty folders under $1, so
# that a start finds nothing an earlier one left behind: no recovery copy to
# offer, no settings changed.
quillet_fresh_user_folders() {
    local base
    base=$(mktemp -d "$1/user.XXXXXX")
    mkdir "$base/state" "$base/config" "$base/data" "$base/cache"
    export XDG_STATE_HOME=$base/state XDG_CONFIG_HOME=$base/config
    export XDG_DATA_HOME=$base/data XDG_CACHE_HOME=$base/cache
}

# The first X display number from 99 on with neither a lock file nor a socket
# ($QUILLET_DISPLAY instead, when set: a number of one's own on a shared machine).
quillet_free_display() {
    if [ -n "${QUILLET_DISPLAY:-}" ]; then
        echo "${QUILLET_DISPLAY#:}"
        return
    fi
    local display=99
    while [ -e "/tmp/.X${display}-lock" ] || [ -e "/tmp/.X11-unix/X${display}" ]; do
        display=$((display + 1))
    done
    echo "$display"
}

# The folders and files whose texts are translated: everything the window
# and quillet-mst show, not the tests, benchmarks and fuzzers.
quillet_translated_sources() {
    echo Platform Utility GraphStore Solvers GraphFormats History Picture Desktop Editor Exercises \
        Quillet.cpp QuilletMst.cpp
}
