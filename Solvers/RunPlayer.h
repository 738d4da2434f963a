#pragma once

// A spanning-tree run as a recording, and a player over its positions. The
// whole run is computed at the press; the player only says what is on show at
// a position. Nothing here draws, waits or keeps time: the window's timer
// moves the player, and the window paints what it says.

#include "Solvers/SpanningTree.h"

#include <string>
#include <vector>

class TGraphList;

// One step of a recording: the entries it marks and the report lines it
// appends.
//
// Contract: the state at position k is the header followed by the Lines of
// steps 1..k in order, with InTree set on the Marks of steps 1..k and on
// nothing else. Steps are independent of how a position was reached. Data
// added to a step later (the reasoning behind it, say) rides along here; the
// player hands the step on through StepAt and never looks inside it.
struct TRunStep {
    TStepMarks Marks;               // empty for the closing step
    std::vector<std::string> Lines; // appended to the report, in order
};

// A run ready to play: the header, shown from the start, then one step per
// tree edge and last one step with the closing lines (the not-connected line
// and/or the two summary lines). So a recording always has at least one step.
struct TRunRecording {
    std::vector<std::string> Header;
    std::vector<TRunStep> Steps;
};

// The recording of a solver's run: its steps' lines copied, its marks kept.
TRunRecording RecordRun(const TSpanningRun& run);

// The position within a recording: 0 shows only the header; k shows steps 1
// to k; StepCount() shows every step and the closing lines. Every move keeps
// the position within 0..StepCount().
class TRunPlayer {
public:
    explicit TRunPlayer(TRunRecording recording);

    const TRunRecording& Recording() const { return recording_; }
    int Position() const { return position_; }
    int StepCount() const { return static_cast<int>(recording_.Steps.size()); }
    bool AtStart() const { return position_ == 0; }
    bool AtEnd() const { return position_ == StepCount(); }

    // Each returns whether the position changed.
    bool StepForward();
    bool StepBack();
    bool ToStart();
    bool ToEnd();
    // Clamped to 0..StepCount().
    bool SeekTo(int position);

    // The step that led to position k (1..StepCount()).
    const TRunStep& StepAt(int k) const {
        return recording_.Steps.at(static_cast<std::size_t>(k - 1));
    }

    // What the report panel holds at position k, by default the current one.
    std::vector<std::string> LinesAt(int k) const;
    std::vector<std::string> Lines() const { return LinesAt(position_); }
    // The entries marked at position k, in the order the steps mark them.
    std::vector<TEntryRef> MarksAt(int k) const;
    std::vector<TEntryRef> Marks() const { return MarksAt(position_); }

    // Clears every mark of the graph and sets those of the current position.
    // The graph must be the one the recording was made from, unchanged since.
    void ShowMarks(TGraphList& graph) const;

private:
    int Clamp(int k) const;

    TRunRecording recording_;
    int position_ = 0;
};
