#!/usr/bin/env bash
# Every .ts file holds a finished translation of every text in the sources:
# lupdate, run over the sources into copies of the .ts files, leaves no
# entry unfinished (a new or changed text arrives unfinished).
#   TranslationsCompleteTest.sh LUPDATE SOURCE_ROOT
set -euo pipefail
lupdate=$1
root=$2
source "$root/scripts/deps.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root"/translations/quillet_*.ts "$work/"
cd "$root"
"$lupdate" -silent -I "$root" -no-obsolete -locations none -extensions cpp,h \
    $(quillet_translated_sources) -ts "$work"/quillet_*.ts
status=0
for ts in "$work"/quillet_*.ts; do
    count=$(grep -c 'type="unfinished"' "$ts" || true)
    entries=$(grep -c '<source>' "$ts" || true)
    if [ "$entries" -eq 0 ]; then
        echo "$(basename "$ts"): no texts at all" >&2
        status=1
    fi
    if [ "$count" -ne 0 ]; then
        echo "$(basename "$ts"): $count of $entries texts without a finished translation:" >&2
        grep -B1 'type="unfinished"' "$ts" | grep '<source>' | head -20 >&2
        status=1
    fi
done
exit $status
