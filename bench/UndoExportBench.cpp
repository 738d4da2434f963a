// What undo and export cost. Registered before main runs, so QuilletBench.cpp
// reports them with the others.
//
// - An edit's undo step on the largest graph the benchmarks load (10^5
//   vertices, 10^6 entries), as the window takes it: the graph's file form
//   before and after the edit, kept in the history, then undone and redone,
//   each through the store's all-or-nothing load. "undo_record_1e6" is what
//   every edit now costs on top of itself (one copy of the file form, the
//   state after it: its state before is the previous step's);
//   "undo_step_1e6" the edit, its undo and its redo. Both against one load of
//   the same graph's .gra file. The step's bytes are the counter
//   "step_bytes". "undo_step_230_complete" is the same on the densest graph
//   anyone draws (every pair of 230 vertices), whose redraw after every edit
//   and undo ("draw_230_complete") takes far longer.
// - The picture of a 200-vertex graph exported as PNG (1x and 2x), SVG and
//   PDF to a file, against drawing it in the window's picture
//   ("export_png_200", "export_png2x_200", "export_svg_200",
//   "export_pdf_200").

#include "BenchGraphs.h"

#include "Picture/GraphPicture.h"
#include "GraphStore/UTGraphSearch.h"
#include "History/GraphHistory.h"
#include "Picture/GraphPainter.h"
#include "Picture/PictureExport.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "%s\n", what);
        std::exit(1);
    }
}

const std::string& LargeBytes() {
    static const std::string bytes = ToGraphFileBytes(MakeBenchGraph(100000, 1000000, 4711));
    return bytes;
}

QTemporaryDir& Folder() {
    static QTemporaryDir folder;
    Check(folder.isValid(), "no temporary folder");
    return folder;
}

// The window's history over a graph of its own: what CaptureState and
// RestoreState do, without the redraw that follows any edit anyway.
struct UndoableGraph {
    TGraphList graph;
    std::uint8_t nextName = 'A';
    TGraphHistory history{[this](const TGraphState& state) {
        graph.LoadFromBytes(state.Bytes);
        graph.Indexed = state.Indexed;
        nextName = state.NextName;
    }};

    explicit UndoableGraph(const std::string& bytes) { graph.LoadFromBytes(bytes); }
    TGraphState Capture() const { return {graph.SaveToBytes(), graph.Indexed, nextName}; }

    // Moves the first vertex, as "Move vertex" does, and records the step;
    // gives back what the step added to the history's bytes.
    std::size_t Edit(int k) {
        TGraphState before = Capture();
        graph.MoveNodeAt(0, k % DrawingAreaSize, 7);
        TGraphState after = Capture();
        const std::size_t held = history.Bytes();
        history.Record(QStringLiteral("Move vertex"), std::move(before), std::move(after));
        return history.Bytes() - held;
    }
    // A history of one step, so that the next edit follows another, as
    // every edit but a graph's first does.
    void Restart(int& k) {
        history.Clear();
        Edit(++k);
    }
};

// One load of the graph's .gra file.
void LoadReference(benchmark::State& state, const std::string& bytes) {
    const QString path = Folder().filePath(QStringLiteral("undo.gra"));
    QFile file(path);
    Check(file.open(QIODevice::WriteOnly) &&
              file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size()),
          "cannot write the graph file");
    file.close();
    TGraphList graph;
    for (auto _ : state)
        graph.LoadGraph(path);
}

// A graph as large as anyone draws by hand: 200 vertices, 600 edges, one-
// character names, all within the drawing area.
const TGraphList& Drawing() {
    static const std::unique_ptr<TGraphList> graph = [] {
        auto g = std::make_unique<TGraphList>();
        g->LoadFromBytes(ToGraphFileBytes(MakeBenchGraph(200, 600, 99), true));
        return g;
    }();
    return *graph;
}

constexpr std::int32_t Radius = DiscRadius;

void Paint(TCanvas& canvas) {
    PaintGraph(canvas, Drawing(), Radius);
}

