#pragma once

#include "GraphFormats/ForeignGraph.h"

#include <string>
#include <string_view>

class TGraphList;

// GraphML, read with Qt's QXmlStreamReader. Every <node> and <edge> of the
// document is taken, also those of nested graphs, in document order; an
// edge may name a node that comes later. Keys are found by attr.name: "x"
// and "y" on nodes give positions, "weight" on edges the weight (its
// <default> honoured, else 1), whatever their attr.type. Directed graphs
// and edges are read as undirected, and said so. A graph whose "positions"
// data is "pixels" (as WriteGraphML makes it) has its positions and its
// edges' "distance" taken as they stand. Edges left with the weight 1 are
// counted in a notice that names the edge keys the file has.
// Raises EGraphFormatError, with the line, for XML that is not well formed,
// a root that is not <graphml>, a node without an ID, with an empty one or
// given twice, an edge
// to a node that is not in the file, and a hyperedge.
TForeignGraph ReadGraphML(std::string_view bytes);

// The graph as GraphML: one <node> per vertex in list order with its "x" and
// "y", one <edge> per entry, vertex by vertex in entry order, from the
// vertex that holds it, with its "weight" and "distance"; so that reading it
// back gives the same graph, entry for entry. Raises EGraphFormatError for a
// graph whose names XML cannot carry or that has two vertices of one name.
std::string WriteGraphML(const TGraphList& graph);
