/*
 * Edits, searches and indexes a graph held as named vertices with arrays of outgoing entries.
 * Entries name their ends by list position, so positions must hold still while entries exist: new
 * vertices then go at the end in name order, and a deletion renumbers what remains. Adding an edge
 * sorts and numbers the vertices first when Indexed is unset. EndsIndex builds a flat snapshot of
 * the arcs on demand and shares it; edits to entries or positions drop it, and a comparison
 * catches entries changed directly in the arrays.
 */
#include "GraphStore/UTGraphSearch.h"

#include "Utility/UGeometry.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <utility>

TEdgeArray& TEdgeArray::operator=(const TEdgeArray& other) {
    if (this != &other)
        Assign(other.begin(), other.end());
    return *this;
}

TEdgeArray& TEdgeArray::operator=(TEdgeArray&& other) {
    if (this == &other)
        return *this;
    // A lent array's storage belongs to a block elsewhere, so its pointer cannot be taken over;
    // the entries are copied and the source keeps its own. This path allocates, so a move can
    // throw.
    if (other.lent_) {
        Assign(other.begin(), other.end());
        return *this;
    }
    Release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    capacity_ = other.capacity_;
    other.capacity_ = 0;
    return *this;
}

TEdge& TEdgeArray::at(size_type i) {
    if (i >= size_)
        throw std::out_of_range("TEdgeArray::at");
    return data_[i];
}

void TEdgeArray::reserve(size_type room) {
    if (room > capacity_)
        MoveTo(static_cast<std::uint32_t>(room));
}

void TEdgeArray::push_back(const TEdge& edge) {
    // Room goes 0, 1, 2, 4 and so on; the 1 is needed because doubling zero gives no room.
    if (size_ == capacity_)
        MoveTo(std::max<std::uint32_t>(2 * capacity_, 1));
    std::construct_at(data_ + size_, edge);
    ++size_;
}

TEdgeArray::iterator TEdgeArray::erase(const_iterator position) {
    const auto at = static_cast<std::size_t>(position - data_);
    std::copy(data_ + at + 1, data_ + size_, data_ + at);
    --size_;
    return data_ + at;
}

