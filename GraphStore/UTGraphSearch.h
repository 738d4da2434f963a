#pragma once

#include "Platform/StringList.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// One edge entry. An edge is stored once, in the array of the vertex at which
// it was drawn; every reader treats it as joining its two ends both ways.
struct TEdge {
    std::int32_t FromIndex = 0; // position of the vertex whose array holds it
    std::int32_t ToIndex = 0;   // position of the vertex at the other end
    std::int32_t Weight = 0;
    std::int32_t Distance = 0;  // pixel length when the entry was added (or as read)
    std::uint8_t InTree = 0;    // non-zero: part of the spanning tree on show

    friend bool operator==(const TEdge&, const TEdge&) = default;
};

// A vertex: its position and its edge entries. Its name is the list's string
// at its Index.
class TNode {
public:
    static constexpr int InitialRoom = 2;
    static constexpr int RoomGrowth = 3;

    explicit TNode(int room = InitialRoom) { Edges.reserve(static_cast<std::size_t>(room)); }

    std::vector<TEdge> Edges;
    std::int32_t Index = 0;
    std::int32_t X = 0;
    std::int32_t Y = 0;

    int EdgeCount() const { return static_cast<int>(Edges.size()); }
    // Slots the array holds before it has to grow.
    int Room() const { return static_cast<int>(Edges.capacity()); }

    // Appends an entry; a full array grows by RoomGrowth slots.
    void AppendEdge(const TEdge& edge);
};

// The graph that the window edits. Vertices are kept in the order in which
// they were added; while any edge entry exists that order is name order, so
// that renumbering by SortAndIndex never detaches an entry from its vertices.
class TGraphList : public TStringList<TNode> {
public:
    // The weight that AddEdgePair reads as "no entry in this direction".
    static constexpr std::int32_t NoEdge = 2147483647;

    static constexpr const char* NotAddedMessage =
        "Not added - if edges exist, new node id must be greater than existing nodes";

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
    // The first vertex, in list order, whose square box of half side
    // `halfSide` holds (x, y) strictly inside; nullptr when there is none.
    TNode* NodeAt(std::int32_t x, std::int32_t y, std::int32_t halfSide) const;

    // One entry from A to B, unless A already holds one to B.
    bool AddEdge(TNode* a, TNode* b, std::int32_t weight);
    bool AddEdgePair(TNode* a, TNode* b, std::int32_t weightAB, std::int32_t weightBA);
    // Access to A's first entry to B; good until A's array next changes.
    bool FindEdge(const TNode* a, const TNode* b, TEdge*& entry);
    // Removes the entry from edge.FromIndex to edge.ToIndex, if there is one.
    void DeleteEdge(const TEdge& edge);
    // The first entry, in list order then entry order, whose segment lies
    // nearer than the tolerance to (x, y).
    bool EdgeNear(std::int32_t x, std::int32_t y, std::int32_t tolerance, TEdge& entry) const;
    void MarkTreeEdge(std::string_view nameA, std::string_view nameB, std::uint8_t value);
    void ClearTreeMarks();
    void SortAndIndex();

    // Writes the graph to the file, replacing it only once every byte is
    // written. Raises EFCreateError or EWriteError; the old file then stays.
    void SaveGraph(const QString& fileName) const;
    // Replaces the graph by the file's. The file is read and checked whole
    // first: on any error the graph stays exactly as it was.
    void LoadGraph(const QString& fileName);

    // The file form, for callers that hold the bytes themselves.
    std::string SaveToBytes() const;
    void LoadFromBytes(std::string_view bytes);

private:
    void RemoveEntryAt(TNode& node, std::size_t position);
};
