#include "Editor/FileCommands.h"

#include "Editor/EditorDocument.h"
#include "Editor/FileReadFailure.h"
#include "Editor/PointerEditor.h"
#include "Editor/ReasoningView.h"
#include "Editor/RunController.h"
#include "GraphFormats/FormatError.h"
#include "GraphFormats/GraphFormats.h"
#include "Picture/GraphPainter.h"
#include "Picture/GraphPicture.h"
#include "Picture/PictureExport.h"
#include "Picture/PictureTheme.h"
#include "Picture/RunSlides.h"
#include "Platform/FileIO.h"
#include "Platform/TDialogs.h"
#include "Solvers/RunReasoning.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

QString NoticeText(const std::vector<std::string>& notices) {
    QStringList lines;
    for (const std::string& notice : notices)
        lines << QString::fromUtf8(notice.data(), static_cast<qsizetype>(notice.size()));
    return lines.join(u'\n');
}

// The graph with its tree marks, which its file form leaves out.
std::unique_ptr<TGraphList> CopyWithMarks(const TGraphList& graph) {
    auto copy = std::make_unique<TGraphList>();
    copy->LoadFromBytes(graph.SaveToBytes());
    copy->Indexed = graph.Indexed;
    for (int v = 0; v < graph.Count(); ++v) {
        const TEdgeArray& from = graph.Node(v)->Edges;
        TEdgeArray& to = copy->Node(v)->Edges;
        for (std::size_t i = 0; i < from.size(); ++i)
            to[i].InTree = from[i].InTree;
    }
    return copy;
}

QString SuggestedName(const QString& graphFile) {
    return graphFile.isEmpty() ? QStringLiteral("graph") : QFileInfo(graphFile).completeBaseName();
}

} // namespace

// The notices' texts keep the window's translation context, where they were
// made.
TFileCommands::TFileCommands(TEditorDocument& document, TRunController& runs,
                             TPointerEditor& pointer, TReasoningView& reasoning, TDialogs& dialogs,
                             QWidget& window, QString programFolder)
    : document_(document), runs_(runs), pointer_(pointer), reasoning_(reasoning), dialogs_(dialogs),
      window_(window), programFolder_(std::move(programFolder)) {}

QString TFileCommands::ProgramFolder() const {
    if (!programFolder_.isEmpty())
        return programFolder_;
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QDir::separator());
}

QString TFileCommands::DialogFolder() const {
    if (document_.GraphFileName.isEmpty())
        return ProgramFolder();
    return QDir::toNativeSeparators(QFileInfo(document_.GraphFileName).absolutePath() +
                                    QDir::separator());
}

QString TFileCommands::SaveFolder() const {
    const QString folder = ProgramFolder();
    if (CanReplaceFile(folder + QStringLiteral("Default.gra")))
        return folder;
    return QDir::toNativeSeparators(QDir::homePath() + QDir::separator());
}

bool TFileCommands::QuerySave() {
    // A vertex on the move is a change: the move so far becomes a step, so
    // that the graph counts as changed and undo can bring it back.
    pointer_.SettleMove();
    if (!document_.Modified)
        return true;
    switch (dialogs_.Confirm(&window_, QCoreApplication::translate("TForm1", "Confirm"),
                             QCoreApplication::translate("TForm1", "Save current graph first?"))) {
    case TDialogs::TAnswer::Cancel:
        return false;
    case TDialogs::TAnswer::No:
        // Still modified: the caller clears the flag once it has really
        // replaced the graph, and a command that stops short loses nothing.
        return true;
    case TDialogs::TAnswer::Yes:
        // Only a graph that was really saved may be discarded.
        return SaveAs();
    }
    return false;
}

void TFileCommands::Load() {
    if (!runs_.Run().Allows(TRunCommand::Load) || !QuerySave())
        return;
    const std::optional<QString> file = dialogs_.OpenGraphFile(&window_, DialogFolder());
    if (!file)
        return;
    OpenAnyGraphFile(*file);
}

bool TFileCommands::IsLong(const QString& file) const {
    const QFileInfo info(file);
    return !info.isFile() || static_cast<std::uint64_t>(info.size()) >= LongWorkBytes;
}

