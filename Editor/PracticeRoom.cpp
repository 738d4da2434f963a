/*
 * Runs an exercise in which the learner clicks the edges of a minimal spanning tree, either
 * predicting the run's next step or building the tree alone. Start saves the marks, report and
 * tree flag of the window and borrows them; End puts them back. In between, a click goes from
 * MouseUp through Click to Predict or Perform, which grade it and add a step to taken_. Each entry
 * added to taken_ is also applied to the grader, in the same order, and the marks and report can
 * be rebuilt from taken_ at any time. The graph's edges must not change meanwhile, since steps are
 * kept as positions in the vertices' edge arrays.
 */
#include "Editor/PracticeRoom.h"

#include "Editor/EditorDocument.h"
#include "Editor/PracticeBar.h"
#include "Editor/RunController.h"
#include "Desktop/Translations.h"
#include "Editor/TiesPanel.h"
#include "Picture/GraphPicture.h"
#include "Platform/Exceptions.h"
#include "Platform/TDialogs.h"
#include "Platform/TImage.h"
#include "Platform/TMemo.h"
#include "Solvers/ReportText.h"
#include "Solvers/Reasoning.h"
#include "Solvers/SpanningReport.h"
#include "Solvers/TreeVerdict.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <QShortcut>

#include <algorithm>

