#pragma once

#include "Platform/StringList.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One edge entry. An edge is stored once, in the array of the vertex at which
// it was drawn; every reader treats it as joining its two ends both ways.
struct TEdge {
    std::int32_t FromIndex = 0; // position of the vertex whose array holds it
    std::int32_t ToIndex = 0;   // position of the vertex at the other end
    std::int32_t Weight = 0;
    std::int32_t Distance = 0; // pixel length when the entry was added (or as read)
    std::uint8_t InTree = 0;   // non-zero: part of the spanning tree on show

    friend bool operator==(const TEdge&, const TEdge&) = default;
};

// A vertex's entry array: a growable array of TEdge with the interface of a
// std::vector that the store's readers use. Its storage is its own, or lent
// by the graph that loaded it from a file (one block for every array of the
// file); a lent array that has to grow moves to storage of its own.
class TEdgeArray {
public:
    using value_type = TEdge;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = TEdge&;
    using const_reference = const TEdge&;
    using iterator = TEdge*;
    using const_iterator = const TEdge*;

    TEdgeArray() = default;
    // Copies and moves end up with storage of their own: only the graph's
    // own vertices may hold lent storage.
    TEdgeArray(const TEdgeArray& other) { Assign(other.begin(), other.end()); }
    TEdgeArray(TEdgeArray&& other) { *this = std::move(other); }
    TEdgeArray& operator=(const TEdgeArray& other);
    TEdgeArray& operator=(TEdgeArray&& other);
    ~TEdgeArray() { Release(); }

    // A copy, for callers that keep entries apart from the graph.
    operator std::vector<TEdge>() const { return {begin(), end()}; }

    iterator begin() { return data_; }
    iterator end() { return data_ + size_; }
    const_iterator begin() const { return data_; }
    const_iterator end() const { return data_ + size_; }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }
    TEdge* data() { return data_; }
    const TEdge* data() const { return data_; }

    size_type size() const { return size_; }
    bool empty() const { return size_ == 0; }
    size_type capacity() const { return capacity_; }

    TEdge& operator[](size_type i) { return data_[i]; }
    const TEdge& operator[](size_type i) const { return data_[i]; }
    TEdge& at(size_type i);
    const TEdge& at(size_type i) const { return const_cast<TEdgeArray*>(this)->at(i); }
    TEdge& front() { return data_[0]; }
    const TEdge& front() const { return data_[0]; }
    TEdge& back() { return data_[size_ - 1]; }
    const TEdge& back() const { return data_[size_ - 1]; }

    // Room for exactly `room` entries when it has less.
    void reserve(size_type room);
    // A full array doubles, as a vector's would; TNode::AppendEdge grows by
    // RoomGrowth before it calls this.
    void push_back(const TEdge& edge);
    // Later entries move down one place; the room stays.
    iterator erase(const_iterator position);
    void clear() { size_ = 0; }

    friend bool operator==(const TEdgeArray& a, const TEdgeArray& b);

private:
    friend class TGraphList;

    // Makes the array `count` entries already in place at `entries`, storage
    // that its owner keeps alive longer than the array.
    void Lend(TEdge* entries, std::uint32_t count);
    void Assign(const TEdge* first, const TEdge* last);
    void MoveTo(std::uint32_t room);
    void Release() {
        if (data_ && !lent_)
            Free();
        data_ = nullptr;
        lent_ = 0;
    }
    void Free();

    TEdge* data_ = nullptr;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ : 31 = 0;
    std::uint32_t lent_ : 1 = 0;
};

// A vertex: its position and its edge entries. Its name is the list's string
// at its Index.
class TNode {
public:
    static constexpr int InitialRoom = 2;
    static constexpr int RoomGrowth = 3;

    explicit TNode(int room = InitialRoom) { Edges.reserve(static_cast<std::size_t>(room)); }

    TEdgeArray Edges;
    std::int32_t Index = 0;
    std::int32_t X = 0;
    std::int32_t Y = 0;

    int EdgeCount() const { return static_cast<int>(Edges.size()); }
    // Slots the array holds before it has to grow.
    int Room() const { return static_cast<int>(Edges.capacity()); }