bool TFileCommands::LongWork(const QString& label, const std::function<void()>& job) {
    const std::unique_ptr<TProgressView> view = dialogs_.CreateProgress(&window_);
    return RunJob(*view, label, job, LongWorkTiming);
}

void TFileCommands::OpenGraphFile(const QString& file) {
    if (!IsLong(file)) {
        document_.Open(file);
        return;
    }
    // Read into a graph of its own; the window's stays as it is until the
    // whole file has been read.
    std::unique_ptr<TGraphList> graph;
    bool read = false;
    ReadingFile(file, [&] {
        read = LongWork(
            QCoreApplication::translate("TForm1", "Reading %1").arg(QDir::toNativeSeparators(file)),
            [&] {
                auto loaded = std::make_unique<TGraphList>();
                loaded->LoadGraph(file);
                graph = std::move(loaded);
            });
    });
    if (read)
        document_.Opened(file, std::move(graph));
}

bool TFileCommands::WriteGraph(const QString& file) {
    const TGraphList& graph = *document_.Graph;
    // About the file's size, without making it.
    const auto size = 16 * static_cast<std::uint64_t>(graph.Count()) +
                      12 * static_cast<std::uint64_t>(std::max(graph.EdgeTotal, 0));
    if (size < LongWorkBytes) {
        graph.SaveGraph(file);
        return true;
    }
    // The bytes are taken here; the worker only writes them.
    const std::string bytes = graph.SaveToBytes();
    return LongWork(
        QCoreApplication::translate("TForm1", "Saving %1").arg(QDir::toNativeSeparators(file)),
        [&] { WriteFileInPieces(file, bytes); });
}

void TFileCommands::Dropped(const QString& file) {
    if (!runs_.Run().Allows(TRunCommand::Load) || !QuerySave())
        return;
    OpenAnyGraphFile(file);
}

void TFileCommands::OpenAnyGraphFile(const QString& file) {
    if (RequireFormatOfFile(file) != TGraphFormat::GraphFile)
        ImportGraphFile(file);
    else
        OpenGraphFile(file);
}

void TFileCommands::OpenStartFile(const QString& file, bool sample) {
    OpenAnyGraphFile(file);
    if (sample && !document_.GraphFileName.isEmpty() && !CanReplaceFile(file))
        document_.ClearGraphFile();
}

void TFileCommands::Save() {
    if (!runs_.Run().Allows(TRunCommand::Save))
        return;
    if (document_.GraphFileName.isEmpty()) {
        SaveAs();
        return;
    }
    pointer_.SettleMove();
    if (WriteGraph(document_.GraphFileName))
        document_.MarkSaved();
}

bool TFileCommands::SaveAs() {
    if (!runs_.Run().Allows(TRunCommand::SaveAs))
        return false;
    // The dialog offers the current file's name, in its folder.
    const QString& name = document_.GraphFileName;
    const std::optional<QString> file =
        dialogs_.SaveGraphFile(&window_, name.isEmpty() ? SaveFolder() : name);
    if (!file)
        return false;
    // The graph file's bytes never go under another format's name, which
    // would then open nowhere; Export graph writes that format.
    if (const std::optional<TGraphFormat> format = FormatOfFile(*file);
        format && *format != TGraphFormat::GraphFile)
        throw Exception(QCoreApplication::translate(
                            "TForm1",
                            "Cannot save %1: .%2 is the extension of another format. Save As "
                            "writes graph files (.gra); use File > Export graph to write that "
                            "format.")
                            .arg(QDir::toNativeSeparators(*file), QFileInfo(*file).suffix())
                            .toStdString());
    pointer_.SettleMove();
    if (!WriteGraph(*file))
        return false;
    document_.SetGraphFileName(*file);
    document_.MarkSaved();
    return true;
}

void TFileCommands::Import() {
    if (!runs_.Run().Allows(TRunCommand::Load) || !QuerySave())
        return;
    const std::optional<QString> file =
        dialogs_.ImportGraphFile(&window_, DialogFolder(), ImportFilter());
    if (!file)
        return;
    ImportGraphFile(*file);
}

