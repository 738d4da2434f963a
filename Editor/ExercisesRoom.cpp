/*
 * Makes exercises, opens lesson graphs and writes worksheets, putting its questions to the user
 * through Questions. A new graph is first built whole, apart from the document; then comes the
 * save prompt, and only then does Replace hand it over, so a cancel or a failure on the way leaves
 * the current graph in place. Generating and worksheet writing run as jobs on captured values or a
 * copy, not on the document's own graph.
 */
#include "Editor/ExercisesRoom.h"

#include "Desktop/DataFiles.h"
#include "Editor/EditorDocument.h"
#include "Editor/FileCommands.h"
#include "Editor/NewExerciseDialog.h"
#include "Editor/RunController.h"
#include "Exercises/LessonGraphs.h"
#include "GraphFormats/StoreMapping.h"
#include "GraphStore/UTGraphSearch.h"
#include "Picture/GraphPicture.h"
#include "Platform/TDialogs.h"
#include "Platform/TJob.h"

#include <QCoreApplication>
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QStringList>

#include <utility>

namespace {

// The dialog's file types, one per run, shown in the window's language.
const std::pair<const char*, TWorksheetRun> Filters[] = {
    {QT_TRANSLATE_NOOP("TForm1", "Kruskal's worksheet (*.pdf)"), TWorksheetRun::Kruskal},
    {QT_TRANSLATE_NOOP("TForm1", "Prim's worksheet (*.pdf)"), TWorksheetRun::Prim},
    {QT_TRANSLATE_NOOP("TForm1", "Bor\u016Fvka's worksheet (*.pdf)"), TWorksheetRun::Boruvka},
    {QT_TRANSLATE_NOOP("TForm1", "Reverse-delete worksheet (*.pdf)"), TWorksheetRun::ReverseDelete},
};

QString FilterText(const char* text) {
    return QCoreApplication::translate("TForm1", text);
}

} // namespace

std::optional<TExerciseRequest> TQtExerciseQuestions::NewExercise(QWidget* owner,
                                                                  const TExerciseRequest& shown) {
    TNewExerciseDialog dialog(owner, shown);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Request();
}

std::optional<TWorksheetChoice> TQtExerciseQuestions::WorksheetFile(QWidget* owner,
                                                                    const QString& folder,
                                                                    const QString& suggestedName) {
    QStringList filters;
    for (const auto& [text, run] : Filters)
        filters << FilterText(text);
    // Goes in as the preselected type and comes back as the one the user picked.
    QString filter = filters.front();
    const QString file = QFileDialog::getSaveFileName(
        owner, QObject::tr("Export worksheet"), folder + suggestedName + QStringLiteral(".pdf"),
        filters.join(QStringLiteral(";;")), &filter);
    if (file.isEmpty())
        return std::nullopt;
    TWorksheetChoice choice;
    // A name without an extension gets one: "sheet" becomes "sheet.pdf", while "sheet.txt" stays
    // as typed.
    choice.FileName = QFileInfo(file).suffix().isEmpty() ? file + QStringLiteral(".pdf") : file;
    // The run is recognised by its translated text, so the texts must differ from each other in
    // every language. With no match, Run keeps its default, Kruskal.
    for (const auto& [text, run] : Filters)
        if (filter == FilterText(text))
            choice.Run = run;
    return choice;
}

TExercisesRoom::TExercisesRoom(TEditorDocument& document, TRunController& runs,
                               TFileCommands& files, TDialogs& dialogs, QWidget& window,
                               QMenu& examples)
    : Questions(&own_), document_(document), runs_(runs), files_(files), dialogs_(dialogs),
      window_(window) {
    std::size_t count = 0;
    // The first dialog starts from the second preset, so the table must hold at least two.
    const TExercisePreset& medium = ExercisePresets(count)[1];
    shown_.Vertices = medium.Vertices;
    shown_.Edges = medium.Edges;
    shown_.Trees = medium.Trees;
    shown_.Skips = medium.Skips;
    shown_.LowWeight = medium.LowWeight;
    shown_.HighWeight = medium.HighWeight;
    shown_.Seed = 1;
    examples.setToolTipsVisible(true);
    const std::vector<TLessonGraph>& lessons = LessonGraphs();
    for (std::size_t i = 0; i < lessons.size(); ++i) {
        QAction* action = examples.addAction(
            QCoreApplication::translate("LessonGraphs", lessons[i].Title.c_str()));
        const QString note = QCoreApplication::translate("LessonGraphs", lessons[i].Note.c_str());
        action->setToolTip(note);
        action->setStatusTip(note);
        // OpenExample reads this index back into LessonGraphs(), so the list must keep its order
        // while the menu exists.
        action->setData(static_cast<int>(i));
    }
}

