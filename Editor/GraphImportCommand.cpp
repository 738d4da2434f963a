// File > "Import..." and "Export graph...": graphs in other programs' formats
// (GraphML, DOT, edge lists), read and written by GraphFormats/.

#include "Editor/FileReadFailure.h"
#include "Editor/U_Quillet.h"
#include "GraphFormats/FormatError.h"
#include "GraphFormats/GraphFormats.h"
#include "History/GraphHistory.h"

#include <QFileInfo>
#include <QStringList>

namespace {

QString NoticeText(const std::vector<std::string>& notices) {
    QStringList lines;
    for (const std::string& notice : notices)
        lines << QString::fromUtf8(notice.data(), static_cast<qsizetype>(notice.size()));
    return lines.join(u'\n');
}

} // namespace

void TForm1::Import1Click() {
    if (!run_.Allows(TRunCommand::Load) || !QuerySave())
        return;
    const std::optional<QString> file =
        dialogs_.ImportGraphFile(this, DialogFolder(), ImportFilter());
    if (!file)
        return;
    ImportGraphFile(*file);
}

void TForm1::ImportGraphFile(const QString& file) {
    // The file is read and mapped into a graph of its own; a failure leaves
    // the window's graph, its file and its history as they were.
    TImportResult imported;
    ReadingFile(file, [&] { imported = ImportGraph(file); });
    StopRun();
    EndPointerModes();
    TGraphState before = CaptureState();
    TGraphFile fileBefore = CurrentGraphFile();
    Graph = std::move(imported.graph);
    Graph->ShowMessage = [this](const std::string& text) {
        dialogs_.ShowMessage(this, QString::fromLatin1(text));
    };
    NextName = 'A';
    RaiseNextNameFromGraph();
    // No current file: Save asks for a name, and never writes the graph file's
    // bytes over the foreign file. One step: undoing it gives back the graph
    // and the file from before.
    ClearGraphFile();
    DrawGraph();
    history_->RecordWithFile(QStringLiteral("Import"), std::move(before), CaptureState(),
                             std::move(fileBefore));
    Modified = true;
    if (!imported.notices.empty())
        dialogs_.ShowMessage(this, tr("The graph was imported with these changes:\n") +
                                       NoticeText(imported.notices));
}

void TForm1::ExportGraph1Click() {
    if (!run_.Allows(TRunCommand::SaveAs))
        return;
    const QString suggested = GraphFileName.isEmpty() ? QStringLiteral("graph")
                                                      : QFileInfo(GraphFileName).completeBaseName();
    const std::optional<TGraphExportChoice> choice =
        dialogs_.ExportGraphFile(this, DialogFolder(), suggested, ExportFilter());
    if (!choice)
        return;
    const std::optional<TGraphFormat> format = FormatOfFilter(choice->Filter);
    if (!format)
        throw EGraphFormatError("Choose one of the formats offered to export the graph");
    // A name that ends in another format's extension would mislead whoever
    // opens the file.
    const std::optional<TGraphFormat> named = FormatOfFile(choice->FileName);
    const bool edgeLists =
        named && format &&
        (*named == TGraphFormat::CommaEdgeList || *named == TGraphFormat::BlankEdgeList);
    if (named && *named != *format &&
        !(edgeLists && QFileInfo(choice->FileName).suffix().isEmpty()))
        throw EGraphFormatError("Cannot export to " + choice->FileName.toStdString() +
                                ": its extension names another format than the one chosen");
    const std::vector<std::string> notices = ExportGraph(*Graph, choice->FileName, *format);
    if (!notices.empty())
        dialogs_.ShowMessage(this,
                             tr("The graph was exported; the format could not keep all of it:\n") +
                                 NoticeText(notices));
}
