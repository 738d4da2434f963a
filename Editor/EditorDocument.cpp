#include "Editor/EditorDocument.h"

#include "Editor/FileReadFailure.h"
#include "GraphFormats/GraphFormats.h"
#include "Platform/TDialogs.h"
#include "Platform/TPathLabel.h"

#include <QCoreApplication>
#include <QObject>
#include <QUndoStack>

namespace {

// The status line without a current file, side by side: after Delete graph
// and Import, and after a file name is set to none.
QString NoFileStatus() {
    return QCoreApplication::translate("TForm1", "Current graph file: None");
}
QString NoFileOpenStatus() {
    return QCoreApplication::translate("TForm1", "No graph file open");
}
QString FileStatus(const QString& fileName) {
    return QCoreApplication::translate("TForm1", "Current graph file: %1").arg(fileName);
}

} // namespace

TEditorDocument::TEditorDocument(TDialogs& dialogs, QWidget& owner, TPathLabel& status)
    : dialogs_(dialogs), owner_(owner), status_(status) {
    history_ = std::make_unique<TGraphHistory>(
        [this](const TGraphState& state) { RestoreState(state); },
        [this](const TGraphFile& file) { return SwapGraphFile(file); });
    auto changed = [this] {
        Modified = !history_->IsClean();
        if (Rooms.HistoryChanged)
            Rooms.HistoryChanged();
    };
    QObject::connect(&history_->Stack(), &QUndoStack::indexChanged, &status_, changed);
    QObject::connect(&history_->Stack(), &QUndoStack::cleanChanged, &status_, changed);
}

TEditorDocument::~TEditorDocument() = default;

void TEditorDocument::Record(const QString& text, TGraphState before) {
    history_->Record(text, std::move(before), CaptureState());
}

void TEditorDocument::NewGraphMessages() {
    Graph->ShowMessage = [this](const std::string& text) {
        dialogs_.ShowMessage(&owner_, QString::fromLatin1(text));
    };
}

void TEditorDocument::DeleteGraph() {
    Rooms.StopRun();
    TGraphState before = CaptureState();
    TGraphFile fileBefore = CurrentGraphFile();
    NextName = 'A';
    Graph = std::make_unique<TGraphList>();
    NewGraphMessages();
    Rooms.EndGesture();
    Rooms.Redraw();
    ClearGraphFile();
    // A step that can be taken back, to a graph that starts out unmodified;
    // undoing it gives back the graph, its file and Modified as they were.
    history_->RecordFreshStart(QCoreApplication::translate("TForm1", "Delete graph"),
                               std::move(before), CaptureState(), std::move(fileBefore));
    Modified = false;
}

void TEditorDocument::Open(const QString& file) {
    // The store reads and checks the whole file into a graph of its own, so
    // a failure here leaves everything as it was.
    auto graph = std::make_unique<TGraphList>();
    ReadingFile(file, [&] { graph->LoadGraph(file); });
    Opened(file, std::move(graph));
}

void TEditorDocument::Opened(const QString& file, std::unique_ptr<TGraphList> graph) {
    Rooms.StopRun();
    Rooms.EndGesture();
    Graph = std::move(graph);
    NewGraphMessages();
    NextName = 'A';
    RaiseNextNameFromGraph();
    SetGraphFileName(file);
    Rooms.Redraw();
    history_->Clear();
    Modified = false;
}

void TEditorDocument::Recover(std::unique_ptr<TGraphList> graph, const QString& file) {
    Rooms.StopRun();
    Rooms.EndGesture();
    Graph = std::move(graph);
    NewGraphMessages();
    NextName = 'A';
    RaiseNextNameFromGraph();
    if (file.isEmpty())
        ClearGraphFile();
    else
        SetGraphFileName(file);
    Rooms.Redraw();
    history_->ClearUnsaved();
    Modified = true;
}

void TEditorDocument::Import(TImportResult imported, const QString& step) {
    Rooms.StopRun();
    Rooms.EndGesture();
    TGraphState before = CaptureState();
    TGraphFile fileBefore = CurrentGraphFile();
    Graph = std::move(imported.graph);
    NewGraphMessages();
    NextName = 'A';
    RaiseNextNameFromGraph();
    // No current file: Save asks for a name, and never writes the graph file's
    // bytes over the foreign file. One step: undoing it gives back the graph
    // and the file from before.
    ClearGraphFile();
    Rooms.Redraw();
    history_->RecordWithFile(step, std::move(before), CaptureState(), std::move(fileBefore));
    Modified = true;
}

void TEditorDocument::MarkSaved() {
    history_->MarkClean();
    Modified = false;
}

void TEditorDocument::ClearTree() {
    Rooms.StopRun();
    Graph->ClearTreeMarks();
    Rooms.Redraw();
}

TGraphState TEditorDocument::CaptureState() const {
    // Before start-up there is no graph yet: the empty one stands for it.
    if (!Graph)
        return {TGraphList().SaveToBytes(), false, NextName};
    return {Graph->SaveToBytes(), Graph->Indexed, NextName};
}

void TEditorDocument::RestoreState(const TGraphState& state) {
    // Read whole before anything changes; a failure leaves the graph as it was.
    Graph->LoadFromBytes(state.Bytes);
    Graph->Indexed = state.Indexed;
    NextName = state.NextName;
    // As with an edit: the marks go, with the ended run that showed them.
    Rooms.StateRestored();
    TreeShown = false;
    Rooms.EndGesture();
    Rooms.Redraw();
    Rooms.CommandsChanged();
}

TGraphFile TEditorDocument::CurrentGraphFile() const {
    return {GraphFileName, status_.text()};
}

TGraphFile TEditorDocument::SwapGraphFile(const TGraphFile& file) {
    TGraphFile current = CurrentGraphFile();
    GraphFileName = file.Name;
    status_.setText(file.Status);
    return current;
}

void TEditorDocument::SetGraphFileName(const QString& fileName) {
    GraphFileName = fileName;
    status_.setText(fileName.isEmpty() ? NoFileOpenStatus() : FileStatus(fileName));
}

void TEditorDocument::ClearGraphFile() {
    SetGraphFileName(QString());
    status_.setText(NoFileStatus());
}

void TEditorDocument::RaiseNextNameFromGraph() {
    for (int i = 0; i < Graph->Count(); ++i) {
        const std::string& name = Graph->Get(i);
        if (name.empty())
            continue;
        const auto next = static_cast<std::uint8_t>(static_cast<unsigned char>(name[0]) + 1);
        if (next > NextName)
            NextName = next;
    }
}

QString TEditorDocument::NameOf(int index) const {
    return QString::fromLatin1(Graph->Get(index));
}
