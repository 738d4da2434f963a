#pragma once

#include "GraphStore/UTGraphSearch.h"
#include "Platform/Exceptions.h"
#include "Platform/TDialogs.h"
#include "Solvers/RunState.h"
#include "Platform/TPathLabel.h"

#include <QMainWindow>
#include <QPoint>
#include <QSize>
#include <QString>

#include <bitset>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QShortcut;
class TCanvas;
class TFileDrop;
class TGraphHistory;
struct TGraphFile;
struct TGraphState;
class TImage;
class TMemo;
class TPlayerBar;
class TPlayerKeys;
class TTiesPanel;
struct TEntryRef;
class TReasoningPanel;
class TRunReasoning;
struct TReasoningFrame;

// The one window: the drawing area, the tutorial and report panels, the
// buttons, the player bar and the File menu. Handlers turn events into graph
// store calls and repaint; every handler runs behind Guard, and asks Run()
// whether its command is available.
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
    TReasoningPanel* ReasoningPanel = nullptr;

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
    // Edit > Undo and Redo: one command of the graph's history each.
    void Undo1Click();
    void Redo1Click();
    void KruskalsBtnClick();
    void PrimsBtnClick();
    // A command of the player bar or its keys; ignored when unavailable.
    void PlayerCommand(TRunCommand command);
    // The step timer's call while a run plays.
    void StepTimerTimeout();
    // A new speed counts from now.
    void PlayerSpeedChanged();

    // View > "Show reasoning" switched: the panel shown or hidden, and a run
    // on show re-shown at the same tree with or without its reasoning.
    void ShowReasoning1Click();

    // The run on show and the commands it leaves available.
    const TRunState& Run() const { return run_; }
    // Mark the tree that the verdict's swap gives, or the entries in which
    // Kruskal's and Prim's trees differ, as a run's tree is marked.
    void AnotherTreeBtnClick();
    void DifferenceBtnClick();

    void Image1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void Image1MouseMove(Qt::KeyboardModifiers shift, int x, int y);
    // The pointer left the picture: an edge's marker goes.
    void Image1MouseLeave();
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
    // What the picture shows (the graph with its tree marks), painted over
    // the canvas: the one drawing of the window's picture, on the screen and
    // in every exported file.
    void DrawGraphOn(TCanvas& canvas) const;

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
    friend struct TForm1Probe; // tests read the state

    void CreateControls();
    void CreateMenus();
    void CreateEditMenu();
    // The graph's state as the history keeps it, and its return: the marks,
    // an ended run's player and both pointer modes go, as with an edit.
    TGraphState CaptureState() const;
    void RestoreState(const TGraphState& state);
    // Puts the command that has just run, from `before` to now, in the history.
    void RecordEdit(const QString& text, TGraphState before);
    // The graph's file and its status line, and their return as an undo or
    // redo of Import brings them back.
    TGraphFile CurrentGraphFile() const;
    TGraphFile SwapGraphFile(const TGraphFile& file);
    // Before a save: a vertex move under way becomes a step up to here, and
    // goes on from here, so that the state the save marks clean is a step
    // that undo and redo can come back to.
    void SettleMove();
    // Modified from the history's clean state, then UpdateHistoryCommands.
    void HistoryChanged();
    // Undo and Redo greyed or not, their texts naming the steps they take.
    void UpdateHistoryCommands();
    void ShowFailure(const QString& message) noexcept;
    // Shows the state that a handler may have changed: the title's mark of
    // unsaved changes.
    void ShowState() noexcept;
    void Image1PictureReset();
    void OpenGraphFile(const QString& file);
    // Import, without its dialog.
    void ImportGraphFile(const QString& file);
    // A file from outside the program (the command line, a drop): a foreign
    // format is imported, anything else opened as a graph file.
    void OpenAnyGraphFile(const QString& file);
    // No current graph file, and the status line says so.
    void ClearGraphFile();
    // Where the file dialogs start: the current graph file's folder, or the
    // program's folder when there is no current file.
    QString DialogFolder() const;
    void RaiseNextNameFromGraph();
    void EndPointerModes();
    // While an edge is drawn, the move to (x, y): the marker of the move
    // before erased, the new one drawn, and the graph painted over both.
    void DrawEdgeMarker(int x, int y);
    // Centres the window on its screen; the first show does it.
    void CentreOnScreen();
    bool FindNodeAt(int x, int y, TNode*& node) const;
    bool FindEdgeAt(int x, int y, TEdge& edge) const;
    void AddNodeAt(int x, int y);
    void FinishEdge();
    void PlayRun(TRunRecording recording);
    // Brings the picture, the report and the timer in line with the player,
    // which was at position `shown` before; then UpdateCommands.
    void ShowRunPosition(int shown);
    // Ends playback where it is: the marks and lines on show stay.
    void StopRun();
    // The reasoning's frame and panel for the player's position, or none when
    // the reasoning is off or no run is on show.
    void ShowReasoningFrame();
    void CreateReasoningView(QWidget* client);
    void CreateReasoningMenu();
    // Greys every control whose command the run state does not allow, and
    // shows over the picture whether editing is on.
    void UpdateCommands();
    void ShowTreeEntries(const std::vector<TEntryRef>& entries);
    // After every connected handler: the ties lines follow the graph.
    void AfterCommand() noexcept;
    QString NameOf(int index) const;
    QString ProgramFolder() const;

    TDialogs& dialogs_;
    QString programFolder_;
    QString startFile_;
    TFileDrop* fileDrop_ = nullptr;
    bool activated_ = false;
    TRunState run_;
    std::unique_ptr<TStepTimer> stepTimer_;
    std::unique_ptr<TPlayerKeys> playerKeys_;
    std::unique_ptr<TGraphHistory> history_;
    // A move has come since the edge was started: the marker may be on show
    // at LastMovePoint, wherever that is.
    bool markerMayShow_ = false;
    // The state a vertex move started from, until the drop records it, and
    // where the vertex was then: where it was picked up, or where a save
    // during the move found it.
    std::unique_ptr<TGraphState> moveStart_;
    QPoint moveFrom_;
    // Escape while an edge is drawn or a vertex moved; enabled only then.
    QShortcut* cancelKey_ = nullptr;
    bool shown_ = false;
    // The run on show with its reasoning, and what the picture overlays.
    std::unique_ptr<TRunReasoning> reasoning_;
    std::unique_ptr<TReasoningFrame> frame_;
    QSize plainClientSize_; // the window's client area without the reasoning panel
    int widthWithoutPanel_ = 0;
    int widthWithPanel_ = 0;
    // The codes whose names the picture's font shows; new names take no other.
    std::bitset<256> visibleNameCodes_;

    // Window state.
    std::unique_ptr<TGraphList> Graph;
    std::uint8_t NextName = 0;
    TNode* EdgeFrom = nullptr;
    TNode* HitNode = nullptr;
    TEdge HitEdge;
    QPoint LastMovePoint;
    QPoint ScreenUpPoint;
    QString GraphFileName;
    bool MakingEdge = false;
    bool MovingNode = false;
    bool Modified = false;
    bool TreeShown = false;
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
