// quillet-mst: runs Kruskal's, Prim's, Borůvka's or the reverse-delete
// algorithm on a graph file and prints the report that the window's report
// panel would hold afterwards, one line per line, in UTF-8 (the header is
// UTF-8 already, vertex names are read as Latin-1); with --count, the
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
#include "Desktop/Translations.h"
#include "Exercises/ExerciseGenerator.h"
#include "GraphFormats/GraphFormats.h"
#include "GraphStore/UTGraphSearch.h"
#include "Picture/GraphPainter.h"
#include "Picture/PictureExport.h"
#include "Picture/Worksheet.h"
#include "Platform/Exceptions.h"
#include "Platform/FileIO.h"
#include "Solvers/Attempt.h"
#include "Solvers/Boruvka.h"
#include "Solvers/Reasoning.h"
#include "Solvers/ReportText.h"
#include "Solvers/ReverseDelete.h"
#include "Solvers/SpanningTree.h"
#include "Solvers/TreeCount.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QString>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* UsageText = QT_TRANSLATE_NOOP(
    "quillet-mst",
    "Usage: quillet-mst --kruskal FILE\n"
    "       quillet-mst --prim [--forest] FILE\n"
    "       quillet-mst --boruvka FILE\n"
    "       quillet-mst --reverse-delete FILE\n"
    "       quillet-mst --count FILE\n"
    "       quillet-mst --picture FILE OUT\n"
    "       quillet-mst --explain kruskal|prim|boruvka|reverse-delete FILE\n"
    "       quillet-mst --explain prim --forest FILE\n"
    "       quillet-mst --grade kruskal|prim FILE ANSWER\n"
    "       quillet-mst --convert IN OUT\n"
    "       quillet-mst --generate N M SEED OUT [--unique|--ties] [--weights LO..HI]\n"
    "                   [--skips K]\n"
    "       quillet-mst --worksheet kruskal|prim|boruvka|reverse-delete FILE OUT.pdf\n"
    "Prints the spanning-tree report for the graph in FILE or the\n"
    "number of its minimal spanning trees, or writes its picture to\n"
    "OUT (.png, .svg, .pdf or .tex), or writes the graph in IN to OUT\n"
    "in the format of OUT's extension. --explain prints the run's steps:\n"
    "\"take U V W\" and \"skip U V W via X1 ... Xk\" for Kruskal's run,\n"
    "\"take U V W cut N\" and a last \"none\" for Prim's, \"round K\" and\n"
    "\"take U V W\" or \"same U V W\" for Boruvka's, \"delete U V W via\n"
    "X1 ... Xk\" or \"keep U V W\" for reverse-delete. --forest makes Prim's\n"
    "run span every part of the graph, restarting at the first vertex of\n"
    "each part it has not reached. --grade grades the steps in ANSWER\n"
    "(\"U V\" or \"U V W\" a line, for Prim's a first \"start X\"), one\n"
    "verdict a line, then whether the tree is complete.\n"
    "--generate writes an exercise of N vertices and M edges made from\n"
    "SEED to OUT: with one minimal spanning tree (--unique) or several\n"
    "(--ties), weights from LO to HI (1..20 unless told), and Kruskal's\n"
    "run skipping at least K edges. --worksheet writes the exercise on\n"
    "FILE's graph and its answer key to OUT.pdf.\n");

std::unique_ptr<QCoreApplication> Application;
std::vector<std::unique_ptr<QTranslator>> Translators;

