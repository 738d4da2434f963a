// The window on the desktop: start-up with a file named on the command line
// or installed beside the program, files dropped on the window, the title's
// mark of unsaved changes, the status line's elided path, where the file
// dialogs start, and a shortcut for every File command.

#include "Platform/FileIO.h"
#include "Platform/TMemo.h"
#include "WindowTestSupport.h"

#include <QDir>
#include <QDropEvent>
#include <QHelpEvent>
#include <QMimeData>
#include <QPushButton>
#include <QToolTip>
#include <QWindow>

using namespace window_test;

namespace {

// Drives a whole TForm1 through its contact with the desktop and checks what a user would notice:
// the graph, the status line, the unsaved mark and the dialogs. A test writes its files under
// programFolder, starts the window, acts on it and then reads what the scripted dialogs recorded.
// Answers to prompts are queued in those dialogs before the action that asks for them. The
// fixtures differ in how the window is started or fed: with a named file, from an installed folder
// layout, or by drag and drop events sent to a widget.
const QString NoFile = QStringLiteral("Current graph file: None");
const QString FilePrefix = QStringLiteral("Current graph file: ");

// ---------------------------------------------------------------------------
// Start-up with a file.

class StartFileTest : public FileWindowTest {
protected:
    // Starts with `file` named on the command line, and a Default.gra of
    // other vertices beside the program that it must win over.
    void StartWithFile(const QString& file) {
        // P and Q occur in none of the files that these tests name, so a graph taken from
        // Default.gra by mistake shows up at once in Names() or in the vertex count.
        WriteGraphFile(DefaultFile(), {{"P", 50, 50}, {"Q", 90, 90}});
        ASSERT_TRUE(programFolder.isValid());
        form = std::make_unique<TForm1>(dialogs, FolderPath());
        // The file is named between construction and activation, and the tests look at the graph
        // only after FormActivate has returned.
        form->SetStartFile(file);
        form->FormActivate();
    }
};

TEST_F(StartFileTest, TheNamedFileOpensInPlaceOfDefaultGra) {
    const QString file = FileInFolder(QStringLiteral("lesson.gra"));
    WriteGraphFile(file, {{"A", 60, 60}, {"B", 200, 60}, {"K", 130, 200}}, {{0, 1, 4}});
    StartWithFile(file);

    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "K"}));
    // The next name follows the highest letter in the file, K, and not the number of vertices:
    // three vertices counted from A would give D.
    EXPECT_EQ(Probe().NextName(), 'L');
    EXPECT_EQ(Probe().GraphFileName(), file);
    EXPECT_EQ(Status(), FilePrefix + file);
    EXPECT_FALSE(Probe().Modified());
    // A is at (60, 60) and B at (200, 60), so the point (100, 60) lies on the straight line
    // between them.
    EXPECT_TRUE(IsBlack(100, 60)) << "the edge A-B is not drawn";
    EXPECT_TRUE(dialogs.errors.empty());
}

// Covers two failures, a file that opens but ends too early and a file that does not exist. Each
// must give exactly one error box.
TEST_F(StartFileTest, AnUnreadableFileShowsItsErrorAndTheWindowStartsEmpty) {
    const QString broken = FileInFolder(QStringLiteral("broken.gra"));
    WriteBytes(broken, Int32(1)); // a vertex count and nothing after it
    const QString missing = FileInFolder(QStringLiteral("missing.gra"));
    const struct {
        QString file;
        QString error; // the box names the file either way
    } cases[] = {
        {broken, QStringLiteral("Cannot read ") + broken + QStringLiteral("\nStream read error")},
        {missing, QStringLiteral("Cannot open file ") + missing}};
    for (const auto& [file, error] : cases) {
        SCOPED_TRACE(file.toStdString());
        // The dialogs outlive the window that StartWithFile replaces, so the first round's error
        // would otherwise be counted in the second.
        dialogs.errors.clear();
        StartWithFile(file);

        EXPECT_EQ(dialogs.errors, std::vector<QString>{error});
        // Zero vertices, although Default.gra with P and Q lies beside the program: a named file
        // that fails is not replaced by the default one.
        EXPECT_EQ(Graph().Count(), 0);
        EXPECT_TRUE(Probe().GraphFileName().isEmpty());
        EXPECT_EQ(Status(), NoFile);
        EXPECT_TRUE(IsAllWhite(Picture()));
        // Start-up went on to the tutorial.
        EXPECT_TRUE(form->Memo1->WordWrap());
    }
}

