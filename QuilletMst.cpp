// quillet-mst: runs Kruskal's or Prim's algorithm on a graph file and prints
// the report that the window's report panel would hold afterwards, one line
// per line, in UTF-8 (vertex names are read as Latin-1); with --count, the
// number of minimal spanning trees (or forests) in full; with --explain, the
// run's reasoning steps, one line each; with --grade, a learner's answer
// graded step by step; or converts a graph
// from one file format to another. Every format is chosen by the file's
// extension (.gra, .graphml, .dot, .gv, .csv, .txt, .edgelist).
//
// --picture FILE OUT writes the picture of the graph, as the window's export
// writes it (no tree marks, PNG at 1x), in the format of OUT's extension:
// .png, .svg, .pdf or .tex (a standalone TikZ document). It needs no display.
//
// Exit status: 0 on success, 1 when a file cannot be read or written (the
// message goes to stderr), 2 for a wrong command line. What an import or an
// export changed on the way goes to stderr too, and leaves the status 0.

#include "Picture/GraphPicture.h"
#include "GraphFormats/GraphFormats.h"
#include "GraphStore/UTGraphSearch.h"
#include "Picture/GraphPainter.h"
#include "Picture/PictureExport.h"
#include "Platform/Exceptions.h"
#include "Platform/FileIO.h"
#include "Solvers/Attempt.h"
#include "Solvers/Reasoning.h"
#include "Solvers/SpanningTree.h"
#include "Solvers/TreeCount.h"

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* UsageText =
    "Usage: quillet-mst --kruskal FILE\n"
    "       quillet-mst --prim FILE\n"
    "       quillet-mst --count FILE\n"
    "       quillet-mst --picture FILE OUT\n"
    "       quillet-mst --explain kruskal|prim FILE\n"
    "       quillet-mst --grade kruskal|prim FILE ANSWER\n"
    "       quillet-mst --convert IN OUT\n"
    "Prints the spanning-tree report for the graph in FILE or the\n"
    "number of its minimal spanning trees, or writes its picture to\n"
    "OUT (.png, .svg, .pdf or .tex), or writes the graph in IN to OUT\n"
    "in the format of OUT's extension. --explain prints the run's steps:\n"
    "\"take U V W\" and \"skip U V W via X1 ... Xk\" for Kruskal's run,\n"
    "\"take U V W cut N\" and a last \"none\" for Prim's. --grade grades\n"
    "the steps in ANSWER (\"U V\" or \"U V W\" a line, for Prim's a first\n"
    "\"start X\"), one verdict a line, then whether the tree is complete.\n";

int Usage() {
    std::fputs(UsageText, stderr);
    return 2;
}

QString FileArgument(const char* argument) {
    return QFile::decodeName(argument);
}

void Tell(const std::vector<std::string>& notices) {
    for (const std::string& notice : notices)
        std::fprintf(stderr, "quillet-mst: %s\n", notice.c_str());
}

// The whole file, opened by the bytes of its name.
std::string ReadAll(const char* fileName) {
    TReadFile file(fileName);
    std::string bytes;
    char piece[64 * 1024];
    for (std::size_t got; (got = file.Read(piece, sizeof piece)) > 0;)
        bytes.append(piece, got);
    return bytes;
}

std::unique_ptr<TGraphList> Read(const char* fileName) {
    const QString name = FileArgument(fileName);
    const std::optional<TGraphFormat> format = FormatOfFile(name);
    if (QFile::encodeName(name) == fileName || !format) {
        TImportResult imported = ImportGraph(name);
        Tell(imported.notices);
        return std::move(imported.graph);
    }
    // A name that is not valid text (Latin-1 from an old archive, say) still
    // names its file: it is opened by its bytes as given.
    if (format == TGraphFormat::GraphFile) {
        auto graph = std::make_unique<TGraphList>();
        graph->LoadGraphFromPath(fileName);
        return graph;
    }
    TImportResult imported = ImportGraphBytes(*format, ReadAll(fileName));
    Tell(imported.notices);
    return std::move(imported.graph);
}

