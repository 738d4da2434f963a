#!/usr/bin/env bash
# Makes the Debian package of the build with CPack and checks it: the files
# a desktop needs under /usr, owned by root, and dependencies on the shared
# libraries that dpkg-shlibdeps found in the programs.
#
#   PackageTest.sh BUILD_DIR APP_ID
source "$(dirname "$0")/InstallChecks.sh" "$@"
out=$work

(cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1) ||
    { cat "$out/cpack.log" >&2; echo "FAIL: cpack" >&2; exit 1; }
debs=("$out"/quillet_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: no single package" >&2; exit 1; }
deb=${debs[0]}

contents=$(dpkg-deb --contents "$deb") || { echo "FAIL: dpkg-deb --contents" >&2; exit 1; }
files=$(echo "$contents" | awk '{ print $NF }')
for file in "${installed_files[@]}"; do
    echo "$files" | grep -qxF "./usr/$file" || fail "the package lacks /usr/$file"
done
# Nothing outside /usr, and every entry root's.
outside=$(echo "$files" | grep -v '^\./usr/')
[ -z "$outside" ] || fail "files outside /usr: $outside"
foreign=$(echo "$contents" | awk '$2 != "root/root" { print $NF }')
[ -z "$foreign" ] || fail "not owned by root: $foreign"
# The programs as installed: executable by all.
for program in quillet quillet-mst; do
    echo "$contents" | grep -Eq "^-rwxr-xr-x .* \./usr/bin/$program$" || fail "/usr/bin/$program is not mode 755"
done

[ "$(dpkg-deb -f "$deb" Package)" = quillet ] || fail "the package is not named quillet"
depends=$(dpkg-deb -f "$deb" Depends)
depended=$(echo "$depends" | tr ',' '\n' | sed 's/^ *//; s/[ (].*//')
for library in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
    echo "$depended" | grep -qxF "$library" || fail "Depends lacks $library: $depends"
done

finish "The package holds what it should: $(basename "$deb")"
