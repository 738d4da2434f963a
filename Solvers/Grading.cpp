/*
 * Grades a learner's steps by Kruskal's or Prim's rule, accepting a valid choice that is as light
 * as the lightest one. The constructor flattens the adjacency lists into entries_, sorts them by
 * weight and keeps a table from a vertex and position to the sorted place. The state rests on
 * steps_: Apply and StepBack edit it together with taken_, then Rebuild derives the trees and
 * Prim's joining order from it. Grading and the choice queries scan entries_ from the front, so
 * they depend on the weight order and on Rebuild having run after the last change.
 */
#include "Solvers/Grading.h"

#include "GraphStore/UTGraphSearch.h"
#include "Solvers/DisjointSets.h"
#include "Solvers/Index.h"
#include "Solvers/SpanningReport.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace {

// A name right-aligned in two characters, as "%2s" writes it.
std::string Padded(const std::string& name) {
    // Testing the length first also keeps 2 - size from wrapping for a longer name, which stays
    // whole.
    return name.size() < 2 ? std::string(2 - name.size(), ' ') + name : name;
}

// Stands for "no entry found" while a minimum is taken.
constexpr long long NoWeight = std::numeric_limits<long long>::max();

} // namespace

// A kind other than Prim is graded as Kruskal. The start is checked only for Prim on a graph with
// vertices, where it serves as an index.
TGrader::TGrader(const TGraphList& graph, TRunKind kind, int start)
    : graph_(graph), kind_(kind == TRunKind::Prim ? TRunKind::Prim : TRunKind::Kruskal),
      start_(start) {
    const int n = graph.Count();
    if (kind_ == TRunKind::Prim && n > 0 && (start < 0 || start >= n))
        throw EStringListError(start);
    // Running totals: vertex v's entries hold the scan slots from offset_[v] up to, but not
    // including, offset_[v + 1]. Lists of 2, 0 and 3 edges give 0, 2, 2, 5.
    offset_.assign(At(n) + 1, 0);
    for (int v = 0; v < n; ++v) {
        const TEdgeArray& edges = graph.Node(v)->Edges;
        offset_[At(v) + 1] = offset_[At(v)] + edges.size();
        for (std::size_t i = 0; i < edges.size(); ++i) {
            spanning::CheckFarEnd(edges[i], n);
            entries_.push_back({{v, static_cast<int>(i)}, v, edges[i].ToIndex, edges[i].Weight});
        }
    }
    // The run's order of preference; entries_ is in scan order before it.
    if (kind_ == TRunKind::Kruskal)
        std::stable_sort(entries_.begin(), entries_.end(),
                         [](const TFlatEntry& x, const TFlatEntry& y) {
                             // Ordering the ends makes both listings of an edge compare equal: 1
                             // to 3 and 3 to 1 of weight 4 share the key (4, 1, 3), and the stable
                             // sort leaves them in scan order.
                             return std::tuple(x.Weight, std::min(x.A, x.B), std::max(x.A, x.B)) <
                                    std::tuple(y.Weight, std::min(y.A, y.B), std::max(y.A, y.B));
                         });
    else
        std::stable_sort(
            entries_.begin(), entries_.end(),
            [](const TFlatEntry& x, const TFlatEntry& y) { return x.Weight < y.Weight; });
    // Sorting has moved the entries, so place_ maps a scan slot to its sorted place. With offsets
    // 0, 2, 2, 5, entry 1 of vertex 2 has slot 3, and place_[3] tells where it is now.
    place_.resize(entries_.size());
    for (std::size_t p = 0; p < entries_.size(); ++p) {
        const TEntryRef r = entries_[p].Ref;
        place_[offset_[At(r.Vertex)] + At(r.Entry)] = p;
    }
    taken_.assign(entries_.size(), false);

    // Each successful join merges two parts, so `joins` ends as the vertices less the connected
    // parts, in whatever order the entries come: six vertices in two parts give 4.
    TDisjointSets parts(n);
    int joins = 0;
    for (const TFlatEntry& e : entries_)
        joins += parts.Join(e.A, e.B) ? 1 : 0;
    if (kind_ == TRunKind::Kruskal) {
        needed_ = At(joins);
    } else if (n > 0) {
        // Prim's cannot leave the start's part, so it needs one step for each other vertex there.
        const int root = parts.Find(start_);
        for (int v = 0; v < n; ++v)
            needed_ += v != start_ && parts.Find(v) == root ? 1 : 0;
    }
    // With no steps yet this makes each vertex its own tree, the labels Grade needs from its first
    // call.
    Rebuild();
}

