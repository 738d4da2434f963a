#pragma once

// The exercises: the learner predicts each step of Kruskal's or Prim's run
// before it is revealed, or performs the run by clicking its edges in order,
// graded by the grading engine with every valid tie accepted. It owns the
// exercise's state: the grader, the steps taken, the attempt's clicks and
// their times, the overlay of the last mistake or hint, and what the graph's
// marks, the report and the tree flag were before, to put them back when the
// exercise ends. While an exercise is on the run state is held, so every
// command that edits the graph, runs or plays is greyed, and clicks on the
// picture come here instead of opening the edge menu.

#include "Solvers/Attempt.h"
#include "Solvers/GradeExplained.h"
#include "Solvers/Grading.h"
#include "Solvers/RunReasoning.h"
#include "Solvers/SpanningTree.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QShortcut;
class QWidget;
class TDialogs;
class TEditorDocument;
class TImage;
class TMemo;
class TPracticeBar;
class TRunController;
class TTiesPanel;

enum class TExerciseMode { Predict, Perform };

// When a mistake of "Do it yourself" is told: at once, the learner trying
// again; at once, with the run's own step taken in its place; or at the end,
// every step graded together once as many as the tree needs are clicked.
enum class TFeedback { TryAgain, ShowRight, AtEnd };

class TPracticeRoom {
public:
    // What the exercise asks of the window, set once by it.
    struct TRooms {
        std::function<void()> Redraw;          // the picture drawn again, overlay included
        std::function<void()> CommandsChanged; // the command gate greys again
        std::function<void()> EndGesture;      // the pointer editor drops its gesture
    };

    // The controls must outlive the room. `escape` is Escape's handler, run
    // behind the window's guard; the room enables its key while an exercise
    // is on.
    TPracticeRoom(TEditorDocument& document, TRunController& runs, TDialogs& dialogs,
                  QWidget& window, TImage& picture, TMemo& report, TTiesPanel& ties,
                  TPracticeBar& bar, std::function<void()> escape);
    ~TPracticeRoom();

    TRooms Rooms;

    bool Active() const { return active_; }
    TExerciseMode Mode() const { return mode_; }
    TRunKind Kind() const { return kind_; }
    // Every step graded and the summary shown.
    bool Finished() const { return finished_; }

    // Ends any exercise on, then starts this one on the graph as it stands.
    void Start(TExerciseMode mode, TRunKind kind);
    // A release over the picture: graded when an exercise is on. False when
    // none is, so the pointer editor has it.
    bool MouseUp(int x, int y);
    // Perform: the valid choices drawn over the picture.
    void Hint();
    // The rest of the run, as the run takes it.
    void ShowAnswer();
    // Perform: the last ok step taken back.
    void StepBack();
    // Ends the exercise: the marks, the report and the tree flag as they were
    // before it.
    void End();
    // The attempt in the answer format, through the save dialog.
    void SaveAttempt();

    TFeedback Feedback() const { return feedback_; }
    // Takes effect from the next click.
    void SetFeedback(TFeedback feedback) { feedback_ = feedback; }

    // For the command gate.
    bool CanHint() const;
    bool CanShowAnswer() const;
    bool CanStepBack() const;
    bool CanSaveAttempt() const { return active_ && !attempt_.empty(); }

    // The overlay on the picture while an exercise shows one; null otherwise.
    const TReasoningFrame* Frame() const { return frame_ ? &*frame_ : nullptr; }
    QString Sentence() const { return sentence_; }
    QString Counter() const;

private:
    struct TTaken {
        TEntryRef Entry;
        TStepMarks Marks;
        std::string Line;
    };

    void Click(TEntryRef entry);
    void Predict(TEntryRef entry);
    void Perform(TEntryRef entry);
    // Applies an ok step: its marks and its report line, as the run's.
    void Take(TEntryRef entry);
    void GradeAtEnd();
    void Finish();
    void ShowMarks();
    void ShowReport();
    void Show(QString sentence);
    void Record(TEntryRef entry, const TGrade& grade);
    // The run's step k as the grader takes it, and why the run takes it.
    TEntryRef RunEntry(std::size_t k) const;
    std::string RunSentence(std::size_t k) const;
    std::vector<std::string> ClosingLines() const;
    TRunRecording LearnerRecording() const;
    void Refresh();

    TEditorDocument& document_;
    TRunController& runs_;
    TDialogs& dialogs_;
    QWidget& window_;
    TImage& picture_;
    TMemo& report_;
    TTiesPanel& ties_;
    TPracticeBar& bar_;
    QShortcut* escapeKey_ = nullptr;

    bool active_ = false;
    bool finished_ = false;
    bool answerShown_ = false;
    TExerciseMode mode_ = TExerciseMode::Perform;
    TRunKind kind_ = TRunKind::Kruskal;
    TFeedback feedback_ = TFeedback::TryAgain;
    // Prim's "Do it yourself" waits for the start vertex first.
    bool awaitingStart_ = false;
    std::unique_ptr<TGrader> grader_;
    std::vector<TTaken> taken_;
    std::vector<std::string> header_;
    std::optional<TReasoningFrame> frame_;
    QString sentence_;
    TMistakeCount mistakes_;
    std::size_t predicted_ = 0; // predictions that were valid choices
    // At the end: the clicks waiting to be graded together.
    std::vector<TEntryRef> pending_;
    // Predict: the run revealed step by step, and why each step is right.
    std::unique_ptr<TRunReasoning> run_;
    // Every graded click, for Save attempt.
    std::vector<TAttemptStep> attempt_;
    QElapsedTimer clock_;
    qint64 lastClickMs_ = 0;
    // What the exercise found and puts back.
    std::vector<std::uint8_t> savedMarks_;
    bool savedTreeShown_ = false;
    QStringList savedReport_;
};
