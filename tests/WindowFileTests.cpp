// The File menu, the save prompt of the three commands that discard a graph,
// the status line, "Delete graph", "Clear spanning treee", the close query,
// the about line, and what each command does to Modified.

#include "Platform/FileIO.h"
#include "WindowTestSupport.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

#include <cerrno>
#include <cstring>
#include <functional>

using namespace window_test;

namespace {

// Expected status texts are built from this prefix and a path. The path must be spelled as the
// window keeps it, since the comparisons are for equal strings.
const QString FilePrefix = QStringLiteral("Current graph file: ");
// What the status line reads in a window that has just started and after "Delete graph". It is not
// the text for an empty name given to SetGraphFileName, which is "No graph file open"; the status
// line tests rely on the difference.
const QString NoFile = QStringLiteral("Current graph file: None");

// ---------------------------------------------------------------------------
// The save prompt, for each command that asks it.

enum class Caller { DeleteGraph, Load, Close };

// Gives the first half of a test's name, as in "Load_YesAndSaved". GoogleTest wants letters,
// digits and underscores there, so a new enumerator needs a name of that kind.
std::string CallerName(Caller caller) {
    switch (caller) {
    case Caller::DeleteGraph:
        return "DeleteGraph";
    case Caller::Load:
        return "Load";
    case Caller::Close:
        return "Close";
    }
    // Reached only with a value outside the enumeration, since each enumerator returns above.
    // Having no default case lets a compiler warn when an enumerator is added and not handled.
    return {};
}

// None means that no save dialog is expected, so nothing is queued and the tests count zero save
// dialogs. Failing differs from Cancelled: the dialog does give a name, and it is the writing that
// goes wrong.
enum class SaveAnswer { None, Chosen, Cancelled, Failing };

// Queues what the save dialog answers, if it is to be asked: `chosen` for
// Chosen, a path in a folder that does not exist for Failing.
void QueueSaveAnswer(ScriptedDialogs& dialogs, SaveAnswer answer, const QString& chosen,
                     const QString& unwritable) {
    switch (answer) {
    case SaveAnswer::None:
        break;
    case SaveAnswer::Chosen:
        dialogs.saveAnswers.push_back(chosen);
        break;
    case SaveAnswer::Cancelled:
        // An empty optional stands for a dialog closed without a name.
        dialogs.saveAnswers.push_back(std::nullopt);
        break;
    case SaveAnswer::Failing:
        dialogs.saveAnswers.push_back(unwritable);
        break;
    }
}

// One way through the save prompt and what should come of it. A row holds for all three commands;
// the one result that depends on the command, Modified after a close answered "No", is worked out
// in the test and not here.
struct PromptCase {
    const char* label;
    bool modified; // false: nothing is asked
    // Queued only when `modified` is true; in the row NotModified it is a mere filler.
    TDialogs::TAnswer answer = TDialogs::TAnswer::Cancel;
    SaveAnswer save = SaveAnswer::None;
    bool goesOn = false; // the command carries on
    // Modified after the command when it is "Delete graph" or Load. For a close answered "No" the
    // test expects true whatever stands here.
    bool modifiedAfter = true;
};

// GoogleTest finds this by argument-dependent lookup and prints the label for a failing case,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const PromptCase& c, std::ostream* os) {
    *os << c.label;
}

// The command goes on in three rows: nothing to save, saved, and "No". In the other three it stops
// and Modified stays set. Being asked to save is not enough: "Yes" followed by a cancelled dialog
// or a failed write must stop the command just as Cancel does.
const std::vector<PromptCase> promptCases = {
    {"NotModified", false, TDialogs::TAnswer::Cancel, SaveAnswer::None, true, false},
    {"YesAndSaved", true, TDialogs::TAnswer::Yes, SaveAnswer::Chosen, true, false},
    {"YesThenSaveDialogCancelled", true, TDialogs::TAnswer::Yes, SaveAnswer::Cancelled, false,
     true},
    {"YesThenSaveFails", true, TDialogs::TAnswer::Yes, SaveAnswer::Failing, false, true},
    {"No", true, TDialogs::TAnswer::No, SaveAnswer::None, true, false},
    {"Cancel", true, TDialogs::TAnswer::Cancel, SaveAnswer::None, false, true},
};

// Each test starts with a loaded, visible and unmodified window. The load in SetUp leaves one
// entry in dialogs.openFolders and no question, and the counts in the test build on that.
class SavePromptTest : public FileWindowTest,
                       public ::testing::WithParamInterface<std::tuple<Caller, PromptCase>> {
protected:
    // The graph under edit is A, B in the file "current.gra"; the file that
    // Load offers is P, Q, R.
    void SetUp() override {
        FileWindowTest::SetUp();
        StartWindow();
        WriteGraphFile(current, {{"A", 100, 100}, {"B", 200, 200}});
        WriteGraphFile(other, {{"P", 50, 50}, {"Q", 150, 50}, {"R", 250, 50}});
        // The answer has to be queued before the trigger, because the command asks for the file
        // while trigger() runs.
        dialogs.openAnswers.push_back(current);
        form->Load1->trigger();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the prompt is not tried
        // on a wrong graph.
        ASSERT_EQ(Names(), (std::vector<std::string>{"A", "B"}));
        // The Close cases check that the window is hidden afterwards, which tells something only
        // if it was visible before.
        form->show();
    }

    // These paths are made while the fixture is constructed, before SetUp runs. The base class is
    // complete by then, so FileInFolder can be called here.
    const QString current = FileInFolder(QStringLiteral("current.gra"));
    const QString other = FileInFolder(QStringLiteral("other.gra"));
    const QString saveTo = FileInFolder(QStringLiteral("saved.gra"));
    const QString unwritable = FileInFolder(QStringLiteral("no such folder/saved.gra"));
};

