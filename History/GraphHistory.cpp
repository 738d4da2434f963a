#include "History/GraphHistory.h"

#include <QUndoCommand>

#include <optional>
#include <utility>

namespace {

// A step of the history. One with a file (Import, "Delete graph") holds the
// file of the side that is not on show, and swaps it with the present one
// whenever the graph crosses the step, once the graph is back (a failed
// restore swaps nothing).
class TGraphStep : public QUndoCommand {
public:
    TGraphStep(const QString& text, TGraphState before, TGraphState after,
               std::optional<TGraphFile> other, const TGraphHistory::TRestore& restore,
               const TGraphHistory::TSwapFile& swapFile)
        : QUndoCommand(text), before_(std::move(before)), after_(std::move(after)),
          other_(std::move(other)), restore_(restore), swapFile_(swapFile) {}

    void undo() override {
        restore_(before_);
        SwapFile();
    }
    void redo() override {
        // The command itself has already run when it is recorded.
        if (recorded_) {
            restore_(after_);
            SwapFile();
        }
        recorded_ = true;
    }

    // The save count at which this step's newer side was a fresh start, if
    // it is one.
    std::optional<int> FreshAt;

private:
    void SwapFile() {
        if (other_)
            other_ = swapFile_(*other_);
    }

    TGraphState before_;
    TGraphState after_;
    std::optional<TGraphFile> other_;
    const TGraphHistory::TRestore& restore_;
    const TGraphHistory::TSwapFile& swapFile_;
    bool recorded_ = false;
};

} // namespace

TGraphHistory::TGraphHistory(TRestore restore, TSwapFile swapFile)
    : restore_(std::move(restore)), swapFile_(std::move(swapFile)) {}

void TGraphHistory::Record(const QString& text, TGraphState before, TGraphState after) {
    stack_.push(new TGraphStep(text, std::move(before), std::move(after), std::nullopt, restore_,
                               swapFile_));
}

void TGraphHistory::RecordWithFile(const QString& text, TGraphState before, TGraphState after,
                                   TGraphFile fileBefore) {
    stack_.push(new TGraphStep(text, std::move(before), std::move(after), std::move(fileBefore),
                               restore_, swapFile_));
}

void TGraphHistory::RecordFreshStart(const QString& text, TGraphState before, TGraphState after,
                                     TGraphFile fileBefore) {
    auto* step = new TGraphStep(text, std::move(before), std::move(after), std::move(fileBefore),
                                restore_, swapFile_);
    step->FreshAt = saves_;
    // Marked before the push, whose signals ask IsClean.
    stack_.push(step);
}

void TGraphHistory::MarkClean() {
    ++saves_;
    stack_.setClean();
}

bool TGraphHistory::IsClean() const {
    if (stack_.isClean())
        return true;
    const int index = stack_.index();
    if (index == 0)
        return false;
    const auto* step = static_cast<const TGraphStep*>(stack_.command(index - 1));
    return step->FreshAt == saves_;
}

void TGraphHistory::Undo() {
    stack_.undo();
}

void TGraphHistory::Redo() {
    stack_.redo();
}
