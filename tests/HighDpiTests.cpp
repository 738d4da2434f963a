// The picture on screens of another device pixel ratio: the offscreen
// platform is given three screens side by side, of ratio 1, 2 and 1.5, and
// the window moves between them. Every coordinate stays logical; only the
// picture's resolution follows the screen.

#include "support/WindowFixture.h"

#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

#include <cmath>

namespace {

QScreen* ScreenOfRatio(qreal ratio) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio)
            return screen;
    return nullptr;
}

bool IsDark(const QImage& picture, int x, int y) {
    return qGray(picture.pixel(x, y)) < 128;
}

// A horizontal edge A-B of weight 4 and a diagonal one, A-C of weight 6:
// A(60,60), B(260,60), C(160,200).
class HighDpiTest : public WindowFixture {
protected:
    void SetUp() override {
        StartWindow();
        ASSERT_NO_FATAL_FAILURE(AddGraph(Graph(), {{"A", 60, 60}, {"B", 260, 60}, {"C", 160, 200}},
                                         {{0, 1, 4}, {0, 2, 6}}));
        form->show();
        ASSERT_NE(form->windowHandle(), nullptr);
        MoveTo(1);
        form->DrawGraph();
        atOne = Picture().copy();
    }

    // Moves the window to the screen of that ratio and lets it settle.
    void MoveTo(qreal ratio) {
        QScreen* screen = ScreenOfRatio(ratio);
        ASSERT_NE(screen, nullptr) << "no screen of ratio " << ratio;
        form->windowHandle()->setScreen(screen);
        QApplication::processEvents();
        ASSERT_EQ(form->Image1->devicePixelRatioF(), ratio);
    }

    // Dark device pixels of the picture in the square from (x1, y1) to
    // (x2, y2), logical pixels, both included.
    int DarkIn(int x1, int y1, int x2, int y2) const {
        const QImage& p = Picture();
        const qreal r = p.devicePixelRatio();
        int dark = 0;
        for (int y = static_cast<int>(y1 * r); y < static_cast<int>((y2 + 1) * r); ++y)
            for (int x = static_cast<int>(x1 * r); x < static_cast<int>((x2 + 1) * r); ++x)
                dark += IsDark(p, x, y);
        return dark;
    }

    QImage atOne;
};

TEST_F(HighDpiTest, OnAScreenOfRatioTwoThePictureHasTwiceThePixelsAndIsDrawnAgain) {
    MoveTo(2);
    const QImage& p = Picture();
    EXPECT_EQ(p.size(), QSize(770, 770));
    EXPECT_EQ(p.devicePixelRatio(), 2.0);
    EXPECT_EQ(form->Image1->size(), QSize(385, 385)) << "the widget is logical";
    EXPECT_EQ(form->Image1->ClientRect(), QRect(0, 0, 385, 385));

    // The edge A-B, one logical pixel, is exactly two device rows, at twice
    // the 1x row, away from the label and the vertices.
    for (int x : {90, 120, 220}) {
        ASSERT_TRUE(IsDark(atOne, x, 60));
        ASSERT_FALSE(IsDark(atOne, x, 59));
        ASSERT_FALSE(IsDark(atOne, x, 61));
        for (int dx : {0, 1}) {
            EXPECT_FALSE(IsDark(p, 2 * x + dx, 119)) << x;
            EXPECT_TRUE(IsDark(p, 2 * x + dx, 120)) << x;
            EXPECT_TRUE(IsDark(p, 2 * x + dx, 121)) << x;
            EXPECT_FALSE(IsDark(p, 2 * x + dx, 122)) << x;
        }
    }

    // The vertex box of B: its outline reaches out as far, in logical
    // pixels, as at 1x: dark at the outline's columns, light outside.
    const auto outlineExtent = [](const QImage& picture, int row) {
        // The first and last dark device column in the row, within B's box.
        const qreal r = picture.devicePixelRatio();
        int first = -1;
        int last = -1;
        for (int x = static_cast<int>(245 * r); x < static_cast<int>(276 * r); ++x)
            if (IsDark(picture, x, row)) {
                if (first < 0)
                    first = x;
                last = x;
            }
        return std::pair(first / r, (last + 1) / r); // logical, end excluded
    };
    // Row 66: below the name's box, above the edge's ends.
    const auto [left1, right1] = outlineExtent(atOne, 66);
    const auto [left2, right2] = outlineExtent(p, 2 * 66);
    EXPECT_NEAR(left2, left1, 1.0);
    EXPECT_NEAR(right2, right1, 1.0);

    // Against the 1x picture scaled up: the same strokes, in the same places.
    // Of the device pixels dark at 2x, nearly all lie in a logical pixel that
    // is dark at 1x or next to one; and nearly every dark 1x pixel is dark in
    // at least one of its four device pixels.
    int dark2 = 0;
    int nearDark1 = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            if (!IsDark(p, x, y))
                continue;
            ++dark2;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    const int lx = x / 2 + dx;
                    const int ly = y / 2 + dy;
                    near = lx >= 0 && ly >= 0 && lx < 385 && ly < 385 && IsDark(atOne, lx, ly);
                }
            nearDark1 += near;
        }
    int dark1 = 0;
    int keptAt2 = 0;
    int mixedBlocks = 0; // 2x2 device blocks neither all dark nor all light
    for (int y = 0; y < 385; ++y)
        for (int x = 0; x < 385; ++x) {
            const int inBlock = IsDark(p, 2 * x, 2 * y) + IsDark(p, 2 * x + 1, 2 * y) +
                                IsDark(p, 2 * x, 2 * y + 1) + IsDark(p, 2 * x + 1, 2 * y + 1);
            mixedBlocks += inBlock != 0 && inBlock != 4;
            if (IsDark(atOne, x, y)) {
                ++dark1;
                keptAt2 += inBlock > 0;
            }
        }
    ASSERT_GT(dark1, 500);
    EXPECT_GE(nearDark1, dark2 * 97 / 100) << nearDark1 << " of " << dark2;
    EXPECT_GE(keptAt2, dark1 * 95 / 100) << keptAt2 << " of " << dark1;
    // Drawn at the device's resolution, not blown up: the diagonal edge and
    // the round outlines step by single device pixels.
    EXPECT_GT(mixedBlocks, 100);
}