// Queues just the answers that the case should use up, runs the command, then checks the dialogs,
// the files, the window and Modified in turn. An answer queued without need would be left over, so
// each push depends on the case.
TEST_P(SavePromptTest, GoesOnOnlyWhenTheGraphWasSavedOrMayBeDropped) {
    const auto& [caller, c] = GetParam();
    // Set directly and not by an edit, so the graph is still A, B and the same expected names
    // serve all the rows.
    Probe().Modified() = c.modified;
    if (c.modified)
        dialogs.confirmAnswers.push_back(c.answer);
    QueueSaveAnswer(dialogs, c.save, saveTo, unwritable);
    // Load opens its file dialog only after the prompt has let it go on. In a case that stops,
    // this answer would stay in the queue.
    if (caller == Caller::Load && c.goesOn)
        dialogs.openAnswers.push_back(other);

    // Only the Close branch sets and later reads this. QWidget::close() returns false when the
    // window refuses the close event.
    bool closed = false;
    switch (caller) {
    case Caller::DeleteGraph:
        form->ResetBtn->click();
        break;
    case Caller::Load:
        form->Load1->trigger();
        break;
    case Caller::Close:
        closed = form->close();
        break;
    }

    if (c.modified) {
        // Fatal, because the next two lines index the first question.
        ASSERT_EQ(dialogs.questions.size(), 1U);
        EXPECT_EQ(dialogs.questions[0].title, QStringLiteral("Confirm"));
        EXPECT_EQ(dialogs.questions[0].text, QStringLiteral("Save current graph first?"));
    } else {
        EXPECT_TRUE(dialogs.questions.empty());
    }
    // Yes always asks for a name, even though the graph has a file.
    EXPECT_EQ(dialogs.saveFolders.size(), c.save == SaveAnswer::None ? 0U : 1U);
    EXPECT_TRUE(dialogs.AllAnswered());

    // The saved file must hold A, B even when the command then empties the graph or loads P, Q, R.
    // This pins the order: the save comes first, the graph is dropped afterwards. In the other
    // cases no names are expected, as saved.gra was not written.
    const std::vector<std::string> savedNames = c.save == SaveAnswer::Chosen
                                                    ? std::vector<std::string>{"A", "B"}
                                                    : std::vector<std::string>{};
    EXPECT_EQ(NamesInFile(saveTo), savedNames);
    if (c.save == SaveAnswer::Failing)
        EXPECT_EQ(dialogs.errors,
                  std::vector<QString>{QStringLiteral("Cannot create file ") + unwritable + u'\n' +
                                       QString::fromLocal8Bit(std::strerror(ENOENT))});
    else
        EXPECT_TRUE(dialogs.errors.empty());

    switch (caller) {
    case Caller::DeleteGraph:
        // The two vertices of current.gra are either both gone or both kept.
        EXPECT_EQ(Graph().Count(), c.goesOn ? 0 : 2);
        EXPECT_EQ(Status(), c.goesOn
                                ? NoFile
                                : FilePrefix + (c.save == SaveAnswer::Chosen ? saveTo : current));
        break;
    case Caller::Load:
        EXPECT_EQ(Names(), (c.goesOn ? std::vector<std::string>{"P", "Q", "R"}
                                     : std::vector<std::string>{"A", "B"}));
        // The load in SetUp counts as one, so a Load that goes on makes two. One means that the
        // prompt stopped the command before a file was asked for.
        EXPECT_EQ(dialogs.openFolders.size(), c.goesOn ? 2U : 1U)
            << "the open dialog after the prompt";
        break;
    case Caller::Close:
        EXPECT_EQ(closed, c.goesOn);
        EXPECT_EQ(form->isVisible(), !c.goesOn);
        // The count is 2 whether or not the window closed: a close hides the window and leaves the
        // graph in it.
        EXPECT_EQ(Graph().Count(), 2);
        break;
    }
    // A close replaces nothing: after "No" the window still holds the edits.
    const bool keptAfterNo =
        caller == Caller::Close && c.modified && c.answer == TDialogs::TAnswer::No;
    // Traced for the row "No", where modifiedAfter is false: "Delete graph" and Load give false ||
    // false, so Modified is clear; Close gives false || true, so it stays set. After "Yes" and a
    // completed save, Close too expects false, as the answer is not "No".
    EXPECT_EQ(Probe().Modified(), c.modifiedAfter || keptAfterNo);
}

// Three commands times six rows give 18 tests.
INSTANTIATE_TEST_SUITE_P(, SavePromptTest,
                         ::testing::Combine(::testing::Values(Caller::DeleteGraph, Caller::Load,
                                                              Caller::Close),
                                            ::testing::ValuesIn(promptCases)),
                         [](const auto& info) {
                             return CallerName(std::get<0>(info.param)) + "_" +
                                    std::get<1>(info.param).label;
                         });

// Exit closes through the close query like any other close.
TEST_F(FileWindowTest, ExitAsksTheSavePromptAndClosesOnlyWhenAllowed) {
    StartWindow();
    form->show();
    // The new vertex sets Modified; without it Exit would close the window with no question.
    AddVertexAt(100, 100);

    dialogs.confirmAnswers.push_back(TDialogs::TAnswer::Cancel);
    form->Exit1->trigger();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(dialogs.questions.size(), 1U);

    // The cancelled exit left Modified set, so the same window asks again, and the count of
    // questions goes from 1 to 2.
    dialogs.confirmAnswers.push_back(TDialogs::TAnswer::No);
    form->Exit1->trigger();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(dialogs.questions.size(), 2U);
}