void TFileCommands::ImportGraphFile(const QString& file) {
    // The file is read and mapped into a graph of its own; a failure leaves
    // the window's graph, its file and its history as they were.
    TImportResult imported;
    bool read = true;
    ReadingFile(file, [&] {
        if (!IsLong(file)) {
            imported = ImportGraph(file);
            return;
        }
        // A large component's layout runs in a helper process that a cancel
        // kills. Where no helper can run, the layout is Graphviz's here, which
        // cannot stop: once cancelled, the import is then left to end on its
        // own, its result dropped. So the job owns all it touches.
        TJobTiming timing = LongWorkTiming;
        timing.LeaveAfterCancelMs = 150;
        const std::unique_ptr<TProgressView> view = dialogs_.CreateProgress(&window_);
        std::optional<TImportResult> result = RunJobFor<TImportResult>(
            *view,
            QCoreApplication::translate("TForm1", "Importing %1")
                .arg(QDir::toNativeSeparators(file)),
            [file] { return ImportGraph(file); }, timing);
        read = result.has_value();
        if (result)
            imported = std::move(*result);
    });
    if (!read)
        return;
    const std::vector<std::string> notices = std::move(imported.notices);
    document_.Import(std::move(imported));
    if (!notices.empty())
        dialogs_.ShowMessage(
            &window_,
            QCoreApplication::translate("TForm1", "The graph was imported with these changes:\n") +
                NoticeText(notices));
}

void TFileCommands::ExportGraph() {
    if (!runs_.Run().Allows(TRunCommand::SaveAs))
        return;
    pointer_.SettleMove();
    const QString& name = document_.GraphFileName;
    const QString suggested =
        name.isEmpty() ? QStringLiteral("graph") : QFileInfo(name).completeBaseName();
    const std::optional<TGraphExportChoice> choice =
        dialogs_.ExportGraphFile(&window_, DialogFolder(), suggested, ExportFilter());
    if (!choice)
        return;
    const std::optional<TGraphFormat> format = FormatOfFilter(choice->Filter);
    if (!format)
        throw EGraphFormatError(
            QCoreApplication::translate("TForm1",
                                        "Choose one of the formats offered to export the graph")
                .toStdString());
    // A name that ends in another format's extension would mislead whoever
    // opens the file.
    const std::optional<TGraphFormat> named = FormatOfFile(choice->FileName);
    const bool edgeLists =
        named && format &&
        (*named == TGraphFormat::CommaEdgeList || *named == TGraphFormat::BlankEdgeList);
    if (named && *named != *format &&
        !(edgeLists && QFileInfo(choice->FileName).suffix().isEmpty()))
        throw EGraphFormatError(
            QCoreApplication::translate(
                "TForm1", "Cannot export to %1: its extension names another format than the one "
                          "chosen")
                .arg(choice->FileName)
                .toStdString());
    const std::vector<std::string> notices =
        ::ExportGraph(*document_.Graph, choice->FileName, *format);
    if (!notices.empty())
        dialogs_.ShowMessage(
            &window_,
            QCoreApplication::translate(
                "TForm1", "The graph was exported; the format could not keep all of it:\n") +
                NoticeText(notices));
}

void TFileCommands::ExportRun() {
    const TRunPlayer* player = runs_.Run().Player();
    if (player == nullptr)
        return;
    const TPictureTheme* shown = PictureTheme ? PictureTheme() : nullptr;
    const std::optional<TRunExportChoice> choice = dialogs_.ExportRunFile(
        &window_, DialogFolder(), SuggestedName(document_.GraphFileName) + QStringLiteral("-run"),
        shown != nullptr);
    if (!choice)
        return;
    const QString& file = choice->FileName;
    const TPictureTheme* theme = choice->Classic ? nullptr : shown;
    // With the reasoning view on, the player holds the reasoning's recording,
    // and each page carries what the view adds at its step.
    const TGraphList& graph = *document_.Graph;
    const TRunReasoning* reasoning = runs_.Reasoning();
    const bool withReasoning = reasoning_.Shown() && reasoning;
    const auto work = static_cast<std::uint64_t>(player->StepCount()) *
                      static_cast<std::uint64_t>(graph.Count() + std::max(graph.EdgeTotal, 0));
    if (work < LongWorkPaintedItems) {
        WriteWholeFileAtomically(
            file, withReasoning ? RunSlidesWithReasoning(graph, *reasoning, NodeRadius, theme)
                                : RunSlides(graph, player->Recording(), NodeRadius, theme));
        return;
    }
    // The pages are painted from a copy of the graph and of the recording.
    // The reasoning is only read: while the worker paints, the dialog keeps
    // every command that could replace it from running.
    TGraphList copy;
    copy.LoadFromBytes(graph.SaveToBytes());
    const TRunReasoning* reasoningToPaint = withReasoning ? reasoning : nullptr;
    const TRunRecording recording = player->Recording();
    const std::int32_t radius = NodeRadius;
    const QString target = file;
    const std::optional<TPictureTheme> look =
        theme ? std::optional<TPictureTheme>(*theme) : std::nullopt;
    LongWork(QCoreApplication::translate("TForm1", "Writing the slides to %1")
                 .arg(QDir::toNativeSeparators(target)),
             [&] {
                 WriteWholeFileAtomically(
                     target, reasoningToPaint
                                 ? RunSlidesWithReasoning(copy, *reasoningToPaint, radius,
                                                          look ? &*look : nullptr)
                                 : RunSlides(copy, recording, radius, look ? &*look : nullptr));
             });
}

