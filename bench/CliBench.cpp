// quillet-mst as a user runs it, reading included: cli_kruskal_edgelist_1e6
// is --kruskal on an edge list of 10^5 vertices and 10^6 edges (no
// positions, so a mode that laid out what it only solves would show here)
// against the same run on that graph's .gra file.

#include "BenchGraphs.h"

#include "GraphFormats/GraphFormats.h"
#include "GraphStore/UTGraphSearch.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The directory is a function-local static, so every call returns the same folder, made on the
// first call and removed with its contents when the static is destroyed at exit.
QString Folder() {
    static QTemporaryDir dir(QDir("/dev/shm").exists()
                                 ? QStringLiteral("/dev/shm/quillet-cli-bench-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/quillet-cli-bench-XXXXXX"));
    return dir.path();
}

struct CliFiles {
    std::string gra;
    std::string edgeList;
};

// The graph as .gra and as .txt, written once.
const CliFiles& Files() {
    // The first call builds both files and later calls return the same paths. The edge list is
    // exported from a store loaded with the very bytes written as .gra, so both runs solve one
    // graph.
    static const CliFiles files = [] {
        const std::string bytes = ToGraphFileBytes(MakeBenchGraph(100000, 1000000, 20261225u));
        TGraphList graph;
        graph.LoadFromBytes(bytes);
        CliFiles f{(Folder() + "/large.gra").toStdString(),
                   (Folder() + "/large.txt").toStdString()};
        std::vector<std::string> notices;
        const std::string text = ExportGraphBytes(graph, TGraphFormat::BlankEdgeList, notices);
        for (const auto& [path, content] : {std::pair{f.gra, bytes}, std::pair{f.edgeList, text}}) {
            QFile file(QString::fromStdString(path));
            // A refused open or a short write ends the program, since a truncated file would be
            // timed as a smaller graph.
            if (!file.open(QIODevice::WriteOnly) ||
                file.write(content.data(), qint64(content.size())) != qint64(content.size()))
                std::exit(1);
        }
        return f;
    }();
    return files;
}

// Runs quillet-mst with its report going to `out` (or /dev/null).
void RunMst(const std::vector<std::string>& arguments, const char* out = "/dev/null") {
    // The casts are only for the signature: posix_spawn takes char* but leaves the strings alone.
    // The pointers borrow from `arguments`, which outlives the child because this function waits
    // for it.
    std::vector<char*> argv{const_cast<char*>(QUILLET_MST_PATH)};
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only descriptor 1 is redirected; the child's error messages still reach the terminal.
    posix_spawn_file_actions_addopen(&actions, 1, out, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    int status = 0;
    // The order matters: `status` means something only after waitpid returns this child, and
    // WEXITSTATUS only after WIFEXITED. Waiting also makes the timing cover the child's whole
    // life.
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "quillet-mst %s failed\n", arguments[0].c_str());
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Both files must give the same report before either is timed.
void CheckSameReport() {
    // Being static, the comparison runs once however many benchmarks and repetitions ask. It also
    // calls Files(), so the graph is built before any timed loop.
    static const bool same = [] {
        const QString a = Folder() + "/from-gra.out", b = Folder() + "/from-txt.out";
        RunMst({"--kruskal", Files().gra}, a.toLocal8Bit().constData());
        RunMst({"--kruskal", Files().edgeList}, b.toLocal8Bit().constData());
        // Contents gives an empty array for a file it cannot open, so two missing reports would
        // compare equal without the second test.
        return Contents(a) == Contents(b) && !Contents(a).isEmpty();
    }();
    if (!same) {
        std::fprintf(stderr, "the edge list and the graph file give different reports\n");
        std::exit(1);
    }
}

// Initialising this constant registers the benchmarks before main runs. Main pairs the names by
// their "/ours" and "/reference" endings: medians of 900 and 600 ms would print 1.50. Real time is
// used because the work happens in a child process, which this process's CPU time leaves out.
const bool registered = [] {
    benchmark::RegisterBenchmark("cli_kruskal_edgelist_1e6/ours",
                                 [](benchmark::State& state) {
                                     CheckSameReport();
                                     for (auto _ : state)
                                         RunMst({"--kruskal", Files().edgeList});
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("cli_kruskal_edgelist_1e6/reference",
                                 [](benchmark::State& state) {
                                     CheckSameReport();
                                     for (auto _ : state)
                                         RunMst({"--kruskal", Files().gra});
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    return true;
}();

} // namespace
