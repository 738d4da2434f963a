// The window's controls as the user meets them: where each one stands, its
// size and caption, the menus' captions in order, and the order in which Tab
// visits the controls. With the reasoning view off the window is its plain
// self; the view adds its panel on the right and moves nothing else.

#include "Editor/PlayerBar.h"
#include "Editor/ReasoningPanel.h"
#include "Editor/TiesPanel.h"
#include "Platform/TImage.h"
#include "Platform/TMemo.h"
#include "WindowTestSupport.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <ostream>
#include <vector>

using namespace window_test;

namespace {

// One row of the expected layout. The widget belongs to the form and is only borrowed here, so a
// row must not outlive the window. The name serves the failure trace alone, and the place is
// relative to the widget's parent.
struct Control {
    const char* name;
    QWidget* widget;
    QRect place; // in the client area, below the menu bar
    QString caption;
};

// Tries the widget kinds in turn. QAbstractButton covers push buttons and check boxes alike. A
// memo answers with its first line, and value(0) gives an empty string when it has none. Any other
// kind falls through to an empty caption, which is what the table expects of the picture and the
// panels.
QString CaptionOf(const QWidget* w) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (const auto* memo = qobject_cast<const TMemo*>(w))
        return memo->Lines().value(0);
    return {};
}

// Every ampersand is dropped, so "&File" and "File" compare equal and a change of mnemonic does
// not break the menu tests. A separator becomes "-" so that its position in the list is tested
// too.
QString Plain(const QAction* action) {
    return action->isSeparator() ? QStringLiteral("-") : QString(action->text()).remove('&');
}

// Goes one level deep: a submenu adds its own title and not its entries. Hidden or disabled
// actions are listed as well, since actions() does not filter them.
QStringList Captions(const QMenu* menu) {
    QStringList out;
    for (const QAction* a : menu->actions())
        out << Plain(a);
    return out;
}

class WindowLayout : public FileWindowTest {
protected:
    // The client's size with the reasoning view off. The about line then takes y 682 to 702, just
    // below the ties panel, which ends at 614 + 65 = 679.
    static constexpr QSize PlainClient{784, 702};

    // The window has to be really shown, because isVisible() is false for a child of a hidden
    // window. The fatal assertion keeps a test's body from running if the window never appears.
    void SetUp() override {
        FileWindowTest::SetUp();
        StartWindow();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    // Measured on the central widget, so the menu bar's height, which varies with platform and
    // style, stays out of the numbers.
    QSize Client() const { return form->centralWidget()->size(); }

    // Every control of the plain window, in the order of its tab stops where
    // it has one. The about line is docked along the client's bottom edge.
    std::vector<Control> Controls() const {
        // Only the about line's place depends on the client's size; the other rows are fixed
        // numbers. At 784 by 702 it comes to {0, 682, 784, 20}. Its caption is read from the label
        // itself, so its wording is tested separately.
        const QSize client = Client();
        const auto& f = *form;
        return {
            {"Memo1",
             f.Memo1,
             {16, 16, 337, 401},
             QStringLiteral("A brief course in Graph processing in visual terms:")},
            {"ClearBtn", f.ClearBtn, {24, 440, 137, 25}, QStringLiteral("Clear spanning treee")},
            {"ResetBtn", f.ResetBtn, {176, 440, 137, 25}, QStringLiteral("Delete graph")},
            {"PrimsBtn", f.PrimsBtn, {24, 480, 137, 25}, QStringLiteral("Prim's")},
            {"KruskalsBtn", f.KruskalsBtn, {24, 520, 137, 25}, QStringLiteral("Kruskal's")},
            {"StaticText2",
             f.StaticText2,
             {376, 8, 400, 17},
             QStringLiteral("Current graph file: None")},
            {"Image1", f.Image1, {376, 32, 385, 385}, {}},
            {"Memo2", f.Memo2, {376, 424, 337, 129}, {}},
            {"PlayerBar", f.PlayerBar, {16, 560, 752, 52}, {}},
            {"TiesPanel1", f.TiesPanel1, {16, 614, 752, 65}, {}},
            {"StaticText1",
             f.StaticText1,
             {0, client.height() - 20, client.width(), 20},
             f.StaticText1->text()},
        };
    }

    void ExpectControlsInPlace() const {
        for (const Control& c : Controls()) {
            SCOPED_TRACE(c.name);
            // geometry() is relative to the parent, so the places mean client coordinates only if
            // the parent is the central widget.
            EXPECT_EQ(c.widget->parentWidget(), form->centralWidget());
            EXPECT_EQ(c.widget->geometry(), c.place);
            EXPECT_TRUE(c.widget->isVisible());
            EXPECT_EQ(CaptionOf(c.widget), c.caption);
        }
    }

    // The widgets that Tab visits, from the tutorial round to it again.
    std::vector<QWidget*> TabStops() const {
        // The focus chain is a ring through all the window's widgets, including those Tab passes
        // over. The walk starts by judging Memo1 itself and ends when it comes round to it; the
        // limit of 100 stops is a guard in case it does not.
        std::vector<QWidget*> stops;
        QWidget* w = form->Memo1;
        do {
            // StrongFocus contains the TabFocus bit, so it passes this mask. isVisibleTo leaves
            // out what is hidden within the form, and a widget with a focus proxy is left out
            // because the proxy receives the focus in its place. Being enabled is not asked, so a
            // greyed button still counts as a stop.
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(form.get()) &&
                w->window() == form.get() && w->focusProxy() == nullptr)
                stops.push_back(w);
            w = w->nextInFocusChain();
        } while (w != form->Memo1 && stops.size() < 100);
        return stops;
    }
};

