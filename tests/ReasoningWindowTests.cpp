// View > "Show reasoning" in the window, headless: off, the picture is the
// graph's drawing alone at every position; on, a rejected entry's cycle and
// the dashed entry, and Prim's cut, are where they should be on the picture;
// the panel's rows follow the player; switching mid-run keeps the tree and
// the report.

#include "Editor/PlayerBar.h"
#include "Picture/ReasoningOverlay.h"
#include "Editor/ReasoningPanel.h"
#include "Picture/GraphPainter.h"
#include "Platform/TMemo.h"
#include "support/QtTestMain.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>

#include <string>
#include <vector>

namespace {

// A square with a diagonal. Kruskal's run takes A-B and B-C, skips the
// diagonal A-C (the cycle A-B-C), takes C-D and stops before D-A.
//   A(60,60) --1-- B(260,60)
//   |    \          |
//   5      3        2
//   |          \    |
//   D(60,260) --4-- C(260,260)
class ReasoningWindowTest : public WindowFixture {
protected:
    void SetUp() override {
        StartWindow();
        ASSERT_NO_FATAL_FAILURE(AddGraph(Graph(), SquareCorners(),
                                         {{0, 1, 1}, {1, 2, 2}, {0, 2, 3}, {2, 3, 4}, {3, 0, 5}}));
        form->DrawGraph();
        form->PlayerBar->StepByStepBox->setChecked(true);
    }

    void SetReasoning(bool on) {
        if (form->ShowReasoning1->isChecked() != on)
            form->ShowReasoning1->trigger();
        ASSERT_EQ(form->ShowReasoning1->isChecked(), on);
    }
    int Position() const {
        const TRunPlayer* player = form->Run().Player();
        return player ? player->Position() : -1;
    }
    void StepTo(int position) {
        while (Position() < position) {
            const int before = Position();
            form->PlayerCommand(TRunCommand::StepForward);
            ASSERT_EQ(Position(), before + 1);
        }
    }
    QStringList Report() const { return form->Memo2->Lines(); }

    // The graph's own drawing with the marks it has now, on a fresh picture.
    QImage GraphAlone() const {
        QImage image(DrawingAreaSize, DrawingAreaSize, QImage::Format_RGB32);
        TCanvas canvas(image);
        canvas.FillRect(image.rect());
        PaintGraph(canvas, Graph(), NodeRadius);
        return image;
    }

