#pragma once

// Edit > Undo and Redo: one step of the document's history each, and their
// texts naming the steps they take. Their greying is the command gate's.

class QAction;
class TCommandGate;
class TEditorDocument;
class TRunController;

class TEditMenu {
public:
    // All must outlive the menu.
    TEditMenu(TEditorDocument& document, const TRunController& runs, TCommandGate& gate,
              QAction& undo, QAction& redo);

    void Undo();
    void Redo();
    // Undo and Redo greyed or not, their texts naming the steps they take.
    void HistoryChanged();
    // Whether each may run now.
    bool CanUndo() const;
    bool CanRedo() const;

private:
    TEditorDocument& document_;
    const TRunController& runs_;
    TCommandGate& gate_;
    QAction& undo_;
    QAction& redo_;
};
