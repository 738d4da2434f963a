// Undo and redo: each command taken back and done again through the window's
// own gestures, checked on the graph file's bytes, NextName and Modified; the
// Edit menu's texts, keys and availability; the history on its own.

#include "Editor/PlayerBar.h"
#include "History/GraphHistory.h"
#include "Platform/TMemo.h"
#include "WindowTestSupport.h"
#include "support/GraphInvariants.h"
#include "support/QtTestMain.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <optional>
#include <ostream>
#include <utility>

using namespace window_test;

namespace {

// A graph file spelled out record by record, so that a fixture may hold what
// the editor would never make: names out of order beside entries, and
// Distances that are not the pixel lengths.
struct RecordEntry {
    int to = 0;
    std::int32_t weight = 0;
    std::int32_t distance = 0;
};
struct Record {
    std::string name;
    int x = 0;
    int y = 0;
    std::vector<RecordEntry> entries;
};

QByteArray GraphBytes(const std::vector<Record>& records) {
    QByteArray bytes = Int32(static_cast<std::int32_t>(records.size()));
    for (const Record& r : records) {
        bytes += Int32(static_cast<std::int32_t>(r.name.size()));
        bytes += QByteArray::fromStdString(r.name);
        bytes += Int32(r.x) + Int32(r.y) + Int32(static_cast<std::int32_t>(r.entries.size()));
        for (const RecordEntry& e : r.entries)
            bytes += Int32(e.to) + Int32(e.weight) + Int32(e.distance);
    }
    return bytes;
}

// C, A and B in that order, no entries: the first edge sorts them.
const std::vector<Record> OutOfOrder = {{"C", 50, 50, {}}, {"A", 150, 50, {}}, {"B", 250, 150, {}}};
// An entry each way between A and B, one from C to A and one from D to B, with
// Distances as a file may hold them.
const std::vector<Record> BothWays = {{"A", 60, 60, {{1, 4, 99}}},
                                      {"B", 260, 60, {{0, 7, 98}, {3, 2, 5}}},
                                      {"C", 60, 260, {{0, 9, 1}}},
                                      {"D", 260, 260, {}}};
// Names that leave NextName past the letters, at "[".
const std::vector<Record> PastTheLetters = {
    {"A", 60, 60, {{1, 3, 0}}}, {"M", 160, 160, {}}, {"Z", 260, 260, {}}};
// Names out of order although entries exist, as an old file may hold them.
const std::vector<Record> OddOrder = {
    {"C", 50, 50, {{1, 2, 77}}}, {"A", 150, 50, {{2, 3, 1000}}}, {"B", 250, 150, {}}};

QPoint At(const std::vector<Record>& records, const char* name) {
    for (const Record& r : records)
        if (r.name == name)
            return {r.x, r.y};
    ADD_FAILURE() << "no vertex " << name << " in the fixture";
    return {};
}

QPoint Between(QPoint a, QPoint b) {
    return (a + b) / 2;
}

class UndoTest : public FileWindowTest {
public:
    // The gestures, for the table of commands.
    using FileWindowTest::AddVertexAt;
    using FileWindowTest::dialogs;
    using FileWindowTest::DrawEdge;
    using FileWindowTest::FileInFolder;
    using FileWindowTest::form;

    void StartWith(const std::vector<Record>& records) {
        WriteBytes(DefaultFile(), GraphBytes(records));
        StartWindow();
        ASSERT_EQ(Graph().Count(), static_cast<int>(records.size()));
    }

    std::string Bytes() const { return Graph().SaveToBytes(); }
    QString MenuText(const QAction* action) const { return action->text().remove('&'); }

    void MoveVertex(QPoint from, QPoint to) {
        Release(from.x(), from.y());
        Choose(form->Movevertex1);
        Move(from.x() + 7, from.y() + 3);
        Move((from.x() + to.x()) / 2, (from.y() + to.y()) / 2);
        Move(to.x(), to.y());
        Release(to.x(), to.y());
    }

    void DeleteVertex(QPoint at) {
        Release(at.x(), at.y());
        Choose(form->DeleteVertex1);
    }

