// The graph file: little-endian 32-bit integers, no header beyond the vertex
// count. A vertex record is the name length, the name's bytes, X, Y and the
// entry count, followed by one (ToIndex, Weight, Distance) triple per entry.

#include "GraphStore/UTGraphSearch.h"

#include "Platform/FileIO.h"
#include "Platform/SysUtils.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <new>

namespace {

constexpr std::size_t IntSize = 4;
constexpr std::size_t EntrySize = 3 * IntSize;
constexpr std::size_t VertexFixedSize = 4 * IntSize; // name length, X, Y, entry count

std::int32_t GetInt(const char* at) {
    const auto* p = reinterpret_cast<const unsigned char*>(at);
    return static_cast<std::int32_t>(std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 |
                                     std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24);
}

char* PutInt(char* out, std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    out[0] = static_cast<char>(u);
    out[1] = static_cast<char>(u >> 8);
    out[2] = static_cast<char>(u >> 16);
    out[3] = static_cast<char>(u >> 24);
    return out + IntSize;
}

[[noreturn, gnu::cold, gnu::noinline]] void ShortFile() {
    throw EReadError();
}

// Reads fields from the file's bytes; running out raises EReadError.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    std::size_t Left() const { return bytes_.size() - pos_; }

    std::int32_t Int() { return GetInt(Bytes(IntSize).data()); }

    std::string_view Bytes(std::size_t count) {
        Need(count);
        const std::string_view view = bytes_.substr(pos_, count);
        pos_ += count;
        return view;
    }

    void Need(std::size_t count) const {
        if (count > Left())
            ShortFile();
    }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

// A vertex record up to its entries, checked: the entries' bytes are there.
struct VertexHead {
    std::string_view name;
    std::int32_t x;
    std::int32_t y;
    std::int32_t entries;
    const char* entryBytes;
};

[[noreturn, gnu::cold, gnu::noinline]] void BadNameLength(std::int32_t nameLength, std::int32_t v) {
    throw EGraphFileError(Format("Invalid name length (%d) in vertex %d", nameLength, v));
}

[[noreturn, gnu::cold, gnu::noinline]] void BadFarEnd(std::int32_t e, std::int32_t v,
                                                      std::int32_t to) {
    throw EGraphFileError(
        Format("Edge %d of vertex %d leads to vertex %d, which is not in the file", e, v, to));
}

[[noreturn, gnu::cold, gnu::noinline]] void TwoEntriesToOneEnd(std::int32_t v, std::int32_t to) {
    throw EGraphFileError(Format("Vertex %d holds two edges to vertex %d", v, to));
}

[[noreturn, gnu::cold, gnu::noinline]] void BadEntryCount() {
    throw ERangeError();
}

inline VertexHead ReadVertexHead(ByteReader& in, std::int32_t v) {
    VertexHead head;
    const std::int32_t nameLength = in.Int();
    if (nameLength < 0)
        BadNameLength(nameLength, v);
    head.name = in.Bytes(static_cast<std::size_t>(nameLength));
    head.x = in.Int();
    head.y = in.Int();
    head.entries = in.Int();
    if (head.entries < 0 ||
        static_cast<long long>(head.entries) * EntrySize > std::numeric_limits<std::int32_t>::max())
        BadEntryCount();
    head.entryBytes = in.Bytes(static_cast<std::size_t>(head.entries) * EntrySize).data();
    return head;
}

// Name order as CompareText has it. Bytes that are the same compare the
// same, so only the rest from the first difference needs comparing.
bool NameBefore(const std::string& a, const std::string& b) {
    const auto same = static_cast<std::size_t>(
        std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin());
    return CompareText(std::string_view(a).substr(same), std::string_view(b).substr(same)) < 0;
}

// Writes the file form of the pairs through `out`, which gives room for at
// most `out.MaxRoom` bytes at a time (Room) and takes long runs whole (Put).
template <class Items, class Out> void WriteFileForm(const Items& items, Out& out) {
    char* p = out.Room(IntSize);
    out.Used(PutInt(p, static_cast<std::int32_t>(items.size())));
    for (const auto& item : items) {
        const TNode& node = *item.object;
        const std::string& name = item.name;
        if (name.size() + VertexFixedSize <= out.MaxRoom) {
            p = out.Room(VertexFixedSize + name.size());
            p = PutInt(p, static_cast<std::int32_t>(name.size()));
            p = std::copy(name.begin(), name.end(), p);
        } else {
            p = out.Room(IntSize);
            out.Used(PutInt(p, static_cast<std::int32_t>(name.size())));
            out.Put(name);
            p = out.Room(VertexFixedSize - IntSize);
        }
        p = PutInt(p, node.X);
        p = PutInt(p, node.Y);
        out.Used(PutInt(p, node.EdgeCount()));
        const TEdge* e = node.Edges.begin();
        const TEdge* const end = node.Edges.end();
        while (e != end) {
            const std::size_t batch =
                std::min(static_cast<std::size_t>(end - e), out.MaxRoom / EntrySize);
            p = out.Room(batch * EntrySize);
            for (const TEdge* const last = e + batch; e != last; ++e) {
                p = PutInt(p, e->ToIndex);
                p = PutInt(p, e->Weight);
                p = PutInt(p, e->Distance);
            }
            out.Used(p);
        }
    }
}

// Into memory already sized to hold it all.
class MemoryOut {
public:
    static constexpr std::size_t MaxRoom = std::numeric_limits<std::size_t>::max();

