// Thousands of random gestures and commands through the window, as a user
// could make them, with the store's invariants checked after every one and
// the file form checked to survive a save and a load unchanged.
//
// QUILLET_SESSION_SEED=N repeats a failing session; QUILLET_SESSION_STEPS=N
// makes it longer.

#include "Platform/TMemo.h"
#include "support/GraphInvariants.h"
#include "support/QtTestMain.h"
#include "support/WindowFixture.h"

#include <QFile>
#include <QImage>
#include <QPushButton>

#include <iostream>
#include <map>
#include <random>
#include <string>

namespace {

unsigned EnvOr(const char* name, unsigned fallback) {
    bool ok = false;
    const unsigned value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

class EditingSession : public WindowFixture {
protected:
    std::mt19937 random;
    int savedFiles = 0;

    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); }
    bool Chance(int percent) { return Uniform(1, 100) <= percent; }

    QPoint AnyPoint() {
        return {Uniform(-5, DrawingAreaSize + 5), Uniform(-5, DrawingAreaSize + 5)};
    }

    QPoint SomeVertex() {
        const TNode& node = *Graph().Node(Uniform(0, Graph().Count() - 1));
        return {node.X + Uniform(-9, 9), node.Y + Uniform(-9, 9)};
    }

    QPoint SomeEdge() {
        for (int tries = 0; tries < 20; ++tries) {
            const TNode& from = *Graph().Node(Uniform(0, Graph().Count() - 1));
            if (from.Edges.empty())
                continue;
            const TNode& to = *Graph().Node(from.Edges[Uniform(0, from.EdgeCount() - 1)].ToIndex);
            return {(from.X + to.X) / 2 + Uniform(-3, 3), (from.Y + to.Y) / 2 + Uniform(-3, 3)};
        }
        return AnyPoint();
    }

