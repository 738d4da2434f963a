// The ties lines in the window: the verdict after a run, its swap shown as
// another tree, Kruskal's and Prim's trees side by side, a long count made
// off the window's thread and dropped on an edit or a close.

#include "Editor/TiesPanel.h"
#include "Platform/TMemo.h"
#include "Solvers/TreeCount.h"
#include "support/QtTestMain.h"
#include "support/TiesLesson.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

class TiesWindowTest : public WindowFixture {
protected:
    void SetUp() override { StartWindow(); }

    TTiesPanel& Ties() const { return *form->TiesPanel1; }
    std::string Verdict() const { return Ties().VerdictLine->text().toStdString(); }
    std::string Comparison() const { return Ties().CompareLine->text().toStdString(); }

    // Vertices named by `names` at spread-out places, then the edges, each
    // drawn from its first end.
    void Build(const std::vector<std::string>& names,
               const std::vector<std::tuple<int, int, int>>& edges) {
        TGraphList& g = Graph();
        // Four vertices at the corners of a square, A at the top left and on
        // clockwise; more on a grid.
        const QPoint square[] = {{60, 60}, {260, 60}, {260, 260}, {60, 260}};
        for (std::size_t i = 0; i < names.size(); ++i) {
            const QPoint at = names.size() <= 4 ? square[i]
                                                : QPoint(static_cast<int>(20 + 36 * (i % 10)),
                                                         static_cast<int>(20 + 36 * (i / 10)));
            ASSERT_TRUE(g.AddNode(names[i], at.x(), at.y()));
        }
        for (const auto& [a, b, w] : edges)
            g.AddEdge(g.Node(a), g.Node(b), w);
        form->DrawGraph();
    }

    // A GridSide x GridSide grid of edges of weight 1, 25 pixels apart: a
    // count of hundreds of digits that takes long enough (a tenth of a
    // second here) to be caught while it runs.
    static constexpr int GridSide = 40;
    void BuildGrid() {
        constexpr int Side = GridSide;
        TGraphList& g = Graph();
        for (int i = 0; i < Side * Side; ++i) {
            char name[8];
            std::snprintf(name, sizeof name, "V%03d", i);
            ASSERT_TRUE(g.AddNode(name, 20 + 25 * (i % Side), 20 + 25 * (i / Side)));
        }
        for (int i = 0; i < Side * Side; ++i) {
            if (i % Side + 1 < Side)
                g.AddEdge(g.Node(i), g.Node(i + 1), 1);
            if (i + Side < Side * Side)
                g.AddEdge(g.Node(i), g.Node(i + Side), 1);
        }
        form->DrawGraph();
    }

    // Black pixels across the square's bottom edge, C-D, away from its label.
    int BottomEdgeWidth() const {
        int black = 0;
        for (int y = 256; y <= 264; ++y)
            black += IsBlack(100, y);
        return black;
    }

    // Holds every count of the panel back until Open (or the count's stop):
    // the count is surely under way when the test looks.
    struct TGate {
        std::mutex Guard;
        std::condition_variable_any Opened;
        bool Open = false;
        int Waiting = 0; // counts held here now
    };
    std::shared_ptr<TGate> HoldCounts() {
        auto gate = std::make_shared<TGate>();
        Ties().SetBeforeCount([gate](std::stop_token stop) {
            std::unique_lock lock(gate->Guard);
            ++gate->Waiting;
            gate->Opened.wait(lock, stop, [&] { return gate->Open; });
            --gate->Waiting;
        });
        return gate;
    }
    static void Open(TGate& gate) {
        {
            const std::lock_guard lock(gate.Guard);
            gate.Open = true;
        }
        gate.Opened.notify_all();
    }

    std::vector<TEntryRef> Marked() const {
        std::vector<TEntryRef> marked;
        for (int v = 0; v < Graph().Count(); ++v)
            for (int e = 0; e < Graph().Node(v)->EdgeCount(); ++e)
                if (Graph().Node(v)->Edges[static_cast<std::size_t>(e)].InTree)
                    marked.push_back({v, e});
        return marked;
    }
};

