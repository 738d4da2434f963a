#pragma once

// Graphs for the solver tests, entry by entry: the vertices in list order,
// then each entry appended to its owner's array as the store keeps it
// (FromIndex the owner's position), loops and repeated pairs included.

#include "GraphStore/UTGraphSearch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// An entry appended to the array of vertex From.
struct EntrySpec {
    int From;
    int To;
    std::int32_t Weight;
};

inline std::unique_ptr<TGraphList> MakeGraph(const std::vector<std::string>& names,
                                             const std::vector<EntrySpec>& entries) {
    auto graph = std::make_unique<TGraphList>();
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_TRUE(graph->AddNode(names[i], static_cast<std::int32_t>(20 * i), 20));
    for (const EntrySpec& e : entries) {
        graph->Node(e.From)->AppendEdge({e.From, e.To, e.Weight, 0, 0});
        ++graph->EdgeTotal;
    }
    return graph;
}

// `vertices` vertices named A, B, C... in that order.
inline std::unique_ptr<TGraphList> MakeGraph(int vertices, const std::vector<EntrySpec>& entries) {
    std::vector<std::string> names;
    for (int i = 0; i < vertices; ++i)
        names.emplace_back(1, static_cast<char>('A' + i));
    return MakeGraph(names, entries);
}
