// The window on screens of several sizes, side by side on the offscreen
// platform: a 1024 x 768 projector, a wide desktop screen and an 800 x 600
// one. Switching the reasoning view on keeps the window on its screen, and
// on the projector every part of it stays on the screen. On a screen whose
// free area is shorter than the window, the client scrolls and every
// control can be reached.

#include "Editor/ReasoningPanel.h"
#include "Editor/TiesPanel.h"
#include "Platform/TMemo.h"
#include "support/WindowFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <optional>
#include <string>

namespace {

struct ScreenCase {
    const char* name;
    bool panelNarrowed; // the panel's full width does not fit, a narrower one does
    bool fits;          // the grown window fits the screen's width
};

class SmallScreenTest : public WindowFixture, public ::testing::WithParamInterface<ScreenCase> {
protected:
    QScreen* Screen() const {
        for (QScreen* screen : QGuiApplication::screens())
            if (screen->name() == QLatin1String(GetParam().name))
                return screen;
        return nullptr;
    }

    // The window started and shown on the screen, centred there as at start-up.
    void ShowOn(QScreen* screen) {
        StartWindow();
        form->setScreen(screen);
        form->move(screen->availableGeometry().topLeft());
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        QRect frame = form->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        form->move(frame.topLeft());
        QApplication::processEvents();
        ASSERT_EQ(form->screen(), screen);
    }
};

TEST_P(SmallScreenTest, TheReasoningViewKeepsTheWindowOnItsScreen) {
    QScreen* screen = Screen();
    ASSERT_NE(screen, nullptr) << "the platform has no screen " << GetParam().name;
    const QRect area = screen->availableGeometry();
    ShowOn(screen);
    const QSize plain = form->size();

    form->ShowReasoning1->trigger();
    QApplication::processEvents();
    const QRect frame = form->frameGeometry();
    EXPECT_GE(frame.left(), area.left());
    EXPECT_EQ(frame.right() <= area.right(), GetParam().fits)
        << frame.right() << " " << area.right();
    const int panel = form->ReasoningPanel->width();
    if (GetParam().panelNarrowed) {
        EXPECT_LT(panel, 336);
        EXPECT_GE(panel, 220);
    } else {
        EXPECT_EQ(panel, 336);
    }
    // Every part of the window on the screen where the window fits it.
    if (GetParam().fits) {
        for (QWidget* part :
             form->centralWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!part->isVisible())
                continue;
            SCOPED_TRACE(part->objectName().toStdString() + " " + part->metaObject()->className());
            const QRect global(part->mapToGlobal(QPoint(0, 0)), part->size());
            EXPECT_TRUE(area.contains(global)) << global.x() << "," << global.y() << " "
                                               << global.width() << "x" << global.height();
        }
    }

    // Off again: the plain size and the full panel for the next time.
    form->ShowReasoning1->trigger();
    QApplication::processEvents();
    EXPECT_EQ(form->size(), plain);
}

const ScreenCase screens[] = {
    {"projector", true, true},
    {"wide", false, true},
    {"small", false, false},
};

INSTANTIATE_TEST_SUITE_P(, SmallScreenTest, ::testing::ValuesIn(screens),
                         [](const auto& info) { return std::string(info.param.name); });

struct FitCase {
    const char* name;
    const char* screen;
    std::optional<QRect> area; // the free area a desktop's panels leave; the screen's own without
    bool scrolls;
};

class ScreenFitTest : public WindowFixture, public ::testing::WithParamInterface<FitCase> {
protected:
    static QScreen* ScreenNamed(const char* name) {
        for (QScreen* screen : QGuiApplication::screens())
            if (screen->name() == QLatin1String(name))
                return screen;
        return nullptr;
    }

    // Every control of the client: the buttons, the panels, the picture,
    // the bars and the about line.
    std::vector<QWidget*> Controls() const {
        std::vector<QWidget*> controls;
        QWidget* client = form->Memo1->parentWidget();
        for (QWidget* w : client->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(client))
                continue;
            if (qobject_cast<QAbstractButton*>(w) || w->parentWidget() == client)
                controls.push_back(w);
        }
        return controls;
    }

    // Each control scrolled into view (when the client scrolls) lies whole
    // on the part of the window that shows, and that on the free area.
    void ExpectEveryControlReachable(const QRect& area) {
        QScrollArea* scroll = Probe().ScreenFit().ScrollArea();
        const QWidget* shown = scroll ? scroll->viewport() : form->centralWidget();
        for (QWidget* control : Controls()) {
            SCOPED_TRACE(control->objectName().toStdString() + " " +
                         control->metaObject()->className());
            if (scroll) {
                scroll->ensureWidgetVisible(control, 0, 0);
                QApplication::processEvents();
            }
            const QRect view(shown->mapToGlobal(QPoint(0, 0)), shown->size());
            const QRect global(control->mapToGlobal(QPoint(0, 0)), control->size());
            // Whole, or as much as the view holds of a control larger than it.
            const bool larger = global.width() > view.width() || global.height() > view.height();
            EXPECT_TRUE(larger ? view.intersected(global).size() ==
                                     global.size().boundedTo(view.size())
                               : view.contains(global))
                << global.x() << "," << global.y() << " " << global.width() << "x"
                << global.height() << " outside " << view.x() << "," << view.y() << " "
                << view.width() << "x" << view.height();
            EXPECT_TRUE(area.contains(view));
        }
    }
};

