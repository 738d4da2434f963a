// View > Theme: Classic is the picture as it always was, the others are
// drawn in their own colours, widths and patterns, and the choice is kept
// for the next start. Settings go to the run's own folder (the test main's).

#include "Editor/ThemeChooser.h"
#include "Picture/GraphPainter.h"
#include "Picture/GraphPicture.h"
#include "Picture/PictureTheme.h"
#include "Picture/ReasoningOverlay.h"
#include "support/GraphTable.h"
#include "Platform/TMemo.h"
#include "support/QtTestMain.h"
#include "support/WindowFixture.h"

#include <QActionGroup>
#include <QLabel>
#include <QSettings>

#include <algorithm>
#include <array>
#include <cmath>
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

// WCAG's contrast ratio of two colours (1 to 21).
double Contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Every line of text on the window's own ground (the labels: the status
// line, the player's step, the about line) reads at WCAG's 4.5:1 or better
// in every theme, and Classic keeps the about line's blue.
TEST_F(ThemeChoice, TheLabelsReadOnTheirGroundInEveryTheme) {
    const QColor classicLink = form->StaticText1->palette().color(QPalette::WindowText);
    for (QAction* theme : {form->ThemeClassic1, form->ThemeProjector1, form->ThemeDark1,
                           form->ThemeHighContrast1, form->ThemeClassic1}) {
        theme->trigger();
        SCOPED_TRACE(theme->text().toStdString());
        const QColor ground = form->centralWidget()->palette().color(QPalette::Window);
        for (const QLabel* label : form->centralWidget()->findChildren<QLabel*>()) {
            if (label->text().isEmpty() || !label->isEnabled() || label->autoFillBackground())
                continue;
            EXPECT_GE(Contrast(label->palette().color(QPalette::WindowText), ground), 4.5)
                << label->text().toStdString();
        }
    }
    EXPECT_EQ(form->StaticText1->palette().color(QPalette::WindowText), classicLink);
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

// What a line looks like without its colour: along a row, how thick its ink
// is across, how many gaps it has and how long its longest dash is. Ink is
// anything that stands out from the picture's ground.
struct LineLook {
    int Thickness = 0;
    int Gaps = 0;
    int LongestDash = 0;
};

LineLook LookAlong(const QImage& picture, int y, int fromX, int toX) {
    const int ground = qGray(picture.pixel(1, 1));
    const auto ink = [&](int x, int yy) {
        return std::abs(qGray(picture.pixel(x, yy)) - ground) > 60;
    };
    LineLook look;
    int dash = 0;
    bool before = true;
    for (int x = fromX; x <= toX; ++x) {
        int across = 0;
        for (int d = -8; d <= 8; ++d)
            across += ink(x, y + d);
        look.Thickness = std::max(look.Thickness, across);
        const bool on = across > 0;
        if (on) {
            look.LongestDash = std::max(look.LongestDash, ++dash);
        } else {
            look.Gaps += before && x > fromX;
            dash = 0;
        }
        before = on;
    }
    return look;
}

bool TellApart(const LineLook& a, const LineLook& b) {
    return std::abs(a.Thickness - b.Thickness) >= 2 || (a.Gaps == 0) != (b.Gaps == 0) ||
           std::abs(a.LongestDash - b.LongestDash) >= 4;
}

// Four level entries, one in each role of the reasoning view, on a tree
// whose own lines lie under two of them; a join of two trees among the
// vertices, a third tree beside them.
struct OverlayFixture {
    TGraphList Graph;
    TReasoningFrame Frame;
    static constexpr std::array<TEdgeRole, 4> Roles = {TEdgeRole::Taken, TEdgeRole::Cycle,
                                                       TEdgeRole::Rejected, TEdgeRole::Crossing};
    static int Row(std::size_t i) { return 50 + 80 * static_cast<int>(i); }

    OverlayFixture() {
        std::vector<VertexAt> vertices;
        std::vector<EdgeOf> edges;
        static const char* names[] = {"A", "B", "C", "D", "E", "F", "G", "H"};
        for (std::size_t i = 0; i < Roles.size(); ++i) {
            vertices.push_back({names[2 * i], 30, Row(i)});
            vertices.push_back({names[2 * i + 1], 350, Row(i)});
            edges.push_back(
                {static_cast<int>(2 * i), static_cast<int>(2 * i + 1), static_cast<int>(i + 1)});
        }
        AddGraph(Graph, vertices, edges);
        for (std::size_t i = 0; i < Roles.size(); ++i) {
            Frame.Edges.push_back({{static_cast<int>(2 * i), 0}, Roles[i]});
            // The taken entry and the cycle's lie on the tree already.
            Graph.Node(static_cast<int>(2 * i))->Edges[0].InTree =
                Roles[i] == TEdgeRole::Taken || Roles[i] == TEdgeRole::Cycle;
        }
        // A and B join (A's tree the lower); C and D are a tree of their own.
        Frame.Groups = {0, 1, 2, 2, -1, -1, -1, -1};
        Frame.LowerGroup = 0;
        Frame.JoinedGroup = 1;
    }

    QImage Painted(TThemeKind kind) const {
        QImage picture(DrawingAreaSize, DrawingAreaSize, QImage::Format_RGB32);
        picture.fill(Qt::white);
        TCanvas canvas(picture);
        const TPictureTheme theme = PictureTheme(kind);
        PaintWindowPicture(canvas, Graph, NodeRadius, &Frame, {}, &theme);
        return picture;
    }
};

// In high contrast every role of the overlay and every ring of a join is told
// by its pattern or width alone, and nothing is in colour.
TEST(ThemeOverlay, HighContrastTellsEachRoleAndEachRingByItsPattern) {
    const OverlayFixture f;
    const QImage picture = f.Painted(TThemeKind::HighContrast);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            ASSERT_TRUE(c.red() == c.green() && c.green() == c.blue()) << x << "," << y;
        }
    std::vector<LineLook> looks;
    for (std::size_t i = 0; i < f.Roles.size(); ++i)
        // From past the left disc to before the weight in the middle.
        looks.push_back(LookAlong(picture, f.Row(i), 50, 160));
    const char* names[] = {"taken", "cycle", "rejected", "cut"};
    EXPECT_EQ(looks[0].Gaps, 0) << "the entry taken is not solid";
    for (std::size_t a = 0; a < looks.size(); ++a)
        for (std::size_t b = a + 1; b < looks.size(); ++b)
            EXPECT_TRUE(TellApart(looks[a], looks[b]))
                << names[a] << " and " << names[b] << " look alike: thickness "
                << looks[a].Thickness << "/" << looks[b].Thickness << ", gaps " << looks[a].Gaps
                << "/" << looks[b].Gaps << ", dash " << looks[a].LongestDash << "/"
                << looks[b].LongestDash;

    // The rings at the top of A (lower tree of the join), B (the joined
    // tree) and C (a tree of its own): across each, and around it.
    const auto ring = [&](int x, int y) {
        LineLook look;
        const int top = y - NodeRadius - RingGap;
        for (int d = -4; d <= 4; ++d)
            look.Thickness += qGray(picture.pixel(x, top + d)) < 128;
        const int r = NodeRadius + RingGap;
        bool before = true;
        for (int step = 0; step < 360; ++step) {
            const double a = step * 3.14159265 / 180;
            bool on = false;
            for (int dr = -1; dr <= 1 && !on; ++dr) {
                const int px = x + static_cast<int>(std::lround((r + dr) * std::cos(a)));
                const int py = y + static_cast<int>(std::lround((r + dr) * std::sin(a)));
                on = qGray(picture.pixel(px, py)) < 128;
            }
            look.Gaps += before && !on;
            before = on;
        }
        return look;
    };
    const LineLook lower = ring(30, f.Row(0));
    const LineLook joined = ring(350, f.Row(0));
    const LineLook other = ring(30, f.Row(1));
    EXPECT_GT(lower.Thickness, other.Thickness) << "the lower tree's ring is not wider";
    EXPECT_EQ(lower.Gaps, 0);
    EXPECT_GT(joined.Gaps, 2) << "the joined tree's ring is not dashed";
    EXPECT_EQ(other.Gaps, 0);
}

