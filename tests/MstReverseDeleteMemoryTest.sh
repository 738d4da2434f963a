#!/usr/bin/env bash
# quillet-mst --explain reverse-delete on a path of 20,000 vertices with
# 40,000 chords, under an address-space limit of LIMIT_KB (or none, for a
# sanitizer build). The output (over a gigabyte: each chord's line names the
# path between its ends) must stream: the hanging edge kept first, every
# chord deleted via the path between its ends, then every path edge kept.
# Arguments: QUILLET_MST LIMIT_KB|none
set -uo pipefail
mst=$1
limit=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The path v0 - v1 - ... - v19999 at weight 1, chords of weight 2 between
# vertices at least two apart (no pair twice), and w hung from v0 at weight 3.
awk 'BEGIN {
    n = 20000; srand(20261226)
    for (i = 0; i + 1 < n; i++) print "v" i, "v" (i + 1), 1
    while (made < 40000) {
        a = int(rand() * n); b = int(rand() * n)
        if (a > b) { t = a; a = b; b = t }
        if (b - a < 2 || (a "," b) in seen) continue
        seen[a "," b] = 1; made++
        print "v" a, "v" b, 2
    }
    print "v0 w 3"
}' > "$work/chords.txt"

(
    [ "$limit" = none ] || ulimit -v "$limit"
    "$mst" --explain reverse-delete "$work/chords.txt"
    echo "status $?"
) 2> "$work/err" | awk '
    function index_of(name) { return substr(name, 2) + 0 }
    function apart(x, y) { return x > y ? x - y : y - x }
    /^status / { status = $2; next }
    $1 == "keep" && $4 == 3 {
        if (lines || !(($2 == "v0" && $3 == "w") || ($2 == "w" && $3 == "v0"))) bad("the hanging edge out of place: " $0)
        first++; lines++
        next
    }
    $1 == "delete" {
        deletes++; lines++
        if (keeps) bad("a chord deleted after a path edge was kept: " substr($0, 1, 80))
        if ($4 != 2 || $5 != "via") bad("a delete that is not a chord: " substr($0, 1, 80))
        if (NF - 5 != apart(index_of($2), index_of($3)) + 1 || $6 != $2 || $NF != $3) bad("a path that is not the one between its ends: " substr($0, 1, 80))
        # Every hop a path edge: the path holds exactly the vertices between
        # its ends, so its middle vertex is the one halfway.
        mid = 6 + int((NF - 6) / 2)
        if (apart(index_of($mid), index_of($2)) != mid - 6) bad("a path that leaves the path: " substr($0, 1, 80))
        next
    }
    $1 == "keep" {
        keeps++; lines++
        if (NF != 4 || $4 != 1 || apart(index_of($2), index_of($3)) != 1) bad("a keep that is not a path edge: " $0)
        next
    }
    { bad("an unexpected line: " substr($0, 1, 80)) }
    function bad(what) { if (!failed) print "FAIL: " what; failed = 1 }
    END {
        if (status != 0) { print "FAIL: quillet-mst ended with status " status; failed = 1 }
        if (first != 1 || deletes != 40000 || keeps != 19999) { print "FAIL: " first " hanging, " deletes " deletes and " keeps " keeps"; failed = 1 }
        if (failed) exit 1
        print "streamed the hanging edge, " deletes " deletes and " keeps " keeps"
    }'
result=$?
if [ $result -ne 0 ]; then
    head -c 2000 "$work/err" >&2
    exit 1
fi