TExercisesRoom::~TExercisesRoom() = default;

// Wrapped as an import result so that the document's Import does the rest: it stops the run, ends
// the gesture, clears the current file and records one step named `step`.
void TExercisesRoom::Replace(std::unique_ptr<TGraphList> graph, const QString& step) {
    TImportResult replacement;
    replacement.graph = std::move(graph);
    document_.Import(std::move(replacement), step);
}

void TExercisesRoom::NewExercise() {
    if (!runs_.Run().Allows(TRunCommand::Load))
        return;
    const std::optional<TExerciseRequest> request = Questions->NewExercise(&window_, shown_);
    if (!request)
        return;
    // Off the window's thread: the largest requests take a while.
    const std::unique_ptr<TProgressView> progress = dialogs_.CreateProgress(&window_);
    // The outer optional is empty when the job was cancelled, the inner pointer null when no graph
    // came back. Either way shown_ stays untouched and the next dialog offers the same values as
    // before.
    std::optional<std::unique_ptr<TGraphList>> made = RunJobFor<std::unique_ptr<TGraphList>>(
        *progress, QObject::tr("Making the exercise\u2026"),
        [request] { return GenerateExercise(*request); }, LongWorkTiming);
    if (!made || !*made)
        return;
    // Kept before the save prompt, so a Cancel there does not lose the parameters. After an
    // exercise made with seed 1, the next dialog shows seed 2, which asks for a different graph
    // with the same settings.
    shown_ = *request;
    ++shown_.Seed;
    if (!files_.QuerySave())
        return;
    Replace(std::move(*made), QStringLiteral("New exercise"));
}

void TExercisesRoom::OpenExample(const QAction* action) {
    const std::vector<TLessonGraph>& lessons = LessonGraphs();
    // A negative number turns into a huge unsigned one, so the single bound check below rejects it
    // too.
    const auto index = static_cast<std::size_t>(action->data().toInt());
    if (index >= lessons.size() || !runs_.Run().Allows(TRunCommand::Load))
        return;
    const QString name = QString::fromStdString(LessonFile(lessons[index]));
    const QString path = FindProgramFile(files_.ProgramFolder(), name);
    if (path.isEmpty())
        throw Exception("Cannot open file " + name.toStdString());
    // Read before the prompt: a file that cannot be read changes nothing.
    auto graph = std::make_unique<TGraphList>();
    graph->LoadGraph(path);
    if (!files_.QuerySave())
        return;
    Replace(std::move(graph), QStringLiteral("Open example"));
}

void TExercisesRoom::ExportWorksheet() {
    const QString current = document_.GraphFileName;
    // For "town.gra" this suggests "town-worksheet"; WorksheetFile adds the ".pdf".
    const QString suggested =
        current.isEmpty() ? QStringLiteral("worksheet")
                          : QFileInfo(current).completeBaseName() + QStringLiteral("-worksheet");
    const std::optional<TWorksheetChoice> choice =
        Questions->WorksheetFile(&window_, files_.DialogFolder(), suggested);
    if (!choice)
        return;
    // Off the window's thread, from a copy: the count and the key of a
    // large graph take a while. A cancel leaves any old file as it was.
    auto copy = std::make_shared<TGraphList>();
    // The bytes leave out the tree marks, so those of a run on show do not reach the worksheet's
    // graph.
    copy->LoadFromBytes(document_.Graph->SaveToBytes());
    const std::unique_ptr<TProgressView> progress = dialogs_.CreateProgress(&window_);
    // The lambda owns or copies all it uses and does not touch the room. The leading :: is needed,
    // since the bare name would find this method instead of the free function. The result is
    // ignored because nothing in the document changes, whether the job finishes or is cancelled.
    RunJob(
        *progress,
        QObject::tr("Writing the worksheet to %1").arg(QDir::toNativeSeparators(choice->FileName)),
        [copy, file = choice->FileName, run = choice->Run, radius = NodeRadius] {
            ::ExportWorksheet(file, *copy, run, radius);
        },
        LongWorkTiming);
}
