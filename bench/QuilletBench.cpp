// Measures the program against references, side by side in one run: the
// spanning-tree runs against LEMON, Boost.Graph and igraph, reading and
// writing the graph file against reading or writing the same bytes, and
// DrawGraph against the fastest plain QPainter drawing of the same picture.
// Prints Google Benchmark's table, then one line per comparison, "NAME:
// RATIO", ours divided by the reference (medians).

#include "BenchGraphs.h"
#include "ReferenceTrees.h"

#include "Picture/GraphPicture.h"
#include "Editor/U_Quillet.h"
#include "GraphStore/UTGraphSearch.h"
#include "Platform/FileIO.h"
#include "Platform/TImage.h"
#include "Solvers/SpanningTree.h"
#include "Utility/UGeometry.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <QStaticText>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <numbers>

namespace {

struct SolverCase {
    std::string name;
    int vertices;
    std::int64_t edges;
};

// 10^3 .. 10^6 edges; sparse graphs have ten edges per vertex, dense ones
// join about every pair.
std::vector<SolverCase> SolverCases() {
    std::vector<SolverCase> cases;
    const std::pair<const char*, std::int64_t> sizes[] = {
        {"1e3", 1000}, {"1e4", 10000}, {"1e5", 100000}, {"1e6", 1000000}};
    for (const auto& [label, edges] : sizes) {
        cases.push_back({std::string(label) + "_sparse", static_cast<int>(edges / 10), edges});
        const int dense = static_cast<int>(std::ceil((1 + std::sqrt(1.0 + 8.0 * edges)) / 2));
        cases.push_back({std::string(label) + "_dense", dense, edges});
    }
    return cases;
}

// One case's graph in the store and in each reference library's graph type,
// all built from the same edges before anything is timed.
struct PreparedCase {
    BenchGraph plain;
    std::unique_ptr<TGraphList> graph;
    std::unique_ptr<BoostReference> boost;
    std::unique_ptr<LemonReference> lemon;
    std::unique_ptr<IgraphReference> igraph;
};

PreparedCase& Prepared(const SolverCase& c) {
    static std::map<std::string, PreparedCase> cache;
    auto it = cache.find(c.name);
    if (it != cache.end())
        return it->second;
    PreparedCase p;
    p.plain = MakeBenchGraph(c.vertices, c.edges, 20261222u + static_cast<std::uint32_t>(c.edges));
    p.graph = std::make_unique<TGraphList>();
    p.graph->LoadFromBytes(ToGraphFileBytes(p.plain));
    p.boost = std::make_unique<BoostReference>(p.plain);
    p.lemon = std::make_unique<LemonReference>(p.plain);
    p.igraph = std::make_unique<IgraphReference>(p.plain);
    return cache.emplace(c.name, std::move(p)).first->second;
}

long long TreeWeightOf(const TSpanningRun& run) {
    const std::string& last = run.Closing.back();
    return std::stoll(last.substr(last.find(':') + 1));
}

void CheckSameTotal(const char* run, const std::string& name, long long ours, const char* reference,
                    long long theirs) {
    if (ours != theirs) {
        std::fprintf(stderr, "%s %s: tree weight %lld, %s %lld\n", run, name.c_str(), ours,
                     reference, theirs);
        std::exit(1);
    }
}

// A "NAME: RATIO" line: the median of one benchmark over that of another.
struct Comparison {
    std::string line;
    std::string ours;
    std::string reference;
};

std::vector<Comparison>& Comparisons() {
    static std::vector<Comparison> comparisons;
    return comparisons;
}

// One of the program's runs, by the name that starts its benchmarks: the
// whole run with its report, and the tree alone (its marks), which is what
// the libraries give and what "/ours" times against them.
struct OurRun {
    std::string name;
    TSpanningRun (*run)(const TGraphList&);
    TSpanningRun (*tree)(const TGraphList&);
};

const OurRun Kruskal{"kruskal", [](const TGraphList& g) { return RunKruskal(g); },
                     [](const TGraphList& g) { return KruskalTree(g); }};
const OurRun Prim{"prim", [](const TGraphList& g) { return RunPrim(g); },
                  [](const TGraphList& g) { return PrimTree(g); }};

// "/ours", the tree alone, and "/report", the whole run; the information
// line report_NAME is what the report adds, the whole run over the tree.
void RegisterOurs(const SolverCase& c, const OurRun& ours) {
    const std::string name = ours.name + "_" + c.name;
    benchmark::RegisterBenchmark((name + "/ours").c_str(), [c, ours](benchmark::State& state) {
        PreparedCase& p = Prepared(c);
        for (auto _ : state)
            benchmark::DoNotOptimize(ours.tree(*p.graph));
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((name + "/report").c_str(), [c, ours](benchmark::State& state) {
        PreparedCase& p = Prepared(c);
        for (auto _ : state)
            benchmark::DoNotOptimize(ours.run(*p.graph));
    })->Unit(benchmark::kMillisecond);
    Comparisons().push_back({"report_" + name, name + "/report", name + "/ours"});
}

// Registers a reference's benchmark for one case: before it is timed, the
// reference's tree must weigh what ours does. Its ratio line is `line`.
template <typename Run, typename Total>
void RegisterReference(const SolverCase& c, const OurRun& ours, const char* library,
                       const std::string& line, Run run, Total total) {
    const std::string name = ours.name + "_" + c.name + "/" + library;
    benchmark::RegisterBenchmark(name.c_str(), [c, ours, library, run,
                                                total](benchmark::State& state) {
        PreparedCase& p = Prepared(c);
        run(p);
        CheckSameTotal(ours.name.c_str(), c.name, TreeWeightOf(ours.run(*p.graph)), library,
                       total(p));
        for (auto _ : state)
            run(p);
    })->Unit(benchmark::kMillisecond);
    Comparisons().push_back({line, ours.name + "_" + c.name + "/ours", name});
}

// Kruskal's run against LEMON's kruskal (Boost.Graph's for information),
// Prim's against Boost.Graph's prim_minimum_spanning_tree (igraph's for
// information).
void RegisterSolvers() {
    for (const SolverCase& c : SolverCases()) {
        RegisterOurs(c, Kruskal);
        RegisterReference(
            c, Kruskal, "lemon", "kruskal_" + c.name,
            [](PreparedCase& p) { p.lemon->RunKruskal(); },
            [](PreparedCase& p) { return p.lemon->KruskalTotal(); });
        RegisterReference(
            c, Kruskal, "boost", "boost_kruskal_" + c.name,
            [](PreparedCase& p) { p.boost->RunKruskal(); },
            [](PreparedCase& p) { return p.boost->KruskalTotal(); });
        RegisterOurs(c, Prim);
        RegisterReference(
            c, Prim, "boost", "prim_" + c.name, [](PreparedCase& p) { p.boost->RunPrim(); },
            [](PreparedCase& p) { return p.boost->PrimTotal(); });
        RegisterReference(
            c, Prim, "igraph", "igraph_prim_" + c.name,
            [](PreparedCase& p) { p.igraph->RunPrim(); },
            [](PreparedCase& p) { return p.igraph->PrimTotal(); });
    }
}

// The file benchmarks work on the largest sparse graph, in a folder of
// their own (on a RAM disk when there is one, to measure the program and
// not the disk).
QString BenchFolder() {
    static QTemporaryDir dir(QDir("/dev/shm").exists()
                                 ? QStringLiteral("/dev/shm/quillet-bench-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/quillet-bench-XXXXXX"));
    return dir.path();
}

const std::string& LargeFileBytes() {
    static const std::string bytes = ToGraphFileBytes(MakeBenchGraph(100000, 1000000, 7));
    return bytes;
}

void WriteBytes(const QString& path, const std::string& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        std::exit(1);
}

void RegisterFiles() {
    benchmark::RegisterBenchmark("load_1e6/ours", [](benchmark::State& state) {
        const QString path = BenchFolder() + "/load.gra";
        WriteBytes(path, LargeFileBytes());
        TGraphList graph;
        for (auto _ : state)
            graph.LoadGraph(path);
        state.SetBytesProcessed(state.iterations() * std::int64_t(LargeFileBytes().size()));
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("load_1e6/reference", [](benchmark::State& state) {
        // One read of the whole file into memory.
        const QString path = BenchFolder() + "/load.gra";
        WriteBytes(path, LargeFileBytes());
        for (auto _ : state) {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            QByteArray bytes = file.readAll();
            benchmark::DoNotOptimize(bytes.data());
        }
        state.SetBytesProcessed(state.iterations() * std::int64_t(LargeFileBytes().size()));
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("save_1e6/ours", [](benchmark::State& state) {
        TGraphList graph;
        graph.LoadFromBytes(LargeFileBytes());
        const QString path = BenchFolder() + "/save.gra";
        for (auto _ : state)
            graph.SaveGraph(path);
        state.SetBytesProcessed(state.iterations() * std::int64_t(LargeFileBytes().size()));
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("save_1e6/reference", [](benchmark::State& state) {
        // One write of a prepared buffer, made as durable as a save must be:
        // flushed to disk before it counts as written.
        const std::string& bytes = LargeFileBytes();
        const QByteArray path = (BenchFolder() + "/plain.gra").toLocal8Bit();
        for (auto _ : state) {
            const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0 ||
                ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
                ::fsync(fd) != 0)
                std::exit(1);
            ::close(fd);
        }
        state.SetBytesProcessed(state.iterations() * std::int64_t(bytes.size()));
    })->Unit(benchmark::kMillisecond);
}

class SilentProgress : public TProgressView {
public:
    void Show(const QString&) override {}
    void SetFraction(std::optional<double>) override {}
    void Close() override {}
};

class SilentDialogs : public TDialogs {
public:
    TAnswer Confirm(QWidget*, const QString&, const QString&) override { return TAnswer::No; }
    TAnswer AskYesNo(QWidget*, const QString&, const QString&) override { return TAnswer::No; }
    void ShowMessage(QWidget*, const QString&) override {}
    void ShowError(QWidget*, const QString& text) override {
        std::fprintf(stderr, "error: %s\n", qPrintable(text));
        std::exit(1);
    }
    QString InputBox(QWidget*, const QString&, const QString&, const QString& d) override {
        return d;
    }
    std::optional<QString> OpenGraphFile(QWidget*, const QString&) override { return std::nullopt; }
    std::optional<QString> SaveGraphFile(QWidget*, const QString&) override { return std::nullopt; }
    std::optional<TPictureExportChoice> ExportPictureFile(QWidget*, const QString&, const QString&,
                                                          bool) override {
        return std::nullopt;
    }
    std::optional<TRunExportChoice> ExportRunFile(QWidget*, const QString&, const QString&,
                                                  bool) override {
        return std::nullopt;
    }
    std::optional<QString> SaveAttemptFile(QWidget*, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> ImportGraphFile(QWidget*, const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<TGraphExportChoice> ExportGraphFile(QWidget*, const QString&, const QString&,
                                                      const QString&) override {
        return std::nullopt;
    }
    bool OpenUrl(const QUrl&) override { return true; }
    void ShowPage(QWidget*, const QUrl&) override {}
    std::unique_ptr<TStepTimer> CreateStepTimer() override {
        return std::make_unique<TQtStepTimer>();
    }
    std::unique_ptr<TProgressView> CreateProgress(QWidget*) override {
        return std::make_unique<SilentProgress>();
    }
};

// The densest graph a user can draw: every pair of 230 vertices.
const BenchGraph& DensestDrawing() {
    static const BenchGraph graph = MakeCompleteGraph(230, 11);
    return graph;
}

// The window started on the graph, as a user opens it: Default.gra beside
// the program.
struct WindowOn {
    explicit WindowOn(const BenchGraph& graph, bool oneCharNames) {
        WriteBytes(folder.filePath("Default.gra"), ToGraphFileBytes(graph, oneCharNames));
        form = std::make_unique<TForm1>(dialogs, folder.path() + QLatin1Char('/'));
        form->FormActivate(); // loads Default.gra
    }
    QTemporaryDir folder;
    SilentDialogs dialogs;
    std::unique_ptr<TForm1> form;
};

// A graph of 10^6 entries whose positions are all in the picture.
const BenchGraph& LargeDrawing() {
    static const BenchGraph graph = MakeBenchGraph(100000, 1000000, 5);
    return graph;
}

// The same picture as fast as plain QPainter draws it: every line in one
// drawLines call, each distinct weight and name laid out once as a
// QStaticText before the timing, the labels' places worked out beforehand
// too, then boxes, texts and discs.
void PlainDrawing(benchmark::State& state, const BenchGraph& g, bool oneCharNames) {
    {
        QImage picture(DrawingAreaSize, DrawingAreaSize, QImage::Format_RGB32);
        QFont font;
        const QFontMetrics metrics(font, &picture);
        const int radius = DiscRadius;
        const int digitWidth = metrics.horizontalAdvance(QStringLiteral("0"));
        std::vector<QLine> lines;
        struct Label {
            QRect box;
            const QStaticText* text;
        };
        std::map<QString, QStaticText> texts;
        const auto staticText = [&](const QString& text) {
            auto [it, added] = texts.try_emplace(text, text);
            if (added) {
                it->second.setTextFormat(Qt::PlainText);
                it->second.prepare(QTransform(), font);
            }
            return &it->second;
        };
        std::vector<Label> labels;
        for (const BenchEdge& e : g.edges) {
            const QPoint a(g.x[std::size_t(e.from)], g.y[std::size_t(e.from)]);
            const QPoint b(g.x[std::size_t(e.to)], g.y[std::size_t(e.to)]);
            lines.emplace_back(a, b);
            const double angle =
                std::atan2(double(a.y() - b.y()), double(b.x() - a.x())) + std::numbers::pi / 2;
            const QPoint mid((a.x() + b.x()) / 2, (a.y() + b.y()) / 2);
            const QPoint anchor(mid.x() + int(std::lround(8 * std::cos(angle))),
                                mid.y() - int(std::lround(8 * std::sin(angle))));
            const QString text = QString::number(e.weight);
            const int width = metrics.horizontalAdvance(text);
            const int left =
                text.size() > 1 ? anchor.x() - 4 - (width - digitWidth) / 2 : anchor.x() - 4;
            labels.push_back(
                {QRect(left, anchor.y() - 7, width, metrics.height()), staticText(text)});
        }
        std::vector<Label> names;
        for (int v = 0; v < g.vertices; ++v) {
            const QString name =
                oneCharNames ? QString(QChar(v)) : QStringLiteral("V%1").arg(v, 7, 10, QChar('0'));
            const int width = metrics.horizontalAdvance(name);
            const int left =
                g.x[std::size_t(v)] - 4 - (name.size() > 1 ? (width - digitWidth) / 2 : 0);
            names.push_back(
                {QRect(left, g.y[std::size_t(v)] - 7, width, metrics.height()), staticText(name)});
        }
        for (auto _ : state) {
            QPainter painter(&picture);
            painter.fillRect(picture.rect(), Qt::white);
            painter.setPen(QPen(Qt::black, 1));
            painter.drawLines(lines.data(), static_cast<int>(lines.size()));
            for (const Label& label : labels) {
                painter.fillRect(label.box, Qt::white);
                painter.drawStaticText(label.box.topLeft(), *label.text);
            }
            painter.setBrush(Qt::white);
            for (int v = 0; v < g.vertices; ++v) {
                const QPoint c(g.x[std::size_t(v)], g.y[std::size_t(v)]);
                painter.drawEllipse(QRect(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius));
                painter.fillRect(names[std::size_t(v)].box, Qt::white);
                painter.drawStaticText(names[std::size_t(v)].box.topLeft(),
                                       *names[std::size_t(v)].text);
            }
        }
    }
}

void RegisterDrawing() {
    benchmark::RegisterBenchmark("draw_230_complete/ours", [](benchmark::State& state) {
        WindowOn window(DensestDrawing(), true);
        for (auto _ : state)
            window.form->DrawGraph();
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("draw_230_complete/reference", [](benchmark::State& state) {
        PlainDrawing(state, DensestDrawing(), true);
    })->Unit(benchmark::kMillisecond);
    // One frame of a vertex dragged across the complete graph: the pointer
    // moves, the vertex follows, the picture is drawn again. Against the
    // plain drawing of the whole picture once.
    benchmark::RegisterBenchmark("drag_230_complete/ours", [](benchmark::State& state) {
        WindowOn window(DensestDrawing(), true);
        TForm1& form = *window.form;
        const BenchGraph& g = DensestDrawing();
        const int x = g.x[117], y = g.y[117];
        form.Image1MouseUp(Qt::LeftButton, {}, x, y); // the vertex's menu
        form.VertexMenu->hide();
        form.Movevertex1->trigger();
        int step = 0;
        for (auto _ : state) {
            // Back and forth along a diagonal through the middle.
            const int t = step++ % 200;
            const int d = t < 100 ? t : 200 - t;
            form.Image1MouseMove({}, 92 + 2 * d, 92 + 2 * d);
        }
        form.Image1MouseUp(Qt::LeftButton, {}, 192, 192);
    })->Unit(benchmark::kMillisecond);
    Comparisons().push_back(
        {"drag_230_complete", "drag_230_complete/ours", "draw_230_complete/reference"});
    // A redraw of a graph of 10^6 entries in the window, against the plain
    // drawing of the same picture.
    benchmark::RegisterBenchmark("draw_1e6/ours",
                                 [](benchmark::State& state) {
                                     WindowOn window(LargeDrawing(), false);
                                     for (auto _ : state)
                                         window.form->DrawGraph();
                                 })
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(3);
    benchmark::RegisterBenchmark(
        "draw_1e6/reference",
        [](benchmark::State& state) { PlainDrawing(state, LargeDrawing(), false); })
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(3);
}

// Collects the median of every benchmark's repetitions, or the time of its
// one run when it is set to a single repetition (a reference of minutes).
class MedianCollector : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> medians; // by name without the aggregate suffix

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
            else if (run.run_type == Run::RT_Iteration && run.repetitions == 1)
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The windows' recovery copies go to a folder of the run's own.
    QTemporaryDir state;
    qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
    QApplication app(argc, argv);
    RegisterSolvers();
    RegisterFiles();
    RegisterDrawing();

    // Medians of five repetitions unless the command line says otherwise:
    // the defaults go first, since of two settings of a flag the last holds.
    std::string repetitions = "--benchmark_repetitions=5";
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    std::vector<char*> args{argv[0], repetitions.data(), aggregates.data()};
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    MedianCollector reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    // The comparisons registered with their benchmarks, and every "/ours"
    // beside a "/reference", by line name.
    std::vector<Comparison> comparisons = Comparisons();
    for (const auto& [name, median] : reporter.medians) {
        const auto slash = name.rfind("/ours");
        if (slash != std::string::npos && slash + 5 == name.size())
            comparisons.push_back(
                {name.substr(0, slash), name, name.substr(0, slash) + "/reference"});
    }
    std::map<std::string, double> ratios;
    for (const Comparison& c : comparisons) {
        const auto ours = reporter.medians.find(c.ours);
        const auto reference = reporter.medians.find(c.reference);
        if (ours != reporter.medians.end() && reference != reporter.medians.end())
            ratios[c.line] = ours->second / reference->second;
    }
    std::cout << "\n";
    for (const auto& [line, ratio] : ratios)
        std::printf("%s: %.2f\n", line.c_str(), ratio);
    return 0;
}
