// The reasoning and practice sentences and the messages about files in each
// language of the translations: every sentence the window can show is
// translated whole. A piece of one left out of the translator stays English,
// so each translated sentence must hold none of the English words that are
// words in none of the four languages, and must differ from its English form.

#include "Desktop/Translations.h"
#include "GraphFormats/GraphFormats.h"
#include "GraphStore/UTGraphSearch.h"
#include "Platform/Exceptions.h"
#include "Solvers/Boruvka.h"
#include "Solvers/GradeExplained.h"
#include "Solvers/Grading.h"
#include "Solvers/Reasoning.h"
#include "Solvers/ReverseDelete.h"
#include "support/EntryGraph.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Gathers the program's sentences twice, first in English and then with a language's translators
// installed, and compares the two lists index by index. Both lists are rebuilt from the same fixed
// graphs and broken inputs, so position k holds the same case in both passes. The translators act
// on the whole application, so the English list must be gathered before they are installed, and
// the fixture takes them off again after each test. A last test reads the English list alone and
// checks that the graphs still lead to the wordings the comparison is meant to cover.
const QString BuildFolder = QStringLiteral(QUILLET_BUILD_DIR "/");

// Where labels the case in a failure's trace and is never compared; Text is the sentence itself,
// held as its own string, so it stays valid after the graph it describes is gone.
struct TSaid {
    std::string Where;
    std::string Text;
};

// Kruskal's, Prim's, Borůvka's and reverse-delete's sentences, every step
// and the closing one, on graphs that reach each kind of sentence: ties, a
// loop, a pair drawn both ways, a run that stops early, parts apart, one
// vertex, none.
void AddRunSentences(const std::string& name, const TGraphList& graph, std::vector<TSaid>& said) {
    // On a graph without edges this loop adds nothing, so the closing sentence is all that
    // Kruskal's run contributes there.
    const TKruskalExplained kruskal = ExplainKruskal(graph);
    for (std::size_t i = 0; i < kruskal.Reasoning.Looked(); ++i)
        said.push_back({name + " Kruskal", kruskal.Reasoning.Sentence(graph, i)});
    said.push_back({name + " Kruskal closing", kruskal.Reasoning.ClosingSentence()});

    const TPrimExplained prim = ExplainPrim(graph, TPrimSpan::EveryPart);
    // The bound is <= on purpose: the index one past the last choice asks for the sentence at the
    // end of the run. With no choices at all, index 0 is already that sentence.
    for (std::size_t k = 0; k <= prim.Reasoning.Choices().size(); ++k)
        said.push_back({name + " Prim", prim.Reasoning.Sentence(graph, k)});
    for (std::size_t r = 0; r < prim.Reasoning.Restarts().size(); ++r)
        said.push_back({name + " Prim restart", prim.Reasoning.RestartSentence(graph, r)});
    // The same run without EveryPart. Only its end sentence is added, which on a graph in several
    // parts is told for a run that did not go on to the other parts.
    const TPrimExplained firstPart = ExplainPrim(graph);
    said.push_back({name + " Prim stuck",
                    firstPart.Reasoning.Sentence(graph, firstPart.Reasoning.Choices().size())});

    const TBoruvkaExplained boruvka = ExplainBoruvka(graph);
    for (std::size_t k = 0; k < boruvka.Reasoning.Choices().size(); ++k)
        said.push_back({name + " Boruvka", boruvka.Reasoning.Sentence(graph, k)});
    said.push_back({name + " Boruvka closing", boruvka.Reasoning.ClosingSentence()});
    // Either branch adds exactly one sentence, so a graph with no naive-tie example still covers
    // the sentence that says so.
    const std::optional<TNaiveTies> naive = NaiveTies(graph);
    said.push_back({name + " naive ties", naive ? naive->Sentence : NoNaiveTiesSentence()});

    const TReverseDeleteExplained reverse = ExplainReverseDelete(graph);
    for (std::size_t j = 0; j < reverse.Reasoning.Entries(); ++j)
        said.push_back({name + " reverse-delete", reverse.Reasoning.Sentence(graph, j)});
    said.push_back({name + " reverse-delete closing", reverse.Reasoning.ClosingSentence()});
}

