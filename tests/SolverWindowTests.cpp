#include "Platform/TMemo.h"
#include "support/QtTestMain.h"
#include "support/WindowFixture.h"

#include <QPushButton>

namespace {

// A square with a diagonal. The three lightest edges, top, right and
// bottom, form the tree; left and the diagonal stay thin.
//   A(60,60) --1-- B(260,60)
//   |  \            |
//   4    5          2
//   |        \      |
//   D(60,260) --3-- C(260,260)
class SolverWindowTest : public WindowFixture {
protected:
    void SetUp() override {
        StartWindow();
        AddSquareWithDiagonal();
    }

    // Black pixels across a horizontal edge at column x, or across a
    // vertical edge at row y, within 4 pixels of the line.
    int WidthOfHorizontalEdge(int x, int lineY) const {
        int black = 0;
        for (int y = lineY - 4; y <= lineY + 4; ++y)
            black += IsBlack(x, y);
        return black;
    }
    int WidthOfVerticalEdge(int lineX, int y) const {
        int black = 0;
        for (int x = lineX - 4; x <= lineX + 4; ++x)
            black += IsBlack(x, y);
        return black;
    }

    struct EdgeWidths {
        int top, right, bottom, left;
    };
    EdgeWidths Widths() const {
        // Sampled away from the labels at the midpoints and the vertex discs.
        return {WidthOfHorizontalEdge(100, 60), WidthOfVerticalEdge(260, 100),
                WidthOfHorizontalEdge(100, 260), WidthOfVerticalEdge(60, 220)};
    }

    QStringList Report() const { return form->Memo2->Lines(); }
    ScriptedStepTimer& Timer() const { return *dialogs.timer; }
};

} // namespace

TEST_F(SolverWindowTest, KruskalMarksTheTreeOneEdgePerIntervalAndReports) {
    std::vector<EdgeWidths> seen;
    std::vector<qsizetype> lines;
    Probe().Modified() = true;
    form->KruskalsBtn->click();
    // The header and the first tree edge at once, then one edge per interval.
    do {
        seen.push_back(Widths());
        lines.push_back(Report().size());
        EXPECT_FALSE(Probe().TreeShown()) << "set only at the end";
    } while (Timer().Fire() && Timer().active);

    EXPECT_EQ(Timer().starts, (std::vector<int>{1000})) << "one second per step by default";
    EXPECT_EQ(Timer().fired, 3);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].top, 3);
    EXPECT_EQ(seen[0].right, 1);
    EXPECT_EQ(seen[1].right, 3);
    EXPECT_EQ(seen[1].bottom, 1);
    EXPECT_EQ(seen[2].bottom, 3);
    EXPECT_EQ(lines, (std::vector<qsizetype>{6, 7, 8}));

    const EdgeWidths after = Widths();
    EXPECT_EQ(after.top, 3);
    EXPECT_EQ(after.right, 3);
    EXPECT_EQ(after.bottom, 3);
    EXPECT_EQ(after.left, 1);
    EXPECT_EQ(Report(),
              (QStringList{"4 vertices", "5 edges", "Total weight: 15", "-------------------",
                           "Minimal Spanning tree (Kruskal's Algorithm):",
                           "(Connect  A to  B, Weight 1)", "(Connect  B to  C, Weight 2)",
                           "(Connect  C to  D, Weight 3)", "      Edges: 3", "      Weight: 6"}));
    EXPECT_EQ(form->Memo2->Text(), Report().join("\r\n") + "\r\n");
    EXPECT_FALSE(Timer().active);
    EXPECT_TRUE(Probe().TreeShown());
    EXPECT_TRUE(Probe().Modified()) << "a run leaves Modified as it was";
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(SolverWindowTest, PrimMarksOnlyTheChosenEntriesAndLeavesModifiedAlone) {
    // A second entry, C to B, lies beside B to C; Prim's run marks only the
    // entry it chose.
    Graph().AddEdge(Graph().Node(2), Graph().Node(1), 9);
    form->PrimsBtn->click();
    EXPECT_EQ(Timer().RunOut(), 3);

    EXPECT_EQ(Report(),
              (QStringList{"4 vertices", "6 edges", "Total weight: 24", "-------------------",
                           "Minimal Spanning tree (Prim's Algorithm):", "Connect A to B, Weight 1",
                           "Connect B to C, Weight 2", "Connect C to D, Weight 3", "      Edges: 3",
                           "      Weight: 6"}));
    EXPECT_EQ(Graph().Node(1)->Edges.at(0).InTree, 1) << "B to C";
    EXPECT_EQ(Graph().Node(2)->Edges.at(1).InTree, 0) << "C to B";
    EXPECT_TRUE(Probe().TreeShown());
    EXPECT_FALSE(Probe().Modified());
}

TEST_F(SolverWindowTest, ANewRunStartsFromAClearedPictureAndPanel) {
    form->KruskalsBtn->click();
    Timer().RunOut();
    // Cut the tree in two: the next run finds a different tree.
    Graph().DeleteNodeAt(1);
    form->KruskalsBtn->click();
    // As the first interval begins:
    const EdgeWidths first = Widths();
    EXPECT_EQ(first.top, 0) << "A-B went with B";
    EXPECT_EQ(first.bottom, 3) << "C-D is the lightest edge left";
    EXPECT_EQ(first.left, 1) << "marks of the first run are gone";
    EXPECT_EQ(Report().first(), "3 vertices");
    EXPECT_EQ(Report().count("-------------------"), 1);
}

TEST_F(SolverWindowTest, WhileAnEdgeIsDrawnClearingAndNewRunsLeaveNoStaleTreeLines) {
    // An edge is being drawn from A, so the picture is painted over rather
    // than cleared; taking marks away must still show.
    Release(60, 60);
    Choose(form->EdgeStart);
    ASSERT_TRUE(Probe().MakingEdge());

    form->KruskalsBtn->click();
    Timer().RunOut();
    EXPECT_EQ(Widths().top, 3);
    form->ClearBtn->click();
    const EdgeWidths cleared = Widths();
    EXPECT_EQ(cleared.top, 1);
    EXPECT_EQ(cleared.right, 1);
    EXPECT_EQ(cleared.bottom, 1);

    form->KruskalsBtn->click();
    Timer().RunOut();
    Graph().Node(0)->Edges.at(0).Weight = 10; // A-B now heaviest: left joins the tree instead
    form->KruskalsBtn->click();
    EXPECT_EQ(Widths().top, 1) << "A-B is no longer in the tree";
    Timer().RunOut();
    EXPECT_EQ(Widths().left, 3);
    EXPECT_EQ(Widths().top, 1);
    EXPECT_FALSE(Probe().MakingEdge()) << "the first run ended the pending edge";
}

TEST_F(WindowFixture, BothRunsOnAnEmptyGraphReportNothingFound) {
    StartWindow();
    for (QPushButton* button : {form->KruskalsBtn, form->PrimsBtn}) {
        Probe().TreeShown() = false;
        button->click();
        const QStringList lines = form->Memo2->Lines();
        ASSERT_EQ(lines.size(), 7) << lines.join('|').toStdString();
        EXPECT_EQ(lines[0], "0 vertices");
        EXPECT_EQ(lines[5], "      Edges: 0");
        EXPECT_EQ(lines[6], "      Weight: 0");
        EXPECT_TRUE(Probe().TreeShown());
    }
    EXPECT_TRUE(dialogs.errors.empty());
    EXPECT_TRUE(dialogs.timer->starts.empty()) << "nothing to wait for";
}

QUILLET_GTEST_QT_MAIN()