TEST_P(ScreenFitTest, OnAShortScreenTheClientScrollsAndEveryControlIsReached) {
    QScreen* screen = ScreenNamed(GetParam().screen);
    ASSERT_NE(screen, nullptr);
    const QRect area = GetParam().area.value_or(screen->availableGeometry());
    StartWindow();
    if (GetParam().area)
        Probe().ScreenFit().AvailableArea = [&] { return area; };
    // A square of ties after Kruskal's run: the ties lines and buttons show.
    TGraphList& g = Graph();
    const QPoint square[] = {{60, 60}, {260, 60}, {260, 260}, {60, 260}};
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(g.AddNode(std::string(1, char('A' + i)), square[i].x(), square[i].y()));
    for (int i = 0; i < 4; ++i)
        g.AddEdge(g.Node(i), g.Node((i + 1) % 4), 1);
    PlayWholeRun(form->KruskalsBtn);
    ASSERT_TRUE(form->TiesPanel1->AnotherTreeBtn->isVisibleTo(form.get()));

    form->setScreen(screen);
    form->move(screen->geometry().topLeft());
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QApplication::processEvents();
    ASSERT_EQ(form->screen(), screen);

    QScrollArea* scroll = Probe().ScreenFit().ScrollArea();
    EXPECT_EQ(scroll != nullptr, GetParam().scrolls);
    const QRect frame = form->frameGeometry();
    EXPECT_TRUE(area.contains(frame))
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    if (!scroll) {
        // As on any screen tall enough: the client is the central widget, whole.
        EXPECT_EQ(form->centralWidget(), form->Memo1->parentWidget());
        EXPECT_EQ(form->centralWidget()->size(), QSize(784, 702));
    } else {
        EXPECT_EQ(scroll->widget(), form->Memo1->parentWidget());
        EXPECT_EQ(frame.bottom(), area.bottom()) << "as tall as the area lets it be";
        // Only the height scrolls where the area is wide enough for the
        // client and the scroll bar.
        const int bar = scroll->verticalScrollBar()->width();
        const int frameWidth = frame.width() - form->width();
        const bool wide = area.width() >= 784 + bar + frameWidth;
        EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
        EXPECT_EQ(scroll->horizontalScrollBar()->isVisible(), !wide);
        if (wide) {
            EXPECT_EQ(form->Memo1->parentWidget()->size(), QSize(784, 702));
        }
    }
    ExpectEveryControlReachable(area);

    // The reasoning view on: its panel can be reached too, where the width fits.
    if (area.width() >= 1024) {
        form->ShowReasoning1->trigger();
        QApplication::processEvents();
        ASSERT_TRUE(form->ReasoningPanel->isVisible());
        const QRect grown = form->frameGeometry();
        EXPECT_TRUE(area.contains(grown))
            << grown.x() << "," << grown.y() << " " << grown.width() << "x" << grown.height();
        ExpectEveryControlReachable(area);
        form->ShowReasoning1->trigger();
        QApplication::processEvents();
    }
}

using MaximizedFitTest = ScreenFitTest; // its helpers, without a case

TEST_F(MaximizedFitTest, AMaximizedWindowOnAShortScreenScrollsAndKeepsItsSize) {
    QScreen* screen = ScreenNamed("small");
    ASSERT_NE(screen, nullptr);
    StartWindow();
    form->setScreen(screen);
    form->move(screen->geometry().topLeft());
    form->showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QApplication::processEvents();
    ASSERT_TRUE(form->isMaximized());
    ASSERT_NE(Probe().ScreenFit().ScrollArea(), nullptr);
    // The size is the system's: the whole free area, not the fit's.
    EXPECT_EQ(form->frameGeometry(), screen->availableGeometry());
    ExpectEveryControlReachable(screen->availableGeometry());
}

const FitCase fitCases[] = {
    // Tall enough: the window exactly as always.
    {"wide", "wide", std::nullopt, false},
    {"projectorUnderAPanel", "projector", QRect(0, 30, 1024, 738), false},
    // A 30-pixel panel above and a 48-pixel dock below.
    {"projectorUnderAPanelAndADock", "projector", QRect(0, 30, 1024, 690), true},
    {"small", "small", std::nullopt, true},
};

INSTANTIATE_TEST_SUITE_P(, ScreenFitTest, ::testing::ValuesIn(fitCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

// Three screens side by side: the offscreen platform reads them from a file.
int main(int argc, char** argv) {
    QTemporaryDir folder;
    const QString config = folder.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 2;
    file.write(R"({"screens": [
        {"name": "projector", "x": 0, "y": 0, "width": 1024, "height": 768,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "wide", "x": 1024, "y": 0, "width": 1920, "height": 1200,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "small", "x": 2944, "y": 0, "width": 800, "height": 600,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    QTemporaryDir state;
    qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
