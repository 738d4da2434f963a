// The exercises in the window, headless, on the sample graph: predicting the
// next step (a tie counted right, a wrong click explained, the counter, the
// run's report at the end) and doing the run oneself (a right and a wrong
// click, the cycle drawn over the picture, the summary, the three kinds of
// feedback, Hint, Step back, Show answer, a saved attempt that grading reads
// back to the same verdicts); while one is on, clicks grade and editing is
// greyed; Escape puts back the marks, the report and the window exactly.

#include "Editor/PlayerBar.h"
#include "Editor/PracticeBar.h"
#include "Editor/TiesPanel.h"
#include "Picture/ReasoningOverlay.h"
#include "Platform/TMemo.h"
#include "Solvers/Attempt.h"
#include "Solvers/SpanningTree.h"
#include "support/QtTestMain.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QActionGroup>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

namespace {

// The sample graph's vertices, as Default.gra places them.
//   A(60,70)   B(190,45)   C(320,80)
//   D(40,200)  E(175,175)  F(305,215)
//   G(75,325)  H(200,300)  I(330,335)
// and edges A-B 4, A-D 7, B-C 6, B-E 3, C-F 5, C-E 9, D-E 4, D-G 6, E-F 8,
// E-H 5, F-I 3, G-H 4, H-I 7. Kruskal's run takes B-E, F-I, A-B, D-E, G-H,
// C-F, E-H, B-C (weight 34).
const QPoint Place[] = {{60, 70},   {190, 45}, {320, 80},  {40, 200}, {175, 175},
                        {305, 215}, {75, 325}, {200, 300}, {330, 335}};

int At(char name) {
    return name - 'A';
}

class PracticeWindowTest : public WindowFixture {
protected:
    void SetUp() override {
        StartWindow();
        LoadDiscardingChanges(QStringLiteral(QUILLET_SAMPLE_GRAPH));
        ASSERT_EQ(Graph().Count(), 9);
    }

    QStringList Report() const { return form->Memo2->Lines(); }
    QString Sentence() const { return form->PracticeBar1->SentenceLabel->text(); }
    QString Counter() const { return form->PracticeBar1->CounterLabel->text(); }

    // A release halfway along the edge between the two vertices.
    void ClickEdge(const char* edge) {
        const QPoint a = Place[At(edge[0])];
        const QPoint b = Place[At(edge[1])];
        Release((a.x() + b.x()) / 2, (a.y() + b.y()) / 2);
    }
    void ClickVertex(char name) { Release(Place[At(name)].x(), Place[At(name)].y()); }

    // Whether the edge's entry in its owner's array is marked.
    bool Marked(const char* edge) const {
        for (const auto& [from, to] : {std::pair{edge[0], edge[1]}, std::pair{edge[1], edge[0]}})
            for (const TEdge& e : Graph().Node(At(from))->Edges)
                if (e.ToIndex == At(to) && e.InTree)
                    return true;
        return false;
    }
    int MarkedCount() const {
        int n = 0;
        for (int v = 0; v < Graph().Count(); ++v)
            for (const TEdge& e : Graph().Node(v)->Edges)
                n += e.InTree ? 1 : 0;
        return n;
    }

    // Pixels of the colour within two pixels of the segment between the two
    // vertices, away from their discs.
    int CountAlong(const char* edge, const QColor& colour) const {
        const QPoint a = Place[At(edge[0])];
        const QPoint b = Place[At(edge[1])];
        int count = 0;
        for (int k = 8; k <= 32; ++k) {
            const int x = a.x() + (b.x() - a.x()) * k / 40;
            const int y = a.y() + (b.y() - a.y()) * k / 40;
            for (int dx = -2; dx <= 2; ++dx)
                for (int dy = -2; dy <= 2; ++dy)
                    count += PixelAt(x + dx, y + dy) == (colour.rgb() & 0xFFFFFF) ? 1 : 0;
        }
        return count;
    }

    QStringList RunReport(bool prim) const {
        QStringList lines;
        for (const std::string& line : ReportLines(prim ? RunPrim(Graph()) : RunKruskal(Graph())))
            lines << QString::fromLatin1(line);
        return lines;
    }