    // Appends an entry; a full array grows by RoomGrowth slots.
    void AppendEdge(const TEdge& edge);

private:
    friend class TGraphList;
    friend struct TNodeDeleter;

    // Set on the vertices that a load put in the graph's vertex block; a
    // copy of a vertex is never in it.
    struct BlockMark {
        bool set = false;
        BlockMark() = default;
        BlockMark(const BlockMark&) noexcept {}
        BlockMark& operator=(const BlockMark&) noexcept { return *this; }
    };
    BlockMark inBlock_;
};

// How the list frees a vertex: one of its own is deleted; one in the vertex
// block of a load is only destroyed, and its memory goes with the block.
struct TNodeDeleter {
    TNodeDeleter() = default;
    TNodeDeleter(std::default_delete<TNode>) {}
    void operator()(TNode* node) const {
        if (node->inBlock_.set)
            node->~TNode();
        else
            delete node;
    }
};

// Two vertices by position, and where their edge's entries are: the first
// entry A->B in A's array and the first B->A in B's array, -1 for none. For a
// loop (A = B) the one entry is AtA and AtB stays -1.
struct TEdgeEntries {
    std::int32_t A = 0;
    std::int32_t B = 0;
    std::int32_t AtA = -1;
    std::int32_t AtB = -1;
};

class TGraphList;

// Every entry listed at both of its ends, each vertex's in one run, so that
// reading every entry that touches a vertex reads one run of memory and not
// the graph's scattered arrays. Loops are left out: they lead nowhere.
// Entries are numbered in scan order (owner position, then place in its
// array), and each vertex's run holds them in that order. The index depends
// only on the vertex count, each array's length and each entry's far end and
// weight; while those stay as they were, it equals a fresh one.
class TEndsIndex {
public:
    // An entry seen from one of its ends: the vertex at the other end, the
    // entry's weight and its number.
    struct TArc {
        std::int32_t Far;
        std::int32_t Weight;
        std::uint32_t Id;
        friend bool operator==(const TArc&, const TArc&) = default;
    };

    // O(V + E). Raises EStringListError for a far end outside the graph.
    explicit TEndsIndex(const TGraphList& graph);

    int Vertices() const { return static_cast<int>(firstId_.size()) - 1; }
    std::uint32_t Entries() const { return firstId_.back(); }
    // The number of the first entry in v's array.
    std::uint32_t FirstId(int v) const { return firstId_[static_cast<std::size_t>(v)]; }
    // The sum of every entry's weight, loops included.
    long long TotalWeight() const { return weight_; }
    // Every entry that touches v, in scan order.
    std::span<const TArc> Around(int v) const {
        const std::size_t at = static_cast<std::size_t>(v);
        return {arcs_.data() + firstArc_[at], arcs_.data() + firstArc_[at + 1]};
    }

    // Whether the graph's entries are those the index was made from. O(V + E)
    // reads, no allocation.
    bool Matches(const TGraphList& graph) const;

    friend bool operator==(const TEndsIndex&, const TEndsIndex&) = default;

private:
    std::vector<std::uint32_t> firstId_;  // by vertex, then the entry count
    std::vector<std::uint32_t> firstArc_; // by vertex, where its arcs start, then the arc count
    std::vector<TArc> arcs_;
    std::vector<std::uint64_t> made_; // by entry number: far end and weight, as made from
    long long weight_ = 0;
};

// The graph that the window edits. Vertices are kept in the order in which
// they were added; while any edge entry exists that order is name order, so
// that renumbering by SortAndIndex never detaches an entry from its vertices.
class TGraphList : public TStringList<TNode, TNodeDeleter> {
public:
    // The weight that AddEdgePair reads as "no entry in this direction".
    static constexpr std::int32_t NoEdge = 2147483647;

    static constexpr const char* NotAddedMessage =
        "Not added - if edges exist, new node id must be greater than existing nodes";

    TGraphList() = default;
    // Frees the vertices before the blocks that a load lent them.
    ~TGraphList() override;

    bool Indexed = false;
    std::int32_t EdgeTotal = 0;

    // Where AddNode shows its refusal; unset, the message goes nowhere.
    std::function<void(const std::string&)> ShowMessage;

    TNode* Node(int index) const { return GetObject(index); }

