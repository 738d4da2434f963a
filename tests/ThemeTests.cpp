// View > Theme: Classic is the picture as it always was, the others are
// drawn in their own colours, widths and patterns, and the choice is kept
// for the next start. Settings go to the run's own folder (the test main's).

#include "Editor/ThemeChooser.h"
#include "Picture/GraphPainter.h"
#include "Platform/TMemo.h"
#include "support/QtTestMain.h"
#include "support/WindowFixture.h"

#include <QActionGroup>
#include <QSettings>

#include <set>
#include <string>

namespace {

class ThemeChoice : public WindowFixture {
protected:
    void SetUp() override {
        QSettings().remove(QString::fromLatin1(TThemeChooser::SettingsKey));
        StartWindow();
    }
    void TearDown() override {
        WindowFixture::TearDown();
        QSettings().remove(QString::fromLatin1(TThemeChooser::SettingsKey));
    }

    QImage PictureNow() const { return Picture().copy(); }

    // The dashes along a row or column of the picture: how often the pixels
    // turn from black to not black.
    int Turns(QPoint from, QPoint to) const {
        int turns = 0;
        bool black = IsBlack(from.x(), from.y());
        const QPoint step((to.x() > from.x()) - (to.x() < from.x()),
                          (to.y() > from.y()) - (to.y() < from.y()));
        for (QPoint p = from; p != to; p += step) {
            const bool now = IsBlack(p.x(), p.y());
            turns += now != black;
            black = now;
        }
        return turns;
    }
};

TEST_F(ThemeChoice, ClassicIsThePictureAsBeforeAndComesBack) {
    EXPECT_TRUE(form->ThemeClassic1->isChecked());
    ASSERT_NO_FATAL_FAILURE(AddSquareWithDiagonal());
    PlayWholeRun(form->KruskalsBtn);
    const QImage classic = PictureNow();
    for (QAction* other : {form->ThemeProjector1, form->ThemeDark1, form->ThemeHighContrast1}) {
        other->trigger();
        EXPECT_FALSE(PictureNow() == classic) << other->text().toStdString();
        form->ThemeClassic1->trigger();
        EXPECT_TRUE(PictureNow() == classic) << "after " << other->text().toStdString();
    }
}

TEST_F(ThemeChoice, KeptForTheNextStart) {
    ASSERT_NO_FATAL_FAILURE(AddSquareWithDiagonal());
    form->ThemeDark1->trigger();
    EXPECT_EQ(PixelAt(2, 2), 0x1E1E1Eu);
    form.reset();
    StartWindow();
    EXPECT_TRUE(form->ThemeDark1->isChecked());
    EXPECT_FALSE(form->ThemeClassic1->isChecked());
    EXPECT_EQ(PixelAt(2, 2), 0x1E1E1Eu) << "the dark ground did not come back";
    EXPECT_NE(form->Memo2->palette().color(QPalette::Base), QColor(Qt::white));
}

TEST_F(ThemeChoice, HighContrastHasNoColourAndDashesTheTree) {
    ASSERT_NO_FATAL_FAILURE(AddSquareWithDiagonal());
    form->ThemeHighContrast1->trigger();
    PlayWholeRun(form->KruskalsBtn);
    const QImage shown = PictureNow();
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            EXPECT_TRUE(c.red() == c.green() && c.green() == c.blue())
                << "colour at " << x << "," << y;
            if (HasFailure())
                return;
        }
    // Top (A-B, tree) is dashed; left (D-A, not in the tree) is solid.
    EXPECT_GE(Turns({80, 60}, {140, 60}), 2);
    EXPECT_EQ(Turns({60, 80}, {60, 140}), 0);
}

TEST_F(ThemeChoice, ProjectorLinesAreWider) {
    ASSERT_NO_FATAL_FAILURE(AddSquareWithDiagonal());
    const auto blackAcross = [this](int x) {
        int black = 0;
        for (int d = -6; d <= 6; ++d)
            black += IsBlack(x + d, 110); // the left edge, D-A, away from labels
        return black;
    };
    const int classic = blackAcross(60);
    form->ThemeProjector1->trigger();
    EXPECT_GT(blackAcross(60), classic);
}

// Two entries side by side whose labels fall on the same pixels at their
// middles, and a third whose middle lies under a vertex.
TEST(WeightLabels, SpreadOffEachOtherAndTheDiscs) {
    TGraphList graph;
    ASSERT_NO_FATAL_FAILURE(AddGraph(graph,
                                     {{"A", 100, 100},
                                      {"B", 300, 100},
                                      {"C", 100, 104},
                                      {"D", 300, 104},
                                      {"E", 200, 250},
                                      {"F", 200, 330}},
                                     {{0, 1, 12}, {2, 3, 34}, {4, 5, 7}}));
    ASSERT_TRUE(graph.AddNode("G", 196, 290));
    QImage image(DrawingAreaSize, DrawingAreaSize, QImage::Format_RGB32);
    TCanvas canvas(image);
    const QStringList weights{"12", "34", "7"};
    const auto boxes = [&](bool spread) {
        std::vector<QRect> out;
        const std::vector<QPoint> corners = WeightLabelCorners(canvas, graph, 10, spread);
        for (std::size_t i = 0; i < corners.size(); ++i)
            out.push_back(canvas.TextRect(corners[i].x(), corners[i].y(), weights[int(i)]));
        return out;
    };
    const std::vector<QRect> middle = boxes(false);
    ASSERT_EQ(middle.size(), 3u);
    ASSERT_TRUE(middle[0].intersects(middle[1])) << "the fixture's labels do not meet";
    const std::vector<QRect> spread = boxes(true);
    ASSERT_EQ(spread.size(), 3u);
    EXPECT_EQ(spread[0], middle[0]) << "a label with room moved";
    EXPECT_FALSE(spread[0].intersects(spread[1]));
    for (int i = 0; i < graph.Count(); ++i) {
        const TNode& n = *graph.Node(i);
        const QRect disc(QPoint(n.X - 10, n.Y - 10), QPoint(n.X + 10, n.Y + 10));
        for (const QRect& box : spread)
            EXPECT_FALSE(box.intersects(disc)) << "a label on vertex " << graph.Get(i);
    }
}

} // namespace

QUILLET_GTEST_QT_MAIN()