    void OnEdge(QPoint at, QAction* command, std::optional<QString> answer = std::nullopt) {
        Release(at.x(), at.y());
        if (command == form->Changeweight1)
            dialogs.inputAnswers.push_back(answer);
        Choose(command);
    }
};

struct CommandCase {
    const char* label;
    const std::vector<Record>* fixture;
    std::function<void(UndoTest&)> command;
    const char* text;   // the step's name in the menu
    bool changesBytes;  // false: the command ran but left the graph as it was
    bool modifiedAfter; // Modified as the command itself leaves it
};

void PrintTo(const CommandCase& c, std::ostream* os) {
    *os << c.label;
}

class UndoCommandTest : public UndoTest, public ::testing::WithParamInterface<CommandCase> {};

const std::vector<CommandCase> CommandCases = {
    {"add_vertex", &OutOfOrder, [](UndoTest& t) { t.AddVertexAt(100, 250); }, "Add vertex D", true,
     true},
    {"first_edge_sorts_names_out_of_order", &OutOfOrder,
     [](UndoTest& t) { t.DrawEdge(At(OutOfOrder, "C"), At(OutOfOrder, "B")); }, "Make edge C to B",
     true, true},
    {"edge_back_where_one_exists", &BothWays,
     [](UndoTest& t) { t.DrawEdge(At(BothWays, "D"), At(BothWays, "B")); }, "Make edge D to B",
     true, true},
    {"the_same_edge_again", &BothWays,
     [](UndoTest& t) { t.DrawEdge(At(BothWays, "A"), At(BothWays, "B")); }, "Make edge A to B",
     false, true},
    {"move_vertex_from_pick_up_to_drop", &BothWays,
     [](UndoTest& t) {
         t.MoveVertex(At(BothWays, "C"), {160, 330});
     },
     "Move vertex C", true, true},
    {"delete_vertex_with_entries_each_way", &BothWays,
     [](UndoTest& t) { t.DeleteVertex(At(BothWays, "B")); }, "Delete vertex B", true, true},
    {"delete_vertex_first_in_list", &BothWays,
     [](UndoTest& t) { t.DeleteVertex(At(BothWays, "A")); }, "Delete vertex A", true, true},
    {"delete_one_of_two_entries", &BothWays,
     [](UndoTest& t) { t.OnEdge(Between(At(BothWays, "A"), At(BothWays, "B")), t.form->Delete1); },
     "Delete edge A to B", true, true},
    {"change_weight", &BothWays,
     [](UndoTest& t) {
         t.OnEdge(Between(At(BothWays, "C"), At(BothWays, "A")), t.form->Changeweight1,
                  QStringLiteral("-42"));
     },
     "Change weight of C to A", true, true},
    {"change_weight_cancelled", &BothWays,
     [](UndoTest& t) {
         t.OnEdge(Between(At(BothWays, "C"), At(BothWays, "A")), t.form->Changeweight1);
     },
     "Change weight of C to A", false, true},
    {"delete_graph", &BothWays, [](UndoTest& t) { t.form->ResetBtn->click(); }, "Delete graph",
     true, false},
    {"import_of_a_dot_file", &BothWays,
     [](UndoTest& t) {
         const QString file = t.FileInFolder(QStringLiteral("sheet.dot"));
         WriteBytes(file, "graph { x -- y [weight=3]; y -- z }");
         t.dialogs.importAnswers.push_back(file);
         t.form->Import1->trigger();
     },
     "Import", true, true},
    {"add_vertex_past_the_letters", &PastTheLetters, [](UndoTest& t) { t.AddVertexAt(300, 100); },
     "Add vertex [", true, true},
    {"delete_vertex_of_names_out_of_order_with_entries", &OddOrder,
     [](UndoTest& t) { t.DeleteVertex(At(OddOrder, "A")); }, "Delete vertex A", true, true},
    {"change_weight_of_names_out_of_order_with_entries", &OddOrder,
     [](UndoTest& t) {
         t.OnEdge(Between(At(OddOrder, "A"), At(OddOrder, "B")), t.form->Changeweight1,
                  QStringLiteral("8"));
     },
     "Change weight of A to B", true, true},
};

TEST_P(UndoCommandTest, UndoRestoresTheBytesAndRedoDoesItAgain) {
    const CommandCase& c = GetParam();
    StartWith(*c.fixture);
    const std::string before = Bytes();
    const std::uint8_t nextBefore = Probe().NextName();
    const QString fileBefore = Probe().GraphFileName();
    const QString statusBefore = form->StaticText2->text();
    ASSERT_FALSE(Probe().Modified());
    ASSERT_FALSE(fileBefore.isEmpty());
    EXPECT_FALSE(form->Undo1->isEnabled()) << "a loaded file starts a new history";

    c.command(*this);
    ASSERT_TRUE(dialogs.errors.empty()) << dialogs.errors.front().toStdString();
    const std::string after = Bytes();
    const std::uint8_t nextAfter = Probe().NextName();
    const QString fileAfter = Probe().GraphFileName();
    const QString statusAfter = form->StaticText2->text();
    EXPECT_EQ(after != before, c.changesBytes);
    EXPECT_EQ(Probe().Modified(), c.modifiedAfter);
    ASSERT_TRUE(form->Undo1->isEnabled());
    EXPECT_EQ(MenuText(form->Undo1), QStringLiteral("Undo ") + QString::fromLatin1(c.text));
    EXPECT_FALSE(form->Redo1->isEnabled());

    form->Undo1->trigger();
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(Probe().NextName(), nextBefore);
    // Back at the loaded file, named again: the clean state.
    EXPECT_EQ(Probe().GraphFileName(), fileBefore);
    EXPECT_EQ(form->StaticText2->text(), statusBefore);
    EXPECT_FALSE(Probe().Modified());
    EXPECT_FALSE(form->Undo1->isEnabled()) << "one command made more than one step";
    EXPECT_EQ(MenuText(form->Redo1), QStringLiteral("Redo ") + QString::fromLatin1(c.text));
    if (c.fixture != &OddOrder) {
        EXPECT_TRUE(GraphInvariantsHold(Graph()));
    }

    form->Redo1->trigger();
    EXPECT_EQ(Bytes(), after);
    EXPECT_EQ(Probe().NextName(), nextAfter);
    EXPECT_EQ(Probe().GraphFileName(), fileAfter);
    EXPECT_EQ(form->StaticText2->text(), statusAfter);
    EXPECT_EQ(Probe().Modified(), c.modifiedAfter);
    EXPECT_FALSE(form->Redo1->isEnabled());
    EXPECT_TRUE(dialogs.AllAnswered());
    EXPECT_TRUE(dialogs.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, UndoCommandTest, ::testing::ValuesIn(CommandCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(UndoTest, TheEditMenuFollowsFileAndItsKeysWorkOnEveryDesktop) {
    StartWith(BothWays);
    const QList<QAction*> menus = form->menuBar()->actions();
    ASSERT_GE(menus.size(), 2);
    EXPECT_EQ(menus[0]->menu(), form->File1);
    EXPECT_EQ(menus[1]->menu(), form->Edit1);
    EXPECT_EQ(MenuText(form->Undo1), QStringLiteral("Undo"));
    EXPECT_EQ(MenuText(form->Redo1), QStringLiteral("Redo"));
    EXPECT_TRUE(form->Undo1->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Z)));
    for (const QKeySequence& redo :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})
        EXPECT_TRUE(form->Redo1->shortcuts().contains(redo)) << redo.toString().toStdString();

    // The keys, typed with the focus in the tutorial panel.
    form->show();
    QApplication::setActiveWindow(form.get());
    form->Memo1->setFocus();
    AddVertexAt(200, 330);
    const std::string added = Bytes();
    QTest::keyClick(form->Memo1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Graph().Count(), 4) << "Ctrl+Z did not undo";
    QTest::keyClick(form->Memo1, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Bytes(), added) << "Ctrl+Shift+Z did not redo";
    QTest::keyClick(form->Memo1, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(form->Memo1, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Bytes(), added) << "Ctrl+Y did not redo";
}

TEST_F(UndoTest, ModifiedFollowsTheSavedStep) {
    StartWith(BothWays);
    const QString saved = FileInFolder(QStringLiteral("saved.gra"));
    AddVertexAt(330, 160);
    AddVertexAt(330, 330);
    dialogs.saveAnswers.push_back(saved);
    form->SaveAs1->trigger();
    EXPECT_FALSE(Probe().Modified());
    const std::string savedBytes = ReadBytes(saved).toStdString();

    // Away from the saved step and back, either way.
    form->Undo1->trigger();
    EXPECT_TRUE(Probe().Modified());
    form->Undo1->trigger();
    EXPECT_TRUE(Probe().Modified());
    form->Redo1->trigger();
    form->Redo1->trigger();
    EXPECT_FALSE(Probe().Modified());
    EXPECT_EQ(Bytes(), savedBytes);

    // A new step after undoing past the save leaves the saved step behind.
    form->Undo1->trigger();
    AddVertexAt(200, 200);
    EXPECT_TRUE(Probe().Modified());
    EXPECT_FALSE(form->Redo1->isEnabled());
    form->Undo1->trigger();
    EXPECT_TRUE(Probe().Modified());

    // Save through Save, then Load: a new history, clean.
    form->Save1->trigger();
    EXPECT_FALSE(Probe().Modified());
    EXPECT_TRUE(form->Undo1->isEnabled());
    dialogs.openAnswers.push_back(saved);
    form->Load1->trigger();
    EXPECT_FALSE(Probe().Modified());
    EXPECT_FALSE(form->Undo1->isEnabled());
    EXPECT_FALSE(form->Redo1->isEnabled());
    EXPECT_TRUE(dialogs.AllAnswered());
}

bool AnyMarks(const TGraphList& graph) {
    for (int i = 0; i < graph.Count(); ++i)
        for (const TEdge& e : graph.Node(i)->Edges)
            if (e.InTree)
                return true;
    return false;
}

TEST_F(UndoTest, UndoingWhileATreeIsOnShowRemovesTheMarksFirst) {
    StartWith(BothWays);
    const std::string loaded = Bytes();
    AddVertexAt(330, 330);
    form->KruskalsBtn->click();
    dialogs.timer->RunOut();
    ASSERT_TRUE(Probe().TreeShown());
    ASSERT_TRUE(AnyMarks(Graph()));
    ASSERT_TRUE(form->Undo1->isEnabled()) << "an ended run holds the graph no longer";

    form->Undo1->trigger();
    EXPECT_EQ(Bytes(), loaded);
    EXPECT_FALSE(AnyMarks(Graph()));
    EXPECT_FALSE(Probe().TreeShown());
    EXPECT_TRUE(IsWhite(330, 330)) << "the undone vertex is still drawn";
    EXPECT_FALSE(form->PlayerBar->StopBtn->isEnabled()) << "the ended run's player stays";
}

TEST_F(UndoTest, UndoAndRedoWaitWhileARunPlays) {
    StartWith(BothWays);
    AddVertexAt(330, 330);
    AddVertexAt(160, 330);
    form->Undo1->trigger();
    ASSERT_TRUE(form->Undo1->isEnabled());
    ASSERT_TRUE(form->Redo1->isEnabled());
    const std::string before = Bytes();
    form->PrimsBtn->click();
    ASSERT_TRUE(dialogs.timer->active) << "the run does not play";
    EXPECT_FALSE(form->Undo1->isEnabled());
    EXPECT_FALSE(form->Redo1->isEnabled());
    // Keys and a stray trigger alike do nothing.
    form->Undo1Click();
    form->Redo1Click();
    EXPECT_EQ(Bytes(), before);
    dialogs.timer->RunOut();
    EXPECT_TRUE(form->Undo1->isEnabled());
    EXPECT_TRUE(form->Redo1->isEnabled());
}

TEST_F(UndoTest, UndoDuringAMoveEndsTheMoveAndTakesBackTheStepBefore) {
    StartWith(BothWays);
    const std::string loaded = Bytes();
    AddVertexAt(330, 330);
    const QPoint c = At(BothWays, "C");
    Release(c.x(), c.y());
    Choose(form->Movevertex1);
    Move(150, 300);
    form->Undo1->trigger();
    EXPECT_FALSE(Probe().MovingNode());
    EXPECT_EQ(Bytes(), loaded) << "the vertex did not go back to where the move began";
    // The next release adds a vertex: no move is pending.
    AddVertexAt(300, 200);
}

// A save while a vertex follows the pointer writes the vertex where it is;
// the move so far becomes a step, so undo comes back to exactly the saved
// graph (not marked modified) and, one step further, to the pick-up.
TEST_F(UndoTest, ASaveDuringAMoveIsAStepThatUndoComesBackTo) {
    StartWith(BothWays);
    const std::string loaded = Bytes();
    const QPoint c = At(BothWays, "C");
    Release(c.x(), c.y());
    Choose(form->Movevertex1);
    Move(150, 300);
    form->Save1->trigger();
    EXPECT_FALSE(Probe().Modified());
    EXPECT_TRUE(Probe().MovingNode()) << "the move goes on";
    const std::string saved = ReadBytes(DefaultFile()).toStdString();
    EXPECT_EQ(Bytes(), saved);
    EXPECT_NE(saved, loaded);
    Move(200, 320);
    Release(200, 320);
    EXPECT_TRUE(Probe().Modified());

    form->Undo1->trigger();
    EXPECT_EQ(Bytes(), saved);
    EXPECT_FALSE(Probe().Modified());
    form->Undo1->trigger();
    EXPECT_EQ(Bytes(), loaded);
    EXPECT_TRUE(Probe().Modified());
    EXPECT_EQ(MenuText(form->Redo1), QStringLiteral("Redo Move vertex C"));
}

TEST_F(UndoTest, EverythingUndoneGivesTheFirstBytesAndRedoneTheLast) {
    StartWith(OutOfOrder);
    const std::string first = Bytes();
    AddVertexAt(100, 250);
    DrawEdge(At(OutOfOrder, "C"), At(OutOfOrder, "A"));
    DrawEdge(At(OutOfOrder, "A"), {100, 250});
    MoveVertex(At(OutOfOrder, "B"), {300, 300});
    OnEdge(Between(At(OutOfOrder, "C"), At(OutOfOrder, "A")), form->Changeweight1,
           QStringLiteral("11"));
    DeleteVertex(At(OutOfOrder, "A"));
    const std::string last = Bytes();
    const std::uint8_t nextLast = Probe().NextName();

    int undone = 0;
    while (form->Undo1->isEnabled()) {
        form->Undo1->trigger();
        ASSERT_TRUE(GraphInvariantsHold(Graph()) || Bytes() == first);
        ++undone;
    }
    EXPECT_EQ(undone, 6);
    EXPECT_EQ(Bytes(), first);
    EXPECT_EQ(Probe().NextName(), 'D');
    EXPECT_FALSE(Probe().Modified());
    while (form->Redo1->isEnabled())
        form->Redo1->trigger();
    EXPECT_EQ(Bytes(), last);
    EXPECT_EQ(Probe().NextName(), nextLast);
    EXPECT_TRUE(Probe().Modified());
    EXPECT_TRUE(dialogs.errors.empty());
}

// The history alone, over a store that it restores by loading, with the
// byte budget given.
template <std::size_t Budget> class HistoryFixture : public ::testing::Test {
protected:
    TGraphList graph;
    std::uint8_t nextName = 'A';
    int restores = 0;
    bool failRestore = false;
    TGraphFile file{QStringLiteral("a.gra"), QStringLiteral("Current graph file: a.gra")};
    TGraphHistory history{[this](const TGraphState& state) {
                              if (failRestore)
                                  throw EReadError();
                              graph.LoadFromBytes(state.Bytes);
                              graph.Indexed = state.Indexed;
                              nextName = state.NextName;
                              ++restores;
                          },
                          [this](const TGraphFile& other) { return std::exchange(file, other); },
                          Budget};

    TGraphState State() const { return {graph.SaveToBytes(), graph.Indexed, nextName}; }

    void AddVertex(const char* name, int x, int y) {
        const TGraphState before = State();
        ASSERT_TRUE(graph.AddNode(name, x, y));
        ++nextName;
        history.Record(QStringLiteral("Add vertex ") + QString::fromLatin1(name), before, State());
    }
};

using HistoryTest = HistoryFixture<HistoryByteBudget>;

TEST_F(HistoryTest, RecordingDoesNotRunTheCommandAgain) {
    AddVertex("A", 10, 10);
    EXPECT_EQ(restores, 0);
    EXPECT_EQ(graph.Count(), 1);
    EXPECT_FALSE(history.IsClean());
}

TEST_F(HistoryTest, StepsGoBackAndForthInOrderWithTheirTexts) {
    const TGraphState empty = State();
    AddVertex("A", 10, 10);
    const TGraphState one = State();
    AddVertex("B", 20, 20);
    const TGraphState two = State();
    EXPECT_EQ(history.UndoText(), QStringLiteral("Add vertex B"));

    const struct {
        void (TGraphHistory::*move)();
        const TGraphState* state;
        const char* undoText;
        const char* redoText;
    } moves[] = {
        {&TGraphHistory::Undo, &one, "Add vertex A", "Add vertex B"},
        {&TGraphHistory::Undo, &empty, "", "Add vertex A"},
        {&TGraphHistory::Undo, &empty, "", "Add vertex A"}, // nothing left to undo
        {&TGraphHistory::Redo, &one, "Add vertex A", "Add vertex B"},
        {&TGraphHistory::Redo, &two, "Add vertex B", ""},
        {&TGraphHistory::Redo, &two, "Add vertex B", ""}, // nothing left to redo
    };
    int step = 0;
    for (const auto& m : moves) {
        SCOPED_TRACE(step++);
        (history.*m.move)();
        EXPECT_EQ(State(), *m.state);
        EXPECT_EQ(history.UndoText(), QString::fromLatin1(m.undoText));
        EXPECT_EQ(history.RedoText(), QString::fromLatin1(m.redoText));
    }
    EXPECT_EQ(restores, 4);
}

TEST_F(HistoryTest, TheCleanStepIsTheSavedOne) {
    AddVertex("A", 10, 10);
    history.MarkClean();
    EXPECT_TRUE(history.IsClean());
    AddVertex("B", 20, 20);
    EXPECT_FALSE(history.IsClean());
    history.Undo();
    EXPECT_TRUE(history.IsClean());
    history.Undo();
    EXPECT_FALSE(history.IsClean());
    history.Clear();
    EXPECT_TRUE(history.IsClean());
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
}

// A step with a file (Import) keeps each side's file: undoing it brings back
// the file from before, redoing it the file that the newer graph had when it
// was undone, so a file saved meanwhile comes back with its graph.
TEST_F(HistoryTest, AStepWithAFileKeepsTheFileOfEachSide) {
    const TGraphFile a = file;
    const TGraphFile none{QString(), QStringLiteral("Current graph file: None")};
    const TGraphFile b{QStringLiteral("b.gra"), QStringLiteral("Current graph file: b.gra")};
    AddVertex("A", 10, 10);
    const TGraphState one = State();
    // The import: a new graph, no file.
    graph.AddNode("Z", 30, 30);
    file = none;
    history.RecordWithFile(QStringLiteral("Import"), one, State(), a);
    const TGraphState imported = State();
    EXPECT_EQ(history.UndoText(), QStringLiteral("Import"));

    const struct {
        void (TGraphHistory::*move)();
        const TGraphState* state;
        TGraphFile fileAfter;
        std::optional<TGraphFile> saveAs; // then a Save As, as the window would
    } moves[] = {
        {&TGraphHistory::Undo, &one, a, std::nullopt},
        {&TGraphHistory::Redo, &imported, none, b},
        {&TGraphHistory::Undo, &one, a, std::nullopt},
        {&TGraphHistory::Redo, &imported, b, std::nullopt},
        {&TGraphHistory::Undo, &one, a, std::nullopt},
        {&TGraphHistory::Undo, nullptr, a, std::nullopt}, // the vertex: no file change
    };
    int step = 0;
    for (const auto& m : moves) {
        SCOPED_TRACE(step++);
        (history.*m.move)();
        if (m.state != nullptr) {
            EXPECT_EQ(State(), *m.state);
        }
        EXPECT_EQ(file, m.fileAfter);
        if (m.saveAs)
            file = *m.saveAs;
    }
    EXPECT_EQ(graph.Count(), 0);

    // A failed restore leaves the file where it was too.
    history.Redo();
    failRestore = true;
    EXPECT_THROW(history.Redo(), EReadError);
    EXPECT_EQ(file, a);
    EXPECT_EQ(history.RedoText(), QStringLiteral("Import"));
}

// A fresh start ("Delete graph") leaves the saved step where it was: its
// newer side is clean of itself, the older one as clean as it was, until a
// save makes the saved step the only clean one.
TEST_F(HistoryTest, AFreshStartIsCleanBesideTheSavedStepUntilTheNextSave) {
    const TGraphFile a = file;
    const TGraphFile none{QString(), QStringLiteral("Current graph file: None")};
    AddVertex("A", 10, 10);
    history.MarkClean();
    AddVertex("B", 20, 20);
    const TGraphState two = State();
    graph.LoadFromBytes(TGraphList().SaveToBytes());
    nextName = 'A';
    file = none;
    history.RecordFreshStart(QStringLiteral("Delete graph"), two, State(), a);
    const TGraphState empty = State();
    EXPECT_TRUE(history.IsClean());
    AddVertex("A", 30, 30);
    EXPECT_FALSE(history.IsClean());

    const struct {
        void (TGraphHistory::*move)();
        bool clean;
        const TGraphFile* fileAfter;
    } moves[] = {
        {&TGraphHistory::Undo, true, &none}, // the empty graph
        {&TGraphHistory::Undo, false, &a},   // B, unsaved
        {&TGraphHistory::Undo, true, &a},    // A, saved
        {&TGraphHistory::Redo, false, &a},    {&TGraphHistory::Redo, true, &none},
        {&TGraphHistory::Redo, false, &none},
    };
    int step = 0;
    for (const auto& m : moves) {
        SCOPED_TRACE(step++);
        (history.*m.move)();
        EXPECT_EQ(history.IsClean(), m.clean);
        EXPECT_EQ(file, *m.fileAfter);
    }

    // Saved once more: only the saved step is clean.
    history.MarkClean();
    for (const bool clean : {true, false, false, false}) {
        EXPECT_EQ(history.IsClean(), clean) << history.Index();
        history.Undo();
    }
    EXPECT_EQ(history.Index(), 0);
    history.Redo();
    history.Redo();
    history.Redo();
    EXPECT_EQ(State(), empty);
    EXPECT_FALSE(history.IsClean()) << "the empty graph is no longer what a file holds";
}

// A step holds the state after it; its Before is the step before's own
// copy when its command began there, and a copy of its own when the graph
// changed in between outside the history. Either way every state comes back.
TEST_F(HistoryTest, NeighbouringStepsShareTheStateBetweenThem) {
    const auto size = [](const TGraphState& s) { return s.Bytes.size(); };
    std::vector<TGraphState> states{State()};
    AddVertex("A", 10, 10);
    states.push_back(State());
    EXPECT_EQ(history.Bytes(), size(states[0]) + size(states[1]));
    AddVertex("B", 20, 20);
    states.push_back(State());
    EXPECT_EQ(history.Bytes(), size(states[0]) + size(states[1]) + size(states[2]));

    // Moved without a step: the next step keeps the moved graph itself.
    ASSERT_TRUE(graph.MoveNode("A", 200, 200));
    const TGraphState moved = State();
    AddVertex("C", 30, 30);
    const TGraphState three = State();
    EXPECT_EQ(history.Bytes(),
              size(states[0]) + size(states[1]) + size(states[2]) + size(moved) + size(three));
    history.Undo();
    EXPECT_EQ(State(), moved);
    history.Undo();
    EXPECT_EQ(State(), states[1]);
    // After an undo the present is the older step's own state: shared again.
    AddVertex("D", 40, 40);
    const TGraphState withD = State();
    EXPECT_EQ(history.Count(), 2);
    EXPECT_EQ(history.Bytes(), size(states[0]) + size(states[1]) + size(withD));
    history.Undo();
    EXPECT_EQ(State(), states[1]);
    history.Undo();
    EXPECT_EQ(State(), states[0]);
    history.Redo();
    history.Redo();
    EXPECT_EQ(State(), withD);
}

TEST_F(HistoryTest, AFailedRestoreLeavesTheHistoryWhereItWas) {
    AddVertex("A", 10, 10);
    AddVertex("B", 20, 20);
    failRestore = true;
    EXPECT_THROW(history.Undo(), EReadError);
    EXPECT_EQ(history.Index(), 2);
    EXPECT_EQ(history.UndoText(), QStringLiteral("Add vertex B"));
    failRestore = false;
    history.Undo();
    EXPECT_EQ(graph.Count(), 1);
}

// A budget of three steps and a half of a three-vertex graph's moves, one
// after another: 55 bytes a state, and neighbouring steps share the state
// between them, so that n such steps hold n + 1 states.
constexpr std::size_t MoveSide = 55;
constexpr std::size_t Moves(int steps) {
    return static_cast<std::size_t>(steps + 1) * MoveSide;
}
class BoundedHistoryTest : public HistoryFixture<Moves(3) + MoveSide / 2> {
protected:
    void SetUp() override {
        for (const char* name : {"A", "B", "C"})
            ASSERT_TRUE(graph.AddNode(name, 10, 10));
        ASSERT_EQ(State().Bytes.size(), MoveSide);
    }

    // Moves A to (x, 0) as a step and gives back the state it leaves.
    TGraphState Move(int x) {
        const TGraphState before = State();
        graph.MoveNodeAt(0, x, 0);
        history.Record(QStringLiteral("Move vertex A"), before, State());
        return State();
    }

    // Undoes every step, then redoes them, checking each state on the way.
    void CheckEveryState(const std::vector<TGraphState>& states) {
        for (auto s = states.rbegin() + 1; s != states.rend(); ++s) {
            ASSERT_TRUE(history.CanUndo());
            history.Undo();
            EXPECT_EQ(State(), *s);
        }
        EXPECT_FALSE(history.CanUndo());
        for (auto s = states.begin() + 1; s != states.end(); ++s) {
            ASSERT_TRUE(history.CanRedo());
            history.Redo();
            EXPECT_EQ(State(), *s);
        }
        EXPECT_FALSE(history.CanRedo());
    }
};

TEST_F(BoundedHistoryTest, TheOldestStepsGoAndThoseThatStayUndoExactly) {
    std::vector<TGraphState> states{State()};
    for (int x = 1; x <= 3; ++x)
        states.push_back(Move(x));
    EXPECT_EQ(history.Count(), 3);
    EXPECT_EQ(history.Bytes(), Moves(3));

    for (int x = 4; x <= 6; ++x) {
        states.push_back(Move(x));
        EXPECT_EQ(history.Count(), 3);
        EXPECT_EQ(history.Index(), 3);
        EXPECT_EQ(history.Bytes(), Moves(3));
    }
    EXPECT_EQ(history.UndoText(), QStringLiteral("Move vertex A"));
    // Only the newest three steps, and the four states around them.
    CheckEveryState({states.end() - 4, states.end()});

    // Undone steps that a new one replaces count no more.
    history.Undo();
    history.Undo();
    states.resize(states.size() - 2);
    states.push_back(Move(7));
    EXPECT_EQ(history.Count(), 2);
    EXPECT_EQ(history.Bytes(), Moves(2));
    CheckEveryState({states.end() - 3, states.end()});
}

// Steps that fill the budget exactly stay; one byte less and the oldest goes.
TEST(HistoryBudget, StepsThatFillItExactlyStay) {
    const struct {
        std::size_t Budget;
        int Kept; // of six moves
    } cases[] = {
        {Moves(3), 3}, {Moves(3) - 1, 2}, {Moves(3) + 1, 3},
        {Moves(1), 1}, {Moves(1) - 1, 1}, // the newest step stays whatever its size
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Budget);
        TGraphList graph;
        for (const char* name : {"A", "B", "C"})
            ASSERT_TRUE(graph.AddNode(name, 10, 10));
        const auto state = [&] { return TGraphState{graph.SaveToBytes(), graph.Indexed, 'D'}; };
        ASSERT_EQ(state().Bytes.size(), MoveSide);
        TGraphHistory history([&](const TGraphState& s) { graph.LoadFromBytes(s.Bytes); }, {},
                              c.Budget);
        for (int x = 1; x <= 6; ++x) {
            const TGraphState before = state();
            graph.MoveNodeAt(0, x, 0);
            history.Record(QStringLiteral("Move vertex A"), before, state());
        }
        EXPECT_EQ(history.Count(), c.Kept);
        EXPECT_EQ(history.Bytes(), Moves(c.Kept));
        for (int k = 0; k < c.Kept; ++k)
            history.Undo();
        EXPECT_FALSE(history.CanUndo());
        EXPECT_EQ(graph.Node(0)->X, 6 - c.Kept);
    }
}

TEST_F(BoundedHistoryTest, TheNewestStepStaysWhateverItsSize) {
    Move(1);
    Move(2);
    const TGraphState before = State();
    const std::string longName(400, 'D');
    ASSERT_TRUE(graph.AddNode(longName, 20, 20));
    history.Record(QStringLiteral("Add vertex D"), before, State());
    const TGraphState after = State();
    EXPECT_EQ(history.Count(), 1);
    EXPECT_GT(history.Bytes(), Moves(3) + MoveSide / 2);
    CheckEveryState({before, after});

    // The next small step sends it away.
    Move(3);
    EXPECT_EQ(history.Count(), 1);
    history.Undo();
    EXPECT_EQ(State(), after);
    EXPECT_FALSE(history.CanUndo());
}

// The clean state stays in its place among the steps that stay, and goes
// with its step: then no state is clean, whichever way the history moves.
// A step with a file keeps swapping it once the steps before it are gone.
TEST_F(BoundedHistoryTest, TheCleanStateAndTheFilesGoWithTheirSteps) {
    const TGraphFile a = file;
    const TGraphFile none{QString(), QStringLiteral("Current graph file: None")};
    const TGraphState saved = Move(1);
    history.MarkClean();
    graph.MoveNodeAt(1, 50, 50);
    const TGraphState imported = State();
    file = none;
    history.RecordWithFile(QStringLiteral("Import"), saved, imported, a);
    Move(2);
    Move(3); // drops the first move: the clean state is the Import's older side
    ASSERT_EQ(history.Count(), 3);
    EXPECT_FALSE(history.IsClean());
    history.Undo();
    history.Undo();
    EXPECT_FALSE(history.IsClean());
    history.Undo();
    EXPECT_EQ(State(), saved);
    EXPECT_EQ(file, a);
    EXPECT_TRUE(history.IsClean());
    history.Redo();
    EXPECT_EQ(State(), imported);
    EXPECT_EQ(file, none);
    history.Redo();
    history.Redo();

    Move(4); // drops the Import, and the clean state with it
    ASSERT_EQ(history.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(history.IsClean());
        history.Undo();
    }
    EXPECT_FALSE(history.IsClean());
    EXPECT_EQ(file, none) << "the Import is gone, and its file with it";
    while (history.CanRedo()) {
        history.Redo();
        EXPECT_FALSE(history.IsClean());
    }

    // A fresh start whose step goes no longer makes its empty graph clean.
    const TGraphState moved = State();
    graph.LoadFromBytes(TGraphList().SaveToBytes());
    history.RecordFreshStart(QStringLiteral("Delete graph"), moved, State(), none);
    const TGraphState empty = State();
    EXPECT_TRUE(history.IsClean());
    const TGraphState before = State();
    ASSERT_TRUE(graph.AddNode("A", 10, 10));
    history.Record(QStringLiteral("Add vertex A"), before, State());
    // 59 bytes for "Delete graph", 25 for the vertex, 42 for each move of it.
    for (int x = 5; x < 13; ++x)
        Move(x);
    ASSERT_EQ(history.Count(), 9) << "not just the fresh start went";
    while (history.CanUndo())
        history.Undo();
    EXPECT_EQ(State(), empty);
    EXPECT_FALSE(history.IsClean());
}

} // namespace

QUILLET_GTEST_QT_MAIN()