TEST_F(TiesWindowTest, NothingIsSaidBeforeARun) {
    Build({"A", "B", "C"}, {{0, 1, 1}, {1, 2, 1}, {2, 0, 1}});
    EXPECT_EQ(Verdict(), "");
    EXPECT_EQ(Comparison(), "");
    EXPECT_FALSE(Ties().AnotherTreeBtn->isVisibleTo(form.get()));
    EXPECT_FALSE(Ties().DifferenceBtn->isVisibleTo(form.get()));
}

TEST_F(TiesWindowTest, VerdictLineAfterEachRun) {
    const struct {
        const char* Name;
        std::vector<std::tuple<int, int, int>> Edges;
        bool Kruskal;
        const char* Expected;
        bool SwapEnabled;
    } cases[] = {
        {"distinct weights",
         {{0, 1, 1}, {1, 2, 2}, {2, 3, 3}, {3, 0, 4}},
         true,
         "This is the only minimal spanning tree.",
         false},
        {"a square of ties",
         {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}, {3, 0, 1}},
         false,
         "One of 4 minimal spanning trees, all of weight 3. "
         "Swap A\u2013B (1) for D\u2013A (1) to get another.",
         true},
        {"two parts",
         {{0, 1, 1}, {2, 3, 1}},
         true,
         "The graph has only one minimal spanning forest.",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        form = std::make_unique<TForm1>(dialogs, FolderPath());
        form->FormActivate();
        Build({"A", "B", "C", "D"}, c.Edges);
        PlayWholeRun(c.Kruskal ? form->KruskalsBtn : form->PrimsBtn);
        EXPECT_EQ(Verdict(), c.Expected);
        EXPECT_TRUE(Ties().AnotherTreeBtn->isVisibleTo(form.get()));
        EXPECT_EQ(Ties().AnotherTreeBtn->isEnabled(), c.SwapEnabled);
        // The line is outside the report.
        EXPECT_FALSE(form->Memo2->Lines().join('\n').contains("minimal spanning"));
    }
}

TEST_F(TiesWindowTest, AnotherTreeIsMarkedAndGoesWithTheNextRelease) {
    // Kruskal's run takes A-B, A-D, B-C; the first entry outside, C-D,
    // closes the path C-B-A-D, whose first tie from D's side is A-D.
    Build({"A", "B", "C", "D"}, {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}, {0, 3, 1}});
    PlayWholeRun(form->KruskalsBtn);
    EXPECT_EQ(Marked(), (std::vector<TEntryRef>{{0, 0}, {0, 1}, {1, 0}}));
    EXPECT_EQ(BottomEdgeWidth(), 1);
    Probe().TreeShown() = false;
    Ties().AnotherTreeBtn->click();
    // The four trees come in a fixed order, the run's first; each press
    // shows the next, and round again.
    EXPECT_EQ(Marked(), (std::vector<TEntryRef>{{0, 0}, {0, 1}, {2, 0}}));
    EXPECT_TRUE(Probe().TreeShown());
    EXPECT_FALSE(Probe().Modified());
    EXPECT_EQ(BottomEdgeWidth(), 3) << "the swapped-in edge C-D is drawn as a tree edge";
    EXPECT_EQ(Verdict(), "One of 4 minimal spanning trees, all of weight 3. Tree 2 of 4.");
    const std::vector<std::vector<TEntryRef>> next = {
        {{0, 0}, {1, 0}, {2, 0}}, {{0, 1}, {1, 0}, {2, 0}}, {{0, 0}, {0, 1}, {1, 0}}};
    for (std::size_t k = 0; k < next.size(); ++k) {
        Ties().AnotherTreeBtn->click();
        EXPECT_EQ(Marked(), next[k]);
        EXPECT_EQ(Verdict(), "One of 4 minimal spanning trees, all of weight 3. Tree " +
                                 std::to_string((k + 2) % 4 + 1) + " of 4.");
    }

    Release(370, 370); // empty space: the marks go, then a vertex is added
    EXPECT_TRUE(Marked().empty());
    EXPECT_FALSE(Probe().TreeShown());
    EXPECT_EQ(Verdict(), "") << "the graph changed: the line no longer holds";
    EXPECT_FALSE(Ties().AnotherTreeBtn->isVisibleTo(form.get()));
}

