/*
 * Judges the tree that a run found, shows how many minimal trees there are and compares Kruskal's
 * tree with another run's. RunStarted empties the lines and RunEnded fills them again: it judges
 * the tree, takes the count from the last result or from a background count, and writes the
 * comparison. shown_ holds the shape that the lines speak of, and while it is empty the commands
 * give nothing. HideLines drops what belongs to the run on show, whereas found_ and lastCount_
 * outlive it, so that the next run on the same graph can use them.
 */
#include "Editor/TiesPanel.h"

#include "GraphStore/UTGraphSearch.h"
#include "Solvers/SpanningTree.h"
#include "Solvers/MinimalTrees.h"
#include "Solvers/TieLines.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <limits>
#include <tuple>
#include <string>

namespace {

constexpr int LineHeight = 18;
constexpr int ButtonWidth = 190;
constexpr int ButtonHeight = 25;
// Digits per line of the tooltip that holds a count in full.
constexpr int TooltipDigits = 64;

QString InFull(const mpz_class& count) {
    // Cuts the number into lines of 64 digits: one of 150 digits gives lines of 64, 64 and 22,
    // with no line break after the last.
    const std::string digits = count.get_str();
    QString text;
    for (std::size_t i = 0; i < digits.size(); i += TooltipDigits) {
        if (i > 0)
            text += QLatin1Char('\n');
        text += QString::fromStdString(digits.substr(i, TooltipDigits));
    }
    return text;
}

long long WeightOf(const TGraphList& graph, const std::vector<TEntryRef>& tree) {
    long long weight = 0;
    for (const TEntryRef& ref : tree)
        weight += graph.Node(ref.Vertex)->Edges[static_cast<std::size_t>(ref.Entry)].Weight;
    return weight;
}

} // namespace

TTiesPanel::TTiesPanel(QWidget* parent) : QWidget(parent), count_(this) {
    VerdictLine = new QLabel(this);
    VerdictLine->setObjectName(QStringLiteral("VerdictLine"));
    VerdictLine->setTextFormat(Qt::PlainText);
    CompareLine = new QLabel(this);
    CompareLine->setObjectName(QStringLiteral("CompareLine"));
    CompareLine->setTextFormat(Qt::PlainText);
    AnotherTreeBtn = new QPushButton(tr("Show another minimal tree"), this);
    DifferenceBtn = new QPushButton(tr("Show the differing entries"), this);
    // Two lines, a gap of 4 and the buttons: 2 * 18 + 4 + 25 = 65 pixels, which resizeEvent fills
    // from the top down.
    setFixedHeight(2 * LineHeight + 4 + ButtonHeight);
    Clear();
}

void TTiesPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    VerdictLine->setGeometry(0, 0, width(), LineHeight);
    CompareLine->setGeometry(0, LineHeight, width(), LineHeight);
    AnotherTreeBtn->setGeometry(0, 2 * LineHeight + 4, ButtonWidth, ButtonHeight);
    DifferenceBtn->setGeometry(ButtonWidth + 8, 2 * LineHeight + 4, ButtonWidth, ButtonHeight);
}

void TTiesPanel::RunStarted(TRunKind kind, TPrimSpan span) {
    kind_ = kind;
    span_ = span;
    HideLines();
}

void TTiesPanel::LeftRunEnd() {
    HideLines();
}

void TTiesPanel::SetCommandsAllowed(bool allowed) {
    allowed_ = allowed;
    UpdateCommands();
}

// Leaves found_, partner_ and lastCount_ alone, as a later run is compared with them; Clear drops
// the trees and the count too.
void TTiesPanel::HideLines() {
    count_.Cancel();
    differenceShown_ = false;
    ForgetTreeOnShow();
    trees_.clear();
    ownTree_.reset();
    shown_.reset();
    VerdictLine->clear();
    VerdictLine->setToolTip({});
    CompareLine->clear();
    UpdateCommands();
}

void TTiesPanel::Clear() {
    HideLines();
    lastCount_.reset();
    for (std::optional<TFound>& found : found_)
        found.reset();
}

