# Sourced by InstallTreeTest.sh and PackageTest.sh, with their arguments
# BUILD_DIR APP_ID: sets build and app, a temporary folder $work that goes
# when the test ends, fail() that counts a failure and goes on, finish() that
# ends the test, and installed_files, what an install of the build holds,
# relative to its prefix.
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
    share/doc/quillet/copyright
    share/doc/quillet/changelog.gz
)
for size in "${icon_sizes[@]}"; do
    installed_files+=("share/icons/hicolor/${size}x${size}/apps/$app.png")
done