// The practice's verdicts (each kind, both runs), predictions, hints and
// summary lines.
void AddPracticeSentences(std::vector<TSaid>& said) {
    // A B C D: B-C 2, C-D 3, B-D 6, A-B 7.
    const auto graph = MakeGraph(4, {{1, 2, 2}, {2, 3, 3}, {1, 3, 6}, {0, 1, 7}});
    // An entry is named by the vertex it was listed from and its place among that vertex's
    // entries, counted from 0 in the order given to MakeGraph. B-C comes before B-D, so they are
    // {1, 0} and {1, 1}. Reordering the edges above would make these names point elsewhere.
    const TEntryRef BC{1, 0}, BD{1, 1}, CD{2, 0}, AB{0, 0};
    // Each case replays Before and then judges Click. After B-C and C-D, for instance, B-D closes
    // a cycle in Kruskal's run; in Prim's run from A after A-B, B-D (6) crosses but B-C (2) is
    // lighter, while C-D touches no tree vertex. With B-C, C-D and A-B taken the tree is complete,
    // so B-D comes after the end. The last click, {0, 5}, names no entry, since A has only one.
    const struct {
        TRunKind Kind;
        int Start;
        std::vector<TEntryRef> Before;
        TEntryRef Click;
    } clicks[] = {
        {TRunKind::Kruskal, 0, {BC, CD}, BD},  {TRunKind::Kruskal, 0, {}, AB},
        {TRunKind::Prim, 0, {AB}, BD},         {TRunKind::Prim, 0, {AB}, CD},
        {TRunKind::Prim, 1, {BC, CD}, BD},     {TRunKind::Kruskal, 0, {BC, CD, AB}, BD},
        {TRunKind::Prim, 1, {BC, CD, AB}, BD}, {TRunKind::Kruskal, 0, {BC}, CD},
        {TRunKind::Prim, 1, {}, BC},           {TRunKind::Kruskal, 0, {}, {0, 5}},
    };
    for (const auto& c : clicks) {
        // A fresh grader for each case, so that the steps of one do not count in the next.
        TGrader grader(*graph, c.Kind, c.Start);
        for (const TEntryRef step : c.Before)
            grader.Take(step);
        said.push_back({"grade", GradeSentence(*graph, grader, grader.Grade(c.Click))});
        said.push_back({"hint", HintFrame(*graph, grader).Sentence});
    }

    // A B with a loop at B.
    const auto loop = MakeGraph(2, {{0, 1, 1}, {1, 1, 2}});
    // The entry {1, 0} is B's first, the loop B-B.
    TGrader atLoop(*loop, TRunKind::Kruskal);
    said.push_back({"loop", GradeSentence(*loop, atLoop, atLoop.Grade({1, 0}))});

    // A B C D: A-B 4, C-D 4, B-C 4, A-C 9.
    const auto ties = MakeGraph(4, {{0, 1, 4}, {2, 3, 4}, {1, 2, 4}, {0, 2, 9}});
    // A-C is listed last but is A's second entry, hence {0, 1}.
    const TEntryRef tAB{0, 0}, tAC{0, 1}, tBC{1, 0}, tCD{2, 0};
    TGrader kruskal(*ties, TRunKind::Kruskal);
    said.push_back({"hint ties", HintFrame(*ties, kruskal).Sentence});
    // A-B and C-D both weigh 4 and neither closes a cycle at the start, so choosing one where the
    // other was named is equally good. The next line uses A-B for both, which gives the plain
    // "Right" sentence.
    said.push_back({"as good", PredictionSentence(*ties, kruskal, kruskal.Grade(tCD), tAB)});
    said.push_back({"right", PredictionSentence(*ties, kruskal, kruskal.Grade(tAB), tAB)});
    // Starting from C, three edges cross: C-D and B-C at 4 and A-C at 9, so the hint has a tie
    // among crossing edges to tell of.
    TGrader prim(*ties, TRunKind::Prim, 2);
    said.push_back({"hint crossing", HintFrame(*ties, prim).Sentence});
    TMistakeCount count;
    // A-C weighs 9 while edges of 4 are still free, so the count holds a mistake when the
    // unfinished run is summed up.
    count.Add(kruskal.Take(tAC));
    said.push_back({"summary so far", SummaryLine(*ties, kruskal, count)});
    // A-B comes twice to repeat a step already made, and A-C comes after B-C, when all four
    // vertices are connected, to reach a click after the end.
    for (const TEntryRef click : {tCD, tAB, tAB, tBC, tAC})
        count.Add(kruskal.Take(click));
    said.push_back({"summary", SummaryLine(*ties, kruskal, count)});
    TMistakeCount unknown;
    // A has two entries, so {0, 7} names none and counts as an unknown edge; {0, 1} is A-C, a real
    // edge but heavier than the crossing ones of 4.
    unknown.Add(prim.Grade({0, 7}));
    unknown.Add(prim.Grade({0, 1}));
    said.push_back({"summary unknown", SummaryLine(*ties, prim, unknown)});

    // C has no edge. Prim's run from B is therefore done with B's part after A-B, and Kruskal's
    // ends with a spanning forest instead of a tree; the hint after that has no edge left to
    // propose.
    const auto apart = MakeGraph(3, {{0, 1, 5}});
    TGrader part(*apart, TRunKind::Prim, 1);
    part.Take({0, 0});
    said.push_back({"summary part", SummaryLine(*apart, part, {})});
    TGrader forest(*apart, TRunKind::Kruskal);
    forest.Take({0, 0});
    said.push_back({"summary forest", SummaryLine(*apart, forest, {})});
    said.push_back({"no more", HintFrame(*apart, forest).Sentence});
}

