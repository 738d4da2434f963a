// The window's recovery copy and its long work, headless: the copy that
// follows the unsaved changes, the question at start-up about copies that
// windows which are gone left behind, and Import, Load and Save off the
// window's thread behind a progress dialog that the script answers.

#include "Desktop/RecoveryStore.h"
#include "support/WindowFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <atomic>
#include <functional>
#include <map>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Milliseconds since the start of 1970 in UTC. A fixed moment keeps the text of the questions and
// the order of the copies independent of the clock; adding 3600000 gives a copy one hour newer.
const qint64 Christmas = 1798185600000; // 2026-12-25T00:00:00Z

std::string ReadBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("<none>");
}

// Truncating lets a test write the same name again, as a loop over cases does. The assertions need
// a void function, and a failure leaves only this helper: the test is marked failed but runs on.
void WriteRaw(const QString& path, const std::string& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes.data(), static_cast<qint64>(bytes.size())),
              static_cast<qint64>(bytes.size()));
}

// Hidden files count too, so a temporary file with a dot name would show up in a comparison.
// Subfolders are not entered. A folder that doesn't exist gives an empty map, which is what a test
// sees right after SetUp.
std::map<std::string, std::string> FolderContents(const QString& path) {
    std::map<std::string, std::string> out;
    for (const QFileInfo& info : QDir(path).entryInfoList(QDir::Files | QDir::Hidden))
        out[info.fileName().toStdString()] = ReadBytes(info.filePath());
    return out;
}

// A graph's file bytes: a triangle of the given weight.
std::string TriangleBytes(int weight) {
    // Weight 3 gives P-Q 3, Q-R 4 and P-R 5. Different weights give different bytes, so tests use
    // the weight to tell which of their files a graph came from.
    TGraphList g;
    g.AddNode("P", 50, 50);
    g.AddNode("Q", 150, 50);
    g.AddNode("R", 100, 150);
    g.AddEdge(g.Node(0), g.Node(1), weight);
    g.AddEdge(g.Node(1), g.Node(2), weight + 1);
    g.AddEdge(g.Node(0), g.Node(2), weight + 2);
    return g.SaveToBytes();
}

// What a command that is cancelled must leave as it was.
struct WindowState {
    std::string graph;
    QString file;
    QString status;
    int steps = 0;
    int index = 0;
    bool modified = false;
    bool titleMark = false;
    bool operator==(const WindowState&) const = default;
};

class RecoveryWindowTest : public WindowFixture {
protected:
    QString folder = DefaultRecoveryFolder();

    void SetUp() override {
        // Each test starts with no copies, in the run's own state folder.
        ASSERT_TRUE(QDir(folder).removeRecursively());
    }

    WindowState State() const {
        return {
            Graph().SaveToBytes(),     Probe().GraphFileName(),           form->StaticText2->text(),
            Probe().History().Count(), Probe().History().Stack().index(), Probe().Modified(),
            form->isWindowModified()};
    }

    // Copies in the folder (a running window's lock aside), by file name,
    // with their bytes.
    std::map<std::string, std::string> Copies() const {
        std::map<std::string, std::string> copies = FolderContents(folder);
        std::erase_if(copies, [](const auto& entry) { return entry.first.ends_with(".lock"); });
        return copies;
    }

    // A copy that a window which is gone left: no lock names a live process.
    void LeaveCopy(const QString& name, const TRecoveryContent& content) {
        ASSERT_TRUE(QDir().mkpath(folder));
        WriteRaw(folder + name, RecoveryCopyBytes(content));
    }

    // The short delay is set once the window is up, so it governs the edits that follow. Left
    // copies and the scripted answers about them must be in place before this call.
    void StartWithQuickCopies() {
        StartWindow();
        Probe().Recovery().DelayMs = 10;
        Probe().Recovery().Settle(); // what start-up asked for, at once
    }
};