TEST_F(StartFileTest, AForeignFileIsImportedWithNoCurrentFileAndUnsaved) {
    const QString file = FileInFolder(QStringLiteral("course.csv"));
    // The first line is a header and makes no vertices. The two lines after it give the edges u-v
    // and v-w, and v, named in both, becomes a single vertex.
    WriteBytes(file, "source,target,weight\nu,v,3\nv,w,4\n");
    StartWithFile(file);

    EXPECT_EQ(Names(), (std::vector<std::string>{"u", "v", "w"}));
    EXPECT_EQ(Graph().EdgeTotal, 2);
    EXPECT_TRUE(Probe().GraphFileName().isEmpty()) << "Save would write over the CSV file";
    EXPECT_TRUE(Probe().Modified());
    EXPECT_FALSE(form->Undo1->isEnabled())
        << "there is nothing from before the start to go back to";
    EXPECT_TRUE(dialogs.errors.empty());
    EXPECT_TRUE(form->Memo1->WordWrap());
}

TEST_F(StartFileTest, AForeignFileThatCannotBeReadShowsItsErrorAndTheWindowStartsEmpty) {
    const QString file = FileInFolder(QStringLiteral("bad.csv"));
    WriteBytes(file, "a,b,2.5\n");
    StartWithFile(file);

    // Only the number of messages is checked here, not the wording.
    EXPECT_EQ(dialogs.errors.size(), 1U);
    EXPECT_EQ(Graph().Count(), 0);
    EXPECT_EQ(Status(), NoFile);
    // A successful import leaves the graph marked as unsaved, so a clear mark shows that nothing
    // of the failed one was kept.
    EXPECT_FALSE(Probe().Modified());
    EXPECT_TRUE(form->Memo1->WordWrap());
}

// An installed program: PREFIX/bin/quillet with the sample in
// PREFIX/share/quillet/.
class InstalledStartTest : public FileWindowTest {
protected:
    // The base class goes first, because the folders are made inside its programFolder. A failed
    // ASSERT in SetUp keeps the test body from running.
    void SetUp() override {
        FileWindowTest::SetUp();
        ASSERT_TRUE(QDir(programFolder.path()).mkpath(QStringLiteral("bin")));
        ASSERT_TRUE(QDir(programFolder.path()).mkpath(QStringLiteral("share/quillet")));
    }
    // Ends with a separator, as Shared() does, because the tests append file names directly to
    // both.
    QString Bin() const { return FolderPath() + QStringLiteral("bin/"); }
    QString Shared() const { return FolderPath() + QStringLiteral("share/quillet/"); }

    // The window is told only of the bin folder, so it has to work out the share folder from
    // there.
    void StartInstalled() {
        form = std::make_unique<TForm1>(dialogs, Bin());
        form->FormActivate();
    }
};

TEST_F(InstalledStartTest, TheInstalledSampleOpensWhenNoDefaultGraIsBesideTheProgram) {
    WriteGraphFile(Shared() + QStringLiteral("Default.gra"), {{"S", 80, 80}});
    StartInstalled();

    EXPECT_EQ(Names(), std::vector<std::string>{"S"});
    EXPECT_EQ(Status(), FilePrefix + Shared() + QStringLiteral("Default.gra"));
    EXPECT_TRUE(dialogs.errors.empty());
}

