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

// A step that also changed the graph's file: it holds the file of the side
// that is not on show, and swaps it with the present one whenever the graph
// crosses the step, once the graph is back (a failed restore swaps nothing).
class TGraphFileStep : public QUndoCommand {
public:
    TGraphFileStep(const QString& text, TGraphState before, TGraphState after, TGraphFile other,
                   const TGraphHistory::TRestore& restore, const TGraphHistory::TSwapFile& swapFile)
        : QUndoCommand(text), before_(std::move(before)), after_(std::move(after)),
          other_(std::move(other)), restore_(restore), swapFile_(swapFile) {}

    void undo() override {
        restore_(before_);
        other_ = swapFile_(other_);
    }
    void redo() override {
        if (recorded_) {
            restore_(after_);
            other_ = swapFile_(other_);
        }
        recorded_ = true;
    }

private:
    TGraphState before_;
    TGraphState after_;
    TGraphFile other_;
    const TGraphHistory::TRestore& restore_;
    const TGraphHistory::TSwapFile& swapFile_;
    bool recorded_ = false;
};

} // namespace

TGraphHistory::TGraphHistory(TRestore restore, TSwapFile swapFile)
    : restore_(std::move(restore)), swapFile_(std::move(swapFile)) {}

void TGraphHistory::Record(const QString& text, TGraphState before, TGraphState after) {
    stack_.push(new TGraphStep(text, std::move(before), std::move(after), restore_));
}

void TGraphHistory::RecordWithFile(const QString& text, TGraphState before, TGraphState after,
                                   TGraphFile fileBefore) {
    stack_.push(new TGraphFileStep(text, std::move(before), std::move(after),
                                   std::move(fileBefore), restore_, swapFile_));
}

void TGraphHistory::Undo() {
    stack_.undo();
}

void TGraphHistory::Redo() {
    stack_.redo();
}