// The file holds the triangle alone and the window one more vertex, so the copy can match only if
// it was taken from the window's graph and not from the file.
TEST_F(RecoveryWindowTest, AnEditIsCopiedWithTheGraphsExactBytesAndItsFile) {
    const QString file = FileInFolder("tri.gra");
    WriteRaw(file, TriangleBytes(3));
    StartWithQuickCopies();
    LoadDiscardingChanges(file);
    EXPECT_TRUE(Copies().empty()) << "a copy of a graph that its file holds";

    AddVertexAt(300, 300);
    // The copy comes by itself, a moment after the edit.
    QTRY_VERIFY_WITH_TIMEOUT(!Probe().Recovery().CopyPath().isEmpty() &&
                                 QFileInfo::exists(Probe().Recovery().CopyPath()),
                             5000);
    Probe().Recovery().Settle();
    const TRecoveryContent copy = ReadRecoveryCopyBytes(ReadBytes(Probe().Recovery().CopyPath()));
    EXPECT_EQ(copy.GraphBytes, Graph().SaveToBytes());
    EXPECT_EQ(copy.FileName, file);
    EXPECT_LE(std::abs(copy.Time.secsTo(QDateTime::currentDateTimeUtc())), 60);

    // The next edit replaces it.
    AddVertexAt(330, 100);
    Probe().Recovery().Settle();
    EXPECT_EQ(ReadRecoveryCopyBytes(ReadBytes(Probe().Recovery().CopyPath())).GraphBytes,
              Graph().SaveToBytes());
    EXPECT_EQ(Copies().size(), 1u);
    EXPECT_EQ(FolderContents(folder).size(), 2u) << "one copy and its lock";
}

