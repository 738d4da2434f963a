// The graph file: little-endian 32-bit integers, no header beyond the vertex
// count. A vertex record is the name length, the name's bytes, X, Y and the
// entry count, followed by one (ToIndex, Weight, Distance) triple per entry.

#include "GraphStore/UTGraphSearch.h"

#include "Platform/FileIO.h"
#include "Platform/SysUtils.h"

#include <limits>
#include <numeric>

namespace {

constexpr std::size_t IntSize = 4;
constexpr std::size_t EntrySize = 3 * IntSize;
constexpr std::size_t VertexFixedSize = 4 * IntSize; // name length, X, Y, entry count

void PutInt(std::string& out, std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    const char bytes[IntSize] = {static_cast<char>(u), static_cast<char>(u >> 8),
                                 static_cast<char>(u >> 16), static_cast<char>(u >> 24)};
    out.append(bytes, IntSize);
}

// Reads fields from the file's bytes; running out raises EReadError.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    std::size_t Left() const { return bytes_.size() - pos_; }

    std::int32_t Int() {
        Need(IntSize);
        const auto* p = reinterpret_cast<const unsigned char*>(bytes_.data() + pos_);
        pos_ += IntSize;
        return static_cast<std::int32_t>(std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 |
                                         std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24);
    }

    std::string_view Bytes(std::size_t count) {
        Need(count);
        const std::string_view view = bytes_.substr(pos_, count);
        pos_ += count;
        return view;
    }

    void Need(std::size_t count) const {
        if (count > Left())
            throw EReadError();
    }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

} // namespace

std::string TGraphList::SaveToBytes() const {
    std::size_t size = IntSize;
    for (const Item& item : items_)
        size += VertexFixedSize + item.name.size() + EntrySize * item.object->Edges.size();

    std::string out;
    out.reserve(size);
    PutInt(out, Count());
    for (const Item& item : items_) {
        const TNode& node = *item.object;
        PutInt(out, static_cast<std::int32_t>(item.name.size()));
        out += item.name;
        PutInt(out, node.X);
        PutInt(out, node.Y);
        PutInt(out, node.EdgeCount());
        for (const TEdge& e : node.Edges) {
            PutInt(out, e.ToIndex);
            PutInt(out, e.Weight);
            PutInt(out, e.Distance);
        }
    }
    return out;
}

void TGraphList::SaveGraph(const QString& fileName) const {
    WriteWholeFile(fileName, SaveToBytes());
}

void TGraphList::LoadFromBytes(std::string_view bytes) {
    ByteReader in(bytes);
    const std::int32_t count = in.Int();
    std::vector<Item> items;
    long long edgeTotal = 0;

    if (count > 0) {
        // Every vertex record takes at least its fixed fields: a count that
        // the bytes cannot hold is a short file, found before any allocation.
        in.Need(static_cast<std::size_t>(count) * VertexFixedSize);
        items.reserve(static_cast<std::size_t>(count));
        // seenFrom[t] == v + 1 once vertex v holds an entry to t.
        std::vector<std::int32_t> seenFrom(static_cast<std::size_t>(count), 0);

        for (std::int32_t v = 0; v < count; ++v) {
            const std::int32_t nameLength = in.Int();
            if (nameLength < 0)
                throw EGraphFileError(
                    Format("Invalid name length (%d) in vertex %d", nameLength, v));
            std::string name(in.Bytes(static_cast<std::size_t>(nameLength)));
            const std::int32_t x = in.Int();
            const std::int32_t y = in.Int();
            const std::int32_t entries = in.Int();
            if (entries < 0 || static_cast<long long>(entries) * EntrySize >
                                   std::numeric_limits<std::int32_t>::max())
                throw ERangeError();
            in.Need(static_cast<std::size_t>(entries) * EntrySize);

            auto node = std::make_unique<TNode>(entries);
            node->Index = v;
            node->X = x;
            node->Y = y;
            for (std::int32_t e = 0; e < entries; ++e) {
                TEdge edge;
                edge.FromIndex = v;
                edge.ToIndex = in.Int();
                edge.Weight = in.Int();
                edge.Distance = in.Int();
                if (edge.ToIndex < 0 || edge.ToIndex >= count)
                    throw EGraphFileError(
                        Format("Edge %d of vertex %d leads to vertex %d, which is not in the file",
                               e, v, edge.ToIndex));
                std::int32_t& seen = seenFrom[static_cast<std::size_t>(edge.ToIndex)];
                if (seen == v + 1)
                    throw EGraphFileError(
                        Format("Vertex %d holds two edges to vertex %d", v, edge.ToIndex));
                seen = v + 1;
                node->Edges.push_back(edge);
            }
            edgeTotal += entries;
            items.push_back({std::move(name), std::move(node)});
        }
    }

    // Entries name their ends by position, and positions are renumbered by
    // name order; a file whose names are out of that order is put in order
    // here, with every entry rewritten to join the same two vertices.
    const auto byName = [](const Item& a, const Item& b) {
        return CompareText(a.name, b.name) < 0;
    };
    if (edgeTotal > 0 && !std::is_sorted(items.begin(), items.end(), byName)) {
        std::stable_sort(items.begin(), items.end(), byName);
        std::vector<std::int32_t> newIndex(items.size());
        for (std::size_t i = 0; i < items.size(); ++i)
            newIndex[static_cast<std::size_t>(items[i].object->Index)] =
                static_cast<std::int32_t>(i);
        for (std::size_t i = 0; i < items.size(); ++i) {
            TNode& node = *items[i].object;
            node.Index = static_cast<std::int32_t>(i);
            for (TEdge& e : node.Edges) {
                e.FromIndex = node.Index;
                e.ToIndex = newIndex[static_cast<std::size_t>(e.ToIndex)];
            }
        }
    }

    AssignItems(std::move(items));
    EdgeTotal = static_cast<std::int32_t>(edgeTotal);
    Indexed = false;
}

void TGraphList::LoadGraph(const QString& fileName) {
    const QByteArray bytes = ReadWholeFile(fileName);
    LoadFromBytes(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}