    Qt::MouseButton AnyButton() {
        static const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton,
                                                  Qt::MiddleButton};
        return buttons[Uniform(0, 2)];
    }

    // Scripts the answers that a command which may ask to save will need;
    // true when the command will go on.
    bool ScriptSavePrompt() {
        if (!Probe().Modified())
            return true;
        switch (Uniform(0, 3)) {
        case 0:
            dialogs.confirmAnswers.push_back(TDialogs::TAnswer::Cancel);
            return false;
        case 1:
            dialogs.confirmAnswers.push_back(TDialogs::TAnswer::No);
            return true;
        case 2:
            dialogs.confirmAnswers.push_back(TDialogs::TAnswer::Yes);
            dialogs.saveAnswers.push_back(NextFile());
            return true;
        default: // Yes, then the save dialog is cancelled: nothing was saved
            dialogs.confirmAnswers.push_back(TDialogs::TAnswer::Yes);
            dialogs.saveAnswers.push_back(std::nullopt);
            return false;
        }
    }

    QString NextFile() {
        return FileInFolder(QStringLiteral("session-%1.gra").arg(savedFiles++ % 4));
    }

    QString SomeSavedFile() {
        return FileInFolder(QStringLiteral("session-%1.gra")
                                .arg(Uniform(0, std::max(0, std::min(savedFiles, 4) - 1))));
    }

    // A release comes where the pointer has moved to, as the desktop
    // delivers it: the move first (which a pending edge or move follows).
    void MoveAndRelease(QPoint p, Qt::MouseButton button = Qt::LeftButton) {
        Move(p.x(), p.y());
        Release(p.x(), p.y(), button);
    }

    void ChooseFromOpenMenu() {
        QMenu* menu = OpenPopup();
        const QList<QAction*> actions = menu->actions();
        // Edges are what most commands work on, so start one half the time.
        QAction* action = menu == form->VertexMenu && Chance(50)
                              ? form->EdgeStart
                              : actions[Uniform(0, static_cast<int>(actions.size()) - 1)];
        if (action == form->Changeweight1) {
            switch (Uniform(0, 3)) {
            case 0:
                dialogs.inputAnswers.push_back(std::nullopt);
                break;
            case 1:
                dialogs.inputAnswers.push_back(QStringLiteral("not a number"));
                break;
            default:
                dialogs.inputAnswers.push_back(QString::number(Uniform(-50, 1200)));
            }
        }
        Choose(action);
    }

    // One gesture or command; returns what it was, for the failure trace.
    const char* Step() {
        if (OpenPopup() != nullptr) {
            if (Chance(85)) {
                ChooseFromOpenMenu();
                return "menu command";
            }
            CloseAnyPopup();
            return "menu dismissed";
        }
        if (Chance(8)) {
            // Undo more often than redo, so that the history also branches.
            if (Chance(65)) {
                form->Undo1->trigger();
                return "undo";
            }
            form->Redo1->trigger();
            return "redo";
        }
        const bool hasVertices = Graph().Count() > 0;
        if (Probe().MakingEdge() && hasVertices && Chance(60)) {
            MoveAndRelease(SomeVertex());
            return "release on a vertex";
        }
        const int pick = Uniform(0, 99);
        if (pick < 30 || !hasVertices) {
            MoveAndRelease(AnyPoint(), AnyButton());
            return "release anywhere";
        }
        if (pick < 55) {
            MoveAndRelease(SomeVertex(), AnyButton());
            return "release on a vertex";
        }
        if (pick < 70) {
            MoveAndRelease(SomeEdge());
            return "release on an edge";
        }
        if (pick < 82) {
            const QPoint p = AnyPoint();
            Move(p.x(), p.y());
            return "move";
        }
        if (pick < 85) {
            (Chance(50) ? form->KruskalsBtn : form->PrimsBtn)->click();
            dialogs.timer->RunOut();
            return "solver run";
        }
        if (pick < 87) {
            form->ClearBtn->click();
            return "clear tree";
        }
        if (pick < 92) {
            dialogs.saveAnswers.push_back(NextFile());
            form->SaveAs1->trigger();
            return "save as";
        }
        if (pick < 96 && savedFiles > 0) {
            if (ScriptSavePrompt())
                dialogs.openAnswers.push_back(SomeSavedFile());
            form->Load1->trigger();
            return "load";
        }
        if (pick < 98 || Graph().Count() > 40) {
            ScriptSavePrompt();
            form->ResetBtn->click();
            return "delete graph";
        }
        if (Probe().GraphFileName().isEmpty())
            dialogs.saveAnswers.push_back(NextFile());
        form->Save1->trigger();
        return "save";
    }

    void CheckWindowState() {
        TForm1Probe probe = Probe();
        ASSERT_FALSE(probe.MakingEdge() && probe.MovingNode());
        auto inGraph = [&](const TNode* node) {
            for (int i = 0; i < Graph().Count(); ++i)
                if (Graph().Node(i) == node)
                    return true;
            return false;
        };
        if (probe.MakingEdge()) {
            ASSERT_TRUE(inGraph(probe.EdgeFrom())) << "the edge starts at a vertex that is gone";
        }
        if (probe.MovingNode()) {
            ASSERT_TRUE(inGraph(probe.HitNode())) << "the moving vertex is gone";
        }
    }

    // The state the history starts from: at start-up and after each load.
    std::string historyStart;
    int historyChecks = 0;
    int longestHistory = 0;
    std::uint8_t historyStartName = 0;

    // Not while a vertex follows the pointer: its move is not a step yet,
    // and the history starts from where the vertex was picked up.
    void NoteHistoryStart() {
        if (Probe().History().Count() == 0 && !Probe().MovingNode()) {
            historyStart = Graph().SaveToBytes();
            historyStartName = Probe().NextName();
        }
    }

    // Undoing every step gives the bytes the history started from, redoing
    // every step the bytes after the last; then the session goes on from
    // where it was. Not while a vertex follows the pointer: its move is not
    // a step until it is dropped.
    void CheckHistory() {
        TGraphHistory& history = Probe().History();
        const std::string now = Graph().SaveToBytes();
        const std::uint8_t nextName = Probe().NextName();
        const bool modified = Probe().Modified();
        const int at = history.Index();
        const int redoable = history.Count() - at;
        ++historyChecks;
        longestHistory = std::max(longestHistory, history.Count());
        while (form->Undo1->isEnabled())
            form->Undo1->trigger();
        ASSERT_EQ(history.Index(), 0);
        ASSERT_EQ(Graph().SaveToBytes(), historyStart) << "undoing everything";
        ASSERT_EQ(Probe().NextName(), historyStartName);
        ASSERT_TRUE(GraphInvariantsHold(Graph()));
        while (form->Redo1->isEnabled())
            form->Redo1->trigger();
        ASSERT_EQ(history.Index(), history.Count());
        for (int i = 0; i < redoable; ++i)
            form->Undo1->trigger();
        ASSERT_EQ(Graph().SaveToBytes(), now) << "redoing everything";
        ASSERT_EQ(Probe().NextName(), nextName);
        ASSERT_EQ(Probe().Modified(), modified);
    }

    // Modified follows the history's clean steps: it is cleared by a load, a
    // save or "Delete graph", and comes back false when undo or redo returns
    // to a step that was clean, the saved one or the empty graph that
    // "Delete graph" left. Every command that changes the graph sets it, and
    // so does one that changes nothing (the same weight typed again, an edge
    // that exists): it is "a command ran since", not "the bytes differ". So
    // the rule the session can hold it to is one way round: while it is
    // false, the graph is exactly what its file holds on the disk, or with no
    // file, the empty graph that start-up and "Delete graph" begin with; and
    // a command that changed the graph leaves it true. A vertex that follows
    // the pointer is not a change yet: its move becomes one when it is
    // dropped.
    void CheckModified(const std::string& what, const std::string& before) {
        const std::string now = Graph().SaveToBytes();
        const bool modified = Probe().Modified();
        const bool fileCommand =
            what == "save" || what == "save as" || what == "load" || what == "delete graph";
        if (Probe().MovingNode())
            return;
        if (!modified) {
            std::string fileBytes = TGraphList().SaveToBytes();
            const QString file = Probe().GraphFileName();
            if (!file.isEmpty()) {
                QFile saved(file);
                ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << file.toStdString();
                fileBytes = saved.readAll().toStdString();
            }
            ASSERT_TRUE(now == fileBytes)
                << "not marked modified, yet the graph is not what its file holds";
        }
        if (!fileCommand && what != "undo" && what != "redo" && now != before) {
            ASSERT_TRUE(modified) << "the graph changed and is not marked modified";
        }
    }

    // Whenever no edge is pending (whose marker paints over the picture) the
    // picture is exactly what a fresh drawing of the graph gives.
    void CheckPicture() {
        if (Probe().MakingEdge())
            return;
        const QImage picture = Picture().copy();
        form->DrawGraph(); // clears and draws, since no edge is pending
        const QImage fresh = Picture().copy();
        ASSERT_TRUE(picture == fresh) << "the picture is not a fresh drawing of the graph";
    }

    void CheckFileRoundTrip() {
        const std::string bytes = Graph().SaveToBytes();
        TGraphList copy;
        copy.LoadFromBytes(bytes);
        ASSERT_EQ(copy.SaveToBytes(), bytes);
    }
};

} // namespace

