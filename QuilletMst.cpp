// quillet-mst: runs Kruskal's or Prim's algorithm on a graph file and prints
// the report that the window's report panel would hold afterwards, one line
// per line, in UTF-8 (vertex names are read as Latin-1). With --count it
// prints the number of minimal spanning trees (or forests) in full; with
// --explain, the run's reasoning steps, one line each.
//
// --picture FILE OUT writes the picture of the graph, as the window's export
// writes it (no tree marks, PNG at 1x), in the format of OUT's extension:
// .png, .svg, .pdf or .tex (a standalone TikZ document). It needs no display.
//
// Exit status: 0 on success, 1 when the file cannot be loaded (the message
// goes to stderr), 2 for a wrong command line.

#include "Editor/GraphPicture.h"
#include "GraphStore/UTGraphSearch.h"
#include "Picture/GraphPainter.h"
#include "Picture/PictureExport.h"
#include "Platform/Exceptions.h"
#include "Solvers/Reasoning.h"
#include "Solvers/SpanningTree.h"
#include "Solvers/TreeCount.h"

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace {

int Usage() {
    std::fputs("Usage: quillet-mst --kruskal FILE\n"
               "       quillet-mst --prim FILE\n"
               "       quillet-mst --count FILE\n"
               "       quillet-mst --picture FILE OUT\n"
               "       quillet-mst --explain kruskal|prim FILE\n"
               "Prints the spanning-tree report for the graph file FILE or the number\n"
               "of its minimal spanning trees, or writes its picture to OUT (.png, .svg,\n"
               ".pdf or .tex). --explain prints the run's steps: \"take U V W\" and\n"
               "\"skip U V W via X1 ... Xk\" for Kruskal's run, \"take U V W cut N\" and a\n"
               "last \"none\" for Prim's.\n",
               stderr);
    return 2;
}

// The drawing area's vertex radius once the window has started.
constexpr std::int32_t WindowNodeRadius = 10;

int WritePicture(int argc, char* argv[]) {
    const QString out = QFile::decodeName(argv[3]);
    const std::optional<TPictureFormat> format = PictureFormatOf(out);
    if (!format)
        return Usage();
    // Fonts and painting need a GUI application, but never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        TGraphList graph;
        graph.LoadGraph(QFile::decodeName(argv[2]));
        ExportPicture(out, *format, TPictureOptions{}, graph, WindowNodeRadius,
                      [&](TCanvas& canvas) { PaintGraph(canvas, graph, WindowNodeRadius); });
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", e.Message().c_str());
        return 1;
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "%s\n", EOutOfMemory().Message().c_str());
        return 1;
    }
    return 0;
}

// Loads the graph file and prints the lines that makeLines gives for it, in
// UTF-8; a load error goes to stderr with status 1.
template <class MakeLines> int PrintFor(const char* file, MakeLines makeLines) {
    QByteArray out;
    try {
        TGraphList graph;
        graph.LoadGraph(QFile::decodeName(file));
        for (const std::string& line : makeLines(graph)) {
            out += QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size())).toUtf8();
            out += '\n';
        }
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", e.Message().c_str());
        return 1;
    } catch (const std::bad_alloc&) {
        // A file too large for memory, as the window's error box reports it.
        std::fprintf(stderr, "%s\n", EOutOfMemory().Message().c_str());
        return 1;
    }
    std::fwrite(out.constData(), 1, static_cast<std::size_t>(out.size()), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

int Explain(std::string_view algorithm, const char* file) {
    if (algorithm == "kruskal")
        return PrintFor(file, [](const TGraphList& graph) {
            return KruskalExplainLines(graph, ExplainKruskal(graph).Reasoning);
        });
    if (algorithm == "prim")
        return PrintFor(file, [](const TGraphList& graph) {
            return PrimExplainLines(graph, ExplainPrim(graph).Reasoning);
        });
    return Usage();
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 4 && std::string_view(argv[1]) == "--picture")
        return WritePicture(argc, argv);
    if (argc == 4 && std::string_view(argv[1]) == "--explain")
        return Explain(argv[2], argv[3]);
    if (argc != 3)
        return Usage();
    const std::string_view mode = argv[1];
    if (mode == "--count")
        return PrintFor(argv[2], [](const TGraphList& graph) {
            const TTreeCount trees = *CountMinimalTrees(graph);
            return std::vector<std::string>{
                (trees.Connected ? "Minimal spanning trees: " : "Minimal spanning forests: ") +
                trees.Count.get_str()};
        });
    const bool kruskal = mode == "--kruskal";
    if (!kruskal && mode != "--prim")
        return Usage();
    return PrintFor(argv[2], [kruskal](const TGraphList& graph) {
        return ReportLines(kruskal ? RunKruskal(graph) : RunPrim(graph));
    });
}
