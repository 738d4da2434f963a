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

} // namespace
