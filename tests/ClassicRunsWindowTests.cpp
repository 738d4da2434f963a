// The Run menu in the window, headless: its four runs and their keys
// (Kruskal's and Prim's exactly as their buttons), Borůvka's and reverse-delete
// on the player with the reasoning view, "Span every part" for Prim's run,
// the ties lines after the new runs, "Naive ties" and the slides.

#include "Editor/PlayerBar.h"
#include "Editor/ReasoningPanel.h"
#include "Editor/TiesPanel.h"
#include "Picture/ReasoningOverlay.h"
#include "Platform/TMemo.h"
#include "Solvers/ReportText.h"
#include "Solvers/SpanningTree.h"
#include "support/QtTestMain.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>

#include <string>
#include <vector>

namespace {

// A square with a diagonal and a fifth vertex E apart from it (E joined to
// nothing until a test adds an edge).
//   A(60,60) --1-- B(260,60)
//   |    \          |
//   5      3        2
//   |          \    |
//   D(60,260) --4-- C(260,260)        E(330,330)
class ClassicRunsWindowTest : public WindowFixture {
protected:
    void SetUp() override {
        StartWindow();
        std::vector<VertexAt> corners = SquareCorners();
        corners.push_back({"E", 330, 330});
        ASSERT_NO_FATAL_FAILURE(
            AddGraph(Graph(), corners, {{0, 1, 1}, {1, 2, 2}, {0, 2, 3}, {2, 3, 4}, {3, 0, 5}}));
        form->DrawGraph();
    }

    void SetReasoning(bool on) {
        if (form->ShowReasoning1->isChecked() != on)
            form->ShowReasoning1->trigger();
    }
    int Position() const {
        const TRunPlayer* player = form->Run().Player();
        return player ? player->Position() : -1;
    }
    void Step() { form->PlayerCommand(TRunCommand::StepForward); }
    void RunOut() {
        ASSERT_NE(dialogs.timer, nullptr);
        dialogs.timer->RunOut();
    }
    QStringList Report() const { return form->Memo2->Lines(); }
    std::vector<TEntryRef> Marked() const {
        std::vector<TEntryRef> marked;
        for (int v = 0; v < Graph().Count(); ++v)
            for (std::size_t p = 0; p < Graph().Node(v)->Edges.size(); ++p)
                if (Graph().Node(v)->Edges[p].InTree)
                    marked.push_back({v, static_cast<int>(p)});
        return marked;
    }
    QString Sentence() const { return form->ReasoningPanel->Sentence->text(); }
    QString Status(int row) const { return form->ReasoningPanel->CellText(row, 3); }