// Gives -1 for a reference outside the graph. The bound at the next vertex's offset matters:
// without it, position 2 in a list of 2 would land on a later vertex's entries.
long long TGrader::PlaceOf(TEntryRef entry) const {
    if (entry.Vertex < 0 || At(entry.Vertex) + 1 >= offset_.size() || entry.Entry < 0)
        return -1;
    const std::size_t k = offset_[At(entry.Vertex)] + At(entry.Entry);
    if (k >= offset_[At(entry.Vertex) + 1])
        return -1;
    return static_cast<long long>(place_[k]);
}

// Prim's tree is the set that carries the start's label. Kruskal's has no single tree, so there a
// vertex counts once a step touches it.
bool TGrader::InTree(int v) const {
    if (kind_ == TRunKind::Prim)
        return !tree_.empty() && tree_[At(v)] == tree_[At(start_)];
    return std::any_of(steps_.begin(), steps_.end(), [&](TEntryRef r) {
        const TFlatEntry& e = entries_[At(PlaceOf(r))];
        return e.A == v || e.B == v;
    });
}

bool TGrader::Valid(const TFlatEntry& e) const {
    if (kind_ == TRunKind::Prim)
        return Crossing(e);
    // A loop, or an edge already taken, has both ends under one label, so neither is valid.
    return tree_[At(e.A)] != tree_[At(e.B)];
}

// Works everything out anew from steps_. The union-find cannot undo a join, so StepBack depends on
// this full pass.
void TGrader::Rebuild() {
    const int n = graph_.Count();
    TDisjointSets forest(n);
    for (const TEntryRef r : steps_) {
        const TFlatEntry& e = entries_[At(PlaceOf(r))];
        forest.Join(e.A, e.B);
    }
    tree_.assign(At(n), -1);
    std::vector<std::int32_t> lowest(At(n), -1);
    // Vertices come in rising order, so the first one met in a set is its lowest and labels the
    // whole set: 2, 5 and 7 together all get 2.
    for (int v = 0; v < n; ++v) {
        std::int32_t& low = lowest[At(forest.Find(v))];
        if (low < 0)
            low = v;
        tree_[At(v)] = low;
    }
    if (kind_ == TRunKind::Prim) {
        joined_.clear();
        if (n == 0)
            return;
        std::vector<bool> in(At(n), false);
        joined_.push_back(start_);
        in[At(start_)] = true;
        for (const TEntryRef r : steps_) {
            const TFlatEntry& e = entries_[At(PlaceOf(r))];
            // The end not yet in the tree is the new one, which holds only when steps are replayed
            // in order. After the start, joined_[k + 1] belongs to step k; StartDistances relies
            // on that.
            const std::int32_t joins = in[At(e.A)] ? e.B : e.A;
            in[At(joins)] = true;
            joined_.push_back(joins);
        }
    }
}

// The order of the tests matters: with no valid entry left the answer is Done even for an edge
// that would close a cycle, and weights are compared only once the entry is known to be valid.
TGrade TGrader::Grade(TEntryRef entry) const {
    TGrade grade;
    grade.Entry = entry;
    const long long place = PlaceOf(entry);
    if (place < 0)
        return grade;
    const TFlatEntry& e = entries_[At(place)];
    // In weight order the first valid entry is a lightest one. Against a best of 3, another valid
    // entry of 3 is Ok and one of 4 is Lighter.
    const auto best = std::find_if(entries_.begin(), entries_.end(),
                                   [&](const TFlatEntry& x) { return Valid(x); });
    if (best == entries_.end()) {
        grade.Verdict = TVerdict::Done;
    } else if (kind_ == TRunKind::Kruskal ? tree_[At(e.A)] == tree_[At(e.B)]
                                          : InTree(e.A) && InTree(e.B)) {
        grade.Verdict = TVerdict::Cycle;
        grade.Path = TreePath(e.A, e.B);
    } else if (kind_ == TRunKind::Prim && !InTree(e.A) && !InTree(e.B)) {
        grade.Verdict = TVerdict::Detached;
    } else if (e.Weight > best->Weight) {
        grade.Verdict = TVerdict::Lighter;
        grade.Lightest = best->Ref;
    } else {
        grade.Verdict = TVerdict::Ok;
    }
    if (grade.Verdict != TVerdict::Ok && grade.Verdict != TVerdict::Done)
        grade.Misconception = Explain(e);
    return grade;
}