TEST_F(HighDpiTest, HitTestsAtRatioTwoStayInLogicalPixels) {
    MoveTo(2);
    Release(60, 60);
    ASSERT_NE(OpenPopup(), nullptr);
    EXPECT_TRUE(OpenPopup()->actions().contains(form->EdgeStart)) << "vertex A not hit";
    CloseAnyPopup();

    Release(110, 61);
    ASSERT_NE(OpenPopup(), nullptr);
    EXPECT_TRUE(OpenPopup()->actions().contains(form->Changeweight1)) << "edge A-B not hit";
    CloseAnyPopup();

    AddVertexAt(300, 300);
    const TNode& added = *Graph().Node(Graph().Count() - 1);
    EXPECT_EQ(added.X, 300);
    EXPECT_EQ(added.Y, 300);
    // Drawn where it was put: its outline crosses logical row 300 at x 290.
    EXPECT_GT(DarkIn(289, 299, 291, 301), 0);
    EXPECT_EQ(DarkIn(283, 299, 286, 301), 0);
}

TEST_F(HighDpiTest, BackOnTheFirstScreenThePictureIsAsBeforePixelForPixel) {
    MoveTo(2);
    MoveTo(1);
    EXPECT_EQ(Picture().size(), QSize(385, 385));
    EXPECT_EQ(Picture().devicePixelRatio(), 1.0);
    EXPECT_EQ(Picture(), atOne);
}

TEST_F(HighDpiTest, AtRatioOneAndAHalfALineKeepsOneThicknessAlongItsLength) {
    MoveTo(1.5);
    const QImage& p = Picture();
    EXPECT_EQ(p.size(), QSize(578, 578));
    // Device rows of the edge A-B at each logical column away from its ends
    // and label: the same rows everywhere, not one and two by turns.
    std::vector<int> rows;
    for (int x = 85; x <= 235; x += 5) {
        if (x >= 140 && x <= 180)
            continue; // the label
        std::vector<int> dark;
        for (int y = 80; y < 100; ++y)
            if (IsDark(p, static_cast<int>(x * 1.5), y))
                dark.push_back(y);
        ASSERT_FALSE(dark.empty()) << "no line at " << x;
        if (rows.empty())
            rows = dark;
        EXPECT_EQ(dark, rows) << "at " << x;
    }
    EXPECT_GE(rows.size(), 1U);
    EXPECT_LE(rows.size(), 2U);

    // The steep edge A-C, as wide as a 2-pixel pen: in every device row
    // between its ends and away from its label, 2 or 3 dark pixels (2 over
    // the cosine of its slope, 2.46), never a row of one.
    std::vector<int> widths;
    for (int y = static_cast<int>(80 * 1.5); y < static_cast<int>(180 * 1.5); ++y) {
        if (y >= static_cast<int>(115 * 1.5) && y <= static_cast<int>(145 * 1.5))
            continue; // the label beside the midpoint
        // The line's x at this row, in device pixels, give or take a few.
        const double x = (60 + 100.0 * (y / 1.5 - 60) / 140) * 1.5;
        int dark = 0;
        for (int dx = -6; dx <= 6; ++dx)
            dark += IsDark(p, static_cast<int>(x) + dx, y);
        widths.push_back(dark);
    }
    ASSERT_FALSE(widths.empty());
    EXPECT_EQ(*std::min_element(widths.begin(), widths.end()), 2);
    EXPECT_EQ(*std::max_element(widths.begin(), widths.end()), 3);
}

} // namespace

// Three offscreen screens side by side, of ratio 1, 2 and 1.5.
int main(int argc, char** argv) {
    QTemporaryDir folder;
    const QString config = folder.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens": [
        {"name": "one", "x": 0, "y": 0, "width": 1200, "height": 900, "dpr": 1},
        {"name": "two", "x": 1200, "y": 0, "width": 1200, "height": 900, "dpr": 2},
        {"name": "three", "x": 2400, "y": 0, "width": 1200, "height": 900, "dpr": 1.5}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", folder.path().toLocal8Bit());
    // Recovery copies go to the run's own folder, never the user's.
    qputenv("XDG_STATE_HOME", folder.path().toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
