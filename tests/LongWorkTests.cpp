// Long work off the caller's thread: the runner (the view shown only for
// work that outlasts a moment, the caller's event loop running meanwhile,
// Cancel, failures carried back) and the stops in the slow model paths (the
// graph file's load and save, the import's reading and mapping, the layout),
// each of which must leave what the caller had exactly as it was.

#include "GraphFormats/DotFormat.h"
#include "GraphFormats/FormatError.h"
#include "GraphFormats/GraphFormats.h"
#include "GraphFormats/GraphLayout.h"
#include "GraphFormats/SfdpLayout.h"
#include "GraphStore/UTGraphSearch.h"
#include "Platform/Exceptions.h"
#include "Platform/TJob.h"
#include "Solvers/MinimalTrees.h"
#include "Solvers/TreeCount.h"
#include "support/FolderFiles.h"
#include "support/ScriptedProgress.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <chrono>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Shows at once, so that tests need not wait for the moment to pass.
constexpr TJobTiming AtOnce{0, 5};

// Steps until cancelled, at most `limit` steps of 1 ms.
void StepUntilCancelled(int limit = 20000) {
    for (int i = 0; i < limit; ++i) {
        JobStep(static_cast<std::uint64_t>(i), static_cast<std::uint64_t>(limit));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// A graph whose file is well over one write buffer: a ring of n vertices.
std::unique_ptr<TGraphList> Ring(int n) {
    auto g = std::make_unique<TGraphList>();
    for (int i = 0; i < n; ++i)
        g->AddNode(std::to_string(100000 + i), 10 + i % 300, 10 + i / 300 % 300);
    for (int i = 0; i < n; ++i)
        g->AddEdge(g->Node(i), g->Node((i + 1) % n), i % 17);
    return g;
}

// An edge list of a ring, as an import reads it.
std::string RingEdgeList(int n) {
    std::string text = "source,target,weight\n";
    for (int i = 0; i < n; ++i)
        text.append(std::to_string(i))
            .append(",")
            .append(std::to_string((i + 1) % n))
            .append(",3\n");
    return text;
}

// Runs `work` as a job that is cancelled before it starts: it goes as far as
// its first stop. True when it stopped there.
bool StopsWhenCancelled(const std::function<void()>& work) {
    TJobProgress progress;
    progress.Cancel();
    const TJobScope scope(progress);
    try {
        work();
    } catch (const EJobCancelled&) {
        return true;
    }
    return false;
}

TEST(JobRunner, WorkDoneWithinTheMomentShowsNothing) {
    ScriptedProgress view;
    const std::optional<int> result =
        RunJobFor<int>(view, QStringLiteral("Adding"), [] { return 6 * 7; });
    EXPECT_EQ(result, 42);
    EXPECT_FALSE(view.Shown());
    EXPECT_FALSE(view.OnCancel) << "the view keeps a cancel that leads nowhere";
}

TEST(JobRunner, LongWorkShowsTheViewWhileTheCallersLoopRuns) {
    ScriptedProgress view;
    // The caller's own timer must fire while the job runs; the job waits
    // for three of its beats.
    std::atomic<int> beats = 0;
    QTimer beat;
    QObject::connect(&beat, &QTimer::timeout, [&] { ++beats; });
    beat.start(1);
    const std::thread::id caller = std::this_thread::get_id();
    std::thread::id worker;
    const bool finished = RunJob(
        view, QStringLiteral("Waiting for the beat"),
        [&] {
            worker = std::this_thread::get_id();
            while (beats < 3)
                JobStep();
        },
        AtOnce);
    EXPECT_TRUE(finished);
    EXPECT_NE(worker, caller);
    EXPECT_GE(beats, 3);
    EXPECT_EQ(view.labels, std::vector<QString>{QStringLiteral("Waiting for the beat")});
    EXPECT_EQ(view.closes, 1);
}

TEST(JobRunner, CancelStopsTheJobAndGivesNoResult) {
    struct Case {
        const char* what;
        std::function<void(ScriptedProgress&)> script;
    };
    const std::vector<Case> cases = {
        {"cancel as the view shows", [](ScriptedProgress& v) { v.cancelOnShow = true; }},
        {"cancel halfway", [](ScriptedProgress& v) { v.cancelAtFraction = 0.01; }},
        {"cancel at the third update",
         [](ScriptedProgress& v) {
             v.onUpdate = [&v] {
                 if (v.fractions.size() == 3)
                     v.Cancel();
             };
         }},
    };
    for (const Case& c : cases) {
        ScriptedProgress view;
        c.script(view);
        std::atomic<bool> stopped = false;
        const std::optional<int> result = RunJobFor<int>(
            view, QStringLiteral("Stepping"),
            [&] {
                try {
                    StepUntilCancelled();
                } catch (const EJobCancelled&) {
                    stopped = true;
                    throw;
                }
                return 1;
            },
            AtOnce);
        EXPECT_FALSE(result) << c.what;
        EXPECT_TRUE(stopped) << c.what;
        EXPECT_EQ(view.closes, 1) << c.what;
    }
}

TEST(JobRunner, AnApplicationThatQuitsStopsTheJobAndWaitsForIt) {
    ScriptedProgress view;
    std::atomic<bool> stopped = false;
    // The application is told to quit while the job runs: no loop runs any
    // more, so the runner stops the job instead of spinning until it ends.
    view.onUpdate = [] { QCoreApplication::exit(0); };
    const bool finished = RunJob(
        view, QStringLiteral("Quitting"),
        [&] {
            try {
                StepUntilCancelled();
            } catch (const EJobCancelled&) {
                stopped = true;
                throw;
            }
        },
        AtOnce);
    EXPECT_FALSE(finished);
    EXPECT_TRUE(stopped);
    EXPECT_EQ(view.closes, 1);
    // The application's next run of its loop forgets the quit, for the
    // tests after this one.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

TEST(JobRunner, AJobThatCannotStopIsLeftToEndAloneWhenAllowed) {
    // The job neither steps nor looks at the cancel for a while, as inside a
    // library call; the caller goes on without it and drops its result.
    struct Ending {
        std::atomic<bool> ended = false;
    };
    const auto ending = std::make_shared<Ending>();
    std::atomic<bool> release = false;
    ScriptedProgress view;
    view.cancelOnShow = true;
    TJobTiming timing = AtOnce;
    timing.LeaveAfterCancelMs = 10;
    const std::optional<int> result = RunJobFor<int>(
        view, QStringLiteral("Stuck"),
        [ending, &release] {
            while (!release)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ending->ended = true;
            return 7;
        },
        timing);
    EXPECT_FALSE(result);
    EXPECT_FALSE(ending->ended) << "the caller waited for the job after all";
    EXPECT_EQ(view.closes, 1);
    release = true;
    while (!ending->ended)
        std::this_thread::yield();

    // Without leave to go, the caller waits for the job to end, however long.
    std::atomic<int> waited = 0;
    ScriptedProgress patient;
    patient.cancelOnShow = true;
    const std::optional<int> awaited = RunJobFor<int>(
        patient, QStringLiteral("Stuck"),
        [&waited] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            waited = 1;
            return 7;
        },
        AtOnce);
    EXPECT_EQ(waited, 1);
    EXPECT_EQ(awaited, 7) << "a job that ends is not dropped for a late cancel";
}

TEST(JobRunner, TheJobsFailureIsRaisedOnTheCallersThread) {
    ScriptedProgress view;
    EXPECT_THROW(RunJob(
                     view, QStringLiteral("Failing"), [] { throw EReadError(); }, AtOnce),
                 EReadError);
    ScriptedProgress slowView;
    try {
        RunJob(
            slowView, QStringLiteral("Failing late"),
            [] {
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
                throw EFOpenError("/no/such.gra");
            },
            AtOnce);
        ADD_FAILURE() << "nothing raised";
    } catch (const EFOpenError& e) {
        EXPECT_EQ(e.Message(), "Cannot open file /no/such.gra");
    }
    EXPECT_EQ(slowView.closes, static_cast<int>(slowView.labels.size()));
}

TEST(JobRunner, TheViewShowsTheFractionOfTheWholeAcrossPhases) {
    ScriptedProgress view;
    // Two phases of 40 steps each: the first covers a quarter of the whole.
    const bool finished = RunJob(
        view, QStringLiteral("Phases"),
        [] {
            {
                const TJobPhase first(0, 0.25);
                for (int i = 0; i <= 40; ++i) {
                    JobStep(static_cast<std::uint64_t>(i), 40);
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
            }
            const TJobPhase second(0.25, 1);
            for (int i = 0; i <= 40; ++i) {
                JobStep(static_cast<std::uint64_t>(i), 40);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        },
        AtOnce);
    EXPECT_TRUE(finished);
    std::vector<double> known;
    for (const std::optional<double>& f : view.fractions)
        if (f)
            known.push_back(*f);
    ASSERT_GE(known.size(), 2u);
    EXPECT_TRUE(std::is_sorted(known.begin(), known.end()));
    EXPECT_GE(known.front(), 0.0);
    EXPECT_LE(known.back(), 1.0);
}

TEST(JobProgress, PhasesNestAndStepsOutsideAJobDoNothing) {
    struct Case {
        std::vector<std::pair<double, double>> phases; // outermost first
        std::uint64_t done;
        std::uint64_t total;
        std::optional<double> expected;
    };
    const std::vector<Case> cases = {
        {{}, 1, 4, 0.25},
        {{{0.5, 1}}, 1, 2, 0.75},
        {{{0.2, 0.6}, {0.5, 1}}, 0, 1, 0.4},
        {{{0.2, 0.6}, {0.5, 1}}, 1, 1, 0.6},
        {{{0, 0.5}}, 9, 3, 0.5},  // more done than the total: the phase's end
        {{}, 5, 0, std::nullopt}, // no total: not known
    };
    for (const Case& c : cases) {
        TJobProgress progress;
        const TJobScope scope(progress);
        std::vector<std::unique_ptr<TJobPhase>> phases;
        for (const auto& [from, to] : c.phases)
            phases.push_back(std::make_unique<TJobPhase>(from, to));
        JobStep(c.done, c.total);
        ASSERT_EQ(progress.Fraction().has_value(), c.expected.has_value());
        if (c.expected) {
            EXPECT_NEAR(*progress.Fraction(), *c.expected, 1e-6);
        }
    }
    EXPECT_EQ(CurrentJob(), nullptr);
    JobStep(1, 2); // outside a job: no job to report to, nothing raised
    EXPECT_FALSE(JobReport(1, 2));
}

TEST(JobStops, ACancelledSaveLeavesTheOldFileByteForByte) {
    QTemporaryDir folder;
    const QString path = folder.filePath("graph.gra");
    const std::string old = Ring(5)->SaveToBytes();
    WriteRaw(path, old);
    const auto big = Ring(40000); // over a megabyte: several buffers' worth
    EXPECT_TRUE(StopsWhenCancelled([&] { big->SaveGraph(path); }));
    EXPECT_EQ(FolderContents(folder.path()),
              (std::map<std::string, std::string>{{"graph.gra", old}}));

    // A save that is not cancelled still writes it all.
    TJobProgress progress;
    {
        const TJobScope scope(progress);
        big->SaveGraph(path);
    }
    EXPECT_EQ(FolderContents(folder.path()).at("graph.gra"), big->SaveToBytes());
    EXPECT_EQ(progress.Fraction(), 1.0);
}

TEST(JobStops, ACancelledLoadLeavesTheGraphAsItWas) {
    QTemporaryDir folder;
    const QString path = folder.filePath("big.gra");
    WriteRaw(path, Ring(40000)->SaveToBytes());
    const auto graph = Ring(7);
    const std::string before = graph->SaveToBytes();
    EXPECT_TRUE(StopsWhenCancelled([&] { graph->LoadGraph(path); }));
    EXPECT_EQ(graph->SaveToBytes(), before);
}

TEST(JobStops, ALoadFromAPipeStopsAtTheNextPieceOnceCancelled) {
    // The reader blocks on the pipe until the test writes; the cancel comes
    // while it waits, mid-file, and the next piece stops it.
    QTemporaryDir folder;
    const std::string fifo = folder.filePath("pipe.gra").toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string bytes = Ring(40000)->SaveToBytes();
    const auto graph = Ring(3);
    const std::string before = graph->SaveToBytes();
    TJobProgress progress;
    std::atomic<bool> cancelled = false;
    std::thread reader([&] {
        const TJobScope scope(progress);
        try {
            graph->LoadGraphFromPath(fifo);
        } catch (const EJobCancelled&) {
            cancelled = true;
        } catch (const Exception&) {
        }
    });
    // The reader closes its end once it stops: the rest meets a closed pipe.
    const auto oldPipeSignal = std::signal(SIGPIPE, SIG_IGN);
    const int out = ::open(fifo.c_str(), O_WRONLY);
    ASSERT_GE(out, 0);
    const std::size_t half = bytes.size() / 2;
    ASSERT_EQ(::write(out, bytes.data(), half), static_cast<ssize_t>(half));
    progress.Cancel();
    // The rest, as far as the reader takes it before it stops.
    [[maybe_unused]] const auto rest = ::write(out, bytes.data() + half, bytes.size() - half);
    ::close(out);
    reader.join();
    std::signal(SIGPIPE, oldPipeSignal);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(graph->SaveToBytes(), before);
}

TEST(JobStops, EveryImportReaderStopsWhenCancelled) {
    const int n = 20000;
    std::string graphml = "<graphml><graph edgedefault=\"undirected\">";
    std::string dot = "graph {\n";
    for (int i = 0; i < n; ++i) {
        graphml.append("<node id=\"").append(std::to_string(i)).append("\"/>");
        dot.append(std::to_string(i))
            .append(" -- ")
            .append(std::to_string((i + 1) % n))
            .append(";\n");
    }
    graphml += "</graph></graphml>";
    dot += "}\n";
    const std::vector<std::pair<TGraphFormat, std::string>> cases = {
        {TGraphFormat::CommaEdgeList, RingEdgeList(n)},
        {TGraphFormat::GraphML, graphml},
        {TGraphFormat::Dot, dot},
    };
    for (const auto& [format, bytes] : cases)
        EXPECT_TRUE(StopsWhenCancelled([&, &bytes = bytes, format = format] {
            ImportGraphBytes(format, bytes);
        })) << static_cast<int>(format);
}

TEST(JobStops, DotReadsCleanlyAfterAReadCancelledInsideAString) {
    // The DOT parser keeps its scanner's state between parses: a read cut
    // short inside a quoted string must leave it ready for the next file.
    // The cancel comes once the parser has taken its first block of a
    // string far longer than one.
    std::string dot = "graph { a [label=\"";
    dot.append(8u << 20, 'x');
    dot += "\"]; a -- b; }\n";
    TJobProgress progress;
    std::atomic<bool> cancelled = false;
    std::thread parser([&] {
        const TJobScope scope(progress);
        try {
            ReadDot(dot);
        } catch (const EJobCancelled&) {
            cancelled = true;
        } catch (const Exception&) {
        }
    });
    while (!progress.Fraction())
        std::this_thread::yield();
    progress.Cancel();
    parser.join();
    ASSERT_TRUE(cancelled) << "the parse ended before the cancel came";
    const TForeignGraph read = ReadDot("graph { x -- y [weight=4]; }\n");
    ASSERT_EQ(read.nodes.size(), 2u);
    ASSERT_EQ(read.edges.size(), 1u);
    EXPECT_EQ(read.edges[0].weight, "4");
}

TEST(JobStops, TheLayoutOfALargeComponentStopsWhenCancelled) {
    const std::int32_t n = 2 * KamadaKawaiLimit;
    std::vector<std::pair<std::int32_t, std::int32_t>> ring;
    for (std::int32_t i = 0; i < n; ++i)
        ring.emplace_back(i, (i + 1) % n);
    EXPECT_TRUE(StopsWhenCancelled([&] { LayOutGraph(n, ring); }));
    // Not cancelled, the same layout as outside a job.
    TJobProgress progress;
    std::vector<TPoint> inJob;
    {
        const TJobScope scope(progress);
        inJob = LayOutGraph(n, ring);
    }
    EXPECT_EQ(inJob, LayOutGraph(n, ring));
    ASSERT_TRUE(progress.Fraction());
    EXPECT_GT(*progress.Fraction(), 0.5);
}

TEST(JobStops, ACancelledImportThroughTheRunnerChangesNoFile) {
    QTemporaryDir folder;
    const QString path = folder.filePath("ring.csv");
    WriteRaw(path, RingEdgeList(2000));
    const auto before = FolderContents(folder.path());
    ScriptedProgress view;
    view.cancelOnShow = true;
    // Shown, and cancelled, before the job starts: the import's own first
    // stop ends it.
    const std::optional<TImportResult> imported = RunJobFor<TImportResult>(
        view, QStringLiteral("Importing"), [&] { return ImportGraph(path); }, AtOnce);
    EXPECT_FALSE(imported);
    EXPECT_EQ(FolderContents(folder.path()), before);

    // And to its end when nobody cancels.
    ScriptedProgress patient;
    const std::optional<TImportResult> whole = RunJobFor<TImportResult>(
        patient, QStringLiteral("Importing"), [&] { return ImportGraph(path); }, AtOnce);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->graph->Count(), 2000);
    EXPECT_EQ(whole->graph->EdgeTotal, 2000);
}

// A connected graph of n vertices and about 2n edges: a random tree and as
// many random chords.
std::vector<std::pair<std::int32_t, std::int32_t>> RandomConnected(std::int32_t n) {
    std::minstd_rand draw(7);
    std::vector<std::pair<std::int32_t, std::int32_t>> edges;
    for (std::int32_t v = 1; v < n; ++v)
        edges.emplace_back(static_cast<std::int32_t>(draw() % static_cast<unsigned>(v)), v);
    for (std::int32_t i = 0; i < n; ++i) {
        const auto a = static_cast<std::int32_t>(draw() % static_cast<unsigned>(n));
        const auto b = static_cast<std::int32_t>(draw() % static_cast<unsigned>(n));
        if (a != b)
            edges.emplace_back(a, b);
    }
    return edges;
}

// The processes whose parent is this one, zombies included.
std::vector<pid_t> Children() {
    std::vector<pid_t> out;
    const QString self = QString::number(getpid());
    for (const QString& name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const pid_t pid = name.toInt(&number);
        if (!number)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(name));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold anything but the last ')'.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && QString::fromLatin1(fields[1]) == self)
            out.push_back(pid);
    }
    return out;
}

// Inside a job, sfdp's layout of a large component comes from a helper
// process; it is the very layout that the library makes here, every double.
TEST(SfdpHelper, TheHelpersLayoutIsTheOneMadeHere) {
    for (const std::int32_t n : {SfdpHelperVertices, 3 * SfdpHelperVertices}) {
        const auto edges = RandomConnected(n);
        const std::vector<std::pair<double, double>> here = SfdpLayout(n, edges);
        ASSERT_EQ(here.size(), static_cast<std::size_t>(n));
        TJobProgress progress;
        const TJobScope scope(progress);
        EXPECT_EQ(SfdpLayout(n, edges), here) << n;
        EXPECT_TRUE(Children().empty()) << "a helper left behind";
    }
}

// A cancel kills the helper: one that is stopped, and so would never end by
// itself, still lets the import end at once, and none is left behind. A
// helper that dies of its own gives the layout back to this process.
TEST(SfdpHelper, ACancelKillsTheHelperAndOneThatDiesIsReplaced) {
    const std::int32_t n = 4 * SfdpHelperVertices;
    const auto edges = RandomConnected(n);
    QTemporaryDir folder;
    const QString path = folder.filePath("large.csv");
    std::string text = "source,target\n";
    for (const auto& [a, b] : edges)
        text.append(std::to_string(a)).append(",").append(std::to_string(b)).append("\n");
    WriteRaw(path, text);

    enum class TBlow { Cancel, Kill };
    for (const TBlow blow : {TBlow::Cancel, TBlow::Kill}) {
        ScriptedProgress view;
        pid_t helper = -1;
        view.onUpdate = [&] {
            if (helper > 0)
                return;
            const std::vector<pid_t> children = Children();
            if (children.empty())
                return;
            helper = children.front();
            if (blow == TBlow::Kill) {
                kill(helper, SIGKILL);
                return;
            }
            kill(helper, SIGSTOP);
            view.Cancel();
        };
        const std::optional<TImportResult> imported = RunJobFor<TImportResult>(
            view, QStringLiteral("Importing"), [&] { return ImportGraph(path); }, AtOnce);
        ASSERT_GT(helper, 0) << "no helper was started";
        EXPECT_TRUE(Children().empty()) << "a helper left behind";
        if (blow == TBlow::Cancel) {
            EXPECT_FALSE(imported);
            continue;
        }
        ASSERT_TRUE(imported);
        const std::unique_ptr<TGraphList> whole = ImportGraph(path).graph;
        EXPECT_EQ(imported->graph->SaveToBytes(), whole->SaveToBytes());
    }
}

// Every other pair of n vertices joined by an edge of one weight: one weight
// class, whose count is one large determinant.
std::unique_ptr<TGraphList> HalfDense(int n) {
    auto g = std::make_unique<TGraphList>();
    for (int i = 0; i < n; ++i)
        g->AddNode(std::to_string(100000 + i), i % 300, i / 300);
    std::minstd_rand draw(3);
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (draw() % 2 != 0)
                g->AddEdge(g->Node(i), g->Node(j), 1);
    return g;
}

// The count that a user waits on stops inside a weight class's determinant
// once its job is cancelled; not cancelled, it is the count.
// The search for the minimal trees that the ties band steps through.
TEST(JobStops, TheMinimalTreesStopWhenCancelled) {
    const std::unique_ptr<TGraphList> ring = Ring(3000);
    const std::vector<std::vector<TEntryRef>> outside = MinimalTrees(*ring);
    EXPECT_TRUE(StopsWhenCancelled([&] { MinimalTrees(*ring); }));
    // Not cancelled, the trees found outside a job.
    TJobProgress progress;
    const TJobScope scope(progress);
    EXPECT_EQ(MinimalTrees(*ring), outside);
}

TEST(JobStops, TheCountStopsInsideAClassOnceCancelled) {
    const std::unique_ptr<TGraphList> small = HalfDense(60);
    EXPECT_TRUE(StopsWhenCancelled([&] { CountMinimalTreesAsJob(*small); }));
    {
        TJobProgress progress;
        const TJobScope scope(progress);
        EXPECT_EQ(CountMinimalTreesAsJob(*small).Count, CountMinimalTrees(*small)->Count);
        EXPECT_TRUE(progress.Fraction());
    }
    EXPECT_EQ(CountMinimalTreesAsJob(*small).Count, CountMinimalTrees(*small)->Count);

    const std::unique_ptr<TGraphList> large = HalfDense(1000);
    TJobProgress progress;
    bool cancelled = false;
    std::thread counter([&] {
        const TJobScope scope(progress);
        try {
            CountMinimalTreesAsJob(*large);
        } catch (const EJobCancelled&) {
            cancelled = true;
        }
    });
    // The one class's fraction is reported as its count begins.
    while (!progress.Fraction())
        std::this_thread::yield();
    progress.Cancel();
    counter.join();
    EXPECT_TRUE(cancelled) << "the count ended before the cancel came";
}

} // namespace