// The application, for the translations of the messages, and with
// `paints` for fonts and painting (never on a screen). Qt sets the C
// library's locale from the environment; it goes back to C, so that numbers
// are read and written alike in every locale. The report lines, counts and
// explanations stay English for scripts.
void StartApplication(bool paints) {
    if (Application)
        return;
    if (paints && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "quillet-mst";
    static char* argv[] = {name, nullptr};
    if (paints)
        Application = std::make_unique<QGuiApplication>(argc, argv);
    else
        Application = std::make_unique<QCoreApplication>(argc, argv);
    std::setlocale(LC_ALL, "C");
    Translators =
        InstallTranslations(*Application, QCoreApplication::applicationDirPath() + QLatin1Char('/'),
                            QLocale::system(), true);
}

// A message in the user's language, for stderr, with %1, %2... filled in
// from `fill` as bytes (a file name as the shell gave it).
std::string Message(const char* text, std::initializer_list<std::string_view> fill = {}) {
    StartApplication(false);
    std::string message = QCoreApplication::translate("quillet-mst", text).toStdString();
    int k = 0;
    for (const std::string_view piece : fill) {
        const char marker[] = {'%', static_cast<char>('1' + k++), '\0'};
        if (const std::size_t at = message.find(marker); at != std::string::npos)
            message.replace(at, 2, piece);
    }
    return message;
}

int Usage() {
    std::fputs(Message(UsageText).c_str(), stderr);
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

// Reads the graph in the file. Only the modes whose output shows or keeps
// the positions ask for them: the others read a file without positions as
// it stands, without laying it out.
std::unique_ptr<TGraphList> Read(const char* fileName, TPositionUse use = TPositionUse::Unused) {
    const QString name = FileArgument(fileName);
    const std::optional<TGraphFormat> format = FormatOfFile(name);
    if (QFile::encodeName(name) == fileName || !format) {
        TImportResult imported = ImportGraph(name, use);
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
    TImportResult imported = ImportGraphBytes(*format, ReadAll(fileName), use);
    Tell(imported.notices);
    return std::move(imported.graph);
}

// Standard output a line at a time, in UTF-8 (the store's names are
// Latin-1), through a buffer of its own, so that nothing waits for the last
// line to be made.
class LineOutput {
public:
    LineOutput() { buffer_.reserve(Capacity + 256); }
    void Write(std::string_view line) {
        for (const char c : line) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x80) {
                buffer_ += c;
            } else {
                buffer_ += static_cast<char>(0xC0 | byte >> 6);
                buffer_ += static_cast<char>(0x80 | (byte & 0x3F));
            }
            if (buffer_.size() >= Capacity)
                Flush();
        }
        buffer_ += '\n';
    }
    // 0 when every byte went out, else 1.
    int Finish() {
        Flush();
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }

private:
    static constexpr std::size_t Capacity = 64 * 1024;
    void Flush() {
        std::fwrite(buffer_.data(), 1, buffer_.size(), stdout);
        buffer_.clear();
    }
    std::string buffer_;
};

int PrintLines(const std::vector<std::string>& lines) {
    LineOutput out;
    for (const std::string& line : lines)
        out.Write(line);
    return out.Finish();
}

// Prints a run's report in UTF-8: its header is UTF-8 already.
int PrintReport(const TSpanningRun& run) {
    QByteArray out;
    for (const QString& line : ReportTexts(ReportLines(run), run.Header.size())) {
        out += line.toUtf8();
        out += '\n';
    }
    std::fwrite(out.constData(), 1, static_cast<std::size_t>(out.size()), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

int Report(std::span<char*> args, TSpanningRun (*run)(const TGraphList&)) {
    const std::unique_ptr<TGraphList> graph = Read(args[0]);
    return PrintReport(run(*graph));
}

int Explain(std::span<char*> args) {
    const std::string_view algorithm = args[0];
    // Each line is written as it is made.
    using TWriteOf = void (*)(const TGraphList&, const TLineWriter&);
    const struct {
        std::string_view name;
        TWriteOf write;
    } algorithms[] = {
        {"kruskal",
         [](const TGraphList& g, const TLineWriter& write) {
             WriteKruskalExplain(g, ExplainKruskal(g).Reasoning, write);
         }},
        {"prim",
         [](const TGraphList& g, const TLineWriter& write) {
             WritePrimExplain(g, ExplainPrim(g).Reasoning, write);
         }},
        {"boruvka",
         [](const TGraphList& g, const TLineWriter& write) {
             WriteBoruvkaExplain(g, ExplainBoruvka(g).Reasoning, write);
         }},
        {"reverse-delete",
         [](const TGraphList& g, const TLineWriter& write) {
             WriteReverseDeleteExplain(g, ExplainReverseDelete(g).Reasoning, write);
         }},
    };
    for (const auto& a : algorithms)
        if (a.name == algorithm) {
            const std::unique_ptr<TGraphList> graph = Read(args[1]);
            LineOutput out;
            a.write(*graph, [&](std::string_view line) { out.Write(line); });
            return out.Finish();
        }
    return Usage();
}

int ExplainPrimForest(std::span<char*> args) {
    const std::unique_ptr<TGraphList> graph = Read(args[0]);
    LineOutput out;
    WritePrimExplain(*graph, ExplainPrim(*graph, TPrimSpan::EveryPart).Reasoning,
                     [&](std::string_view line) { out.Write(line); });
    return out.Finish();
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
        std::fprintf(
            stderr, "quillet-mst: %s\n",
            Message(QT_TRANSLATE_NOOP("quillet-mst", "%1 was saved for another graph than %2"),
                    {args[2], args[1]})
                .c_str());
    std::string out;
    for (const std::string& line : GradeAnswer(*graph, kind, answer))
        out += line + '\n';
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

int Count(std::span<char*> args) {
    const std::unique_ptr<TGraphList> graph = Read(args[0]);
    return PrintLines({TreeCountLine(*CountMinimalTrees(*graph))});
}

// The drawing area's vertex radius once the window has started.
constexpr std::int32_t WindowNodeRadius = DiscRadius;

int WritePicture(std::span<char*> args) {
    const QString out = FileArgument(args[1]);
    const std::optional<TPictureFormat> format = PictureFormatOf(out);
    if (!format)
        return Usage();
    StartApplication(true);
    const std::unique_ptr<TGraphList> graph = Read(args[0], TPositionUse::Needed);
    ExportPicture(out, *format, TPictureOptions{}, *graph, WindowNodeRadius, [&](TCanvas& canvas) {
        PaintWindowPicture(canvas, *graph, WindowNodeRadius, nullptr);
    });
    return 0;
}

int WriteWorksheet(std::span<char*> args) {
    const std::string_view algorithm = args[0];
    const std::pair<std::string_view, TWorksheetRun> runs[] = {
        {"kruskal", TWorksheetRun::Kruskal},
        {"prim", TWorksheetRun::Prim},
        {"boruvka", TWorksheetRun::Boruvka},
        {"reverse-delete", TWorksheetRun::ReverseDelete}};
    const auto named = std::find_if(std::begin(runs), std::end(runs),
                                    [&](const auto& r) { return r.first == algorithm; });
    if (named == std::end(runs))
        return Usage();
    const QString out = FileArgument(args[2]);
    if (PictureFormatOf(out) != TPictureFormat::Pdf)
        return Usage();
    StartApplication(true);
    const std::unique_ptr<TGraphList> graph = Read(args[1]);
    ExportWorksheet(out, *graph, named->second, WindowNodeRadius);
    return 0;
}

int Convert(std::span<char*> args) {
    for (const char* file : {args[0], args[1]})
        if (!FormatOfFile(FileArgument(file))) {
            std::fprintf(
                stderr, "quillet-mst: %s\n",
                Message(QT_TRANSLATE_NOOP("quillet-mst", "no graph format has the extension of %1"),
                        {file})
                    .c_str());
            return Usage();
        }
    const bool kept = KeepsPositions(*FormatOfFile(FileArgument(args[1])));
    const std::unique_ptr<TGraphList> graph =
        Read(args[0], kept ? TPositionUse::Needed : TPositionUse::Unused);
    Tell(ExportGraph(*graph, FileArgument(args[1])));
    return 0;
}

// A whole number, all of the text and nothing else.
template <typename Number> std::optional<Number> WholeNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

int Refuse(const std::string& message) {
    std::fprintf(stderr, "quillet-mst: %s\n", message.c_str());
    return 2;
}

int Generate(std::span<char*> args) {
    TExerciseRequest request;
    const std::optional<int> vertices = WholeNumber<int>(args[0]);
    const std::optional<int> edges = WholeNumber<int>(args[1]);
    const std::optional<std::uint64_t> seed = WholeNumber<std::uint64_t>(args[2]);
    if (!vertices || !edges || !seed)
        return Refuse(Message(QT_TRANSLATE_NOOP(
            "quillet-mst",
            "N and M must be whole numbers and SEED one from 0 to 18446744073709551615")));
    request.Vertices = *vertices;
    request.Edges = *edges;
    request.Seed = *seed;
    const QString out = FileArgument(args[3]);
    if (!FormatOfFile(out))
        return Refuse(
            Message(QT_TRANSLATE_NOOP("quillet-mst", "no graph format has the extension of %1"),
                    {args[3]}));
    bool goalGiven = false;
    for (std::size_t i = 4; i < args.size(); ++i) {
        const std::string_view option = args[i];
        if (option == "--unique" || option == "--ties") {
            if (goalGiven)
                return Refuse(Message(
                    QT_TRANSLATE_NOOP("quillet-mst", "--unique and --ties go alone, once")));
            goalGiven = true;
            request.Trees = option == "--unique" ? TTreeGoal::Unique : TTreeGoal::Several;
        } else if ((option == "--weights" || option == "--skips") && i + 1 < args.size()) {
            const std::string_view value = args[++i];
            if (option == "--skips") {
                const std::optional<int> skips = WholeNumber<int>(value);
                if (!skips)
                    return Refuse(
                        Message(QT_TRANSLATE_NOOP("quillet-mst", "--skips takes a whole number")));
                request.Skips = *skips;
                continue;
            }
            const std::size_t dots = value.find("..", 1);
            const std::optional<std::int32_t> low =
                dots == std::string_view::npos ? std::nullopt
                                               : WholeNumber<std::int32_t>(value.substr(0, dots));
            const std::optional<std::int32_t> high =
                dots == std::string_view::npos ? std::nullopt
                                               : WholeNumber<std::int32_t>(value.substr(dots + 2));
            if (!low || !high)
                return Refuse(Message(
                    QT_TRANSLATE_NOOP("quillet-mst", "--weights takes LO..HI, two whole numbers")));
            request.LowWeight = *low;
            request.HighWeight = *high;
        } else {
            return Usage();
        }
    }
    std::unique_ptr<TGraphList> graph;
    try {
        graph = GenerateExercise(request);
    } catch (const EExerciseRequest& refused) {
        return Refuse(refused.Message());
    }
    Tell(ExportGraph(*graph, out));
    return 0;
}

// A mode is known by the words that start the command line, blank-separated
// in `flag`, and takes a fixed number of arguments after them (up to
// mostArguments when options may follow).
struct Mode {
    std::string_view flag;
    std::size_t arguments; // after the flag
    int (*run)(std::span<char*> arguments);
    std::size_t mostArguments = 0;
    bool paints = false; // fonts and painting need a GUI application
};

const Mode Modes[] = {
    {"--kruskal", 1, [](std::span<char*> files) { return Report(files, RunKruskal); }},
    {"--prim", 1,
     [](std::span<char*> files) {
         return Report(files, [](const TGraphList& g) { return RunPrim(g); });
     }},
    {"--prim --forest", 1,
     [](std::span<char*> files) {
         return Report(files, [](const TGraphList& g) {
             return RunPrim(g, TPrimQueue::Auto, TPrimSpan::EveryPart);
         });
     }},
    {"--boruvka", 1, [](std::span<char*> files) { return Report(files, RunBoruvka); }},
    {"--reverse-delete", 1, [](std::span<char*> files) { return Report(files, RunReverseDelete); }},
    {"--count", 1, Count},
    {"--picture", 2, WritePicture, 0, true},
    {"--explain", 2, Explain},
    {"--explain prim --forest", 1, ExplainPrimForest},
    {"--grade", 3, Grade},
    {"--convert", 2, Convert},
    {"--generate", 4, Generate, 11},
    {"--worksheet", 3, WriteWorksheet, 0, true},
};

// How many arguments the mode's words take up at the start of args; 0 when
// they do not all match.
std::size_t WordsMatched(const Mode& mode, std::span<char*> args) {
    std::size_t k = 0;
    for (std::string_view rest = mode.flag; !rest.empty(); ++k) {
        const std::size_t blank = std::min(rest.find(' '), rest.size());
        if (k >= args.size() || args[k] != rest.substr(0, blank))
            return 0;
        rest.remove_prefix(std::min(blank + 1, rest.size()));
    }
    return k;
}

int Main(int argc, char* argv[]) {
    const std::span<char*> args(argv + 1, static_cast<std::size_t>(std::max(argc - 1, 0)));
    // The mode of most words among those whose words start the command line.
    const Mode* mode = nullptr;
    std::size_t words = 0;
    for (const Mode& m : Modes)
        if (const std::size_t matched = WordsMatched(m, args); matched > words) {
            mode = &m;
            words = matched;
        }
    // A mode that paints starts its GUI application once its arguments are
    // good; the others start theirs here, for the messages.
    if (!mode || !mode->paints)
        StartApplication(false);
    if (mode) {
        const std::size_t given = args.size() - words;
        if (given < mode->arguments || given > std::max(mode->arguments, mode->mostArguments))
            return Usage();
        try {
            return mode->run(args.subspan(words));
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

} // namespace

int main(int argc, char* argv[]) {
    const int status = Main(argc, argv);
    Translators.clear();
    Application.reset();
    return status;
}