// On Dark the overlay's weight boxes and the rings' ground are dark, as the
// picture is; in Classic the same places are light.
TEST(ThemeOverlay, DarkHasNoWhiteBoxesOnItsDarkPicture) {
    const OverlayFixture f;
    for (const TThemeKind kind : {TThemeKind::Classic, TThemeKind::Dark}) {
        const QImage picture = f.Painted(kind);
        const bool dark = kind == TThemeKind::Dark;
        SCOPED_TRACE(dark ? "dark" : "classic");
        QImage probe(1, 1, QImage::Format_RGB32);
        TCanvas measure(probe);
        const TPictureTheme theme = PictureTheme(kind);
        if (dark)
            UseThemeText(measure, theme);
        const std::vector<QPoint> corners =
            WeightLabelCorners(measure, f.Graph, NodeRadius, theme.SpreadLabels);
        ASSERT_EQ(corners.size(), f.Roles.size());
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const int grey = qGray(picture.pixel(corners[i] + QPoint(1, 1)));
            EXPECT_EQ(grey < 100, dark) << "weight box " << i << " grey " << grey;
        }
        // Between A's disc and its ring.
        const int gap = qGray(picture.pixel(30, f.Row(0) - NodeRadius - 1));
        EXPECT_EQ(gap < 100, dark) << "ring ground grey " << gap;
    }
}

} // namespace

QUILLET_GTEST_QT_MAIN()