    // How many pixels along the middle half of the segment from a to b have
    // the colour.
    int CountAlong(int a, int b, const QColor& colour) const {
        const TNode& p = *Graph().Node(a);
        const TNode& q = *Graph().Node(b);
        int count = 0;
        for (int k = 25; k <= 75; ++k) {
            const int x = p.X + (q.X - p.X) * k / 100;
            const int y = p.Y + (q.Y - p.Y) * k / 100;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    count +=
                        (Picture().pixel(x + dx, y + dy) & 0xFFFFFF) == (colour.rgb() & 0xFFFFFF);
        }
        return count;
    }
};

// Kruskal's and Prim's items do what their buttons do; the new items give
// the model's reports, with Borůvka's title in its own letters, and mark
// Kruskal's tree.
TEST_F(ClassicRunsWindowTest, TheRunMenuStartsEachRun) {
    const auto ends = [&](auto start) {
        start();
        RunOut();
        return std::pair(Report(), Marked());
    };
    EXPECT_EQ(ends([&] { form->Kruskals1->trigger(); }), ends([&] { form->KruskalsBtn->click(); }));
    EXPECT_EQ(ends([&] { form->Prims1->trigger(); }), ends([&] { form->PrimsBtn->click(); }));
    const auto kruskal = ends([&] { form->KruskalsBtn->click(); });
    const struct {
        QAction* Item;
        TSpanningRun (*Run)(const TGraphList&);
        QKeySequence Key;
    } cases[] = {
        {form->Kruskals1, RunKruskal, QKeySequence(Qt::CTRL | Qt::Key_1)},
        {form->Prims1, [](const TGraphList& g) { return RunPrim(g); },
         QKeySequence(Qt::CTRL | Qt::Key_2)},
        {form->Boruvkas1, RunBoruvka, QKeySequence(Qt::CTRL | Qt::Key_3)},
        {form->ReverseDelete1, RunReverseDelete, QKeySequence(Qt::CTRL | Qt::Key_4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Item->text().toStdString());
        EXPECT_EQ(c.Item->shortcut(), c.Key);
        const TSpanningRun run = c.Run(Graph());
        const auto [report, marked] = ends([&] { c.Item->trigger(); });
        EXPECT_EQ(report, ReportTexts(ReportLines(run), run.Header.size()));
        if (c.Item != form->Prims1) {
            EXPECT_EQ(marked, kruskal.second);
        }
    }
    EXPECT_EQ(Report()[4], QStringLiteral("Minimal Spanning tree (Reverse-delete Algorithm):"));
    form->Boruvkas1->trigger();
    EXPECT_EQ(Report()[4], QStringLiteral("Minimal Spanning tree (Bor\u016Fvka's Algorithm):"));

    // While a run holds the graph, no run can start.
    form->PlayerBar->StepByStepBox->setChecked(true);
    form->ReverseDelete1->trigger();
    for (QAction* item : {form->Kruskals1, form->Prims1, form->Boruvkas1, form->ReverseDelete1})
        EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
    EXPECT_FALSE(form->KruskalsBtn->isEnabled());
    form->PlayerCommand(TRunCommand::ToEnd);
    for (QAction* item : {form->Kruskals1, form->Prims1, form->Boruvkas1, form->ReverseDelete1})
        EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
}

// Borůvka's run with the reasoning view: one step per component's choice,
// the round's table, the chosen edge drawn over the picture; the end the
// plain run's end.
TEST_F(ClassicRunsWindowTest, BoruvkasRunPlaysChoiceByChoiceWithItsRoundTable) {
    form->PlayerBar->StepByStepBox->setChecked(true);
    SetReasoning(true);
    form->Boruvkas1->trigger();
    ASSERT_EQ(Position(), 0);
    // Round 1: A takes A-B, B takes A-B too (same), C takes B-C, D takes C-D;
    // E has no leaving edge.
    EXPECT_EQ(form->ReasoningPanel->RowCount(), 4);
    const struct {
        const char* Sentence;
        const char* Status;
        int Row;
        int From, To; // the chosen edge
    } steps[] = {
        {"Round 1: A takes A\u2013B, weight 1", "choosing", 0, 0, 1},
        {"Round 1: B takes B\u2013A, weight 1", "choosing", 1, 1, 0},
        {"Round 1: C takes C\u2013B, weight 2", "choosing", 2, 2, 1},
        {"Round 1: D takes D\u2013C, weight 4", "choosing", 3, 3, 2},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.Sentence);
        Step();
        EXPECT_TRUE(Sentence().startsWith(QString::fromUtf8(s.Sentence)))
            << Sentence().toStdString();
        EXPECT_EQ(Status(s.Row), QString::fromLatin1(s.Status));
        for (int row = 0; row < s.Row; ++row)
            EXPECT_TRUE(Status(row) == QStringLiteral("new") || Status(row).startsWith("same as"))
                << Status(row).toStdString();
        EXPECT_GT(CountAlong(s.From, s.To, reasoning_colours::Stroke(TEdgeRole::Chosen)), 20);
    }
    Step(); // the closing step
    EXPECT_TRUE(Sentence().contains(QStringLiteral("not connected"))) << Sentence().toStdString();
    const QStringList reasoned = Report();
    // The same end without the reasoning view.
    SetReasoning(false);
    EXPECT_EQ(Report(), reasoned);
    form->Boruvkas1->trigger();
    form->PlayerCommand(TRunCommand::ToEnd);
    EXPECT_EQ(Report(), reasoned);
}

// Reverse-delete with the reasoning view: heaviest first, a deleted entry
// with its cycle, then drawn as gone; a kept one a bridge.
TEST_F(ClassicRunsWindowTest, ReverseDeleteShowsEachEntryHeaviestFirst) {
    form->PlayerBar->StepByStepBox->setChecked(true);
    SetReasoning(true);
    form->ReverseDelete1->trigger();
    EXPECT_EQ(form->ReasoningPanel->RowCount(), 5);
    Step(); // D-A, weight 5: on the cycle D-A-B-C... deleted
    EXPECT_TRUE(Sentence().startsWith(QStringLiteral("A\u2013D, weight 5:")))
        << Sentence().toStdString();
    EXPECT_TRUE(Sentence().endsWith(QStringLiteral("deleted"))) << Sentence().toStdString();
    EXPECT_EQ(Status(0), QStringLiteral("looking"));
    EXPECT_GT(CountAlong(0, 3, reasoning_colours::Stroke(TEdgeRole::Rejected)), 20);
    EXPECT_GT(CountAlong(0, 1, reasoning_colours::Stroke(TEdgeRole::Cycle)), 20);
    Step(); // C-D, weight 4: a bridge, kept
    EXPECT_EQ(Status(0), QStringLiteral("deleted: cycle"));
    EXPECT_EQ(Status(1), QStringLiteral("looking"));
    EXPECT_TRUE(Sentence().endsWith(QStringLiteral("kept"))) << Sentence().toStdString();
    EXPECT_GT(CountAlong(2, 3, reasoning_colours::Stroke(TEdgeRole::Taken)), 20);
    // The deleted entry is drawn dotted grey from now on, and nothing of the
    // plain black line is left along it.
    EXPECT_GT(CountAlong(0, 3, DeletedGrey), 0);
    EXPECT_EQ(CountAlong(0, 3, QColor(Qt::black)), 0);
    EXPECT_EQ(Report().size(), 6) << "the header and the kept entry's line";
    EXPECT_EQ(Report().last(), QStringLiteral("(Connect  C to  D, Weight 4)"));
}

// "Span every part": off, Prim's item and button as before; on, a restart at
// the vertex apart, and the comparison speaks of forests.
TEST_F(ClassicRunsWindowTest, SpanEveryPartMakesPrimsRunRestart) {
    form->PrimsBtn->click();
    RunOut();
    const QStringList plain = Report();
    EXPECT_FALSE(plain.contains(QStringLiteral("Restart at E")));
    form->KruskalsBtn->click();
    RunOut();
    EXPECT_EQ(form->TiesPanel1->CompareLine->text().toStdString(),
              "Prim's tree spans only the part of its first vertex, so the two runs are not "
              "compared.");

    form->SpanEveryPart1->trigger();
    ASSERT_TRUE(form->SpanEveryPart1->isChecked());
    form->Prims1->trigger();
    RunOut();
    const QStringList forest = Report();
    ASSERT_EQ(forest.size(), plain.size() + 1);
    EXPECT_EQ(forest[plain.size() - 3], QStringLiteral("Restart at E"));
    EXPECT_EQ(form->TiesPanel1->CompareLine->text().toStdString(),
              "Kruskal's and Prim's runs found the same forest.");

    form->SpanEveryPart1->trigger();
    form->PrimsBtn->click();
    RunOut();
    EXPECT_EQ(Report(), plain);
}

// After Kruskal's run, each new run's tree is Kruskal's.
TEST_F(ClassicRunsWindowTest, TheComparisonLineSpeaksOfTheNewRuns) {
    // E joined, so that the graph is connected.
    ASSERT_NO_FATAL_FAILURE(AddGraph(Graph(), {}, {{2, 4, 6}}));
    const struct {
        QAction* Item;
        const char* Line;
    } cases[] = {
        {form->Boruvkas1, "Kruskal's and Bor\u016Fvka's runs found the same tree."},
        {form->ReverseDelete1, "Kruskal's and reverse-delete runs found the same tree."},
        {form->Prims1, "Kruskal's and Prim's runs found the same tree."},
    };
    form->KruskalsBtn->click();
    RunOut();
    EXPECT_TRUE(form->TiesPanel1->CompareLine->text().isEmpty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line);
        c.Item->trigger();
        RunOut();
        EXPECT_EQ(form->TiesPanel1->CompareLine->text(), QString::fromUtf8(c.Line));
        EXPECT_TRUE(form->TiesPanel1->VerdictLine->text().startsWith(
            QStringLiteral("This is the only minimal spanning tree.")));
        // Kruskal's again compares with the run just ended.
        form->KruskalsBtn->click();
        RunOut();
        EXPECT_EQ(form->TiesPanel1->CompareLine->text(), QString::fromUtf8(c.Line));
    }
}

