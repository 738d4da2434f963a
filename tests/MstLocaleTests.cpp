// quillet-mst under a German locale and under C: what scripts read is the
// same bytes, the usage text is the German translation.

#include "GraphStore/UTGraphSearch.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What one run of the child process left behind. The order of the fields matters, because RunMstIn
// fills them by position.
struct TOutcome {
    int ExitCode = -1;
    QByteArray Out;
    QByteArray Err;
};

// Runs quillet-mst with LANG as the only say in its language and number format, and otherwise the
// environment of the test itself, then waits for it to end.
TOutcome RunMstIn(const QString& lang, const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These variables take precedence over LANG. One inherited from the machine running the tests
    // could give both runs the same language, and the comparisons would then prove nothing.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), lang);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUILLET_MST_PATH), arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << "quillet-mst did not finish";
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// The two locales compared throughout. Their first letters, d and C, also serve as prefixes that
// keep the files of the two runs apart.
const QString German = QStringLiteral("de_DE.UTF-8");
const QString Plain = QStringLiteral("C");

// Each test gets a fixture object of its own and with it an empty folder, which is deleted with
// the object. Files written by one test are therefore never seen by another.
class MstLocale : public ::testing::Test {
protected:
    // A ring of five with a chord and a tie, one name outside ASCII, and a
    // vertex apart: every run reports a forest, a tie and a cycle.
    QString WriteGraph() {
        TGraphList graph;
        // Positions come from the name's first byte, which spreads the vertices out: A is 65, so
        // it stands at x = 10 + 40 * 2 = 90 and y = 20 + 30 * 0 = 20.
        for (const char* name : {"A", "B", "C", "D", "\xC9", "F"})
            EXPECT_TRUE(graph.AddNode(name, 10 + 40 * (name[0] % 7), 20 + 30 * (name[0] % 5)));
        // The tree takes the edge of weight 1, the tied A-B 2 and B-C 2, then C-D 5, in all 10.
        // A-C 3 closes the cycle A-B-C and the edge of weight 7 closes the ring. F has no edge, so
        // the result stays a forest.
        const struct {
            int From, To, Weight;
        } edges[] = {{0, 1, 2}, {1, 2, 2}, {2, 3, 5}, {3, 4, 1}, {4, 0, 7}, {0, 2, 3}};
        for (const auto& e : edges)
            EXPECT_TRUE(graph.AddEdge(graph.Node(e.From), graph.Node(e.To), e.Weight));
        const QString path = dir.filePath(QStringLiteral("ring.gra"));
        graph.SaveGraph(path);
        return path;
    }

    // The file is closed on return, so a child process started afterwards finds all the bytes.
    QString WriteText(const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(bytes), bytes.size());
        return path;
    }

    QByteArray ReadBytes(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }

    QTemporaryDir dir;
};

TEST_F(MstLocale, PrintsTheSameBytesUnderGermanAsUnderC) {
    const QString graph = WriteGraph();
    // The answer is UTF-8, though the graph holds the same name as a Latin-1 byte. For Kruskal's
    // its first step is a mistake, as A-B 2 comes before the edge of weight 1, so the compared
    // verdicts are not all "ok".
    const QString answer = WriteText("answer.txt", "A B\nD \xC3\x89\nA C\nB C\n");
    const std::vector<QStringList> cases = {
        {"--kruskal", graph},
        {"--prim", graph},
        {"--prim", "--forest", graph},
        {"--boruvka", graph},
        {"--reverse-delete", graph},
        {"--count", graph},
        {"--explain", "kruskal", graph},
        {"--explain", "prim", graph},
        {"--explain", "prim", "--forest", graph},
        {"--explain", "boruvka", graph},
        {"--explain", "reverse-delete", graph},
        {"--grade", "kruskal", graph, answer},
        {"--grade", "prim", graph, answer},
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        const TOutcome plain = RunMstIn(Plain, arguments);
        const TOutcome german = RunMstIn(German, arguments);
        // The run under C is the reference. It must succeed and print something, or two equal
        // failures or two empty outputs would pass as agreement.
        EXPECT_EQ(plain.ExitCode, 0) << plain.Err.toStdString();
        EXPECT_FALSE(plain.Out.isEmpty());
        EXPECT_EQ(german.ExitCode, plain.ExitCode);
        EXPECT_EQ(german.Out.toStdString(), plain.Out.toStdString());
        EXPECT_EQ(german.Err.toStdString(), plain.Err.toStdString());
    }
}

