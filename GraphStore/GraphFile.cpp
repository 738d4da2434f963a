// The graph file: little-endian 32-bit integers, no header beyond the vertex
// count. A vertex record is the name length, the name's bytes, X, Y and the
// entry count, followed by one (ToIndex, Weight, Distance) triple per entry.

#include "GraphStore/UTGraphSearch.h"

#include "Platform/FileIO.h"
#include "Platform/MessageText.h"
#include "Platform/SysUtils.h"
#include "Platform/TJob.h"

#include <QFile>

#include <algorithm>
#include <cstring>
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

[[noreturn, gnu::cold, gnu::noinline]] void BadNameLength(std::int32_t nameLength, std::int32_t v) {
    throw EGraphFileError(
        Tell(QT_TRANSLATE_NOOP("Messages", "Invalid name length (%1) in vertex %2"),
             {std::to_string(nameLength), std::to_string(v)}));
}

[[noreturn, gnu::cold, gnu::noinline]] void BadFarEnd(std::int32_t e, std::int32_t v,
                                                      std::int32_t to) {
    throw EGraphFileError(Tell(QT_TRANSLATE_NOOP("Messages", "Edge %1 of vertex %2 leads to vertex "
                                                             "%3, which is not in the file"),
                               {std::to_string(e), std::to_string(v), std::to_string(to)}));
}

[[noreturn, gnu::cold, gnu::noinline]] void TwoEntriesToOneEnd(std::int32_t v, std::int32_t to) {
    throw EGraphFileError(
        Tell(QT_TRANSLATE_NOOP("Messages", "Vertex %1 holds two edges to vertex %2"),
             {std::to_string(v), std::to_string(to)}));
}

// No writer makes a negative count; the first bytes of a JPEG, for one, read
// as such a count.
[[noreturn, gnu::cold, gnu::noinline]] void NegativeVertexCount(std::int32_t count) {
    throw EGraphFileError(
        Tell(QT_TRANSLATE_NOOP("Messages",
                               "This is not a graph file: its vertex count (%1) is negative"),
             {std::to_string(count)}));
}

[[noreturn, gnu::cold, gnu::noinline]] void BadEntryCount() {
    throw ERangeError();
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

    FileOut(TSaveFile& file, std::size_t total)
        : file_(file), buffer_(new char[MaxRoom]), total_(total) {}
    char* Room(std::size_t bytes) {
        if (MaxRoom - used_ < bytes)
            Flush();
        return buffer_.get() + used_;
    }
    void Used(char* end) { used_ = static_cast<std::size_t>(end - buffer_.get()); }
    void Put(std::string_view bytes) {
        Flush();
        file_.Write(bytes);
        written_ += bytes.size();
    }
    // A save under way as a job stops here, before the file is committed.
    void Flush() {
        file_.Write({buffer_.get(), used_});
        written_ += used_;
        used_ = 0;
        JobStep(written_, total_);
    }

private:
    TSaveFile& file_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    std::size_t written_ = 0;
    std::size_t total_;
};

template <class Items> std::size_t FileSize(const Items& items) {
    std::size_t size = IntSize;
    for (const auto& item : items)
        size += VertexFixedSize + item.name.size() + EntrySize * item.object->Edges.size();
    return size;
}

} // namespace

std::string TGraphList::SaveToBytes() const {
    std::string out(FileSize(items_), '\0');
    MemoryOut memory(out.data());
    WriteFileForm(items_, memory);
    return out;
}

void TGraphList::SaveGraph(const QString& fileName) const {
    TSaveFile file(fileName);
    FileOut out(file, FileSize(items_));
    WriteFileForm(items_, out);
    out.Flush();
    file.Commit();
}

// The records' bytes, from memory or from a file read in pieces: a field is
// taken whole, and nothing is read beyond the piece that holds the last one.
class TGraphList::TRecordReader {
public:
    static constexpr std::size_t Piece = 256 * 1024;

