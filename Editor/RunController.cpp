#include "Editor/RunController.h"

#include "Editor/EditorDocument.h"
#include "Editor/PlayerBar.h"
#include "Editor/PlayerKeys.h"
#include "Editor/TiesPanel.h"
#include "Platform/TImage.h"
#include "Platform/TMemo.h"
#include "Platform/TStepTimer.h"
#include "Solvers/ReportText.h"
#include "Solvers/RunReasoning.h"
#include "Solvers/TreeReport.h"

#include <QStringList>

TRunController::TRunController(TEditorDocument& document, std::unique_ptr<TStepTimer> timer,
                               QWidget& window, TImage& picture, TMemo& report, TPlayerBar& player,
                               TTiesPanel& ties, std::function<void(TRunCommand)> keyCommand)
    : document_(document), picture_(picture), report_(report), player_(player), ties_(ties),
      stepTimer_(std::move(timer)) {
    playerKeys_ = std::make_unique<TPlayerKeys>(
        window, [this] { return run_.Player() != nullptr && !run_.Held(); }, std::move(keyCommand));
    // Once another minimal tree is no longer on show, the report is the run's.
    ties_.TreeOnShowGone = [this] {
        if (runReport_)
            report_.SetLines(*runReport_);
    };
}

TRunController::~TRunController() {
    ties_.TreeOnShowGone = nullptr;
}

// The reasoning comes from the run's own pass, so it is ready whenever the
// view is switched on; with the view off the recording is the plain run's.
void TRunController::Kruskal() {
    if (!run_.Allows(TRunCommand::Kruskal))
        return;
    Start(TRunKind::Kruskal);
}

void TRunController::Prim() {
    if (!run_.Allows(TRunCommand::Prim))
        return;
    Start(TRunKind::Prim);
}

void TRunController::Boruvka() {
    if (!run_.Allows(TRunCommand::Boruvka))
        return;
    Start(TRunKind::Boruvka);
}

void TRunController::ReverseDelete() {
    if (!run_.Allows(TRunCommand::ReverseDelete))
        return;
    Start(TRunKind::ReverseDelete);
}

void TRunController::Start(TRunKind kind) {
    Rooms.CancelGesture();
    ties_.RunStarted(kind, span_);
    reasoning_ = std::make_unique<TRunReasoning>(TRunReasoning::Of(kind, *document_.Graph, span_));
    PlayRun(reasoning_->Recording(Rooms.ReasoningShown()));
}

void TRunController::AnotherTree() {
    if (!run_.Allows(TRunCommand::MarkOtherTree) || !document_.Graph)
        return;
    const TGraphList& graph = *document_.Graph;
    const std::vector<TEntryRef> tree = ties_.NextTree(graph);
    if (tree.empty())
        return;
    if (!runReport_)
        runReport_ = report_.Lines();
    ShowTreeEntries(tree, false);
    if (ties_.RunsOwnTreeOnShow()) {
        report_.SetLines(*runReport_);
    } else {
        const TTreeReport report = TreeReport(graph, ties_.RunKind(), tree);
        report_.SetLines(ReportTexts(report.Lines, report.HeaderLines));
    }
}

void TRunController::Difference() {
    ShowTreeEntries(ties_.DifferingEntries(), true);
}

void TRunController::ShowTreeEntries(const std::vector<TEntryRef>& entries, bool difference) {
    if (!run_.Allows(TRunCommand::MarkOtherTree) || entries.empty())
        return;
    // The run's marks give way: the recording goes, as for any change of marks.
    StopRun();
    document_.Graph->ClearTreeMarks();
    MarkEntries(*document_.Graph, entries);
    ties_.ShowDifference(difference);
    Rooms.Redraw();
    document_.TreeShown = true;
}

void TRunController::FollowGraph() {
    if (document_.Graph)
        ties_.FollowGraph(*document_.Graph);
    if (!document_.TreeShown)
        ties_.MarksGone(); // and the lines that spoke of them
}

void TRunController::PlayRun(TRunRecording recording) {
    runReport_.reset();
    document_.Graph->ClearTreeMarks();
    document_.TreeShown = false;
    report_.Clear();
    for (const std::string& line : recording.Header)
        report_.AppendLine(ReportLineText(line, true));
    run_.Start(std::move(recording));
    // A plain press shows the first tree edge with the header.
    if (!player_.StepByStep())
        run_.Play();
    ShowRunPosition(0);
}

void TRunController::PlayerCommand(TRunCommand command) {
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

void TRunController::SpeedChanged() {
    if (run_.Playback() == TPlayback::Playing)
        stepTimer_->Start(player_.IntervalMs());
}

void TRunController::Tick() {
    if (run_.Playback() == TPlayback::Playing) {
        const int shown = run_.Player()->Position();
        run_.Tick();
        ShowRunPosition(shown);
    } else {
        stepTimer_->Stop();
    }
}

bool TRunController::ReplaceRecording(bool withReasoning) {
    if (!run_.Player() || !reasoning_)
        return false;
    // The same tree edges and report lines in the other recording.
    const int position = reasoning_->MapPosition(run_.Player()->Position(), !withReasoning);
    run_.Replace(reasoning_->Recording(withReasoning), position);
    ShowRunPosition(run_.Player()->Position());
    return true;
}

void TRunController::ShowRunPosition(int shown) {
    TGraphList& graph = *document_.Graph;
    const TRunPlayer& player = *run_.Player();
    const int position = player.Position();
    if (position == shown + 1) {
        // Playing forwards: the step's marks and lines on top of the last.
        const TRunStep& step = player.StepAt(position);
        MarkEntries(graph, {step.Marks.begin(), step.Marks.end()});
        for (const std::string& line : step.Lines)
            report_.AppendLine(ReportLineText(line, false));
    } else if (position != shown) {
        player.ShowMarks(graph);
        report_.SetLines(ReportTexts(player.Lines(), player.Recording().Header.size()));
    }
    Rooms.ShowFrame();
    // Cleared first: marks of an earlier run or position may still show.
    Rooms.Redraw();
    picture_.Update();

    const TPlayback playback = run_.Playback();
    document_.TreeShown = playback == TPlayback::Ended;
    // The ties lines speak of a run that has reached its end.
    if (playback == TPlayback::Ended)
        ties_.RunEnded(graph, player.Recording());
    else
        ties_.LeftRunEnd();
    if (playback != TPlayback::Playing)
        stepTimer_->Stop();
    else if (!stepTimer_->IsActive() || position != shown + 1)
        stepTimer_->Start(player_.IntervalMs());
    Rooms.CommandsChanged();
}

void TRunController::StopRun() {
    if (const TRunPlayer* player = run_.Player(); player && run_.HoldsGraph())
        document_.TreeShown = !player->Marks().empty();
    run_.Stop();
    stepTimer_->Stop();
    reasoning_.reset();
    // The overlay belongs to the recording just let go.
    Rooms.RunGone();
    Rooms.CommandsChanged();
}

void TRunController::HoldForExercise(bool held) {
    run_.Hold(held);
    Rooms.CommandsChanged();
}

void TRunController::StopEndedRun() {
    if (run_.Player() != nullptr)
        StopRun();
}