// The files written are the same bytes too: a conversion, a generated
// exercise (its weights and layout come from numbers only).
TEST_F(MstLocale, WritesTheSameFilesUnderGermanAsUnderC) {
    const QString graph = WriteGraph();
    // The three conversions differ only in the name of the output, so its extension is what
    // selects the format.
    const struct {
        QStringList Arguments;
        const char* Out;
    } cases[] = {
        {{"--convert", graph}, "ring.csv"},
        {{"--convert", graph}, "ring.graphml"},
        {{"--convert", graph}, "ring.dot"},
        {{"--generate", "7", "10", "42"}, "made.gra"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Out);
        // Index 0 is the file written under C and index 1 the one under German, following the
        // order of the loop below.
        QByteArray written[2];
        int k = 0;
        for (const QString& lang : {Plain, German}) {
            // A name for each locale, such as Cring.csv and dring.csv. With a shared name, a
            // German run that wrote nothing could pass on the file left by the run under C.
            const QString out = dir.filePath(lang.left(1) + QString::fromLatin1(c.Out));
            // The arguments are copied first, since << appends to the list it is given and the
            // case is const.
            const TOutcome outcome = RunMstIn(lang, QStringList(c.Arguments) << out);
            EXPECT_EQ(outcome.ExitCode, 0) << outcome.Err.toStdString();
            written[k++] = ReadBytes(out);
        }
        EXPECT_FALSE(written[0].isEmpty());
        EXPECT_EQ(written[1].toStdString(), written[0].toStdString());
    }
}

// A worksheet written on the command line is English under German too: its
// text, as pdftotext reads it, is the same (the file's bytes hold its date).
TEST_F(MstLocale, WritesTheWorksheetInEnglishUnderGerman) {
    const QString graph = WriteGraph();
    for (const char* run : {"kruskal", "prim", "boruvka", "reverse-delete"}) {
        SCOPED_TRACE(run);
        QByteArray text[2];
        int k = 0;
        for (const QString& lang : {Plain, German}) {
            const QString out = dir.filePath(lang.left(1) + QString::fromLatin1(run) + ".pdf");
            const TOutcome outcome = RunMstIn(
                lang, {QStringLiteral("--worksheet"), QString::fromLatin1(run), graph, out});
            // Fatal, unlike most checks here: without the PDF there is nothing for pdftotext to
            // read.
            ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err.toStdString();
            QProcess pdftotext;
            // The dash sends the text to standard output instead of a file. A pdftotext that
            // cannot be started fails the wait below.
            pdftotext.start(QStringLiteral("pdftotext"), {out, QStringLiteral("-")});
            ASSERT_TRUE(pdftotext.waitForFinished(60000));
            text[k++] = pdftotext.readAllStandardOutput();
        }
        // Shows that the text under C is English and not empty; the comparison after it carries
        // that over to the German run.
        EXPECT_TRUE(text[0].contains("Answer key")) << text[0].toStdString();
        EXPECT_EQ(text[1].toStdString(), text[0].toStdString());
    }
}