const std::optional<TTiesPanel::TFound>& TTiesPanel::Partner() const {
    // After a Kruskal run the partner is the other kind that ended last; after any other run it is
    // that run itself. It is empty when that kind has no tree.
    return Found(kind_ == TRunKind::Kruskal ? partner_ : kind_);
}

void TTiesPanel::SetAside() {
    // Copied before HideLines, which empties shown_ and the texts. Busy has to be read here too,
    // since HideLines cancels the count.
    aside_ = TAside{found_,
                    partner_,
                    span_,
                    shown_,
                    verdict_,
                    kind_,
                    tree_,
                    swapSentence_,
                    VerdictLine->text(),
                    VerdictLine->toolTip(),
                    CompareLine->text(),
                    count_.Busy()};
    HideLines();
}

void TTiesPanel::PutBack() {
    if (!aside_)
        return;
    HideLines();
    TAside aside = std::move(*aside_);
    aside_.reset();
    found_ = std::move(aside.Found);
    partner_ = aside.Partner;
    span_ = aside.Span;
    kind_ = aside.Kind;
    tree_ = std::move(aside.Tree);
    verdict_ = aside.Verdict;
    swapSentence_ = aside.Swap;
    // With a cancelled count shown_ stays empty, so the lines stay away and the next RunEnded
    // judges the tree afresh instead of returning early.
    if (!aside.Counting) {
        shown_ = std::move(aside.Shown);
        VerdictLine->setText(aside.VerdictText);
        VerdictLine->setToolTip(aside.VerdictTip);
        CompareLine->setText(aside.Compare);
    }
    UpdateCommands();
}

void TTiesPanel::RunEnded(const TGraphList& graph, const TRunRecording& recording) {
    // Reaching the end again without leaving it would otherwise cancel a count under way and start
    // it once more.
    if (shown_)
        return;
    HideLines();
    const TRunKind kind = kind_;
    TFound found{TGraphShape(graph), TreeEntries(graph, recording), 0, false, true};
    found.Weight = WeightOf(graph, found.Tree);
    // A spanning tree of n vertices has n - 1 entries: 5 vertices need 4, and 3 entries leave the
    // graph in parts. A single vertex passes with none.
    found.Spanning = static_cast<long long>(found.Tree.size()) >= graph.Count() - 1LL;
    found.EveryPart = kind != TRunKind::Prim || span_ == TPrimSpan::EveryPart || found.Spanning;
    tree_ = found.Tree;
    verdict_ = JudgeTree(graph, tree_);
    swapSentence_ = SwapSentence(graph, verdict_);
    // Set before any call of ShowVerdict, which does nothing while shown_ is empty.
    shown_ = found.Shape;
    Found(kind) = std::move(found);
    if (kind != TRunKind::Kruskal)
        partner_ = kind;
    // The other runs' trees count only if they were found on this same graph.
    for (std::optional<TFound>& other : found_)
        if (other && !other->Shape.Matches(graph))
            other.reset();

    if (verdict_.Unique) {
        // One tree: no count needed.
        TTreeCount one;
        one.Connected = Found(kind)->Spanning;
        ShowVerdict(one);
    } else if (lastCount_ && lastCount_->first.Matches(graph)) {
        ShowVerdict(lastCount_->second);
    } else {
        // Start either hands back the result at once or returns nothing and calls the lambda
        // later; until then the line holds the pending sentence.
        const auto count = count_.Start(
            graph, BlinkMs,
            [this](const std::optional<TTreeCount>& result, std::exception_ptr failure) {
                if (!failure) {
                    ShowVerdict(result);
                    return;
                }
                VerdictLine->setText(tr("The minimal spanning trees could not be counted."));
                if (ShowFailure)
                    ShowFailure(failure);
            });
        if (count)
            ShowVerdict(count);
        else
            VerdictLine->setText(PendingVerdictLine(graph, verdict_));
    }
    // The comparison comes first because UpdateCommands shows the difference button only when
    // CompareLine has text.
    ShowComparison();
    UpdateCommands();
}