std::vector<TSaid> Sentences() {
    // The order of the calls below fixes the index of each sentence, which is what pairs English
    // with translation. Nothing here may depend on the language or on chance.
    std::vector<TSaid> said;
    // A..G: weight-3 entries tie, E-F both ways, a loop at C, A-G last.
    const auto seven = MakeGraph(7, {{0, 6, 20},
                                     {0, 1, 1},
                                     {3, 0, 3},
                                     {1, 4, 3},
                                     {4, 3, 3},
                                     {2, 5, 5},
                                     {2, 2, 7},
                                     {4, 5, 8},
                                     {5, 4, 8},
                                     {2, 4, 9},
                                     {6, 4, 12}});
    // Whichever two of the three weight-3 entries are taken, the tree weighs 1 + 3 + 3 + 5 + 8 +
    // 12 = 32, six edges for seven vertices. The others close cycles, so both taken and refused
    // edges get sentences.
    AddRunSentences("seven", *seven, said);
    // Two parts; a triangle of equal weights closes a cycle of ties.
    const auto apart = MakeGraph(5, {{0, 1, 2}, {1, 2, 2}, {2, 0, 2}, {3, 4, 4}});
    AddRunSentences("apart", *apart, said);
    // The temporary graph lives until the end of this statement, which is long enough because the
    // list keeps strings and no reference to it.
    AddRunSentences("one", *MakeGraph(1, {}), said);
    AddRunSentences("none", *MakeGraph(0, {}), said);
    AddPracticeSentences(said);
    return said;
}

// The message of the error that `act` throws.
std::string ErrorOf(const std::function<void()>& act) {
    try {
        // Errors of types other than Exception are not turned into a message here; they leave the
        // function.
        act();
    } catch (const Exception& e) {
        return e.Message();
    }
    // This records a failure without ending the test, and the empty string keeps the case's place
    // in the list.
    ADD_FAILURE() << "no error";
    return {};
}