// Looks for a simpler rule that would have picked this entry. The first match wins, so an entry
// that fits several rules gets the earliest.
TMisconception TGrader::Explain(const TFlatEntry& e) const {
    const bool prim = kind_ == TRunKind::Prim;
    // The least weight among the entries not taken that pass the filter.
    const auto least = [&](auto&& passes) {
        long long w = NoWeight;
        for (std::size_t p = 0; p < entries_.size(); ++p)
            if (!taken_[p] && passes(entries_[p]))
                w = std::min<long long>(w, entries_[p].Weight);
        return w;
    };

    const auto atTree = [&](const TFlatEntry& x) { return InTree(x.A) || InTree(x.B); };
    // The lightest valid entry is itself untaken, so an entry graded Lighter cannot equal this
    // minimum; a match comes from one that closes a cycle.
    if ((!prim || atTree(e)) &&
        e.Weight == least([&](const TFlatEntry& x) { return !prim || atTree(x); }))
        return TMisconception::IgnoresCycles;

    if (prim && Crossing(e)) {
        // This is the start until a step is taken.
        const int last = joined_.back();
        const auto fromLast = [&](const TFlatEntry& x) {
            return Crossing(x) && (x.A == last || x.B == last);
        };
        if (fromLast(e) && e.Weight == least(fromLast))
            return TMisconception::NearestNeighbour;
    }

    // The minimum at each end covers its untaken entries whether or not they are valid.
    for (const int end : {e.A, e.B})
        if (e.Weight == least([&](const TFlatEntry& x) { return x.A == end || x.B == end; }))
            return TMisconception::LightestAtVertex;

    if (prim && Crossing(e)) {
        const std::vector<long long> distance = StartDistances();
        // The length from the start through this entry. With A–B of weight 5 taken from start A,
        // B–C of weight 4 reaches 9 but A–D of weight 6 reaches 6, so a shortest-path run would
        // prefer A–D.
        const auto reach = [&](const TFlatEntry& x) {
            return distance[At(InTree(x.A) ? x.A : x.B)] + x.Weight;
        };
        long long nearest = NoWeight;
        for (const TFlatEntry& x : entries_)
            if (Crossing(x))
                nearest = std::min(nearest, reach(x));
        if (reach(e) == nearest)
            return TMisconception::PathLength;
    }
    return TMisconception::None;
}

TGrade TGrader::Take(TEntryRef entry) {
    TGrade grade = Grade(entry);
    if (grade.Verdict == TVerdict::Ok)
        Apply(entry);
    return grade;
}

// Does not grade. It throws for an entry that does not exist, before changing anything, and
// otherwise relies on the caller: a Prim step that does not cross would put a wrong vertex in
// joined_.
void TGrader::Apply(TEntryRef entry) {
    const long long place = PlaceOf(entry);
    if (place < 0)
        throw EStringListError(entry.Vertex);
    steps_.push_back(entry);
    taken_[At(place)] = true;
    Rebuild();
}

bool TGrader::StepBack() {
    if (steps_.empty())
        return false;
    // The flag has to be cleared while the step is still there to name its entry.
    taken_[At(PlaceOf(steps_.back()))] = false;
    steps_.pop_back();
    Rebuild();
    return true;
}

long long TGrader::TreeWeight() const {
    long long sum = 0;
    for (const TEntryRef r : steps_)
        sum += entries_[At(PlaceOf(r))].Weight;
    return sum;
}

std::vector<TEntryRef> TGrader::ValidChoices() const {
    std::vector<TEntryRef> out;
    for (const TFlatEntry& e : entries_)
        if (Valid(e))
            out.push_back(e.Ref);
    return out;
}

std::vector<TEntryRef> TGrader::LightestChoices() const {
    std::vector<TEntryRef> out;
    for (const TFlatEntry& e : entries_) {
        if (!Valid(e))
            continue;
        // Entries are sorted by weight, so the first heavier valid one ends the search: valid
        // weights 3, 3, 5 yield two choices.
        if (!out.empty() && e.Weight > entries_[At(PlaceOf(out.front()))].Weight)
            break;
        out.push_back(e.Ref);
    }
    return out;
}

