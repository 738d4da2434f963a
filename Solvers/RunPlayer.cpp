/*
 * Turns a finished spanning run into a recording of steps and moves a position over it. The moves
 * all go through SeekTo, which clamps the target and tells whether anything changed. Lines and
 * marks for a position are built afresh from step 1, so stepping back needs no undo.
 */
#include "Solvers/RunPlayer.h"

#include "GraphStore/UTGraphSearch.h"

#include <algorithm>
#include <utility>

TRunRecording RecordRun(const TSpanningRun& run) {
    TRunRecording recording;
    recording.Header = run.Header;
    recording.Steps.reserve(run.Steps.size() + 1);
    for (const TTreeStep& step : run.Steps)
        recording.Steps.push_back({step.Marks, {std::string(step.Line)}});
    // The closing lines form a step of their own without marks, so a run with 3 tree edges gives 4
    // steps.
    recording.Steps.push_back({TStepMarks{}, run.Closing});
    return recording;
}

TRunPlayer::TRunPlayer(TRunRecording recording) : recording_(std::move(recording)) {}

int TRunPlayer::Clamp(int k) const {
    return std::clamp(k, 0, StepCount());
}

bool TRunPlayer::SeekTo(int position) {
    const int target = Clamp(position);
    if (target == position_)
        return false;
    position_ = target;
    return true;
}

bool TRunPlayer::StepForward() {
    return SeekTo(position_ + 1);
}

bool TRunPlayer::StepBack() {
    return SeekTo(position_ - 1);
}

bool TRunPlayer::ToStart() {
    return SeekTo(0);
}

bool TRunPlayer::ToEnd() {
    return SeekTo(StepCount());
}

std::vector<std::string> TRunPlayer::LinesAt(int k) const {
    k = Clamp(k);
    std::vector<std::string> lines = recording_.Header;
    for (int i = 1; i <= k; ++i) {
        const std::vector<std::string>& more = StepAt(i).Lines;
        lines.insert(lines.end(), more.begin(), more.end());
    }
    return lines;
}

std::vector<TEntryRef> TRunPlayer::MarksAt(int k) const {
    k = Clamp(k);
    std::vector<TEntryRef> marks;
    for (int i = 1; i <= k; ++i)
        marks.insert(marks.end(), StepAt(i).Marks.begin(), StepAt(i).Marks.end());
    return marks;
}

void TRunPlayer::ShowMarks(TGraphList& graph) const {
    // Clearing first makes the marks depend on the position alone; after a step back, the later
    // steps' marks would otherwise stay.
    graph.ClearTreeMarks();
    for (int k = 1; k <= position_; ++k)
        MarkEntries(graph, {StepAt(k).Marks.begin(), StepAt(k).Marks.end()});
}