// Every File command has a key: the platform's binding, or the usual key
// where the platform has none (plain X11 has no SaveAs binding).
TEST_F(FileWindowTest, EveryFileCommandHasAShortcut) {
    StartWindow();
    struct Expected {
        QAction* action;
        QKeySequence::StandardKey key;
        QKeySequence fallback;
    };
    // The last column is the key expected when Qt lists no binding for the standard key on the
    // running platform.
    const Expected expected[] = {
        {form->Load1, QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {form->Save1, QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {form->SaveAs1, QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {form->Exit1, QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)}};
    for (const Expected& e : expected) {
        const QList<QKeySequence> keys = QKeySequence::keyBindings(e.key);
        // A platform may list several bindings, and the menu item is expected to take the first.
        // If the list for SaveAs is empty, Ctrl+Shift+S is wanted. The window has to choose by the
        // same rule, or this fails on some platforms only.
        const QKeySequence want = keys.isEmpty() ? e.fallback : keys.first();
        EXPECT_FALSE(e.action->shortcut().isEmpty()) << e.action->text().toStdString();
        EXPECT_EQ(e.action->shortcut(), want) << e.action->text().toStdString();
    }
}

// ---------------------------------------------------------------------------
// Load.

TEST_F(FileWindowTest, LoadReplacesTheGraphAndNamesTheFile) {
    StartWindow();
    // This vertex does two jobs: it makes the graph modified, so the prompt comes, and it leaves a
    // drawing at (300, 300) that the load must erase.
    AddVertexAt(300, 300);
    const QString file = FileInFolder(QStringLiteral("square.gra"));
    // An edge is given as two zero-based vertex indexes and a weight, so {1, 2, 3} joins B and C
    // with weight 3.
    WriteGraphFile(file, {{"A", 60, 60}, {"B", 260, 60}, {"C", 260, 260}}, {{0, 1, 2}, {1, 2, 3}});

    dialogs.confirmAnswers.push_back(TDialogs::TAnswer::No);
    dialogs.openAnswers.push_back(file);
    form->Load1->trigger();

    EXPECT_EQ(dialogs.openFolders, std::vector<QString>{FolderPath()});
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(Graph().EdgeTotal, 2);
    // The next name follows the loaded vertices A, B, C, not the vertex that was dropped.
    EXPECT_EQ(Probe().NextName(), 'D');
    EXPECT_EQ(Probe().GraphFileName(), file);
    EXPECT_EQ(Status(), FilePrefix + file);
    EXPECT_FALSE(Probe().Modified());
    // The loaded edges run along y = 60 and x = 260, so nothing in the new graph reaches (300,
    // 300). The point (50, 60) below is 10 pixels left of the centre of A, and (260, 160) is
    // halfway between B at y = 60 and C at y = 260.
    EXPECT_TRUE(IsWhite(300, 300)) << "the old vertex is still drawn";
    EXPECT_TRUE(IsBlack(50, 60)) << "vertex A is not drawn";
    EXPECT_TRUE(IsBlack(260, 160)) << "edge B-C is not drawn";
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(FileWindowTest, LoadCancelledInTheOpenDialogChangesNothing) {
    StartWithDefault({{"A", 60, 60}, {"B", 260, 60}}, {{0, 1, 2}});
    // Becomes C and sets Modified, so the prompt comes before the open dialog.
    AddVertexAt(300, 300);
    // Taken after the edit and before the command, so that the comparison below shows any
    // repainting that differs.
    const QImage before = Picture();

    dialogs.confirmAnswers.push_back(TDialogs::TAnswer::No);
    dialogs.openAnswers.push_back(std::nullopt);
    form->Load1->trigger();

    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(Status(), FilePrefix + DefaultFile());
    EXPECT_EQ(Picture(), before);
    EXPECT_TRUE(dialogs.errors.empty());
    // "No" only allows the graph to be dropped. As no file was chosen, nothing was dropped, and
    // Modified may not be cleared as early as the prompt.
    EXPECT_TRUE(Probe().Modified()) << "the added vertex counts as saved";
}

// "No" to the prompt lets the command go on; when it then stops short, the
// edits are still unsaved and the next close asks again.
struct StopsShortCase {
    const char* label;
    // The two cases leave Load at different points: before a file is chosen, or after it when
    // reading fails. Only the second shows an error box.
    bool openCancelled; // else the chosen file cannot be read
};

void PrintTo(const StopsShortCase& c, std::ostream* os) {
    *os << c.label;
}

class LoadStopsShortTest : public FileWindowTest,
                           public ::testing::WithParamInterface<StopsShortCase> {};

// Runs two commands on one window: a Load that gets "No" and then stops short, and a close that
// must ask once more. The second question shows that the unsaved state still works on the prompt
// and is not merely stored.
TEST_P(LoadStopsShortTest, AfterNoTheEditsStayUnsaved) {
    StartWithDefault({{"A", 60, 60}, {"B", 260, 60}}, {{0, 1, 2}});
    form->show();
    AddVertexAt(300, 300);

    dialogs.confirmAnswers.push_back(TDialogs::TAnswer::No);
    if (GetParam().openCancelled)
        dialogs.openAnswers.push_back(std::nullopt);
    else
        dialogs.openAnswers.push_back(FileInFolder(QStringLiteral("missing.gra")));
    form->Load1->trigger();
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(dialogs.errors.size(), GetParam().openCancelled ? 0U : 1U);
    EXPECT_TRUE(Probe().Modified());

    // Cancel keeps the window open, so the checks for close() returning false and for the window
    // still being visible belong together.
    dialogs.confirmAnswers.push_back(TDialogs::TAnswer::Cancel);
    EXPECT_FALSE(form->close());
    EXPECT_EQ(dialogs.questions.size(), 2U) << "the close did not ask";
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(dialogs.AllAnswered());
}

INSTANTIATE_TEST_SUITE_P(, LoadStopsShortTest,
                         ::testing::Values(StopsShortCase{"OpenCancelled", true},
                                           StopsShortCase{"FileUnreadable", false}),
                         [](const auto& info) { return std::string(info.param.label); });

// One file that Load must refuse. The bytes are written as they stand, so a row can describe a
// file that the program itself would not write.
struct LoadFailure {
    const char* label;
    const char* fileName;
    std::optional<QByteArray> bytes; // nullopt: the file does not exist
    // Empty marks the failure to open, whose message already holds the path; the test picks the
    // expected text by this.
    QString error; // the reader's message; empty: "Cannot open file " and the path
};

void PrintTo(const LoadFailure& f, std::ostream* os) {
    *os << f.label;
}

class LoadFailureTest : public FileWindowTest, public ::testing::WithParamInterface<LoadFailure> {};

// The graph is replaced only by a file that was read whole: a failure leaves
// graph, next name, picture, file name and Modified as they were.
TEST_P(LoadFailureTest, LeavesEverythingAsItWasAndShowsTheError) {
    const LoadFailure& f = GetParam();
    StartWithDefault({{"A", 60, 60}, {"B", 260, 60}, {"C", 260, 260}}, {{0, 1, 2}, {1, 2, 3}});
    AddVertexAt(320, 320);
    // Saving clears Modified, so the Load below asks nothing and needs no queued answer to the
    // prompt. It also means that a failed load has to leave Modified clear, not set it.
    form->Save1->trigger();
    const QString file = FileInFolder(QString::fromLatin1(f.fileName));
    // With no bytes the file is not created, and its name reaches Load as if typed into the
    // dialog.
    if (f.bytes)
        WriteBytes(file, *f.bytes);
    const QImage picture = Picture();
    const int edges = Graph().EdgeTotal;

    dialogs.openAnswers.push_back(file);
    form->Load1->trigger();

    // The box names the file: the open error does so itself; any other
    // message comes after a line with the name.
    ASSERT_EQ(dialogs.errors.size(), 1U);
    // For short.gra the box should read "Cannot read ", the path, a line break and "Stream read
    // error"; for missing.gra just "Cannot open file " and the path.
    EXPECT_EQ(dialogs.errors[0], f.error.isEmpty() ? QStringLiteral("Cannot open file ") + file
                                                   : QStringLiteral("Cannot read ") + file +
                                                         QLatin1Char('\n') + f.error);
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(Graph().EdgeTotal, edges);
    // Index 3 is D, the vertex added at (320, 320). With the next name 'E' it shows that neither
    // the list nor the naming was touched by the part of the file that could be read.
    EXPECT_EQ(Graph().Node(3)->X, 320);
    EXPECT_EQ(Probe().NextName(), 'E');
    EXPECT_EQ(Picture(), picture);
    EXPECT_EQ(Probe().GraphFileName(), DefaultFile());
    EXPECT_EQ(Status(), FilePrefix + DefaultFile());
    EXPECT_FALSE(Probe().Modified());

    // The window goes on with the old graph.
    AddVertexAt(200, 330);
    // The fifth vertex has index 4 and takes the name that was next before the failed load.
    EXPECT_EQ(Graph().Get(4), "E");
}

// In short.gra the vertex P is whole and the data stops right after the name of Q, so the reader
// fails with one vertex already read. In range.gra the data is long enough to reach the entry
// count, and it is the value -4 that is refused.
INSTANTIATE_TEST_SUITE_P(
    , LoadFailureTest,
    ::testing::Values(LoadFailure{"TypedNameOfAMissingFile", "missing.gra", std::nullopt, {}},
                      LoadFailure{"EndsInsideAVertex", "short.gra",
                                  Int32(2) + Int32(1) + "P" + Int32(10) + Int32(20) + Int32(0) +
                                      Int32(1) + "Q",
                                  QStringLiteral("Stream read error")},
                      LoadFailure{"NegativeEntryCount", "range.gra",
                                  Int32(1) + Int32(1) + "P" + Int32(1) + Int32(2) + Int32(-4),
                                  QStringLiteral("Range check error")}),
    [](const auto& info) { return std::string(info.param.label); });

// Load and "Delete graph" both end an edge being drawn or a vertex being
// moved: the vertex that the mode refers to is gone.
enum class PendingMode { Edge, Move };
// The two ways of dropping the graph; each is tried with each pending mode, which makes four
// tests.
enum class Discard { Load, DeleteGraph };

class PendingModeTest : public FileWindowTest,
                        public ::testing::WithParamInterface<std::tuple<PendingMode, Discard>> {};

// Puts the window into the mode and checks that it is visibly there, drops the graph, checks that
// mode, cursor and marker are gone, then uses the mouse again to see that no leftover of the mode
// acts on the new graph.
TEST_P(PendingModeTest, DiscardingTheGraphEndsTheModeAndRestoresTheCursor) {
    const auto& [mode, discard] = GetParam();
    StartWithDefault({{"A", 100, 100}, {"B", 250, 100}});
    // A release over vertex A opens its menu, from which the next line chooses the command. The
    // mode therefore refers to A.
    Release(100, 100);
    Choose(mode == PendingMode::Edge ? form->EdgeStart : form->Movevertex1);
    Move(200, 250); // the lime marker, or the vertex, follows the pointer
    // Fatal, as are the two checks after it: if the mode had not begun, its absence at the end
    // would prove nothing.
    ASSERT_TRUE(mode == PendingMode::Edge ? Probe().MakingEdge() : Probe().MovingNode());
    if (mode == PendingMode::Edge)
        ASSERT_GT(CountPixels(Picture(), qRgb(0, 255, 0)), 0);
    else
        ASSERT_TRUE(form->Image1->testAttribute(Qt::WA_SetCursor));

    const QString file = FileInFolder(QStringLiteral("pq.gra"));
    WriteGraphFile(file, {{"P", 60, 300}, {"Q", 300, 300}});
    // A vertex on the move is a change, so the save prompt asks; a pending
    // edge is none.
    if (mode == PendingMode::Move)
        dialogs.confirmAnswers.push_back(TDialogs::TAnswer::No);
    if (discard == Discard::Load) {
        dialogs.openAnswers.push_back(file);
        form->Load1->trigger();
    } else {
        form->ResetBtn->click();
    }

    EXPECT_FALSE(Probe().MakingEdge());
    EXPECT_FALSE(Probe().MovingNode());
    // The attribute tells whether the widget has a cursor of its own, so clear means that the
    // cursor was unset and not just replaced by an arrow.
    EXPECT_FALSE(form->Image1->testAttribute(Qt::WA_SetCursor))
        << "the cursor is not the default one";
    EXPECT_EQ(CountPixels(Picture(), qRgb(0, 255, 0)), 0)
        << "the marker was painted over, not cleared";
    if (discard == Discard::DeleteGraph) {
        // Only for "Delete graph", since after Load the picture holds P and Q.
        EXPECT_TRUE(IsAllWhite(Picture()));
    }
    EXPECT_EQ(dialogs.questions.size(), mode == PendingMode::Move ? 1U : 0U);
    EXPECT_TRUE(dialogs.AllAnswered());

    // A release over a vertex now opens its menu instead of ending an edge
    // from, or dropping, a vertex that is gone.
    const int vertices = Graph().Count();
    if (vertices > 0) {
        // This point is the centre of P. Were the edge from A still pending, the release would
        // make an edge, and were the move pending, it could shift a vertex; the edge total of 0
        // and the x of 60 rule out both.
        Release(60, 300);
        EXPECT_NE(OpenPopup(), nullptr);
        EXPECT_EQ(Graph().EdgeTotal, 0);
        EXPECT_EQ(Graph().Node(0)->X, 60);
        CloseAnyPopup();
    }
    // An empty spot, where a release in no mode adds a vertex: 2 becomes 3 after Load, 0 becomes 1
    // after "Delete graph".
    AddVertexAt(200, 200);
    EXPECT_EQ(Graph().Count(), vertices + 1);
    EXPECT_TRUE(dialogs.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    , PendingModeTest,
    ::testing::Combine(::testing::Values(PendingMode::Edge, PendingMode::Move),
                       ::testing::Values(Discard::Load, Discard::DeleteGraph)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param) == PendingMode::Edge ? "Edge" : "Move") +
               (std::get<1>(info.param) == Discard::Load ? "_Load" : "_DeleteGraph");
    });

// ---------------------------------------------------------------------------
// Save and Save As.

enum class Command { Save, SaveAs };

// One save command with its dialog answer and result. The last three flags default to false, which
// describes a command that writes nothing and shows no error, as after a cancelled dialog.
struct SaveCase {
    const char* label;
    Command command;
    bool hasFileName;           // the graph came from current.gra
    SaveAnswer dialog;          // None: no dialog expected
    bool fullDisk = false;      // writing fails part-way
    bool expectWritten = false; // the graph is in the target file
    bool expectError = false;
};

void PrintTo(const SaveCase& c, std::ostream* os) {
    *os << c.label;
}

class SaveTest : public FileWindowTest, public ::testing::WithParamInterface<SaveCase> {
protected:
    // The write limit is set through a free function and not on the window, so it would outlast
    // this fixture. Clearing it here covers a test that ends before its own reset.
    void TearDown() override {
        SetWriteLimitForTesting(std::nullopt);
        FileWindowTest::TearDown();
    }
    const QString current = FileInFolder(QStringLiteral("current.gra"));
    const QString chosen = FileInFolder(QStringLiteral("chosen.gra"));
    const QString unwritable = FileInFolder(QStringLiteral("no such folder/chosen.gra"));
};

// Either start ends with the same graph, A and B with B unsaved, so the rows differ only in
// whether a file name is known. The state before the command is kept, because a save that fails or
// is cancelled must leave all of it as it was.
TEST_P(SaveTest, WritesTheChosenFileOrLeavesNameStatusAndModifiedAlone) {
    const SaveCase& c = GetParam();
    StartWindow();
    if (c.hasFileName) {
        WriteGraphFile(current, {{"A", 100, 100}});
        dialogs.openAnswers.push_back(current);
        form->Load1->trigger();
    } else {
        AddVertexAt(100, 100);
    }
    AddVertexAt(200, 200); // Modified, A and B
    // Taken after the load and the edit, right before the save, so it holds A alone. In the rows
    // without a file it is what ReadBytes gives for a path that was not written, and the
    // comparison below still holds.
    const QByteArray currentBytes = ReadBytes(current);
    const QString nameBefore = Probe().GraphFileName();
    const QString statusBefore = Status();

    QueueSaveAnswer(dialogs, c.dialog, chosen, unwritable);
    if (c.fullDisk)
        SetWriteLimitForTesting(10);
    (c.command == Command::Save ? form->Save1 : form->SaveAs1)->trigger();
    // Lifted as soon as the command has run, so the limit bears on that one save alone.
    SetWriteLimitForTesting(std::nullopt);

    EXPECT_EQ(dialogs.saveFolders.size(), c.dialog == SaveAnswer::None ? 0U : 1U);
    EXPECT_TRUE(dialogs.AllAnswered());
    // Only Chosen leads to another file. For a cancelled or failing dialog this is current.gra,
    // which the check of the bytes below then expects unchanged.
    const QString target = c.dialog == SaveAnswer::Chosen ? chosen : current;
    if (c.expectWritten) {
        EXPECT_EQ(NamesInFile(target), (std::vector<std::string>{"A", "B"}));
        EXPECT_EQ(Probe().GraphFileName(), target);
        EXPECT_EQ(Status(), FilePrefix + target);
        EXPECT_FALSE(Probe().Modified());
    } else {
        EXPECT_EQ(Probe().GraphFileName(), nameBefore);
        EXPECT_EQ(Status(), statusBefore);
        EXPECT_TRUE(Probe().Modified());
        EXPECT_FALSE(QFile::exists(chosen));
    }
    // A file not chosen is never touched.
    if (!(c.expectWritten && target == current)) {
        // This takes in the full disk: the save aimed at current.gra and failed part-way, yet the
        // old bytes must still be there. A writer that truncated the file in place before writing
        // would break this rule. After Save As, the old file must likewise keep only A.
        EXPECT_EQ(ReadBytes(current), currentBytes);
    }

    if (!c.expectError) {
        EXPECT_TRUE(dialogs.errors.empty());
    } else {
        ASSERT_EQ(dialogs.errors.size(), 1U);
        // With the system's reason: a full disk, a missing folder.
        if (c.fullDisk)
            EXPECT_EQ(dialogs.errors[0], QStringLiteral("Stream write error\n") +
                                             QString::fromLocal8Bit(std::strerror(ENOSPC)));
        else
            EXPECT_EQ(dialogs.errors[0], QStringLiteral("Cannot create file ") + unwritable +
                                             u'\n' + QString::fromLocal8Bit(std::strerror(ENOENT)));
    }
}

// The three flags at the end of a row are, in order, fullDisk, expectWritten and expectError.
// SaveOnAFullDisk has true, false, true: the write is cut short, nothing counts as written, and
// one error is shown.
INSTANTIATE_TEST_SUITE_P(
    , SaveTest,
    ::testing::Values(SaveCase{"SaveWritesTheCurrentFileWithoutADialog", Command::Save, true,
                               SaveAnswer::None, false, true, false},
                      SaveCase{"SaveWithoutAFileAsksForOne", Command::Save, false,
                               SaveAnswer::Chosen, false, true, false},
                      SaveCase{"SaveWithoutAFileCancelled", Command::Save, false,
                               SaveAnswer::Cancelled, false, false, false},
                      SaveCase{"SaveOnAFullDisk", Command::Save, true, SaveAnswer::None, true,
                               false, true},
                      SaveCase{"SaveAsAsksEvenWithAFile", Command::SaveAs, true, SaveAnswer::Chosen,
                               false, true, false},
                      SaveCase{"SaveAsCancelled", Command::SaveAs, true, SaveAnswer::Cancelled,
                               false, false, false},
                      SaveCase{"SaveAsIntoAMissingFolder", Command::SaveAs, true,
                               SaveAnswer::Failing, false, false, true},
                      SaveCase{"SaveAsWithoutAFileIntoAMissingFolder", Command::SaveAs, false,
                               SaveAnswer::Failing, false, false, true}),
    [](const auto& info) { return std::string(info.param.label); });

// Save As writes graph files only: a name with another format's extension is
// refused with a word about Export graph, and nothing is written.
TEST_F(FileWindowTest, SaveAsUnderAnotherFormatsExtensionIsRefused) {
    StartWithDefault({{"A", 100, 100}, {"B", 200, 100}});
    // Makes the graph modified once for the whole loop; as each refusal must leave Modified set,
    // no further edit is needed.
    AddVertexAt(300, 300);
    for (const char* name :
         {"x.graphml", "x.GraphML", "x.dot", "x.gv", "x.csv", "x.txt", "x.edgelist"}) {
        SCOPED_TRACE(name);
        // Emptied for each name, so that a count of 1 means this name's own error.
        dialogs.errors.clear();
        const QString file = FileInFolder(QString::fromLatin1(name));
        dialogs.saveAnswers.push_back(file);
        form->SaveAs1->trigger();
        ASSERT_EQ(dialogs.errors.size(), 1U);
        EXPECT_TRUE(dialogs.errors[0].startsWith(QStringLiteral("Cannot save ") + file))
            << dialogs.errors[0].toStdString();
        EXPECT_TRUE(dialogs.errors[0].contains(QStringLiteral("Export graph")))
            << dialogs.errors[0].toStdString();
        EXPECT_FALSE(QFile::exists(file));
        EXPECT_EQ(Status(), FilePrefix + DefaultFile());
        EXPECT_TRUE(Probe().Modified());
    }
    // A graph file's name is saved as ever.
    const QString file = FileInFolder(QStringLiteral("x.gra"));
    // The same window, after seven refusals, saves all three vertices; a refusal leaves nothing
    // behind that blocks the next save.
    dialogs.saveAnswers.push_back(file);
    form->SaveAs1->trigger();
    EXPECT_EQ(NamesInFile(file), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_FALSE(Probe().Modified());
}

TEST_F(FileWindowTest, SaveToAFileWhoseFolderWentAwayShowsTheCreateError) {
    // The folder must exist while the file is written and loaded, and be gone before Save. That
    // way the window holds a file name that was good when it took it.
    QDir(FolderPath()).mkdir(QStringLiteral("sub"));
    const QString file = FileInFolder(QStringLiteral("sub/g.gra"));
    StartWindow();
    WriteGraphFile(file, {{"A", 100, 100}});
    dialogs.openAnswers.push_back(file);
    form->Load1->trigger();
    AddVertexAt(200, 200);
    ASSERT_TRUE(QDir(FileInFolder(QStringLiteral("sub"))).removeRecursively());

    form->Save1->trigger();

    EXPECT_EQ(dialogs.errors,
              std::vector<QString>{QStringLiteral("Cannot create file ") + file + u'\n' +
                                   QString::fromLocal8Bit(std::strerror(ENOENT))});
    EXPECT_EQ(Status(), FilePrefix + file);
    EXPECT_TRUE(Probe().Modified());
    // A failed Save reports the error and stops; it does not fall back to asking for another name.
    EXPECT_TRUE(dialogs.saveFolders.empty());
}

// ---------------------------------------------------------------------------
// The status line.

TEST_F(FileWindowTest, StatusLineNamesTheCurrentFile) {
    StartWindow();
    EXPECT_EQ(Status(), NoFile);

    // The path need not exist: the call only sets the name and the status line, and reads nothing.
    form->SetGraphFileName(QStringLiteral("/some/where/g.gra"));
    EXPECT_EQ(Status(), QStringLiteral("Current graph file: /some/where/g.gra"));
    EXPECT_EQ(Probe().GraphFileName(), QStringLiteral("/some/where/g.gra"));

    form->SetGraphFileName(QString());
    EXPECT_EQ(Status(), QStringLiteral("No graph file open"));
    EXPECT_TRUE(Probe().GraphFileName().isEmpty());

    const QString file = FileInFolder(QStringLiteral("s.gra"));
    dialogs.saveAnswers.push_back(file);
    form->SaveAs1->trigger();
    EXPECT_EQ(Status(), FilePrefix + file);

    // The graph has just been saved, so "Delete graph" asks nothing and no answer is queued.
    form->ResetBtn->click();
    EXPECT_EQ(Status(), NoFile);
    EXPECT_TRUE(Probe().GraphFileName().isEmpty());
}

// "Delete graph" is one step of the history, a fresh start. Undoing it gives
// back the graph, its NextName, its file and Modified as they were; redoing
// it, the empty graph with the file it had when it was undone (none, unless
// it was saved meanwhile). Each case does something first and between.
TEST_F(FileWindowTest, UndoingDeleteGraphGivesBackTheGraphAndItsFile) {
    StartWithDefault({{"A", 60, 60}, {"B", 260, 60}}, {{0, 1, 5}});
    const QString loaded = Probe().GraphFileName();
    const QString loadedStatus = Status();
    const QString savedAs = FileInFolder(QStringLiteral("empty.gra"));
    // Traced for saved_after_the_delete: the delete leaves no file, Save As gives the empty graph
    // empty.gra, the undo returns to the loaded file with Modified set, and the redo returns to
    // empty.gra with Modified clear. In from_an_unsaved_edit the undo also sets Modified, because
    // the added vertex did not reach a file.
    const struct {
        const char* label;
        bool editFirst;              // a vertex added first
        TDialogs::TAnswer saveFirst; // the answer to the save prompt, if asked
        bool saveDeleted;            // Save As empty.gra after the delete
        bool modifiedUndone;         // Modified after the undo
        bool modifiedRedone;         // Modified after the redo
    } cases[] = {
        {"from_the_loaded_file", false, TDialogs::TAnswer::No, false, false, false},
        {"from_an_unsaved_edit", true, TDialogs::TAnswer::No, false, true, false},
        {"saved_at_the_prompt", true, TDialogs::TAnswer::Yes, false, false, false},
        // The loaded file still holds the graph, but the saved step is now
        // the empty one: a change, never wrongly clean.
        {"saved_after_the_delete", false, TDialogs::TAnswer::No, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Written anew for each case, as saved_at_the_prompt stores a third vertex in this same
        // file and the cases after it would otherwise start from three.
        WriteGraphFile(DefaultFile(), {{"A", 60, 60}, {"B", 260, 60}}, {{0, 1, 5}});
        LoadDiscardingChanges(loaded);
        if (c.editFirst) {
            // Without this edit the graph is unmodified and the prompt does not come, so the
            // answers are queued only here.
            AddVertexAt(300, 300);
            dialogs.confirmAnswers.push_back(c.saveFirst);
            if (c.saveFirst == TDialogs::TAnswer::Yes)
                dialogs.saveAnswers.push_back(loaded);
        }
        // Taken after the edit, because the undo must give back the graph as it stood just before
        // the delete, not as it was loaded. Likewise the next name is 'D' when a vertex was added
        // and 'C' when not.
        const std::string before = Graph().SaveToBytes();
        const std::uint8_t nextBefore = Probe().NextName();
        form->ResetBtn->click();
        ASSERT_EQ(Graph().Count(), 0);
        EXPECT_EQ(Status(), NoFile);
        EXPECT_FALSE(Probe().Modified());
        // Kept so that the redo can be compared byte for byte with the graph that the delete
        // itself left.
        const std::string deleted = Graph().SaveToBytes();
        if (c.saveDeleted) {
            dialogs.saveAnswers.push_back(savedAs);
            form->SaveAs1->trigger();
        }
        // Read after the possible Save As, so it is either the text for no file or the prefix with
        // empty.gra.
        const QString statusDeleted = Status();

        form->Undo1->trigger();
        EXPECT_EQ(Graph().SaveToBytes(), before);
        EXPECT_EQ(Probe().NextName(), nextBefore);
        EXPECT_EQ(Probe().GraphFileName(), loaded);
        EXPECT_EQ(Status(), loadedStatus);
        EXPECT_EQ(Probe().Modified(), c.modifiedUndone);
        // The ampersand that marks the menu key is removed before comparing.
        EXPECT_EQ(form->Redo1->text().remove(u'&'), QStringLiteral("Redo Delete graph"));

        form->Redo1->trigger();
        EXPECT_EQ(Graph().SaveToBytes(), deleted);
        EXPECT_EQ(Probe().NextName(), 'A');
        EXPECT_EQ(Probe().GraphFileName(), c.saveDeleted ? savedAs : QString());
        EXPECT_EQ(Status(), statusDeleted);
        EXPECT_EQ(Probe().Modified(), c.modifiedRedone);
        EXPECT_TRUE(dialogs.AllAnswered());
        EXPECT_TRUE(dialogs.errors.empty());
    }
}

// Save after undoing "Delete graph" writes the graph back to its own file and
// nowhere else; once the empty graph's file holds another graph, coming back
// to the empty graph is a change.
TEST_F(FileWindowTest, SaveAfterUndoingDeleteGraphWritesOnlyTheGraphsOwnFile) {
    StartWithDefault({{"A", 60, 60}, {"B", 260, 60}}, {{0, 1, 5}});
    const QString loaded = Probe().GraphFileName();
    const QString other = FileInFolder(QStringLiteral("other.gra"));
    // The graph was just loaded and is unmodified, so this asks nothing.
    form->ResetBtn->click();
    dialogs.saveAnswers.push_back(other);
    form->SaveAs1->trigger();
    const QByteArray empty = ReadBytes(other);
    AddVertexAt(200, 200);
    form->Save1->trigger();
    const QByteArray oneVertex = ReadBytes(other);
    // Shows that Save did write the one vertex to other.gra. If both reads were equal, the check
    // for Modified after the first undo would have no ground.
    ASSERT_NE(oneVertex, empty);

    // The empty graph was once the saved state of other.gra, but the later Save replaced the
    // file's contents. Modified must therefore follow what was saved last, not whether this step
    // was ever saved.
    form->Undo1->trigger(); // the vertex: the empty graph, other.gra holds more
    EXPECT_EQ(Graph().Count(), 0);
    EXPECT_EQ(Probe().GraphFileName(), other);
    EXPECT_TRUE(Probe().Modified());

    form->Undo1->trigger(); // "Delete graph"
    EXPECT_EQ(Probe().GraphFileName(), loaded);
    AddVertexAt(300, 300);
    form->Save1->trigger();
    EXPECT_TRUE(dialogs.AllAnswered()) << "Save asked for a name";
    // The file must be exactly what SaveToBytes gives, now with three vertices: the two loaded
    // ones and the one just added.
    EXPECT_EQ(ReadBytes(loaded), QByteArray::fromStdString(Graph().SaveToBytes()));
    EXPECT_EQ(Graph().Count(), 3);
    EXPECT_EQ(ReadBytes(other), oneVertex);
    EXPECT_FALSE(Probe().Modified());
    EXPECT_TRUE(dialogs.errors.empty());
}

// ---------------------------------------------------------------------------
// "Clear spanning treee".

TEST_F(FileWindowTest, ClearSpanningTreeRemovesTheMarksButLeavesTreeShownAndModified) {
    // Run from both values of Modified, as a command that set or cleared the flag would go
    // unnoticed from one of them.
    for (const bool modified : {false, true}) {
        SCOPED_TRACE(modified ? "modified" : "not modified");
        StartWithDefault({{"A", 60, 60}, {"B", 260, 60}, {"C", 260, 260}},
                         {{0, 1, 1}, {1, 2, 2}, {0, 2, 3}});
        Probe().Modified() = modified;
        // By weight, Kruskal takes A-B (1) and B-C (2) and drops A-C (3), which would close a
        // cycle. So A-B is in the tree and is drawn thick.
        PlayWholeRun(form->KruskalsBtn);
        ASSERT_TRUE(Probe().TreeShown());
        // The edge runs along y = 60. Black pixels at y = 59 and y = 61 as well mean a line at
        // least three pixels wide; a thin one covers y = 60 alone, which is what the checks after
        // the click look for.
        ASSERT_TRUE(IsBlack(100, 59) && IsBlack(100, 61)) << "the tree edge A-B is not thick";

        form->ClearBtn->click();

        for (int i = 0; i < Graph().Count(); ++i)
            for (const TEdge& e : Graph().Node(i)->Edges)
                EXPECT_EQ(e.InTree, 0);
        EXPECT_TRUE(IsBlack(100, 60));
        EXPECT_FALSE(IsBlack(100, 59) || IsBlack(100, 61)) << "the edge A-B is still thick";
        EXPECT_TRUE(Probe().TreeShown());
        EXPECT_EQ(Probe().Modified(), modified);

        // The next release clears the marks once more, and only that.
        const QImage cleared = Picture();
        // The release falls on an empty spot and also adds a vertex, so the count goes from 3 to
        // 4. The pictures are therefore compared only for x below 250, which leaves out the new
        // vertex at x = 300.
        Release(300, 150);
        EXPECT_FALSE(Probe().TreeShown());
        EXPECT_EQ(Graph().Count(), 4);
        EXPECT_EQ(Picture().copy(0, 0, 250, 385), cleared.copy(0, 0, 250, 385));
        EXPECT_TRUE(dialogs.errors.empty());
    }
}

// ---------------------------------------------------------------------------
// Modified, command by command.

enum class Effect { SetsModified, ClearsModified, Unchanged };

// Declared ahead because the two types need each other: a case holds a function taking the
// fixture, and the fixture has the case as its parameter type. A reference in the signature needs
// no complete type.
class ModifiedTest;

struct ModifiedCase {
    const char* label;
    Effect effect;
    // Runs the command on the fixture and queues any dialog answers it needs. It must use up what
    // it queues, as the test checks for leftovers.
    std::function<void(ModifiedTest&)> act;
};

void PrintTo(const ModifiedCase& c, std::ostream* os) {
    *os << c.label;
}

// The table's commands reach the window and the mouse through these.
class ModifiedTest : public FileWindowTest, public ::testing::WithParamInterface<ModifiedCase> {
public:
    // Public, since the lambdas in the table are not members of the fixture.
    TForm1& Form() { return *form; }
    ScriptedDialogs& Dialogs() { return dialogs; }
    QString File(const char* name) const { return FileInFolder(QString::fromLatin1(name)); }
    void ReleaseAt(int x, int y) { Release(x, y); }
    void MoveTo(int x, int y) { Move(x, y); }
    void ChooseCommand(QAction* action) { Choose(action); }
    void DrawEdgeBetween(QPoint a, QPoint b) { DrawEdge(a, b); }
};

// The graph: A(100,100) -5- B(250,100), and C(100,250) alone.
const std::vector<ModifiedCase> modifiedCases = {
    {"VertexAdded", Effect::SetsModified, [](ModifiedTest& t) { t.ReleaseAt(300, 300); }},
    {"EdgeMade", Effect::SetsModified,
     [](ModifiedTest& t) {
         // Joins A and C, which have no edge between them at the start.
         t.DrawEdgeBetween({100, 100}, {100, 250});
     }},
    {"VertexMoveEnded", Effect::SetsModified,
     [](ModifiedTest& t) {
         // The first release opens the menu of C; the second, after the move has begun, drops the
         // vertex at its new place and ends the move.
         t.ReleaseAt(100, 250);
         t.ChooseCommand(t.Form().Movevertex1);
         t.MoveTo(300, 250);
         t.ReleaseAt(300, 250);
     }},
    {"VertexDeleted", Effect::SetsModified,
     [](ModifiedTest& t) {
         t.ReleaseAt(100, 250);
         t.ChooseCommand(t.Form().DeleteVertex1);
     }},
    {"EdgeDeleted", Effect::SetsModified,
     [](ModifiedTest& t) {
         // This point lies on the edge A-B, 30 pixels right of the centre of A, so the release
         // opens the menu of the edge and not that of a vertex.
         t.ReleaseAt(130, 100);
         t.ChooseCommand(t.Form().Delete1);
     }},
    {"WeightChanged", Effect::SetsModified,
     [](ModifiedTest& t) {
         // Queued first, because the command asks for the weight as soon as it is chosen. The 7
         // must differ from the old weight 5, or the saved bytes would be the same and the check
         // for a real change would fail.
         t.Dialogs().inputAnswers.push_back(QStringLiteral("7"));
         t.ReleaseAt(130, 100);
         t.ChooseCommand(t.Form().Changeweight1);
     }},
    {"SaveCompleted", Effect::ClearsModified, [](ModifiedTest& t) { t.Form().Save1->trigger(); }},
    {"SaveAsCompleted", Effect::ClearsModified,
     [](ModifiedTest& t) {
         t.Dialogs().saveAnswers.push_back(t.File("as.gra"));
         t.Form().SaveAs1->trigger();
     }},
    {"ClearSpanningTree", Effect::Unchanged, [](ModifiedTest& t) { t.Form().ClearBtn->click(); }},
    {"KruskalRun", Effect::Unchanged,
     [](ModifiedTest& t) {
         t.Form().KruskalsBtn->click();
         // The click only starts the run; the scripted timer then plays its steps to the end, so
         // Modified is checked after a whole run.
         t.Dialogs().timer->RunOut();
     }},
    {"PrimRun", Effect::Unchanged,
     [](ModifiedTest& t) {
         t.Form().PrimsBtn->click();
         t.Dialogs().timer->RunOut();
     }},
    {"EdgeStarted", Effect::Unchanged,
     [](ModifiedTest& t) {
         t.ReleaseAt(100, 100);
         t.ChooseCommand(t.Form().EdgeStart);
     }},
    {"MoveStarted", Effect::Unchanged,
     [](ModifiedTest& t) {
         t.ReleaseAt(100, 100);
         // Starting a move is no change as long as the pointer stays where it is. Once the vertex
         // has followed the pointer it is one, which is why PendingModeTest expects the save
         // prompt there.
         t.ChooseCommand(t.Form().Movevertex1);
     }},
    {"MouseMoves", Effect::Unchanged,
     [](ModifiedTest& t) {
         t.MoveTo(300, 300);
         t.MoveTo(310, 320);
     }},
    {"MouseMovesWhileDrawingAnEdge", Effect::Unchanged,
     [](ModifiedTest& t) {
         t.ReleaseAt(100, 100);
         t.ChooseCommand(t.Form().EdgeStart);
         t.MoveTo(300, 300);
         t.MoveTo(310, 320);
     }},
    {"SaveAsCancelled", Effect::Unchanged,
     [](ModifiedTest& t) {
         t.Dialogs().saveAnswers.push_back(std::nullopt);
         t.Form().SaveAs1->trigger();
     }},
};

TEST_P(ModifiedTest, FollowsTheCommand) {
    const ModifiedCase& c = GetParam();
    // The values of Modified to start from. A command that sets the flag is tried from false and
    // one that clears it from true, since the other start could not show an effect; one that
    // leaves it alone is tried from both.
    std::vector<bool> starts;
    switch (c.effect) {
    case Effect::SetsModified:
        starts = {false};
        break;
    case Effect::ClearsModified:
        starts = {true};
        break;
    case Effect::Unchanged:
        starts = {false, true};
        break;
    }
    for (const bool start : starts) {
        SCOPED_TRACE(start ? "Modified before" : "not Modified before");
        // A fresh window and graph for each round, as a command may leave an edge pending or a
        // tree shown.
        StartWithDefault({{"A", 100, 100}, {"B", 250, 100}, {"C", 100, 250}}, {{0, 1, 5}});
        const std::string graphBefore = Graph().SaveToBytes();
        Probe().Modified() = start;

        c.act(*this);
        // Some commands leave a mode or a menu behind; an open popup must not reach into the next
        // round.
        CloseAnyPopup();

        const bool expected = c.effect == Effect::SetsModified     ? true
                              : c.effect == Effect::ClearsModified ? false
                                                                   : start;
        EXPECT_EQ(Probe().Modified(), expected);
        if (c.effect == Effect::SetsModified) {
            // Guards the table itself: a click that missed its target would change no bytes, and
            // the flag alone could not tell that from a working command.
            EXPECT_NE(Graph().SaveToBytes(), graphBefore) << "the command changed nothing";
        }
        EXPECT_TRUE(dialogs.AllAnswered());
        EXPECT_TRUE(dialogs.errors.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(, ModifiedTest, ::testing::ValuesIn(modifiedCases),
                         [](const auto& info) { return std::string(info.param.label); });

// ---------------------------------------------------------------------------
// The about line.

TEST_F(FileWindowTest, AboutLineOpensThePageBesideTheProgram) {
    StartWindow();
    // The line reacts to a mouse release, so one is sent straight to the widget at its centre. A
    // release event names the left button as the one let go and has no buttons still held.
    const QPointF centre = QRectF(form->StaticText1->rect()).center();
    QMouseEvent release(QEvent::MouseButtonRelease, centre, form->StaticText1->mapToGlobal(centre),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(form->StaticText1, &release);

    // The scripted dialogs record the address, so the test can check it without a browser.
    ASSERT_EQ(dialogs.urls.size(), 1U);
    EXPECT_TRUE(dialogs.urls[0].isLocalFile());
    // The folder path is joined to the name with no separator, so FolderPath() must end in one.
    EXPECT_EQ(dialogs.urls[0], QUrl::fromLocalFile(FolderPath() + QStringLiteral("about.html")));
    EXPECT_EQ(form->StaticText1->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(dialogs.errors.empty());
}

// With no browser registered the desktop opens nothing: the box says so and
// gives the address to open by hand.
TEST_F(FileWindowTest, AnAboutPageThatCannotBeOpenedShowsItsAddress) {
    StartWindow();
    // Makes the scripted desktop report that it opened nothing. No about.html is written here
    // either, so the program's own window has nothing to show and the box is the only way left.
    dialogs.urlOpens = false;
    const QPointF centre = QRectF(form->StaticText1->rect()).center();
    QMouseEvent release(QEvent::MouseButtonRelease, centre, form->StaticText1->mapToGlobal(centre),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(form->StaticText1, &release);

    // Fatal, as is the next check, because the first address and the first error are indexed
    // below.
    ASSERT_EQ(dialogs.urls.size(), 1U);
    ASSERT_EQ(dialogs.errors.size(), 1U);
    EXPECT_TRUE(dialogs.errors[0].contains(dialogs.urls[0].toDisplayString()))
        << dialogs.errors[0].toStdString();
    EXPECT_TRUE(dialogs.errors[0].contains(QStringLiteral("could not be opened")));
}

// A local page needs no browser: when none shows it, the program's own
// window does, and no error box comes; a page that is not there still gets
// the box with its address.
TEST_F(FileWindowTest, WithoutABrowserTheAboutPageShowsInTheProgramsOwnWindow) {
    // A page and a browser decide the outcome together: with a browser that opens it nothing more
    // happens, without one an existing page goes to the program's own window, and a missing page
    // leads to the error box.
    struct Case {
        const char* label;
        bool pageExists;
        bool browserOpens;
        bool shownInOwnWindow;
        bool errorBox;
    };
    const Case cases[] = {
        {"page, browser", true, true, false, false},
        {"page, no browser", true, false, true, false},
        {"no page, no browser", false, false, false, true},
    };
    StartWindow();
    const QString page = FolderPath() + QStringLiteral("about.html");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Removed first, so that the last case does not find the page written by the one before
        // it.
        QFile::remove(page);
        if (c.pageExists) {
            // The file object ends with this block, which closes it and flushes the text before
            // the click reads the page.
            QFile file(page);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("<title>About</title><p>Quillet</p>");
        }
        // One window serves all three cases, so the records of the last click are dropped before
        // the counts are taken again.
        dialogs.urls.clear();
        dialogs.pages.clear();
        dialogs.errors.clear();
        dialogs.urlOpens = c.browserOpens;
        const QPointF centre = QRectF(form->StaticText1->rect()).center();
        QMouseEvent release(QEvent::MouseButtonRelease, centre,
                            form->StaticText1->mapToGlobal(centre), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(form->StaticText1, &release);

        // The desktop is asked exactly once in each case, even when the page is missing; the
        // program's own window is only the second choice.
        ASSERT_EQ(dialogs.urls.size(), 1U);
        // The own window must be given the same address that the desktop was asked to open.
        EXPECT_EQ(dialogs.pages,
                  c.shownInOwnWindow ? std::vector<QUrl>{dialogs.urls[0]} : std::vector<QUrl>{});
        EXPECT_EQ(dialogs.errors.size(), c.errorBox ? 1U : 0U);
    }
}

} // namespace