// The shared sample of an installed program cannot be saved over by its
// users: it opens as an unsaved copy, and Save asks for a name, starting in
// the user's home. Where the program's folder may be written, nothing
// changes.
TEST_F(InstalledStartTest, ASampleThatCannotBeSavedOverOpensAsACopy) {
    for (const bool writable : {false, true}) {
        SCOPED_TRACE(writable ? "writable" : "read-only");
        // Fresh dialogs for each round, so that folders and errors recorded while read-only do not
        // count in the writable round.
        dialogs = ScriptedDialogs();
        const QString sample = Shared() + QStringLiteral("Default.gra");
        WriteGraphFile(sample, {{"S", 80, 80}});
        // As for a user: neither the program's folder nor the sample's may
        // be written.
        if (!writable)
            SetReadOnlyFoldersForTesting({Bin(), Shared()});
        StartInstalled();
        EXPECT_EQ(Names(), std::vector<std::string>{"S"});
        EXPECT_FALSE(Probe().Modified());
        // The read-only sample is on show with its vertex S but without a file name, and it is not
        // marked as modified, since the user has changed nothing yet.
        EXPECT_EQ(Probe().GraphFileName(), writable ? sample : QString());
        EXPECT_EQ(Status(), writable ? FilePrefix + sample : NoFile);

        // An empty answer stands for a cancelled dialog. It is queued in both rounds, but in the
        // writable one Save has a file name and does not ask, so the answer stays unused.
        dialogs.saveAnswers.push_back(std::nullopt);
        form->Save1->trigger();
        EXPECT_EQ(dialogs.saveFolders,
                  writable ? std::vector<QString>{}
                           : std::vector<QString>{QDir::homePath() + QDir::separator()});
        EXPECT_TRUE(dialogs.errors.empty());
        // The setting lives outside the fixture and would reach the next round and later tests.
        // The checks above are EXPECTs, so a failed one still gets here.
        SetReadOnlyFoldersForTesting({});
        form.reset();
    }
}

// The two samples differ in their vertices, S against O and W, so the names alone tell which file
// was opened.
TEST_F(InstalledStartTest, ADefaultGraBesideTheProgramComesFirst) {
    WriteGraphFile(Shared() + QStringLiteral("Default.gra"), {{"S", 80, 80}});
    WriteGraphFile(Bin() + QStringLiteral("Default.gra"), {{"O", 80, 80}, {"W", 150, 80}});
    StartInstalled();

    EXPECT_EQ(Names(), (std::vector<std::string>{"O", "W"}));
    EXPECT_EQ(Probe().GraphFileName(), Bin() + QStringLiteral("Default.gra"));
}

