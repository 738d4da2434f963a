// quillet-mst --convert, and the reports on files of every format, run as a
// child process.

#include "GraphStore/UTGraphSearch.h"
#include "support/GraphTable.h"
#include "support/MstProcess.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class MstConvert : public ::testing::Test {
protected:
    QString Sample() {
        const QString path = Path("sample.gra");
        WriteGraphFile(path, {{"A", 40, 40}, {"B", 200, 60}, {"C", 120, 300}},
                       {{0, 1, 4}, {1, 2, 2}, {2, 0, 3}});
        return path;
    }
    QString Path(const char* name) { return dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir;
};

TEST_F(MstConvert, ThroughEveryFormatAndBack) {
    const QString gra = Sample();
    const MstOutcome report = RunMst({"--kruskal", gra});
    ASSERT_EQ(report.ExitCode, 0);
    for (const char* name : {"g.graphml", "g.dot", "g.gv", "g.csv", "g.txt", "g.edgelist"}) {
        SCOPED_TRACE(name);
        const MstOutcome out = RunMst({"--convert", gra, Path(name)});
        EXPECT_EQ(out.ExitCode, 0) << out.Err.toStdString();
        EXPECT_FALSE(Contents(Path(name)).isEmpty());
        // Every format reads back to the same report.
        EXPECT_EQ(RunMst({"--kruskal", Path(name)}).Out, report.Out);
    }
    const MstOutcome back = RunMst({"--convert", Path("g.graphml"), Path("back.gra")});
    EXPECT_EQ(back.ExitCode, 0);
    EXPECT_EQ(Contents(Path("back.gra")), Contents(gra));
}

TEST_F(MstConvert, FailuresAndTheirStatus) {
    const QString gra = Sample();
    QFile bad(Path("bad.dot"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("graph {\n a -- \n}\n");
    bad.close();
    const struct {
        QStringList arguments;
        int status;
        const char* says;
    } cases[] = {
        {{"--convert", Path("bad.dot"), Path("out.graphml")}, 1, "(line 3): syntax error"},
        {{"--convert", Path("missing.graphml"), Path("out.dot")}, 1, "Cannot open file"},
        {{"--convert", gra, Path("no-such-folder/out.dot")}, 1, "Cannot create file"},
        {{"--prim", Path("bad.dot")}, 1, "bad.dot"},
        {{"--convert", gra}, 2, "Usage: quillet-mst"},
        {{"--convert", gra, Path("out.xyz")}, 2, "no graph format has the extension"},
        {{"--convert", Path("in.pdf"), Path("out.dot")}, 2, "Usage: quillet-mst"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const MstOutcome out = RunMst(c.arguments);
        EXPECT_EQ(out.ExitCode, c.status);
        EXPECT_TRUE(out.Err.contains(c.says)) << out.Err.toStdString();
        EXPECT_TRUE(out.Out.isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(Path("out.graphml")));
    EXPECT_FALSE(QFileInfo::exists(Path("out.xyz")));
}

// The modes that only read a graph do not lay out a file without positions
// (the import says so when it does); --convert lays out only for a format
// that keeps positions, --picture always. What a mode prints does not
// depend on it: the report of an edge list is the report of its graph file.
TEST_F(MstConvert, OnlyModesThatKeepPositionsLayOut) {
    QFile edges(Path("edges.txt"));
    ASSERT_TRUE(edges.open(QIODevice::WriteOnly));
    edges.write("# a wheel and a pair apart\nhub r1 4\nhub r2 1\nhub r3 4\nhub r4 2\n"
                "r1 r2 3\nr2 r3 3\nr3 r4 1\nr4 r1 5\nr1 r2 7\nr2 r1 6\nu w 2\n");
    edges.close();
    const MstOutcome converted = RunMst({"--convert", Path("edges.txt"), Path("edges.gra")});
    ASSERT_EQ(converted.ExitCode, 0) << converted.Err.toStdString();
    const struct {
        QStringList mode; // the file goes after these
        bool laysOut;
        bool sameOutput; // as from the graph file
    } cases[] = {
        {{"--kruskal"}, false, true},
        {{"--prim"}, false, true},
        {{"--count"}, false, true},
        {{"--explain", "kruskal"}, false, true},
        {{"--explain", "prim"}, false, true},
        {{"--convert", "-", Path("out.csv")}, false, false},
        {{"--convert", "-", Path("out.txt")}, false, false},
        {{"--convert", "-", Path("out.graphml")}, true, false},
        {{"--convert", "-", Path("out.dot")}, true, false},
        {{"--convert", "-", Path("out.gra")}, true, false},
        {{"--picture", "-", Path("out.svg")}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode.join(' ').toStdString());
        const auto arguments = [&](const QString& file) {
            QStringList list = c.mode;
            if (list.contains("-"))
                list.replace(list.indexOf("-"), file);
            else
                list << file;
            return list;
        };
        const MstOutcome out = RunMst(arguments(Path("edges.txt")));
        ASSERT_EQ(out.ExitCode, 0) << out.Err.toStdString();
        // The merged third edge between r1 and r2 is told in every mode.
        EXPECT_TRUE(out.Err.contains("merged")) << out.Err.toStdString();
        EXPECT_EQ(out.Err.contains("laid out"), c.laysOut) << out.Err.toStdString();
        if (c.sameOutput) {
            const MstOutcome fromGra = RunMst(arguments(Path("edges.gra")));
            EXPECT_FALSE(out.Out.isEmpty());
            EXPECT_EQ(out.Out, fromGra.Out);
        }
    }
    // An edge list written without a layout is the one written after it.
    const MstOutcome again = RunMst({"--convert", Path("edges.gra"), Path("again.txt")});
    ASSERT_EQ(again.ExitCode, 0);
    EXPECT_EQ(Contents(Path("out.txt")), Contents(Path("again.txt")));
}

} // namespace
