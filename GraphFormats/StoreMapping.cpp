#include "GraphFormats/StoreMapping.h"

#include "GraphFormats/FormatError.h"
#include "GraphFormats/GraphLayout.h"
#include "Platform/MessageText.h"
#include "Platform/SysUtils.h"
#include "Platform/TJob.h"
#include "Utility/UGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <bit>

namespace {

// Notices that may come once per edge list a few names and then a count.
constexpr std::size_t NamesPerNotice = 10;

[[noreturn]] void Fail(const std::string& message, int line) {
    throw EGraphFormatError(message, line);
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// The Latin-1 bytes of a UTF-8 text; empty when a character does not fit
// (its code point then goes to `wide`) or the text is not UTF-8.
std::optional<std::string> ToLatin1(const std::string& utf8, char32_t& wide) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
        if (extra < 0 || c > 0xF4 || i + static_cast<std::size_t>(extra) >= utf8.size()) {
            wide = 0xFFFD;
            return std::nullopt;
        }
        char32_t code = c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                wide = 0xFFFD;
                return std::nullopt;
            }
            code = code << 6 | (next & 0x3F);
        }
        const char32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (code < least[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            wide = 0xFFFD;
            return std::nullopt;
        }
        if (code > 0xFF) {
            wide = code;
            return std::nullopt;
        }
        out += static_cast<char>(code);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// A list of names in a notice: the first few, then how many more.
class NameList {
public:
    void Add(const std::string& name) {
        if (names_.size() < NamesPerNotice)
            names_.push_back(name);
        ++count_;
    }
    bool Empty() const { return count_ == 0; }
    std::string Text() const {
        std::string text;
        for (const std::string& name : names_)
            text += (text.empty() ? "" : ", ") + name;
        if (count_ > names_.size())
            text = Tell(QT_TRANSLATE_NOOP("Messages", "%1 and %2 more"),
                        {text, std::to_string(count_ - names_.size())});
        return text;
    }

private:
    std::vector<std::string> names_;
    std::size_t count_ = 0;
};

// The edge whose entry (from, to) is: open addressing with
// linear probing, since a file of a million edges asks it twice per edge.
class PairSlots {
public:
    explicit PairSlots(std::size_t expected) {
        std::size_t size = 16;
        while (size < 2 * expected)
            size *= 2;
        keys_.assign(size, Free);
        slots_.resize(size);
        shift_ = 64 - static_cast<int>(std::countr_zero(size));
    }
    static std::uint64_t Key(std::int32_t from, std::int32_t to) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(from)) << 32 |
               static_cast<std::uint32_t>(to);
    }
    // The slot of the key, or nullptr.
    const std::uint32_t* Find(std::uint64_t key) const {
        for (std::size_t i = Home(key);; i = (i + 1) & (keys_.size() - 1)) {
            if (keys_[i] == key)
                return &slots_[i];
            if (keys_[i] == Free)
                return nullptr;
        }
    }
    // Adds a key that is not there yet.
    void Add(std::uint64_t key, std::uint32_t slot) {
        std::size_t i = Home(key);
        while (keys_[i] != Free)
            i = (i + 1) & (keys_.size() - 1);
        keys_[i] = key;
        slots_[i] = slot;
    }

private:
    // No key has both halves all ones: positions are below 2^31.
    static constexpr std::uint64_t Free = ~std::uint64_t{0};
    std::size_t Home(std::uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> shift_);
    }
    std::vector<std::uint64_t> keys_;
    std::vector<std::uint32_t> slots_;
    int shift_ = 0;
};

// By edge, whether another edge joins the same two vertices (either way):
// the edges bucketed by their lower end, in file order, and each bucket's
// higher ends stamped. O(n + m).
std::vector<bool> SharedPairs(const TForeignGraph& foreign) {
    const std::size_t n = foreign.nodes.size();
    const std::size_t m = foreign.edges.size();
    std::vector<std::uint32_t> start(n + 1, 0);
    for (const TForeignEdge& e : foreign.edges)
        ++start[static_cast<std::size_t>(std::min(e.source, e.target)) + 1];
    std::partial_sum(start.begin(), start.end(), start.begin());
    struct Far {
        std::uint32_t high;
        std::uint32_t edge;
    };
    std::vector<Far> byLow(m);
    {
        std::vector<std::uint32_t> fill(start.begin(), start.end() - 1);
        for (std::size_t i = 0; i < m; ++i) {
            const TForeignEdge& e = foreign.edges[i];
            byLow[fill[static_cast<std::size_t>(std::min(e.source, e.target))]++] = {
                static_cast<std::uint32_t>(std::max(e.source, e.target)),
                static_cast<std::uint32_t>(i)};
        }
    }
    std::vector<bool> shared(m, false);
    std::vector<std::uint32_t> stamp(n, ~0u); // the last bucket that met the vertex
    std::vector<std::uint32_t> first(n);      // and the first of its edges there
    for (std::size_t v = 0; v < n; ++v)
        for (std::uint32_t k = start[v]; k < start[v + 1]; ++k) {
            const Far far = byLow[k];
            if (stamp[far.high] != v) {
                stamp[far.high] = static_cast<std::uint32_t>(v);
                first[far.high] = far.edge;
            } else {
                shared[far.edge] = true;
                shared[first[far.high]] = true;
            }
        }
    return shared;
}

} // namespace