    explicit TRecordReader(std::string_view bytes)
        : at_(bytes.data()), end_(bytes.data() + bytes.size()) {}
    explicit TRecordReader(TReadFile& file)
        : file_(&file), buffer_(std::make_unique_for_overwrite<char[]>(Piece)), at_(buffer_.get()),
          end_(buffer_.get()) {}

    // The most bytes that Take gives at once.
    std::size_t LongestTake() const {
        return file_ ? Piece : std::numeric_limits<std::size_t>::max();
    }

    // The next `count` bytes (at most LongestTake); too few raise EReadError.
    std::string_view Take(std::size_t count) {
        if (static_cast<std::size_t>(end_ - at_) < count)
            Fill(count);
        const std::string_view view(at_, count);
        at_ += count;
        return view;
    }

    std::int32_t Int() { return GetInt(Take(IntSize).data()); }

    // At most this many bytes are left, as far as is known before reading:
    // the file's size, or unbounded for a pipe or a device.
    std::size_t MostLeft() const {
        const auto held = static_cast<std::size_t>(end_ - at_);
        if (!file_)
            return held;
        if (file_->Size() == TReadFile::UnknownSize)
            return std::numeric_limits<std::size_t>::max();
        return held + (file_->Size() - std::min(file_->Size(), readSoFar_));
    }

private:
    [[gnu::noinline]] void Fill(std::size_t count) {
        if (!file_)
            ShortFile();
        const auto held = static_cast<std::size_t>(end_ - at_);
        char* const start = buffer_.get();
        std::memmove(start, at_, held);
        char* end = start + held;
        while (static_cast<std::size_t>(end - start) < count) {
            const std::size_t got = file_->Read(end, static_cast<std::size_t>(start + Piece - end));
            if (got == 0)
                ShortFile();
            end += got;
            readSoFar_ += got;
            // A load under way as a job stops here, before the graph changes.
            JobStep(readSoFar_, file_->Size() == TReadFile::UnknownSize ? 0 : file_->Size());
        }
        at_ = start;
        end_ = end;
    }

    TReadFile* file_ = nullptr;
    std::unique_ptr<char[]> buffer_;
    const char* at_;
    const char* end_;
    std::size_t readSoFar_ = 0;
};