TEST_F(WindowLayout, EveryControlStandsInItsPlaceWithItsCaption) {
    EXPECT_EQ(Client(), PlainClient);
    ExpectControlsInPlace();
    EXPECT_FALSE(form->ReasoningPanel->isVisible()) << "the reasoning view is off";
    // The table takes this label's text as it finds it, so here is where its content is tested.
    EXPECT_TRUE(form->StaticText1->text().contains(QStringLiteral("Kruskal")));
    EXPECT_EQ(form->StaticText1->alignment(), Qt::AlignCenter);
    EXPECT_EQ(form->StaticText1->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(form->StaticText1->font().pointSize(), 10);
    EXPECT_TRUE(form->StaticText1->font().underline());
    EXPECT_EQ(form->StaticText1->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(form->font().pointSize(), 8);
    EXPECT_EQ(form->Memo1->palette().color(QPalette::Base), QColor(255, 255, 221));
    EXPECT_TRUE(form->Memo1->isReadOnly());
    EXPECT_TRUE(form->Memo2->isReadOnly());
}

TEST_F(WindowLayout, TheMenusHoldTheirCommandsInOrder) {
    QStringList bar;
    for (const QAction* a : form->menuBar()->actions())
        bar << Plain(a);
    EXPECT_EQ(bar, (QStringList{"File", "Edit", "View", "Run"}));
    EXPECT_EQ(Captions(form->File1),
              (QStringList{"Load...", "Import\u2026", "New exercise\u2026", "Examples", "Save",
                           "Save As...", "Export picture\u2026", "Export graph\u2026",
                           "Export run as PDF\u2026", "Export worksheet\u2026", "-", "Exit"}));
    EXPECT_EQ(Captions(form->Edit1), (QStringList{"Undo", "Redo"}));
    EXPECT_EQ(Captions(form->View1), (QStringList{"Show reasoning", "Theme", "Exercise"}));
    EXPECT_EQ(Captions(form->Theme1),
              (QStringList{"Classic", "Projector", "Dark", "High contrast"}));
    EXPECT_TRUE(form->ThemeClassic1->isChecked());
    EXPECT_FALSE(form->ShowReasoning1->isChecked());
    EXPECT_EQ(
        Captions(form->Exercise1),
        (QStringList{"Predict Kruskal's next step", "Predict Prim's next step",
                     "Do Kruskal's yourself", "Do Prim's yourself", "-", "Hint", "Show answer",
                     "Step back", "-", "Feedback", "-", "Save attempt\u2026", "End exercise"}));
    // Feedback1 is an action group and not a menu, so Captions cannot take it and its actions are
    // gathered by hand.
    QStringList feedback;
    for (const QAction* a : form->Feedback1->actions())
        feedback << Plain(a);
    EXPECT_EQ(feedback, (QStringList{"At once, trying again", "At once, with the right edge taken",
                                     "At the end"}));
    EXPECT_TRUE(form->FeedbackTryAgain1->isChecked());
    EXPECT_TRUE(form->Feedback1->isExclusive());
    EXPECT_EQ(Captions(form->Run1),
              (QStringList{"Kruskal's", "Prim's", "Bor\u016Fvka's", "Reverse-delete", "-",
                           "Span every part", "Naive ties (Bor\u016Fvka's)"}));
    EXPECT_FALSE(form->SpanEveryPart1->isChecked());
    EXPECT_FALSE(form->NaiveTies1->isChecked());
    // These two menus are not on the bar; their entries are read without popping them up.
    EXPECT_EQ(Captions(form->VertexMenu),
              (QStringList{"Make edge from here", "Move vertex", "Delete vertex"}));
    EXPECT_EQ(Captions(form->EdgeMenu), (QStringList{"Change weight", "Delete"}));
}

TEST_F(WindowLayout, TabFollowsTheScreenFromTheTutorialToThePlayer) {
    const TPlayerBar& bar = *form->PlayerBar;
    const std::vector<QWidget*> expected = {
        form->Memo1,        form->ClearBtn, form->ResetBtn, form->PrimsBtn,  form->KruskalsBtn,
        form->Image1,       form->Memo2,    bar.ToStartBtn, bar.StepBackBtn, bar.PlayPauseBtn,
        bar.StepForwardBtn, bar.ToEndBtn,   bar.StopBtn,    bar.SpeedEdit,   bar.StepByStepBox};
    const std::vector<QWidget*> stops = TabStops();
    // A failed comparison of pointers prints only addresses, so each stop's class and caption go
    // into the message.
    std::vector<std::string> names;
    for (QWidget* w : stops)
        names.push_back(w->metaObject()->className() + std::string(" ") +
                        CaptionOf(w).toStdString());
    EXPECT_EQ(stops, expected) << ::testing::PrintToString(names);
    // The ties lines' buttons, while a run's verdict shows them, come last.
    form->TiesPanel1->AnotherTreeBtn->show();
    form->TiesPanel1->DifferenceBtn->show();
    // The buttons are shown directly, without a run. The first walk left them out as hidden; the
    // second must find the same fifteen stops and then these two.
    std::vector<QWidget*> withTies = expected;
    withTies.push_back(form->TiesPanel1->AnotherTreeBtn);
    withTies.push_back(form->TiesPanel1->DifferenceBtn);
    EXPECT_EQ(TabStops(), withTies);
    // The picture takes the focus for the keyboard's cursor; the labels do not.
    EXPECT_EQ(form->Image1->focusPolicy(), Qt::StrongFocus);
    for (QWidget* w :
         {static_cast<QWidget*>(form->StaticText1), static_cast<QWidget*>(form->StaticText2)})
        EXPECT_FALSE(w->focusPolicy() & Qt::TabFocus) << w->metaObject()->className();
}

TEST_F(WindowLayout, TheReasoningViewAddsItsPanelAndMovesNothing) {
    form->ShowReasoning1->trigger();
    // The client grows to 1128 by 702. The panel starts at x 776, where StaticText2 ends (376 +
    // 400), and ends at 1112, leaving 16 at the right. Nothing waits between trigger and check, so
    // the new size must be in force when trigger returns.
    EXPECT_EQ(Client(), PlainClient + QSize(344, 0));
    EXPECT_TRUE(form->ReasoningPanel->isVisible());
    EXPECT_EQ(form->ReasoningPanel->geometry(), QRect(776, 32, 336, 647));
    for (const Control& c : Controls()) {
        if (c.widget == form->StaticText1)
            continue; // docked: it spans the wider client
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.widget->geometry(), c.place);
    }

    // The same action toggles back. The full check now applies again, about line included, since
    // its width must have returned to 784.
    form->ShowReasoning1->trigger();
    EXPECT_EQ(Client(), PlainClient);
    EXPECT_FALSE(form->ReasoningPanel->isVisible());
    ExpectControlsInPlace();
}

} // namespace
