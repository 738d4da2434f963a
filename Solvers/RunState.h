#pragma once

// The one place that says which commands the window may run, given the
// recording on show and whether it plays. Handlers ask Allows before they
// act, and the window's command gate greys every control from the same
// answers.

#include "Solvers/RunPlayer.h"

#include <optional>

// Commands whose availability depends on a run. The first group changes the
// graph, starts another run or writes the graph; the second is the player's.
// A new command that changes the graph joins the first group in Allows.
enum class TRunCommand {
    Kruskal,
    Prim,
    Boruvka,
    ReverseDelete,
    ClearTree,
    DeleteGraph,
    Load,
    Save,
    SaveAs,
    PointerEditing,
    MarkOtherTree, // another minimal tree, or where two runs' trees differ
    Undo,
    Redo,

    PlayPause,
    StepBack,
    StepForward,
    ToStart,
    ToEnd,
    Stop,
};

// Idle: no recording on show (none made yet, stopped, or its marks removed).
// Playing: the timer moves the position. Paused: stopped short of the end,
// waiting for a command. Ended: at the end and not playing, where the graph
// commands are back and the player can still go back.
enum class TPlayback { Idle, Playing, Paused, Ended };

// Contract: while Playing or Paused, Allows is false for every command of the
// first group, so nothing changes the graph the recording was made from.
// Ended allows them again; the first of them that removes the marks or
// changes the graph must call Stop. The player's moves stop the playback;
// Play at the end starts again from the start.
class TRunState {
public:
    TPlayback Playback() const;
    bool Allows(TRunCommand command) const;
    // Playing or Paused: the graph is held for the recording.
    bool HoldsGraph() const;
    // Null while Idle.
    const TRunPlayer* Player() const { return player_ ? &*player_ : nullptr; }

    // A new recording, paused at position 0 (the header alone).
    void Start(TRunRecording recording);
    // Another recording of the same run in place of the one on show, at the
    // position given (clamped), playing on when it was playing and not at
    // its end. Ignored while Idle.
    void Replace(TRunRecording recording, int position);
    // One step at once, then one per Tick; from the start when at the end.
    void Play();
    void Pause();
    // Play when not playing, Pause when playing.
    void TogglePlay();
    // The timer's step: one step forward while playing, which stops at the
    // end. Ignored when not playing.
    void Tick();
    void StepForward();
    void StepBack();
    void ToStart();
    void ToEnd();
    // Ends playback where it is and lets the recording go; what is on show
    // stays as it is.
    void Stop();

    // An exercise holds the graph while it is on: Allows is then false for
    // every command, of either group, as for a run that plays. Hold is kept
    // apart from the recording: Start and Stop leave it as it is.
    void Hold(bool held) { held_ = held; }
    bool Held() const { return held_; }

private:
    void Advance();
    // Pauses, then makes the player's move.
    void Move(bool (TRunPlayer::*move)());

    std::optional<TRunPlayer> player_;
    bool playing_ = false;
    bool held_ = false;
};
