#pragma once

// Small graphs for the tests, written as tables: the vertices in list order,
// then the edges between list positions, each added through the store's own
// AddNode and AddEdge, as drawing them would. A position is read just before
// its edge is added, so an edge after the first sees the names sorted, as the
// store sorts them then. A vertex or an edge that the store refuses fails the
// test.

#include "GraphStore/UTGraphSearch.h"

#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

struct VertexAt {
    std::string name;
    int x = 0;
    int y = 0;
};

struct EdgeOf {
    int from = 0; // list positions
    int to = 0;
    std::int32_t weight = 5;
};

inline void AddGraph(TGraphList& graph, const std::vector<VertexAt>& vertices,
                     const std::vector<EdgeOf>& edges = {}) {
    for (const VertexAt& v : vertices)
        ASSERT_TRUE(graph.AddNode(v.name, v.x, v.y)) << v.name;
    for (const EdgeOf& e : edges)
        ASSERT_TRUE(graph.AddEdge(graph.Node(e.from), graph.Node(e.to), e.weight))
            << "edge " << e.from << " to " << e.to;
}

// The graph of the table, saved by the store's own writer.
inline void WriteGraphFile(const QString& path, const std::vector<VertexAt>& vertices,
                           const std::vector<EdgeOf>& edges = {}) {
    TGraphList graph;
    ASSERT_NO_FATAL_FAILURE(AddGraph(graph, vertices, edges));
    graph.SaveGraph(path);
}
