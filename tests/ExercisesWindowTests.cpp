// File > "New exercise...", "Examples" and "Export worksheet..." in the
// window, headless: a made exercise or an example replaces the graph through
// the save prompt with no current file, as one step that undo takes back; a
// cancelled dialog or prompt changes nothing; the dialog's presets, seed and
// refusals; the worksheet written as the command line writes it.

#include "Editor/ExercisesRoom.h"
#include "Editor/NewExerciseDialog.h"
#include "Exercises/LessonGraphs.h"
#include "Picture/GraphPicture.h"
#include "Picture/Worksheet.h"
#include "WindowTestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>

#include <deque>
#include <map>
#include <stdexcept>

using namespace window_test;

namespace {

// Runs the window's exercise, example and worksheet commands without a person at the dialogs.
// Answers are queued first, then a menu action is triggered, and the test compares the graph's
// saved bytes, the current file's name, the unsaved mark and the undo text with what they should
// be. The fixture starts from a small two-vertex graph and hands its scripted questions to the
// window, so an answer must be in its queue before the trigger. A question with no answer queued
// fails the test and counts as cancelled. The last test works on the real exercise dialog, with no
// window around it.
class ScriptedQuestions : public TExerciseQuestions {
public:
    std::deque<std::optional<TExerciseRequest>> exercises; // nullopt: Cancel
    // As with the exercises, an empty queue means that no question is expected, while a queued
    // nullopt is an expected question answered with Cancel.
    std::deque<std::optional<TWorksheetChoice>> worksheets;
    // The requests the dialog was opened with, in order, kept so that a test can check what the
    // window proposes.
    std::vector<TExerciseRequest> shown;

    std::optional<TExerciseRequest> NewExercise(QWidget*, const TExerciseRequest& s) override {
        // Recorded before the queue is looked at, so that a question nobody expected is kept as
        // well.
        shown.push_back(s);
        EXPECT_FALSE(exercises.empty()) << "the new exercise dialog was not expected";
        // EXPECT_FALSE does not leave the function, and front() on an empty deque is undefined, so
        // the empty case needs its own return.
        if (exercises.empty())
            return std::nullopt;
        auto answer = exercises.front();
        exercises.pop_front();
        return answer;
    }
    std::optional<TWorksheetChoice> WorksheetFile(QWidget*, const QString&,
                                                  const QString&) override {
        EXPECT_FALSE(worksheets.empty()) << "the worksheet dialog was not expected";
        if (worksheets.empty())
            return std::nullopt;
        auto answer = worksheets.front();
        worksheets.pop_front();
        return answer;
    }
};

// A request that can be met: 9 vertices need 8 edges for a tree, so 15 leave 7 over, enough for 2
// skips. Because equal requests give equal bytes, a test can call GenerateExercise with the same
// seed and compare its result with the window's graph.
TExerciseRequest Medium(std::uint64_t seed) {
    TExerciseRequest request;
    request.Vertices = 9;
    request.Edges = 15;
    request.Seed = seed;
    request.Trees = TTreeGoal::Several;
    request.Skips = 2;
    return request;
}

class ExercisesWindowTest : public FileWindowTest {
protected:
    ScriptedQuestions questions;

    void SetUp() override {
        FileWindowTest::SetUp();
        StartWithDefault({{"A", 60, 70}, {"B", 190, 45}}, {{0, 1, 4}});
        // Comes after the base class's SetUp, which has to prepare the window first. The window
        // gets a pointer, not a copy, so answers pushed to questions later in a test are seen.
        Probe().Exercises().Questions = &questions;
    }

    // The lesson's file copied from the build into the test's program folder,
    // where the window looks for the files that come with it.
    void InstallExample(const TLessonGraph& lesson) {
        const QString name = QString::fromStdString(LessonFile(lesson));
        // QFile::copy does not overwrite, so a file left from before would make the copy fail.
        QFile::remove(FileInFolder(name));
        // QFile::copy does not create folders either; mkpath succeeds when the folder is already
        // there.
        QDir().mkpath(FileInFolder(QString::fromLatin1(LessonFolder)));
        // In a helper, a failed ASSERT leaves only the helper; the calling test is marked as
        // failed but runs on.
        ASSERT_TRUE(QFile::copy(QStringLiteral(QUILLET_BUILD_DIR "/") + name, FileInFolder(name)));
    }