    explicit MemoryOut(char* at) : at_(at) {}
    char* Room(std::size_t) { return at_; }
    void Used(char* end) { at_ = end; }
    void Put(std::string_view bytes) { at_ = std::copy(bytes.begin(), bytes.end(), at_); }
    char* End() const { return at_; }

private:
    char* at_;
};

// Into a file, through a buffer small enough to stay in the cache: the
// bytes are written as they are made and never held whole.
class FileOut {
public:
    static constexpr std::size_t MaxRoom = 256 * 1024;

    explicit FileOut(TSaveFile& file) : file_(file), buffer_(new char[MaxRoom]) {}
    char* Room(std::size_t bytes) {
        if (MaxRoom - used_ < bytes)
            Flush();
        return buffer_.get() + used_;
    }
    void Used(char* end) { used_ = static_cast<std::size_t>(end - buffer_.get()); }
    void Put(std::string_view bytes) {
        Flush();
        file_.Write(bytes);
    }
    void Flush() {
        file_.Write({buffer_.get(), used_});
        used_ = 0;
    }

private:
    TSaveFile& file_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
};

} // namespace

std::string TGraphList::SaveToBytes() const {
    std::size_t size = IntSize;
    for (const Item& item : items_)
        size += VertexFixedSize + item.name.size() + EntrySize * item.object->Edges.size();

    std::string out(size, '\0');
    MemoryOut memory(out.data());
    WriteFileForm(items_, memory);
    return out;
}

void TGraphList::SaveGraph(const QString& fileName) const {
    TSaveFile file(fileName);
    FileOut out(file);
    WriteFileForm(items_, out);
    out.Flush();
    file.Commit();
}