TImportResult MapToStore(const TForeignGraph& foreign, const TPositionUse use) {
    const std::size_t n = foreign.nodes.size();
    TImportResult result;

    // Names.
    std::vector<std::string> names(n);
    for (std::size_t v = 0; v < n; ++v) {
        const TForeignNode& node = foreign.nodes[v];
        if (node.id.empty())
            Fail(Tell(QT_TRANSLATE_NOOP("Messages", "A vertex name is empty")), node.line);
        char32_t wide = 0;
        std::optional<std::string> latin1 = ToLatin1(node.id, wide);
        if (!latin1) {
            if (wide == 0xFFFD)
                Fail(Tell(QT_TRANSLATE_NOOP("Messages", "The name of vertex %1 is not UTF-8 text"),
                          {Quoted(node.id)}),
                     node.line);
            Fail(Tell(QT_TRANSLATE_NOOP("Messages",
                                        "The name of vertex %1 has a character (%2) that "
                                        "Latin-1, in which the graph keeps names, "
                                        "cannot hold"),
                      {Quoted(node.id), Format("U+%04X", static_cast<unsigned>(wide))}),
                 node.line);
        }
        names[v] = std::move(*latin1);
    }
    // The vertices in name order, which the store keeps while entries exist.
    std::vector<std::int32_t> byName(n);
    {
        // By vertex, its name's first eight bytes with case folded, highest
        // first: where two keys differ they order the names as CompareText
        // does, so that most comparisons are of two numbers. Ties go to the
        // full comparison and then to the position, as a stable sort has it.
        const auto fold = [](char c) -> std::uint64_t {
            const auto u = static_cast<unsigned char>(c);
            return u >= 'a' && u <= 'z' ? u - ('a' - 'A') : u; // as CompareText folds
        };
        std::vector<std::uint64_t> head(n);
        for (std::size_t v = 0; v < n; ++v) {
            std::uint64_t key = 0;
            for (std::size_t i = 0; i < 8; ++i)
                key = key << 8 | (i < names[v].size() ? fold(names[v][i]) : 0);
            head[v] = key;
        }
        std::iota(byName.begin(), byName.end(), 0);
        std::sort(byName.begin(), byName.end(), [&](std::int32_t a, std::int32_t b) {
            const auto i = static_cast<std::size_t>(a), j = static_cast<std::size_t>(b);
            if (head[i] != head[j])
                return head[i] < head[j];
            const int order = CompareText(names[i], names[j]);
            return order != 0 ? order < 0 : a < b;
        });
        for (std::size_t i = 1; i < n; ++i) {
            const auto a = static_cast<std::size_t>(byName[i - 1]);
            const auto b = static_cast<std::size_t>(byName[i]);
            if (CompareText(names[a], names[b]) == 0)
                Fail(
                    Tell(QT_TRANSLATE_NOOP("Messages", "Vertices %1 and %2 have names that the "
                                                       "graph cannot tell apart (case is ignored)"),
                         {Quoted(foreign.nodes[a].id), Quoted(foreign.nodes[b].id)}),
                    foreign.nodes[std::max(a, b)].line);
        }
    }

    // Positions. Where the program places the vertices, the longest name
    // keeps its room on the right.
    std::size_t longest = 0;
    for (const std::string& name : names)
        longest = std::max(longest, name.size());
    const std::int32_t nameRoom = NameRoom(longest);
    std::vector<TPoint> positions;
    bool unplaced = false; // every vertex at (0, 0): no distances either
    const std::size_t placed = static_cast<std::size_t>(
        std::count_if(foreign.nodes.begin(), foreign.nodes.end(),
                      [](const TForeignNode& node) { return node.x && node.y; }));
    if (n > 0 && placed == n && foreign.pixelPositions) {
        positions.reserve(n);
        for (const TForeignNode& node : foreign.nodes) {
            const auto whole = [](double value) {
                return std::floor(value) == value && value >= -2147483648.0 &&
                       value <= 2147483647.0;
            };
            if (!whole(*node.x) || !whole(*node.y))
                Fail(Tell(QT_TRANSLATE_NOOP("Messages",
                                            "The position of vertex %1 is not a whole pixel"),
                          {Quoted(node.id)}),
                     node.line);
            positions.push_back(
                {static_cast<std::int32_t>(*node.x), static_cast<std::int32_t>(*node.y)});
        }
    } else if (n > 0 && placed == n) {
        std::vector<std::pair<double, double>> points;
        points.reserve(n);
        for (const TForeignNode& node : foreign.nodes)
            points.emplace_back(*node.x, *node.y);
        bool fitted = false;
        positions = FitPositions(points, foreign.yUp, fitted, nameRoom);
        if (fitted)
            result.notices.push_back(Tell(QT_TRANSLATE_NOOP(
                "Messages", "The positions were scaled and moved to fit the picture.")));
    } else if (n > 0 && use == TPositionUse::Unused) {
        positions.assign(n, TPoint{0, 0});
        unplaced = true;
    } else if (n > 0) {
        std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
        pairs.reserve(foreign.edges.size());
        for (const TForeignEdge& edge : foreign.edges)
            pairs.emplace_back(edge.source, edge.target);
        const TJobPhase layout(0, 0.9);
        positions = LayOutGraph(static_cast<std::int32_t>(n), pairs, nameRoom);
        result.notices.push_back(
            placed == 0
                ? Tell(QT_TRANSLATE_NOOP("Messages",
                                         "The file gives no positions: the graph was laid out."))
                : Tell(QT_TRANSLATE_NOOP("Messages", "Only some vertices have positions in the "
                                                     "file: the graph was laid out afresh.")));
    }

    // Entries, at most one each way between two vertices: by edge, the
    // vertex whose array holds its entry (Merged: none), its weight and its
    // distance, then the entries bucketed by that vertex in file order.
    const std::size_t m = foreign.edges.size();
    constexpr std::int32_t Merged = -1;
    std::vector<std::int32_t> owner(m), weights(m), distances(m);
    // Only an edge whose two vertices another edge joins too can meet a
    // taken slot; the others go straight into their source's array.
    const std::vector<bool> shared = SharedPairs(foreign);
    PairSlots slot(2 * static_cast<std::size_t>(std::count(shared.begin(), shared.end(), true)));
    const auto key = PairSlots::Key;
    NameList merged;
    const TJobPhase mapping(0.9, 1);
    std::string why;
    for (std::size_t i = 0; i < m; ++i) {
        if ((i + 1) % 4096 == 0)
            JobStep(i + 1, m);
        const TForeignEdge& edge = foreign.edges[i];
        const auto s = static_cast<std::size_t>(edge.source);
        const auto t = static_cast<std::size_t>(edge.target);
        // Spelled out only for a notice or an error.
        const auto label = [&] {
            return edge.source == edge.target
                       ? Tell(QT_TRANSLATE_NOOP("Messages", "loop at %1"),
                              {Quoted(foreign.nodes[s].id)})
                       : Quoted(foreign.nodes[s].id) + " -- " + Quoted(foreign.nodes[t].id);
        };
        const std::optional<std::int32_t> weight = ParseWholeNumber(edge.weight, &why);
        if (!weight)
            Fail(Tell(QT_TRANSLATE_NOOP("Messages", "The weight %1 of the edge %2 %3"),
                      {Quoted(edge.weight), label(), why}),
                 edge.line);
        weights[i] = *weight;
        distances[i] = 0;
        if (foreign.pixelPositions && !edge.distance.empty()) {
            const std::optional<std::int32_t> d = ParseWholeNumber(edge.distance, &why);
            if (!d)
                Fail(Tell(QT_TRANSLATE_NOOP("Messages", "The distance %1 of the edge %2 %3"),
                          {Quoted(edge.distance), label(), why}),
                     edge.line);
            distances[i] = *d;
        } else if (!unplaced) {
            distances[i] = PointDistance(positions[s], positions[t]);
        }

        owner[i] = edge.source;
        if (!shared[i])
            continue;
        const std::uint32_t* forward = slot.Find(key(edge.source, edge.target));
        if (!forward) {
            slot.Add(key(edge.source, edge.target), static_cast<std::uint32_t>(i));
            continue;
        }
        const std::uint32_t* backward = slot.Find(key(edge.target, edge.source));
        if (s != t && !backward) {
            slot.Add(key(edge.target, edge.source), static_cast<std::uint32_t>(i));
            owner[i] = edge.target;
            continue;
        }
        // Both ways are taken: the heavier of the two entries keeps the
        // lighter weight, so the lightest edge between them still counts.
        std::uint32_t heavier = *forward;
        if (s != t && weights[*backward] > weights[heavier])
            heavier = *backward;
        weights[heavier] = std::min(weights[heavier], *weight);
        owner[i] = Merged;
        merged.Add(label());
    }
    std::vector<std::uint32_t> start(n + 1, 0);
    for (std::size_t i = 0; i < m; ++i)
        if (owner[i] != Merged)
            ++start[static_cast<std::size_t>(owner[i]) + 1];
    std::partial_sum(start.begin(), start.end(), start.begin());
    std::vector<std::uint32_t> byOwner(start[n]);
    {
        std::vector<std::uint32_t> fill(start.begin(), start.end() - 1);
        for (std::size_t i = 0; i < m; ++i)
            if (owner[i] != Merged)
                byOwner[fill[static_cast<std::size_t>(owner[i])]++] = static_cast<std::uint32_t>(i);
    }
    if (!merged.Empty())
        result.notices.push_back(Tell(
            QT_TRANSLATE_NOOP("Messages", "The graph holds at most one edge each way between two "
                                          "vertices and one loop at a vertex; these edges were "
                                          "merged into another between the same vertices, "
                                          "which keeps the lighter weight: %1."),
            {merged.Text()}));
    if (const auto defaulted =
            std::count_if(foreign.edges.begin(), foreign.edges.end(),
                          [](const TForeignEdge& edge) { return edge.weightDefaulted; });
        defaulted > 0)
        result.notices.push_back(TellCounted(
            QT_TRANSLATE_N_NOOP("Messages", "%n edge(s) has/have the weight 1: %1."), defaulted,
            std::to_string(defaulted) + (defaulted == 1 ? " edge has" : " edges have") +
                " the weight 1: %1.",
            {foreign.defaultWeightWhy}));
    if (foreign.directed)
        result.notices.push_back(Tell(QT_TRANSLATE_NOOP(
            "Messages", "Edge directions were ignored: the graph is undirected here.")));

    // The graph file's form, read by its own reader: it checks and sorts as
    // it does for every file, and replaces nothing when it fails. With
    // entries, the vertices go in name order (no two names compare equal, so
    // that is the order the reader's sort would give), which spares it the
    // sort; without, in the file's order, which the reader keeps.
    std::size_t size = 4 + 12 * std::size_t{start[n]};
    for (std::size_t v = 0; v < n; ++v)
        size += 16 + names[v].size();
    if (start[n] == 0)
        std::iota(byName.begin(), byName.end(), 0);
    std::vector<std::int32_t> rank(n);
    for (std::size_t k = 0; k < n; ++k)
        rank[static_cast<std::size_t>(byName[k])] = static_cast<std::int32_t>(k);
    std::string bytes(size, '\0');
    char* out = bytes.data();
    const auto put = [&](std::int32_t value) {
        const auto u = static_cast<std::uint32_t>(value);
        const char four[4] = {static_cast<char>(u), static_cast<char>(u >> 8),
                              static_cast<char>(u >> 16), static_cast<char>(u >> 24)};
        std::memcpy(out, four, 4);
        out += 4;
    };
    put(static_cast<std::int32_t>(n));
    for (const std::int32_t vertex : byName) {
        const auto v = static_cast<std::size_t>(vertex);
        put(static_cast<std::int32_t>(names[v].size()));
        std::memcpy(out, names[v].data(), names[v].size());
        out += names[v].size();
        put(positions[v].x);
        put(positions[v].y);
        put(static_cast<std::int32_t>(start[v + 1] - start[v]));
        for (std::uint32_t k = start[v]; k < start[v + 1]; ++k) {
            const std::uint32_t i = byOwner[k];
            const TForeignEdge& edge = foreign.edges[i];
            put(rank[static_cast<std::size_t>(owner[i] == edge.source ? edge.target
                                                                      : edge.source)]);
            put(weights[i]);
            put(distances[i]);
        }
    }
    result.graph = std::make_unique<TGraphList>();
    result.graph->LoadFromBytes(bytes);
    return result;
}
