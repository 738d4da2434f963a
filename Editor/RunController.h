#pragma once

// Kruskal's and Prim's buttons, the Run menu's four runs and its "Span every
// part", and the playback of the runs: the solver
// finds the whole run at the press, the run state holds it as a recording,
// and the step timer moves it on while the window shows each position. It
// owns the run state, the step timer, the player keys, the run's reasoning,
// the report's lines and the marking of another minimal tree.

#include "Solvers/RunState.h"
#include "Solvers/SpanningTree.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;
class TEditorDocument;
class TImage;
class TMemo;
class TPlayerBar;
class TPlayerKeys;
class TRunReasoning;
class TStepTimer;
class TTiesPanel;

class TRunController {
public:
    // What the run asks of the other rooms, set once by the window.
    struct TRooms {
        std::function<void()> Redraw; // the window's picture drawn again
        // A run starts with no gesture under way: a pending edge goes, a
        // vertex on the move goes back, as Escape does.
        std::function<void()> CancelGesture;
        std::function<void()> ShowFrame;       // the reasoning view follows the player
        std::function<void()> RunGone;         // the reasoning view lets its frame go
        std::function<bool()> ReasoningShown;  // View > Show reasoning is on
        std::function<void()> CommandsChanged; // the command gate greys again
    };

    // The controls must outlive the controller. The keys' commands come
    // through `keyCommand`, which runs them behind the window's guard.
    TRunController(TEditorDocument& document, std::unique_ptr<TStepTimer> timer, QWidget& window,
                   TImage& picture, TMemo& report, TPlayerBar& player, TTiesPanel& ties,
                   std::function<void(TRunCommand)> keyCommand);
    ~TRunController();

    TRooms Rooms;

    const TRunState& Run() const { return run_; }
    // The run on show with its reasoning; null when none is on show.
    const TRunReasoning* Reasoning() const { return reasoning_.get(); }

    void Kruskal();
    void Prim();
    void Boruvka();
    void ReverseDelete();
    // Run > "Span every part": Prim's runs from now on span every part of a
    // graph that is not connected (off: only the part of the first vertex).
    void SetSpanEveryPart(bool on) { span_ = on ? TPrimSpan::EveryPart : TPrimSpan::FirstPart; }
    bool SpanEveryPart() const { return span_ == TPrimSpan::EveryPart; }
    // A command of the player bar or its keys; ignored when unavailable.
    void PlayerCommand(TRunCommand command);
    // The step timer's step while a run plays.
    void Tick();
    // A new speed counts from now.
    void SpeedChanged();
    // Mark the next minimal tree, or the entries in which Kruskal's and
    // Prim's trees differ, as a run's tree is marked. While another minimal
    // tree is on show the report lists it as the run would have, had its
    // ties led there; the run's own report comes back with its tree.
    void AnotherTree();
    void Difference();
    // Ends playback where it is: the marks and lines on show stay.
    void StopRun();
    // Lets an ended run's player go when one is on show, as an edit does.
    void StopEndedRun();
    // The same run in its recording with or without the reasoning, at the
    // same tree edges and report lines; false when no run is on show.
    bool ReplaceRecording(bool withReasoning);
    // After every command: the ties lines follow the graph.
    void FollowGraph();
    // An exercise holds the graph while it is on (no run may start, play or
    // let the graph change), then lets it go.
    void HoldForExercise(bool held);

private:
    void Start(TRunKind kind);
    void PlayRun(TRunRecording recording);
    // Brings the picture, the report and the timer in line with the player,
    // which was at position `shown` before; then the command gate.
    void ShowRunPosition(int shown);
    // `difference`: the entries are the two runs' differing ones.
    void ShowTreeEntries(const std::vector<TEntryRef>& entries, bool difference);

    TEditorDocument& document_;
    TImage& picture_;
    TMemo& report_;
    TPlayerBar& player_;
    TTiesPanel& ties_;
    TRunState run_;
    std::unique_ptr<TStepTimer> stepTimer_;
    std::unique_ptr<TPlayerKeys> playerKeys_;
    std::unique_ptr<TRunReasoning> reasoning_;
    TPrimSpan span_ = TPrimSpan::FirstPart;
    // The run's report while the report may list another minimal tree; it
    // goes with the run, when the next one starts.
    std::optional<QStringList> runReport_;
};
