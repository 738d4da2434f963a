#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what the desktop
# reads there: every file in place, each checked by the desktop's own tool,
# and the files agreeing with each other (the entry's type is the MIME
# package's, its icon and program are installed).
#
#   InstallTreeTest.sh BUILD_DIR APP_ID
source "$(dirname "$0")/InstallChecks.sh" "$@"
prefix=$work

cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install" >&2; exit 1; }

share=$prefix/share
for file in "${installed_files[@]}"; do
    [ -s "$prefix/$file" ] || fail "$file is missing or empty"
done
for program in quillet quillet-mst; do
    [ -x "$prefix/bin/$program" ] || fail "bin/$program is not executable"
done

# Each PNG is as large as the folder it sits in says (width and height are
# the big-endian words at bytes 16 and 20 of the PNG header).
for size in "${icon_sizes[@]}"; do
    png=$share/icons/hicolor/${size}x${size}/apps/$app.png
    [ -f "$png" ] || continue
    read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
        awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
    [ "$width x $height" = "$size x $size" ] || fail "the ${size}x${size} icon is $width x $height"
done
xmllint --noout "$share/icons/hicolor/scalable/apps/$app.svg" || fail "the SVG icon is not well-formed"

entry=$share/applications/$app.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate"
appstreamcli validate --no-net "$share/metainfo/$app.metainfo.xml" || fail "appstreamcli validate"
xmllint --noout "$share/mime/packages/$app.xml" || fail "xmllint of the MIME package"

# The MIME package as the desktop's database reads it: *.gra is the type
# that the desktop entry opens.
XDG_DATA_DIRS=$share update-mime-database "$share/mime" || fail "update-mime-database"
type=$(grep -E ':\*\.gra$' "$share/mime/globs2" 2>/dev/null | cut -d: -f2)
[ -n "$type" ] || fail "the MIME database has no type for *.gra"
grep -qx "MimeType=$type;" "$entry" || fail "the desktop entry does not open $type"
grep -qx "Icon=$app" "$entry" || fail "the desktop entry's icon is not $app"
# The same with the system's own MIME packages beside the program's, as a
# desktop that has both installed sees them.
system=$work/system
mkdir -p "$system/mime/packages" "$system/applications"
cp /usr/share/mime/packages/*.xml "$system/mime/packages/"
cp "$share/mime/packages/$app.xml" "$system/mime/packages/"
cp "$entry" "$system/applications/"
update-mime-database "$system/mime" >/dev/null 2>&1 || fail "update-mime-database with the system's packages"
update-desktop-database "$system/applications" || fail "update-desktop-database"
check_gra_opens_here "$system" "$prefix/bin"
exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[ -x "$prefix/bin/$exec_program" ] || fail "the desktop entry runs $exec_program, which is not installed"
grep -q "<launchable type=\"desktop-id\">$app.desktop</launchable>" "$share/metainfo/$app.metainfo.xml" ||
    fail "the metainfo does not launch the desktop entry"

# Manual pages that groff reads without a warning.
for page in quillet quillet-mst; do
    warnings=$(zcat "$share/man/man1/$page.1.gz" | groff -man -ww -z 2>&1)
    [ -z "$warnings" ] || fail "$page.1: $warnings"
done

# Every mode and option of quillet-mst (each "--word" the program's source
# names) in its usage text and in its manual page as man shows it.
usage=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/quillet-mst" 2>&1 >/dev/null)
manual=$(zcat "$share/man/man1/quillet-mst.1.gz" | groff -man -Tascii -P-cbou 2>/dev/null)
flags=$(grep -o '"--[a-z-]*' "$(dirname "$0")/../QuilletMst.cpp" | tr -d '"' | sort -u)
[ -n "$flags" ] || fail "no option found in QuilletMst.cpp"
for flag in $flags; do
    grep -q -e "$flag\b" <<<"$usage" || fail "the usage text of quillet-mst lacks $flag"
    grep -q -e "$flag\b" <<<"$manual" || fail "the manual page of quillet-mst lacks $flag"
done

# The installed programs run from the prefix: quillet-mst on the installed
# sample, with no display; quillet prints its version.
for option in --kruskal --count; do
    report=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/quillet-mst" $option "$share/quillet/Default.gra") ||
        fail "the installed quillet-mst $option cannot read the installed sample"
    case $option in
    --kruskal) pattern='^[0-9]+ vertices$' ;;
    --count) pattern='^Minimal spanning trees: [0-9]+$' ;;
    esac
    echo "$report" | head -n 1 | grep -Eq "$pattern" || fail "quillet-mst $option printed: $report"
done
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/quillet" --version) || fail "quillet --version"
echo "$version" | grep -Eq '^quillet [0-9]+\.[0-9]+' || fail "quillet --version printed: $version"

finish "The install tree is complete and valid"
