// Writes the sample graph that the build places beside the program as
// Default.gra, so that a first start shows something to solve.

#include "GraphStore/UTGraphSearch.h"
#include "Platform/Exceptions.h"

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    struct Vertex {
        const char* name;
        int x, y;
    };
    const Vertex vertices[] = {{"A", 60, 70},  {"B", 190, 45},  {"C", 320, 80},
                               {"D", 40, 200}, {"E", 175, 175}, {"F", 305, 215},
                               {"G", 75, 325}, {"H", 200, 300}, {"I", 330, 335}};
    struct Edge {
        int from, to, weight;
    };
    // Several weights repeat, so that the two algorithms pick edges in
    // visibly different orders.
    const Edge edges[] = {{0, 1, 4}, {0, 3, 7}, {1, 2, 6}, {1, 4, 3}, {2, 5, 5},
                          {2, 4, 9}, {3, 4, 4}, {3, 6, 6}, {4, 5, 8}, {4, 7, 5},
                          {5, 8, 3}, {6, 7, 4}, {7, 8, 7}};
    try {
        TGraphList graph;
        for (const Vertex& v : vertices)
            graph.AddNode(v.name, v.x, v.y);
        for (const Edge& e : edges)
            graph.AddEdge(graph.Node(e.from), graph.Node(e.to), e.weight);
        graph.SaveGraph(QString::fromLocal8Bit(argv[1]));
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