TEST_F(InstalledStartTest, TheAboutLineOpensTheInstalledPage) {
    // An empty page is enough, since the test compares the address handed to the dialogs and not
    // what the page holds.
    QFile page(Shared() + QStringLiteral("about.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    StartInstalled();
    form->StaticText1Click();

    ASSERT_EQ(dialogs.urls.size(), 1U);
    EXPECT_EQ(dialogs.urls[0], QUrl::fromLocalFile(Shared() + QStringLiteral("about.html")));
}

// ---------------------------------------------------------------------------
// Dropping files.

QMimeData* UrlsData(const QList<QUrl>& urls) {
    // The caller owns the returned data; each use in these tests puts it straight into a
    // unique_ptr.
    auto* data = new QMimeData;
    data->setUrls(urls);
    return data;
}

class DropTest : public FileWindowTest {
protected:
    // Whether the window takes the drag of `data`, as it enters `target`.
    bool DragEnters(QWidget* target, const QMimeData& data) {
        // QApplication offers an enter event that a widget does not accept to its parents, so a
        // drag over a child control can still be taken by the window.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        return enter.isAccepted();
    }

    // Drops `file` on `target` and lets the window open it.
    void Drop(QWidget* target, const QString& file) {
        const std::unique_ptr<QMimeData> data(UrlsData({QUrl::fromLocalFile(file)}));
        // The enter event has to come first: Qt delivers a drop to the widget that accepted the
        // drag's entry. A failed ASSERT here leaves only Drop, not the test that called it.
        ASSERT_TRUE(DragEnters(target, *data));
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        EXPECT_TRUE(drop.isAccepted());
        // Runs whatever the drop handler has posted, so that a test can check the graph as soon as
        // Drop returns.
        QApplication::processEvents();
    }

    QString DroppedFile() {
        const QString file = FileInFolder(QStringLiteral("dropped.gra"));
        WriteGraphFile(file, {{"D", 100, 100}, {"E", 200, 100}}, {{0, 1, 7}});
        return file;
    }
};

TEST_F(DropTest, OnlyADragOfOneLocalFileIsTaken) {
    StartWindow();
    const QString file = DroppedFile();
    const QString other = FileInFolder(QStringLiteral("other.gra"));
    // The second file really exists, so the case of two files is refused for their number and not
    // because one is missing.
    WriteGraphFile(other, {{"O", 10, 10}});
    QMimeData text;
    // The text is the path of a file that would be taken as a URL; as plain text it must still be
    // refused.
    text.setText(file);

    const struct {
        const char* what;
        std::unique_ptr<QMimeData> data;
        bool taken;
    } cases[] = {
        {"one file", std::unique_ptr<QMimeData>(UrlsData({QUrl::fromLocalFile(file)})), true},
        {"two files",
         std::unique_ptr<QMimeData>(
             UrlsData({QUrl::fromLocalFile(file), QUrl::fromLocalFile(other)})),
         false},
        {"a web address",
         std::unique_ptr<QMimeData>(UrlsData({QUrl(QStringLiteral("https://example.org/g.gra"))})),
         false},
        {"a folder", std::unique_ptr<QMimeData>(UrlsData({QUrl::fromLocalFile(FolderPath())})),
         false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DragEnters(form.get(), *c.data), c.taken) << c.what;
    EXPECT_FALSE(DragEnters(form.get(), text)) << "plain text";
}

TEST_F(DropTest, ADroppedFileOpensAsLoadOpensIt) {
    StartWindow();
    const QString file = DroppedFile();
    // Dropped on the drawing area and on the tutorial panel alike: the
    // window takes what its controls do not.
    for (QWidget* target :
         {static_cast<QWidget*>(form->Image1), static_cast<QWidget*>(form->Memo1)}) {
        SCOPED_TRACE(target->metaObject()->className());
        // Clears the graph that the previous round opened, so that both rounds begin alike and the
        // vertex added next is the only unsaved change.
        form->ResetBtnClick();
        AddVertexAt(300, 300);
        // No lets the added vertex go without saving, and the drop carries on.
        dialogs.confirmAnswers.push_back(TDialogs::TAnswer::No);
        Drop(target, file);

        EXPECT_EQ(dialogs.questions.size(), 1U) << "no save prompt first";
        // The list keeps growing over the rounds, so it is emptied for the next one to count a
        // single question again.
        dialogs.questions.clear();
        EXPECT_EQ(Names(), (std::vector<std::string>{"D", "E"}));
        EXPECT_EQ(Probe().NextName(), 'F');
        EXPECT_EQ(Status(), FilePrefix + file);
        EXPECT_FALSE(Probe().Modified());
        // (150, 100) is the middle of the edge from D at (100, 100) to E at (200, 100).
        EXPECT_TRUE(IsBlack(150, 100)) << "the edge D-E is not drawn";
    }
}

TEST_F(DropTest, ADroppedForeignFileIsImported) {
    StartWindow();
    const QString file = FileInFolder(QStringLiteral("course.csv"));
    WriteBytes(file, "source,target,weight\nu,v,3\n");
    Drop(form->Image1, file);

    EXPECT_EQ(Names(), (std::vector<std::string>{"u", "v"}));
    EXPECT_TRUE(Probe().GraphFileName().isEmpty());
    EXPECT_EQ(Status(), NoFile);
    EXPECT_TRUE(Probe().Modified());
    // A drop imports as Import does: one step to take back.
    EXPECT_EQ(form->Undo1->text().remove(u'&'), QStringLiteral("Undo Import"));
}

TEST_F(DropTest, CancelAtTheSavePromptKeepsTheGraph) {
    StartWindow();
    const QString file = DroppedFile();
    AddVertexAt(300, 300);
    dialogs.confirmAnswers.push_back(TDialogs::TAnswer::Cancel);
    Drop(form.get(), file);

    // D and E would be here if the file had been opened in spite of Cancel.
    EXPECT_EQ(Names(), std::vector<std::string>{"A"});
    EXPECT_TRUE(Probe().Modified());
    EXPECT_EQ(Status(), NoFile);
}

TEST_F(DropTest, AnUnreadableFileShowsItsErrorAndKeepsTheGraph) {
    StartWindow();
    const QString broken = FileInFolder(QStringLiteral("broken.gra"));
    // The file promises three vertices and ends there, so reading fails after the count.
    WriteBytes(broken, Int32(3));
    AddVertexAt(300, 300);
    dialogs.confirmAnswers.push_back(TDialogs::TAnswer::No);
    Drop(form.get(), broken);

    EXPECT_EQ(dialogs.errors, std::vector<QString>{QStringLiteral("Cannot read ") + broken +
                                                   QStringLiteral("\nStream read error")});
    // The user agreed to lose the graph, yet A stays: the old graph may be given up only once the
    // new file has been read without error.
    EXPECT_EQ(Names(), std::vector<std::string>{"A"});
    EXPECT_EQ(Status(), NoFile);
}

TEST_F(DropTest, NoDragIsTakenWhileARunPlays) {
    StartWindow();
    AddVertexAt(60, 60);
    AddVertexAt(200, 60);
    // Two vertices joined by an edge give the run something to play.
    DrawEdge({60, 60}, {200, 60});
    const std::unique_ptr<QMimeData> data(UrlsData({QUrl::fromLocalFile(DroppedFile())}));
    form->KruskalsBtn->click();
    ASSERT_NE(dialogs.timer, nullptr);
    // The scripted timer stands still until the test calls RunOut, so the window is held in the
    // middle of the run for the checks that follow.
    ASSERT_TRUE(dialogs.timer->active) << "the run does not play";

    EXPECT_FALSE(DragEnters(form.get(), *data)) << "taken while playing";
    // A drop that arrives all the same opens nothing.
    form->FileDropped(FileInFolder(QStringLiteral("dropped.gra")));
    // The dropped file exists and holds D and E, so A and B show that the call was ignored and not
    // that the file was missing.
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B"}));

    dialogs.timer->RunOut();
    // The same data is taken now, so the refusal above came from the run and not from the file.
    EXPECT_TRUE(DragEnters(form.get(), *data)) << "refused after the run";
}

// A file is read by its extension, as quillet-mst reads it: a photo under
// its own extension is refused with quillet-mst's message, and under .gra
// (whose first bytes read as a negative vertex count) as not a graph file;
// whether named on the command line, dropped or loaded, the graph on show
// stays, with its file and its unsaved mark.
TEST_F(DropTest, APhotoIsRefusedAndTheGraphStays) {
    // The length is given because the data holds zero bytes, and a length found by searching for
    // the end would stop at the first one, after four bytes. The pieces add up to 4 + 1 + 1 + 4 +
    // 1 = 11.
    const QByteArray jpeg("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11);
    const QString photo = FileInFolder(QStringLiteral("photo.jpg"));
    const QString photoAsGraph = FileInFolder(QStringLiteral("photo.gra"));
    WriteBytes(photo, jpeg);
    WriteBytes(photoAsGraph, jpeg);
    // For the .gra copy the expected count comes from the first four bytes, FF D8 FF E0. Read with
    // the lowest byte first they make 0xE0FFD8FF, whose top bit is set, so as a signed 32-bit
    // number it is -520103681.
    const struct {
        QString file;
        QString error;
    } files[] = {
        {photo, QStringLiteral("Cannot tell the format of ") + photo +
                    QStringLiteral(" from its extension: use .gra, .graphml, .dot, .gv, .csv, "
                                   ".txt or .edgelist")},
        {photoAsGraph, QStringLiteral("Cannot read ") + photoAsGraph +
                           QStringLiteral("\nThis is not a graph file: its vertex count (") +
                           QString::number(static_cast<std::int32_t>(0xE0FFD8FFu)) +
                           QStringLiteral(") is negative")},
    };
    enum class Way { CommandLine, Drop, Load };
    for (const auto& f : files) {
        // Two files by three ways make six rounds, each with new dialogs and a new window, so
        // nothing carries over between them.
        for (const Way way : {Way::CommandLine, Way::Drop, Way::Load}) {
            SCOPED_TRACE(f.file.toStdString() + " way " + std::to_string(static_cast<int>(way)));
            dialogs = ScriptedDialogs();
            WriteGraphFile(DefaultFile(), {{"P", 50, 50}, {"Q", 90, 90}});
            form = std::make_unique<TForm1>(dialogs, FolderPath());
            if (way == Way::CommandLine)
                form->SetStartFile(f.file);
            form->FormActivate();
            // Expected for the command line: an empty graph and no current file, even though
            // Default.gra was written just before.
            std::vector<std::string> names = {};
            QString status = NoFile;
            if (way != Way::CommandLine) {
                AddVertexAt(300, 300); // unsaved, and not asked about: the answer is No
                // Default.gra brought P and Q, so the vertex added by hand is named R, and all
                // three must survive the refused file.
                names = {"P", "Q", "R"};
                status = FilePrefix + DefaultFile();
                dialogs.confirmAnswers.push_back(TDialogs::TAnswer::No);
                if (way == Way::Drop) {
                    Drop(form.get(), f.file);
                } else {
                    dialogs.openAnswers.push_back(f.file);
                    form->Load1->trigger();
                }
                EXPECT_TRUE(Probe().Modified());
            }
            EXPECT_EQ(dialogs.errors, std::vector<QString>{f.error});
            EXPECT_EQ(Names(), names);
            EXPECT_EQ(Status(), status);
            QFile file(f.file);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), jpeg) << "the photo is never written";
            form.reset();
        }
    }
}

// ---------------------------------------------------------------------------
// The title.

TEST_F(FileWindowTest, TheTitleMarksUnsavedChangesAndLeavesTheNameToQt) {
    StartWindow();
    // Needed before windowHandle(), which gives null until the native window has been created.
    form->show();
    QWindow* window = form->windowHandle();
    ASSERT_NE(window, nullptr);
    // Qt adds the display name after the title, so the title must not hold it.
    EXPECT_FALSE(form->windowTitle().contains(QStringLiteral("Quillet")));
    // Qt replaces this placeholder with an asterisk while the window is marked as modified and
    // hides it otherwise.
    EXPECT_TRUE(form->windowTitle().contains(QStringLiteral("[*]")));

    // Checks the mark twice, as the widget's flag and as the asterisk in the title handed to the
    // native window: the flag alone would not show that the title follows it.
    const auto expectMarked = [&](bool marked, const char* after) {
        EXPECT_EQ(form->isWindowModified(), marked) << after;
        EXPECT_EQ(window->title().contains(QLatin1Char('*')), marked)
            << after << ": " << window->title().toStdString();
    };
    expectMarked(false, "start-up");
    AddVertexAt(100, 100);
    expectMarked(true, "a vertex added");
    dialogs.saveAnswers.push_back(FileInFolder(QStringLiteral("saved.gra")));
    form->Save1->trigger();
    expectMarked(false, "save");
    AddVertexAt(200, 200);
    dialogs.confirmAnswers.push_back(TDialogs::TAnswer::No);
    form->ResetBtn->click();
    // The graph with the unsaved vertex is gone, and the mark has to go with it although nothing
    // was saved.
    expectMarked(false, "delete graph answered No");
}

// ---------------------------------------------------------------------------
// The status line.

TEST_F(FileWindowTest, AStatusTooLongForTheLineIsElidedInTheMiddleWithATooltip) {
    StartWindow();
    // Twelve letters repeated eight times make one folder name of 96 letters, which is long enough
    // to overflow the line.
    const QString deep = FolderPath() + QString(12, QLatin1Char('d')).repeated(8) +
                         QLatin1Char('/') + QStringLiteral("very-long-graph-file-name.gra");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(deep).absolutePath()));
    WriteGraphFile(deep, {{"A", 10, 10}});
    const QString shortFile = FileInFolder(QStringLiteral("s.gra"));
    WriteGraphFile(shortFile, {{"A", 10, 10}});
    TPathLabel* status = form->StaticText2;

    // The tooltip that the label has once the pointer rests on it.
    const auto toolTip = [&]() {
        const QPoint at = status->rect().center();
        QHelpEvent help(QEvent::ToolTip, at, status->mapToGlobal(at));
        // A test has no resting pointer, so the help event is sent by hand, and the tooltip is
        // read after the label has handled it.
        QApplication::sendEvent(status, &help);
        return status->toolTip();
    };

    dialogs.openAnswers.push_back(deep);
    form->Load1->trigger();
    const QString shown = status->ShownText();
    EXPECT_EQ(status->text(), FilePrefix + deep);
    EXPECT_TRUE(status->IsElided());
    EXPECT_TRUE(shown.startsWith(FilePrefix)) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("graph-file-name.gra"))) << shown.toStdString();
    // U+2026 is the ellipsis character. Together with the two checks above it shows that the cut
    // is in the middle, with the prefix and the end of the file name kept.
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    // Measured with the label's own font, the shortened text must fit the space inside its
    // margins.
    EXPECT_LE(status->fontMetrics().horizontalAdvance(shown), status->contentsRect().width());
    EXPECT_EQ(toolTip(), FilePrefix + deep);
    EXPECT_EQ(QToolTip::text(), FilePrefix + deep);

    dialogs.openAnswers.push_back(shortFile);
    form->Load1->trigger();
    EXPECT_FALSE(status->IsElided());
    EXPECT_EQ(status->ShownText(), FilePrefix + shortFile);
    // The long path's tooltip must not stay behind once the text fits again.
    EXPECT_TRUE(toolTip().isEmpty());
    // The tooltip on show belongs to the whole application and not to this window, so it is put
    // away before other tests run.
    QToolTip::hideText();
}