void TTiesPanel::ShowVerdict(const std::optional<TTreeCount>& count) {
    if (!count || !shown_)
        return;
    // Some callers pass lastCount_->second, which is converted to a temporary optional. Were the
    // parameter a plain TTreeCount reference, emplace would destroy the very value it copies from.
    lastCount_.emplace(*shown_, *count);
    // With another minimal tree on show, the line says which it is instead of
    // the run's tree's swap.
    const QString swap = treeOnShow_ ? TreeOnShowSentence() : swapSentence_;
    // The :: picks the free function, as the label of the same name hides it here. The sentence is
    // made without a limit first, and with a limit of 0 only when it is wider than the panel; the
    // tooltip then holds the whole count.
    const QString full = ::VerdictLine(*count, swap, std::numeric_limits<int>::max());
    // The line is as wide as the panel.
    if (QFontMetrics(VerdictLine->font()).horizontalAdvance(full) <= width()) {
        VerdictLine->setText(full);
        VerdictLine->setToolTip({});
    } else {
        VerdictLine->setText(::VerdictLine(*count, swap, 0));
        VerdictLine->setToolTip(InFull(count->Count));
    }
    UpdateCommands();
}

void TTiesPanel::ShowComparison() {
    const std::optional<TFound>& kruskal = Found(TRunKind::Kruskal);
    const std::optional<TFound>& other = Partner();
    if (!kruskal || !other) {
        CompareLine->clear();
        return;
    }
    const TTreeDifference difference = CompareTrees(kruskal->Tree, other->Tree);
    const TRunKind second = kind_ == TRunKind::Kruskal ? partner_ : kind_;
    // Kruskal's tree spans every part; it is a forest when that is more than one.
    const bool forest = !kruskal->Spanning;
    // When Kruskal's result is a forest, no run can reach every vertex, so the other tree is
    // comparable if it covers every part. Otherwise both have to span.
    QString line =
        ComparisonLine(TRunKind::Kruskal, second, difference, kruskal->Tree.size(), kruskal->Weight,
                       forest ? other->EveryPart : kruskal->Spanning && other->Spanning,
                       forest && other->EveryPart);
    // While the differing entries are on show, the line is their legend.
    if (differenceShown_)
        line = DifferenceLegend(TRunKind::Kruskal, second, difference.OnlyInFirst.size(),
                                kruskal->Tree.size(), kruskal->Weight);
    CompareLine->setText(line);
}

void TTiesPanel::FollowGraph(const TGraphList& graph) {
    if (shown_ && !shown_->Matches(graph))
        Clear();
}

std::vector<TEntryRef> TTiesPanel::AnotherTree() const {
    if (!shown_ || !verdict_.Swap)
        return {};
    return SwappedTree(tree_, *verdict_.Swap);
}

std::vector<TEntryRef> TTiesPanel::NextTree(const TGraphList& graph) {
    if (!shown_ || !verdict_.Swap || !shown_->Matches(graph))
        return {};
    // Found once and kept until HideLines. A cancelled search leaves trees_ empty, so the next
    // press searches again.
    if (trees_.empty()) {
        std::optional<std::vector<std::vector<TEntryRef>>> found =
            FindTrees ? FindTrees(graph) : MinimalTrees(graph);
        if (!found)
            return {};
        trees_ = std::move(*found);
    }
    if (trees_.size() < 2)
        return {};
    // Stays 0 when the run's own tree is not in the list. Otherwise the next index wraps: of 12
    // trees, index 11 is followed by (11 + 1) % 12 = 0.
    std::size_t next = 0;
    if (treeOnShow_) {
        next = (*treeOnShow_ + 1) % trees_.size();
    } else {
        // After the run's own tree, when it is among them.
        std::vector<TEntryRef> own = tree_;
        const auto key = [&](const TEntryRef& ref) {
            return std::tuple(
                graph.Node(ref.Vertex)->Edges[static_cast<std::size_t>(ref.Entry)].Weight,
                ref.Vertex, ref.Entry);
        };
        // Vectors compare element by element, so the run's tree has to be put in the order that
        // the listed trees use (weight, then vertex, then entry) before std::find can match it.
        std::sort(own.begin(), own.end(),
                  [&](const TEntryRef& a, const TEntryRef& b) { return key(a) < key(b); });
        const auto at = std::find(trees_.begin(), trees_.end(), own);
        if (at != trees_.end()) {
            ownTree_ = static_cast<std::size_t>(at - trees_.begin());
            next = (*ownTree_ + 1) % trees_.size();
        }
    }
    treeOnShow_ = next;
    // While a count is under way, lastCount_ may belong to an earlier graph. The line then waits
    // for the new result, whose ShowVerdict names the tree on show itself.
    if (lastCount_ && !count_.Busy())
        ShowVerdict(lastCount_->second);
    return trees_[next];
}