TEST_F(TiesWindowTest, TheLinesShowOnlyWhileTheRunIsAtItsEnd) {
    Build({"A", "B", "C", "D"}, {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}, {0, 3, 1}});
    form->KruskalsBtn->click();
    EXPECT_EQ(Verdict(), "") << "the run is still playing";
    dialogs.timer->RunOut();
    const std::string atEnd = Verdict();
    EXPECT_EQ(atEnd.rfind("One of 4 minimal spanning trees", 0), 0u) << atEnd;
    form->PlayerCommand(TRunCommand::StepBack);
    EXPECT_EQ(Verdict(), "");
    EXPECT_FALSE(Ties().AnotherTreeBtn->isVisibleTo(form.get()));
    form->PlayerCommand(TRunCommand::ToEnd);
    EXPECT_EQ(Verdict(), atEnd);

    // Another tree's marks replace the run's: the recording goes.
    Ties().AnotherTreeBtn->click();
    EXPECT_EQ(form->Run().Playback(), TPlayback::Idle);
    // The graph is the same: the count stays, and the line says which tree is on show.
    EXPECT_EQ(Verdict(), atEnd.substr(0, atEnd.find(" Swap ")) + " Tree 2 of 4.");
}

// The minimal trees are found off the window's thread behind a progress
// dialog: a cancel leaves the run, its marks, the lines and the report as
// they were; the next press finds them.
TEST_F(TiesWindowTest, ACancelledSearchForAnotherTreeChangesNothing) {
    Build({"A", "B", "C", "D"}, {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}, {0, 3, 1}});
    PlayWholeRun(form->KruskalsBtn);
    const std::string verdict = Verdict();
    const std::vector<TEntryRef> marks = Marked();
    const QStringList report = form->Memo2->Lines();
    Probe().Files().LongWorkTiming = {0, 5};
    dialogs.progressScript = [](ScriptedProgress& view) { view.cancelOnShow = true; };
    const std::size_t views = dialogs.progressViews.size();
    Ties().AnotherTreeBtn->click();
    ASSERT_EQ(dialogs.progressViews.size(), views + 1);
    EXPECT_EQ(dialogs.progressViews.back()->closes, 1);
    EXPECT_TRUE(dialogs.errors.empty());
    EXPECT_EQ(Verdict(), verdict);
    EXPECT_EQ(Marked(), marks);
    EXPECT_EQ(form->Memo2->Lines(), report);
    EXPECT_NE(form->Run().Player(), nullptr) << "the run's recording went";

    dialogs.progressScript = nullptr;
    Ties().AnotherTreeBtn->click();
    EXPECT_EQ(Verdict(), verdict.substr(0, verdict.find(" Swap ")) + " Tree 2 of 4.");
    EXPECT_NE(Marked(), marks);
}

TEST_F(TiesWindowTest, KruskalAndPrimSideBySide) {
    // Kruskal's run takes D-A before B-C (by lower end), Prim's B-C before
    // D-A (by owner) and then C-D.
    Build({"A", "B", "C", "D"}, {{0, 1, 1}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}});
    PlayWholeRun(form->KruskalsBtn);
    EXPECT_EQ(Comparison(), "") << "one run alone compares nothing";
    PlayWholeRun(form->PrimsBtn);
    EXPECT_EQ(Comparison(), "Kruskal's and Prim's trees differ in 1 of their 3 entries, yet both "
                            "weigh 9: edges of equal weight leave a choice.");
    ASSERT_TRUE(Ties().DifferenceBtn->isVisibleTo(form.get()));
    ASSERT_TRUE(Ties().DifferenceBtn->isEnabled());
    Ties().DifferenceBtn->click();
    EXPECT_EQ(Marked(), (std::vector<TEntryRef>{{2, 0}, {3, 0}})) << "C-D and D-A";
    EXPECT_TRUE(Probe().TreeShown());
}