// ---------------------------------------------------------------------------
// Where the dialogs start.

TEST_F(FileWindowTest, DialogsStartInTheCurrentFilesFolderAndSaveAsOffersItsName) {
    StartWindow();
    ASSERT_TRUE(QDir(programFolder.path()).mkpath(QStringLiteral("lessons")));
    const QString lesson = FileInFolder(QStringLiteral("lessons/week1.gra"));
    WriteGraphFile(lesson, {{"A", 10, 10}});
    const QString lessons = FolderPath() + QStringLiteral("lessons/");

    // No file yet: the program's folder.
    dialogs.openAnswers.push_back(lesson);
    form->Load1->trigger();
    // A cancelled dialog still records the folder it was started in and leaves the current file as
    // it was, so the calls can follow one another.
    dialogs.openAnswers.push_back(std::nullopt);
    form->Load1->trigger();
    dialogs.saveAnswers.push_back(std::nullopt);
    form->SaveAs1->trigger();
    dialogs.exportAnswers.push_back(std::nullopt);
    form->ExportPicture1->trigger();
    // No file after "Delete graph": the program's folder again.
    form->ResetBtnClick();
    dialogs.saveAnswers.push_back(std::nullopt);
    form->SaveAs1->trigger();
    dialogs.openAnswers.push_back(std::nullopt);
    form->Load1->trigger();
    dialogs.exportAnswers.push_back(std::nullopt);
    form->ExportPicture1->trigger();

    // The three Load calls were made before any file was open, with week1.gra open, and after the
    // graph was deleted.
    EXPECT_EQ(dialogs.openFolders, (std::vector<QString>{FolderPath(), lessons, FolderPath()}));
    // Save As is given the full path of the current file and not just its folder, which is how its
    // name is offered.
    EXPECT_EQ(dialogs.saveFolders, (std::vector<QString>{lesson, FolderPath()}));
    EXPECT_EQ(dialogs.exportFolders, (std::vector<QString>{lessons, FolderPath()}));
}

