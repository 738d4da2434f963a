#pragma once

// Exercises for teachers in the window: File > "New exercise..." makes a
// graph to order in place of the current one, File > "Examples" opens the
// lesson graphs that come with the program, and File > "Export worksheet..."
// writes the exercise on the graph with its answer key. A made graph and an
// example both replace the graph as Import does: through the save prompt,
// with no current file, as one step that undo takes back.

#include "Exercises/ExerciseGenerator.h"
#include "Picture/Worksheet.h"
#include "Platform/TJob.h"

#include <QString>

#include <memory>
#include <optional>

class QAction;
class QMenu;
class QWidget;
class TDialogs;
class TEditorDocument;
class TFileCommands;
class TRunController;

// The worksheet's file and the run it is on.
struct TWorksheetChoice {
    QString FileName;
    TWorksheetRun Run = TWorksheetRun::Kruskal;
};

// What the room asks of the user. The window answers with dialogs
// (TQtExerciseQuestions), tests with a script.
class TExerciseQuestions {
public:
    virtual ~TExerciseQuestions() = default;
    // The exercise to make, the dialog starting from `shown`; nothing when
    // cancelled.
    virtual std::optional<TExerciseRequest> NewExercise(QWidget* owner,
                                                        const TExerciseRequest& shown) = 0;
    // The PDF to write and the run, or nothing when cancelled.
    virtual std::optional<TWorksheetChoice> WorksheetFile(QWidget* owner, const QString& folder,
                                                          const QString& suggestedName) = 0;
};

class TQtExerciseQuestions : public TExerciseQuestions {
public:
    std::optional<TExerciseRequest> NewExercise(QWidget* owner,
                                                const TExerciseRequest& shown) override;
    std::optional<TWorksheetChoice> WorksheetFile(QWidget* owner, const QString& folder,
                                                  const QString& suggestedName) override;
};

class TExercisesRoom {
public:
    // The controls must outlive the room. `examples` gets an action per
    // lesson graph, its note as the tooltip and the status tip.
    TExercisesRoom(TEditorDocument& document, TRunController& runs, TFileCommands& files,
                   TDialogs& dialogs, QWidget& window, QMenu& examples);
    ~TExercisesRoom();

    // What the room asks through; the room's own dialogs unless a test sets
    // its script.
    TExerciseQuestions* Questions;

    void NewExercise();
    // The lesson of the Examples menu's action.
    void OpenExample(const QAction* action);
    void ExportWorksheet();

    // When the progress dialog of a new exercise or a worksheet shows (the
    // work runs off the window's thread, a cancel leaving all as it was).
    TJobTiming LongWorkTiming;

    // The parameters that the next "New exercise..." dialog shows: the last
    // ones made, with the seed after theirs.
    const TExerciseRequest& Shown() const { return shown_; }

private:
    void Replace(std::unique_ptr<TGraphList> graph, const QString& step);

    TEditorDocument& document_;
    TRunController& runs_;
    TFileCommands& files_;
    TDialogs& dialogs_;
    QWidget& window_;
    TQtExerciseQuestions own_;
    TExerciseRequest shown_;
};