TEST_F(TiesWindowTest, RunsThatAgreeSayTheSame) {
    Build({"A", "B", "C"}, {{0, 1, 1}, {1, 2, 2}, {2, 0, 3}});
    PlayWholeRun(form->PrimsBtn);
    PlayWholeRun(form->KruskalsBtn);
    EXPECT_EQ(Comparison(), "Kruskal's and Prim's runs found the same tree.");
    EXPECT_FALSE(Ties().DifferenceBtn->isEnabled());
}

TEST_F(TiesWindowTest, AChangeBetweenTheRunsComparesNothing) {
    Build({"A", "B", "C"}, {{0, 1, 1}, {1, 2, 2}, {2, 0, 3}});
    PlayWholeRun(form->KruskalsBtn);
    // A weight changed between the runs.
    Graph().Node(0)->Edges.at(0).Weight = 7;
    PlayWholeRun(form->PrimsBtn);
    EXPECT_EQ(Comparison(), "");
    EXPECT_FALSE(Ties().DifferenceBtn->isVisibleTo(form.get()));
}

TEST_F(TiesWindowTest, ALongCountGoesOnOffTheWindowThreadAndShowsWhenReady) {
    BuildGrid();
    Ties().BlinkMs = 0;
    const auto gate = HoldCounts();
    // Straight to the end: one picture, not one per step.
    form->KruskalsBtn->click();
    form->PlayerCommand(TRunCommand::ToEnd);
    EXPECT_TRUE(Ties().Counting());
    QTest::qWait(50); // the window's events go on while the count is held
    EXPECT_TRUE(Ties().Counting());
    EXPECT_EQ(Verdict().rfind("Counting the minimal spanning trees\u2026 Swap ", 0), 0u)
        << Verdict();
    Open(*gate);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Ties().Counting(); }, 30000));
    const std::string digits = CountMinimalTrees(Graph())->Count.get_str();
    ASSERT_GT(digits.size(), 100u);
    // Far too long for the line: three digits there, every digit in the tooltip.
    const std::string scientific = digits.substr(0, 1) + "." + digits.substr(1, 2);
    EXPECT_EQ(Verdict().rfind("One of " + scientific.substr(0, 2), 0), 0u) << Verdict();
    EXPECT_NE(Verdict().find(" \u00d7 10^" + std::to_string(digits.size() - 1) +
                             " minimal spanning trees, all of weight " +
                             std::to_string(GridSide * GridSide - 1) + ". Swap "),
              std::string::npos)
        << Verdict();
    EXPECT_EQ(Ties().VerdictLine->toolTip().remove(QLatin1Char('\n')).toStdString(), digits);
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(TiesWindowTest, AnEditOrACloseStopsTheCount) {
    for (const bool close : {false, true}) {
        SCOPED_TRACE(close ? "close" : "edit");
        form = std::make_unique<TForm1>(dialogs, FolderPath());
        form->FormActivate();
        BuildGrid();
        Ties().BlinkMs = 0;
        const auto gate = HoldCounts();
        // Straight to the end: one picture, not one per step.
        form->KruskalsBtn->click();
        form->PlayerCommand(TRunCommand::ToEnd);
        ASSERT_TRUE(Ties().Counting());
        if (close) {
            form->show();
            form->close();
            EXPECT_FALSE(form->isVisible());
        } else {
            Release(32, 21); // on the edge V000-V001, which goes
            Choose(form->Delete1);
            ASSERT_EQ(Graph().Node(0)->EdgeCount(), 1);
        }
        EXPECT_FALSE(Ties().Counting());
        {
            const std::lock_guard lock(gate->Guard);
            EXPECT_EQ(gate->Waiting, 0) << "the held count was stopped, not left waiting";
        }
        Open(*gate); // were the count not stopped, it would now be delivered
        QTest::qWait(200);
        EXPECT_EQ(Verdict(), "");
    }
}