// ---------------------------------------------------------------------------
// Shortcuts.

TEST_F(FileWindowTest, EveryFileCommandHasItsOwnShortcut) {
    StartWindow();
    const std::pair<QAction*, QKeySequence> expected[] = {
        {form->Load1, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {form->Save1, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {form->SaveAs1, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {form->ExportPicture1, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)},
        {form->Exit1, QKeySequence(Qt::CTRL | Qt::Key_Q)}};
    for (const auto& [action, key] : expected)
        EXPECT_EQ(action->shortcut(), key) << action->text().toStdString();

    // Every command of the menu, those above and any other, has a key of
    // its own (a submenu is no command: its entries are).
    std::vector<QKeySequence> keys;
    for (const QAction* action : form->File1->actions()) {
        if (action->isSeparator() || action->menu())
            continue;
        EXPECT_FALSE(action->shortcut().isEmpty()) << action->text().toStdString();
        // Looks only at the keys gathered so far, so a duplicate is reported at the later command.
        // Two actions with one key would be ambiguous to Qt, and neither would run.
        EXPECT_EQ(std::count(keys.begin(), keys.end(), action->shortcut()), 0)
            << action->text().toStdString();
        keys.push_back(action->shortcut());
    }
    // Guards the loop itself: with an empty menu it would check nothing and pass. At least the
    // five commands listed above must have been seen.
    EXPECT_GE(keys.size(), std::size(expected));
}

} // namespace
