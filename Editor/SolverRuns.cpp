// Kruskal's and Prim's buttons and the playback of their runs: the solver
// finds the whole run at the press, the run state holds it as a recording,
// and the step timer moves it on while the window shows each position.

#include "Editor/PlayerBar.h"
#include "Editor/TiesPanel.h"
#include "Editor/U_Quillet.h"
#include "Platform/TImage.h"
#include "Platform/TMemo.h"
#include "Solvers/RunReasoning.h"
#include "Solvers/SpanningTree.h"

#include <QAction>
#include <QPushButton>

// The reasoning comes from the run's own pass, so it is ready whenever the
// view is switched on; with the view off the recording is the plain run's.
void TForm1::KruskalsBtnClick() {
    if (!run_.Allows(TRunCommand::Kruskal))
        return;
    TiesPanel1->RunStarted(TRunKind::Kruskal);
    reasoning_ = std::make_unique<TRunReasoning>(TRunReasoning::Kruskal(*Graph));
    PlayRun(reasoning_->Recording(ShowReasoning1->isChecked()));
}

void TForm1::PrimsBtnClick() {
    if (!run_.Allows(TRunCommand::Prim))
        return;
    TiesPanel1->RunStarted(TRunKind::Prim);
    reasoning_ = std::make_unique<TRunReasoning>(TRunReasoning::Prim(*Graph));
    PlayRun(reasoning_->Recording(ShowReasoning1->isChecked()));
}

void TForm1::AnotherTreeBtnClick() {
    ShowTreeEntries(TiesPanel1->AnotherTree());
}

void TForm1::DifferenceBtnClick() {
    ShowTreeEntries(TiesPanel1->DifferingEntries());
}

void TForm1::ShowTreeEntries(const std::vector<TEntryRef>& entries) {
    if (!run_.Allows(TRunCommand::MarkOtherTree) || entries.empty())
        return;
    // The run's marks give way: the recording goes, as for any change of marks.
    StopRun();
    Graph->ClearTreeMarks();
    MarkEntries(*Graph, entries);
    DrawGraph();
    TreeShown = true;
}

void TForm1::AfterCommand() noexcept {
    Guard([this] {
        if (Graph)
            TiesPanel1->FollowGraph(*Graph);
    });
}

void TForm1::PlayRun(TRunRecording recording) {
    Graph->ClearTreeMarks();
    TreeShown = false;
    Memo2->Clear();
    for (const std::string& line : recording.Header)
        Memo2->AppendLine(QString::fromLatin1(line));
    run_.Start(std::move(recording));
    // A plain press shows the first tree edge with the header.
    if (!PlayerBar->StepByStep())
        run_.Play();
    ShowRunPosition(0);
}

void TForm1::PlayerCommand(TRunCommand command) {
    if (!run_.Allows(command))
        return;
    const int shown = run_.Player()->Position();
    switch (command) {
    case TRunCommand::PlayPause:
        run_.TogglePlay();
        break;
    case TRunCommand::StepBack:
        run_.StepBack();
        break;
    case TRunCommand::StepForward:
        run_.StepForward();
        break;
    case TRunCommand::ToStart:
        run_.ToStart();
        break;
    case TRunCommand::ToEnd:
        run_.ToEnd();
        break;
    case TRunCommand::Stop:
        StopRun();
        return;
    default:
        return;
    }
    ShowRunPosition(shown);
}

void TForm1::PlayerSpeedChanged() {
    if (run_.Playback() == TPlayback::Playing)
        stepTimer_->Start(PlayerBar->IntervalMs());
}

void TForm1::StepTimerTimeout() {
    bool shownWell = false;
    Guard([this, &shownWell] {
        if (run_.Playback() == TPlayback::Playing) {
            const int shown = run_.Player()->Position();
            run_.Tick();
            ShowRunPosition(shown);
        } else {
            stepTimer_->Stop();
        }
        shownWell = true;
    });
    // A step that failed would fail again at every interval.
    if (!shownWell)
        Guard([this] { StopRun(); });
}

void TForm1::ShowRunPosition(int shown) {
    const TRunPlayer& player = *run_.Player();
    const int position = player.Position();
    if (position == shown + 1) {
        // Playing forwards: the step's marks and lines on top of the last.
        const TRunStep& step = player.StepAt(position);
        MarkEntries(*Graph, {step.Marks.begin(), step.Marks.end()});
        for (const std::string& line : step.Lines)
            Memo2->AppendLine(QString::fromLatin1(line));
    } else if (position != shown) {
        player.ShowMarks(*Graph);
        QStringList lines;
        for (const std::string& line : player.Lines())
            lines.append(QString::fromLatin1(line));
        Memo2->SetLines(lines);
    }
    ShowReasoningFrame();
    // Cleared first: marks of an earlier run or position may still show.
    DrawGraph();
    Image1->Update();

    const TPlayback playback = run_.Playback();
    TreeShown = playback == TPlayback::Ended;
    // The ties lines speak of a run that has reached its end.
    if (playback == TPlayback::Ended)
        TiesPanel1->RunEnded(*Graph, player.Recording());
    else
        TiesPanel1->LeftRunEnd();
    if (playback != TPlayback::Playing)
        stepTimer_->Stop();
    else if (!stepTimer_->IsActive() || position != shown + 1)
        stepTimer_->Start(PlayerBar->IntervalMs());
    UpdateCommands();
}

void TForm1::StopRun() {
    if (const TRunPlayer* player = run_.Player(); player && run_.HoldsGraph())
        TreeShown = !player->Marks().empty();
    run_.Stop();
    stepTimer_->Stop();
    reasoning_.reset();
    // The overlay belongs to the recording just let go.
    const bool overlaid = frame_ != nullptr;
    ShowReasoningFrame();
    if (overlaid)
        DrawGraph();
    UpdateCommands();
}

void TForm1::UpdateCommands() {
    KruskalsBtn->setEnabled(run_.Allows(TRunCommand::Kruskal));
    PrimsBtn->setEnabled(run_.Allows(TRunCommand::Prim));
    ClearBtn->setEnabled(run_.Allows(TRunCommand::ClearTree));
    ResetBtn->setEnabled(run_.Allows(TRunCommand::DeleteGraph));
    Load1->setEnabled(run_.Allows(TRunCommand::Load));
    Import1->setEnabled(run_.Allows(TRunCommand::Load));
    Save1->setEnabled(run_.Allows(TRunCommand::Save));
    SaveAs1->setEnabled(run_.Allows(TRunCommand::SaveAs));
    ExportGraph1->setEnabled(run_.Allows(TRunCommand::SaveAs));
    // The slides need a recording: the run on show, until its marks go.
    ExportRun1->setEnabled(run_.Player() != nullptr);
    if (history_)
        UpdateHistoryCommands();
    PlayerBar->ShowState(run_);
    TiesPanel1->SetCommandsAllowed(run_.Allows(TRunCommand::MarkOtherTree));
    if (!run_.Allows(TRunCommand::PointerEditing))
        Image1->setCursor(Qt::ForbiddenCursor);
    else if (MovingNode)
        Image1->setCursor(Qt::PointingHandCursor);
    else
        Image1->unsetCursor();
}
