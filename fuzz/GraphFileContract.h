#pragma once

// What the graph file reader promises for any input whatever, checked
// against a second, deliberately plain reading of the same bytes. Shared by
// the fuzz target and by the tests that replay the fuzz corpus and every
// input that once broke the reader.

#include "GraphStore/UTGraphSearch.h"
#include "Platform/Exceptions.h"
#include "Platform/SysUtils.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace graphfile_contract {

// Everything about a graph that a load may change.
struct VertexState {
    std::string name;
    std::int32_t index = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    int room = 0;
    std::vector<TEdge> edges;
    friend bool operator==(const VertexState&, const VertexState&) = default;
};

struct GraphState {
    std::vector<VertexState> vertices;
    std::int32_t edgeTotal = 0;
    bool indexed = false;
    bool inOrder = true;
    friend bool operator==(const GraphState&, const GraphState&) = default;
};

inline GraphState Snapshot(const TGraphList& g) {
    GraphState s;
    for (int i = 0; i < g.Count(); ++i) {
        const TNode& n = *g.Node(i);
        s.vertices.push_back({g.Get(i), n.Index, n.X, n.Y, n.Room(), n.Edges});
    }
    s.edgeTotal = g.EdgeTotal;
    s.indexed = g.Indexed;
    s.inOrder = g.InOrder();
    return s;
}

inline std::string Describe(const GraphState& s) {
    std::ostringstream out;
    out << "EdgeTotal " << s.edgeTotal << (s.indexed ? ", indexed" : "")
        << (s.inOrder ? ", in order" : "") << "\n";
    for (const VertexState& v : s.vertices) {
        out << "  '" << v.name << "' #" << v.index << " (" << v.x << ", " << v.y << ") room "
            << v.room << ":";
        for (const TEdge& e : v.edges)
            out << " " << e.FromIndex << ">" << e.ToIndex << " w" << e.Weight << " d" << e.Distance
                << (e.InTree ? " T" : "");
        out << "\n";
    }
    return out.str();
}

// A vertex record as the file holds it.
struct FileVertex {
    std::string name;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::vector<std::array<std::int32_t, 3>> entries; // ToIndex, Weight, Distance
};

// Reads the file field by field, refusing (nullopt) anything that the reader
// must refuse: a file that ends too soon, a negative vertex count, name length or entry
// count, an entry count whose size overflows 32 bits, a ToIndex outside the
// file, two entries of one vertex to the same vertex. Nothing is sized from
// a count before the bytes are there.
inline std::optional<std::vector<FileVertex>> ReferenceParse(std::string_view bytes) {
    std::size_t pos = 0;
    const auto get = [&](std::int32_t& value) {
        if (bytes.size() - pos < 4)
            return false;
        std::uint32_t u = 0;
        for (int i = 3; i >= 0; --i)
            u = u << 8 | static_cast<unsigned char>(bytes[pos + static_cast<std::size_t>(i)]);
        value = static_cast<std::int32_t>(u);
        pos += 4;
        return true;
    };
    std::vector<FileVertex> vertices;
    std::int32_t count = 0;
    if (!get(count) || count < 0)
        return std::nullopt;
    for (std::int32_t v = 0; v < count; ++v) {
        FileVertex vertex;
        std::int32_t length = 0;
        std::int32_t entries = 0;
        if (!get(length) || length < 0 || bytes.size() - pos < static_cast<std::size_t>(length))
            return std::nullopt;
        vertex.name = std::string(bytes.substr(pos, static_cast<std::size_t>(length)));
        pos += static_cast<std::size_t>(length);
        if (!get(vertex.x) || !get(vertex.y) || !get(entries) || entries < 0 ||
            entries > std::numeric_limits<std::int32_t>::max() / 12)
            return std::nullopt;
        std::set<std::int32_t> targets;
        for (std::int32_t e = 0; e < entries; ++e) {
            std::array<std::int32_t, 3> entry{};
            if (!get(entry[0]) || !get(entry[1]) || !get(entry[2]))
                return std::nullopt;
            if (entry[0] < 0 || entry[0] >= count || !targets.insert(entry[0]).second)
                return std::nullopt;
            vertex.entries.push_back(entry);
        }
        vertices.push_back(std::move(vertex));
    }
    return vertices;
}

