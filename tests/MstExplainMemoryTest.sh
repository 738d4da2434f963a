#!/usr/bin/env bash
# quillet-mst --explain ALGORITHM on a path of 20,000 vertices with 40,000
# chords, under an address-space limit of LIMIT_KB (or none, for a sanitizer
# build, which reserves far more address space than it uses). Kruskal's and
# reverse-delete's output is over a gigabyte (each chord's line names the path
# between its ends), so it must stream; Borůvka's names every choice, and its
# record must stay the size of the vertices.
#   kruskal: every path edge taken, every chord skipped via the path between
#     its ends, then the hanging edge taken last;
#   reverse-delete: the hanging edge kept first, every chord deleted via the
#     path between its ends, then every path edge kept;
#   boruvka: rounds in order, every choice a path edge or the hanging edge,
#     never a chord, and a tree edge for every vertex but one.
# Arguments: QUILLET_MST LIMIT_KB|none kruskal|reverse-delete|boruvka
set -uo pipefail
mst=$1
limit=$2
algorithm=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The path v0 - v1 - ... - v19999 at weight 1, chords of weight 2 between
# vertices at least two apart (no pair twice), and a last vertex w hung from
# v0 at weight 3, so that Kruskal's run looks at every chord before its last
# take.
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

common='
    function index_of(name) { return substr(name, 2) + 0 }
    function apart(x, y) { return x > y ? x - y : y - x }
    function hanging(a, b) { return (a == "v0" && b == "w") || (a == "w" && b == "v0") }
    function bad(what) { if (!failed) print "FAIL: " what; failed = 1 }
    /^status / { status = $2; next }
'
case $algorithm in
kruskal)
    check='
    $1 == "take" && $4 == 3 {
        if (skips != 40000 || !hanging($2, $3)) bad("a last take out of place: " $0)
        last++
        next
    }
    $1 == "take" {
        takes++
        if (skips) bad("a path edge taken after a chord: " $0)
        if ($4 != 1 || apart(index_of($2), index_of($3)) != 1) bad("a take that is not a path edge: " $0)
        next
    }
    $1 == "skip" {
        skips++
        if ($4 != 2 || $5 != "via") bad("a skip that is not a chord: " substr($0, 1, 80))
        if (NF - 5 != apart(index_of($2), index_of($3)) + 1 || $6 != $2 || $NF != $3) bad("a cycle that is not the path: " substr($0, 1, 80))
        next
    }
    { bad("an unexpected line: " substr($0, 1, 80)) }
    END {
        if (status != 0) { print "FAIL: quillet-mst ended with status " status; failed = 1 }
        if (takes != 19999 || skips != 40000 || last != 1) { print "FAIL: " takes " takes, " skips " skips and " last " last take"; failed = 1 }
        if (failed) exit 1
        print "streamed " takes " takes, " skips " skips and the last take"
    }'
    ;;
reverse-delete)
    check='
    $1 == "keep" && $4 == 3 {
        if (lines || !hanging($2, $3)) bad("the hanging edge out of place: " $0)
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
    END {
        if (status != 0) { print "FAIL: quillet-mst ended with status " status; failed = 1 }
        if (first != 1 || deletes != 40000 || keeps != 19999) { print "FAIL: " first " hanging, " deletes " deletes and " keeps " keeps"; failed = 1 }
        if (failed) exit 1
        print "streamed the hanging edge, " deletes " deletes and " keeps " keeps"
    }'
    ;;
boruvka)
    # Every component has a path edge leaving it until one holds the whole
    # path, so no chord is ever the lightest; w has only its own edge.
    check='
    $1 == "round" {
        if (NF != 2 || $2 != rounds + 1) bad("a round out of order: " $0)
        rounds++
        next
    }
    $1 == "take" || $1 == "same" {
        if (!rounds || NF != 4) bad("a choice out of place: " $0)
        if ($4 == 3 ? !hanging($2, $3) : ($4 != 1 || apart(index_of($2), index_of($3)) != 1)) bad("a choice that is neither a path edge nor the hanging edge: " $0)
        if ($1 == "take") { takes++; took[rounds "," $2 "," $3] = 1 }
        else if (!((rounds "," $3 "," $2) in took)) bad("a choice made already that no one made in its round: " $0)
        next
    }
    { bad("an unexpected line: " substr($0, 1, 80)) }
    END {
        if (status != 0) { print "FAIL: quillet-mst ended with status " status; failed = 1 }
        if (takes != 20000 || rounds < 2 || rounds > 15) { print "FAIL: " takes " tree edges in " rounds " rounds"; failed = 1 }
        if (failed) exit 1
        print "wrote " rounds " rounds and " takes " tree edges"
    }'
    ;;
*)
    echo "unknown algorithm: $algorithm" >&2
    exit 2
    ;;
esac

(
    [ "$limit" = none ] || ulimit -v "$limit"
    "$mst" --explain "$algorithm" "$work/chords.txt"
    echo "status $?"
) 2> "$work/err" | awk "$common$check"
result=$?
if [ $result -ne 0 ]; then
    head -c 2000 "$work/err" >&2
    exit 1
fi