    // How many pixels of the segment have the colour, and how many have
    // neither it nor white (a line of another colour).
    int CountAlong(QPoint from, QPoint to, const QColor& colour) const {
        int count = 0;
        const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
        for (int k = 0; k <= steps; ++k) {
            const int x = from.x() + (to.x() - from.x()) * k / steps;
            const int y = from.y() + (to.y() - from.y()) * k / steps;
            count += PixelAt(x, y) == (colour.rgb() & 0xFFFFFF);
        }
        return count;
    }
    QString Status(int row) const { return form->ReasoningPanel->CellText(row, 3); }
    int SelectedRow() const {
        const QModelIndexList rows = form->ReasoningPanel->Table->selectionModel()->selectedRows();
        return rows.isEmpty() ? -1 : rows.front().row();
    }
};

// On a window on the screen, whose layout has settled on the wider size:
// switching the view off gives the panel's width back.
TEST_F(ReasoningWindowTest, AShownWindowGivesThePanelsWidthBack) {
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    const QSize plainSize = form->size();
    for (int round = 0; round < 2; ++round) {
        SetReasoning(true);
        QApplication::processEvents();
        EXPECT_GT(form->width(), plainSize.width());
        SetReasoning(false);
        QApplication::processEvents();
        EXPECT_EQ(form->size(), plainSize) << "round " << round;
    }
}

// The window grows to the right by the panel; wherever it stood, it then
// stays on its screen: its right edge within the screen when it fits, else
// its left edge at the screen's left edge. Off again, it keeps its place.
TEST_F(ReasoningWindowTest, GrowingByThePanelKeepsTheWindowOnItsScreen) {
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    const QRect area = form->screen()->availableGeometry();
    const int lefts[] = {area.left(), area.left() + 8, area.left() + area.width() / 2};
    for (const int left : lefts) {
        SCOPED_TRACE("left " + std::to_string(left));
        form->move(left, area.top());
        QApplication::processEvents();
        ASSERT_EQ(form->frameGeometry().left(), left);
        SetReasoning(true);
        QApplication::processEvents();
        const QRect frame = form->frameGeometry();
        EXPECT_GE(frame.left(), area.left());
        if (frame.width() <= area.width()) {
            EXPECT_LE(frame.right(), area.right());
        } else {
            EXPECT_EQ(frame.left(), area.left());
        }
        EXPECT_TRUE(frame.left() == left || frame.right() <= area.right() ||
                    frame.left() == area.left())
            << "moved although it fitted";
        const QPoint grownAt = frame.topLeft();
        SetReasoning(false);
        QApplication::processEvents();
        EXPECT_EQ(form->frameGeometry().topLeft(), grownAt);
    }
}

TEST_F(ReasoningWindowTest, OffThePictureIsTheGraphsDrawingAtEveryPosition) {
    const QSize plainSize = form->size();
    form->KruskalsBtn->click();
    for (int position = 0;; ++position) {
        ASSERT_EQ(Position(), position);
        EXPECT_EQ(Picture(), GraphAlone()) << "position " << position;
        if (form->Run().Player()->AtEnd())
            break;
        form->PlayerCommand(TRunCommand::StepForward);
    }
    EXPECT_EQ(Position(), 4) << "three tree edges and the closing step";
    EXPECT_FALSE(form->ReasoningPanel->isVisible());

    // On and off again at the end: the same picture, report and window.
    const QStringList report = Report();
    SetReasoning(true);
    EXPECT_NE(Picture(), GraphAlone()) << "the reasoning draws nothing at the end";
    SetReasoning(false);
    EXPECT_EQ(Picture(), GraphAlone());
    EXPECT_EQ(Report(), report);
    EXPECT_EQ(form->size(), plainSize);
}

TEST_F(ReasoningWindowTest, ARejectedEntryShowsItsCycleAndIsDashed) {
    SetReasoning(true);
    form->KruskalsBtn->click();
    StepTo(3); // the diagonal, looked at third
    EXPECT_EQ(form->ReasoningPanel->Sentence->text().toStdString(),
              "A–C, weight 3: A and C are already joined by A–B–C (1, 2); it would close the cycle "
              "A–B–C–A, on which it is the heaviest; skipped");

    using namespace reasoning_colours;
    const QColor cycle = Stroke(TEdgeRole::Cycle);
    const QColor rejected = Stroke(TEdgeRole::Rejected);
    // The cycle's tree edges, top and right, wide in the cycle's colour: the
    // whole width across, at points away from labels and discs.
    for (int d = -EmphasisWidth / 2; d <= EmphasisWidth / 2; ++d) {
        EXPECT_EQ(PixelAt(120, 60 + d), cycle.rgb() & 0xFFFFFF) << "top, offset " << d;
        EXPECT_EQ(PixelAt(260 + d, 200), cycle.rgb() & 0xFFFFFF) << "right, offset " << d;
    }
    // The diagonal in the rejected colour, dashed: coloured pixels with gaps.
    const int along = CountAlong({85, 85}, {135, 135}, rejected);
    EXPECT_GT(along, 10);
    EXPECT_LT(along, 45) << "a solid line, not a dashed one";
    // Bottom and left are not on the cycle: thin black, as the graph draws them.
    EXPECT_EQ(CountAlong({100, 260}, {140, 260}, cycle), 0);
    EXPECT_TRUE(IsBlack(120, 260));
    EXPECT_TRUE(IsWhite(120, 262));
    EXPECT_TRUE(IsBlack(60, 200));
    // A, B and C share one tree and its tint; D is alone and plain.
    const QColor tint = Tint(Ring(0));
    for (const QPoint centre : {QPoint(60, 60), QPoint(260, 60), QPoint(260, 260)})
        EXPECT_EQ(PixelAt(centre.x() + 6, centre.y() - 4), tint.rgb() & 0xFFFFFF) << centre.x();
    EXPECT_TRUE(IsWhite(66, 256));
}

TEST_F(ReasoningWindowTest, PanelRowsFollowThePosition) {
    SetReasoning(true);
    EXPECT_TRUE(form->ReasoningPanel->isVisible() || !form->isVisible());
    form->KruskalsBtn->click();
    ASSERT_EQ(form->ReasoningPanel->RowCount(), 5);
    const struct {
        int Position;
        std::vector<const char*> Statuses;
        int Selected;
        int ReportLines;
    } cases[] = {
        {0, {"waiting", "waiting", "waiting", "waiting", "waiting"}, -1, 5},
        {1, {"looking", "waiting", "waiting", "waiting", "waiting"}, 0, 6},
        {3, {"taken", "taken", "looking", "waiting", "waiting"}, 2, 7},
        {4, {"taken", "taken", "skipped: cycle", "looking", "waiting"}, 3, 8},
        // At the end the entry that the run never looked at is not needed.
        {5, {"taken", "taken", "skipped: cycle", "taken", "not needed"}, -1, 10},
        {2, {"taken", "looking", "waiting", "waiting", "waiting"}, 1, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("position " + std::to_string(c.Position));
        const TRunPlayer& player = *form->Run().Player();
        if (c.Position > player.Position())
            StepTo(c.Position);
        while (Position() > c.Position)
            form->PlayerCommand(TRunCommand::StepBack);
        ASSERT_EQ(Position(), c.Position);
        for (int row = 0; row < 5; ++row)
            EXPECT_EQ(Status(row).toStdString(), c.Statuses[static_cast<std::size_t>(row)])
                << "row " << row;
        EXPECT_EQ(SelectedRow(), c.Selected);
        EXPECT_EQ(Report().size(), c.ReportLines);
    }
    EXPECT_EQ(form->ReasoningPanel->CellText(2, 1).toStdString(), "A–C");
    EXPECT_EQ(form->ReasoningPanel->CellText(2, 2), "3");
    form->PlayerCommand(TRunCommand::ToEnd);
    EXPECT_EQ(form->ReasoningPanel->Sentence->text().toStdString(),
              "The tree has 3 edges, N − 1 for 4 vertices, so the run stops; 1 edge after the "
              "last one taken is not looked at");
}

TEST_F(ReasoningWindowTest, SwitchingMidRunKeepsTheTreeAndTheReport) {
    form->KruskalsBtn->click();
    StepTo(2); // A-B and B-C taken
    const QStringList twoEdges = Report();
    const QImage plainPicture = Picture();

    SetReasoning(true);
    EXPECT_EQ(Position(), 2) << "the step that took B-C";
    EXPECT_EQ(Report(), twoEdges);
    EXPECT_EQ(Status(1), "looking");
    EXPECT_NE(Picture(), plainPicture);

    form->PlayerCommand(TRunCommand::StepForward); // the diagonal, skipped
    EXPECT_EQ(Report(), twoEdges);
    EXPECT_EQ(Status(2), "looking");
    form->PlayerCommand(TRunCommand::StepForward); // C-D, taken
    EXPECT_EQ(Report().size(), twoEdges.size() + 1);
    const QStringList threeEdges = Report();

    SetReasoning(false);
    EXPECT_EQ(Position(), 3) << "the third tree edge of the plain run";
    EXPECT_EQ(Report(), threeEdges);
    EXPECT_EQ(Picture(), GraphAlone());
    EXPECT_EQ(form->Run().Playback(), TPlayback::Paused);

    // While playing, the switch keeps playing from the same tree.
    form->PlayerCommand(TRunCommand::ToStart);
    form->PlayerCommand(TRunCommand::PlayPause);
    ASSERT_EQ(form->Run().Playback(), TPlayback::Playing);
    ASSERT_EQ(Position(), 1);
    SetReasoning(true);
    EXPECT_EQ(form->Run().Playback(), TPlayback::Playing);
    EXPECT_EQ(Position(), 1);
    dialogs.timer->RunOut();
    EXPECT_EQ(Position(), 5);
    EXPECT_EQ(form->Run().Playback(), TPlayback::Ended);
    SetReasoning(false);
    EXPECT_EQ(Position(), 4);
    EXPECT_EQ(Picture(), GraphAlone());
}

TEST_F(ReasoningWindowTest, PrimsCutIsDashedAndTheChoiceWide) {
    SetReasoning(true);
    form->PrimsBtn->click();
    StepTo(1); // A-B chosen from the tree of A
    using namespace reasoning_colours;
    const QColor chosen = Stroke(TEdgeRole::Chosen);
    const QColor crossing = Stroke(TEdgeRole::Crossing);
    for (int d = -EmphasisWidth / 2; d <= EmphasisWidth / 2; ++d)
        EXPECT_EQ(PixelAt(120, 60 + d), chosen.rgb() & 0xFFFFFF) << "offset " << d;
    // The diagonal and the left edge cross too: dashed.
    for (const auto& [from, to] : {std::pair{QPoint(85, 85), QPoint(135, 135)},
                                   std::pair{QPoint(60, 100), QPoint(60, 200)}}) {
        const int along = CountAlong(from, to, crossing);
        EXPECT_GT(along, 10) << from.x() << "," << from.y();
        EXPECT_LT(along, std::max(to.x() - from.x(), to.y() - from.y()) - 5);
    }
    // Right and bottom do not cross: thin black.
    EXPECT_TRUE(IsBlack(260, 200));
    EXPECT_TRUE(IsWhite(262, 200));
    // A is in the tree, tinted; B waits outside, plain.
    EXPECT_EQ(PixelAt(66, 56), Tint(Ring(0)).rgb() & 0xFFFFFF);
    EXPECT_TRUE(IsWhite(266, 56));

    const std::vector<std::vector<std::string>> rows = {
        {"A", "in tree", "–", "–"},
        {"B", "outside", "A–B", "1"},
        {"C", "outside", "A–C", "3"},
        {"D", "outside", "A–D", "5"},
    };
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(form->ReasoningPanel->CellText(r, c).toStdString(),
                      rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])
                << "row " << r << " column " << c;
    EXPECT_EQ(SelectedRow(), 1);
    EXPECT_EQ(form->ReasoningPanel->Sentence->text().toStdString(),
              "A–B, weight 1: the lightest of the 3 edges crossing between the tree and the rest; "
              "runner-up A–C, weight 3; B joins the tree");
}

TEST_F(ReasoningWindowTest, StoppingTakesTheOverlayAway) {
    SetReasoning(true);
    form->KruskalsBtn->click();
    StepTo(3);
    ASSERT_NE(Picture(), GraphAlone());
    form->PlayerCommand(TRunCommand::Stop);
    EXPECT_EQ(Picture(), GraphAlone());
    EXPECT_EQ(form->ReasoningPanel->RowCount(), 0);
}

} // namespace

QUILLET_GTEST_QT_MAIN()