TEST_F(RecoveryWindowTest, TheCopyGoesOnceNoUnsavedChangesAreLeft) {
    struct Case {
        const char* what;
        std::function<void()> end;
    };
    // Answers are queued before the command is triggered, because the dialogs use them up while
    // the command runs. No means that the changes are not saved. The last case destroys the form
    // itself, which the loop has to allow for.
    const std::vector<Case> cases = {
        {"saved",
         [this] {
             dialogs.saveAnswers.push_back(FileInFolder("saved.gra"));
             form->SaveAs1->trigger();
         }},
        {"undone back to the saved graph", [this] { form->Undo1->trigger(); }},
        {"discarded by Delete graph",
         [this] {
             dialogs.confirmAnswers.push_back(TDialogs::TAnswer::No);
             form->ResetBtn->click();
         }},
        {"discarded by a load", [this] { LoadDiscardingChanges(FileInFolder("other.gra")); }},
        {"the window closed",
         [this] {
             dialogs.confirmAnswers.push_back(TDialogs::TAnswer::No);
             EXPECT_TRUE(form->close());
             form.reset();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteRaw(FileInFolder("other.gra"), TriangleBytes(9));
        StartWithQuickCopies();
        AddVertexAt(100, 100);
        Probe().Recovery().Settle();
        ASSERT_EQ(Copies().size(), 1u);
        c.end();
        // After the closing case there is no window left, and Probe would have nothing to look at.
        if (form)
            Probe().Recovery().Settle();
        EXPECT_TRUE(Copies().empty()) << "left: " << Copies().size();
        EXPECT_TRUE(dialogs.AllAnswered());
        // Ending the window has to remove its lock as well; the next round then starts with an
        // empty folder. After the closing case this reset does nothing.
        form.reset();
        EXPECT_TRUE(FolderContents(folder).empty()) << "the ended window's lock stayed";
    }
}

// Three graphs are at hand, told apart by weight: 1 in the named file, 20 in Default.gra and 7 in
// the copy. Only the copy's may reach the window, and Save at the end puts it in place of the 1.
TEST_F(RecoveryWindowTest, StartUpOffersALeftCopyAndYesBringsItBackUnsaved) {
    const QString file = FileInFolder("lost.gra");
    WriteRaw(file, TriangleBytes(1));
    WriteRaw(FileInFolder("Default.gra"), TriangleBytes(20));
    const TRecoveryContent left{TriangleBytes(7), file,
                                QDateTime::fromMSecsSinceEpoch(Christmas, Qt::UTC)};
    LeaveCopy("copy-1-left.recovery", left);
    dialogs.confirmAnswers.push_back(TDialogs::TAnswer::Yes);
    StartWithQuickCopies();

    ASSERT_EQ(dialogs.questions.size(), 1u);
    const QString question = dialogs.questions[0].text;
    EXPECT_TRUE(question.contains(QDir::toNativeSeparators(file))) << question.toStdString();
    EXPECT_TRUE(question.contains(QLocale().toString(left.Time.toLocalTime(), QLocale::LongFormat)))
        << question.toStdString();
    // The recovered graph, its file current, unsaved; Default.gra stays shut.
    EXPECT_EQ(Graph().SaveToBytes(), left.GraphBytes);
    EXPECT_EQ(Probe().GraphFileName(), file);
    EXPECT_EQ(form->StaticText2->text(), "Current graph file: " + file);
    EXPECT_TRUE(Probe().Modified());
    EXPECT_TRUE(form->isWindowModified());
    // Recovered changes count as unsaved without an undo step behind them, so there is nothing to
    // undo even though the graph is modified.
    EXPECT_FALSE(form->Undo1->isEnabled());
    // The old copy has given way to this window's own.
    const auto copies = Copies();
    EXPECT_EQ(copies.count("copy-1-left.recovery"), 0u);
    ASSERT_FALSE(Probe().Recovery().CopyPath().isEmpty());
    EXPECT_EQ(ReadRecoveryCopyBytes(ReadBytes(Probe().Recovery().CopyPath())).GraphBytes,
              left.GraphBytes);

    // Save writes it to its file, and the copy goes.
    form->Save1->trigger();
    EXPECT_EQ(ReadBytes(file), left.GraphBytes);
    EXPECT_FALSE(Probe().Modified());
    Probe().Recovery().Settle();
    EXPECT_TRUE(Copies().empty());
}

// The names sort old before new, while the question must come first for the newer copy, an hour
// later by its stored time. An offer in name order would therefore fail.
TEST_F(RecoveryWindowTest, EachLeftCopyIsOfferedNewestFirstAndNoRemovesIt) {
    WriteRaw(FileInFolder("Default.gra"), TriangleBytes(20));
    LeaveCopy("copy-1-old.recovery",
              {TriangleBytes(2), "", QDateTime::fromMSecsSinceEpoch(Christmas, Qt::UTC)});
    LeaveCopy("copy-2-new.recovery",
              {TriangleBytes(4), "/somewhere/new.gra",
               QDateTime::fromMSecsSinceEpoch(Christmas + 3600000, Qt::UTC)});
    dialogs.confirmAnswers = {TDialogs::TAnswer::No, TDialogs::TAnswer::No};
    StartWithQuickCopies();

    ASSERT_EQ(dialogs.questions.size(), 2u);
    EXPECT_TRUE(dialogs.questions[0].text.contains(QDir::toNativeSeparators("/somewhere/new.gra")));
    EXPECT_TRUE(dialogs.questions[1].text.contains("a graph that was never saved"))
        << dialogs.questions[1].text.toStdString();
    // Both gone, and the start goes on as usual: Default.gra opens.
    EXPECT_TRUE(Copies().empty());
    EXPECT_EQ(Graph().SaveToBytes(), TriangleBytes(20));
    EXPECT_FALSE(Probe().Modified());
}

// Both windows share one process and one folder, so the first one's lock must protect its copy
// even from a window of the same process.
TEST_F(RecoveryWindowTest, ASecondWindowDoesNotOfferTheCopyOfOneStillRunning) {
    StartWithQuickCopies();
    AddVertexAt(100, 100);
    Probe().Recovery().Settle();
    ASSERT_EQ(Copies().size(), 1u);
    // Any question would fail the test: the script has no answer for it.
    TForm1 second(dialogs, FolderPath());
    second.FormActivate();
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_EQ(Copies().size(), 1u);
}

TEST_F(RecoveryWindowTest, AnUnreadableCopyIsReportedAndKeptAside) {
    // The two copies fail at different depths. In this one the copy's own text can't be read,
    // because its time is no time.
    const std::string garbage = "Quillet recovery copy 1\ntime never\n";
    // Here the wrapping is written by the same function that the good copies use, but the bytes
    // inside are no graph, so the graph itself is what fails.
    const std::string badGraph =
        RecoveryCopyBytes({"\x05\0\0\0", "", QDateTime::fromMSecsSinceEpoch(Christmas, Qt::UTC)});
    ASSERT_TRUE(QDir().mkpath(folder));
    WriteRaw(folder + "copy-1-garbage.recovery", garbage);
    WriteRaw(folder + "copy-2-badgraph.recovery", badGraph);
    StartWithQuickCopies();

    EXPECT_TRUE(dialogs.questions.empty());
    ASSERT_EQ(dialogs.errors.size(), 2u);
    for (const QString& error : dialogs.errors)
        EXPECT_TRUE(error.contains("was kept as " + QDir::toNativeSeparators(folder)))
            << error.toStdString();
    // Each copy is kept byte for byte under a longer name. Comparing the whole map also shows that
    // neither of the first names stayed behind.
    EXPECT_EQ(Copies(), (std::map<std::string, std::string>{
                            {"copy-1-garbage.recovery.unreadable", garbage},
                            {"copy-2-badgraph.recovery.unreadable", badGraph},
                        }));
    EXPECT_EQ(Graph().Count(), 0);
}

// --- Long work -------------------------------------------------------------

class LongWorkWindowTest : public RecoveryWindowTest {
protected:
    // From here on every file goes through the worker.
    void LongWorkFromNowOn(TJobTiming timing) {
        // A threshold of zero makes a file of any size count as long work. Tests call this after
        // their setup loads, so those stay out of progressViews and the counts start at nought.
        Probe().Files().LongWorkBytes = 0;
        Probe().Files().LongWorkTiming = timing;
    }
};

// The import is held open by a pipe, so the test and not the machine decides how long it takes.
// While it waits, a timer on the window's thread must keep firing; the script cancels after three
// beats, and the window must then equal the state taken before.
TEST_F(LongWorkWindowTest, ASlowImportShowsProgressKeepsTheWindowRunningAndCancelsCleanly) {
    const QString file = FileInFolder("tri.gra");
    WriteRaw(file, TriangleBytes(3));
    StartWithQuickCopies();
    LoadDiscardingChanges(file);
    AddVertexAt(300, 300);
    LongWorkFromNowOn({20, 5});
    const WindowState before = State();

    // A reader that waits on a pipe: the file comes only when the test says.
    const std::string fifo = FileInFolder("slow.csv").toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::atomic<bool> release = false;
    std::thread writer([&] {
        // Opening a pipe for writing blocks until a reader opens it, so this needs a thread of its
        // own; on the window's thread it would wait for an import that hasn't begun.
        const int out = ::open(fifo.c_str(), O_WRONLY);
        if (out < 0)
            return;
        const std::string start = "source,target,weight\nx,y,1\ny,z,2\n";
        [[maybe_unused]] const auto wrote = ::write(out, start.data(), start.size());
        // The rows are already written, but a reader sees the end of the file only when the last
        // writer closes. Holding the pipe open keeps the import unfinished.
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ::close(out);
    });
    int beats = 0;
    QTimer beat;
    QObject::connect(&beat, &QTimer::timeout, [&] { ++beats; });
    beat.start(2);
    // -1 means not cancelled yet. It lets the script cancel just once, and it fails the check for
    // at least 3 below if no cancel came.
    int beatsWhenCancelled = -1;
    dialogs.progressScript = [&](ScriptedProgress& view) {
        view.onUpdate = [&] {
            if (beats >= 3 && beatsWhenCancelled < 0) {
                beatsWhenCancelled = beats;
                view.Cancel();
                release = true;
            }
        };
    };
    dialogs.importAnswers.push_back(QString::fromStdString(fifo));
    dialogs.confirmAnswers.push_back(TDialogs::TAnswer::No);
    form->Import1->trigger();
    release = true;
    // Joined before the assertions: one that failed would leave the test, and destroying a thread
    // that is still joinable ends the whole program.
    writer.join();

    ASSERT_EQ(dialogs.progressViews.size(), 1u);
    const ScriptedProgress& view = *dialogs.progressViews[0];
    ASSERT_EQ(view.labels.size(), 1u);
    EXPECT_TRUE(view.labels[0].contains("slow.csv")) << view.labels[0].toStdString();
    EXPECT_EQ(view.closes, 1);
    EXPECT_GE(beatsWhenCancelled, 3) << "the window's timers stood still";
    EXPECT_TRUE(State() == before) << "a cancelled import changed the window";
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(dialogs.errors.empty());

    // The same import let run to its end.
    const QString csv = FileInFolder("whole.csv");
    WriteRaw(csv, "source,target,weight\nx,y,1\ny,z,2\n");
    dialogs.progressScript = nullptr;
    dialogs.importAnswers.push_back(csv);
    dialogs.confirmAnswers.push_back(TDialogs::TAnswer::No);
    form->Import1->trigger();
    EXPECT_EQ(Graph().Count(), 3);
    EXPECT_EQ(Graph().EdgeTotal, 2);
    EXPECT_TRUE(Probe().Modified());
}

// A cancelled save leaves the window unchanged, so the three cases can run in turn in one window
// and be held against the same two snapshots.
TEST_F(LongWorkWindowTest, ACancelledSaveLeavesTheOldFileByteForByte) {
    const QString file = FileInFolder("tri.gra");
    WriteRaw(file, TriangleBytes(3));
    StartWithQuickCopies();
    LoadDiscardingChanges(file);
    AddVertexAt(300, 300);
    LongWorkFromNowOn({0, 5}); // the dialog is up before the work starts
    dialogs.progressScript = [](ScriptedProgress& view) { view.cancelOnShow = true; };
    const auto folderBefore = FolderContents(programFolder.path());
    const WindowState before = State();

    struct Case {
        const char* what;
        std::function<void()> save;
    };
    const std::vector<Case> cases = {
        {"Save", [&] { form->Save1->trigger(); }},
        {"Save As over it",
         [&] {
             dialogs.saveAnswers.push_back(file);
             form->SaveAs1->trigger();
         }},
        {"the prompt's Yes before a Delete graph",
         [&] {
             // Saying Yes makes the deletion depend on the save. When that save is cancelled the
             // graph must stay, or the unsaved changes would be lost.
             dialogs.confirmAnswers.push_back(TDialogs::TAnswer::Yes);
             dialogs.saveAnswers.push_back(file);
             form->ResetBtn->click();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.save();
        EXPECT_EQ(FolderContents(programFolder.path()), folderBefore);
        EXPECT_TRUE(State() == before) << "the command went on after a cancelled save";
        EXPECT_TRUE(dialogs.errors.empty());
        EXPECT_TRUE(dialogs.AllAnswered());
    }
    EXPECT_EQ(dialogs.progressViews.size(), cases.size());

    // Not cancelled, the save goes through the worker and writes it all.
    dialogs.progressScript = nullptr;
    form->Save1->trigger();
    EXPECT_EQ(ReadBytes(file), Graph().SaveToBytes());
    EXPECT_FALSE(Probe().Modified());
}

// The load may discard unsaved changes only when it succeeds: after the cancel the extra vertex,
// the undo history, the file name and the modified mark are still there. The second call shows
// that the same load works when left alone.
TEST_F(LongWorkWindowTest, ACancelledLoadLeavesEverythingAsItWas) {
    const QString file = FileInFolder("tri.gra");
    const QString other = FileInFolder("other.gra");
    WriteRaw(file, TriangleBytes(3));
    WriteRaw(other, TriangleBytes(11));
    StartWithQuickCopies();
    LoadDiscardingChanges(file);
    AddVertexAt(300, 300);
    LongWorkFromNowOn({0, 5});
    dialogs.progressScript = [](ScriptedProgress& view) { view.cancelOnShow = true; };
    const WindowState before = State();
    LoadDiscardingChanges(other);
    EXPECT_TRUE(State() == before);
    ASSERT_EQ(dialogs.progressViews.size(), 1u);
    EXPECT_TRUE(dialogs.progressViews[0]->labels[0].contains("other.gra"));

    dialogs.progressScript = nullptr;
    LoadDiscardingChanges(other);
    EXPECT_EQ(Graph().SaveToBytes(), TriangleBytes(11));
    EXPECT_EQ(Probe().GraphFileName(), other);
    EXPECT_FALSE(Probe().Modified());
}

TEST_F(LongWorkWindowTest, TheRunsSlidesAreWrittenOffTheWindowsThreadOrNotAtAll) {
    WriteRaw(FileInFolder("Default.gra"), TriangleBytes(3));
    StartWithQuickCopies();
    PlayWholeRun(form->KruskalsBtn);
    ASSERT_TRUE(form->ExportRun1->isEnabled());
    // An export is measured by painted items and not by the size of a file, so this threshold is
    // the one to lower; LongWorkBytes stays as it was.
    Probe().Files().LongWorkPaintedItems = 0;
    Probe().Files().LongWorkTiming = {0, 5};
    const QString pdf = FileInFolder("run.pdf");
    const auto folderBefore = FolderContents(programFolder.path());
    const WindowState before = State();

    dialogs.progressScript = [](ScriptedProgress& view) { view.cancelOnShow = true; };
    dialogs.runExportAnswers.push_back(pdf);
    form->ExportRun1->trigger();
    EXPECT_EQ(FolderContents(programFolder.path()), folderBefore) << "a cancelled export wrote";
    EXPECT_TRUE(State() == before);

    dialogs.progressScript = nullptr;
    dialogs.runExportAnswers.push_back(pdf);
    form->ExportRun1->trigger();
    EXPECT_TRUE(dialogs.errors.empty());
    ASSERT_EQ(dialogs.progressViews.size(), 2u);
    EXPECT_TRUE(dialogs.progressViews[1]->labels[0].contains("run.pdf"));
    EXPECT_EQ(ReadBytes(pdf).substr(0, 5), "%PDF-");
    EXPECT_TRUE(State() == before);
}

} // namespace
