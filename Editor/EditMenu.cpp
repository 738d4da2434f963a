/*
 * Takes the document's history one step back or forward and keeps the two actions' state and texts
 * in line with it. A step runs only when the history has one and the run state allows it, while
 * the texts follow the history alone, so an action greyed by a run still names its step.
 */
#include "Editor/EditMenu.h"

#include "Editor/CommandGate.h"
#include "Editor/EditorDocument.h"
#include "Editor/RunController.h"

#include <QAction>
#include <QCoreApplication>

TEditMenu::TEditMenu(TEditorDocument& document, const TRunController& runs, TCommandGate& gate,
                     QAction& undo, QAction& redo)
    : document_(document), runs_(runs), gate_(gate), undo_(undo), redo_(redo) {}

bool TEditMenu::CanUndo() const {
    return document_.History().CanUndo() && runs_.Run().Allows(TRunCommand::Undo);
}

bool TEditMenu::CanRedo() const {
    return document_.History().CanRedo() && runs_.Run().Allows(TRunCommand::Redo);
}

void TEditMenu::HistoryChanged() {
    const TGraphHistory& history = document_.History();
    // Only the rows holding these two actions are evaluated again, not the whole table.
    gate_.Update(&undo_);
    gate_.Update(&redo_);
    // In the window's translation context, where the menu's texts were made.
    undo_.setText(history.CanUndo()
                      ? QCoreApplication::translate("TForm1", "&Undo %1").arg(history.UndoText())
                      : QCoreApplication::translate("TForm1", "&Undo"));
    redo_.setText(history.CanRedo()
                      ? QCoreApplication::translate("TForm1", "&Redo %1").arg(history.RedoText())
                      : QCoreApplication::translate("TForm1", "&Redo"));
}

// Asks CanUndo itself, so a call that bypasses the greyed action does nothing.
void TEditMenu::Undo() {
    if (CanUndo())
        document_.History().Undo();
}

void TEditMenu::Redo() {
    if (CanRedo())
        document_.History().Redo();
}