bool TGrader::Done() const {
    return std::none_of(entries_.begin(), entries_.end(),
                        [&](const TFlatEntry& e) { return Valid(e); });
}

// Returns the vertices from `from` to `to`, both included. Equal ends give one vertex, which
// GradeSentence reads as a loop; ends in different trees give an empty path.
std::vector<std::int32_t> TGrader::TreePath(int from, int to) const {
    const std::size_t n = tree_.size();
    std::vector<std::vector<std::int32_t>> around(n);
    for (const TEntryRef r : steps_) {
        const TFlatEntry& e = entries_[At(PlaceOf(r))];
        around[At(e.A)].push_back(e.B);
        around[At(e.B)].push_back(e.A);
    }
    // A search from `to` leaves each vertex its step towards `to`.
    std::vector<std::int32_t> toward(n, -1);
    std::vector<std::int32_t> queue{to};
    // Pointing `to` at itself marks it as seen, so the search does not enter it again.
    toward[At(to)] = to;
    for (std::size_t k = 0; k < queue.size(); ++k)
        for (const std::int32_t w : around[At(queue[k])])
            if (toward[At(w)] < 0) {
                toward[At(w)] = queue[k];
                queue.push_back(w);
            }
    std::vector<std::int32_t> path;
    if (toward[At(from)] < 0)
        return path;
    // The comma pushes v before the test, so `to` is in the path when the loop stops.
    for (std::int32_t v = from; path.push_back(v), v != to;)
        v = toward[At(v)];
    return path;
}

// Meant for Prim's, as it reads joined_. Vertices outside the tree keep 0, so a caller should read
// only those inside, as Explain does for the tree end of a crossing entry.
std::vector<long long> TGrader::StartDistances() const {
    std::vector<long long> distance(tree_.size(), 0);
    // Each step joins one new vertex to one already there, in order.
    for (std::size_t k = 0; k < steps_.size(); ++k) {
        const TFlatEntry& e = entries_[At(PlaceOf(steps_[k]))];
        const std::int32_t joins = joined_[k + 1];
        const std::int32_t from = joins == e.A ? e.B : e.A;
        distance[At(joins)] = distance[At(from)] + e.Weight;
    }
    return distance;
}

std::string TGrader::LineFor(TEntryRef entry) const {
    const TFlatEntry& e = entries_[At(PlaceOf(entry))];
    if (kind_ == TRunKind::Kruskal) {
        const int low = std::min(e.A, e.B);
        const int high = std::max(e.A, e.B);
        return "(Connect " + Padded(graph_.Get(low)) + " to " + Padded(graph_.Get(high)) +
               ", Weight " + std::to_string(e.Weight) + ")";
    }
    // Ask before the step is applied: afterwards both ends are in the tree, and e.A would be named
    // first whichever end had joined.
    const int treeSide = InTree(e.A) ? e.A : e.B;
    const int joins = treeSide == e.A ? e.B : e.A;
    return "Connect " + graph_.Get(treeSide) + " to " + graph_.Get(joins) + ", Weight " +
           std::to_string(e.Weight);
}

TStepMarks TGrader::MarksFor(TEntryRef entry) const {
    TStepMarks marks;
    const TFlatEntry& e = entries_[At(PlaceOf(entry))];
    if (kind_ == TRunKind::Prim) {
        marks.push_back(entry);
        return marks;
    }
    // Kruskal's marks the edge at both of its ends; a position of -1 means that end's list has no
    // entry to mark.
    std::vector<TEdgeEntries> pair{{std::min(e.A, e.B), std::max(e.A, e.B), -1, -1}};
    graph_.FindEdgeEntries(pair);
    if (pair[0].AtA >= 0)
        marks.push_back({pair[0].A, pair[0].AtA});
    if (pair[0].AtB >= 0)
        marks.push_back({pair[0].B, pair[0].AtB});
    return marks;
}

const char* MisconceptionTag(TMisconception misconception) {
    switch (misconception) {
    case TMisconception::None:
        return "";
    case TMisconception::IgnoresCycles:
        return "ignores-cycles";
    case TMisconception::NearestNeighbour:
        return "nearest-neighbour";
    case TMisconception::LightestAtVertex:
        return "lightest-at-a-vertex";
    case TMisconception::PathLength:
        return "path-length";
    }
    return "";
}
