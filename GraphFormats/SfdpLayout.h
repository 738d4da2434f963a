#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// One connected component of k vertices laid out by Graphviz's multilevel
// force-directed layout, sfdp, through its library (libgvc), with Graphviz's
// own settings, so that it is the layout the sfdp command makes of the same
// graph. Edges are pairs of positions below k. Gives each vertex's position
// in Graphviz's points, or nothing when Graphviz cannot lay it out (its
// layout plugins are not installed). The same graph always gets the same
// layout. Graphviz keeps global state: one layout at a time in a process (a
// lock sees to it). Cost: about O(k log k + m) time, O(k + m) memory.
//
// Graphviz cannot stop halfway. Inside a job, in a program whose main()
// called SfdpHelper, a component of SfdpHelperVertices or more is laid out
// in a child process of the program (the same code, the same bytes out):
// a cancel kills it and raises EJobCancelled within a poll's 50 ms. When no
// child can be started, or one ends without an answer, the layout runs here.
std::vector<std::pair<double, double>>
SfdpLayout(std::int32_t k, const std::vector<std::pair<std::int32_t, std::int32_t>>& edges);

// Below this many vertices sfdp takes about a tenth of a second, a cancel
// waits no longer than that, and a helper (some 30 ms to start) is not worth it.
inline constexpr std::int32_t SfdpHelperVertices = 500;

// For main(), before anything else. In a process that SfdpLayout started as
// its helper, lays out the component that the parent sends and gives the
// exit status. In any other, lets SfdpLayout start such helpers (the
// program itself, by /proc/self/exe) and gives nothing.
std::optional<int> SfdpHelper(int argc, char** argv);
