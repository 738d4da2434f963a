#!/usr/bin/env bash
# quillet-mst --explain kruskal on a path of 20,000 vertices with 40,000
# chords, under an address-space limit of LIMIT_KB (or none, for a sanitizer
# build, which reserves far more address space than it uses). The output
# (over a gigabyte: each chord's line names its whole cycle) must stream:
# every path edge taken, every chord skipped via the path between its ends.
# Arguments: QUILLET_MST LIMIT_KB|none
set -uo pipefail
mst=$1
limit=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The path v0 - v1 - ... - v19999 at weight 1, chords of weight 2 between
# vertices at least two apart (no pair twice), and a last vertex w hung from
# v0 at weight 3, so that the run looks at every chord before its last take.
awk 'BEGIN {
    n = 20000; srand(20261225)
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
    "$mst" --explain kruskal "$work/chords.txt"
    echo "status $?"
) 2> "$work/err" | awk '
    function index_of(name) { return substr(name, 2) + 0 }
    /^status / { status = $2; next }
    $1 == "take" && $4 == 3 {
        if (skips != 40000 || !(($2 == "v0" && $3 == "w") || ($2 == "w" && $3 == "v0"))) bad("a last take out of place: " $0)
        last++
        next
    }
    $1 == "take" {
        takes++
        if (skips) bad("a path edge taken after a chord: " $0)
        if ($4 != 1 || (index_of($2) - index_of($3))^2 != 1) bad("a take that is not a path edge: " $0)
        next
    }
    $1 == "skip" {
        skips++
        if ($4 != 2 || $5 != "via") bad("a skip that is not a chord: " substr($0, 1, 80))
        a = index_of($2); b = index_of($3)
        length_ = a > b ? a - b : b - a
        if (NF - 5 != length_ + 1 || $6 != $2 || $NF != $3) bad("a cycle that is not the path: " substr($0, 1, 80))
        next
    }
    { bad("an unexpected line: " substr($0, 1, 80)) }
    function bad(what) { if (!failed) print "FAIL: " what; failed = 1 }
    END {
        if (status != 0) { print "FAIL: quillet-mst ended with status " status; failed = 1 }
        if (takes != 19999 || skips != 40000 || last != 1) { print "FAIL: " takes " takes, " skips " skips and " last " last take"; failed = 1 }
        if (failed) exit 1
        print "streamed " takes " takes, " skips " skips and the last take"
    }'
result=$?
if [ $result -ne 0 ]; then
    head -c 2000 "$work/err" >&2
    exit 1
fi
