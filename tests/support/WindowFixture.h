#pragma once

// A started window in a temporary program folder, answered by a script.
// Mouse events go through Image1 as the desktop would deliver them.

#include "Picture/GraphPicture.h"
#include "Editor/U_Quillet.h"
#include "Platform/TImage.h"
#include "support/FormProbe.h"
#include "support/GraphTable.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class WindowFixture : public ::testing::Test {
protected:
    QTemporaryDir programFolder;
    ScriptedDialogs dialogs;
    std::unique_ptr<TForm1> form;

    QString FolderPath() const { return programFolder.path() + QLatin1Char('/'); }
    QString FileInFolder(const QString& name) const { return programFolder.filePath(name); }

    // Creates the window and runs its start-up, as the first activation does.
    void StartWindow() {
        ASSERT_TRUE(programFolder.isValid());
        form = std::make_unique<TForm1>(dialogs, FolderPath());
        form->FormActivate();
    }

    void TearDown() override {
        CloseAnyPopup();
        form.reset();
    }

    TForm1Probe Probe() const { return TForm1Probe{*form}; }
    TGraphList& Graph() const { return Probe().Graph(); }
    const QImage& Picture() const { return form->Image1->Picture(); }

    void Release(int x, int y, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        const QPointF local(x, y);
        QMouseEvent event(QEvent::MouseButtonRelease, local, form->Image1->mapToGlobal(local),
                          button, Qt::NoButton, modifiers);
        QApplication::sendEvent(form->Image1, &event);
    }

    void Move(int x, int y, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        const QPointF local(x, y);
        QMouseEvent event(QEvent::MouseMove, local, form->Image1->mapToGlobal(local), Qt::NoButton,
                          Qt::NoButton, modifiers);
        QApplication::sendEvent(form->Image1, &event);
    }

    // The pop-up menu that is open, if any.
    static QMenu* OpenPopup() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

    static void CloseAnyPopup() {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    // Chooses a command of the open pop-up menu: the menu closes, then the
    // command runs as an event of its own.
    void Choose(QAction* action) {
        QMenu* menu = OpenPopup();
        ASSERT_NE(menu, nullptr) << "no menu is open";
        ASSERT_TRUE(menu->actions().contains(action))
            << "the open menu lacks " << action->text().toStdString();
        menu->close();
        action->trigger();
    }

    // A square with a diagonal, put straight into the store and drawn. The
    // three lightest edges, top, right and bottom, form the tree; left and
    // the diagonal stay thin.
    //   A(60,60) --1-- B(260,60)
    //   |  \            |
    //   4    5          2
    //   |        \      |
    //   D(60,260) --3-- C(260,260)
    void AddSquareWithDiagonal() {
        ASSERT_NO_FATAL_FAILURE(AddGraph(Graph(), SquareCorners(),
                                         {{0, 1, 1}, {1, 2, 2}, {2, 3, 3}, {3, 0, 4}, {0, 2, 5}}));
        form->DrawGraph();
    }

    // The corners of that square: A top left, B top right, C bottom right,
    // D bottom left.
    static std::vector<VertexAt> SquareCorners() {
        return {{"A", 60, 60}, {"B", 260, 60}, {"C", 260, 260}, {"D", 60, 260}};
    }

    // Presses a solver button and lets every interval of the run pass.
    void PlayWholeRun(QPushButton* button) {
        button->click();
        ASSERT_NE(dialogs.timer, nullptr);
        dialogs.timer->RunOut();
    }

    // Loads `file` by File > Load, answering "No" to the save question when
    // the graph has unsaved changes.
    void LoadDiscardingChanges(const QString& file) {
        if (Probe().Modified())
            dialogs.confirmAnswers.push_back(TDialogs::TAnswer::No);
        dialogs.openAnswers.push_back(file);
        form->Load1->trigger();
    }

    // Adds a vertex by a release on empty space; fails if none was added.
    void AddVertexAt(int x, int y) {
        const int before = Graph().Count();
        Release(x, y);
        ASSERT_EQ(Graph().Count(), before + 1) << "no vertex added at " << x << "," << y;
    }

    // Draws an edge with the vertex menu, from the vertex at `from` to the
    // vertex at `to`.
    void DrawEdge(QPoint from, QPoint to) {
        Release(from.x(), from.y());
        Choose(form->EdgeStart);
        Move(to.x(), to.y());
        Release(to.x(), to.y());
    }

    QRgb PixelAt(int x, int y) const { return Picture().pixel(x, y) & 0xFFFFFF; }
    bool IsBlack(int x, int y) const { return PixelAt(x, y) == 0x000000; }
    bool IsWhite(int x, int y) const { return PixelAt(x, y) == 0xFFFFFF; }
};