    // Appends a vertex. While edges exist, refuses (and shows NotAddedMessage)
    // a name that does not sort strictly after the last vertex's.
    bool AddNode(const std::string& name, std::int32_t x, std::int32_t y);
    // Removes the vertex, every entry that touches it, and renumbers.
    bool DeleteNode(std::string_view name);
    bool MoveNode(std::string_view name, std::int32_t x, std::int32_t y);
    // The same, for the vertex at a position: the editor knows which vertex
    // it means even when two names compare equal.
    void DeleteNodeAt(int index);
    void MoveNodeAt(int index, std::int32_t x, std::int32_t y);
    // The last vertex, in list order, whose square box of half side
    // `halfSide` holds (x, y) strictly inside: the one drawn on top where
    // boxes overlap. nullptr when there is none.
    TNode* NodeAt(std::int32_t x, std::int32_t y, std::int32_t halfSide) const;

    // One entry from A to B, unless A already holds one to B.
    bool AddEdge(TNode* a, TNode* b, std::int32_t weight);
    bool AddEdgePair(TNode* a, TNode* b, std::int32_t weightAB, std::int32_t weightBA);
    // Access to A's first entry to B; good until A's array next changes.
    bool FindEdge(const TNode* a, const TNode* b, TEdge*& entry);
    // Removes the entry from edge.FromIndex to edge.ToIndex, if there is one.
    void DeleteEdge(const TEdge& edge);
    // Sets the weight of the first entry from position `from` to position
    // `to` in from's array; false (and nothing changed) when there is none.
    bool SetWeight(int from, int to, std::int32_t weight);
    // The first entry, in list order then entry order, whose segment lies
    // nearer than the tolerance to (x, y).
    bool EdgeNear(std::int32_t x, std::int32_t y, std::int32_t tolerance, TEdge& entry) const;
    // Fills in AtA and AtB of each pair: the entries that stand for the edge
    // between A and B whenever one is marked or looked up, by every caller.
    // O(V + E + pairs).
    void FindEdgeEntries(std::vector<TEdgeEntries>& pairs) const;
    // Sets InTree on the edge's entries, as FindEdgeEntries finds them.
    void MarkTreeEdge(std::string_view nameA, std::string_view nameB, std::uint8_t value);
    void ClearTreeMarks();
    void SortAndIndex();

    // The index of the entries at both ends, as the graph stands: the
    // one kept from the last call while the entries are still those it was
    // made from, else a new one, kept from then on. Edits through the list
    // drop the kept one; an entry changed in place (a far end or a weight
    // set through Node) is caught by the check. Calls from several threads
    // at once are safe while none of them changes the graph.
    std::shared_ptr<const TEndsIndex> EndsIndex() const;

    // Writes the graph to the file, replacing it only once every byte is
    // written. Raises EFCreateError or EWriteError; the old file then stays.
    // Run as a job, it reports the bytes written and may stop (EJobCancelled)
    // until the file is complete; the old file then stays too.
    void SaveGraph(const QString& fileName) const;
    // Replaces the graph by the file's. The records are read and checked
    // first, and nothing after the last one: on any error the graph stays
    // exactly as it was. A negative vertex count (no writer makes one) is
    // refused as not a graph file; a count of 0 is the empty graph. Run as a
    // job, it reports the bytes read and may stop (EJobCancelled) while
    // reading, the graph also staying as it was.
    void LoadGraph(const QString& fileName);
    // The same for a file named by the bytes of its path, as the system
    // takes them (a name need not be valid in any encoding).
    void LoadGraphFromPath(const std::string& nativePath);

    // The file form, for callers that hold the bytes themselves.
    std::string SaveToBytes() const;
    void LoadFromBytes(std::string_view bytes);

private:
    class TRecordReader;
    void Load(TRecordReader& in);
    void RemoveEntryAt(TNode& node, std::size_t position);
    void DropEndsIndex();

    // The storage of the last file loaded: every vertex that it held and
    // every entry array that it filled, lent to them.
    std::unique_ptr<std::byte[]> nodeBlock_;
    std::vector<TEdge> entryBlock_;

    mutable std::mutex endsLock_; // guards ends_
    mutable std::shared_ptr<const TEndsIndex> ends_;
};