// What reading and writing files tells the user: the errors of broken files
// of each kind, the notices of an import and an export.
std::vector<TSaid> FileMessages() {
    std::vector<TSaid> said;
    const auto import = [](TGraphFormat format, std::string_view bytes) {
        // The lambda runs later, after import has returned, so it copies its arguments. The copied
        // string_view still points at the caller's bytes, which works because the callers below
        // pass string literals.
        return [=] { ImportGraphBytes(format, bytes); };
    };
    using F = TGraphFormat;
    // Inputs with a zero byte or raw binary give their length, 4, since a plain literal would be
    // cut at the zero byte. The last case throws its error directly, so it needs no file that
    // fails to open.
    const struct {
        const char* Where;
        std::function<void()> Act;
    } errors[] = {
        {"four fields", import(F::CommaEdgeList, "A,B,1,2\n")},
        {"open quote", import(F::CommaEdgeList, "\"A,B\n")},
        {"after a quote", import(F::CommaEdgeList, "\"A\"x,B\n")},
        {"weight not a number", import(F::CommaEdgeList, "A,B,1\nC,D,x\n")},
        {"weight not whole", import(F::CommaEdgeList, "A,B,1\nC,D,1.5\n")},
        {"weight too large", import(F::CommaEdgeList, "A,B,1\nC,C,99999999999\n")},
        {"empty name", import(F::CommaEdgeList, "A,B,1\n,B,1\n")},
        {"a NUL byte", import(F::BlankEdgeList, std::string_view("A B\0", 4))},
        {"names that differ in case", import(F::BlankEdgeList, "A B\na b\n")},
        {"not GraphML", import(F::GraphML, "<foo/>")},
        {"no GraphML", import(F::GraphML, "<?xml version=\"1.0\"?>\n")},
        {"node without ID", import(F::GraphML, "<graphml><graph><node/></graph></graphml>")},
        {"ID twice", import(F::GraphML, "<graphml><graph><node id=\"a\"/><node id=\"a\"/>"
                                        "</graph></graphml>")},
        {"edge without end", import(F::GraphML, "<graphml><graph><edge source=\"a\"/>"
                                                "</graph></graphml>")},
        {"edge to nowhere", import(F::GraphML, "<graphml><graph><node id=\"a\"/><edge "
                                               "source=\"a\" target=\"z\"/></graph></graphml>")},
        {"two DOT graphs", import(F::Dot, "graph { a -- b } graph { c -- d }")},
        {"DOT position", import(F::Dot, "graph { a [pos=\"x\"] }")},
        {"negative vertex count",
         [] { TGraphList().LoadFromBytes(std::string_view("\xFF\xFF\xFF\xFF", 4)); }},
        {"no format", [] { ImportGraph(QStringLiteral("graph.xyz")); }},
        {"cannot open", [] { throw EFOpenError("graph.gra"); }},
    };
    for (const auto& e : errors)
        said.push_back({e.Where, ErrorOf(e.Act)});

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("x.csv"));
    QFile bytes(file);
    EXPECT_TRUE(bytes.open(QIODevice::WriteOnly));
    bytes.write("A,B,1\nC,D,x\n");
    // Closing flushes the buffered bytes to disk; ImportGraph opens the file by name and could
    // otherwise find it empty.
    bytes.close();
    said.push_back({"import of a file", ErrorOf([&] { ImportGraph(file); })});

    // These inputs import without an error, but the first repeats the line A,B and the second has
    // a directed edge. The temporary result stays alive for the whole inner loop, because binding
    // its notices member extends its life.
    for (const auto& [format, text] :
         {std::pair{F::CommaEdgeList, "A,B\nB,C\nA,B\n"}, std::pair{F::Dot, "digraph { a -> b }"}})
        for (const std::string& notice : ImportGraphBytes(format, text).notices)
            said.push_back({"import notice", notice});
    std::vector<std::string> notices;
    // C has no edge, and an edge list has lines only for edges, so the export has something to
    // report. The exported bytes themselves are not needed.
    ExportGraphBytes(*MakeGraph(3, {{0, 1, 1}}), F::CommaEdgeList, notices);
    for (const std::string& notice : notices)
        said.push_back({"export notice", notice});
    return said;
}

// English words that are words in none of German, French, Spanish and
// Portuguese.
const QRegularExpression EnglishWords(
    QStringLiteral("\\b(the|and|of|is|it|its|with|which|only|both|too|already|nothing|weight|"
                   "weigh|weighs|edge|edges|tree|trees|forest|vertex|vertices|loop|bridge|side|"
                   "round|rounds|component|components|takes|joins|join|cross|crosses|leaving|"
                   "lightest|lighter|heaviest|kept|deleted|skipped|taken|looked|stay|stays|right|"
                   "mistake|mistakes|step|steps|first|order|left|connected)\\b"),
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);

class TranslatedSentencesTest : public ::testing::TestWithParam<const char*> {
protected:
    // Runs even when an ASSERT ended the test early, so the next language's English pass starts
    // without translators.
    void TearDown() override {
        for (const auto& t : translators)
            QCoreApplication::removeTranslator(t.get());
    }
    // The application keeps only pointers to installed translators, so they must be owned here for
    // as long as the translated pass runs.
    std::vector<std::unique_ptr<QTranslator>> translators;
};