    void PressEscape() {
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        QTest::keyClick(form->Memo2, Qt::Key_Escape);
    }
};

TEST_F(PracticeWindowTest, DoingKruskalsRightAndWrongClicksTheCycleAndTheSummary) {
    form->PerformKruskal1->trigger();
    ASSERT_TRUE(form->PracticeBar1->isVisibleTo(form.get()));
    // In the player bar's place, over it, and over the ties band's place
    // below, which is set aside while the exercise is on.
    EXPECT_EQ(form->PracticeBar1->geometry().topLeft(), form->PlayerBar->geometry().topLeft());
    EXPECT_EQ(form->PracticeBar1->width(), form->PlayerBar->width());
    EXPECT_TRUE(form->PracticeBar1->geometry().contains(form->PlayerBar->geometry()));
    const QWidget* top = form->centralWidget()->childAt(form->PlayerBar->geometry().center());
    EXPECT_TRUE(top == form->PracticeBar1 || form->PracticeBar1->isAncestorOf(top));
    EXPECT_EQ(Report(), RunReport(false).first(5)) << "the header, as the run writes it";
    EXPECT_EQ(MarkedCount(), 0) << "the plain graph";
    EXPECT_EQ(Counter(), "Step 0 of 8, 0 mistakes");

    ClickEdge("BE");
    EXPECT_TRUE(Marked("BE"));
    EXPECT_EQ(Report().last(), "(Connect  B to  E, Weight 3)");
    EXPECT_EQ(Sentence(), "B–E, weight 3: right; one of the lightest edges joining two trees.");
    EXPECT_EQ(Counter(), "Step 1 of 8, 0 mistakes");
    ClickEdge("FI");
    ClickEdge("AB");
    ClickEdge("DE");
    EXPECT_EQ(Counter(), "Step 4 of 8, 0 mistakes");

    // A-D closes the cycle A-B-E-D: not taken, explained, and drawn.
    const QColor cycle = reasoning_colours::Stroke(TEdgeRole::Cycle);
    const QColor rejected = reasoning_colours::Stroke(TEdgeRole::Rejected);
    for (const char* e : {"AB", "BE", "DE"})
        EXPECT_EQ(CountAlong(e, cycle), 0) << e;
    EXPECT_EQ(CountAlong("AD", rejected), 0);
    ClickEdge("AD");
    EXPECT_FALSE(Marked("AD"));
    EXPECT_EQ(Report().size(), 9) << "no line for a mistake";
    EXPECT_EQ(Sentence(), "A–D, weight 7, closes the cycle A–B–E–D; Kruskal's skips it. Taking the "
                          "lightest edge at one vertex, instead of the lightest of all the valid "
                          "choices, is a common mistake.");
    EXPECT_EQ(Counter(), "Step 4 of 8, 1 mistake");
    for (const char* e : {"AB", "BE", "DE"})
        EXPECT_GT(CountAlong(e, cycle), 20) << e;
    EXPECT_GT(CountAlong("AD", rejected), 10);
    EXPECT_EQ(CountAlong("GH", cycle), 0);
    EXPECT_EQ(OpenPopup(), nullptr) << "a click grades instead of opening the edge menu";

    // The rest in the run's order: the report is the run's, word for word.
    for (const char* e : {"GH", "CF", "EH", "BC"})
        ClickEdge(e);
    EXPECT_EQ(Report(), RunReport(false));
    EXPECT_EQ(CountAlong("AD", rejected), 0) << "the overlay went with the next right click";
    EXPECT_EQ(Sentence(), "A minimal spanning tree of weight 34 in 8 steps; 1 mistake: 1 cycle.");
    EXPECT_TRUE(form->TiesPanel1->VerdictLine->isVisibleTo(form.get()));
    EXPECT_FALSE(form->TiesPanel1->VerdictLine->text().isEmpty());
    EXPECT_FALSE(form->Hint1->isEnabled());
    EXPECT_TRUE(form->EndExercise1->isEnabled());
}

TEST_F(PracticeWindowTest, AnotherOrderOfTiesAndAnotherTreeAreAllRight) {
    form->PerformKruskal1->trigger();
    // F-I before B-E, G-H before A-B and D-E: each of the lightest at its turn.
    for (const char* e : {"FI", "BE", "GH", "DE", "AB", "EH", "CF", "BC"})
        ClickEdge(e);
    EXPECT_EQ(Sentence(), "A minimal spanning tree of weight 34 in 8 steps; no mistakes.");
    EXPECT_EQ(Report()[5], "(Connect  F to  I, Weight 3)");
    EXPECT_EQ(Report().last(), "      Weight: 34");
}

TEST_F(PracticeWindowTest, PredictingKruskalsRunCountsATieAsRight) {
    form->PredictKruskal1->trigger();
    EXPECT_EQ(Counter(), "Predicted 0 of 0");
    // The run takes B-E first; F-I weighs as much.
    ClickEdge("FI");
    EXPECT_TRUE(Sentence().startsWith("F–I was as good: both weigh 3. B–E, weight 3:"))
        << Sentence().toStdString();
    EXPECT_TRUE(Marked("BE")) << "the run's own step is revealed";
    EXPECT_FALSE(Marked("FI"));
    EXPECT_EQ(Report().last(), "(Connect  B to  E, Weight 3)");
    EXPECT_EQ(Counter(), "Predicted 1 of 1");
    // C-E is far from the lightest: wrong, explained, the run goes on.
    ClickEdge("CE");
    EXPECT_TRUE(Sentence().startsWith("C–E, weight 9, joins two trees, but F–I, weight 3"))
        << Sentence().toStdString();
    EXPECT_TRUE(Marked("FI"));
    EXPECT_EQ(Counter(), "Predicted 1 of 2");
    ClickEdge("AB");
    EXPECT_TRUE(Sentence().startsWith("Right: A–B.")) << Sentence().toStdString();
    for (const char* e : {"DE", "GH", "CF", "EH", "BC"})
        ClickEdge(e);
    EXPECT_EQ(Counter(), "Predicted 7 of 8");
    EXPECT_EQ(Report(), RunReport(false));
    EXPECT_TRUE(Sentence().endsWith("Predicted 7 of 8.")) << Sentence().toStdString();
    EXPECT_FALSE(form->TiesPanel1->VerdictLine->text().isEmpty());
}

// Whether the label shows its whole text at its width.
bool ShowsWhole(const QLabel& label) {
    return label.heightForWidth(label.width()) <= label.height();
}

TEST_F(PracticeWindowTest, TheSentenceShowsWholeAndTheTiesBandComesBackAtTheEnd) {
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->PredictKruskal1->trigger();
    // The run takes B-E first: A-B is a mistake whose sentence, with the
    // step's own reason after it, runs over several lines.
    ClickEdge("AB");
    QApplication::processEvents();
    const QLabel& sentence = *form->PracticeBar1->SentenceLabel;
    ASSERT_GT(sentence.heightForWidth(sentence.width()), 52) << Sentence().toStdString();
    EXPECT_TRUE(ShowsWhole(sentence)) << Sentence().toStdString();
    for (const char* e : {"BE", "FI", "AB", "DE", "GH", "CF", "EH", "BC"})
        ClickEdge(e);
    QApplication::processEvents();
    // At the end the bar gives the ties band its place again.
    EXPECT_LE(form->PracticeBar1->geometry().bottom(), form->TiesPanel1->geometry().top());
    EXPECT_TRUE(ShowsWhole(sentence)) << Sentence().toStdString();
}

TEST_F(PracticeWindowTest, PredictingPrimsRunRevealsEachStepWithItsReason) {
    form->PredictPrim1->trigger();
    ClickEdge("AB");
    EXPECT_EQ(Report().last(), "Connect A to B, Weight 4");
    EXPECT_TRUE(Sentence().startsWith("Right: A–B. A–B, weight 4:")) << Sentence().toStdString();
    ClickEdge("BC");
    EXPECT_TRUE(Sentence().startsWith("B–C, weight 6, crosses, but B–E, weight 3, crosses too"))
        << Sentence().toStdString();
    EXPECT_EQ(Report().last(), "Connect B to E, Weight 3");
    EXPECT_EQ(Counter(), "Predicted 1 of 2");
    form->ShowAnswer1->trigger();
    EXPECT_EQ(Report(), RunReport(true));
    EXPECT_EQ(MarkedCount(), 8);
}

TEST_F(PracticeWindowTest, DoingPrimsFromAStartVertexWithATie) {
    form->PerformPrim1->trigger();
    EXPECT_FALSE(form->Hint1->isEnabled()) << "no tree yet";
    ClickEdge("FI");
    EXPECT_EQ(Sentence(), "Click a vertex first: the tree starts there.");
    ClickVertex('I');
    EXPECT_EQ(Counter(), "Step 0 of 8, 0 mistakes");
    EXPECT_TRUE(form->Hint1->isEnabled());
    ClickEdge("HI");
    EXPECT_EQ(Sentence(), "H–I, weight 7, crosses, but F–I, weight 3, crosses too and is lighter; "
                          "Prim's takes the lightest crossing edge.");
    for (const char* e : {"FI", "CF", "BC", "BE"})
        ClickEdge(e);
    EXPECT_EQ(Report().last(), "Connect B to E, Weight 3");
    // A-B and D-E both weigh 4 and cross: either is right. D-E first.
    form->Hint1->trigger();
    EXPECT_EQ(Sentence(), "4 edges cross between the tree and the rest; the lightest weigh 4.");
    ClickEdge("DE");
    EXPECT_EQ(Report().last(), "Connect E to D, Weight 4");
    // Step back takes D-E back; A-B instead is as right.
    form->ExerciseStepBack1->trigger();
    EXPECT_FALSE(Marked("DE"));
    EXPECT_EQ(Report().last(), "Connect B to E, Weight 3");
    ClickEdge("AB");
    EXPECT_EQ(Report().last(), "Connect B to A, Weight 4");
    for (const char* e : {"DE", "EH", "GH"})
        ClickEdge(e);
    EXPECT_EQ(Sentence().toStdString(),
              "A minimal spanning tree of weight 34 in 8 steps; 1 mistake: 1 lighter edge.");
    EXPECT_EQ(Report().last(), "      Weight: 34");
}

TEST_F(PracticeWindowTest, FeedbackWithTheRightEdgeTakenAndAtTheEnd) {
    form->FeedbackShowRight1->trigger();
    form->PerformKruskal1->trigger();
    ClickEdge("AB");
    EXPECT_TRUE(Sentence().endsWith(" The run takes B–E.")) << Sentence().toStdString();
    EXPECT_TRUE(Marked("BE"));
    EXPECT_FALSE(Marked("AB"));
    EXPECT_EQ(Counter(), "Step 1 of 8, 1 mistake");

    form->FeedbackAtEnd1->trigger();
    form->PerformKruskal1->trigger();
    EXPECT_EQ(Counter(), "Step 0 of 8, 0 mistakes") << "a new exercise starts afresh";
    // Eight clicks, two of them wrong (C-E too heavy; A-D closes a cycle):
    // shown as chosen until the last, then graded together.
    const char* clicks[] = {"BE", "FI", "CE", "AB", "DE", "AD", "GH", "CF"};
    for (const char* e : clicks) {
        EXPECT_EQ(Sentence().contains("mistake"), false);
        ClickEdge(e);
    }
    EXPECT_FALSE(Marked("CE"));
    EXPECT_FALSE(Marked("AD"));
    EXPECT_TRUE(Marked("CF"));
    EXPECT_EQ(Counter(), "Step 6 of 8, 2 mistakes");
    const QColor rejected = reasoning_colours::Stroke(TEdgeRole::Rejected);
    EXPECT_GT(CountAlong("CE", rejected), 10);
    EXPECT_GT(CountAlong("AD", rejected), 10);
    EXPECT_TRUE(Sentence().startsWith("C–E, weight 9, joins two trees"))
        << Sentence().toStdString();
    // The rest is graded at once.
    ClickEdge("BC");
    EXPECT_TRUE(Sentence().startsWith("B–C, weight 6, joins two trees, but E–H, weight 5"))
        << Sentence().toStdString();
    form->ShowAnswer1->trigger();
    EXPECT_EQ(Sentence(), "A minimal spanning tree of weight 34 in 8 steps; 3 mistakes: 1 cycle, 2 "
                          "lighter edges; the rest shown.");
}

// An edge on show as chosen, clicked again, is no new step: it is neither
// graded nor counted, whatever the exercise.
TEST_F(PracticeWindowTest, AnEdgeChosenAlreadyClickedAgainCountsForNothing) {
    const struct {
        const char* Name;
        QAction* Feedback;
        QAction* Exercise;
        std::vector<const char*> Clicks; // the last one again at the end
        const char* Counter;             // after the click again
        const char* Edge;                // as the sentence names it
    } cases[] = {
        {"done, feedback at once",
         form->FeedbackTryAgain1,
         form->PerformKruskal1,
         {"BE", "FI"},
         "Step 2 of 8, 0 mistakes",
         "F–I"},
        {"done, the run's edge taken on a mistake",
         form->FeedbackShowRight1,
         form->PerformKruskal1,
         {"AB", "BE"},
         "Step 1 of 8, 1 mistake",
         "B–E"},
        {"done, graded at the end",
         form->FeedbackAtEnd1,
         form->PerformKruskal1,
         {"BE"},
         "Step 1 of 8, 0 mistakes",
         "B–E"},
        {"predicted, the run's own step",
         form->FeedbackTryAgain1,
         form->PredictKruskal1,
         {"AB", "BE"},
         "Predicted 0 of 1",
         "B–E"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Feedback->trigger();
        c.Exercise->trigger();
        // The predicted case clicks only its first edge: the run takes B-E.
        const std::size_t before = c.Exercise == form->PredictKruskal1 ? 1 : c.Clicks.size();
        for (std::size_t i = 0; i < before; ++i)
            ClickEdge(c.Clicks[i]);
        const QStringList report = Report();
        const int marked = MarkedCount();
        ClickEdge(c.Clicks.back());
        EXPECT_EQ(Counter(), c.Counter);
        EXPECT_EQ(Report(), report);
        EXPECT_EQ(MarkedCount(), marked);
        EXPECT_FALSE(Sentence().contains(QStringLiteral("cycle"))) << Sentence().toStdString();
        EXPECT_EQ(Sentence(),
                  QString::fromUtf8(c.Edge) + " is chosen already; click another edge.");
        form->EndExercise1->trigger();
    }
}

TEST_F(PracticeWindowTest, EditingIsGreyedAndClicksGradeWhileOn) {
    form->PerformKruskal1->trigger();
    for (QObject* c : std::initializer_list<QObject*>{
             form->KruskalsBtn, form->PrimsBtn, form->ClearBtn, form->ResetBtn, form->Load1,
             form->Save1, form->Undo1, form->ShowReasoning1, form->PlayerBar})
        EXPECT_FALSE(c->property("enabled").toBool()) << c->objectName().toStdString();
    Release(120, 250); // empty space
    EXPECT_EQ(Graph().Count(), 9) << "no vertex added";
    EXPECT_EQ(OpenPopup(), nullptr);
    form->EndExercise1->trigger();
    EXPECT_TRUE(form->KruskalsBtn->isEnabled());
    EXPECT_TRUE(form->ShowReasoning1->isEnabled());
    EXPECT_TRUE(form->PlayerBar->isEnabled());
    EXPECT_TRUE(form->Load1->isEnabled());
    EXPECT_FALSE(form->PracticeBar1->isVisibleTo(form.get()));
}

TEST_F(PracticeWindowTest, EscapePutsBackTheRunsMarksAndTheWindowPixelForPixel) {
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    PlayWholeRun(form->PrimsBtn);
    const QImage before = form->grab().toImage();
    const QStringList report = Report();
    ASSERT_EQ(MarkedCount(), 8);
    ASSERT_TRUE(Probe().TreeShown());

    form->PerformKruskal1->trigger();
    EXPECT_EQ(MarkedCount(), 0);
    ClickEdge("BE");
    ClickEdge("AD");
    EXPECT_NE(form->grab().toImage(), before);
    ASSERT_NO_FATAL_FAILURE(PressEscape());
    EXPECT_FALSE(form->PracticeBar1->isVisibleTo(form.get()));
    EXPECT_EQ(MarkedCount(), 8);
    EXPECT_EQ(Report(), report);
    EXPECT_TRUE(Probe().TreeShown());
    EXPECT_TRUE(form->grab().toImage() == before) << "the window as it was";
    // Escape is the player's again: it lets the run go, its marks staying.
    ASSERT_NE(form->Run().Player(), nullptr);
    ASSERT_NO_FATAL_FAILURE(PressEscape());
    EXPECT_EQ(form->Run().Player(), nullptr);
    EXPECT_EQ(MarkedCount(), 8);
}

TEST_F(PracticeWindowTest, ASavedAttemptRegradesToTheWindowsVerdicts) {
    form->PerformPrim1->trigger();
    ClickVertex('E');
    for (const char* e : {"EH", "BE", "AD", "AB", "CE", "DE"})
        ClickEdge(e);
    const QString file = FileInFolder(QStringLiteral("attempt.txt"));
    dialogs.attemptAnswers.push_back(file);
    form->SaveAttempt1->trigger();
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const std::string text = saved.readAll().toStdString();
    EXPECT_TRUE(text.starts_with("# Quillet attempt, Prim's run: graph Default.gra, fingerprint " +
                                 GraphFingerprint(Graph()) + "\nstart E\n"))
        << text;
    // Each step's comment holds the window's verdict; grading the file
    // gives the same line for every step.
    const std::vector<std::string> lines =
        GradeAnswer(Graph(), TRunKind::Prim, ParseAnswer(text, TRunKind::Prim));
    ASSERT_EQ(lines.size(), 7u);
    std::size_t at = 0;
    for (std::size_t k = 0; k < 6; ++k) {
        at = text.find("\n# ", at);
        ASSERT_NE(at, std::string::npos);
        at += 3;
        const std::string comment = text.substr(at, text.find('\n', at) - at);
        EXPECT_EQ(comment.substr(0, comment.rfind(", ")), lines[k]);
    }
    EXPECT_EQ(lines[0], "lighter E H 5: B E 3");
    EXPECT_EQ(lines[2], "detached A D 7");
    EXPECT_EQ(lines.back(), "incomplete after 3 of 8 steps, 3 mistakes");
    EXPECT_EQ(Counter(), "Step 3 of 8, 3 mistakes");
}

} // namespace

QUILLET_GTEST_QT_MAIN()
