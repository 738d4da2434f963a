// Start-up of the main window: with and without "Default.gra", with one
// that cannot be read, and the next vertex name worked out from the names
// that a file brings.

#include "Platform/TMemo.h"
#include "WindowTestSupport.h"

#include <QDialog>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace window_test;

namespace {

const QString NoFile = QStringLiteral("Current graph file: None");

int NonBlankLines(const TMemo& memo) {
    int count = 0;
    for (const QString& line : memo.Lines())
        count += !line.trimmed().isEmpty();
    return count;
}

// The tutorial holds six paragraphs; start-up makes each one line that the
// panel wraps, inside margins of 10 pixels.
void ExpectTutorialFormatted(const TMemo& memo) {
    EXPECT_EQ(NonBlankLines(memo), 6);
    EXPECT_TRUE(memo.WordWrap());
    EXPECT_EQ(memo.FormattingRect().topLeft(), QPoint(10, 10));
    EXPECT_EQ(memo.ClientRect().right() - memo.FormattingRect().right(), 10);
}

class StartUpTest : public FileWindowTest {
protected:
    // What start-up leaves when there is no graph to load: nothing drawn, no
    // file, nothing to save, the tutorial formatted.
    void ExpectEmptyStart() {
        EXPECT_EQ(NodeRadius, 10);
        EXPECT_EQ(Graph().Count(), 0);
        EXPECT_EQ(Probe().NextName(), 'A');
        EXPECT_TRUE(Probe().GraphFileName().isEmpty());
        EXPECT_EQ(Status(), NoFile);
        EXPECT_FALSE(Probe().Modified());
        EXPECT_TRUE(IsAllWhite(Picture()));
        ExpectTutorialFormatted(*form->Memo1);
    }
};

TEST_F(StartUpTest, WithoutDefaultFileTheGraphIsEmptyAndSaveAsksForAName) {
    StartWindow();

    ExpectEmptyStart();
    EXPECT_TRUE(dialogs.errors.empty());

    // Both dialogs start in the program's folder; Save has no file to write
    // to, so it asks for one.
    dialogs.openAnswers.push_back(std::nullopt);
    form->Load1->trigger();
    const QString chosen = FileInFolder(QStringLiteral("first.gra"));
    dialogs.saveAnswers.push_back(chosen);
    form->Save1->trigger();

    EXPECT_EQ(dialogs.openFolders, std::vector<QString>{FolderPath()});
    EXPECT_EQ(dialogs.saveFolders, std::vector<QString>{FolderPath()});
    EXPECT_TRUE(QFile::exists(chosen));
    EXPECT_EQ(Status(), QStringLiteral("Current graph file: ") + chosen);
}

TEST_F(StartUpTest, LoadsDefaultFileAndSavesBackToItWithoutADialog) {
    StartWithDefault({{"A", 60, 60}, {"B", 200, 60}, {"C", 130, 200}}, {{0, 1, 4}, {1, 2, 6}});

    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(Graph().EdgeTotal, 2);
    EXPECT_EQ(Probe().NextName(), 'D');
    EXPECT_EQ(Probe().GraphFileName(), DefaultFile());
    EXPECT_EQ(Status(), QStringLiteral("Current graph file: ") + DefaultFile());
    EXPECT_FALSE(Probe().Modified());
    EXPECT_TRUE(IsBlack(50, 60)) << "vertex A is not drawn";
    EXPECT_TRUE(IsBlack(100, 60)) << "the edge A-B is not drawn";
    ExpectTutorialFormatted(*form->Memo1);
    EXPECT_TRUE(dialogs.errors.empty());

    AddVertexAt(300, 300);
    EXPECT_EQ(Graph().Get(3), "D");
    form->Save1->trigger();

    EXPECT_TRUE(dialogs.saveFolders.empty());
    EXPECT_EQ(NamesInFile(DefaultFile()), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_FALSE(Probe().Modified());
    EXPECT_EQ(Status(), QStringLiteral("Current graph file: ") + DefaultFile());
}

// Start-up as the desktop runs it: nobody calls it, the first show and
// activation do, once. A modal dialog that closes gives the activation back
// to the window, and that must not start it up again: the graph on show and
// the window's place stay. The start file is unreadable, so every run of
// start-up reports it once more.
TEST_F(StartUpTest, RunsOnceFromTheFirstShowAndNotAgainAfterADialogCloses) {
    WriteBytes(DefaultFile(), Int32(1) + Int32(1) + "A");
    ASSERT_EQ(NodeRadius, 5) << "start-up ran in an earlier test of this process";
    form = std::make_unique<TForm1>(dialogs, FolderPath());
    QCoreApplication::processEvents();
    EXPECT_EQ(NodeRadius, 5) << "started up before the window was shown";
    EXPECT_TRUE(dialogs.errors.empty());

    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::qWait(20); // the show's own call, if any, comes as a posted event
    ASSERT_EQ(dialogs.errors, std::vector<QString>{QStringLiteral("Cannot read ") + DefaultFile() +
                                                   QStringLiteral("\nStream read error")});
    ExpectEmptyStart();

    AddVertexAt(200, 200);
    TGraphList* const graph = &Graph();
    form->move(3, 4);
    const QPoint place = form->pos();

    QDialog dialog(form.get());
    QTimer::singleShot(50, &dialog, &QDialog::reject);
    dialog.exec();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::qWait(20);

    EXPECT_EQ(dialogs.errors.size(), 1U) << "start-up ran again";
    EXPECT_EQ(&Graph(), graph) << "the graph was replaced";
    EXPECT_EQ(Names(), std::vector<std::string>{"A"});
    EXPECT_TRUE(Probe().Modified());
    EXPECT_EQ(form->pos(), place) << "the window was centred again";
}

struct BrokenFile {
    const char* name;
    QByteArray bytes;
    const char* error; // nullptr: any message
};

void PrintTo(const BrokenFile& file, std::ostream* os) {
    *os << file.name;
}

class UnreadableDefaultFileTest : public StartUpTest,
                                  public ::testing::WithParamInterface<BrokenFile> {};

// An unreadable default file is reported, start-up still finishes, and the
// file is never named as the current one, so nothing overwrites it unasked.
TEST_P(UnreadableDefaultFileTest, StartsEmptyWithNoFileAndLeavesItAlone) {
    WriteBytes(DefaultFile(), GetParam().bytes);
    StartWindow();

    // The box names the file on a line of its own, then the reader's message.
    ASSERT_EQ(dialogs.errors.size(), 1U);
    const QString named = QStringLiteral("Cannot read ") + DefaultFile() + QLatin1Char('\n');
    EXPECT_TRUE(dialogs.errors[0].startsWith(named)) << dialogs.errors[0].toStdString();
    if (GetParam().error != nullptr) {
        EXPECT_EQ(dialogs.errors[0], named + QString::fromLatin1(GetParam().error));
    }
    ExpectEmptyStart();

    AddVertexAt(100, 100);
    const QString chosen = FileInFolder(QStringLiteral("mine.gra"));
    dialogs.saveAnswers.push_back(chosen);
    form->Save1->trigger();

    EXPECT_EQ(dialogs.saveFolders.size(), 1U) << "Save did not ask for a name";
    EXPECT_EQ(ReadBytes(DefaultFile()), GetParam().bytes);
    EXPECT_EQ(NamesInFile(chosen), std::vector<std::string>{"A"});
}

INSTANTIATE_TEST_SUITE_P(
    , UnreadableDefaultFileTest,
    ::testing::Values(BrokenFile{"EndsInsideTheFirstVertex", Int32(1) + Int32(1) + "A" + Int32(10),
                                 "Stream read error"},
                      BrokenFile{"EdgeToAVertexNotInTheFile",
                                 Int32(1) + Int32(1) + "A" + Int32(10) + Int32(20) + Int32(1) +
                                     Int32(7) + Int32(5) + Int32(9),
                                 nullptr},
                      BrokenFile{"NegativeEntryCount",
                                 Int32(1) + Int32(1) + "A" + Int32(10) + Int32(20) + Int32(-1),
                                 "Range check error"}),
    [](const auto& info) { return std::string(info.param.name); });

// The next name is one more than the largest first character loaded, and
// never less than "A"; a first character of code 255 wraps to 0 and raises
// nothing; an empty name is passed over.
struct NameCase {
    const char* label;
    std::vector<std::string> names;
    std::uint8_t next;
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.label;
}

const std::vector<NameCase> nameCases = {
    {"AZM", {"A", "Z", "M"}, 91},
    {"Code255DoesNotRaise", {"A", "\xFF"}, 66},
    {"Only255", {"\xFF"}, 65},
    {"Code254GivesCode255", {"\xFE"}, 255},
    {"LowerCase", {"m"}, 'n'},
    {"BelowA", {"5", "!"}, 65},
    {"LongNameCountsByFirstCharacter", {"Cat"}, 'D'},
    {"EmptyNameSkipped", {"", "B"}, 'C'},
    {"NoVertices", {}, 65},
};

enum class Route { StartUp, Load };

class NextNameTest : public FileWindowTest,
                     public ::testing::WithParamInterface<std::tuple<NameCase, Route>> {};

TEST_P(NextNameTest, IsRaisedFromTheLoadedNames) {
    const auto& [c, route] = GetParam();
    std::vector<VertexAt> vertices;
    for (std::size_t i = 0; i < c.names.size(); ++i)
        vertices.push_back({c.names[i], 40 + 60 * static_cast<int>(i), 40});

    if (route == Route::StartUp) {
        StartWithDefault(vertices);
    } else {
        // Five vertices take NextName to "F"; a load starts again from "A".
        StartWindow();
        for (int i = 0; i < 5; ++i)
            AddVertexAt(50 + 60 * i, 300);
        ASSERT_EQ(Probe().NextName(), 'F');
        const QString file = FileInFolder(QStringLiteral("names.gra"));
        WriteGraphFile(file, vertices);
        dialogs.confirmAnswers.push_back(TDialogs::TAnswer::No);
        dialogs.openAnswers.push_back(file);
        form->Load1->trigger();
    }

    ASSERT_EQ(Names(), c.names);
    EXPECT_EQ(Probe().NextName(), c.next);
    EXPECT_TRUE(dialogs.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(, NextNameTest,
                         ::testing::Combine(::testing::ValuesIn(nameCases),
                                            ::testing::Values(Route::StartUp, Route::Load)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).label) +
                                    (std::get<1>(info.param) == Route::StartUp ? "_AtStartUp"
                                                                               : "_OnLoad");
                         });

// The report reads as the tutorial does, inside the same inner margins.
TEST_F(StartUpTest, TheReportPanelHasTheTutorialsMargins) {
    StartWindow();
    const TMemo& report = *form->Memo2;
    EXPECT_EQ(report.FormattingRect(),
              report.ClientRect().marginsRemoved(QMargins(10, 10, 10, 10)));
    const TMemo& tutorial = *form->Memo1;
    EXPECT_EQ(tutorial.FormattingRect(),
              tutorial.ClientRect().marginsRemoved(QMargins(10, 10, 10, 10)));
}

// Centring belongs to the window's first show, not to start-up: a window
// that the user has moved stays where it is.
TEST_F(StartUpTest, TheFirstShowCentresTheWindowAndNothingElseMovesIt) {
    ASSERT_TRUE(programFolder.isValid());
    form = std::make_unique<TForm1>(dialogs, FolderPath());
    form->move(40, 30);
    form->FormActivate();
    EXPECT_EQ(form->pos(), QPoint(40, 30)) << "start-up moved the window";

    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    const QPoint offCentre =
        form->frameGeometry().center() - form->screen()->availableGeometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 1) << offCentre.x() << ", " << offCentre.y();

    form->hide();
    form->move(40, 30);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_EQ(form->pos(), QPoint(40, 30)) << "a later show moved the window";
}

TEST_F(StartUpTest, TheVertexAddedAfterLoadingAZMIsNamedBracket) {
    StartWithDefault({{"A", 40, 40}, {"Z", 100, 40}, {"M", 160, 40}});
    AddVertexAt(300, 300);
    EXPECT_EQ(Graph().Get(3), "[");
}

} // namespace
