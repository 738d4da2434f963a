#include "History/GraphHistory.h"

#include <QUndoCommand>

#include <memory>
#include <utility>
#include <vector>

namespace {

using TSharedState = std::shared_ptr<const TGraphState>;

// What a step holds: the states on either side, and for a step with a file
// (Import, "Delete graph") the file of the side that is not on show. A step
// whose command began where the step before it ended holds that step's
// state itself as its Before, so that neighbours share the snapshot between
// them.
struct TStepData {
    TSharedState Before;
    TSharedState After;
    std::optional<TGraphFile> Other;
    // The save count at which the newer side was a fresh start, if it is one.
    std::optional<int> FreshAt;
};

std::size_t SizeOf(const TSharedState& state) {
    return state->Bytes.size();
}

// A step of the history, over data that a new step may take over when the
// oldest steps are dropped. A step with a file swaps it with the present one
// whenever the graph crosses the step, once the graph is back (a failed
// restore swaps nothing). The step counts its bytes into the history's
// total while it lives: its After, and its Before unless the step before
// it (`previous`, null for none) holds that very snapshot.
class TGraphStep : public QUndoCommand {
public:
    TGraphStep(const QString& text, std::shared_ptr<TStepData> data, const TStepData* previous,
               const TGraphHistory::TRestore& restore, const TGraphHistory::TSwapFile& swapFile,
               std::size_t& bytes)
        : QUndoCommand(text), data_(std::move(data)), restore_(restore), swapFile_(swapFile),
          bytes_(bytes),
          counted_(SizeOf(data_->After) +
                   (previous && previous->After == data_->Before ? 0 : SizeOf(data_->Before))) {
        bytes_ += counted_;
    }
    ~TGraphStep() override { bytes_ -= counted_; }

    void undo() override {
        restore_(*data_->Before);
        SwapFile();
    }
    void redo() override {
        // The command itself has already run when it is recorded, and a step
        // that takes over another's data stands where that one stood.
        if (recorded_) {
            restore_(*data_->After);
            SwapFile();
        }
        recorded_ = true;
    }

    const std::shared_ptr<TStepData>& Data() const { return data_; }

private:
    void SwapFile() {
        if (data_->Other)
            data_->Other = swapFile_(*data_->Other);
    }

    std::shared_ptr<TStepData> data_;
    const TGraphHistory::TRestore& restore_;
    const TGraphHistory::TSwapFile& swapFile_;
    std::size_t& bytes_;
    std::size_t counted_;
    bool recorded_ = false;
};

const TGraphStep& StepAt(const QUndoStack& stack, int index) {
    return *static_cast<const TGraphStep*>(stack.command(index));
}

} // namespace

TGraphHistory::TGraphHistory(TRestore restore, TSwapFile swapFile, std::size_t byteBudget)
    : budget_(byteBudget), restore_(std::move(restore)), swapFile_(std::move(swapFile)) {}

void TGraphHistory::Record(const QString& text, TGraphState before, TGraphState after) {
    Push(text, std::move(before), std::move(after), std::nullopt, std::nullopt);
}

void TGraphHistory::RecordWithFile(const QString& text, TGraphState before, TGraphState after,
                                   TGraphFile fileBefore) {
    Push(text, std::move(before), std::move(after), std::move(fileBefore), std::nullopt);
}

void TGraphHistory::RecordFreshStart(const QString& text, TGraphState before, TGraphState after,
                                     TGraphFile fileBefore) {
    Push(text, std::move(before), std::move(after), std::move(fileBefore), saves_);
}

void TGraphHistory::Push(const QString& text, TGraphState before, TGraphState after,
                         std::optional<TGraphFile> other, std::optional<int> freshAt) {
    // The step now before the present, which the push keeps (it drops only
    // the undone steps after it): its After is shared when it is `before`.
    const int index = stack_.index();
    const TStepData* previous = index > 0 ? StepAt(stack_, index - 1).Data().get() : nullptr;
    TSharedState shared = previous && *previous->After == before
                              ? previous->After
                              : std::make_shared<const TGraphState>(std::move(before));
    // Whole before the push, whose signals ask IsClean.
    auto data = std::make_shared<TStepData>(
        TStepData{std::move(shared), std::make_shared<const TGraphState>(std::move(after)),
                  std::move(other), freshAt});
    stack_.push(new TGraphStep(text, std::move(data), previous, restore_, swapFile_, bytes_));
    DropOldest();
}

void TGraphHistory::DropOldest() {
    // Just after a push the present is the newest step: no redo steps remain.
    const int count = stack_.count();
    std::size_t kept = bytes_;
    int dropped = 0;
    while (kept > budget_ && dropped < count - 1) {
        // Without the oldest step, its Before goes, and its After too unless
        // the next step holds it as its own Before.
        const TStepData& oldest = *StepAt(stack_, dropped).Data();
        const TStepData& next = *StepAt(stack_, dropped + 1).Data();
        kept -= SizeOf(oldest.Before) + (next.Before == oldest.After ? 0 : SizeOf(oldest.After));
        ++dropped;
    }
    if (dropped == 0)
        return;
    // QUndoStack drops no step of its own but by count, and only with a limit
    // set while it is empty: the steps that stay are pushed anew over their
    // data, and the clean state comes back in its place among them.
    std::vector<std::pair<QString, std::shared_ptr<TStepData>>> steps;
    for (int i = dropped; i < count; ++i)
        steps.emplace_back(stack_.text(i), StepAt(stack_, i).Data());
    const int clean = stack_.cleanIndex() < dropped ? -1 : stack_.cleanIndex() - dropped;
    stack_.clear();
    if (clean < 0)
        stack_.resetClean();
    const TStepData* previous = nullptr;
    for (int i = 0; i <= static_cast<int>(steps.size()); ++i) {
        if (i == clean)
            stack_.setClean();
        if (i < static_cast<int>(steps.size())) {
            const TStepData* data = steps[i].second.get();
            stack_.push(new TGraphStep(steps[i].first, std::move(steps[i].second), previous,
                                       restore_, swapFile_, bytes_));
            previous = data;
        }
    }
}

void TGraphHistory::MarkClean() {
    ++saves_;
    stack_.setClean();
}

bool TGraphHistory::IsClean() const {
    if (stack_.isClean())
        return true;
    const int index = stack_.index();
    return index > 0 && StepAt(stack_, index - 1).Data()->FreshAt == saves_;
}

void TGraphHistory::Undo() {
    stack_.undo();
}

void TGraphHistory::Redo() {
    stack_.redo();
}
