/*
 * Holds the tutorial as an array of English paragraphs and builds the panel's text from it in the
 * user's language. The array only marks the strings for translation; the lookup happens each time
 * TutorialText runs, so a translator has to be installed before the call. The lines of all
 * paragraphs are gathered in one list and joined at the end, which keeps the line ending in a
 * single place.
 */
#include "Editor/Tutorial.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The tutorial paragraph by paragraph, each as short lines that start-up
// reflows to the panel. A translation is one paragraph's text; without one
// the English lines stay exactly as they are.
const char* const Paragraphs[] = {
    QT_TRANSLATE_NOOP("Tutorial", "A brief course in Graph processing in visual terms:"),
    QT_TRANSLATE_NOOP("Tutorial", "A graph is a collection of vertices (also called\n"
                                  "nodes) and edges. Vertices are points; edges are\n"
                                  "lines that connect pairs of vertices; weights are\n"
                                  "values given to the edges. A tree is a set of\n"
                                  "vertices joined, directly or through others, by\n"
                                  "edges that never loop back to where they started."),
    QT_TRANSLATE_NOOP("Tutorial", "A spanning tree is a tree that contains every node\n"
                                  "of the graph. A minimal spanning tree is a spanning\n"
                                  "tree whose edge weights add up to a sum as small as\n"
                                  "that of any other spanning tree of the graph."),
    QT_TRANSLATE_NOOP("Tutorial", "Using this program: click in the image box to create\n"
                                  "nodes and edges. Clicking a node offers to delete\n"
                                  "it, to move it, or to start an edge from it; the\n"
                                  "next click on another node ends that edge. Clicking\n"
                                  "an edge offers to delete it or to change its weight.\n"
                                  "Clicking empty space creates a new node. Graphs are\n"
                                  "saved and loaded again from the \"File\" menu. The\n"
                                  "\"Clear spanning treee\" button erases the highlighted\n"
                                  "tree lines, and \"Delete graph\" erases the whole\n"
                                  "graph area."),
    QT_TRANSLATE_NOOP("Tutorial", "Prim's algorithm, as the \"Prim's\" button runs it,\n"
                                  "starts at one node and grows a tree from it: again\n"
                                  "and again it adds the node outside the tree whose\n"
                                  "edge to the tree has the smallest weight, until\n"
                                  "every node is in. Its running time grows with the\n"
                                  "square of the number of nodes."),
    QT_TRANSLATE_NOOP("Tutorial", "Kruskal's algorithm, as the \"Kruskal's\" button runs\n"
                                  "it, is the more efficient of the two. It takes the\n"
                                  "edges in order of increasing weight. When the two\n"
                                  "ends of an edge belong to different trees, the edge\n"
                                  "joins those two trees into one. Each join connects\n"
                                  "one more vertex, so a graph of N vertices is spanned\n"
                                  "after N-1 edges, and each step has added the\n"
                                  "cheapest connection possible."),
};

} // namespace

QString TutorialText() {
    QStringList text;
    for (const char* paragraph : Paragraphs) {
        // The list is empty only before the first paragraph, since split returns at least one
        // string even for an empty text. The one-line heading and the six lines after it thus
        // become heading, empty line, six lines.
        if (!text.isEmpty())
            text << QString();
        // The context "Tutorial" has to equal the one in QT_TRANSLATE_NOOP, or the lookup fails
        // and the English text comes back. A translation may break into more or fewer lines than
        // the English, because the split follows whatever line breaks it holds.
        text << QCoreApplication::translate("Tutorial", paragraph).split(QLatin1Char('\n'));
    }
    // The closing line holds one blank, as it always has.
    text << QStringLiteral(" ");
    // join puts CR LF between the lines and not after the last, so the text ends with the single
    // blank itself.
    return text.join(QStringLiteral("\r\n"));
}