TEST_F(TiesWindowTest, TheDifferingEntriesTellTheirTreesApart) {
    // As above: D-A is in Kruskal's tree alone, C-D (the square's bottom
    // edge) in Prim's alone.
    Build({"A", "B", "C", "D"}, {{0, 1, 1}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}});
    PlayWholeRun(form->KruskalsBtn);
    PlayWholeRun(form->PrimsBtn);
    const std::string comparison = Comparison();
    // Columns along an edge, clear of the discs and the weight label in the
    // middle, that have no black pixel across the line: the dashes' gaps.
    const auto gaps = [&](bool bottom) {
        int none = 0;
        for (int t = 75; t <= 245; ++t) {
            if (t > 130 && t < 190)
                continue;
            bool black = false;
            for (int across = -4; across <= 4; ++across)
                black = black || (bottom ? IsBlack(t, 260 + across) : IsBlack(60 + across, t));
            none += !black;
        }
        return none;
    };
    EXPECT_EQ(gaps(true), 0) << "Prim's run marks C-D as a solid line";

    Ties().DifferenceBtn->click();
    ASSERT_EQ(Marked(), (std::vector<TEntryRef>{{2, 0}, {3, 0}}));
    EXPECT_EQ(Comparison(), "Solid: only in Kruskal's tree; dashed: only in Prim's tree (1 of "
                            "their 3 entries; both weigh 9).");
    EXPECT_GT(gaps(true), 10) << "C-D, in Prim's tree alone, is dashed";
    EXPECT_EQ(gaps(false), 0) << "D-A, in Kruskal's tree alone, is solid";

    // Another tree's marks replace the difference: no dashes, no legend.
    ASSERT_TRUE(Ties().AnotherTreeBtn->isEnabled());
    Ties().AnotherTreeBtn->click();
    EXPECT_EQ(Comparison(), comparison);
    // Every line is unbroken again, marked or not.
    EXPECT_EQ(gaps(true), 0);
    EXPECT_EQ(gaps(false), 0);
    EXPECT_TRUE(Ties().DashedEntries().empty());
}

