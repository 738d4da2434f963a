#include "History/GraphHistory.h"

#include <QUndoCommand>

#include <utility>

namespace {

class TGraphStep : public QUndoCommand {
public:
    TGraphStep(const QString& text, TGraphState before, TGraphState after,
               const TGraphHistory::TRestore& restore)
        : QUndoCommand(text), before_(std::move(before)), after_(std::move(after)),
          restore_(restore) {}

    void undo() override { restore_(before_); }
    void redo() override {
        // The command itself has already run when it is recorded.
        if (recorded_)
            restore_(after_);
        recorded_ = true;
    }

private:
    TGraphState before_;
    TGraphState after_;
    const TGraphHistory::TRestore& restore_;
    bool recorded_ = false;
};

} // namespace

TGraphHistory::TGraphHistory(TRestore restore) : restore_(std::move(restore)) {}

void TGraphHistory::Record(const QString& text, TGraphState before, TGraphState after) {
    stack_.push(new TGraphStep(text, std::move(before), std::move(after), restore_));
}

void TGraphHistory::Undo() {
    stack_.undo();
}

void TGraphHistory::Redo() {
    stack_.redo();
}
