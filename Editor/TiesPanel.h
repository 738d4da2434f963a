#pragma once

// The lines under the report that speak of ties: whether the tree that a run
// found is the only minimal one (with a swap that gives another), and, after
// Kruskal's run and another on the same graph, how their trees compare. With
// their two commands. The panel holds what the lines speak of; the window
// marks the trees that the commands ask for.

#include "Editor/BackgroundCount.h"
#include "Solvers/GraphShape.h"
#include "Solvers/SpanningTree.h"
#include "Solvers/TreeVerdict.h"

#include <QWidget>

#include <array>
#include <exception>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QLabel;
class QPushButton;
class TGraphList;
struct TRunRecording;

class TTiesPanel : public QWidget {
    Q_OBJECT
public:
    explicit TTiesPanel(QWidget* parent = nullptr);

    QLabel* VerdictLine = nullptr;
    QLabel* CompareLine = nullptr;
    QPushButton* AnotherTreeBtn = nullptr;
    QPushButton* DifferenceBtn = nullptr;

    // A count that takes longer than this many milliseconds goes on off the
    // window's thread and shows when it is ready.
    int BlinkMs = 40;

    // A run of this kind begins: the lines go, a count under way stops.
    // Prim's run spans the parts that `span` says.
    void RunStarted(TRunKind kind, TPrimSpan span = TPrimSpan::FirstPart);
    // The run has reached its end on the graph: its tree is judged, counted
    // when it is not the only one, and compared with the other run's tree
    // when that was found on a graph of the same shape. Nothing new while
    // the lines already speak of it.
    void RunEnded(const TGraphList& graph, const TRunRecording& recording);
    // The player went back from the end: the lines go until it is there again.
    void LeftRunEnd();
    // Whether the commands may act now (the run state's answer).
    void SetCommandsAllowed(bool allowed);
    // After every command: when the graph no longer has the shape that the
    // lines speak of, they go and a count under way stops.
    void FollowGraph(const TGraphList& graph);
    // The lines go and a count under way stops; the trees are forgotten.
    void Clear();
    // An exercise sets the lines and the trees aside while it is on (the
    // lines go), and puts them back as they were when it ends. A count that
    // was still under way is not resumed: its line stays away.
    void SetAside();
    void PutBack();

    // The tree that the swap gives; empty when there is none.
    std::vector<TEntryRef> AnotherTree() const;
    // The next minimal tree after the one on show, in the fixed order of
    // MinimalTrees (the first MinimalTreeLimit of them, round again after the
    // last); the verdict line then says which it is ("Tree 3 of 12."). Empty
    // when the tree on show is the only one.
    std::vector<TEntryRef> NextTree(const TGraphList& graph);
    // How NextTree finds the minimal trees the first time: MinimalTrees
    // here unless set (the window runs it as long work behind a progress
    // dialog); nothing when the user cancelled, and NextTree then gives
    // nothing and changes nothing.
    std::function<std::optional<std::vector<std::vector<TEntryRef>>>(const TGraphList&)> FindTrees;
    // The entries in one run's tree and not the other's; empty when there is
    // no comparison.
    std::vector<TEntryRef> DifferingEntries() const;
    // The differing entries are on show (or no longer): the comparison line
    // carries the legend of their line styles while they are.
    void ShowDifference(bool shown);
    // The marks on show went: the lines speak of the run's tree again.
    void MarksGone();
    // Whether the tree on show since the last NextTree is the run's own tree.
    bool RunsOwnTreeOnShow() const { return treeOnShow_ && treeOnShow_ == ownTree_; }
    // The kind of the run whose tree the lines judge.
    TRunKind RunKind() const { return kind_; }
    // Called whenever the lines stop speaking of a tree from NextTree (the
    // marks went, the difference or a run is shown, the lines went).
    std::function<void()> TreeOnShowGone;
    // The entries of the second run's tree among the differing entries on
    // show, which the picture draws dashed; empty when none are on show.
    std::vector<TEntryRef> DashedEntries() const;
    bool Counting() const { return count_.Busy(); }
    // What runs on the count's thread before each count (see TBackgroundCount).
    void SetBeforeCount(std::function<void(std::stop_token)> before) {
        count_.BeforeCount = std::move(before);
    }

    // Where a count that failed off the window's thread is reported.
    std::function<void(std::exception_ptr)> ShowFailure;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct TFound {
        TGraphShape Shape;
        std::vector<TEntryRef> Tree;
        long long Weight = 0;
        bool Spanning = false;  // reaches every vertex
        bool EveryPart = false; // spans every part: all but Prim's of the first part alone
    };
    std::optional<TFound>& Found(TRunKind kind) { return found_[static_cast<std::size_t>(kind)]; }
    const std::optional<TFound>& Found(TRunKind kind) const {
        return found_[static_cast<std::size_t>(kind)];
    }
    // The run that Kruskal's is compared with, when both are found.
    const std::optional<TFound>& Partner() const;

    void HideLines();
    void ShowVerdict(const std::optional<TTreeCount>& count);
    void ShowComparison();
    void UpdateCommands();

    struct TAside {
        std::array<std::optional<TFound>, 4> Found;
        TRunKind Partner = TRunKind::Prim;
        TPrimSpan Span = TPrimSpan::FirstPart;
        std::optional<TGraphShape> Shown;
        TTreeVerdict Verdict;
        TRunKind Kind = TRunKind::Kruskal;
        std::vector<TEntryRef> Tree;
        QString Swap, VerdictText, VerdictTip, Compare;
        bool Counting = false;
    };

    TBackgroundCount count_;
    std::optional<TAside> aside_;
    std::array<std::optional<TFound>, 4> found_; // by run kind
    TRunKind partner_ = TRunKind::Prim;          // the other run last ended
    TPrimSpan span_ = TPrimSpan::FirstPart;
    std::optional<TGraphShape> shown_; // the shape that the lines speak of
    TTreeVerdict verdict_;
    TRunKind kind_ = TRunKind::Kruskal; // of the run on show
    bool allowed_ = true;
    std::optional<std::pair<TGraphShape, TTreeCount>>
        lastCount_;               // counts again only after a change
    std::vector<TEntryRef> tree_; // the tree that the verdict judged
    QString swapSentence_;
    bool differenceShown_ = false;
    std::vector<std::vector<TEntryRef>> trees_; // made at the first NextTree
    std::optional<std::size_t> treeOnShow_;     // in trees_
    std::optional<std::size_t> ownTree_;        // the run's own tree in trees_
    QString TreeOnShowSentence() const;
    // The tree on show is forgotten, and TreeOnShowGone told.
    void ForgetTreeOnShow();
};