void TFileCommands::ExportPicture() {
    const QString suggested = SuggestedName(document_.GraphFileName);
    const std::optional<TPictureExportChoice> choice = dialogs_.ExportPictureFile(
        &window_, DialogFolder(), suggested, PictureTheme && PictureTheme() != nullptr);
    if (!choice)
        return;
    const std::optional<TPictureFormat> format = PictureFormatOf(choice->FileName);
    if (!format)
        throw Exception(QCoreApplication::translate(
                            "TForm1", "Cannot export to %1: the name must end in .png, .svg, "
                                      ".pdf or .tex")
                            .arg(choice->FileName)
                            .toStdString());
    TPictureOptions options;
    options.Scale = choice->Scale;
    options.Standalone = choice->Standalone;
    options.Frame = PictureFrame ? PictureFrame() : nullptr;
    if (PictureDashed)
        options.Dashed = PictureDashed();
    const bool classic = choice->Classic;
    if (!classic && PictureTheme)
        options.Theme = PictureTheme();
    const TGraphList& graph = *document_.Graph;
    if (static_cast<std::uint64_t>(graph.Count()) + static_cast<std::uint64_t>(graph.EdgeTotal) <
            LongWorkPictureItems ||
        !PictureParts) {
        ::ExportPicture(choice->FileName, *format, options, graph, NodeRadius,
                        [&](TCanvas& canvas) { PaintPicture(canvas, classic); });
        return;
    }
    // Painted off the window's thread from copies of all that the picture
    // shows. The painter has no stops: once cancelled, the job is left to
    // end on its own and writes nothing.
    const TPictureParts parts = PictureParts(classic);
    struct TCopy {
        std::unique_ptr<TGraphList> Graph;
        std::optional<TReasoningFrame> Frame;
        std::vector<TEntryRef> Dashed;
        std::optional<TPictureTheme> Theme;
    };
    auto copy = std::make_shared<TCopy>();
    copy->Graph = CopyWithMarks(graph);
    if (parts.Frame)
        copy->Frame = *parts.Frame;
    copy->Dashed = parts.Dashed;
    if (parts.Theme)
        copy->Theme = *parts.Theme;
    options.Frame = copy->Frame ? &*copy->Frame : nullptr;
    options.Theme = copy->Theme ? &*copy->Theme : nullptr;
    TJobTiming timing = LongWorkTiming;
    timing.LeaveAfterCancelMs = 150;
    const std::unique_ptr<TProgressView> view = dialogs_.CreateProgress(&window_);
    RunJob(
        *view,
        QCoreApplication::translate("TForm1", "Exporting the picture to %1")
            .arg(QDir::toNativeSeparators(choice->FileName)),
        [copy, options, format = *format, file = choice->FileName, radius = NodeRadius] {
            const QByteArray bytes =
                PictureBytes(format, options, *copy->Graph, radius, [&](TCanvas& canvas) {
                    PaintWindowPicture(canvas, *copy->Graph, radius,
                                       copy->Frame ? &*copy->Frame : nullptr, copy->Dashed,
                                       copy->Theme ? &*copy->Theme : nullptr);
                });
            JobStep();
            WriteWholeFileAtomically(file, bytes);
        },
        timing);
}