void TGraphList::Load(TRecordReader& in) {
    const std::int32_t count = in.Int();
    if (count < 0)
        NegativeVertexCount(count);
    // The vertices' fields as read; the vertices are made once every record
    // has read whole, in one block of exactly that many. A vertex's entries
    // follow those of the vertices before it in the entry block.
    struct Fields {
        std::int32_t x;
        std::int32_t y;
        std::uint32_t entries;
    };
    std::vector<std::string> names;
    std::vector<Fields> fields;
    // Every entry of the file, one after another: the block that the arrays
    // borrow. It grows as entries are read, so it is sized by the entry
    // counts whose bytes are there, never by what follows the records.
    std::vector<TEdge> entries;
    // The block outlives the pairs that borrow from it, also when a failure
    // ends the load.
    std::unique_ptr<std::byte[]> nodeBlock;
    std::vector<Item> items;

    if (count > 0) {
        const auto count32 = static_cast<std::uint32_t>(count);
        // Every vertex record takes at least its fixed fields: a count that
        // the file cannot hold is a short file, found before any allocation.
        if (in.MostLeft() / VertexFixedSize < count32)
            ShortFile();
        const std::size_t likely = std::min<std::size_t>(count32, in.MostLeft() / VertexFixedSize);
        names.reserve(likely);
        fields.reserve(likely);
        entries.reserve(std::min<std::size_t>(in.MostLeft() / EntrySize, std::size_t{1} << 16));
        // The far ends that the vertex at hand holds entries to, one bit each;
        // the vertex clears its own bits when it is done.
        std::vector<std::uint64_t> seen((std::size_t{count32} + 63) / 64, 0);
        const std::size_t entriesPerTake = in.LongestTake() / EntrySize;

        for (std::int32_t v = 0; v < count; ++v) {
            const std::int32_t nameLength = in.Int();
            if (nameLength < 0)
                BadNameLength(nameLength, v);
            std::string& name = names.emplace_back();
            for (auto left = static_cast<std::size_t>(nameLength); left > 0;) {
                const std::size_t piece = std::min(left, in.LongestTake());
                name.append(in.Take(piece));
                left -= piece;
            }
            const std::string_view fixed = in.Take(VertexFixedSize - IntSize);
            const std::int32_t entryCount = GetInt(fixed.data() + 2 * IntSize);
            if (entryCount < 0 || static_cast<long long>(entryCount) * EntrySize >
                                      std::numeric_limits<std::int32_t>::max())
                BadEntryCount();
            const auto entries32 = static_cast<std::uint32_t>(entryCount);
            const std::size_t first = entries.size();
            fields.push_back({GetInt(fixed.data()), GetInt(fixed.data() + IntSize), entries32});

            for (std::uint32_t done = 0; done < entries32;) {
                const auto batch = static_cast<std::uint32_t>(
                    std::min<std::size_t>(entries32 - done, entriesPerTake));
                const char* p = in.Take(std::size_t{batch} * EntrySize).data();
                for (std::uint32_t e = done; e < done + batch; ++e, p += EntrySize) {
                    const auto to = static_cast<std::uint32_t>(GetInt(p));
                    if (to >= count32)
                        BadFarEnd(static_cast<std::int32_t>(e), v, static_cast<std::int32_t>(to));
                    std::uint64_t& word = seen[to / 64];
                    const std::uint64_t bit = std::uint64_t{1} << (to % 64);
                    if (word & bit)
                        TwoEntriesToOneEnd(v, static_cast<std::int32_t>(to));
                    word |= bit;
                    entries.push_back({v, static_cast<std::int32_t>(to), GetInt(p + IntSize),
                                       GetInt(p + 2 * IntSize), 0});
                }
                done += batch;
            }
            for (std::size_t e = first; e < entries.size(); ++e)
                seen[static_cast<std::uint32_t>(entries[e].ToIndex) / 64] = 0;
        }

        // Every record read whole: the vertices, in one block, and their
        // arrays, lent their runs of the entry block.
        items.reserve(count32);
        nodeBlock =
            std::make_unique_for_overwrite<std::byte[]>(std::size_t{count32} * sizeof(TNode));
        auto* const nodes = reinterpret_cast<TNode*>(nodeBlock.get());
        std::size_t firstEntry = 0;
        for (std::uint32_t v = 0; v < count32; ++v) {
            TNode* node = ::new (nodes + v) TNode(0);
            node->inBlock_.set = true;
            items.push_back({std::move(names[v]), ObjectPtr(node)});
            node->Index = static_cast<std::int32_t>(v);
            node->X = fields[v].x;
            node->Y = fields[v].y;
            node->Edges.Lend(entries.data() + firstEntry, fields[v].entries);
            firstEntry += fields[v].entries;
        }
        // The fields and the emptied names are not needed again; they go
        // before the reordering below takes its own buffer.
        std::vector<std::string>().swap(names);
        std::vector<Fields>().swap(fields);
    }
    const std::size_t edgeTotal = entries.size();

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
    entryBlock_ = std::move(entries);
    DropEndsIndex();
    EdgeTotal = static_cast<std::int32_t>(edgeTotal);
    Indexed = false;
}

void TGraphList::LoadFromBytes(std::string_view bytes) {
    TRecordReader in(bytes);
    Load(in);
}

void TGraphList::LoadGraphFromPath(const std::string& nativePath) {
    TReadFile file(nativePath);
    TRecordReader in(file);
    Load(in);
}

void TGraphList::LoadGraph(const QString& fileName) {
    LoadGraphFromPath(QFile::encodeName(fileName).toStdString());
}
