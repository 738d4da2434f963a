#pragma once

#include "Platform/Exceptions.h"
#include "Platform/TDialogs.h"
#include "Platform/TPathLabel.h"
#include "Solvers/RunState.h"

#include <QMainWindow>
#include <QString>

#include <memory>
#include <new>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QPushButton;
class QShortcut;
class TCanvas;
class TCommandGate;
class TEditMenu;
class TEditorDocument;
class TFileCommands;
class TFileDrop;
class TImage;
class TKeyboardCursor;
class TMemo;
class TPlayerBar;
class TPointerEditor;
class TPracticeBar;
class TPracticeRoom;
class TExercisesRoom;
class TReasoningPanel;
class TReasoningView;
class TRecoveryCopies;
class TRunController;
class TScreenFit;
class TScreenReader;
class TThemeChooser;
class TTiesPanel;

// The one window. It holds the controls (names, places, captions, shortcuts,
// tab order), the handlers that forward to the rooms, the guard, the window's
// events and start-up, and the drawing of the picture. The rooms, each with
// its own state:
//   TEditorDocument  the graph, its file and status line, Modified, the
//                    history; the one writer of the graph (EditorDocument.h)
//   TRunController   the runs, the player bar and keys, the report, the ties
//   TPointerEditor   the gestures on the picture and the vertex and edge menus
//   TKeyboardCursor  the keyboard's cursor on the picture, and its words
//   TScreenReader    the controls' accessible names, the run's status text
//   TThemeChooser    View > Theme: the picture's and the panels' look
//   TReasoningView   View > Show reasoning, its panel and overlay
//   TFileCommands    the File menu, a dropped file, the save prompt
//   TEditMenu        Undo and Redo
//   TCommandGate     which controls each command greys
//   TRecoveryCopies  the copy of unsaved changes, offered again after a crash
// Every handler runs behind Guard and then the after-command step.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // dialogs must outlive the window. programFolder ends with a separator;
    // empty means the folder of the executable.
    explicit TForm1(TDialogs& dialogs, QString programFolder = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    // Controls, named as on the form.
    TImage* Image1 = nullptr;
    TMemo* Memo1 = nullptr;
    TMemo* Memo2 = nullptr;
    QPushButton* KruskalsBtn = nullptr;
    QPushButton* PrimsBtn = nullptr;
    QPushButton* ClearBtn = nullptr;
    QPushButton* ResetBtn = nullptr;
    QLabel* StaticText1 = nullptr;
    TPathLabel* StaticText2 = nullptr;
    QMenu* File1 = nullptr;
    QAction* Load1 = nullptr;
    QAction* Save1 = nullptr;
    QAction* SaveAs1 = nullptr;
    QAction* ExportPicture1 = nullptr;
    QAction* Import1 = nullptr;
    QAction* ExportGraph1 = nullptr;
    QAction* ExportRun1 = nullptr;
    QAction* NewExercise1 = nullptr;
    QMenu* Examples1 = nullptr;
    QAction* ExportWorksheet1 = nullptr;
    QAction* Exit1 = nullptr;
    QMenu* Edit1 = nullptr;
    QAction* Undo1 = nullptr;
    QAction* Redo1 = nullptr;
    QMenu* VertexMenu = nullptr;
    QAction* EdgeStart = nullptr;
    QAction* Movevertex1 = nullptr;
    QAction* DeleteVertex1 = nullptr;
    QMenu* EdgeMenu = nullptr;
    QAction* Changeweight1 = nullptr;
    QAction* Delete1 = nullptr;
    TPlayerBar* PlayerBar = nullptr;
    // The lines on ties under the report, with their commands.
    TTiesPanel* TiesPanel1 = nullptr;
    QMenu* View1 = nullptr;
    QAction* ShowReasoning1 = nullptr; // checkable, off at start-up
    // View > Theme: one of the four, checked; Classic unless the settings
    // keep another.
    QMenu* Theme1 = nullptr;
    QActionGroup* Themes1 = nullptr;
    QAction* ThemeClassic1 = nullptr;
    QAction* ThemeProjector1 = nullptr;
    QAction* ThemeDark1 = nullptr;
    QAction* ThemeHighContrast1 = nullptr;
    TReasoningPanel* ReasoningPanel = nullptr;
    // View > Exercise: predict or perform a run, graded step by step.
    QMenu* Exercise1 = nullptr;
    QAction* PredictKruskal1 = nullptr;
    QAction* PredictPrim1 = nullptr;
    QAction* PerformKruskal1 = nullptr;
    QAction* PerformPrim1 = nullptr;
    QAction* Hint1 = nullptr;
    QAction* ShowAnswer1 = nullptr;
    QAction* ExerciseStepBack1 = nullptr;
    QActionGroup* Feedback1 = nullptr; // one of the three below, checked
    QAction* FeedbackTryAgain1 = nullptr;
    QAction* FeedbackShowRight1 = nullptr;
    QAction* FeedbackAtEnd1 = nullptr;
    QAction* SaveAttempt1 = nullptr;
    QAction* EndExercise1 = nullptr;
    // In the player bar's place while an exercise is on.
    TPracticeBar* PracticeBar1 = nullptr;
    // The four runs, Kruskal's and Prim's as their buttons, and the options.
    QMenu* Run1 = nullptr;
    QAction* Kruskals1 = nullptr;
    QAction* Prims1 = nullptr;
    QAction* Boruvkas1 = nullptr;
    QAction* ReverseDelete1 = nullptr;
    QAction* SpanEveryPart1 = nullptr; // checkable, off at start-up
    QAction* NaiveTies1 = nullptr;     // checkable, off at start-up

    // The graph file that start-up opens in place of "Default.gra"; a full
    // path. Set before the window is shown.
    void SetStartFile(const QString& file) { startFile_ = file; }

    // Start-up; runs once, the first time the window is shown or activated.
    void FormActivate();
    // True when the caller may go on and discard or replace the graph.
    bool QuerySave();
    void SetGraphFileName(const QString& fileName);
    // The close query: the window may close exactly when QuerySave allows it.
    void FormCloseQuery(bool& canClose);

    void ResetBtnClick();
    void ClearBtnClick();
    void Load1Click();
    // A file dropped on the window: the save prompt, then the file opens as
    // Load opens the file chosen in its dialog.
    void FileDropped(const QString& file);
    void Save1Click();
    // True when the graph was saved.
    bool SaveAs1Click();
    void StaticText1Click();
    // File > "Export picture...": the picture as PNG, SVG, PDF or TikZ.
    void ExportPicture1Click();
    // File > "Import...": a GraphML, DOT or edge-list file replaces the graph,
    // with no current file and Modified set; a notice lists what the import
    // changed. A failure changes nothing.
    void Import1Click();
    // File > "Export graph...": the graph as GraphML, DOT or an edge list, by
    // the filter chosen; the current file stays as it is.
    void ExportGraph1Click();
    // File > "Export run as PDF...": one page per step of the run on show.
    void ExportRun1Click();
    // File > "New exercise...", "Examples" and "Export worksheet...".
    void NewExercise1Click();
    void Examples1Click(QAction* example);
    void ExportWorksheet1Click();
    // Edit > Undo and Redo: one command of the graph's history each.
    void Undo1Click();
    void Redo1Click();
    void KruskalsBtnClick();
    void PrimsBtnClick();
    void Boruvkas1Click();
    void ReverseDelete1Click();
    // Run > "Span every part" and "Naive ties (Borůvka's)" switched.
    void SpanEveryPart1Click();
    void NaiveTies1Click();
    // A command of the player bar or its keys; ignored when unavailable.
    void PlayerCommand(TRunCommand command);
    // The step timer's call while a run plays.
    void StepTimerTimeout();
    // A new speed counts from now.
    void PlayerSpeedChanged();

    // View > "Show reasoning" switched: the panel shown or hidden, and a run
    // on show re-shown at the same tree with or without its reasoning.
    void ShowReasoning1Click();
    // View > Theme: the picture and the panels in the theme chosen, kept for
    // the next start.
    void Theme1Click(QAction* chosen);

    // View > Exercise: an exercise starts on the graph as it stands (any on
    // ends first); the others act on the exercise on.
    void PredictKruskal1Click();
    void PredictPrim1Click();
    void PerformKruskal1Click();
    void PerformPrim1Click();
    void Hint1Click();
    void ShowAnswer1Click();
    void ExerciseStepBack1Click();
    void Feedback1Click(QAction* chosen);
    void SaveAttempt1Click();
    // The menu, the bar's End or Escape: the marks as before the exercise.
    void EndExercise1Click();

    // The run on show and the commands it leaves available.
    const TRunState& Run() const;
    // Mark the tree that the verdict's swap gives, or the entries in which
    // Kruskal's and Prim's trees differ, as a run's tree is marked.
    void AnotherTreeBtnClick();
    void DifferenceBtnClick();

    void Image1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void Image1MouseMove(Qt::KeyboardModifiers shift, int x, int y);
    // The pointer left the picture: an edge's marker goes.
    void Image1MouseLeave();
    // A key of the keyboard cursor while the picture has the focus, and the
    // focus gone from it.
    void Image1KeyPress(int key, Qt::KeyboardModifiers shift);
    void Image1FocusLeft();
    // Escape: a pending edge is dropped, and a vertex being moved goes back
    // to where it was picked up (or saved during the move); neither is a step
    // of the history.
    void CancelPointerMode();
    void EdgeStartClick();
    void Movevertex1Click();
    void DeleteVertex1Click();
    void Changeweight1Click();
    void Delete1Click();

    // Clears the picture and draws the graph: the redraw of every command.
    // An edge's marker goes with it and comes back with the next mouse move.
    void DrawGraph();
    // What the picture shows (the graph with its tree marks and the reasoning
    // overlay), painted over the canvas: the one drawing of the window's
    // picture, on the screen and in every exported file. In the theme on show,
    // or with `classic` in Classic (an export that asks for it).
    void DrawGraphOn(TCanvas& canvas, bool classic = false) const;

    // Runs the handler; any failure shows its message in the error box and
    // the window goes on.
    template <class Handler> void Guard(Handler&& handler) noexcept;

    // Connects the signal to a member handler that runs behind Guard, with
    // the signal's leading arguments that the handler takes.
    template <class Sender, class Signal, class Result, class... Args>
    void ConnectGuarded(const Sender* sender, Signal signal, Result (TForm1::*handler)(Args...));

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend struct TForm1Probe; // tests read the rooms' state

    void CreateControls();
    void CreateMenus();
    void CreateEditMenu();
    void CreateReasoningMenu();
    // The rooms that need the menus, wired to each other and to the gate.
    void CreateRooms();
    void ShowFailure(const QString& message) noexcept;
    // Shows the state that a handler may have changed: the title's mark of
    // unsaved changes, and Escape while a gesture is under way.
    void ShowState() noexcept;
    void Image1PictureReset();
    // Greys every control by the command gate's table.
    void UpdateCommands();
    // After every connected handler: the ties lines follow the graph.
    void AfterCommand() noexcept;
    // Centres the window on its screen; the first show does it.
    void CentreOnScreen();

    TDialogs& dialogs_;
    QString programFolder_;
    QString startFile_;
    TFileDrop* fileDrop_ = nullptr;
    // Escape while an edge is drawn or a vertex moved; enabled only then.
    QShortcut* cancelKey_ = nullptr;
    bool activated_ = false;
    bool shown_ = false;

    // The rooms.
    std::unique_ptr<TEditorDocument> document_;
    std::unique_ptr<TRunController> runs_;
    std::unique_ptr<TReasoningView> reasoning_;
    std::unique_ptr<TPointerEditor> pointer_;
    std::unique_ptr<TKeyboardCursor> keys_;
    std::unique_ptr<TScreenReader> reader_;
    std::unique_ptr<TThemeChooser> themes_;
    std::unique_ptr<TFileCommands> files_;
    std::unique_ptr<TCommandGate> gate_;
    std::unique_ptr<TEditMenu> edit_;
    std::unique_ptr<TPracticeRoom> practice_;
    std::unique_ptr<TRecoveryCopies> recovery_;
    std::unique_ptr<TExercisesRoom> exercises_;
    std::unique_ptr<TScreenFit> screenFit_;
};

template <class Sender, class Signal, class Result, class... Args>
void TForm1::ConnectGuarded(const Sender* sender, Signal signal,
                            Result (TForm1::*handler)(Args...)) {
    // A lambda with the handler's own parameter types, so that Qt drops the
    // signal's extra arguments (clicked's checked flag) as it does for slots.
    connect(sender, signal, this, [this, handler](Args... args) {
        Guard([&] { (this->*handler)(args...); });
        AfterCommand();
    });
}

template <class Handler> void TForm1::Guard(Handler&& handler) noexcept {
    try {
        handler();
    } catch (const std::bad_alloc&) {
        ShowFailure(QString::fromStdString(EOutOfMemory().Message()));
    } catch (const std::exception& e) {
        ShowFailure(QString::fromUtf8(e.what()));
    } catch (...) {
        ShowFailure(QStringLiteral("An unexpected error occurred"));
    }
    ShowState();
}