bool operator==(const TEdgeArray& a, const TEdgeArray& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

// Borrows a run of entries without copying. Capacity equals the count, so an append to a full run
// goes through MoveTo into storage of its own instead of overwriting the next vertex's run in the
// shared block.
void TEdgeArray::Lend(TEdge* entries, std::uint32_t count) {
    Release();
    data_ = entries;
    size_ = count;
    capacity_ = count;
    lent_ = 1;
}

void TEdgeArray::Assign(const TEdge* first, const TEdge* last) {
    const auto count = static_cast<std::uint32_t>(last - first);
    TEdge* copy = count == 0 ? nullptr : std::allocator<TEdge>().allocate(count);
    std::uninitialized_copy(first, last, copy);
    // Released after the copy is made: if the allocation throws, the old entries are still in
    // place.
    Release();
    data_ = copy;
    size_ = count;
    capacity_ = count;
}

// Needs room for at least size_ entries. size_ is not set again here, so it has to survive
// Release.
void TEdgeArray::MoveTo(std::uint32_t room) {
    TEdge* moved = room == 0 ? nullptr : std::allocator<TEdge>().allocate(room);
    // TEdge is trivially copyable: the slots past the entries need no
    // constructing before they are assigned.
    std::uninitialized_copy(data_, data_ + size_, moved);
    Release();
    data_ = moved;
    capacity_ = room;
}

void TEdgeArray::Free() {
    // The allocator must get back the count it was asked for, so capacity_ has to be the exact
    // allocated size, not the number of entries in use.
    std::allocator<TEdge>().deallocate(data_, capacity_);
}

namespace {

// An entry's far end and weight, side by side in the entry, as one number.
std::uint64_t MadeOf(const TEdge& e) {
    // The eight bytes copied from ToIndex on must run straight into Weight. The number depends on
    // the machine's byte order, which does no harm as it is just compared for equality.
    static_assert(offsetof(TEdge, Weight) == offsetof(TEdge, ToIndex) + 4);
    std::uint64_t made;
    std::memcpy(&made, &e.ToIndex, sizeof made);
    return made;
}

} // namespace

TEndsIndex::TEndsIndex(const TGraphList& graph) {
    const auto at = [](std::int32_t i) { return static_cast<std::size_t>(i); };
    const int n = graph.Count();
    firstId_.resize(at(n) + 1);
    // Counted two places up, filled one place up: once filled, the arcs
    // around v start at firstArc_[v] and end at firstArc_[v + 1]. Filled
    // owner by owner, each run holds its entries in scan order.
    std::vector<std::uint32_t> first(at(n) + 2, 0);
    std::uint32_t id = 0, arcs = 0;
    for (int v = 0; v < n; ++v) {
        firstId_[at(v)] = id;
        const TEdgeArray& edges = graph.Node(v)->Edges;
        for (const TEdge& e : edges) {
            // The unsigned cast makes one test catch both ends of the range: -1 becomes
            // 4294967295, which is never below n.
            if (static_cast<unsigned>(e.ToIndex) >= static_cast<unsigned>(n))
                throw EStringListError(e.ToIndex);
            // Summed by entry, so an edge with entries at both ends adds both weights, and a loop
            // adds its weight once though it makes no arc.
            weight_ += e.Weight;
            if (e.ToIndex != v) {
                ++first[at(e.ToIndex) + 2];
                ++first[at(v) + 2];
                arcs += 2;
            }
        }
        id += static_cast<std::uint32_t>(edges.size());
    }
    firstId_[at(n)] = id;
    // With two vertices and one entry 0 to 1, the counts 0, 0, 1, 1 become 0, 0, 1, 2. Filling
    // from next, one place up, starts vertex 0 at arc 0 and vertex 1 at arc 1, and leaves 0, 1, 2,
    // 2; dropping the last gives the run bounds 0, 1, 2.
    for (std::size_t v = 2; v < at(n) + 2; ++v)
        first[v] += first[v - 1];

    arcs_.resize(arcs);
    made_.resize(id);
    std::uint32_t* const next = first.data() + 1;
    id = 0;
    for (int v = 0; v < n; ++v) {
        // Kept in a register: the stores to arcs_ could alias next[v].
        std::uint32_t own = next[at(v)];
        for (const TEdge& e : graph.Node(v)->Edges) {
            if (e.ToIndex != v) {
                arcs_[own++] = {e.ToIndex, e.Weight, id};
                // The far end differs from v here, so this never advances next[v], and the copy in
                // own stays right until it is written back.
                arcs_[next[at(e.ToIndex)]++] = {v, e.Weight, id};
            }
            made_[id++] = MadeOf(e);
        }
        next[at(v)] = own;
    }
    first.pop_back();
    firstArc_ = std::move(first);
}

// Compares vertex count, entry counts, far ends and weights. Positions, distances and tree marks
// are not compared, so changing those leaves an index valid.
bool TEndsIndex::Matches(const TGraphList& graph) const {
    const int n = graph.Count();
    if (n != Vertices())
        return false;
    for (int v = 0; v < n; ++v) {
        const TEdgeArray& edges = graph.Node(v)->Edges;
        std::uint32_t id = FirstId(v);
        if (edges.size() != FirstId(v + 1) - id)
            return false;
        // One test a vertex: a branch an entry would cost more than the reads.
        std::uint64_t differ = 0;
        for (const TEdge& e : edges)
            differ |= made_[id++] ^ MadeOf(e);
        if (differ != 0)
            return false;
    }
    return true;
}

// The lock covers just the reading and storing of the pointer; comparing and building run outside
// it. Two threads may therefore both build, and the later one is kept. Callers share ownership, so
// DropEndsIndex cannot free an index still in use.
std::shared_ptr<const TEndsIndex> TGraphList::EndsIndex() const {
    std::shared_ptr<const TEndsIndex> kept;
    {
        const std::lock_guard<std::mutex> hold(endsLock_);
        kept = ends_;
    }
    if (kept && kept->Matches(*this))
        return kept;
    auto made = std::make_shared<const TEndsIndex>(*this);
    const std::lock_guard<std::mutex> hold(endsLock_);
    ends_ = made;
    return made;
}

void TGraphList::DropEndsIndex() {
    const std::lock_guard<std::mutex> hold(endsLock_);
    ends_.reset();
}

TGraphList::~TGraphList() {
    // The vertices and arrays may borrow from nodeBlock_ and entryBlock_, so they must go before
    // the members are destroyed, which happens after this body.
    Clear();
}

void TNode::AppendEdge(const TEdge& edge) {
    // Grows by the fixed step RoomGrowth, so push_back finds room and does not double the array.
    if (Edges.size() == Edges.capacity())
        Edges.reserve(Edges.capacity() + RoomGrowth);
    Edges.push_back(edge);
}

bool TGraphList::AddNode(const std::string& name, std::int32_t x, std::int32_t y) {
    // While entries exist their indices rely on name order, so a new vertex
    // must be able to go at the end without breaking it.
    if (Count() > 0 && EdgeTotal != 0 && CompareText(name, Get(Count() - 1)) <= 0) {
        if (ShowMessage)
            ShowMessage(NotAddedMessage);
        return false;
    }
    auto node = std::make_unique<TNode>();
    node->X = x;
    node->Y = y;
    TNode* raw = node.get();
    raw->Index = AddObject(name, std::move(node));
    // The next AddEdgePair will sort. With entries present the new name is already the greatest,
    // so that sort moves no vertex that entries refer to.
    Indexed = false;
    DropEndsIndex();
    return true;
}

void TGraphList::RemoveEntryAt(TNode& node, std::size_t position) {
    node.Edges.erase(node.Edges.begin() + static_cast<std::ptrdiff_t>(position));
    --EdgeTotal;
    DropEndsIndex();
}

bool TGraphList::DeleteNode(std::string_view name) {
    int index = 0;
    if (!Find(name, index))
        return false;
    DeleteNodeAt(index);
    return true;
}

void TGraphList::DeleteNodeAt(int d) {
    CheckIndex(d);
    DropEndsIndex();
    for (int i = 0; i < Count(); ++i) {
        TNode& node = *Node(i);
        std::size_t e = 0;
        while (e < node.Edges.size()) {
            TEdge& edge = node.Edges[e];
            if (edge.ToIndex == d) {
                RemoveEntryAt(node, e);
                // The erase has moved the following entry into place e, so e must not advance.
                continue;
            }
            if (edge.FromIndex > d)
                --edge.FromIndex;
            // Positions above d close up by one: with d = 1, an entry from 2 to 3 becomes one from
            // 1 to 2.
            if (edge.ToIndex > d)
                --edge.ToIndex;
            ++e;
        }
        if (node.Index > d)
            --node.Index;
    }
    // Loops at d were already removed and counted in the pass above, so this takes off just d's
    // other entries. It must precede Delete, which removes the vertex.
    EdgeTotal -= Node(d)->EdgeCount();
    Delete(d);
}

bool TGraphList::MoveNode(std::string_view name, std::int32_t x, std::int32_t y) {
    int index = 0;
    if (!Find(name, index))
        return false;
    MoveNodeAt(index, x, y);
    return true;
}

// The ends index holds no positions, so it is not dropped here.
void TGraphList::MoveNodeAt(int index, std::int32_t x, std::int32_t y) {
    TNode& node = *Node(index);
    node.X = x;
    node.Y = y;
}

// Where squares overlap, the vertex latest in the list wins. The bounds are exclusive: with
// halfSide 10, a vertex at 100 is hit from 91 to 109. The 64-bit differences cannot overflow.
TNode* TGraphList::NodeAt(std::int32_t x, std::int32_t y, std::int32_t halfSide) const {
    for (int i = Count() - 1; i >= 0; --i) {
        TNode* node = Node(i);
        const std::int64_t dx = std::int64_t{x} - node->X;
        const std::int64_t dy = std::int64_t{y} - node->Y;
        if (-halfSide < dx && dx < halfSide && -halfSide < dy && dy < halfSide)
            return node;
    }
    return nullptr;
}

bool TGraphList::AddEdge(TNode* a, TNode* b, std::int32_t weight) {
    return AddEdgePair(a, b, weight, NoEdge);
}

// Either direction is skipped if its array already holds an entry to that far end, so no second
// one is added. Sorting comes first because it may change the Index values read from a and b.
bool TGraphList::AddEdgePair(TNode* a, TNode* b, std::int32_t weightAB, std::int32_t weightBA) {
    if (!Indexed)
        SortAndIndex();
    const std::int32_t ia = a->Index;
    const std::int32_t ib = b->Index;
    if (weightAB == NoEdge)
        return true;
    DropEndsIndex();

    auto holdsEntryTo = [](const TNode* from, std::int32_t to) {
        for (const TEdge& e : from->Edges)
            if (e.ToIndex == to)
                return true;
        return false;
    };
    const std::int32_t distance = PointDistance({a->X, a->Y}, {b->X, b->Y});

    bool forward = false;
    if (!holdsEntryTo(a, ib)) {
        a->AppendEdge({ia, ib, weightAB, distance, 0});
        ++EdgeTotal;
        forward = true;
    }
    if (weightBA == NoEdge)
        return forward;
    if (holdsEntryTo(b, ia))
        return false;
    b->AppendEdge({ib, ia, weightBA, distance, 0});
    ++EdgeTotal;
    return forward;
}

// On success entry points into the owner's array and is good until that array is reallocated or
// entries are erased; on failure it is left untouched.
bool TGraphList::FindEdge(const TNode* a, const TNode* b, TEdge*& entry) {
    TNode* owner = Node(a->Index);
    for (TEdge& e : owner->Edges) {
        if (e.ToIndex == b->Index) {
            entry = &e;
            return true;
        }
    }
    return false;
}

void TGraphList::DeleteEdge(const TEdge& edge) {
    TNode& owner = *Node(edge.FromIndex);
    for (std::size_t e = 0; e < owner.Edges.size(); ++e) {
        if (owner.Edges[e].ToIndex == edge.ToIndex) {
            RemoveEntryAt(owner, e);
            // The argument may be a reference to the entry just erased, so it must not be read
            // again.
            return;
        }
    }
}

bool TGraphList::SetWeight(int from, int to, std::int32_t weight) {
    std::vector<TEdgeEntries> edge{{from, to}};
    FindEdgeEntries(edge);
    if (edge[0].AtA < 0)
        return false;
    Node(from)->Edges[static_cast<std::size_t>(edge[0].AtA)].Weight = weight;
    DropEndsIndex();
    return true;
}

// Gives a copy of the first entry in scan order that is closer than the tolerance, not of the
// nearest one.
bool TGraphList::EdgeNear(std::int32_t x, std::int32_t y, std::int32_t tolerance,
                          TEdge& entry) const {
    for (int i = 0; i < Count(); ++i) {
        const TNode& from = *Node(i);
        for (const TEdge& e : from.Edges) {
            const TNode& to = *Node(e.ToIndex);
            const TLine segment{{from.X, from.Y}, {to.X, to.Y}};
            if (PointToSegmentDistance(segment, {x, y}) < tolerance) {
                entry = e;
                return true;
            }
        }
    }
    return false;
}

// AtA and AtB are written just where an entry is found, so callers must pass them in negative to
// recognise a miss. For a loop AtB is never written.
void TGraphList::FindEdgeEntries(std::vector<TEdgeEntries>& pairs) const {
    const auto at = [](std::int32_t i) { return static_cast<std::size_t>(i); };
    const int n = Count();
    for (const TEdgeEntries& p : pairs) {
        CheckIndex(p.A);
        CheckIndex(p.B);
    }
    // The pairs around each vertex, as (other end, 2 * pair + side): side 0
    // looks in A's array, side 1 in B's. A loop looks once.
    std::vector<std::int32_t> start(at(n) + 1, 0);
    for (const TEdgeEntries& p : pairs) {
        ++start[at(p.A) + 1];
        if (p.B != p.A)
            ++start[at(p.B) + 1];
    }
    for (std::size_t v = 0; v < at(n); ++v)
        start[v + 1] += start[v];
    std::vector<std::pair<std::int32_t, std::int32_t>> around(at(start[at(n)]));
    std::vector<std::int32_t> fill(start.begin(), start.end() - 1);
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        const auto code = static_cast<std::int32_t>(2 * k);
        around[at(fill[at(pairs[k].A)]++)] = {pairs[k].B, code};
        if (pairs[k].B != pairs[k].A)
            around[at(fill[at(pairs[k].B)]++)] = {pairs[k].A, code + 1};
    }

    // One pass over the arrays of the vertices that the pairs touch; the
    // first entry to each wanted far end is the one taken, for every pair
    // that wants it (the same edge may be asked for more than once).
    std::vector<std::int32_t> wanted(at(n), -1); // by far end: the last code looking for it
    std::vector<std::int32_t> sameEnd(2 * pairs.size(), -1); // the code before it, if any
    for (int u = 0; u < n; ++u) {
        const auto first = around.begin() + start[at(u)];
        const auto last = around.begin() + start[at(u) + 1];
        if (first == last)
            continue;
        for (auto it = first; it != last; ++it) {
            // Pairs wanting the same far end form a chain. For the pairs (0, 1) and (1, 0), vertex
            // 0 wants 1 under codes 0 and 3: wanted[1] is 3 and sameEnd[3] is 0, so one entry
            // fills the second pair's AtB and the first pair's AtA.
            sameEnd[at(it->second)] = wanted[at(it->first)];
            wanted[at(it->first)] = it->second;
        }
        const TEdgeArray& edges = Node(u)->Edges;
        for (std::size_t e = 0; e < edges.size(); ++e) {
            const std::int32_t to = edges[e].ToIndex;
            if (to < 0 || to >= n)
                continue;
            for (std::int32_t code = std::exchange(wanted[at(to)], -1); code >= 0;
                 code = sameEnd[at(code)]) {
                TEdgeEntries& p = pairs[at(code / 2)];
                (code % 2 == 0 ? p.AtA : p.AtB) = static_cast<std::int32_t>(e);
            }
        }
        // Wants that no entry met must be cleared, or the next vertex would answer them with its
        // own entries.
        for (auto it = first; it != last; ++it)
            wanted[at(it->first)] = -1;
    }
}

// Marks the entries at both ends where they exist; unknown names change nothing.
void TGraphList::MarkTreeEdge(std::string_view nameA, std::string_view nameB, std::uint8_t value) {
    int a = 0;
    int b = 0;
    if (!Find(nameA, a) || !Find(nameB, b))
        return;
    std::vector<TEdgeEntries> edge{{a, b}};
    FindEdgeEntries(edge);
    if (edge[0].AtA >= 0)
        Node(a)->Edges[static_cast<std::size_t>(edge[0].AtA)].InTree = value;
    if (edge[0].AtB >= 0)
        Node(b)->Edges[static_cast<std::size_t>(edge[0].AtB)].InTree = value;
}

void TGraphList::ClearTreeMarks() {
    for (int i = 0; i < Count(); ++i)
        for (TEdge& e : Node(i)->Edges)
            e.InTree = 0;
}

// Renumbers the vertices but not the ends inside entries, so it relies on the list being in name
// order already whenever entries exist. AddNode and Load keep to that.
void TGraphList::SortAndIndex() {
    DropEndsIndex();
    Sort();
    for (int i = 0; i < Count(); ++i)
        Node(i)->Index = i;
    Indexed = true;
}