// The graph that a good file must load as: file order, unless entries exist
// and the names are out of order; then a stable sort by name, with every
// entry's ends renumbered to the same two vertices.
inline GraphState ExpectedState(const std::vector<FileVertex>& file, bool& reordered) {
    const auto before = [&](std::size_t a, std::size_t b) {
        return CompareText(file[a].name, file[b].name) < 0;
    };
    std::vector<std::size_t> order(file.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::size_t entries = 0;
    for (const FileVertex& v : file)
        entries += v.entries.size();
    reordered = entries > 0 && !std::is_sorted(order.begin(), order.end(), before);
    if (reordered)
        std::stable_sort(order.begin(), order.end(), before);
    std::vector<std::int32_t> positionOf(file.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        positionOf[order[i]] = static_cast<std::int32_t>(i);

    GraphState s;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const FileVertex& fv = file[order[i]];
        VertexState v{fv.name, static_cast<std::int32_t>(i),        fv.x,
                      fv.y,    static_cast<int>(fv.entries.size()), {}};
        for (const auto& [to, weight, distance] : fv.entries)
            v.edges.push_back(
                {v.index, positionOf[static_cast<std::size_t>(to)], weight, distance, 0});
        s.vertices.push_back(std::move(v));
    }
    s.edgeTotal = static_cast<std::int32_t>(entries);
    s.indexed = false;
    std::vector<std::size_t> loaded(order.size());
    std::iota(loaded.begin(), loaded.end(), std::size_t{0});
    s.inOrder = std::is_sorted(loaded.begin(), loaded.end(), [&](std::size_t a, std::size_t b) {
        return CompareText(s.vertices[a].name, s.vertices[b].name) < 0;
    });
    return s;
}

// A graph with edges, a tree mark, spare room and Indexed set: everything a
// failed load must leave alone.
inline void FillWithSomething(TGraphList& g) {
    g.AddNode("A", 10, 20);
    g.AddNode("B", 40, 60);
    g.AddNode("C", 100, 5);
    g.AddNode("D", -7, 300);
    g.AddEdge(g.Node(0), g.Node(1), 5);
    g.AddEdge(g.Node(0), g.Node(2), -3);
    g.AddEdge(g.Node(0), g.Node(3), 9);
    g.AddEdge(g.Node(2), g.Node(1), 2147483646);
    g.MarkTreeEdge("A", "C", 1);
}

// Empty when LoadFromBytes keeps its promise for this input: a good file
// loads as ExpectedState and saves to bytes that load to the same graph and
// save to the same bytes again; a bad one raises one of the reader's errors
// and leaves the graph exactly as it was. Errors that are not the program's
// own (bad_alloc, length_error...) are let through to the caller.
inline std::string CheckLoadContract(std::string_view input) {
    TGraphList g;
    FillWithSomething(g);
    const GraphState before = Snapshot(g);
    const std::optional<std::vector<FileVertex>> file = ReferenceParse(input);

    std::string error;
    try {
        g.LoadFromBytes(input);
    } catch (const EGraphFileError& e) {
        error = e.Message();
    } catch (const ERangeError& e) {
        error = e.Message();
    } catch (const EReadError& e) {
        error = e.Message();
        if (error != "Stream read error")
            return "unexpected read error text: " + error;
    } catch (const Exception& e) {
        return "unexpected kind of error: " + e.Message();
    }
    if (!error.empty()) {
        if (file)
            return "refused a good file: " + error;
        if (Snapshot(g) != before)
            return "a failed load (" + error + ") changed the graph:\n" + Describe(Snapshot(g));
        return {};
    }
    if (!file)
        return "accepted a bad file as:\n" + Describe(Snapshot(g));

    bool reordered = false;
    const GraphState expected = ExpectedState(*file, reordered);
    const GraphState loaded = Snapshot(g);
    if (loaded != expected)
        return "loaded\n" + Describe(loaded) + "expected\n" + Describe(expected);

    const std::string saved = g.SaveToBytes();
    if (!reordered && !file->empty() && input.substr(0, saved.size()) != saved)
        return "a file taken as it stands did not save back to its own bytes";
    TGraphList again;
    try {
        again.LoadFromBytes(saved);
    } catch (const Exception& e) {
        return "the saved bytes do not load: " + e.Message();
    }
    if (Snapshot(again) != loaded)
        return "the saved bytes load as\n" + Describe(Snapshot(again));
    if (again.SaveToBytes() != saved)
        return "saving the reloaded graph gave other bytes";
    return {};
}

} // namespace graphfile_contract
