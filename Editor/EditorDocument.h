#pragma once

// The graph being edited, as one document: the only writer of the graph, its
// next vertex name, the current file and its status line, the unsaved mark
// and whether a tree is on show; it owns the history. Every command that
// changes the graph goes through it, and it tells the other rooms, in one
// fixed order, what they must do around the change: stop the run, end the
// pointer gesture, then (after the change) redraw.

#include "GraphStore/UTGraphSearch.h"
#include "History/GraphHistory.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

class QWidget;
class TDialogs;
class TPathLabel;
struct TImportResult;

class TEditorDocument {
public:
    // What the other rooms do around a change, set once by the window. Each
    // must be set before the first command.
    struct TRooms {
        std::function<void()> StopRun;    // the run controller lets its run go
        std::function<void()> EndGesture; // the pointer editor drops its gesture
        std::function<void()> Redraw;     // the window's picture drawn again
        // After undo or redo put a state back: the run's marks go with it.
        std::function<void()> StateRestored;
        // After the history moved or its clean state did (the Edit menu).
        std::function<void()> HistoryChanged;
        // After a change that the command gate must see (undo, redo).
        std::function<void()> CommandsChanged;
    };

    // dialogs and owner (the parent of its message boxes) must outlive the
    // document; status is the status line of the current file.
    TEditorDocument(TDialogs& dialogs, QWidget& owner, TPathLabel& status);
    ~TEditorDocument();

    TRooms Rooms;

    // The one call that makes a command one step of the history: the state
    // before is captured, `change` makes the change, the picture is redrawn
    // and the step is recorded under `text` (which sets the unsaved mark). A
    // failure inside `change` records nothing. `change` may return false to
    // say nothing changed: then neither redraw nor step follows.
    template <class Change> void Step(const QString& text, Change&& change) {
        TGraphState before = CaptureState();
        if constexpr (std::is_same_v<decltype(change()), bool>) {
            if (!change())
                return;
        } else {
            change();
        }
        Rooms.Redraw();
        Record(text, std::move(before));
    }
    // A step whose name is known only after the change; `before` was
    // captured by the caller.
    void Record(const QString& text, TGraphState before);

    // "Delete graph": the empty graph, with no current file and unmodified,
    // as a step that undo takes back with the file and the unsaved mark.
    void DeleteGraph();
    // The graph file read whole, then in place of the graph: no history, not
    // modified. A file that cannot be read changes nothing.
    void Open(const QString& file);
    // A foreign graph already read, in place of the graph: no current file,
    // modified, one step that undo takes back with the file.
    void Import(TImportResult imported, const QString& step = QStringLiteral("Import"));
    // A graph recovered from a copy in place of the graph: `file` (which may
    // be empty) the current file, unsaved, no history to go back in.
    void Recover(std::unique_ptr<TGraphList> graph, const QString& file);
    // The graph read on another thread from `file`, in place of the graph as
    // Open puts it.
    void Opened(const QString& file, std::unique_ptr<TGraphList> graph);
    // The graph was written to its current file (which the caller set), so
    // the history's clean state is here.
    void MarkSaved();
    // The marks cleared and redrawn (Clear spanning tree, a plain click).
    void ClearTree();

    // The graph's state as the history keeps it.
    TGraphState CaptureState() const;
    void SetGraphFileName(const QString& fileName);
    // No current graph file, and the status line says so.
    void ClearGraphFile();
    QString NameOf(int index) const;
    TGraphHistory& History() { return *history_; }
    const TGraphHistory& History() const { return *history_; }

    // State, named as the window's fields were; tests read them through the
    // window's probe. Only the document and the rooms it tells write them.
    std::unique_ptr<TGraphList> Graph;
    std::uint8_t NextName = 0;
    QString GraphFileName;
    bool Modified = false;
    bool TreeShown = false;

private:
    void RestoreState(const TGraphState& state);
    TGraphFile CurrentGraphFile() const;
    TGraphFile SwapGraphFile(const TGraphFile& file);
    void RaiseNextNameFromGraph();
    void NewGraphMessages();

    TDialogs& dialogs_;
    QWidget& owner_;
    TPathLabel& status_;
    std::unique_ptr<TGraphHistory> history_;
};
