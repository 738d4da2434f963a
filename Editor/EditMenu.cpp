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
    gate_.Update(&undo_);
    gate_.Update(&redo_);
    auto tr = [](const char* text) { return QCoreApplication::translate("TForm1", text); };
    undo_.setText(history.CanUndo() ? tr("&Undo %1").arg(history.UndoText()) : tr("&Undo"));
    redo_.setText(history.CanRedo() ? tr("&Redo %1").arg(history.RedoText()) : tr("&Redo"));
}

void TEditMenu::Undo() {
    if (CanUndo())
        document_.History().Undo();
}

void TEditMenu::Redo() {
    if (CanRedo())
        document_.History().Redo();
}
