// Edit > Undo and Redo: the window's side of the graph's history. Every
// command that changes the graph records its step here; undoing and redoing
// put the graph back through the store's all-or-nothing load.

#include "Editor/U_Quillet.h"
#include "History/GraphHistory.h"
#include "Platform/TImage.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// The platform's keys, and the usual ones wherever the platform has none.
QList<QKeySequence> KeysWithFallbacks(QKeySequence::StandardKey key,
                                      std::initializer_list<QKeyCombination> fallbacks) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    for (const QKeyCombination fallback : fallbacks)
        if (!keys.contains(QKeySequence(fallback)))
            keys.append(QKeySequence(fallback));
    return keys;
}

} // namespace

void TForm1::CreateEditMenu() {
    history_ = std::make_unique<TGraphHistory>(
        [this](const TGraphState& state) { RestoreState(state); },
        [this](const TGraphFile& file) { return SwapGraphFile(file); });
    Edit1 = menuBar()->addMenu(tr("&Edit"));
    // After File, whatever else the menu bar holds.
    menuBar()->insertMenu(menuBar()->actions().value(1), Edit1);
    Undo1 = Edit1->addAction(tr("&Undo"));
    Undo1->setShortcuts(KeysWithFallbacks(QKeySequence::Undo, {Qt::CTRL | Qt::Key_Z}));
    Redo1 = Edit1->addAction(tr("&Redo"));
    Redo1->setShortcuts(KeysWithFallbacks(
        QKeySequence::Redo, {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y}));
    for (QAction* a : {Undo1, Redo1})
        a->setShortcutVisibleInContextMenu(true);
    ConnectGuarded(Undo1, &QAction::triggered, &TForm1::Undo1Click);
    ConnectGuarded(Redo1, &QAction::triggered, &TForm1::Redo1Click);
    connect(&history_->Stack(), &QUndoStack::indexChanged, this, [this] { HistoryChanged(); });
    connect(&history_->Stack(), &QUndoStack::cleanChanged, this, [this] { HistoryChanged(); });
    UpdateHistoryCommands();
}

void TForm1::HistoryChanged() {
    Modified = !history_->IsClean();
    UpdateHistoryCommands();
}

void TForm1::UpdateHistoryCommands() {
    const bool canUndo = history_->CanUndo() && run_.Allows(TRunCommand::Undo);
    const bool canRedo = history_->CanRedo() && run_.Allows(TRunCommand::Redo);
    Undo1->setEnabled(canUndo);
    Redo1->setEnabled(canRedo);
    Undo1->setText(history_->CanUndo() ? tr("&Undo %1").arg(history_->UndoText()) : tr("&Undo"));
    Redo1->setText(history_->CanRedo() ? tr("&Redo %1").arg(history_->RedoText()) : tr("&Redo"));
}

TGraphState TForm1::CaptureState() const {
    // Before start-up there is no graph yet: the empty one stands for it.
    if (!Graph)
        return {TGraphList().SaveToBytes(), false, NextName};
    return {Graph->SaveToBytes(), Graph->Indexed, NextName};
}

void TForm1::RestoreState(const TGraphState& state) {
    // Read whole before anything changes; a failure leaves the graph as it was.
    Graph->LoadFromBytes(state.Bytes);
    Graph->Indexed = state.Indexed;
    NextName = state.NextName;
    // As with an edit: the marks go, with the ended run that showed them.
    if (run_.Player() != nullptr)
        StopRun();
    TreeShown = false;
    EndPointerModes();
    DrawGraph();
    UpdateCommands();
}

TGraphFile TForm1::CurrentGraphFile() const {
    return {GraphFileName, StaticText2->text()};
}

TGraphFile TForm1::SwapGraphFile(const TGraphFile& file) {
    TGraphFile current = CurrentGraphFile();
    GraphFileName = file.Name;
    StaticText2->setText(file.Status);
    return current;
}

void TForm1::RecordEdit(const QString& text, TGraphState before) {
    history_->Record(text, std::move(before), CaptureState());
}

void TForm1::SettleMove() {
    if (!MovingNode || !moveStart_)
        return;
    TGraphState now = CaptureState();
    if (now == *moveStart_)
        return;
    RecordEdit(QStringLiteral("Move vertex ") + NameOf(HitNode->Index), std::move(*moveStart_));
    moveStart_ = std::make_unique<TGraphState>(std::move(now));
    // Escape now goes back to the saved graph, not past the step just made.
    moveFrom_ = QPoint(HitNode->X, HitNode->Y);
}

void TForm1::Undo1Click() {
    if (run_.Allows(TRunCommand::Undo) && history_->CanUndo())
        history_->Undo();
}

void TForm1::Redo1Click() {
    if (run_.Allows(TRunCommand::Redo) && history_->CanRedo())
        history_->Redo();
}
