#include "Editor/Tutorial.h"

#include <QStringList>

QString TutorialText() {
    // Paragraphs are kept as short lines; start-up reflows them to the panel.
    static const char* const lines[] = {
        "A brief course in Graph processing in visual terms:",
        "",
        "A graph is a collection of vertices (also called",
        "nodes) and edges. Vertices are points; edges are",
        "lines that connect pairs of vertices; weights are",
        "values given to the edges. A tree is a set of",
        "vertices joined, directly or through others, by",
        "edges that never loop back to where they started.",
        "",
        "A spanning tree is a tree that contains every node",
        "of the graph. A minimal spanning tree is a spanning",
        "tree whose edge weights add up to a sum as small as",
        "that of any other spanning tree of the graph.",
        "",
        "Using this program: click in the image box to create",
        "nodes and edges. Clicking a node offers to delete",
        "it, to move it, or to start an edge from it; the",
        "next click on another node ends that edge. Clicking",
        "an edge offers to delete it or to change its weight.",
        "Clicking empty space creates a new node. Graphs are",
        "saved and loaded again from the \"File\" menu. The",
        "\"Clear spanning treee\" button erases the highlighted",
        "tree lines, and \"Delete graph\" erases the whole",
        "graph area.",
        "",
        "Prim's algorithm, as the \"Prim's\" button runs it,",
        "starts at one node and grows a tree from it: again",
        "and again it adds the node outside the tree whose",
        "edge to the tree has the smallest weight, until",
        "every node is in. Its running time grows with the",
        "square of the number of nodes.",
        "",
        "Kruskal's algorithm, as the \"Kruskal's\" button runs",
        "it, is the more efficient of the two. It takes the",
        "edges in order of increasing weight. When the two",
        "ends of an edge belong to different trees, the edge",
        "joins those two trees into one. Each join connects",
        "one more vertex, so a graph of N vertices is spanned",
        "after N-1 edges, and each step has added the",
        "cheapest connection possible.",
        " ",
    };
    QStringList text;
    for (const char* line : lines)
        text << QString::fromLatin1(line);
    return text.join(QStringLiteral("\r\n"));
}
