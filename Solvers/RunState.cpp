/*
 * Holds the one recording on show and works out the playback state from it, from the playing flag
 * and from whether the player stands at its end; that state decides which commands may run. Start
 * and Replace bring a recording in, Play and Tick move it on through Advance, the manual moves go
 * through Move, and Stop drops it. Advance and Replace clear the flag at the end, which turns
 * Playing into Ended.
 */
#include "Solvers/RunState.h"

#include <utility>

TPlayback TRunState::Playback() const {
    if (!player_)
        return TPlayback::Idle;
    if (playing_)
        return TPlayback::Playing;
    return player_->AtEnd() ? TPlayback::Ended : TPlayback::Paused;
}

bool TRunState::HoldsGraph() const {
    const TPlayback playback = Playback();
    return playback == TPlayback::Playing || playback == TPlayback::Paused;
}

bool TRunState::Allows(TRunCommand command) const {
    if (held_)
        return false;
    switch (command) {
    case TRunCommand::Kruskal:
    case TRunCommand::Prim:
    case TRunCommand::Boruvka:
    case TRunCommand::ReverseDelete:
    case TRunCommand::ClearTree:
    case TRunCommand::DeleteGraph:
    case TRunCommand::Load:
    case TRunCommand::Save:
    case TRunCommand::SaveAs:
    case TRunCommand::PointerEditing:
    case TRunCommand::MarkOtherTree:
    case TRunCommand::Undo:
    case TRunCommand::Redo:
        return !HoldsGraph();
    case TRunCommand::PlayPause:
    case TRunCommand::Stop:
        return player_.has_value();
    case TRunCommand::StepBack:
    case TRunCommand::ToStart:
        return player_ && !player_->AtStart();
    case TRunCommand::StepForward:
    case TRunCommand::ToEnd:
        return player_ && !player_->AtEnd();
    }
    // Reached only by a value outside the enumerators, which is refused.
    return false;
}

void TRunState::Start(TRunRecording recording) {
    player_.emplace(std::move(recording));
    playing_ = false;
}

void TRunState::Replace(TRunRecording recording, int position) {
    if (!player_)
        return;
    player_.emplace(std::move(recording));
    player_->SeekTo(position);
    if (player_->AtEnd())
        playing_ = false;
}

void TRunState::Advance() {
    // The player is not checked here: Play and Tick, the callers, have made sure there is one.
    player_->StepForward();
    if (player_->AtEnd())
        playing_ = false;
}

void TRunState::Play() {
    if (!player_)
        return;
    if (player_->AtEnd())
        player_->ToStart();
    // Set before Advance, which clears it again when this first step is already the last: a
    // one-step recording goes straight to Ended.
    playing_ = true;
    Advance();
}

void TRunState::Pause() {
    playing_ = false;
}

void TRunState::TogglePlay() {
    if (playing_)
        Pause();
    else
        Play();
}

void TRunState::Tick() {
    if (player_ && playing_)
        Advance();
}

void TRunState::Move(bool (TRunPlayer::*move)()) {
    if (!player_)
        return;
    playing_ = false;
    ((*player_).*move)();
}

void TRunState::StepForward() {
    Move(&TRunPlayer::StepForward);
}

void TRunState::StepBack() {
    Move(&TRunPlayer::StepBack);
}

void TRunState::ToStart() {
    Move(&TRunPlayer::ToStart);
}

void TRunState::ToEnd() {
    Move(&TRunPlayer::ToEnd);
}

void TRunState::Stop() {
    player_.reset();
    playing_ = false;
}