TEST_P(TranslatedSentencesTest, EverySentenceIsTranslatedWhole) {
    const std::vector<TSaid> english = Sentences();
    translators = InstallTranslations(*QCoreApplication::instance(), BuildFolder,
                                      QLocale(QString::fromLatin1(GetParam())));
    ASSERT_FALSE(translators.empty()) << "no translation for " << GetParam();
    const std::vector<TSaid> translated = Sentences();
    // Must be fatal: the loop uses one index for both lists, so a differing length would pair
    // wrong sentences or read past the end.
    ASSERT_EQ(translated.size(), english.size());
    for (std::size_t k = 0; k < english.size(); ++k) {
        SCOPED_TRACE(english[k].Where + ": " + english[k].Text);
        const QString text = QString::fromStdString(translated[k].Text);
        EXPECT_NE(translated[k].Text, english[k].Text);
        // The inequality above catches a sentence left wholly in English; this catches a piece
        // left in English within a translated one. Matching by Unicode properties matters for
        // accents: without it the é in the French "réside" would count as a word boundary and
        // "side" would be found.
        const QRegularExpressionMatch word = EnglishWords.match(text);
        EXPECT_FALSE(word.hasMatch())
            << "English \"" << word.captured().toStdString() << "\" in " << translated[k].Text;
    }
}

TEST_P(TranslatedSentencesTest, FileMessagesAreTranslatedWhole) {
    const std::vector<TSaid> english = FileMessages();
    translators = InstallTranslations(*QCoreApplication::instance(), BuildFolder,
                                      QLocale(QString::fromLatin1(GetParam())));
    ASSERT_FALSE(translators.empty()) << "no translation for " << GetParam();
    const std::vector<TSaid> translated = FileMessages();
    ASSERT_EQ(translated.size(), english.size());
    // The error table gives 20 messages and the file import one more, 21 in all, so at least four
    // must be notices. Without this bound, notice loops that ran zero times would go unseen.
    EXPECT_GE(english.size(), 25U);
    for (std::size_t k = 0; k < english.size(); ++k) {
        SCOPED_TRACE(english[k].Where + ": " + english[k].Text);
        EXPECT_NE(translated[k].Text, english[k].Text);
        const QRegularExpressionMatch word =
            EnglishWords.match(QString::fromStdString(translated[k].Text));
        EXPECT_FALSE(word.hasMatch())
            << "English \"" << word.captured().toStdString() << "\" in " << translated[k].Text;
    }
}

// Each name becomes a QLocale in both tests, which makes eight runs. A new language is covered by
// adding its name here.
INSTANTIATE_TEST_SUITE_P(Languages, TranslatedSentencesTest,
                         ::testing::Values("de", "fr", "es", "pt_BR"));

// The fixture reaches the English sentences it means to: each kind once.
TEST(TranslatedSentences, TheFixtureReachesEveryKindOfSentence) {
    std::string all;
    // The line break keeps a piece from matching across the end of one sentence and the start of
    // the next.
    for (const TSaid& s : Sentences())
        all += s.Text + "\n";
    // If a graph or click above changes so that a wording is no longer reached, its translation
    // would silently go unchecked; this list makes that a failure. For instance, "of B's part"
    // comes from Prim's run from B on the graph where C stands alone.
    for (const char* piece : {"one of the lightest edges leaving",
                              "a loop at C closes",
                              "the only edge leaving it",
                              "(as light as",
                              "chose it already in this round",
                              "with ties broken by weight alone",
                              "No round of this graph",
                              "a bridge; kept",
                              "a loop at C is a cycle on its own",
                              "one of the heaviest; deleted",
                              "the kept edges form a forest",
                              "needs no tree edge",
                              "was as good",
                              "Right: ",
                              "is a loop",
                              "does not touch the tree",
                              "crosses too",
                              "joins two trees too",
                              "nothing is left to take",
                              "the lightest weigh ",
                              "join two trees, none lighter",
                              "steps so far",
                              "of B's part",
                              "spanning forest of",
                              "unknown edge",
                              "edge after the end",
                              "No edge joins two trees",
                              "starts again at"})
        EXPECT_NE(all.find(piece), std::string::npos) << piece;
}

} // namespace