// "Naive ties": on a triangle of equal weights, while Borůvka's run is on
// show, the round whose choices close a cycle, drawn and said; off, the step
// again.
// Export picture during a reverse-delete step with the reasoning view on: the
// PNG is the window's picture, the deleted entry dotted grey, the entry looked
// at in its colour.
TEST_F(ClassicRunsWindowTest, ThePictureExportCarriesTheStepOnShow) {
    form->PlayerBar->StepByStepBox->setChecked(true);
    SetReasoning(true);
    form->ReverseDelete1->trigger();
    Step();
    Step(); // C-D kept, A-D deleted before it
    const QString path = FileInFolder(QStringLiteral("step.png"));
    dialogs.exportAnswers.push_back(TPictureExportChoice{path, 1, true});
    form->ExportPicture1->trigger();
    ASSERT_TRUE(dialogs.errors.empty()) << dialogs.errors.front().toStdString();
    const QImage exported = QImage(path).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(exported.isNull());
    EXPECT_EQ(exported, Picture().convertToFormat(QImage::Format_RGB32));
    EXPECT_GT(CountAlong(0, 3, DeletedGrey), 0);
    EXPECT_GT(CountAlong(2, 3, reasoning_colours::Stroke(TEdgeRole::Taken)), 20);
}

class NaiveTiesWindowTest : public ClassicRunsWindowTest {
protected:
    void SetUp() override {
        StartWindow();
        ASSERT_NO_FATAL_FAILURE(AddGraph(Graph(), {{"A", 60, 60}, {"B", 300, 60}, {"C", 180, 300}},
                                         {{0, 1, 5}, {1, 2, 5}, {2, 0, 5}}));
        form->DrawGraph();
    }
};

