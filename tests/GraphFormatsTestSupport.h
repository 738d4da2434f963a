#pragma once

// What the foreign-format tests compare: a graph as one line of text.

#include "GraphStore/UTGraphSearch.h"

#include <string>

// "A B C | A-B:4 B-C:1": the names in list order, then every entry, vertex
// by vertex in entry order, as owner-other:weight.
inline std::string Describe(const TGraphList& graph) {
    std::string text;
    for (int i = 0; i < graph.Count(); ++i)
        text += (i ? " " : "") + graph.Get(i);
    text += " |";
    for (int i = 0; i < graph.Count(); ++i)
        for (const TEdge& e : graph.Node(i)->Edges)
            text +=
                " " + graph.Get(i) + "-" + graph.Get(e.ToIndex) + ":" + std::to_string(e.Weight);
    return text;
}
