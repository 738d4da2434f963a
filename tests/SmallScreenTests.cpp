// The window on screens of several sizes, side by side on the offscreen
// platform: a 1024 x 768 projector, a wide desktop screen and an 800 x 600
// one. Switching the reasoning view on keeps the window on its screen, and
// on the projector every part of it stays on the screen.

#include "Editor/ReasoningPanel.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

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
