# Sourced by InstallTreeTest.sh and PackageTest.sh, with their arguments
# BUILD_DIR APP_ID: sets build and app, a temporary folder $work that goes
# when the test ends, fail() that counts a failure and goes on, finish() that
# ends the test, installed_files, what an install of the build holds,
# relative to its prefix, and check_gra_opens_here, the desktop's view of a
# .gra file.
set -uo pipefail
build=$1
app=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Status 1 with the count of failures if there were any, else the message.
finish() {
    [ "$failures" -eq 0 ] || { echo "$failures failures" >&2; exit 1; }
    echo "$1"
}

icon_sizes=(16 22 24 32 48 64 128 256)
installed_files=(
    bin/quillet
    bin/quillet-mst
    share/applications/$app.desktop
    share/icons/hicolor/scalable/apps/$app.svg
    share/mime/packages/$app.xml
    share/metainfo/$app.metainfo.xml
    share/man/man1/quillet.1.gz
    share/man/man1/quillet-mst.1.gz
    share/quillet/about.html
    share/quillet/Default.gra
    share/quillet/examples/kruskal-prim-differ.gra
    share/quillet/examples/many-trees.gra
    share/quillet/examples/unique-despite-ties.gra
    share/quillet/examples/not-connected.gra
    share/quillet/examples/nearest-neighbour.gra
    share/quillet/examples/grid.gra
    share/quillet/examples/complete.gra
    share/quillet/examples/tree-already.gra
    share/quillet/examples/negative-weights.gra
    share/quillet/examples/heaviest-bridge.gra
    share/quillet/examples/lightest-edge.gra
    share/doc/quillet/copyright
    share/doc/quillet/changelog.gz
)
for size in "${icon_sizes[@]}"; do
    installed_files+=("share/icons/hicolor/${size}x${size}/apps/$app.png")
done

# How the desktop (GLib's gio, with the shared MIME database's glob weights)
# sees a .gra file, with the data folders given (XDG_DATA_DIRS's form) and
# the programs found on PATH_DIRS before the system's: it must be of the
# program's type, and that type must open with the program's desktop entry.
# Other programs' types for *.gra (Debian's database has Graphite's at the
# default weight) must not win.
check_gra_opens_here() {
    local data_dirs=$1 path_dirs=$2 type=application/x-quillet-graph
    local sample=$work/lesson.gra
    printf '\0\0\0\0' >"$sample"
    local -a env_here=(env "XDG_DATA_DIRS=$data_dirs" "XDG_DATA_HOME=$work/no-data-home"
        "XDG_CONFIG_HOME=$work/no-config" "XDG_CONFIG_DIRS=$work/no-config"
        "PATH=$path_dirs:$PATH")
    local found
    found=$("${env_here[@]}" gio info -a standard::content-type "$sample" |
        sed -n 's/^ *standard::content-type: //p')
    [ "$found" = "$type" ] || fail "gio takes a .gra file for ${found:-nothing}, not $type"
    # Read whole first: grep -q leaving early would make gio die of SIGPIPE,
    # and the pipeline fail under pipefail although the line was there.
    local opens
    opens=$("${env_here[@]}" gio mime "$type" 2>&1)
    grep -q "^Default application for .*$app\.desktop" <<<"$opens" ||
        fail "gio opens $type with no desktop entry of $app: $opens"
}
