// quillet-mst --generate run as a child process: the file it writes in the
// format of its extension, read back by the program's own readers and
// counted by --count; the same command twice gives the same bytes; requests
// that cannot be met and malformed ones give status 2 and write nothing.

#include "GraphFormats/GraphFormats.h"
#include "GraphStore/UTGraphSearch.h"
#include "support/MstProcess.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// A file that can't be opened fails the test but doesn't stop it. The read then yields an empty
// array, which the caller compares like any other content.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Each case goes through three runs of evidence: the exit status, the graph read back with
// ImportGraph, and the line printed by --count. The ASSERT checks end the whole test, so later
// cases are not tried after one of them fails.
TEST(MstGenerate, WritesTheGraphAskedForInTheFormatOfItsExtension) {
    QTemporaryDir dir;
    struct Case {
        QStringList Arguments; // after N M SEED OUT
        const char* File;
        int Vertices, Edges;
        std::int32_t Low, High;
        const char* CountLine; // --count's line, or empty for "any"
    };
    // Cases without --weights expect weights from 1 to 20. Some cases must repeat weights:
    // signed.csv has 11 edges but only 9 values from -4 to 4, and skips.gra has 24 edges for 20
    // values. Their single minimal tree therefore can't come from all weights being distinct.
    const Case cases[] = {
        {{}, "plain.gra", 8, 12, 1, 20, ""},
        {{"--unique"}, "unique.graphml", 10, 20, 1, 20, "Minimal spanning trees: 1\n"},
        {{"--ties", "--weights", "3..5"}, "ties.dot", 9, 16, 3, 5, ""},
        {{"--weights", "-4..4", "--unique"},
         "signed.csv",
         7,
         11,
         -4,
         4,
         "Minimal spanning trees: 1\n"},
        {{"--unique", "--skips", "3"}, "skips.gra", 12, 24, 1, 20, "Minimal spanning trees: 1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        const QString out = dir.filePath(c.File);
        const MstOutcome outcome = RunMst(QStringList{"--generate", QString::number(c.Vertices),
                                                      QString::number(c.Edges), "42", out} +
                                          c.Arguments);
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err.toStdString();
        EXPECT_TRUE(outcome.Out.isEmpty());
        const TImportResult imported = ImportGraph(out);
        ASSERT_NE(imported.graph, nullptr);
        EXPECT_EQ(imported.graph->Count(), c.Vertices);
        // The sum over all vertices equals the edge count only because an edge is held in the list
        // of one of its ends. If both ends listed it, 12 edges would count as 24.
        int entries = 0;
        for (int v = 0; v < imported.graph->Count(); ++v)
            for (const TEdge& e : imported.graph->Node(v)->Edges) {
                ++entries;
                EXPECT_GE(e.Weight, c.Low);
                EXPECT_LE(e.Weight, c.High);
            }
        EXPECT_EQ(entries, c.Edges);
        const MstOutcome count = RunMst({"--count", out});
        // An empty CountLine leaves the number open, except that with --ties it must differ from
        // one tree.
        if (*c.CountLine) {
            EXPECT_EQ(count.Out.toStdString(), c.CountLine);
        } else if (c.Arguments.contains("--ties")) {
            EXPECT_NE(count.Out.toStdString(), "Minimal spanning trees: 1\n");
        }
    }
}

TEST(MstGenerate, SameCommandSameBytes) {
    QTemporaryDir dir;
    std::set<QByteArray> seen;
    // The last seed is 2^64 - 1, the largest unsigned 64-bit value. The refusals below use the
    // next number up.
    for (const char* seed : {"1", "2", "18446744073709551615"}) {
        SCOPED_TRACE(seed);
        QByteArray first;
        // Two file names show that the name doesn't reach the bytes. An empty first marks the
        // first run, whose content the second must match.
        for (const char* name : {"a.gra", "b.gra"}) {
            const QString out = dir.filePath(name);
            ASSERT_EQ(RunMst({"--generate", "14", "26", seed, out, "--ties"}).ExitCode, 0);
            if (first.isEmpty())
                first = Bytes(out);
            else
                EXPECT_EQ(Bytes(out), first);
        }
        // The insertion reports false when an earlier seed already produced these bytes.
        EXPECT_TRUE(seen.insert(first).second) << "another seed gave the same graph";
    }
}

TEST(MstGenerate, RefusesWithStatusTwoAndWritesNothing) {
    QTemporaryDir dir;
    const QString out = dir.filePath("never.gra");
    struct Case {
        QStringList Arguments;
        const char* Message; // part of standard error
    };
    // The limits follow from the sizes given. Ten vertices need at least 9 edges to connect, and
    // 24 is 3 * 10 - 6. Six vertices with 5 edges have just one spanning tree, so no tie is
    // possible. With 9 edges, 5 belong to a tree and 4 are left to skip.
    const Case cases[] = {
        {{"1", "0", "5", out}, "vertices must be from 2 to 40"},
        {{"10", "30", "5", out}, "from 9 to 24 edges, not 30"},
        {{"6", "5", "5", out, "--ties"}, "is a tree"},
        {{"6", "9", "5", out, "--unique", "--weights", "7..7"}, "more than one minimal"},
        {{"6", "9", "5", out, "--weights", "9..2"}, "above the highest"},
        {{"6", "9", "5", out, "--weights", "1-9"}, "--weights takes LO..HI"},
        {{"6", "9", "5", out, "--weights", "..9"}, "--weights takes LO..HI"},
        {{"six", "9", "5", out}, "whole numbers"},
        {{"6", "9", "-5", out}, "whole numbers"},
        {{"6", "9", "18446744073709551616", out}, "whole numbers"},
        {{"6", "9", "5", out, "--unique", "--ties"}, "--unique and --ties"},
        {{"6", "9", "5", dir.filePath("never.xyz")}, "no graph format"},
        {{"6", "9", "5", out, "--skips", "9"}, "at most 4 edges"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        const MstOutcome outcome = RunMst(QStringList{"--generate"} + c.Arguments);
        EXPECT_EQ(outcome.ExitCode, 2);
        EXPECT_TRUE(outcome.Out.isEmpty());
        EXPECT_TRUE(outcome.Err.contains(c.Message)) << outcome.Err.toStdString();
        // The folder is shared by the cases, so it must still be empty after each one, whatever
        // name a stray file might have.
        EXPECT_TRUE(QDir(dir.path()).isEmpty());
    }
    // The first list names its type so that the loop can deduce the element type of the rest.
    for (const QStringList& wrong : {QStringList{"6", "9", "5"},
                                     {"6", "9", "5", out, "--fast"},
                                     {"6", "9", "5", out, "--weights"}}) {
        SCOPED_TRACE(wrong.join(' ').toStdString());
        ExpectUsage(QStringList{"--generate"} + wrong);
        EXPECT_TRUE(QDir(dir.path()).isEmpty());
    }
}

TEST(MstGenerate, UnwritableFileGivesStatusOne) {
    QTemporaryDir dir;
    const QString out = dir.filePath("no/such/folder/x.gra");
    // Five vertices and 6 edges are a valid request, so the missing folder is what fails, giving 1
    // and not 2.
    const MstOutcome outcome = RunMst({"--generate", "5", "6", "1", out});
    EXPECT_EQ(outcome.ExitCode, 1);
    EXPECT_FALSE(outcome.Err.isEmpty());
    EXPECT_FALSE(QFile::exists(out));
}

} // namespace