TEST_F(NaiveTiesWindowTest, TheCycleOfChoicesByWeightAloneIsShownOnDemand) {
    EXPECT_FALSE(form->NaiveTies1->isChecked());
    form->PlayerBar->StepByStepBox->setChecked(true);
    SetReasoning(true);
    form->Boruvkas1->trigger();
    Step();
    const QString step = Sentence();
    EXPECT_TRUE(step.startsWith(QStringLiteral("Round 1: A takes A\u2013B"))) << step.toStdString();

    const int rows = form->ReasoningPanel->RowCount();
    EXPECT_EQ(rows, 3);
    form->NaiveTies1->trigger();
    EXPECT_TRUE(Sentence().contains(QStringLiteral("close a cycle"))) << Sentence().toStdString();
    EXPECT_EQ(form->ReasoningPanel->RowCount(), 0) << "the run's table is not the naive choices'";
    const QColor red = reasoning_colours::Stroke(TEdgeRole::Rejected);
    EXPECT_GT(CountAlong(0, 1, red), 20);
    EXPECT_GT(CountAlong(1, 2, red), 20);
    EXPECT_GT(CountAlong(2, 0, red), 20);
    form->NaiveTies1->trigger();
    EXPECT_EQ(Sentence(), step);
    EXPECT_EQ(form->ReasoningPanel->RowCount(), rows);
    EXPECT_EQ(CountAlong(1, 2, red), 0);
}

// Export run as PDF: a page per step of the new runs, Borůvka's title in its
// own letters in the report of each page.
TEST_F(ClassicRunsWindowTest, TheSlidesOfTheNewRuns) {
    for (const char* tool : {"pdfinfo", "pdftotext"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            if (qEnvironmentVariable("CI") == QLatin1String("true"))
                FAIL() << tool << " is not installed (scripts/deps.sh installs it)";
            GTEST_SKIP() << tool << " is not installed: this check did not run";
        }
    const auto tool = [](const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        return process.readAllStandardOutput();
    };
    const struct {
        QAction* Item;
        bool Reasoning;
        int Pages;
        const char* Title;
    } cases[] = {
        // The opening step's page, then a page per step.
        {form->Boruvkas1, false, 5, "Minimal Spanning tree (Bor\u016Fvka's Algorithm):"},
        {form->Boruvkas1, true, 6, "Minimal Spanning tree (Bor\u016Fvka's Algorithm):"},
        {form->ReverseDelete1, false, 5, "Minimal Spanning tree (Reverse-delete Algorithm):"},
        {form->ReverseDelete1, true, 7, "Minimal Spanning tree (Reverse-delete Algorithm):"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Title + std::string(c.Reasoning ? " with reasoning" : ""));
        SetReasoning(c.Reasoning);
        c.Item->trigger();
        RunOut();
        const QString path = FileInFolder(QStringLiteral("run.pdf"));
        dialogs.runExportAnswers.push_back(path);
        form->ExportRun1->trigger();
        ASSERT_TRUE(dialogs.errors.empty()) << dialogs.errors.front().toStdString();
        const QByteArray info = tool(QStringLiteral("pdfinfo"), {path});
        EXPECT_TRUE(info.contains(QByteArray("Pages:           ") + QByteArray::number(c.Pages)))
            << info.toStdString();
        const QString text =
            QString::fromUtf8(tool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}));
        EXPECT_EQ(text.count(QString::fromUtf8(c.Title)), c.Pages) << text.toStdString();
        QFile::remove(path);
    }
}

} // namespace
QUILLET_GTEST_QT_MAIN()