// Prints the lines in UTF-8; the store's names are Latin-1.
int PrintLines(const std::vector<std::string>& lines) {
    QByteArray out;
    for (const std::string& line : lines) {
        out += QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size())).toUtf8();
        out += '\n';
    }
    std::fwrite(out.constData(), 1, static_cast<std::size_t>(out.size()), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

int Report(std::span<char*> args, bool kruskal) {
    const std::unique_ptr<TGraphList> graph = Read(args[0]);
    return PrintLines(ReportLines(kruskal ? RunKruskal(*graph) : RunPrim(*graph)));
}

int Explain(std::span<char*> args) {
    const std::string_view algorithm = args[0];
    if (algorithm != "kruskal" && algorithm != "prim")
        return Usage();
    const std::unique_ptr<TGraphList> graph = Read(args[1]);
    if (algorithm == "kruskal")
        return PrintLines(KruskalExplainLines(*graph, ExplainKruskal(*graph).Reasoning));
    return PrintLines(PrimExplainLines(*graph, ExplainPrim(*graph).Reasoning));
}

// Grades the answer's steps; the lines are UTF-8 already.
int Grade(std::span<char*> args) {
    const std::string_view algorithm = args[0];
    if (algorithm != "kruskal" && algorithm != "prim")
        return Usage();
    const TRunKind kind = algorithm == "prim" ? TRunKind::Prim : TRunKind::Kruskal;
    const std::unique_ptr<TGraphList> graph = Read(args[1]);
    const TAnswer answer = [&] {
        try {
            return ParseAnswer(ReadAll(args[2]), kind);
        } catch (const EAnswerError& e) {
            throw EAnswerError(std::string(args[2]) + ": " + e.Message());
        }
    }();
    if (answer.Fingerprint && *answer.Fingerprint != GraphFingerprint(*graph))
        std::fprintf(stderr, "quillet-mst: %s was saved for another graph than %s\n", args[2],
                     args[1]);
    std::string out;
    for (const std::string& line : GradeAnswer(*graph, kind, answer))
        out += line + '\n';
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

int Count(std::span<char*> args) {
    const std::unique_ptr<TGraphList> graph = Read(args[0]);
    const TTreeCount trees = *CountMinimalTrees(*graph);
    return PrintLines(
        {(trees.Connected ? "Minimal spanning trees: " : "Minimal spanning forests: ") +
         trees.Count.get_str()});
}

// The drawing area's vertex radius once the window has started.
constexpr std::int32_t WindowNodeRadius = DiscRadius;

int WritePicture(std::span<char*> args) {
    const QString out = FileArgument(args[1]);
    const std::optional<TPictureFormat> format = PictureFormatOf(out);
    if (!format)
        return Usage();
    // Fonts and painting need a GUI application, but never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "quillet-mst";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    const std::unique_ptr<TGraphList> graph = Read(args[0]);
    ExportPicture(out, *format, TPictureOptions{}, *graph, WindowNodeRadius, [&](TCanvas& canvas) {
        PaintWindowPicture(canvas, *graph, WindowNodeRadius, nullptr);
    });
    return 0;
}

int Convert(std::span<char*> args) {
    for (const char* file : {args[0], args[1]})
        if (!FormatOfFile(FileArgument(file))) {
            std::fprintf(stderr, "quillet-mst: no graph format has the extension of %s\n", file);
            return Usage();
        }
    const std::unique_ptr<TGraphList> graph = Read(args[0]);
    Tell(ExportGraph(*graph, FileArgument(args[1])));
    return 0;
}

struct Mode {
    std::string_view flag;
    std::size_t arguments; // after the flag
    int (*run)(std::span<char*> arguments);
};

const Mode Modes[] = {
    {"--kruskal", 1, [](std::span<char*> files) { return Report(files, true); }},
    {"--prim", 1, [](std::span<char*> files) { return Report(files, false); }},
    {"--count", 1, Count},
    {"--picture", 2, WritePicture},
    {"--explain", 2, Explain},
    {"--grade", 3, Grade},
    {"--convert", 2, Convert},
};

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2)
        return Usage();
    const std::span<char*> args(argv + 1, static_cast<std::size_t>(argc - 1));
    for (const Mode& mode : Modes) {
        if (args[0] != mode.flag)
            continue;
        if (args.size() != mode.arguments + 1)
            return Usage();
        try {
            return mode.run(args.subspan(1));
        } catch (const Exception& e) {
            std::fprintf(stderr, "%s\n", e.Message().c_str());
            return 1;
        } catch (const std::bad_alloc&) {
            // A file too large for memory, as the window's error box reports it.
            std::fprintf(stderr, "%s\n", EOutOfMemory().Message().c_str());
            return 1;
        }
    }
    return Usage();
}