TEST_F(EditingSession, ThousandsOfRandomStepsKeepTheGraphSound) {
    const unsigned seed = EnvOr("QUILLET_SESSION_SEED", 20261222);
    const unsigned steps = EnvOr("QUILLET_SESSION_STEPS", 4000);
    SCOPED_TRACE("QUILLET_SESSION_SEED=" + std::to_string(seed));
    random.seed(seed);
    StartWindow();
    NoteHistoryStart();

    std::map<std::string, int> counts;
    int mostVertices = 0;
    int mostEntries = 0;
    int pictureChecks = 0;
    for (unsigned step = 0; step < steps; ++step) {
        const std::string before = Graph().SaveToBytes();
        const char* what = Step();
        ++counts[what];
        mostVertices = std::max(mostVertices, Graph().Count());
        mostEntries = std::max(mostEntries, static_cast<int>(Graph().EdgeTotal));
        SCOPED_TRACE("step " + std::to_string(step) + ": " + what);
        ASSERT_TRUE(dialogs.AllAnswered()) << "a scripted answer was not asked for";
        ASSERT_TRUE(GraphInvariantsHold(Graph()));
        ASSERT_NO_FATAL_FAILURE(CheckWindowState());
        ASSERT_NO_FATAL_FAILURE(CheckModified(what, before));
        pictureChecks += !Probe().MakingEdge();
        ASSERT_NO_FATAL_FAILURE(CheckPicture());
        NoteHistoryStart();
        if (step % 25 == 0) {
            ASSERT_NO_FATAL_FAILURE(CheckFileRoundTrip());
        }
        if (step % 50 == 0 && !Probe().MovingNode() && OpenPopup() == nullptr) {
            ASSERT_NO_FATAL_FAILURE(CheckHistory());
        }
    }
    CloseAnyPopup();
    if (!Probe().MovingNode()) {
        ASSERT_NO_FATAL_FAILURE(CheckHistory());
    }
    // Only the expected errors: an answer that is not a number. Files that
    // the session wrote always load.
    for (const QString& error : dialogs.errors)
        EXPECT_EQ(error, QStringLiteral("'not a number' is not a valid integer value"));
    // The session must have exercised what it claims to.
    for (const char* what :
         {"release anywhere", "release on a vertex", "release on an edge", "move", "menu command",
          "menu dismissed", "solver run", "save as", "load", "delete graph", "undo", "redo"})
        EXPECT_GT(counts[what], 0) << what;
    EXPECT_GE(mostVertices, 8);
    EXPECT_GE(mostEntries, 5);
    EXPECT_FALSE(dialogs.questions.empty()) << "the save prompt was never met";
    std::cout << "session of " << steps << " steps: up to " << mostVertices << " vertices and "
              << mostEntries << " entries, " << dialogs.questions.size() << " save prompts, "
              << dialogs.timer->fired << " steps played, " << historyChecks
              << " checks of the history (up to " << longestHistory << " steps long)\n";
    EXPECT_GE(longestHistory, 20);
    EXPECT_GE(pictureChecks, static_cast<int>(steps) / 2);
}

QUILLET_GTEST_QT_MAIN()