// A broken file's message follows the locale: the German one holds the
// German words of the reason, and nothing goes to the output.
TEST_F(MstLocale, FileErrorsFollowTheLocale) {
    // Loaded but not installed, so this process stays as it is. The translator is only asked for
    // single texts, and the expected German comes from the catalogue itself instead of being
    // written out here.
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral("quillet_de"),
                            QStringLiteral(QUILLET_BUILD_DIR "/translations")));
    // The second line has a letter where the weight belongs.
    const QString bad = WriteText("bad.csv", "A,B,1\nC,D,x\n");
    for (const char* run : {"--kruskal", "--count"}) {
        SCOPED_TRACE(run);
        const TOutcome plain = RunMstIn(Plain, {QString::fromLatin1(run), bad});
        const TOutcome inGerman = RunMstIn(German, {QString::fromLatin1(run), bad});
        EXPECT_NE(plain.ExitCode, 0);
        EXPECT_EQ(inGerman.ExitCode, plain.ExitCode);
        EXPECT_TRUE(inGerman.Out.isEmpty());
        EXPECT_TRUE(plain.Err.contains("is not a number")) << plain.Err.toStdString();
        const QString reason = german.translate("Messages", "is not a number");
        // An empty string is contained in every text, so a reason missing from the catalogue would
        // make the next check pass by itself.
        ASSERT_FALSE(reason.isEmpty());
        EXPECT_TRUE(QString::fromUtf8(inGerman.Err).contains(reason)) << inGerman.Err.toStdString();
        EXPECT_FALSE(inGerman.Err.contains("is not a number"));
    }
}

// The usage text and the messages follow the locale: German is the German
// translation of the English text, which C prints.
TEST_F(MstLocale, UsageAndMessagesFollowTheLocale) {
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral("quillet_de"),
                            QStringLiteral(QUILLET_BUILD_DIR "/translations")));
    const QString graph = WriteGraph();
    // No arguments at all, a missing file, an unknown algorithm, a word for a number, and a bad
    // value for an option: each is a wrong command line and ends with status 2.
    const struct {
        QStringList Arguments;
        int ExitCode;
    } cases[] = {
        {{}, 2},
        {{"--kruskal"}, 2},
        {{"--explain", "dijkstra", graph}, 2},
        {{"--generate", "seven", "10", "42", dir.filePath(QStringLiteral("x.gra"))}, 2},
        {{"--generate", "7", "10", "42", dir.filePath(QStringLiteral("x.gra")), "--skips", "x"}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Arguments.join(QLatin1Char(' ')).toStdString());
        const TOutcome plain = RunMstIn(Plain, c.Arguments);
        const TOutcome inGerman = RunMstIn(German, c.Arguments);
        EXPECT_EQ(plain.ExitCode, c.ExitCode);
        EXPECT_EQ(inGerman.ExitCode, c.ExitCode);
        EXPECT_TRUE(plain.Out.isEmpty());
        EXPECT_TRUE(inGerman.Out.isEmpty());
        // A message is "quillet-mst: TEXT\n" or the usage text whole.
        QString english = QString::fromUtf8(plain.Err);
        QString prefix;
        if (english.startsWith(QStringLiteral("quillet-mst: "))) {
            prefix = QStringLiteral("quillet-mst: ");
            // The catalogue holds the bare message, so the program's name in front and the line
            // break at the end are cut off: "quillet-mst: TEXT\n" becomes "TEXT". The usage text
            // is looked up as printed.
            english = english.mid(prefix.size()).chopped(1);
        }
        // The lookup needs the exact source text. A message with an argument filled in would not
        // be found, and the result would be empty.
        const QString translated = german.translate("quillet-mst", english.toUtf8().constData());
        ASSERT_FALSE(translated.isEmpty()) << "no German for: " << english.toStdString();
        // An entry that merely repeats the English would otherwise let an untranslated message
        // pass.
        EXPECT_NE(translated, english);
        // Puts back what was cut off: the program's name stays untranslated, and the line break
        // returns only for a message that had the prefix.
        EXPECT_EQ(QString::fromUtf8(inGerman.Err),
                  prefix + translated + (prefix.isEmpty() ? QString() : QStringLiteral("\n")));
    }
}

} // namespace