void RegisterExport(const char* name, TPictureFormat format, int scale, const char* file) {
    benchmark::RegisterBenchmark((std::string(name) + "/ours").c_str(), [=](benchmark::State&
                                                                                state) {
        const QString path = Folder().filePath(QLatin1String(file));
        TPictureOptions options;
        options.Scale = scale;
        for (auto _ : state)
            ExportPicture(path, format, options, Drawing(), Radius, Paint);
        Check(QFile(path).size() > 1000, "the export wrote nothing");
    })->Unit(benchmark::kMillisecond);
    // The window's DrawGraph: the picture cleared, then the graph painted.
    benchmark::RegisterBenchmark((std::string(name) + "/reference").c_str(), [](benchmark::State&
                                                                                    state) {
        QImage picture(DrawingAreaSize, DrawingAreaSize, QImage::Format_RGB32);
        TCanvas canvas(picture);
        for (auto _ : state) {
            const TCanvas::Session session(canvas);
            canvas.FillRect(QRect(0, 0, DrawingAreaSize, DrawingAreaSize));
            Paint(canvas);
        }
    })->Unit(benchmark::kMillisecond);
}

// The densest graph a user can draw: every pair of 230 vertices.
const std::string& DensestBytes() {
    static const std::string bytes = ToGraphFileBytes(MakeCompleteGraph(230, 11), true);
    return bytes;
}

const bool registered = [] {
    benchmark::RegisterBenchmark("undo_record_1e6/ours", [](benchmark::State& state) {
        UndoableGraph g(LargeBytes());
        std::size_t bytes = 0;
        int k = 0;
        g.Restart(k);
        for (auto _ : state) {
            bytes = g.Edit(++k);
            // Kept out of the time: a real history keeps its steps.
            state.PauseTiming();
            g.Restart(k);
            state.ResumeTiming();
        }
        state.counters["step_bytes"] = static_cast<double>(bytes);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("undo_record_1e6/reference", [](benchmark::State& state) {
        LoadReference(state, LargeBytes());
    })->Unit(benchmark::kMillisecond);

    benchmark::RegisterBenchmark("undo_step_1e6/ours", [](benchmark::State& state) {
        UndoableGraph g(LargeBytes());
        std::size_t bytes = 0;
        int k = 0;
        g.Restart(k);
        std::string start = g.graph.SaveToBytes();
        for (auto _ : state) {
            bytes = g.Edit(++k);
            g.history.Undo();
            g.history.Redo();
            state.PauseTiming();
            g.history.Undo();
            Check(g.graph.SaveToBytes() == start, "undo_step_1e6: the undo lost the graph");
            g.Restart(k);
            start = g.graph.SaveToBytes();
            state.ResumeTiming();
        }
        state.counters["step_bytes"] = static_cast<double>(bytes);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("undo_step_1e6/reference", [](benchmark::State& state) {
        LoadReference(state, LargeBytes());
    })->Unit(benchmark::kMillisecond);

    // The same on the densest drawing.
    benchmark::RegisterBenchmark("undo_step_230_complete/ours", [](benchmark::State& state) {
        UndoableGraph g(DensestBytes());
        std::size_t bytes = 0;
        int k = 0;
        g.Restart(k);
        for (auto _ : state) {
            bytes = g.Edit(++k);
            g.history.Undo();
            g.history.Redo();
            state.PauseTiming();
            g.history.Undo();
            g.Restart(k);
            state.ResumeTiming();
        }
        state.counters["step_bytes"] = static_cast<double>(bytes);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("undo_step_230_complete/reference", [](benchmark::State& state) {
        LoadReference(state, DensestBytes());
    })->Unit(benchmark::kMillisecond);

    RegisterExport("export_png_200", TPictureFormat::Png, 1, "export.png");
    RegisterExport("export_png2x_200", TPictureFormat::Png, 2, "export2x.png");
    RegisterExport("export_svg_200", TPictureFormat::Svg, 1, "export.svg");
    RegisterExport("export_pdf_200", TPictureFormat::Pdf, 1, "export.pdf");
    return true;
}();

} // namespace