TEST_F(TiesWindowTest, TheReportListsTheTreeOnShowAndTheRunsOwnWhenItComesBack) {
    const struct {
        const char* Name;
        std::function<void(TForm1&)> Runs; // to the end of each
    } cases[] = {
        {"Kruskal's", [](TForm1& f) { f.KruskalsBtn->click(); }},
        {"Prim's", [](TForm1& f) { f.PrimsBtn->click(); }},
        {"Borůvka's", [](TForm1& f) { f.Boruvkas1->trigger(); }},
        {"reverse-delete", [](TForm1& f) { f.ReverseDelete1->trigger(); }},
        // Compared with Kruskal's run: the comparison speaks of the runs'
        // trees whichever is on show.
        {"Prim's after Kruskal's",
         [this](TForm1& f) {
             f.KruskalsBtn->click();
             dialogs.timer->RunOut();
             f.PrimsBtn->click();
         }},
    };
    // A step line's two ends, in either order, and its weight.
    const QRegularExpression step(
        QStringLiteral(R"(^\(?Connect +(\S+) to +(\S+), Weight (\d+)\)?$)"));
    using Edge = std::tuple<std::string, std::string, int>;
    const auto edge = [](std::string a, std::string b, int w) {
        return a < b ? Edge{a, b, w} : Edge{b, a, w};
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        form = std::make_unique<TForm1>(dialogs, FolderPath());
        form->FormActivate();
        for (const TiesLessonVertex& v : TiesLessonVertices())
            ASSERT_TRUE(Graph().AddNode(v.Name, v.X, v.Y));
        for (const auto& [a, b, w] : TiesLessonEdges())
            Graph().AddEdge(Graph().Node(a), Graph().Node(b), w);
        form->DrawGraph();
        c.Runs(*form);
        dialogs.timer->RunOut();
        const QStringList runs = form->Memo2->Lines();
        const std::vector<TEntryRef> own = Marked();
        const std::string comparison = Comparison();
        ASSERT_EQ(Verdict().rfind("One of 12 minimal spanning trees, all of weight 35.", 0), 0u)
            << Verdict();

        std::vector<std::vector<TEntryRef>> seen;
        for (int k = 1; k <= 12; ++k) {
            SCOPED_TRACE("press " + std::to_string(k));
            Ties().AnotherTreeBtn->click();
            const std::vector<TEntryRef> marked = Marked();
            const QStringList report = form->Memo2->Lines();
            if (std::find(seen.begin(), seen.end(), marked) == seen.end())
                seen.push_back(marked);
            EXPECT_EQ(Comparison(), comparison);
            if (marked == own) {
                EXPECT_EQ(report, runs) << "the run's own tree: the run's own report";
                continue;
            }
            ASSERT_EQ(report.size(), runs.size());
            // The same header and closing lines: the graph's totals, then
            // the tree's edges and its weight, unchanged.
            EXPECT_EQ(report.mid(0, 5), runs.mid(0, 5));
            EXPECT_EQ(report.mid(report.size() - 2), runs.mid(runs.size() - 2));
            EXPECT_EQ(report.last().toStdString(), "      Weight: 35");
            // The step lines name the entries on show, each once.
            std::multiset<Edge> listed, shown;
            for (qsizetype line = 5; line < report.size() - 2; ++line) {
                const QRegularExpressionMatch m = step.match(report[line]);
                ASSERT_TRUE(m.hasMatch()) << report[line].toStdString();
                listed.insert(edge(m.captured(1).toStdString(), m.captured(2).toStdString(),
                                   m.captured(3).toInt()));
            }
            for (const TEntryRef& ref : marked) {
                const TEdge& e = Graph().Node(ref.Vertex)->Edges[std::size_t(ref.Entry)];
                shown.insert(edge(Graph().Get(ref.Vertex), Graph().Get(e.ToIndex), e.Weight));
            }
            EXPECT_EQ(listed, shown);
            EXPECT_NE(report, runs);
        }
        EXPECT_EQ(seen.size(), 12u) << "every minimal tree once";
        EXPECT_EQ(Marked(), own) << "round again to the run's tree";
        EXPECT_EQ(form->Memo2->Lines(), runs);

        if (c.Name == std::string("Kruskal's")) {
            // An exercise in between: at its end the tree on show and its
            // report are back as they were, and the run's own report still
            // comes back with the run's tree.
            Ties().AnotherTreeBtn->click();
            const QStringList other = form->Memo2->Lines();
            const std::vector<TEntryRef> otherMarks = Marked();
            form->PredictKruskal1->trigger();
            EXPECT_NE(form->Memo2->Lines(), other);
            form->EndExercise1->trigger();
            EXPECT_EQ(form->Memo2->Lines(), other);
            EXPECT_EQ(Marked(), otherMarks);
            for (int k = 0; k < 12 && Marked() != own; ++k)
                Ties().AnotherTreeBtn->click();
            ASSERT_EQ(Marked(), own);
            EXPECT_EQ(form->Memo2->Lines(), runs);
        }

        // Another tree on show, then the marks go: the report is the run's.
        Ties().AnotherTreeBtn->click();
        ASSERT_NE(form->Memo2->Lines(), runs);
        if (!comparison.empty()) {
            Ties().DifferenceBtn->click(); // the differing entries instead
        } else {
            Release(370, 20); // empty space: the marks go, a vertex comes
            EXPECT_TRUE(Marked().empty());
        }
        EXPECT_EQ(form->Memo2->Lines(), runs);
    }
}

