// Reading a graph of 10^5 vertices and 10^6 edges from GraphML and from DOT,
// against Boost.Graph's own readers filling an adjacency list from the same
// bytes: import_graphml_1e6 (our reader is Qt's XML stream, then the store
// mapping) and import_dot_1e6 (ours is Graphviz's cgraph parser, then the
// mapping). import_graphml_1e6_to_gra and import_dot_1e6_to_gra set the same
// imports against loading the graph file of that graph. layout_200,
// layout_250 and layout_1000: the layout of that many vertices without
// positions, timed alone; layout_20000 against the sfdp command. Registered here by
// themselves; QuilletBench's main prints the "NAME: RATIO" lines.

#include "BenchGraphs.h"

#include "GraphFormats/GraphFormats.h"
#include "GraphFormats/GraphLayout.h"
#include "GraphStore/UTGraphSearch.h"

#include <benchmark/benchmark.h>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/graphml.hpp>
#include <boost/graph/graphviz.hpp>

#include <QTemporaryDir>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>

namespace {

struct Files {
    std::string gra;
    std::string graphml;
    std::string dot;
};

const Files& LargeFiles() {
    static const Files files = [] {
        Files f;
        f.gra = ToGraphFileBytes(MakeBenchGraph(100000, 1000000, 20261224u));
        TGraphList graph;
        graph.LoadFromBytes(f.gra);
        std::vector<std::string> notices;
        f.graphml = ExportGraphBytes(graph, TGraphFormat::GraphML, notices);
        f.dot = ExportGraphBytes(graph, TGraphFormat::Dot, notices);
        return f;
    }();
    return files;
}

// Each import must give the graph that the graph file holds, once.
void CheckImport(TGraphFormat format, const std::string& bytes) {
    static bool checked[8] = {};
    if (checked[static_cast<int>(format)])
        return;
    checked[static_cast<int>(format)] = true;
    const TImportResult result = ImportGraphBytes(format, bytes);
    TGraphList expected;
    expected.LoadFromBytes(LargeFiles().gra);
    const bool same = format == TGraphFormat::GraphML
                          ? result.graph->SaveToBytes() == expected.SaveToBytes()
                          : result.graph->EdgeTotal == expected.EdgeTotal &&
                                result.graph->Count() == expected.Count();
    if (!same) {
        std::fprintf(stderr, "the import does not give the benchmark's graph\n");
        std::exit(1);
    }
}

using BoostGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS,
                                         boost::property<boost::vertex_name_t, std::string>,
                                         boost::property<boost::edge_weight_t, int>>;

void CheckBoost(const BoostGraph& g) {
    if (boost::num_vertices(g) != 100000 || boost::num_edges(g) != 1000000) {
        std::fprintf(stderr, "Boost.Graph read %zu vertices and %zu edges\n",
                     boost::num_vertices(g), boost::num_edges(g));
        std::exit(1);
    }
}

void Import(benchmark::State& state, TGraphFormat format, const std::string& bytes) {
    CheckImport(format, bytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(ImportGraphBytes(format, bytes).graph.get());
    state.SetBytesProcessed(state.iterations() * std::int64_t(bytes.size()));
}

void LoadGra(benchmark::State& state) {
    const std::string& bytes = LargeFiles().gra;
    for (auto _ : state) {
        TGraphList graph;
        graph.LoadFromBytes(bytes);
        benchmark::DoNotOptimize(graph.EdgeTotal);
    }
}

// A connected graph of n vertices and 2n edges: a random tree, then random
// pairs (loops and repeats among them, which the layout leaves out).
std::vector<std::pair<std::int32_t, std::int32_t>> LayoutEdges(std::int32_t n) {
    std::mt19937 random(static_cast<unsigned>(n));
    std::vector<std::pair<std::int32_t, std::int32_t>> edges;
    for (std::int32_t v = 1; v < n; ++v)
        edges.emplace_back(static_cast<std::int32_t>(random() % static_cast<unsigned>(v)), v);
    while (edges.size() < static_cast<std::size_t>(2 * n))
        edges.emplace_back(static_cast<std::int32_t>(random() % static_cast<unsigned>(n)),
                           static_cast<std::int32_t>(random() % static_cast<unsigned>(n)));
    return edges;
}

// The simple graph that the layout sees, as a DOT file for the command: the
// vertices in order, then each pair once.
std::string LayoutDotFile(std::int32_t n) {
    auto edges = LayoutEdges(n);
    for (auto& [a, b] : edges)
        if (a > b)
            std::swap(a, b);
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::string dot = "graph {\n";
    for (std::int32_t v = 0; v < n; ++v)
        dot += std::to_string(v) + ";\n";
    for (const auto& [a, b] : edges)
        if (a != b)
            dot += std::to_string(a) + " -- " + std::to_string(b) + ";\n";
    dot += "}\n";
    static QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("layout.dot")).toStdString();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file || std::fwrite(dot.data(), 1, dot.size(), file) != dot.size() || std::fclose(file))
        std::exit(1);
    return path;
}

