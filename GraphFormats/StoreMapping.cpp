#include "GraphFormats/StoreMapping.h"

#include "GraphFormats/FormatError.h"
#include "GraphFormats/GraphLayout.h"
#include "Platform/SysUtils.h"
#include "Platform/TJob.h"
#include "Utility/UGeometry.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_map>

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
            text += Format(" and %zu more", count_ - names_.size());
        return text;
    }

private:
    std::vector<std::string> names_;
    std::size_t count_ = 0;
};

struct Entry {
    std::int32_t to;
    std::int32_t weight;
    std::int32_t distance;
};

void PutInt(std::string& out, std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    const char bytes[4] = {static_cast<char>(u), static_cast<char>(u >> 8),
                           static_cast<char>(u >> 16), static_cast<char>(u >> 24)};
    out.append(bytes, 4);
}

} // namespace

TImportResult MapToStore(const TForeignGraph& foreign) {
    const std::size_t n = foreign.nodes.size();
    TImportResult result;

    // Names.
    std::vector<std::string> names(n);
    for (std::size_t v = 0; v < n; ++v) {
        const TForeignNode& node = foreign.nodes[v];
        if (node.id.empty())
            Fail("A vertex name is empty", node.line);
        char32_t wide = 0;
        std::optional<std::string> latin1 = ToLatin1(node.id, wide);
        if (!latin1) {
            if (wide == 0xFFFD)
                Fail("The name of vertex " + Quoted(node.id) + " is not UTF-8 text", node.line);
            Fail(Format("The name of vertex %s has a character (U+%04X) that Latin-1, in which the "
                        "graph keeps names, cannot hold",
                        Quoted(node.id).c_str(), static_cast<unsigned>(wide)),
                 node.line);
        }
        names[v] = std::move(*latin1);
    }
    {
        std::vector<std::int32_t> byName(n);
        std::iota(byName.begin(), byName.end(), 0);
        std::stable_sort(byName.begin(), byName.end(), [&](std::int32_t a, std::int32_t b) {
            return CompareText(names[static_cast<std::size_t>(a)],
                               names[static_cast<std::size_t>(b)]) < 0;
        });
        for (std::size_t i = 1; i < n; ++i) {
            const auto a = static_cast<std::size_t>(byName[i - 1]);
            const auto b = static_cast<std::size_t>(byName[i]);
            if (CompareText(names[a], names[b]) == 0)
                Fail("Vertices " + Quoted(foreign.nodes[a].id) + " and " +
                         Quoted(foreign.nodes[b].id) +
                         " have names that the graph cannot tell apart (case is ignored)",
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
                Fail("The position of vertex " + Quoted(node.id) + " is not a whole pixel",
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
            result.notices.push_back("The positions were scaled and moved to fit the picture.");
    } else if (n > 0) {
        std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
        pairs.reserve(foreign.edges.size());
        for (const TForeignEdge& edge : foreign.edges)
            pairs.emplace_back(edge.source, edge.target);
        const TJobPhase layout(0, 0.9);
        positions = LayOutGraph(static_cast<std::int32_t>(n), pairs, nameRoom);
        result.notices.push_back(placed == 0
                                     ? "The file gives no positions: the graph was laid out."
                                     : "Only some vertices have positions in the file: the "
                                       "graph was laid out afresh.");
    }

    // Entries, at most one each way between two vertices.
    std::vector<std::vector<Entry>> entries(n);
    std::unordered_map<std::uint64_t, std::uint32_t> slot; // (from, to) -> place in from's array
    slot.reserve(foreign.edges.size());
    const auto key = [](std::int32_t a, std::int32_t b) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32 |
               static_cast<std::uint32_t>(b);
    };
    NameList merged;
    const TJobPhase mapping(0.9, 1);
    std::uint64_t mapped = 0;
    for (const TForeignEdge& edge : foreign.edges) {
        if (++mapped % 4096 == 0)
            JobStep(mapped, foreign.edges.size());
        const auto s = static_cast<std::size_t>(edge.source);
        const auto t = static_cast<std::size_t>(edge.target);
        const std::string label =
            edge.source == edge.target
                ? "loop at " + Quoted(foreign.nodes[s].id)
                : Quoted(foreign.nodes[s].id) + " -- " + Quoted(foreign.nodes[t].id);
        std::string why;
        const std::optional<std::int32_t> weight = ParseWholeNumber(edge.weight, &why);
        if (!weight)
            Fail("The weight " + Quoted(edge.weight) + " of the edge " + label + " " + why,
                 edge.line);
        std::int32_t distance = 0;
        if (foreign.pixelPositions && !edge.distance.empty()) {
            const std::optional<std::int32_t> d = ParseWholeNumber(edge.distance, &why);
            if (!d)
                Fail("The distance " + Quoted(edge.distance) + " of the edge " + label + " " + why,
                     edge.line);
            distance = *d;
        } else {
            distance = PointDistance(positions[s], positions[t]);
        }

        const auto forward = slot.find(key(edge.source, edge.target));
        if (forward == slot.end()) {
            slot.emplace(key(edge.source, edge.target),
                         static_cast<std::uint32_t>(entries[s].size()));
            entries[s].push_back({edge.target, *weight, distance});
            continue;
        }
        const auto backward = slot.find(key(edge.target, edge.source));
        if (s != t && backward == slot.end()) {
            slot.emplace(key(edge.target, edge.source),
                         static_cast<std::uint32_t>(entries[t].size()));
            entries[t].push_back({edge.source, *weight, distance});
            continue;
        }
        // Both ways are taken: the heavier of the two entries keeps the
        // lighter weight, so the lightest edge between them still counts.
        Entry* heavier = &entries[s][forward->second];
        if (s != t) {
            Entry* other = &entries[t][backward->second];
            if (other->weight > heavier->weight)
                heavier = other;
        }
        heavier->weight = std::min(heavier->weight, *weight);
        merged.Add(label);
    }
    if (!merged.Empty())
        result.notices.push_back("The graph holds at most one edge each way between two vertices "
                                 "and one loop at a vertex; these edges were merged into another "
                                 "between the same vertices, which keeps the lighter weight: " +
                                 merged.Text() + ".");
    if (const auto defaulted =
            std::count_if(foreign.edges.begin(), foreign.edges.end(),
                          [](const TForeignEdge& edge) { return edge.weightDefaulted; });
        defaulted > 0)
        result.notices.push_back(
            Format("%zu edge%s the weight 1: %s.", static_cast<std::size_t>(defaulted),
                   defaulted == 1 ? " has" : "s have", foreign.defaultWeightWhy.c_str()));
    if (foreign.directed)
        result.notices.push_back("Edge directions were ignored: the graph is undirected here.");

    // The graph file's form, read by its own reader: it checks and sorts as
    // it does for every file, and replaces nothing when it fails.
    std::size_t size = 4;
    for (std::size_t v = 0; v < n; ++v)
        size += 16 + names[v].size() + 12 * entries[v].size();
    std::string bytes;
    bytes.reserve(size);
    PutInt(bytes, static_cast<std::int32_t>(n));
    for (std::size_t v = 0; v < n; ++v) {
        PutInt(bytes, static_cast<std::int32_t>(names[v].size()));
        bytes += names[v];
        PutInt(bytes, positions[v].x);
        PutInt(bytes, positions[v].y);
        PutInt(bytes, static_cast<std::int32_t>(entries[v].size()));
        for (const Entry& e : entries[v]) {
            PutInt(bytes, e.to);
            PutInt(bytes, e.weight);
            PutInt(bytes, e.distance);
        }
    }
    result.graph = std::make_unique<TGraphList>();
    result.graph->LoadFromBytes(bytes);
    return result;
}
