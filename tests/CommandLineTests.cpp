// The window program's command line: what ParseCommandLine makes of it, and
// the program itself run with --help, --version and wrong options, with no
// display to connect to.

#include "Desktop/CommandLine.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TAction = TCommandLine::TAction;

// Checks command-line handling at two levels. Rows of a table go straight to ParseCommandLine, and
// the returned action is compared, along with the file or a part of the error where the action has
// one. The program tests start the real executable through RunQuillet and judge it by its exit
// code and by which stream its text lands on. The levels share no state, and every RunQuillet call
// starts a fresh process.
struct ParseCase {
    const char* name;
    QStringList arguments;
    TAction action;
    QString file;          // for Run
    const char* errorPart; // for Wrong: a part of the error
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ParseCase. A failing row is then printed by its name instead of as raw bytes.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name;
}

class ParseTest : public ::testing::TestWithParam<ParseCase> {};

// The action is compared for every row, the other columns only where the action uses them. The
// empty columns of the Help and Version rows are therefore not checked.
TEST_P(ParseTest, GivesTheActionAndTheFile) {
    const ParseCase& c = GetParam();
    const TCommandLine line = ParseCommandLine(c.arguments);
    EXPECT_EQ(line.Action, c.action);
    if (c.action == TAction::Run) {
        EXPECT_EQ(line.File, c.file);
        EXPECT_TRUE(line.Error.isEmpty());
    }
    if (c.action == TAction::Wrong) {
        EXPECT_TRUE(line.Error.contains(QString::fromLatin1(c.errorPart)))
            << line.Error.toStdString();
    }
}

const std::vector<ParseCase> parseCases = {
    {"Nothing", {}, TAction::Run, {}, ""},
    {"OneFile", {"graphs/tree.gra"}, TAction::Run, "graphs/tree.gra", ""},
    {"Help", {"--help"}, TAction::Help, {}, ""},
    {"ShortHelp", {"-h"}, TAction::Help, {}, ""},
    {"Version", {"--version"}, TAction::Version, {}, ""},
    {"HelpWinsOverAFileBeforeIt", {"a.gra", "--help"}, TAction::Help, {}, ""},
    {"UnknownLongOption", {"--frobnicate"}, TAction::Wrong, {}, "unknown option --frobnicate"},
    {"UnknownShortOption", {"-x", "a.gra"}, TAction::Wrong, {}, "unknown option -x"},
    {"UnknownOptionAfterAFile", {"a.gra", "--kruskal"}, TAction::Wrong, {}, "--kruskal"},
    {"TwoFiles", {"a.gra", "b.gra"}, TAction::Wrong, {}, "only one"},
    {"EmptyFileName", {""}, TAction::Wrong, {}, "empty"},
    // After "--" everything is a file, even a name that starts with a dash.
    {"DashFileAfterEndOfOptions", {"--", "-odd.gra"}, TAction::Run, "-odd.gra", ""},
    {"HelpAfterEndOfOptionsIsAFile", {"--", "--help"}, TAction::Run, "--help", ""},
    {"LoneDashIsAFile", {"-"}, TAction::Run, "-", ""},
    // Qt's own options are left to QApplication, with their values.
    {"QtPlatformWithValue", {"-platform", "offscreen", "a.gra"}, TAction::Run, "a.gra", ""},
    {"QtStyleWithTwoDashes", {"--style", "fusion"}, TAction::Run, {}, ""},
    {"QtStyleWithInlineValue", {"-style=fusion", "a.gra"}, TAction::Run, "a.gra", ""},
    {"QtFlag", {"-reverse", "a.gra"}, TAction::Run, "a.gra", ""},
    {"QtOptionWithoutItsValue", {"a.gra", "-platform"}, TAction::Wrong, {}, "needs a value"},
};

// The lambda turns each row's name into the end of the test's name, so names must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(CommandLine, ParseTest, ::testing::ValuesIn(parseCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

// The window program, run without a display.
Outcome RunQuillet(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too: an inherited value such as offscreen would let the program come up
    // without a display and hide a need for one.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUILLET_PATH), arguments);
    // EXPECT, because ASSERT returns without a value and cannot be used in a function that returns
    // an Outcome. The wait of 30 seconds also fails if the program could not be started.
    EXPECT_TRUE(process.waitForFinished(30000)) << "quillet did not finish";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

TEST(QuilletProgram, HelpAndVersionPrintOnStandardOutputAndExitWithZero) {
    const Outcome help = RunQuillet({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(UsageLine() + QLatin1Char('\n'))) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(QStringLiteral("--version")));
    EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();

    const Outcome version = RunQuillet({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, QStringLiteral("quillet " QUILLET_VERSION "\n"));
    EXPECT_TRUE(version.err.isEmpty()) << version.err.toStdString();
}

TEST(QuilletProgram, AWrongCommandLineGivesTheUsageOnStandardErrorAndStatusTwo) {
    const QStringList wrong[] = {
        {QStringLiteral("--frobnicate")},
        {QStringLiteral("a.gra"), QStringLiteral("b.gra")},
    };
    for (const QStringList& arguments : wrong) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        const Outcome outcome = RunQuillet(arguments);
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_TRUE(outcome.out.isEmpty());
        const QStringList lines = outcome.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // ASSERT, because the two lines are indexed next. SkipEmptyParts drops the empty piece
        // after the last newline, so an error line and a usage line count as two.
        ASSERT_EQ(lines.size(), 2) << outcome.err.toStdString();
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("quillet: ")));
        EXPECT_EQ(lines[1], UsageLine());
    }
}

} // namespace
