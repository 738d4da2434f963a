#pragma once

// The ties lesson (docs/ties.graphml): the sample's vertices with weights
// that tie, twelve minimal spanning trees of weight 35, and Kruskal's and
// Prim's runs pick different ones.

#include <cstdint>
#include <tuple>
#include <vector>

struct TiesLessonVertex {
    const char* Name;
    std::int32_t X;
    std::int32_t Y;
};

inline const std::vector<TiesLessonVertex>& TiesLessonVertices() {
    static const std::vector<TiesLessonVertex> vertices = {
        {"A", 60, 70},   {"B", 190, 45}, {"C", 320, 80},  {"D", 40, 200}, {"E", 175, 175},
        {"F", 305, 215}, {"G", 75, 325}, {"H", 200, 300}, {"I", 330, 335}};
    return vertices;
}

// Each edge once, from the vertex at the first position to the second.
inline const std::vector<std::tuple<int, int, std::int32_t>>& TiesLessonEdges() {
    static const std::vector<std::tuple<int, int, std::int32_t>> edges = {
        {0, 1, 5}, {0, 3, 6}, {1, 2, 6}, {1, 4, 4}, {2, 5, 5}, {2, 4, 5}, {3, 4, 6},
        {3, 6, 5}, {4, 5, 3}, {4, 7, 4}, {5, 8, 4}, {6, 7, 6}, {7, 8, 3}};
    return edges;
}
