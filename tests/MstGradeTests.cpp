// quillet-mst --grade run as a child process: the verdict lines in UTF-8,
// the exit statuses, an attempt file regraded to the verdicts it records,
// and the warning for an attempt saved on another graph.

#include "GraphStore/UTGraphSearch.h"
#include "Solvers/Attempt.h"
#include "Solvers/Grading.h"
#include "support/MstProcess.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A B C D: a square with the diagonal A-C.
std::unique_ptr<TGraphList> Square() {
    // Vertices get the indexes 0 to 3 in the order A, B, C, D, and the edges below refer to them
    // by those numbers. The checks are EXPECT rather than ASSERT because a fatal assertion can
    // only return from a void function.
    auto graph = std::make_unique<TGraphList>();
    for (const char* name : {"A", "B", "C", "D"})
        EXPECT_TRUE(graph->AddNode(name, 10, 10));
    // The order counts: it numbers the entries at each vertex. A's come as A-B, A-D, A-C, so A-C
    // is entry 2 of vertex 0, and the clicks in the regrading test rely on that. A-C 1, one of the
    // tied A-B 2 and B-C 2, and C-D 3 make a minimal tree of weight 6.
    const struct {
        int From, To, Weight;
    } edges[] = {{0, 1, 2}, {1, 2, 2}, {2, 3, 3}, {0, 3, 4}, {0, 2, 1}};
    for (const auto& e : edges)
        EXPECT_TRUE(graph->AddEdge(graph->Node(e.From), graph->Node(e.To), e.Weight));
    return graph;
}

// Replaces a file of the same name, so a loop may reuse one name. The QFile closes when the
// function returns, which puts the bytes on disk before a child process is started on the path.
QString WriteFile(const QTemporaryDir& dir, const char* name, const QByteArray& bytes) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write(bytes), bytes.size());
    return path;
}

QString WriteGraph(const QTemporaryDir& dir, const TGraphList& graph, const char* name) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    graph.SaveGraph(path);
    return path;
}

TEST(MstGrade, PrintsOneVerdictPerStepInUtf8) {
    QTemporaryDir dir;
    auto graph = std::make_unique<TGraphList>();
    // The third name is one Latin-1 byte, while the answers and the expected output below spell
    // the same letter as the two UTF-8 bytes C3 84.
    for (const char* name : {"A", "B", "\xC4"})
        ASSERT_TRUE(graph->AddNode(name, 10, 10));
    ASSERT_TRUE(graph->AddEdge(graph->Node(0), graph->Node(1), 2));
    ASSERT_TRUE(graph->AddEdge(graph->Node(1), graph->Node(2), 3));
    ASSERT_TRUE(graph->AddEdge(graph->Node(0), graph->Node(2), 7));
    const QString file = WriteGraph(dir, *graph, "umlaut.gra");
    // Kruskal's: the edge of weight 7 is refused because A-B 2 is lighter, and the refused step is
    // not taken, so the two later ones still complete the tree. The lower-case last step is
    // matched and printed in the graph's spelling. Prim's: from the start vertex B-A touches no
    // tree vertex, and X Y is no edge, which leaves 1 of 2 steps and 2 mistakes.
    const struct {
        const char* Algorithm;
        QByteArray Answer;
        std::string Out;
    } cases[] = {
        {"kruskal", "\xC3\x84 A\nB A\n\xC3\xA4 b\n",
         "lighter \xC3\x84 A 7: A B 2\nok B A 2\nok \xC3\x84 B 3\ncomplete, 1 mistakes\n"},
        {"prim", "start \xC3\x84\nB A\n\xC3\x84 B\nX Y\n",
         "detached B A 2 [lightest-at-a-vertex]\nok \xC3\x84 B 3\nunknown X Y\n"
         "incomplete after 1 of 2 steps, 2 mistakes\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Algorithm);
        const QString answer = WriteFile(dir, "answer.txt", c.Answer);
        const MstOutcome outcome = RunMst({"--grade", c.Algorithm, file, answer});
        // Mistakes in the answer are a normal result: they show in the verdicts, not in the exit
        // status.
        EXPECT_EQ(outcome.ExitCode, 0);
        EXPECT_EQ(outcome.Out.toStdString(), c.Out);
        EXPECT_TRUE(outcome.Err.isEmpty()) << outcome.Err.toStdString();
    }
}

TEST(MstGrade, FilesThatCannotBeReadAndWrongCommandLines) {
    QTemporaryDir dir;
    const QString file = WriteGraph(dir, *Square(), "square.gra");
    const QString answer = WriteFile(dir, "answer.txt", "A C\n");
    // The first line is a good step and the second has four words. The output must still be empty,
    // so no verdict may be printed before the whole answer has been read.
    const QString badAnswer = WriteFile(dir, "bad.txt", "A C\nA C D E\n");
    const QString missing = dir.filePath("missing.txt");
    const QString missingGraph = dir.filePath("missing.gra");
    const struct {
        QStringList Arguments;
        std::string Err;
    } failures[] = {
        {{"--grade", "kruskal", file, missing}, "Cannot open file " + missing.toStdString() + "\n"},
        {{"--grade", "prim", missingGraph, answer},
         "Cannot open file " + missingGraph.toStdString() + "\n"},
        {{"--grade", "prim", file, badAnswer},
         badAnswer.toStdString() + ": line 2: a step is \"U V\" or \"U V W\", found \"A C D E\"\n"},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.Err);
        const MstOutcome outcome = RunMst(f.Arguments);
        EXPECT_EQ(outcome.ExitCode, 1);
        EXPECT_TRUE(outcome.Out.isEmpty()) << outcome.Out.toStdString();
        EXPECT_EQ(outcome.Err.toStdString(), f.Err);
    }
    // Wrong command lines, as opposed to unreadable files: an unknown algorithm, no answer file,
    // and one argument too many.
    ExpectUsage({"--grade", "boruvka", file, answer});
    ExpectUsage({"--grade", "kruskal", file});
    ExpectUsage({"--grade", "kruskal", file, answer, answer});
}

