// File > "Import..." and "Export graph...": a foreign file replaces the graph
// with no current file and Modified set, a failed import changes nothing, and
// the export writes the format of the filter chosen.

#include "GraphFormats/GraphFormats.h"
#include "GraphFormatsTestSupport.h"
#include "WindowTestSupport.h"

#include <QFile>

using namespace window_test;

namespace {

// Drives the form's menu actions with dialog answers queued beforehand, then checks the graph,
// current file name, status text, Modified flag and bytes on disk. Answers must be queued before
// the action that consumes them is triggered, and AllAnswered() afterwards shows that the expected
// prompts came up. The tests start from a two-vertex default graph with a current file, and the
// helpers put foreign files in the test folder and read results back. The table-driven tests run
// their cases in one window, so a case has to restore or clear whatever the previous one left
// behind.
class GraphImportTest : public FileWindowTest {
protected:
    void SetUp() override {
        FileWindowTest::SetUp();
        // Edges give vertex indices and then the weight, so {0, 1, 4} joins A and B with weight 4.
        StartWithDefault({{"A", 60, 70}, {"B", 190, 45}}, {{0, 1, 4}});
    }

    // The QFile is closed when it goes out of scope, so the bytes are on disk before the caller
    // passes the path to an import. Opening for writing truncates, so reusing a name replaces the
    // old content. The open check is an EXPECT because ASSERT macros cannot be used in a function
    // that returns a value.
    QString Write(const char* name, const QByteArray& bytes) {
        const QString path = FileInFolder(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // A file that cannot be opened reads as empty, so comparing the result with non-empty bytes
    // also catches a missing file.
    QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// The ampersands that mark keyboard mnemonics are stripped before comparing, so moving a mnemonic
// does not break the test. The ellipsis is the single character U+2026, not three dots.
TEST_F(GraphImportTest, TheFileMenuOffersBoth) {
    EXPECT_EQ(form->Import1->text().remove(u'&'), QStringLiteral("Import\u2026"));
    EXPECT_EQ(form->ExportGraph1->text().remove(u'&'), QStringLiteral("Export graph\u2026"));
    EXPECT_TRUE(form->File1->actions().contains(form->Import1));
    EXPECT_TRUE(form->File1->actions().contains(form->ExportGraph1));
}

TEST_F(GraphImportTest, ReplacesTheGraphLeavesNoCurrentFileAndSetsModified) {
    // The expected graph lists vertices in order of first appearance, then edges with their
    // weights. In the DOT case y -- z has no weight attribute, so its label gives the 2; in the
    // GraphML case the edge stays q-p, source first, although p is declared before q; in the CSV
    // case the header row adds no vertices.
    const struct {
        const char* file;
        QByteArray text;
        const char* graph;
    } cases[] = {
        {"sheet.dot", "graph { x -- y [weight=3]; y -- z [label=2] }", "x y z | x-y:3 y-z:2"},
        {"net.graphml",
         "<graphml><key id=\"w\" for=\"edge\" attr.name=\"weight\"/><graph>"
         "<node id=\"p\"/><node id=\"q\"/><edge source=\"q\" target=\"p\"><data "
         "key=\"w\">9</data></edge>"
         "</graph></graphml>",
         "p q | q-p:9"},
        {"book.csv", "source,target,weight\nu,v,1\n", "u v | u-v:1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = Write(c.file, c.text);
        // The previous case leaves Modified set, which would bring up the save question first.
        // Clearing it also means the check below can pass only if this import sets the flag.
        Probe().Modified() = false;
        dialogs.importAnswers.push_back(path);
        form->Import1->trigger();
        ASSERT_TRUE(dialogs.errors.empty()) << dialogs.errors.back().toStdString();
        EXPECT_EQ(Describe(Graph()), c.graph);
        EXPECT_EQ(Probe().GraphFileName(), QString());
        EXPECT_EQ(Status(), QStringLiteral("Current graph file: None"));
        EXPECT_TRUE(Probe().Modified());
        // Laid out: the notice says so.
        ASSERT_FALSE(dialogs.messages.empty());
        EXPECT_TRUE(dialogs.messages.back().contains(QStringLiteral("laid out")));
    }
    EXPECT_EQ(dialogs.importFilters.front(), ImportFilter());
}

TEST_F(GraphImportTest, SaveThenAsksForANameAndLeavesTheForeignFileAlone) {
    const QByteArray dot = "graph { x -- y [weight=3] }";
    const QString path = Write("sheet.dot", dot);
    dialogs.importAnswers.push_back(path);
    form->Import1->trigger();
    const QString saved = FileInFolder(QStringLiteral("sheet.gra"));
    dialogs.saveAnswers.push_back(saved);
    form->Save1->trigger();
    EXPECT_TRUE(dialogs.AllAnswered());
    EXPECT_EQ(Read(path), dot);
    // Saving does not alter the graph, so serializing it again now gives the bytes the new file
    // must hold.
    EXPECT_EQ(Read(saved), QByteArray::fromStdString(Graph().SaveToBytes()));
    EXPECT_FALSE(Probe().Modified());
}

// Import is one step of the history. Undoing it gives back the graph, its
// NextName, its file and Modified as they were; redoing it, the imported graph
// with the file it had when it was undone. Each case does something first and
// between the undo and the redo.
TEST_F(GraphImportTest, UndoingAnImportGivesBackTheGraphAndItsFile) {
    const QString dot = Write("sheet.dot", "graph { x -- y [weight=3] }");
    // Kept to show at the end that neither the Save As nor any undo or redo touched the imported
    // file.
    const QByteArray dotBytes = Read(dot);
    const QString loaded = Probe().GraphFileName();
    const QString loadedStatus = Status();
    // With no file at the start, the check that undo restores the file name would prove nothing.
    ASSERT_FALSE(loaded.isEmpty());
    const QString savedAs = FileInFolder(QStringLiteral("sheet.gra"));
    const struct {
        const char* label;
        bool editFirst;         // a vertex added first; the save prompt answered No
        bool saveImported;      // Save As sheet.gra after the import
        bool modifiedUndone;    // Modified after the undo
        const char* fileRedone; // the file after the redo: "" none, or "saved"
    } cases[] = {
        {"from_the_loaded_file", false, false, false, ""},
        {"from_an_unsaved_edit", true, false, true, ""},
        {"saved_after_the_import", false, true, true, "saved"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The previous case ends on a redone import, so reloading gives this one the same starting
        // graph, file and clean state.
        LoadDiscardingChanges(loaded);
        if (c.editFirst) {
            AddVertexAt(300, 300);
            // The added vertex sets Modified, so Import asks about saving; No lets it go ahead and
            // drop the unsaved edit from the file, while undo must still bring that vertex back.
            dialogs.confirmAnswers.push_back(TDialogs::TAnswer::No);
        }
        const std::string before = Graph().SaveToBytes();
        const std::uint8_t nextBefore = Probe().NextName();
        const bool modifiedBefore = Probe().Modified();
        dialogs.importAnswers.push_back(dot);
        form->Import1->trigger();
        ASSERT_TRUE(dialogs.errors.empty()) << dialogs.errors.front().toStdString();
        const std::string imported = Graph().SaveToBytes();
        const std::uint8_t nextImported = Probe().NextName();
        // Graph and NextName must both differ after the import, or the equality checks after the
        // undo would hold even if undo did nothing.
        ASSERT_NE(imported, before);
        ASSERT_NE(nextImported, nextBefore);
        EXPECT_EQ(form->Undo1->text().remove(u'&'), QStringLiteral("Undo Import"));
        if (c.saveImported) {
            dialogs.saveAnswers.push_back(savedAs);
            form->SaveAs1->trigger();
        }
        // Taken after the optional Save As, because redo must return to the state at the moment of
        // the undo, not at the moment of the import. In the saved case that is sheet.gra with
        // Modified clear; in the others, no file with Modified set.
        const QString fileImported = Probe().GraphFileName();
        const QString statusImported = Status();
        const bool modifiedImported = Probe().Modified();

        form->Undo1->trigger();
        EXPECT_EQ(Graph().SaveToBytes(), before);
        EXPECT_EQ(Probe().NextName(), nextBefore);
        EXPECT_EQ(Probe().GraphFileName(), loaded);
        EXPECT_EQ(Status(), loadedStatus);
        EXPECT_EQ(Probe().Modified(), c.modifiedUndone);
        // Ties the table to its rule: the undone graph is modified if it was before the import, or
        // if a save came in between. The three cases give false || false, true || false and false
        // || true.
        EXPECT_EQ(Probe().Modified(), modifiedBefore || c.saveImported);
        EXPECT_EQ(form->Redo1->text().remove(u'&'), QStringLiteral("Redo Import"));

        form->Redo1->trigger();
        EXPECT_EQ(Graph().SaveToBytes(), imported);
        EXPECT_EQ(Probe().NextName(), nextImported);
        // An empty fileRedone has a terminating zero as its first character, so the test picks the
        // empty name; "saved" picks the Save As path.
        EXPECT_EQ(Probe().GraphFileName(), c.fileRedone[0] ? savedAs : QString());
        EXPECT_EQ(Probe().GraphFileName(), fileImported);
        EXPECT_EQ(Status(), statusImported);
        EXPECT_EQ(Probe().Modified(), modifiedImported);
        EXPECT_EQ(Probe().Modified(), !c.saveImported);
        EXPECT_TRUE(dialogs.AllAnswered());
    }
    EXPECT_EQ(Read(dot), dotBytes);
}

// Save after undoing and redoing the import writes only graph files that held
// that graph: the loaded one after the undo, a name asked for after the redo.
TEST_F(GraphImportTest, SaveAfterUndoAndRedoNeverWritesOverTheForeignFile) {
    const QByteArray dotBytes = "graph { x -- y [weight=3] }";
    const QString dot = Write("sheet.dot", dotBytes);
    const QString loaded = Probe().GraphFileName();
    const std::string loadedBytes = Graph().SaveToBytes();
    dialogs.importAnswers.push_back(dot);
    form->Import1->trigger();
    const std::string imported = Graph().SaveToBytes();

    form->Undo1->trigger();
    AddVertexAt(300, 300);
    EXPECT_FALSE(form->Redo1->isEnabled()) << "an edit after the undo leaves the import behind";
    // No save answer is queued here: undo has restored the loaded file as the current one, so Save
    // writes straight to it.
    form->Save1->trigger();
    EXPECT_EQ(Read(loaded), QByteArray::fromStdString(Graph().SaveToBytes()));
    // Shows that the added vertex changed the serialized graph, so the file comparison above is
    // not met by the old content.
    EXPECT_NE(Graph().SaveToBytes(), loadedBytes);

    form->Undo1->trigger(); // the vertex
    EXPECT_EQ(Graph().SaveToBytes(), loadedBytes);
    dialogs.importAnswers.push_back(dot);
    // Undoing the vertex after the save leaves the graph different from the file just written, so
    // the second import asks about saving first.
    dialogs.confirmAnswers.push_back(TDialogs::TAnswer::No);
    form->Import1->trigger();
    form->Undo1->trigger();
    form->Redo1->trigger();
    const QString named = FileInFolder(QStringLiteral("named.gra"));
    dialogs.saveAnswers.push_back(named);
    form->Save1->trigger();
    EXPECT_TRUE(dialogs.AllAnswered()) << "Save did not ask for a name";
    // Compared with the bytes from the first import: importing the same file again, then undoing
    // and redoing it, has to give an identical graph.
    EXPECT_EQ(Read(named), QByteArray::fromStdString(imported));
    EXPECT_EQ(Read(dot), dotBytes);
}

TEST_F(GraphImportTest, AsksToSaveFirstAsLoadDoes) {
    // The flag is set directly, without an edit, so the question depends on Modified alone and the
    // graph stays at A and B for the last check.
    Probe().Modified() = true;
    dialogs.confirmAnswers.push_back(TDialogs::TAnswer::Cancel);
    form->Import1->trigger();
    EXPECT_EQ(dialogs.questions.size(), 1u);
    EXPECT_TRUE(dialogs.AllAnswered()) << "the dialog opened after Cancel";
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(GraphImportTest, AFailedImportChangesNothing) {
    const std::string before = Graph().SaveToBytes();
    const QString current = Probe().GraphFileName();
    const QString status = Status();
    const struct {
        const char* file;
        QByteArray text;
        const char* says;
    } cases[] = {
        {"bad.dot", "graph {\n a -- \n}\n", "(line 3)"},
        {"bad.graphml", "<graphml><graph><node id=\"a\">", "not well formed"},
        {"bad.csv", "a,b,2.5\n", "not a whole number"},
        {"bad.txt", QByteArray("\x00\x01", 2), "NUL byte"},
        // A graph file goes through the reader that Load uses, whose
        // message is the same as there.
        {"bad.gra", QByteArray("\x01\x00\x00\x00", 4), "\nStream read error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Errors accumulate across cases, so they are cleared to let the count of one below refer
        // to this import alone.
        dialogs.errors.clear();
        const QString path = Write(c.file, c.text);
        dialogs.importAnswers.push_back(path);
        form->Import1->trigger();
        ASSERT_EQ(dialogs.errors.size(), 1u);
        EXPECT_TRUE(dialogs.errors.front().contains(path)) << dialogs.errors.front().toStdString();
        EXPECT_TRUE(dialogs.errors.front().contains(QString::fromLatin1(c.says)))
            << dialogs.errors.front().toStdString();
        EXPECT_EQ(Graph().SaveToBytes(), before);
        EXPECT_EQ(Probe().GraphFileName(), current);
        EXPECT_EQ(Status(), status);
        EXPECT_FALSE(Probe().Modified());
    }
}

TEST_F(GraphImportTest, ExportWritesTheFormatOfTheFilterChosen) {
    const struct {
        const char* filter;
        const char* file;
        TGraphFormat format;
    } cases[] = {
        {"GraphML (*.graphml)", "out.graphml", TGraphFormat::GraphML},
        {"DOT (*.dot *.gv)", "out.gv", TGraphFormat::Dot},
        {"Edge list, comma-separated (*.csv)", "out.csv", TGraphFormat::CommaEdgeList},
        {"Edge list, blank-separated (*.txt *.edgelist)", "out.edgelist",
         TGraphFormat::BlankEdgeList},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = FileInFolder(QString::fromLatin1(c.file));
        dialogs.graphExportAnswers.push_back(
            TGraphExportChoice{path, QString::fromLatin1(c.filter)});
        form->ExportGraph1->trigger();
        ASSERT_TRUE(dialogs.errors.empty()) << dialogs.errors.back().toStdString();
        std::vector<std::string> notices;
        // The expected bytes come from the export function called directly with the case's format,
        // so this checks which format the window picked and that it was written unchanged, not the
        // syntax of the format itself.
        EXPECT_EQ(Read(path).toStdString(), ExportGraphBytes(Graph(), c.format, notices));
        // The file exported to does not become the current file.
        EXPECT_EQ(Probe().GraphFileName(), DefaultFile());
    }
    // A name whose extension names another format is refused, and nothing
    // is written.
    const QString wrong = FileInFolder(QStringLiteral("out2.dot"));
    dialogs.graphExportAnswers.push_back(
        TGraphExportChoice{wrong, QStringLiteral("GraphML (*.graphml)")});
    form->ExportGraph1->trigger();
    // The loop above asserted that no errors had occurred, so the single one here belongs to the
    // refused export.
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_FALSE(QFile::exists(wrong));
}

} // namespace