void TGraphList::LoadFromBytes(std::string_view bytes) {
    ByteReader in(bytes);
    const std::int32_t count = in.Int();
    // The blocks outlive the pairs that borrow from them, also when a bad
    // record ends the load.
    std::unique_ptr<std::byte[]> nodeBlock;
    std::unique_ptr<std::byte[]> entryBlock;
    std::vector<Item> items;
    std::size_t edgeTotal = 0;

    if (count > 0) {
        // Every vertex record takes at least its fixed fields: a count that
        // the bytes cannot hold is a short file, found before any allocation.
        in.Need(static_cast<std::size_t>(count) * VertexFixedSize);
        // One block for the vertices and one for their arrays, in place of
        // an allocation or two per vertex. A file that reads whole spends at
        // least the fixed fields on every record, so its entries fit in what
        // is left; only name bytes make that more than they need.
        const std::size_t entryRoom =
            (in.Left() - static_cast<std::size_t>(count) * VertexFixedSize) / EntrySize;
        nodeBlock = std::make_unique_for_overwrite<std::byte[]>(static_cast<std::size_t>(count) *
                                                                sizeof(TNode));
        entryBlock = std::make_unique_for_overwrite<std::byte[]>(entryRoom * sizeof(TEdge));
        auto* const nodes = reinterpret_cast<TNode*>(nodeBlock.get());
        auto* const entries = reinterpret_cast<TEdge*>(entryBlock.get());
        items.reserve(static_cast<std::size_t>(count));
        // The far ends that the vertex at hand holds entries to, one bit each;
        // the vertex clears its own bits when it is done.
        std::vector<std::uint64_t> seen((static_cast<std::size_t>(count) + 63) / 64, 0);
        // Set once the entries outgrow the room: the file cannot read whole,
        // and the rest is only checked, so that the load fails where it would
        // have failed anyway.
        bool outgrown = false;

        for (std::int32_t v = 0; v < count; ++v) {
            const VertexHead head = ReadVertexHead(in, v);
            TNode* node = ::new (nodes + v) TNode(0);
            node->inBlock_.set = true;
            items.push_back({std::string(head.name), ObjectPtr(node)});
            node->Index = v;
            node->X = head.x;
            node->Y = head.y;

            const auto count32 = static_cast<std::uint32_t>(count);
            const auto entryCount = static_cast<std::uint32_t>(head.entries);
            outgrown = outgrown || entryCount > entryRoom - edgeTotal;
            TEdge* const first = entries + edgeTotal;
            const char* p = head.entryBytes;
            for (std::uint32_t e = 0; e < entryCount; ++e, p += EntrySize) {
                const auto to = static_cast<std::uint32_t>(GetInt(p));
                if (to >= count32)
                    BadFarEnd(static_cast<std::int32_t>(e), v, static_cast<std::int32_t>(to));
                std::uint64_t& word = seen[to / 64];
                const std::uint64_t bit = std::uint64_t{1} << (to % 64);
                if (word & bit)
                    TwoEntriesToOneEnd(v, static_cast<std::int32_t>(to));
                word |= bit;
                if (!outgrown)
                    ::new (first + e) TEdge{v, static_cast<std::int32_t>(to), GetInt(p + IntSize),
                                            GetInt(p + 2 * IntSize), 0};
            }
            for (p = head.entryBytes; p != head.entryBytes + entryCount * EntrySize; p += EntrySize)
                seen[static_cast<std::uint32_t>(GetInt(p)) / 64] = 0;
            if (!outgrown) {
                node->Edges.Lend(first, entryCount);
                edgeTotal += entryCount;
            }
        }
        if (outgrown)
            ShortFile(); // not reached: such a file runs out of bytes first
    }

    // Entries name their ends by position, and positions are renumbered by
    // name order; a file whose names are out of that order is put in order
    // here, with every entry rewritten to join the same two vertices.
    const auto byName = [](const Item& a, const Item& b) { return NameBefore(a.name, b.name); };
    bool inOrder = std::is_sorted(items.begin(), items.end(), byName);
    if (edgeTotal > 0 && !inOrder) {
        std::stable_sort(items.begin(), items.end(), byName);
        inOrder = true;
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

    // The old pairs go first, then the blocks that they may have borrowed from.
    AssignItems(std::move(items), inOrder);
    nodeBlock_ = std::move(nodeBlock);
    entryBlock_ = std::move(entryBlock);
    EdgeTotal = static_cast<std::int32_t>(edgeTotal);
    Indexed = false;
}

void TGraphList::LoadGraph(const QString& fileName) {
    const QByteArray bytes = ReadWholeFile(fileName);
    LoadFromBytes(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}