// What the window saves: each click with its grade as a comment. Regraded,
// the verdicts are the comments', and the attempt's header names the graph.
TEST(MstGrade, AnAttemptRegradesToItsOwnVerdicts) {
    QTemporaryDir dir;
    const auto graph = Square();
    const QString file = WriteGraph(dir, *graph, "square.gra");
    // Both runs mix right and wrong clicks. Kruskal's opens with A-B 2 while A-C 1 is still free,
    // and later tries B-C, which closes the cycle A-B-C. Prim's starts at D (3), so its first
    // click A-B is detached, and A-D 4 comes while A-C 1 is the lighter way out of C and D.
    const struct {
        TRunKind Kind;
        const char* Algorithm;
        int Start;
        std::vector<TEntryRef> Clicks; // A-B {0,0}, A-D {0,1}, A-C {0,2}, B-C {1,0}, C-D {2,0}
    } cases[] = {
        {TRunKind::Kruskal, "kruskal", 0, {{0, 0}, {0, 2}, {0, 0}, {1, 0}, {2, 0}, {0, 1}}},
        {TRunKind::Prim, "prim", 3, {{0, 0}, {2, 0}, {0, 1}, {0, 2}, {0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Algorithm);
        // The grader keeps the state of the run between clicks, so it needs a fresh one per case
        // and the clicks in their order.
        TGrader grader(*graph, c.Kind, c.Start);
        std::vector<TAttemptStep> steps;
        std::string expected;
        std::size_t mistakes = 0;
        for (const TEntryRef click : c.Clicks) {
            const TGrade grade = grader.Take(click);
            mistakes += grade.Mistake() ? 1 : 0;
            // The time is worked out before the step is added, so the steps stand at 0, 1.25, 2.5
            // seconds and so on. The third one gives the ", 2.5 s" looked for below.
            steps.push_back({click, grade, 1.25 * static_cast<double>(steps.size())});
            expected += GradeLine(*graph, grade, click.Vertex, "", "") + "\n";
        }
        // Taken only after the last click, since the closing line depends on where the grader
        // ended up.
        expected += ClosingGradeLine(grader, mistakes) + "\n";
        const std::string text = AttemptText(*graph, c.Kind, c.Start, "square.gra", steps);
        EXPECT_TRUE(text.starts_with(std::string("# Quillet attempt, ") +
                                     (c.Kind == TRunKind::Prim ? "Prim's" : "Kruskal's") +
                                     " run: graph square.gra, fingerprint " +
                                     GraphFingerprint(*graph) + "\n"))
            << text;
        EXPECT_NE(text.find(", 2.5 s\n"), std::string::npos) << text;
        const QString attempt = WriteFile(dir, "attempt.txt", QByteArray::fromStdString(text));
        const MstOutcome outcome = RunMst({"--grade", c.Algorithm, file, attempt});
        EXPECT_EQ(outcome.ExitCode, 0);
        EXPECT_EQ(outcome.Out.toStdString(), expected);
        // No warning here: the fingerprint in the attempt's header agrees with the graph file it
        // is graded on.
        EXPECT_TRUE(outcome.Err.isEmpty()) << outcome.Err.toStdString();
        // Each step's comment is the line that grading prints for it.
        std::size_t at = 0;
        for (const TAttemptStep& step : steps) {
            // Each search begins where the last comment was found, so the comments must also stand
            // in the order of the clicks. After a miss the position is npos, and the later
            // searches miss too.
            const std::string comment =
                "# " + GradeLine(*graph, step.Grade, step.Entry.Vertex, "", "") + ", ";
            at = text.find(comment, at);
            EXPECT_NE(at, std::string::npos) << comment;
        }

        // The same attempt against a graph with a weight changed: graded all
        // the same, with a warning.
        auto changed = Square();
        // C's first entry is C-D, which goes from 3 to 9 and changes the fingerprint. A-D 4 is now
        // the cheaper way to D, so verdicts may differ from the recorded ones; only the status and
        // the warning are compared.
        changed->Node(2)->Edges[0].Weight = 9;
        const QString other = WriteGraph(dir, *changed, "changed.gra");
        const MstOutcome warned = RunMst({"--grade", c.Algorithm, other, attempt});
        EXPECT_EQ(warned.ExitCode, 0);
        EXPECT_EQ(warned.Err.toStdString(), "quillet-mst: " + attempt.toStdString() +
                                                " was saved for another graph than " +
                                                other.toStdString() + "\n");
    }
}

} // namespace