    const TLessonGraph& Lesson(const std::string& id) {
        for (const TLessonGraph& lesson : LessonGraphs())
            if (lesson.Id == id)
                return lesson;
        // A reference has no null value to return, so an unknown id throws, which gtest reports as
        // a failure of the test.
        throw std::logic_error("no lesson " + id);
    }

    // Finds the menu action by its lesson's id, going through the index that the action carries in
    // data(). The test thus depends neither on the title nor on the place in the menu.
    QAction* Example(const std::string& id) {
        for (QAction* action : form->Examples1->actions()) {
            const auto index = static_cast<std::size_t>(action->data().toInt());
            if (LessonGraphs().at(index).Id == id)
                return action;
        }
        ADD_FAILURE() << "no example " << id;
        return nullptr;
    }
};

TEST_F(ExercisesWindowTest, TheFileMenuOffersThem) {
    for (QAction* action :
         {form->NewExercise1, form->Examples1->menuAction(), form->ExportWorksheet1})
        EXPECT_TRUE(form->File1->actions().contains(action)) << action->text().toStdString();
    // The ampersand marks the keyboard mnemonic and is not part of the visible text; taking it out
    // lets the mnemonic change without breaking the test.
    EXPECT_EQ(form->NewExercise1->text().remove(u'&'), QStringLiteral("New exercise\u2026"));
    EXPECT_EQ(form->Examples1->title().remove(u'&'), QStringLiteral("Examples"));
    EXPECT_EQ(form->ExportWorksheet1->text().remove(u'&'),
              QStringLiteral("Export worksheet\u2026"));
    // Every lesson, in order, its note as the tooltip.
    const QList<QAction*> examples = form->Examples1->actions();
    // The loop below uses one index for both lists, so their sizes must agree before it starts.
    ASSERT_EQ(static_cast<std::size_t>(examples.size()), LessonGraphs().size());
    for (std::size_t i = 0; i < LessonGraphs().size(); ++i) {
        EXPECT_EQ(examples[static_cast<qsizetype>(i)]->text().toStdString(),
                  LessonGraphs()[i].Title);
        EXPECT_EQ(examples[static_cast<qsizetype>(i)]->toolTip().toStdString(),
                  LessonGraphs()[i].Note);
    }
}

TEST_F(ExercisesWindowTest, NewExerciseReplacesTheGraphAsOneStep) {
    // Saved bytes are the measure of an unchanged graph throughout these tests: they are compared
    // whole instead of vertex by vertex.
    const std::string before = Graph().SaveToBytes();
    const QString file = Probe().GraphFileName();
    questions.exercises.push_back(Medium(77));
    form->NewExercise1->trigger();
    ASSERT_TRUE(dialogs.errors.empty()) << dialogs.errors.front().toStdString();
    EXPECT_EQ(Graph().SaveToBytes(), GenerateExercise(Medium(77))->SaveToBytes());
    EXPECT_EQ(Probe().GraphFileName(), QString());
    EXPECT_EQ(Status(), QStringLiteral("Current graph file: None"));
    EXPECT_TRUE(Probe().Modified());
    EXPECT_EQ(form->Undo1->text().remove(u'&'), QStringLiteral("Undo New exercise"));
    // The next dialog shows the same parameters with the seed after it.
    questions.exercises.push_back(std::nullopt);
    form->NewExercise1->trigger();
    ASSERT_EQ(questions.shown.size(), 2u);
    // The first request had seed 77, so the proposal is 77 + 1 = 78, while the other parameters
    // stay.
    EXPECT_EQ(questions.shown[1].Seed, 78u);
    EXPECT_EQ(questions.shown[1].Edges, 15);

    // A single undo must bring back three things together: the graph, the name of its file and the
    // unmodified state.
    form->Undo1->trigger();
    EXPECT_EQ(Graph().SaveToBytes(), before);
    EXPECT_EQ(Probe().GraphFileName(), file);
    EXPECT_FALSE(Probe().Modified());
}

TEST_F(ExercisesWindowTest, CancelledDialogOrPromptChangesNothing) {
    AddVertexAt(300, 300); // unsaved: the prompt comes
    const std::string before = Graph().SaveToBytes();
    // The dialog itself is cancelled here. No answer for the save prompt is queued, because the
    // command should end before asking.
    questions.exercises.push_back(std::nullopt);
    form->NewExercise1->trigger();
    // Now the dialog is answered and the save prompt cancelled, so the exercise must be dropped at
    // the later step.
    questions.exercises.push_back(Medium(5));
    dialogs.confirmAnswers.push_back(TDialogs::TAnswer::Cancel);
    form->NewExercise1->trigger();
    // The example's file is put in place so that the cancelled prompt, and not an error about the
    // file, is what stops the command.
    InstallExample(Lesson("grid"));
    dialogs.confirmAnswers.push_back(TDialogs::TAnswer::Cancel);
    Example("grid")->trigger();
    // Shows that both prompts really came; without it the test would also pass if the commands had
    // done nothing at all.
    EXPECT_TRUE(dialogs.AllAnswered());
    EXPECT_EQ(Graph().SaveToBytes(), before);
    EXPECT_TRUE(Probe().Modified());
    EXPECT_FALSE(Probe().GraphFileName().isEmpty());
    // Answered No, the exercise comes.
    questions.exercises.push_back(Medium(5));
    dialogs.confirmAnswers.push_back(TDialogs::TAnswer::No);
    form->NewExercise1->trigger();
    EXPECT_EQ(Graph().SaveToBytes(), GenerateExercise(Medium(5))->SaveToBytes());
}

TEST_F(ExercisesWindowTest, ARequestThatFailsShowsItsReasonAndChangesNothing) {
    const std::string before = Graph().SaveToBytes();
    TExerciseRequest impossible = Medium(3);
    // 15 edges on 9 vertices leave 15 - 8 = 7 beyond a tree, far fewer than 40 skips.
    impossible.Skips = 40;
    questions.exercises.push_back(impossible);
    form->NewExercise1->trigger();
    ASSERT_EQ(dialogs.errors.size(), 1u);
    // The window must show the same text as the request check gives, not a wording of its own.
    EXPECT_EQ(dialogs.errors[0].toStdString(), ExerciseRequestProblem(impossible));
    EXPECT_EQ(Graph().SaveToBytes(), before);
}

TEST_F(ExercisesWindowTest, AnExampleOpensWithoutACurrentFile) {
    const QString folder = QStringLiteral(QUILLET_BUILD_DIR "/");
    for (const TLessonGraph& lesson : LessonGraphs()) {
        SCOPED_TRACE(lesson.Id);
        InstallExample(lesson);
        if (Probe().Modified())
            dialogs.confirmAnswers.push_back(TDialogs::TAnswer::No);
        Example(lesson.Id)->trigger();
        ASSERT_TRUE(dialogs.errors.empty()) << dialogs.errors.front().toStdString();
        // Loaded from the build's folder, not from the installed copy, and saved again, so both
        // sides of the comparison are in the form that SaveToBytes writes.
        TGraphList expected;
        expected.LoadGraph(folder + QString::fromStdString(LessonFile(lesson)));
        EXPECT_EQ(Graph().SaveToBytes(), expected.SaveToBytes());
        EXPECT_EQ(Probe().GraphFileName(), QString());
        EXPECT_EQ(form->Undo1->text().remove(u'&'), QStringLiteral("Undo Open example"));
    }
}

TEST_F(ExercisesWindowTest, AMissingExampleIsAnErrorAndChangesNothing) {
    const std::string before = Graph().SaveToBytes();
    // InstallExample is deliberately not called before this, so the action has no file to open.
    Example("grid")->trigger();
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_TRUE(dialogs.errors[0].contains(QStringLiteral("grid.gra")));
    EXPECT_EQ(Graph().SaveToBytes(), before);
}

TEST_F(ExercisesWindowTest, ExportWorksheetWritesTheCommandLinesPdf) {
    questions.exercises.push_back(Medium(9));
    form->NewExercise1->trigger();
    for (const TWorksheetRun run : {TWorksheetRun::Kruskal, TWorksheetRun::Prim,
                                    TWorksheetRun::Boruvka, TWorksheetRun::ReverseDelete}) {
        // The same name in each round, so from the second run on the export also has to replace an
        // existing sheet.
        const QString file = FileInFolder(QStringLiteral("sheet.pdf"));
        questions.worksheets.push_back(TWorksheetChoice{file, run});
        form->ExportWorksheet1->trigger();
        ASSERT_TRUE(dialogs.errors.empty()) << dialogs.errors.front().toStdString();
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        // The signature at the start of a PDF file; it tells a real document from an empty or
        // cut-off file.
        EXPECT_TRUE(bytes.startsWith("%PDF"));
        // Two pages: the exercise and its key.
        EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 2)
            << "pages written: " << bytes.count("/Type /Page");
    }
    EXPECT_TRUE(Probe().Modified()); // the export saves nothing
}