QString TTiesPanel::TreeOnShowSentence() const {
    if (!treeOnShow_)
        return {};
    const QString k = QString::number(*treeOnShow_ + 1);
    // Index 2 of 12 trees reads "Tree 3 of 12." when the count is 12 as well. With a larger count,
    // or none yet, the list may be only a beginning, hence "of the first 12".
    if (lastCount_ && lastCount_->second.Count == static_cast<unsigned long>(trees_.size()))
        return tr(" Tree %1 of %2.").arg(k, QString::number(trees_.size()));
    return tr(" Tree %1 of the first %2.").arg(k, QString::number(trees_.size()));
}

void TTiesPanel::ForgetTreeOnShow() {
    if (!treeOnShow_)
        return;
    // Reset before the callback, so that the callee already finds no tree on show and a nested
    // call returns at once.
    treeOnShow_.reset();
    if (TreeOnShowGone)
        TreeOnShowGone();
}

std::vector<TEntryRef> TTiesPanel::DifferingEntries() const {
    const std::optional<TFound>& kruskal = Found(TRunKind::Kruskal);
    const std::optional<TFound>& other = Partner();
    if (!shown_ || !kruskal || !other || !other->EveryPart)
        return {};
    TTreeDifference difference = CompareTrees(kruskal->Tree, other->Tree);
    std::vector<TEntryRef> entries = std::move(difference.OnlyInFirst);
    entries.insert(entries.end(), difference.OnlyInSecond.begin(), difference.OnlyInSecond.end());
    return entries;
}

void TTiesPanel::ShowDifference(bool shown) {
    if (shown == differenceShown_ || (shown && DifferingEntries().empty()))
        return;
    // Set before ShowComparison, which chooses between the comparison and the legend by it.
    differenceShown_ = shown;
    ShowComparison();
    if (shown && treeOnShow_) {
        ForgetTreeOnShow();
        if (lastCount_ && !count_.Busy())
            ShowVerdict(lastCount_->second);
    }
}

void TTiesPanel::MarksGone() {
    ShowDifference(false);
    if (treeOnShow_) {
        ForgetTreeOnShow();
        if (lastCount_ && !count_.Busy())
            ShowVerdict(lastCount_->second);
    }
}

std::vector<TEntryRef> TTiesPanel::DashedEntries() const {
    if (!differenceShown_ || DifferingEntries().empty())
        return {};
    // A non-empty DifferingEntries proves that both trees are there, so the two dereferences need
    // no check of their own.
    return CompareTrees(Found(TRunKind::Kruskal)->Tree, Partner()->Tree).OnlyInSecond;
}

void TTiesPanel::UpdateCommands() {
    AnotherTreeBtn->setVisible(shown_.has_value());
    AnotherTreeBtn->setEnabled(allowed_ && !AnotherTree().empty());
    DifferenceBtn->setVisible(shown_.has_value() && !CompareLine->text().isEmpty());
    DifferenceBtn->setEnabled(allowed_ && !DifferingEntries().empty());
}
