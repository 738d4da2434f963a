#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// One connected component of k vertices laid out by Graphviz's multilevel
// force-directed layout, sfdp, through its library (libgvc), with Graphviz's
// own settings, so that it is the layout the sfdp command makes of the same
// graph. Edges are pairs of positions below k. Gives each vertex's position
// in Graphviz's points, or nothing when Graphviz cannot lay it out (its
// layout plugins are not installed). The same graph always gets the same
// layout. Graphviz keeps global state: one layout at a time (a lock sees to
// it). Cost: about O(k log k + m) time, O(k + m) memory.
std::vector<std::pair<double, double>>
SfdpLayout(std::int32_t k, const std::vector<std::pair<std::int32_t, std::int32_t>>& edges);
