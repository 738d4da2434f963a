#pragma once

#include "GraphFormats/ForeignGraph.h"

#include <string>
#include <string_view>

class TGraphList;

// DOT, read with Graphviz's own parser (cgraph): graph, digraph (read as
// undirected, and said so) and strict graphs, edge chains, subgraphs as edge
// ends, default attributes, quoted and concatenated IDs, every comment style.
// Nodes come in the order in which the file first names them, edges in the
// order in which it makes them, each from its first end. An edge's weight is
// its "weight", else its "label" when that reads as a number (which must then
// be whole, as a weight must), else 1, and the import says how many edges got
// 1 and why; a node's position is its "pos" ("x,y", "!" allowed), whose y
// grows upwards. IDs are UTF-8, or Latin-1 where the graph says
// charset=latin1.
// Raises EGraphFormatError, with the line, for a syntax error, a NUL byte, a
// file with no graph or with more than one, a "pos" that is not x,y, an empty
// node ID, and a node ID that begins with '%' (which cgraph replaces by a
// name of its own).
TForeignGraph ReadDot(std::string_view bytes);

// The graph as an undirected DOT graph: one node statement per vertex in
// list order with its pos (y flipped, pinned with "!"), one edge statement
// per entry from the vertex that holds it, with its weight as its label
// (which ReadDot takes for the weight, and Graphviz draws). Raises
// EGraphFormatError for a name that a quoted DOT ID cannot spell (an empty
// one, one that has a backslash at the end of a line or just before a double
// quote, since Graphviz reads a backslash pair as a unit, and one that begins
// with '%') and for two vertices of one name.
std::string WriteDot(const TGraphList& graph);