void RunSfdp(const std::string& path) {
    std::vector<char*> argv{const_cast<char*>("sfdp"), const_cast<char*>("-Tdot"),
                            const_cast<char*>(path.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    int status = 0;
    if (posix_spawnp(&child, "sfdp", &actions, nullptr, argv.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "sfdp failed\n");
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
}

const bool registered = [] {
    benchmark::RegisterBenchmark("import_graphml_1e6/ours", [](benchmark::State& state) {
        Import(state, TGraphFormat::GraphML, LargeFiles().graphml);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("import_graphml_1e6/reference", [](benchmark::State& state) {
        const std::string& bytes = LargeFiles().graphml;
        for (auto _ : state) {
            BoostGraph g;
            boost::dynamic_properties dp(boost::ignore_other_properties);
            dp.property("weight", boost::get(boost::edge_weight, g));
            std::istringstream in(bytes);
            boost::read_graphml(in, g, dp);
            CheckBoost(g);
        }
        state.SetBytesProcessed(state.iterations() * std::int64_t(bytes.size()));
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("import_dot_1e6/ours", [](benchmark::State& state) {
        Import(state, TGraphFormat::Dot, LargeFiles().dot);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("import_dot_1e6/reference", [](benchmark::State& state) {
        const std::string& bytes = LargeFiles().dot;
        for (auto _ : state) {
            BoostGraph g;
            boost::dynamic_properties dp(boost::ignore_other_properties);
            dp.property("node_id", boost::get(boost::vertex_name, g));
            dp.property("label", boost::get(boost::edge_weight, g));
            boost::read_graphviz(bytes, g, dp);
            CheckBoost(g);
        }
        state.SetBytesProcessed(state.iterations() * std::int64_t(bytes.size()));
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("import_graphml_1e6_to_gra/ours", [](benchmark::State& state) {
        Import(state, TGraphFormat::GraphML, LargeFiles().graphml);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("import_graphml_1e6_to_gra/reference", LoadGra)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("import_dot_1e6_to_gra/ours", [](benchmark::State& state) {
        Import(state, TGraphFormat::Dot, LargeFiles().dot);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("import_dot_1e6_to_gra/reference", LoadGra)
        ->Unit(benchmark::kMillisecond);
    // Connected graphs of n vertices and 2n edges: 200 is the size the window
    // must lay out without freezing, 250 the largest component that gets
    // Kamada-Kawai, 1000 one that gets sfdp.
    for (const std::int32_t n : {200, 250, 1000}) {
        benchmark::RegisterBenchmark(("layout_" + std::to_string(n)).c_str(),
                                     [n](benchmark::State& state) {
                                         const auto edges = LayoutEdges(n);
                                         for (auto _ : state)
                                             benchmark::DoNotOptimize(LayOutGraph(n, edges).data());
                                     })
            ->Unit(benchmark::kMillisecond);
    }
    // layout_20000: the whole layout of 20,000 vertices (one component, by
    // sfdp) against the sfdp command on the same graph, reading its DOT file
    // and writing its own (to /dev/null).
    benchmark::RegisterBenchmark("layout_20000/ours",
                                 [](benchmark::State& state) {
                                     const auto edges = LayoutEdges(20000);
                                     for (auto _ : state)
                                         benchmark::DoNotOptimize(LayOutGraph(20000, edges).data());
                                 })
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(3)
        ->Iterations(1);
    benchmark::RegisterBenchmark("layout_20000/reference",
                                 [](benchmark::State& state) {
                                     const std::string path = LayoutDotFile(20000);
                                     for (auto _ : state)
                                         RunSfdp(path);
                                 })
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(3)
        ->Iterations(1)
        ->UseRealTime();
    return true;
}();

} // namespace
