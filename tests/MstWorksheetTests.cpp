// quillet-mst --worksheet run as a child process on generated and drawn
// graphs, its PDF read back with poppler: the exercise on page 1 without a
// word of the answer and with the picture where the graph puts it; the key
// after it with every step, each skip's cycle, the report lines and the count
// line as --kruskal, --prim, --explain and --count print them; the statuses.

#include "GraphStore/UTGraphSearch.h"
#include "support/MstProcess.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// poppler's tools, installed by scripts/deps.sh: missing, the test fails.
QByteArray Poppler(const QString& tool, const QStringList& arguments) {
    const QString path = QStandardPaths::findExecutable(tool);
    EXPECT_FALSE(path.isEmpty()) << tool.toStdString() << " is missing (poppler-utils)";
    QProcess process;
    process.start(path, arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

int Pages(const QString& pdf) {
    const QString info = QString::fromUtf8(Poppler("pdfinfo", {pdf}));
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The text of the pages in reading order, every run of blanks and line
// breaks made one blank.
QString Text(const QString& pdf, int first, int last) {
    const QString text = QString::fromUtf8(Poppler(
        "pdftotext", {"-f", QString::number(first), "-l", QString::number(last), pdf, "-"}));
    return text.simplified();
}

// The lines of the pages as they stand on them (columns side by side), each
// with its runs of blanks made one blank.
QStringList LaidOutLines(const QString& pdf, int first, int last) {
    const QString text =
        QString::fromUtf8(Poppler("pdftotext", {"-layout", "-f", QString::number(first), "-l",
                                                QString::number(last), pdf, "-"}));
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n')))
        lines << line.simplified();
    return lines;
}

bool OnALine(const QStringList& lines, const QString& text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const QString& line) { return line.contains(text.simplified()); });
}

QStringList OutputLines(const QStringList& arguments) {
    const MstOutcome outcome = RunMst(arguments);
    EXPECT_EQ(outcome.ExitCode, 0) << outcome.Err.toStdString();
    return QString::fromUtf8(outcome.Out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A graph drawn by hand, in two parts: the key has to say so.
QString WriteApart(const QTemporaryDir& dir) {
    TGraphList graph;
    const struct {
        const char* name;
        int x, y;
    } vertices[] = {
        {"A", 60, 60}, {"B", 200, 80}, {"C", 120, 200}, {"D", 300, 300}, {"E", 320, 150}};
    for (const auto& v : vertices)
        graph.AddNode(v.name, v.x, v.y);
    graph.AddEdge(graph.Node(0), graph.Node(1), 4);
    graph.AddEdge(graph.Node(1), graph.Node(2), 2);
    graph.AddEdge(graph.Node(0), graph.Node(2), 4);
    graph.AddEdge(graph.Node(3), graph.Node(4), 7);
    const QString path = dir.filePath("apart.gra");
    graph.SaveGraph(path);
    return path;
}

struct SheetCase {
    QString File;
    const char* Run;
    int ExercisePages; // the exercise's, before the key's
    int Pages;
};

std::vector<SheetCase> Cases(const QTemporaryDir& dir) {
    std::vector<SheetCase> cases;
    const struct {
        const char* name;
        QStringList request;
    } generated[] = {
        {"easy.gra", {"6", "9", "4", "--unique"}},
        {"medium.graphml", {"9", "15", "5", "--ties", "--skips", "2"}},
        {"large.gra", {"30", "60", "6", "--unique", "--skips", "6"}},
    };
    for (const auto& g : generated) {
        const QString path = dir.filePath(g.name);
        EXPECT_EQ(RunMst(QStringList{"--generate", g.request[0], g.request[1], g.request[2], path} +
                         g.request.mid(3))
                      .ExitCode,
                  0);
        for (const char* run : {"kruskal", "prim", "boruvka"})
            cases.push_back({path, run, 1, 2});
        // A row for every edge: sixty take a second page.
        const bool rowPerEdge = g.request[1].toInt() > 40;
        cases.push_back({path, "reverse-delete", rowPerEdge ? 2 : 1, rowPerEdge ? 3 : 2});
    }
    const QString apart = WriteApart(dir);
    for (const char* run : {"kruskal", "prim", "boruvka", "reverse-delete"})
        cases.push_back({apart, run, 1, 2});
    return cases;
}

TEST(MstWorksheet, ExerciseFirstThenTheKey) {
    QTemporaryDir dir;
    for (const SheetCase& c : Cases(dir)) {
        SCOPED_TRACE(c.File.toStdString() + " " + c.Run);
        const QString pdf = dir.filePath("sheet.pdf");
        const MstOutcome outcome = RunMst({"--worksheet", c.Run, c.File, pdf});
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err.toStdString();
        EXPECT_TRUE(outcome.Out.isEmpty());
        EXPECT_EQ(Pages(pdf), c.Pages);

        const QStringList report = OutputLines({QStringLiteral("--") + c.Run, c.File});
        const QStringList count = OutputLines({"--count", c.File});
        ASSERT_EQ(count.size(), 1);

        const QString exercise = Text(pdf, 1, c.ExercisePages);
        EXPECT_TRUE(exercise.contains("Is the tree the only minimal one?"));
        EXPECT_TRUE(exercise.contains("Total weight"));
        for (const char* answer :
             {"(Connect", "Connect ", "Weight:", "Minimal spanning", "Graph is not connected",
              "; taken", "; skipped", "joins the tree", "; deleted", "; kept", "tree edge",
              "Answer key"})
            EXPECT_FALSE(exercise.contains(answer)) << answer;

        const QString key = Text(pdf, c.ExercisePages + 1, c.Pages);
        EXPECT_TRUE(key.startsWith("Answer key"));
        const QStringList keyLines = LaidOutLines(pdf, c.ExercisePages + 1, c.Pages);
        for (const QString& line : report)
            EXPECT_TRUE(OnALine(keyLines, line)) << line.toStdString();
        EXPECT_TRUE(OnALine(keyLines, count[0])) << count[0].toStdString();

        // Every step, the cycle that each skipped edge would close and the
        // path that lets each deleted one go.
        int steps = 0;
        for (const QString& step : OutputLines({"--explain", c.Run, c.File})) {
            const QStringList words = step.split(QLatin1Char(' '));
            const QStringList kinds = {"take", "skip", "same", "delete", "keep"};
            if (!kinds.contains(words[0]))
                continue;
            ++steps;
            const QString edge = words[1] + QChar(0x2013) + words[2] + ", weight " + words[3];
            EXPECT_TRUE(key.contains(edge)) << edge.toStdString();
            const QStringList via = words.mid(5);
            if (words[0] == "skip") {
                const QString cycle =
                    "the cycle " + via.join(QChar(0x2013)) + QChar(0x2013) + via[0];
                EXPECT_TRUE(key.contains(cycle)) << cycle.toStdString();
            } else if (words[0] == "delete") {
                const QString path = "without it by " + via.join(QChar(0x2013));
                EXPECT_TRUE(key.contains(path)) << path.toStdString();
            }
        }
        EXPECT_GT(steps, 0);
    }
}

// Page 1 drawn by poppler at the pictures' resolution: the picture's frame,
// and in it each vertex's circle where the graph puts the vertex.
TEST(MstWorksheet, PictureOnPageOneRenders) {
    QTemporaryDir dir;
    const QString graphFile = dir.filePath("shown.gra");
    ASSERT_EQ(RunMst({"--generate", "12", "20", "9", graphFile}).ExitCode, 0);
    const QString pdf = dir.filePath("sheet.pdf");
    ASSERT_EQ(RunMst({"--worksheet", "kruskal", graphFile, pdf}).ExitCode, 0);
    const QString stem = dir.filePath("page");
    Poppler("pdftoppm", {"-png", "-r", "96", "-f", "1", "-l", "1", "-singlefile", pdf, stem});
    QImage page(stem + ".png");
    ASSERT_FALSE(page.isNull());
    page = page.convertToFormat(QImage::Format_Grayscale8);
    auto dark = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < page.width() && y < page.height() &&
               qGray(page.pixel(x, y)) < 128;
    };
    // The frame's top: the first row with a dark run as wide as the picture.
    int frameLeft = -1, frameTop = -1;
    for (int y = 0; y < page.height() && frameTop < 0; ++y)
        for (int x = 0, run = 0; x < page.width(); ++x) {
            run = dark(x, y) ? run + 1 : 0;
            if (run >= 380) {
                frameTop = y;
                frameLeft = x - run + 1;
                break;
            }
        }
    ASSERT_GE(frameTop, 0) << "no frame on page 1";
    TGraphList graph;
    graph.LoadGraph(graphFile);
    for (int v = 0; v < graph.Count(); ++v) {
        SCOPED_TRACE(graph.Get(v));
        const int x = frameLeft + 1 + graph.Node(v)->X;
        const int y = frameTop + 1 + graph.Node(v)->Y;
        // Dark on the circle left and right of the centre, light inside it.
        auto near = [&](int cx, int cy) {
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if (dark(cx + dx, cy + dy))
                        return true;
            return false;
        };
        EXPECT_TRUE(near(x - 10, y + 9) || near(x - 10, y - 9) || near(x - 10, y));
        EXPECT_TRUE(near(x + 10, y + 9) || near(x + 10, y - 9) || near(x + 10, y));
        EXPECT_FALSE(dark(x - 7, y + 6) && dark(x + 7, y + 6) && dark(x, y + 8));
    }
}

TEST(MstWorksheet, StatusesAndNothingWritten) {
    QTemporaryDir dir;
    const QString graphFile = WriteApart(dir);
    const QString pdf = dir.filePath("out.pdf");
    const MstOutcome missing = RunMst({"--worksheet", "prim", dir.filePath("none.gra"), pdf});
    EXPECT_EQ(missing.ExitCode, 1);
    EXPECT_TRUE(missing.Err.contains("Cannot open file")) << missing.Err.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
    const QString unwritable = dir.filePath("no/folder/out.pdf");
    EXPECT_EQ(RunMst({"--worksheet", "kruskal", graphFile, unwritable}).ExitCode, 1);
    EXPECT_FALSE(QFile::exists(unwritable));
    for (const QStringList& wrong : {QStringList{"--worksheet", "dijkstra", graphFile, pdf},
                                     {"--worksheet", "reverse", graphFile, pdf},
                                     {"--worksheet", "kruskal", graphFile, dir.filePath("out.png")},
                                     {"--worksheet", "kruskal", graphFile},
                                     {"--worksheet", "kruskal", graphFile, pdf, pdf}}) {
        SCOPED_TRACE(wrong.join(' ').toStdString());
        ExpectUsage(wrong);
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

} // namespace
