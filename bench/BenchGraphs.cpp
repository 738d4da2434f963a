/*
 * Builds random connected graphs from a seed and writes them as a binary byte string. One
 * generator supplies coordinates, tree, further edges and weights, so adding or moving a draw
 * changes the graph that a seed gives. Edges are grouped by their lower end as the last step of
 * building, and the writer relies on that grouping because it walks the edge list once alongside
 * the vertices.
 */
#include "BenchGraphs.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <random>
#include <stdexcept>
#include <unordered_set>

namespace {

// Lowest byte first, whatever the host's byte order: 258 becomes the bytes 2, 1, 0, 0.
void PutInt(std::string& out, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    out.push_back(static_cast<char>(u));
    out.push_back(static_cast<char>(u >> 8));
    out.push_back(static_cast<char>(u >> 16));
    out.push_back(static_cast<char>(u >> 24));
}

// The sort is stable, so edges with the same owner stay in the order they were added.
void GroupByOwner(BenchGraph& g) {
    std::stable_sort(g.edges.begin(), g.edges.end(),
                     [](const BenchEdge& a, const BenchEdge& b) { return a.from < b.from; });
}

} // namespace

BenchGraph MakeBenchGraph(int vertices, std::int64_t edges, std::uint32_t seed,
                          std::int32_t maxWeight) {
    // Five vertices have 10 pairs, so 4 to 10 edges are accepted: fewer cannot connect them, more
    // would need a repeated pair.
    const std::int64_t pairs = std::int64_t{vertices} * (vertices - 1) / 2;
    if (edges < vertices - 1 || edges > pairs)
        throw std::invalid_argument("edge count does not fit the vertex count");
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<std::int32_t> weight(0, maxWeight);
    std::uniform_int_distribution<std::int32_t> coordinate(0, 384);
    BenchGraph g;
    g.vertices = vertices;
    for (int v = 0; v < vertices; ++v) {
        g.x.push_back(coordinate(random));
        g.y.push_back(coordinate(random));
    }
    std::unordered_set<std::uint64_t> used;
    used.reserve(static_cast<std::size_t>(edges) * 2);
    auto add = [&](std::int32_t a, std::int32_t b) {
        const auto lo = std::min(a, b);
        const auto hi = std::max(a, b);
        // The lower end fills the upper 32 bits, so (5, 2) and (2, 5) share a key and the second
        // is refused. The weight is drawn only after acceptance; a refused pair uses up none.
        const std::uint64_t key = (std::uint64_t(std::uint32_t(lo)) << 32) | std::uint32_t(hi);
        if (lo == hi || !used.insert(key).second)
            return false;
        g.edges.push_back({lo, hi, weight(random)});
        return true;
    };
    // A random tree keeps the graph connected.
    std::vector<std::int32_t> order(static_cast<std::size_t>(vertices));
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), random);
    // Each vertex joins one placed earlier in the shuffled order, so no pair can repeat and
    // exactly vertices - 1 edges result.
    for (std::size_t i = 1; i < order.size(); ++i)
        add(order[i], order[std::uniform_int_distribution<std::size_t>(0, i - 1)(random)]);
    std::uniform_int_distribution<std::int32_t> any(0, vertices - 1);
    // With 45 pairs, 23 edges take this branch and 22 the other. Drawing at random is kept to
    // cases where at least half the pairs stay free, so retries remain few.
    if (edges * 2 > pairs) {
        // Dense: walk all pairs and keep what is still needed.
        std::vector<std::pair<std::int32_t, std::int32_t>> rest;
        for (std::int32_t a = 0; a < vertices; ++a)
            for (std::int32_t b = a + 1; b < vertices; ++b)
                if (!used.count((std::uint64_t(std::uint32_t(a)) << 32) | std::uint32_t(b)))
                    rest.emplace_back(a, b);
        std::shuffle(rest.begin(), rest.end(), random);
        // No pair in rest is used yet, so each add succeeds, and the check on the edge count at
        // the top keeps i within rest.
        for (std::size_t i = 0; static_cast<std::int64_t>(g.edges.size()) < edges; ++i)
            add(rest[i].first, rest[i].second);
    } else {
        // Self-pairs and repeats add nothing, so the loop counts edges, not draws. The two draws
        // may be evaluated in either order, since add sorts the ends.
        while (static_cast<std::int64_t>(g.edges.size()) < edges)
            add(any(random), any(random));
    }
    GroupByOwner(g);
    return g;
}

BenchGraph MakeCompleteGraph(int vertices, std::uint32_t seed) {
    return MakeBenchGraph(vertices, std::int64_t{vertices} * (vertices - 1) / 2, seed);
}

std::string ToGraphFileBytes(const BenchGraph& graph, bool oneCharNames) {
    std::vector<std::string> names;
    if (oneCharNames) {
        // Every byte but the lower-case letters, which compare equal to the
        // upper-case ones: 230 distinct names, in byte order, which is their
        // compare order once a..z are left out.
        for (int c = 0; c < 256 && static_cast<int>(names.size()) < graph.vertices; ++c)
            if (c < 'a' || c > 'z')
                names.emplace_back(1, static_cast<char>(c));
        if (static_cast<int>(names.size()) < graph.vertices)
            throw std::invalid_argument("too many vertices for one-character names");
    } else {
        // Zero-padded, so that name order is position order.
        for (int v = 0; v < graph.vertices; ++v) {
            // Vertex 42 becomes V0000042; seven digits keep the order up to 9999999.
            char name[16];
            std::snprintf(name, sizeof name, "V%07d", v);
            names.emplace_back(name);
        }
    }
    std::string out;
    // Four bytes for the vertex count, 24 per vertex with an eight-character name, 12 per edge.
    out.reserve(4 + graph.vertices * 24u + graph.edges.size() * 12);
    PutInt(out, graph.vertices);
    std::size_t e = 0;
    for (int v = 0; v < graph.vertices; ++v) {
        // The number of edges precedes them in the output, so the end of the owner's group is
        // found first. A vertex that owns none gets a count of 0.
        std::size_t end = e;
        while (end < graph.edges.size() && graph.edges[end].from == v)
            ++end;
        PutInt(out, static_cast<std::int32_t>(names[static_cast<std::size_t>(v)].size()));
        out += names[static_cast<std::size_t>(v)];
        PutInt(out, graph.x[static_cast<std::size_t>(v)]);
        PutInt(out, graph.y[static_cast<std::size_t>(v)]);
        PutInt(out, static_cast<std::int32_t>(end - e));
        for (; e < end; ++e) {
            PutInt(out, graph.edges[e].to);
            PutInt(out, graph.edges[e].weight);
            PutInt(out, 0);
        }
    }
    return out;
}
