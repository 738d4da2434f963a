#pragma once

#include <QString>
#include <QUndoStack>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// What an edit changes, taken whole: the graph in its file form (names,
// positions, every entry with its owner, place, weight and Distance), the
// store's Indexed flag, and the name the next new vertex takes. Tree marks
// are not part of it: an edit removes them first.
struct TGraphState {
    std::string Bytes;
    bool Indexed = false;
    std::uint8_t NextName = 0;

    friend bool operator==(const TGraphState&, const TGraphState&) = default;
};

// The file the graph belongs to, as the window shows it: its path (empty for
// none) and the status line that names it.
struct TGraphFile {
    QString Name;
    QString Status;

    friend bool operator==(const TGraphFile&, const TGraphFile&) = default;
};

// What the history's snapshots may hold in all. No graph anyone draws comes
// near it (a step of every pair of 230 vertices holds 0.32 MB); a step of a
// loaded 10^6-entry graph holds 14.4 MB, so about 35 of those stay.
constexpr std::size_t HistoryByteBudget = std::size_t{512} << 20;

// The history of the graph's edits, one step per command, on a QUndoStack.
// Each step holds the state before and after its command; undoing a step
// restores the one, redoing it the other, through `restore`, so that undoing
// every step gives back the very bytes of the start and redoing them the
// bytes after the last. A step costs one copy of the graph's file form, the
// state after it: a step whose command began where the step before it ended
// shares that step's copy as its Before (a step after a load or a change
// outside the history holds its own Before too). The steps together
// keep within a byte budget: when a new step would pass
// it, the oldest steps go (never the newest), and the clean state goes with
// its step, so that no state is clean any more.
//
// The clean state is the one last loaded or saved: Modified is exactly "the
// history is not at its clean step".
class TGraphHistory {
public:
    using TRestore = std::function<void(const TGraphState&)>;
    // Makes `file` the graph's file and gives back the one it replaced.
    using TSwapFile = std::function<TGraphFile(const TGraphFile&)>;

    explicit TGraphHistory(TRestore restore, TSwapFile swapFile = {},
                           std::size_t byteBudget = HistoryByteBudget);

    // A command that has run: `before` is the state it started from, `after`
    // the state it left. `text` names it for the menu ("Delete vertex C").
    void Record(const QString& text, TGraphState before, TGraphState after);
    // A command that also left the graph's file (Import, which leaves none):
    // `fileBefore` is the file the graph had before it. Undoing the step
    // brings that file back; redoing it brings back the file the newer graph
    // had when the step was undone (none, unless it was saved meanwhile).
    // Each side of the step so keeps the file of its own graph: a file name
    // only ever names a file that held the graph, so Save writes no graph
    // file over a foreign one. Needs the swap given at construction.
    void RecordWithFile(const QString& text, TGraphState before, TGraphState after,
                        TGraphFile fileBefore);
    // A command that starts afresh ("Delete graph"): a step with a file, as
    // above, whose newer side (the empty graph with no file) is unmodified
    // whenever the history is there, until the next save. The saved step
    // stays where it was, so undoing the step brings back Modified as it was.
    void RecordFreshStart(const QString& text, TGraphState before, TGraphState after,
                          TGraphFile fileBefore);

    bool CanUndo() const { return stack_.canUndo(); }
    bool CanRedo() const { return stack_.canRedo(); }
    // The texts of the steps that Undo and Redo would take; empty when none.
    QString UndoText() const { return stack_.undoText(); }
    QString RedoText() const { return stack_.redoText(); }
    // Raise nothing themselves; a failure of `restore` passes through, and the
    // history then stays where it was.
    void Undo();
    void Redo();

    // The present state is the saved one. Any fresh start recorded before
    // counts as a change from now on: its file may hold another graph now.
    void MarkClean();
    // At the saved step, or just after a fresh start with nothing saved since.
    bool IsClean() const;
    // A new history whose start is the present, clean state (after a load).
    void Clear() { stack_.clear(); }
    // A new history whose start is a state that no file holds (a foreign
    // file opened at start-up): no step of it is clean until the graph is
    // saved.
    void ClearUnsaved() {
        stack_.clear();
        stack_.resetClean();
    }

    int Count() const { return stack_.count(); }
    // What the steps' snapshots hold, in bytes.
    std::size_t Bytes() const { return bytes_; }
    int Index() const { return stack_.index(); }

    // Told after every change of the position, the texts or the clean state.
    QUndoStack& Stack() { return stack_; }

private:
    void Push(const QString& text, TGraphState before, TGraphState after,
              std::optional<TGraphFile> other, std::optional<int> freshAt);
    void DropOldest();

    std::size_t budget_;
    // Kept by the steps themselves as they come and go; before the stack,
    // which deletes them.
    std::size_t bytes_ = 0;
    TRestore restore_;
    TSwapFile swapFile_;
    // How many times the history has been marked clean; a fresh start is
    // clean only while this is what it was when the start was recorded.
    int saves_ = 0;
    QUndoStack stack_;
};