// The worksheet is written off the window's thread behind a progress dialog
// that names the file; a cancel leaves the folder byte for byte (an old
// sheet whole, no temporary file) and the graph, its history and the unsaved
// mark as they were.
TEST_F(ExercisesWindowTest, ACancelledWorksheetLeavesEverythingAsItWas) {
    questions.exercises.push_back(Medium(9));
    form->NewExercise1->trigger();
    const QString file = FileInFolder(QStringLiteral("sheet.pdf"));
    {
        // The inner block closes the file, which flushes the text to disk before the folder is
        // read.
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the old sheet");
    }
    // Takes a picture of the folder as file names with their contents, so that one comparison
    // finds changed, added and removed files. Hidden files are included because a temporary file
    // may be one. A file that can't be opened is entered as "?".
    const auto folder = [&] {
        std::map<QString, QByteArray> contents;
        for (const QFileInfo& info : QDir(FolderPath()).entryInfoList(QDir::Files | QDir::Hidden)) {
            QFile f(info.filePath());
            contents[info.fileName()] = f.open(QIODevice::ReadOnly) ? f.readAll() : "?";
        }
        return contents;
    };
    const auto before = folder();
    const std::string graph = Graph().SaveToBytes();
    const int steps = Probe().History().Count();
    Probe().Exercises().LongWorkTiming = {0, 5};
    // Set before the trigger, since the scripted view cancels as soon as it is shown.
    dialogs.progressScript = [](ScriptedProgress& view) { view.cancelOnShow = true; };
    questions.worksheets.push_back(TWorksheetChoice{file, TWorksheetRun::Prim});
    // Counted beforehand, so the check after the trigger proves that this export opened exactly
    // one progress view, whatever came earlier.
    const std::size_t views = dialogs.progressViews.size();
    form->ExportWorksheet1->trigger();
    ASSERT_EQ(dialogs.progressViews.size(), views + 1);
    const ScriptedProgress& view = *dialogs.progressViews.back();
    ASSERT_EQ(view.labels.size(), 1u);
    EXPECT_TRUE(view.labels[0].contains(QDir::toNativeSeparators(file)));
    // A cancelled export must still close its progress view, and only once.
    EXPECT_EQ(view.closes, 1);
    EXPECT_TRUE(dialogs.errors.empty());
    EXPECT_EQ(folder(), before);
    EXPECT_EQ(Graph().SaveToBytes(), graph);
    // An export is not an edit, so it adds no undo step.
    EXPECT_EQ(Probe().History().Count(), steps);
    EXPECT_TRUE(Probe().Modified());

    // Not cancelled: the command line's worksheet.
    dialogs.progressScript = nullptr;
    questions.worksheets.push_back(TWorksheetChoice{file, TWorksheetRun::Prim});
    form->ExportWorksheet1->trigger();
    ASSERT_TRUE(dialogs.errors.empty());
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The same but for the second each was made at.
    static const QRegularExpression date(QStringLiteral("/CreationDate \\(D:[0-9]+Z\\)"));
    // Cuts out the creation date, the one part expected to differ between two sheets of the same
    // graph. Latin-1 maps each byte to one character and back, so the binary parts of the PDF come
    // through unchanged.
    const auto undated = [](const QByteArray& pdf) {
        return QString::fromLatin1(pdf).replace(date, QString()).toLatin1();
    };
    EXPECT_EQ(undated(written.readAll()),
              undated(WorksheetPdf(Graph(), TWorksheetRun::Prim, NodeRadius)));
}