namespace {

QString Text(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A line of the report below the header, in the window's language.
QString ReportLine(const std::string& line) {
    return ReportLineText(line, false);
}

} // namespace

TPracticeRoom::TPracticeRoom(TEditorDocument& document, TRunController& runs, TDialogs& dialogs,
                             QWidget& window, TImage& picture, TMemo& report, TTiesPanel& ties,
                             TPracticeBar& bar, std::function<void()> escape)
    : document_(document), runs_(runs), dialogs_(dialogs), window_(window), picture_(picture),
      report_(report), ties_(ties), bar_(bar) {
    // The window owns the shortcut. It stays disabled outside an exercise, so that Escape is free
    // for other uses until Start enables it.
    escapeKey_ = new QShortcut(QKeySequence(Qt::Key_Escape), &window_);
    escapeKey_->setContext(Qt::WindowShortcut);
    escapeKey_->setEnabled(false);
    QObject::connect(escapeKey_, &QShortcut::activated, &window_, std::move(escape));
    bar_.hide();
}

TPracticeRoom::~TPracticeRoom() = default;

void TPracticeRoom::Start(TExerciseMode mode, TRunKind kind) {
    // An exercise still on is ended first; otherwise its marks and report would be saved below as
    // if they were the window's own.
    if (active_)
        End();
    TGraphList& graph = *document_.Graph;
    // A run at its end stays, held: its marks, lines and ties come back with
    // it at the end of the exercise.
    if (Rooms.EndGesture)
        Rooms.EndGesture();
    // One flat list, by vertex and then by entry: vertices with 2, 1 and 3 entries fill places 0
    // to 1, 2, and 3 to 5. End reads it back in the same order.
    savedMarks_.clear();
    for (int v = 0; v < graph.Count(); ++v)
        for (const TEdge& e : graph.Node(v)->Edges)
            savedMarks_.push_back(e.InTree);
    savedTreeShown_ = document_.TreeShown;
    savedReport_ = report_.Lines();

    active_ = true;
    finished_ = false;
    answerShown_ = false;
    mode_ = mode;
    kind_ = kind == TRunKind::Prim ? TRunKind::Prim : TRunKind::Kruskal;
    taken_.clear();
    pending_.clear();
    attempt_.clear();
    mistakes_ = {};
    predicted_ = 0;
    frame_.reset();
    run_.reset();
    // Only Prim has a start to choose, and only when the learner builds the tree. An empty graph
    // has no vertex to click, so it must not wait for one.
    awaitingStart_ = mode == TExerciseMode::Perform && kind_ == TRunKind::Prim && graph.Count() > 0;
    const TSpanningRun run = kind_ == TRunKind::Prim ? RunPrim(graph) : RunKruskal(graph);
    header_ = run.Header;
    // The reasoned run exists in Predict mode alone; RunEntry and RunSentence dereference it and
    // may be called only there.
    if (mode == TExerciseMode::Predict)
        run_ = std::make_unique<TRunReasoning>(
            kind_ == TRunKind::Prim ? TRunReasoning::Prim(graph) : TRunReasoning::Kruskal(graph));
    // When a start is still to be chosen, this grader from vertex 0 only holds the place, so that
    // the counter has one to ask; MouseUp replaces it.
    grader_ = std::make_unique<TGrader>(graph, kind_, 0);

    runs_.HoldForExercise(true);
    ties_.SetAside();
    ties_.RunStarted(kind_);
    // Only now, with the old marks saved above, may they be cleared.
    graph.ClearTreeMarks();
    document_.TreeShown = false;
    // Over the player bar, which stays as it is underneath.
    bar_.SetTall(true);
    bar_.show();
    bar_.raise();
    escapeKey_->setEnabled(true);
    clock_.start();
    lastClickMs_ = 0;
    ShowReport();
    if (mode == TExerciseMode::Predict)
        Show(kind_ == TRunKind::Prim
                 ? QCoreApplication::translate("TForm1",
                                               "Click the edge that Prim's run takes next.")
                 : QCoreApplication::translate("TForm1",
                                               "Click the edge that Kruskal's run takes next."));
    else if (awaitingStart_)
        Show(QCoreApplication::translate(
            "TForm1", "Click the vertex where Prim's tree starts, then its edges in the order "
                      "the run takes them."));
    else
        Show(kind_ == TRunKind::Prim
                 ? QCoreApplication::translate(
                       "TForm1", "Click the edges in the order that Prim's run takes them.")
                 : QCoreApplication::translate(
                       "TForm1", "Click the edges in the order that Kruskal's run takes them."));
    // With no step to take, no click could bring the exercise to its end, and a prediction would
    // ask for a step 0 that does not exist.
    if (!awaitingStart_ && (mode == TExerciseMode::Predict ? run.Steps.empty() : grader_->Done()))
        Finish();
    Refresh();
}

// False only when no exercise is on. A click outside the picture, on empty ground or after the end
// changes nothing but still counts as handled.
bool TPracticeRoom::MouseUp(int x, int y) {
    if (!active_)
        return false;
    if (!picture_.ClientRect().contains(x, y) || finished_)
        return true;
    const TGraphList& graph = *document_.Graph;
    if (awaitingStart_) {
        const TNode* node = graph.NodeAt(x, y, NodeRadius);
        if (!node) {
            Show(QCoreApplication::translate("TForm1",
                                             "Click a vertex first: the tree starts there."));
            Refresh();
            return true;
        }
        awaitingStart_ = false;
        // The start is given to a grader when it is made, so a new one is needed here; nothing has
        // been applied to the old one yet.
        grader_ = std::make_unique<TGrader>(graph, TRunKind::Prim, node->Index);
        // Time spent choosing the start is not charged to the first edge: a start at 4000 ms and
        // an edge at 6500 ms record 2.5 seconds.
        lastClickMs_ = clock_.elapsed();
        Show(QCoreApplication::translate(
                 "TForm1", "The tree starts at %1. Click the edges in the order that Prim's run "
                           "takes them.")
                 .arg(Text(VertexText(graph, node->Index))));
        if (grader_->Done())
            Finish();
        Refresh();
        return true;
    }
    TEdge near;
    if (!graph.EdgeNear(x, y, EdgeHitTolerance, near))
        return true;
    // The entry found is the first in its owner's array equal to it.
    const TEdgeArray& edges = graph.Node(near.FromIndex)->Edges;
    // Steps are kept as a vertex and a position, so the edge found is turned into one: a match
    // with the third entry of vertex 2 becomes {2, 2}.
    const auto at = std::find(edges.begin(), edges.end(), near);
    if (at == edges.end())
        return true;
    Click({near.FromIndex, static_cast<int>(at - edges.begin())});
    Refresh();
    return true;
}

void TPracticeRoom::Click(TEntryRef entry) {
    // An edge on show as chosen is no new step: said so, neither graded nor
    // counted (graded, it would close a "cycle" of itself).
    const TGraphList& graph = *document_.Graph;
    const TEdge& e = graph.Node(entry.Vertex)->Edges[static_cast<std::size_t>(entry.Entry)];
    // An edge can be stored at both of its ends, so both directions are compared: 1 to 3 with
    // weight 5 equals 3 to 1 with weight 5. A parallel edge of weight 7 is another edge and may be
    // clicked.
    const auto same = [&](TEntryRef other) {
        const TEdge& o = graph.Node(other.Vertex)->Edges[static_cast<std::size_t>(other.Entry)];
        return o.Weight == e.Weight && ((other.Vertex == entry.Vertex && o.ToIndex == e.ToIndex) ||
                                        (other.Vertex == e.ToIndex && o.ToIndex == entry.Vertex));
    };
    if (std::any_of(taken_.begin(), taken_.end(), [&](const TTaken& t) { return same(t.Entry); }) ||
        std::any_of(pending_.begin(), pending_.end(), same)) {
        Show(QCoreApplication::translate("TForm1", "%1 is chosen already; click another edge.")
                 .arg(Text(EdgeText(graph, entry.Vertex, e.ToIndex))));
        return;
    }
    if (mode_ == TExerciseMode::Predict)
        Predict(entry);
    else
        Perform(entry);
}

// The time is counted from the previous recorded click, and wrong clicks are recorded too, so a
// second try is timed from the first.
void TPracticeRoom::Record(TEntryRef entry, const TGrade& grade) {
    const qint64 now = clock_.elapsed();
    attempt_.push_back({entry, grade, static_cast<double>(now - lastClickMs_) / 1000.0});
    lastClickMs_ = now;
}

// Finds the entry of the run's step k, counted from 0. Prim's choices are one per step, but
// Kruskal's list also holds edges looked at and not taken, so only the taken ones are counted.
// With taken, not taken, taken, k = 1 gives the entry at position 2.
TEntryRef TPracticeRoom::RunEntry(std::size_t k) const {
    const TGraphList& graph = *document_.Graph;
    if (const TPrimReasoning* prim = run_->PrimSteps())
        return prim->Choices()[k].Entry;
    const TKruskalReasoning& kruskal = *run_->KruskalSteps();
    std::size_t tree = 0;
    for (std::size_t i = 0; i < kruskal.Looked(); ++i) {
        if (kruskal.Status(i) != TEntryStatus::Taken)
            continue;
        if (tree++ == k) {
            const TKruskalEntry& e = kruskal.Order()[i];
            // Kruskal's entry knows only its two ends and weight, so its place in the graph is
            // looked up. The result is used unchecked, which relies on the graph being the one the
            // run was made from.
            return *EntryBetween(graph, e.Low, e.High, e.Weight);
        }
    }
    return {};
}

std::string TPracticeRoom::RunSentence(std::size_t k) const {
    const TGraphList& graph = *document_.Graph;
    if (const TPrimReasoning* prim = run_->PrimSteps())
        return prim->Sentence(graph, k);
    const TKruskalReasoning& kruskal = *run_->KruskalSteps();
    std::size_t tree = 0;
    // The count stands after the && on purpose: it moves on only for taken entries, so k means the
    // same step here as in RunEntry.
    for (std::size_t i = 0; i < kruskal.Looked(); ++i)
        if (kruskal.Status(i) == TEntryStatus::Taken && tree++ == k)
            return kruskal.Sentence(graph, i);
    return {};
}

// One click answers one step. Right or wrong, the run's own edge is what gets taken, so the
// learner's next prediction starts from the run's real state.
void TPracticeRoom::Predict(TEntryRef entry) {
    const TGraphList& graph = *document_.Graph;
    const std::size_t k = taken_.size();
    const TEntryRef runs = RunEntry(k);
    const TGrade grade = grader_->Grade(entry);
    Record(entry, grade);
    // The sentence and the frame are made before Apply, while the grader still stands at the step
    // that was being predicted.
    std::string sentence = PredictionSentence(graph, *grader_, grade, runs);
    if (grade.Verdict == TVerdict::Ok) {
        ++predicted_;
        frame_.reset();
    } else {
        mistakes_.Add(grade);
        frame_ = MistakeFrame(graph, *grader_, grade);
    }
    sentence += ' ';
    sentence += RunSentence(k);
    sentence += '.';
    // The run's own step, with its marks and line.
    const TStepMarks marks = run_->Run().Steps[k].Marks;
    taken_.push_back({runs, marks, std::string(run_->Run().Steps[k].Line)});
    grader_->Apply(runs);
    ShowMarks();
    report_.AppendLine(ReportLine(taken_.back().Line));
    Show(Text(sentence));
    if (taken_.size() == run_->Run().Steps.size())
        Finish();
}

// The marks and the line are asked for before Apply moves the grader on. StepBack relies on there
// being exactly one Apply for each element of taken_.
void TPracticeRoom::Take(TEntryRef entry) {
    taken_.push_back({entry, grader_->MarksFor(entry), grader_->LineFor(entry)});
    grader_->Apply(entry);
    ShowMarks();
    report_.AppendLine(ReportLine(taken_.back().Line));
}

// The feedback setting decides what a click does. AtEnd only collects it; otherwise it is graded
// at once, and a wrong one is left for another try or, with ShowRight, replaced by a right edge.
void TPracticeRoom::Perform(TEntryRef entry) {
    const TGraphList& graph = *document_.Graph;
    if (feedback_ == TFeedback::AtEnd) {
        // Shown as taken, graded once the tree's count of edges is clicked.
        pending_.push_back(entry);
        // Marked directly, since this path does not go through ShowMarks; a later ShowMarks sets
        // the same mark from pending_.
        graph.Node(entry.Vertex)->Edges[static_cast<std::size_t>(entry.Entry)].InTree = 1;
        Show(QCoreApplication::translate(
                 "TForm1", "%1 of %2 edges chosen; they are graded when the tree has all of them.")
                 .arg(pending_.size() + taken_.size())
                 .arg(grader_->StepsNeeded()));
        if (pending_.size() + taken_.size() >= grader_->StepsNeeded())
            GradeAtEnd();
        return;
    }
    const TGrade grade = grader_->Grade(entry);
    Record(entry, grade);
    // Worded before any Take, so that it speaks of the tree as it was when the learner clicked.
    std::string sentence = GradeSentence(graph, *grader_, grade);
    if (grade.Verdict == TVerdict::Ok) {
        frame_.reset();
        Take(entry);
    } else {
        mistakes_.Add(grade);
        frame_ = MistakeFrame(graph, *grader_, grade);
        // The right edge is taken in the learner's place and the exercise moves on. A verdict of
        // Lighter already names the edge; for other mistakes the first of the lightest choices
        // serves. A grader that is done is left out, as front() needs a choice to exist.
        if (feedback_ == TFeedback::ShowRight && !grader_->Done()) {
            const TEntryRef right = grade.Verdict == TVerdict::Lighter
                                        ? grade.Lightest
                                        : grader_->LightestChoices().front();
            const TEdge& e = graph.Node(right.Vertex)->Edges[static_cast<std::size_t>(right.Entry)];
            sentence += QCoreApplication::translate("TForm1", " The run takes %1.")
                            .arg(Text(EdgeText(graph, right.Vertex, e.ToIndex)))
                            .toStdString();
            Take(right);
        }
    }
    Show(Text(sentence));
    if (grader_->Done())
        Finish();
}

// Grades the clicks in the order they were made, each against the right ones before it. If the
// second of three is wrong, it is dropped, and the third is judged against a tree holding only the
// first.
void TPracticeRoom::GradeAtEnd() {
    const TGraphList& graph = *document_.Graph;
    TReasoningFrame wrong;
    std::vector<std::string> why;
    for (const TEntryRef entry : pending_) {
        const TGrade grade = grader_->Grade(entry);
        const qint64 now = clock_.elapsed();
        attempt_.push_back({entry, grade, static_cast<double>(now - lastClickMs_) / 1000.0});
        lastClickMs_ = now;
        if (grade.Verdict == TVerdict::Ok) {
            Take(entry);
        } else {
            mistakes_.Add(grade);
            why.push_back(GradeSentence(graph, *grader_, grade));
            wrong.Edges.push_back({entry, TEdgeRole::Rejected});
        }
    }
    // Take has redrawn the marks while the wrong clicks were still in pending_, so they go only
    // when the list is emptied and the marks are made again.
    pending_.clear();
    ShowMarks();
    wrong.Groups.assign(static_cast<std::size_t>(graph.Count()), -1);
    frame_ = wrong.Edges.empty() ? std::nullopt : std::optional(std::move(wrong));
    std::string sentence;
    for (const std::string& w : why)
        sentence += (sentence.empty() ? "" : " ") + w;
    // What is left is graded at once, the learner trying again.
    feedback_ = TFeedback::TryAgain;
    // With no mistakes this text is empty; Finish then puts the summary in its place.
    Show(Text(sentence));
    if (grader_->Done())
        Finish();
}

std::vector<std::string> TPracticeRoom::ClosingLines() const {
    std::vector<std::string> lines;
    const std::size_t n = static_cast<std::size_t>(document_.Graph->Count());
    const std::size_t steps = taken_.size();
    // A tree over n vertices has n - 1 edges: with 5 vertices, 4 steps span and 3 do not. Adding 1
    // to the steps, not taking it from n, keeps an empty graph from wrapping round below zero.
    const bool spanning = steps + 1 >= n;
    if (!spanning)
        lines.emplace_back(spanning::NotConnectedLine);
    // A Prim tree that does not reach every vertex still gets its summary after the line saying
    // so; Kruskal's gets that line alone.
    if (spanning || kind_ == TRunKind::Prim) {
        long long weight = 0;
        for (const TTaken& t : taken_)
            weight += document_.Graph->Node(t.Entry.Vertex)
                          ->Edges[static_cast<std::size_t>(t.Entry.Entry)]
                          .Weight;
        spanning::AppendSummary(lines, static_cast<long long>(steps), weight);
    }
    return lines;
}

// Puts the learner's steps in the form of a run. The closing lines go into one more step without
// marks, so 4 edges taken make 5 steps.
TRunRecording TPracticeRoom::LearnerRecording() const {
    TRunRecording recording;
    recording.Header = header_;
    for (const TTaken& t : taken_)
        recording.Steps.push_back({t.Marks, {t.Line}});
    recording.Steps.push_back({TStepMarks{}, ClosingLines()});
    return recording;
}

// Closes the exercise but keeps it active, so the result stays on show and StepBack can reopen it.
// Callers must have shown their sentence first: Predict mode adds the score to it, while Perform
// replaces it with the summary.
void TPracticeRoom::Finish() {
    finished_ = true;
    const TGraphList& graph = *document_.Graph;
    for (const std::string& line : ClosingLines())
        report_.AppendLine(ReportLine(line));
    const TRunRecording learner = LearnerRecording();
    if (mode_ == TExerciseMode::Predict) {
        sentence_ += QStringLiteral(" ") + Counter() + QStringLiteral(".");
    } else {
        std::string summary = SummaryLine(graph, *grader_, mistakes_);
        if (answerShown_)
            summary += QCoreApplication::translate("TForm1", "; the rest shown").toStdString();
        // Another minimal tree than the run's own, when both span the same part.
        const std::vector<TEntryRef> mine = TreeEntries(graph, learner);
        const TSpanningRun run = kind_ == TRunKind::Prim ? RunPrim(graph) : RunKruskal(graph);
        // Kruskal's grader is made with start 0, so its tree is compared each time. Prim's is
        // compared only if the learner began at vertex 0 as well.
        if (grader_->Start() == 0 && !CompareTrees(mine, TreeEntries(graph, run)).Same())
            summary +=
                QCoreApplication::translate("TForm1", ". Another minimal tree than the run's: both "
                                                      "weigh %1")
                    .arg(grader_->TreeWeight())
                    .toStdString();
        sentence_ = Text(summary + ".");
    }
    bar_.SetSentence(sentence_);
    document_.TreeShown = true;
    bar_.SetTall(false);
    ties_.RunEnded(graph, learner);
}

// A hint changes only the frame and the sentence. It is not recorded in the attempt and adds no
// mistake.
void TPracticeRoom::Hint() {
    if (!CanHint())
        return;
    frame_ = HintFrame(*document_.Graph, *grader_);
    Show(Text(frame_->Sentence));
    Refresh();
}

// Completes the tree without grading: the added steps enter neither attempt_ nor the count of
// right predictions, so the score covers only what the learner clicked.
void TPracticeRoom::ShowAnswer() {
    if (!CanShowAnswer())
        return;
    frame_.reset();
    if (mode_ == TExerciseMode::Predict) {
        while (taken_.size() < run_->Run().Steps.size()) {
            const std::size_t k = taken_.size();
            const TEntryRef runs = RunEntry(k);
            taken_.push_back(
                {runs, run_->Run().Steps[k].Marks, std::string(run_->Run().Steps[k].Line)});
            grader_->Apply(runs);
            report_.AppendLine(ReportLine(taken_.back().Line));
        }
    } else {
        // Clicks not yet graded give way to the run's own steps.
        pending_.clear();
        while (!grader_->Done())
            Take(grader_->LightestChoices().front());
    }
    // Set before Finish, which mentions it in the summary; it also rules out StepBack from here
    // on.
    answerShown_ = true;
    ShowMarks();
    Show(kind_ == TRunKind::Prim
             ? QCoreApplication::translate("TForm1", "The rest as Prim's run takes it.")
             : QCoreApplication::translate("TForm1", "The rest as Kruskal's run takes it."));
    Finish();
    Refresh();
}

// Takes back the last edge, but not its history: attempt_ and the mistakes stay as they were.
void TPracticeRoom::StepBack() {
    if (!CanStepBack())
        return;
    // Undoes what Finish set, in the ties, the bar and the tree flag, so that clicks are taken
    // again.
    if (finished_) {
        finished_ = false;
        ties_.LeftRunEnd();
        bar_.SetTall(true);
        document_.TreeShown = false;
    }
    grader_->StepBack();
    taken_.pop_back();
    frame_.reset();
    ShowMarks();
    // The report is built anew, which drops the line of the step taken back and any closing lines.
    ShowReport();
    Show(QCoreApplication::translate("TForm1", "Taken back: %1 of %2 steps now.")
             .arg(taken_.size())
             .arg(grader_->StepsNeeded()));
    Refresh();
}

void TPracticeRoom::End() {
    if (!active_)
        return;
    // Cleared first, so that Counter gives an empty text in the Refresh below and no longer asks
    // the grader, which is gone by then.
    active_ = false;
    TGraphList& graph = *document_.Graph;
    std::size_t k = 0;
    for (int v = 0; v < graph.Count(); ++v)
        for (TEdge& e : graph.Node(v)->Edges)
            e.InTree = k < savedMarks_.size() ? savedMarks_[k++] : 0;
    document_.TreeShown = savedTreeShown_;
    report_.SetLines(savedReport_);
    ties_.PutBack();
    grader_.reset();
    run_.reset();
    frame_.reset();
    taken_.clear();
    pending_.clear();
    bar_.hide();
    escapeKey_->setEnabled(false);
    runs_.HoldForExercise(false);
    Refresh();
}

void TPracticeRoom::SaveAttempt() {
    if (!CanSaveAttempt())
        return;
    // The suggested name drops only the last suffix: city.map.txt with Prim gives city.map-prim. A
    // graph without a file gives attempt-prim or attempt-kruskal.
    const QFileInfo graphFile(document_.GraphFileName);
    const QString base =
        graphFile.fileName().isEmpty() ? QStringLiteral("attempt") : graphFile.completeBaseName();
    const std::optional<QString> file = dialogs_.SaveAttemptFile(
        &window_, graphFile.absolutePath(),
        base + QStringLiteral("-") +
            QString::fromLatin1(kind_ == TRunKind::Prim ? "prim" : "kruskal"));
    if (!file)
        return;
    const int start = grader_ ? grader_->Start() : 0;
    const std::string text =
        AttemptText(*document_.Graph, kind_, start,
                    graphFile.fileName().isEmpty() ? std::string("(unsaved)")
                                                   : graphFile.fileName().toStdString(),
                    attempt_);
    // The text goes to a temporary file that takes the target's place at commit, so a failed write
    // throws and leaves an existing file as it was.
    QSaveFile out(*file);
    if (!out.open(QIODevice::WriteOnly))
        throw EFCreateError(file->toStdString());
    if (out.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !out.commit())
        throw EFWriteError(file->toStdString());
}

// While clicks wait to be graded the grader does not know of them, so a hint from it would ignore
// what the learner has chosen.
bool TPracticeRoom::CanHint() const {
    return active_ && mode_ == TExerciseMode::Perform && !finished_ && !awaitingStart_ &&
           feedback_ != TFeedback::AtEnd;
}

bool TPracticeRoom::CanShowAnswer() const {
    return active_ && !finished_ && !awaitingStart_;
}

// Allowed after the end too, unless the answer was shown. Waiting clicks have not been applied to
// the grader, so there is no step of theirs to undo.
bool TPracticeRoom::CanStepBack() const {
    return active_ && mode_ == TExerciseMode::Perform && !taken_.empty() && !answerShown_ &&
           pending_.empty();
}

QString TPracticeRoom::Counter() const {
    if (!active_)
        return {};
    if (mode_ == TExerciseMode::Predict)
        return QCoreApplication::translate("TForm1", "Predicted %1 of %2")
            .arg(predicted_)
            .arg(attempt_.size());
    const std::size_t mistakes = mistakes_.Total();
    const int n = static_cast<int>(mistakes);
    // The plural form is chosen before the step numbers go in. With 2 edges taken, 1 waiting, 4
    // needed and 1 mistake, the English text is "Step 3 of 4, 1 mistake".
    return CountedText(
               QCoreApplication::translate("TForm1", "Step %1 of %2, %n mistake(s)", nullptr, n),
               "Step %1 of %2, %n mistake(s)", n,
               QStringLiteral("Step %1 of %2, ") + QString::number(n) +
                   (n == 1 ? QStringLiteral(" mistake") : QStringLiteral(" mistakes")))
        .arg(taken_.size() + pending_.size())
        .arg(grader_ ? grader_->StepsNeeded() : 0);
}

// Starts from a graph without marks each time, so an edge that has left taken_ or pending_ loses
// its mark without being looked for.
void TPracticeRoom::ShowMarks() {
    TGraphList& graph = *document_.Graph;
    graph.ClearTreeMarks();
    for (const TTaken& t : taken_)
        MarkEntries(graph, {t.Marks.begin(), t.Marks.end()});
    for (const TEntryRef p : pending_)
        graph.Node(p.Vertex)->Edges[static_cast<std::size_t>(p.Entry)].InTree = 1;
}

// Gives the same lines as appending them step by step; header lines are told apart by the flag
// passed to ReportLineText.
void TPracticeRoom::ShowReport() {
    QStringList lines;
    for (const std::string& line : header_)
        lines.append(ReportLineText(line, true));
    for (const TTaken& t : taken_)
        lines.append(ReportLine(t.Line));
    report_.SetLines(lines);
}

// The text is kept as well as shown, because Finish may add to it.
void TPracticeRoom::Show(QString sentence) {
    sentence_ = std::move(sentence);
    bar_.SetSentence(sentence_);
}

// Comes last in a command, once the state is settled. Predict, Perform and Finish leave it to
// their callers, so one click redraws once. The window's callbacks may be unset and are then
// passed over.
void TPracticeRoom::Refresh() {
    bar_.SetCounter(Counter());
    if (Rooms.Redraw)
        Rooms.Redraw();
    picture_.Update();
    if (Rooms.CommandsChanged)
        Rooms.CommandsChanged();
}