// The differing entries in every theme: Kruskal's solid and the other run's
// dashed, told apart by pattern alone (in high contrast, whose tree is dashed
// otherwise, the first tree's entries are solid, so the legend holds). The
// picture exports carry them as the window shows them.
TEST_F(TiesWindowTest, TheDifferingEntriesTellTheirTreesApartInEveryThemeAndInExports) {
    Build({"A", "B", "C", "D"}, {{0, 1, 1}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}});
    PlayWholeRun(form->KruskalsBtn);
    PlayWholeRun(form->PrimsBtn);
    Ties().DifferenceBtn->click();
    ASSERT_EQ(Marked(), (std::vector<TEntryRef>{{2, 0}, {3, 0}}));
    // Marking them ends the run, so no slides of it can be asked for.
    EXPECT_FALSE(form->ExportRun1->isEnabled());
    const std::string legend = Comparison();
    ASSERT_EQ(legend.rfind("Solid: only in Kruskal's tree; dashed: only in Prim's tree", 0), 0u)
        << legend;
    // Columns along C-D (bottom) or rows along D-A (left), clear of the discs
    // and the weight in the middle, with nothing but the ground across.
    const auto gaps = [&](bool bottom) {
        const QRgb ground = PixelAt(2, 2);
        int none = 0;
        for (int t = 75; t <= 245; ++t) {
            if (t > 130 && t < 190)
                continue;
            bool ink = false;
            for (int across = -4; across <= 4; ++across)
                ink =
                    ink || (bottom ? PixelAt(t, 260 + across) : PixelAt(60 + across, t)) != ground;
            none += !ink;
        }
        return none;
    };
    for (QAction* theme :
         {form->ThemeClassic1, form->ThemeProjector1, form->ThemeDark1, form->ThemeHighContrast1}) {
        theme->trigger();
        SCOPED_TRACE(theme->text().toStdString());
        EXPECT_EQ(Comparison(), legend);
        EXPECT_GT(gaps(true), 10) << "C-D, in Prim's tree alone, is not dashed";
        EXPECT_EQ(gaps(false), 0) << "D-A, in Kruskal's tree alone, is not solid";

        const QString png = FileInFolder(QStringLiteral("difference.png"));
        dialogs.exportAnswers.push_back(TPictureExportChoice{png, 1, true});
        form->ExportPicture1->trigger();
        EXPECT_EQ(QImage(png).convertToFormat(QImage::Format_RGB32),
                  Picture().convertToFormat(QImage::Format_RGB32));
    }
    const QString tex = FileInFolder(QStringLiteral("difference.tex"));
    dialogs.exportAnswers.push_back(TPictureExportChoice{tex, 1, true});
    form->ExportPicture1->trigger();
    QFile file(tex);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString tikz = QString::fromUtf8(file.readAll());
    const auto lineOf = [&](const char* ends) {
        for (const QString& line : tikz.split(QLatin1Char('\n')))
            if (line.startsWith(QStringLiteral("\\draw[")) && line.contains(QLatin1String(ends)))
                return line;
        return QString();
    };
    EXPECT_TRUE(lineOf("(260,-260) -- (60,-260)").contains(QStringLiteral("dash pattern")))
        << "C-D: " << lineOf("(260,-260) -- (60,-260)").toStdString();
    EXPECT_FALSE(lineOf("(60,-260) -- (60,-60)").contains(QStringLiteral("dash pattern")))
        << "D-A: " << lineOf("(60,-260) -- (60,-60)").toStdString();
    EXPECT_TRUE(lineOf("(60,-260) -- (60,-60)").startsWith(QStringLiteral("\\draw[tree")));
}

} // namespace

QUILLET_GTEST_QT_MAIN()