// The dialog itself, without a screen.
TEST(NewExerciseDialog, PresetsSeedAndRefusals) {
    TExerciseRequest shown;
    shown.Seed = 41;
    TNewExerciseDialog dialog(nullptr, shown);
    std::size_t count = 0;
    const TExercisePreset* presets = ExercisePresets(count);
    // The array of names below has three entries and is indexed up to count, so another number of
    // presets must stop the test here.
    ASSERT_EQ(count, 3u);
    const char* names[] = {"Easy", "Medium", "Hard"};
    for (std::size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(dialog.Preset->itemText(static_cast<int>(i)), QString::fromLatin1(names[i]));
        dialog.ApplyPreset(i);
        const std::optional<TExerciseRequest> request = dialog.Request();
        ASSERT_TRUE(request);
        EXPECT_EQ(request->Vertices, presets[i].Vertices);
        EXPECT_EQ(request->Edges, presets[i].Edges);
        EXPECT_EQ(request->Trees, presets[i].Trees);
        EXPECT_EQ(request->Skips, presets[i].Skips);
        // Applying a preset leaves the seed alone: it is still the 41 that the dialog was opened
        // with.
        EXPECT_EQ(request->Seed, 41u);
        // An empty text means that the request has no problem; the enabled OK button has to agree
        // with it.
        EXPECT_EQ(ExerciseRequestProblem(*request), "");
        EXPECT_TRUE(dialog.Buttons->button(QDialogButtonBox::Ok)->isEnabled());
        // Each preset makes its exercise.
        EXPECT_NE(GenerateExercise(*request), nullptr);
    }
    // Presets grow harder.
    EXPECT_LT(presets[0].Vertices, presets[1].Vertices);
    EXPECT_LT(presets[1].Vertices, presets[2].Vertices);
    // Equal skips are allowed between the first two presets, but the step to the third must be a
    // real increase.
    EXPECT_LE(presets[0].Skips, presets[1].Skips);
    EXPECT_LT(presets[1].Skips, presets[2].Skips);

    // An edit by hand leaves the preset; a request no graph can meet greys OK
    // and says why.
    dialog.Edges->setValue(40);
    EXPECT_EQ(dialog.Preset->currentText(), QStringLiteral("Custom"));
    EXPECT_FALSE(dialog.Buttons->button(QDialogButtonBox::Ok)->isEnabled());
    // An impossible request can still be read from the dialog, so Request() has a value here and
    // its problem can be shown. An unreadable seed, tested below, gives no request at all.
    EXPECT_EQ(dialog.Problem->text().toStdString(), ExerciseRequestProblem(*dialog.Request()));
    // Back to a possible number of edges: the button must recover, not stay grey after the first
    // refusal.
    dialog.Edges->setValue(20);
    EXPECT_TRUE(dialog.Buttons->button(QDialogButtonBox::Ok)->isEnabled());
    dialog.Seed->setText(QStringLiteral("seven"));
    EXPECT_FALSE(dialog.Request());
    EXPECT_FALSE(dialog.Buttons->button(QDialogButtonBox::Ok)->isEnabled());
    dialog.Seed->setText(QStringLiteral("123"));
    // Asserted because the next line reads the seed through the optional.
    ASSERT_TRUE(dialog.Request());
    EXPECT_EQ(dialog.Request()->Seed, 123u);
    dialog.NewSeed();
    // Only checks that the new seed reads back as a valid one; its value is not compared with the
    // 123 typed before.
    EXPECT_TRUE(dialog.Request());
}

} // namespace
