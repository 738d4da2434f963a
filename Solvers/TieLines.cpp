/*
 * Turns the results of counting, judging and comparing minimal spanning trees into sentences for
 * the user. The verdict lines start from a count or a pending notice and append the swap sentence,
 * which names two entries through EntryLabel. The comparison lines and the legend build on RunName
 * instead. The functions share no state and can be called in any order, but entry references must
 * belong to the graph passed with them.
 */
#include "Solvers/TieLines.h"

#include "GraphStore/UTGraphSearch.h"

#include <QCoreApplication>

#include <algorithm>
#include <string>

namespace {

// The window's language for these lines, in the report's context.
QString Tr(const char* text) {
    // The context here must match the one in each QT_TRANSLATE_NOOP, or the lookup finds no
    // translation and the English source text comes back.
    return QCoreApplication::translate("Report", text);
}

QString NameOf(const TGraphList& graph, int index) {
    return QString::fromLatin1(graph.Get(index));
}

} // namespace

// The reference must be in range, since the entry is indexed unchecked. Only the weight goes
// through arg, so a percent sign in a vertex name stays as it is.
QString EntryLabel(const TGraphList& graph, TEntryRef ref) {
    const TEdge& edge = graph.Node(ref.Vertex)->Edges[static_cast<std::size_t>(ref.Entry)];
    return NameOf(graph, ref.Vertex) + QChar(0x2013) + NameOf(graph, edge.ToIndex) +
           QStringLiteral(" (%1)").arg(edge.Weight);
}

QString CountText(const mpz_class& count, int maxDigits) {
    // One character per digit, so the string's length gives both the cutoff and the exponent. With
    // maxDigits 3, 2285 has four digits: 228 rounds up on the 5 to 229, written as 2.29 × 10^3.
    const std::string digits = count.get_str();
    // Three digits are no longer in scientific form.
    if (static_cast<int>(digits.size()) <= std::max(maxDigits, 3))
        return QString::fromStdString(digits);
    // Round to three significant digits; 9.995... carries into a new digit.
    std::string leading = digits.substr(0, 3);
    int exponent = static_cast<int>(digits.size()) - 1;
    // The cutoff of at least three guarantees a fourth digit here.
    if (digits[3] >= '5') {
        int value = std::stoi(leading) + 1;
        // 9996 gives 999 + 1 = 1000, which becomes 100 with the exponent raised from 3 to 4: 1.00
        // × 10^4.
        if (value == 1000) {
            value = 100;
            ++exponent;
        }
        leading = std::to_string(value);
    }
    return QStringLiteral("%1.%2 \u00d7 10^%3")
        .arg(QString::fromStdString(leading.substr(0, 1)),
             QString::fromStdString(leading.substr(1)))
        .arg(exponent);
}

QString SwapSentence(const TGraphList& graph, const TTreeVerdict& verdict) {
    if (!verdict.Swap)
        return {};
    // Both labels go in with one arg call, so a marker-like "%2" inside the first vertex name is
    // not replaced by the second label.
    return Tr(QT_TRANSLATE_NOOP("Report", " Swap %1 for %2 to get another."))
        .arg(EntryLabel(graph, verdict.Swap->Out), EntryLabel(graph, verdict.Swap->In));
}

QString PendingVerdictLine(const TGraphList& graph, const TTreeVerdict& verdict) {
    return Tr(QT_TRANSLATE_NOOP("Report", "Counting the minimal spanning trees\u2026")) +
           SwapSentence(graph, verdict);
}

QString VerdictLine(const TGraphList& graph, const TTreeCount& count, const TTreeVerdict& verdict,
                    int maxDigits) {
    return VerdictLine(count, SwapSentence(graph, verdict), maxDigits);
}

QString VerdictLine(const TTreeCount& count, const QString& swapSentence, int maxDigits) {
    QString line;
    if (count.Count == 1) {
        line = count.Connected
                   ? Tr(QT_TRANSLATE_NOOP("Report", "This is the only minimal spanning tree."))
                   : Tr(QT_TRANSLATE_NOOP("Report",
                                          "The graph has only one minimal spanning forest."));
    } else {
        const QString n = CountText(count.Count, maxDigits);
        line = count.Connected
                   ? Tr(QT_TRANSLATE_NOOP("Report",
                                          "One of %1 minimal spanning trees, all of weight %2."))
                   : Tr(QT_TRANSLATE_NOOP(
                         "Report", "The graph has %1 minimal spanning forests, all of weight %2."));
        // Chaining is harmless here because the count's text holds no percent sign.
        line = line.arg(n).arg(count.Weight);
    }
    // The swap sentence brings its own leading space, or is empty, so nothing is put between the
    // two.
    return line + swapSentence;
}

QString ComparisonLine(const TTreeDifference& difference, std::size_t treeEntries, long long weight,
                       bool connected) {
    // Connectedness serves as comparability, and the forest wording is never used from here.
    return ComparisonLine(TRunKind::Kruskal, TRunKind::Prim, difference, treeEntries, weight,
                          connected, false);
}

QString RunName(TRunKind kind) {
    switch (kind) {
    case TRunKind::Kruskal:
        return Tr(QT_TRANSLATE_NOOP("Report", "Kruskal's"));
    case TRunKind::Prim:
        return Tr(QT_TRANSLATE_NOOP("Report", "Prim's"));
    case TRunKind::Boruvka:
        return Tr(QT_TRANSLATE_NOOP("Report", "Bor\u016Fvka's"));
    case TRunKind::ReverseDelete:
        return Tr(QT_TRANSLATE_NOOP("Report", "reverse-delete"));
    }
    return {};
}

QString DifferenceLegend(TRunKind first, TRunKind second, std::size_t differing,
                         std::size_t treeEntries, long long weight) {
    return QStringLiteral("Solid: only in ") + RunName(first) +
           QStringLiteral(" tree; dashed: only in ") + RunName(second) + QStringLiteral(" tree (") +
           QString::number(differing) + QStringLiteral(" of their ") +
           QString::number(treeEntries) + QStringLiteral(" entries; both weigh ") +
           QString::number(weight) + QStringLiteral(").");
}

QString ComparisonLine(TRunKind first, TRunKind second, const TTreeDifference& difference,
                       std::size_t treeEntries, long long weight, bool comparable, bool forest) {
    // Tested before sameness, because a partial Prim's tree would otherwise be reported as a
    // difference. The sentence names Prim's whatever kinds are passed.
    if (!comparable)
        return Tr(QT_TRANSLATE_NOOP("Report",
                                    "Prim's tree spans only the part of its first vertex, so the "
                                    "two runs are not compared."));
    if (difference.Same())
        return (forest ? Tr(QT_TRANSLATE_NOOP("Report", "%1 and %2 runs found the same forest."))
                       : Tr(QT_TRANSLATE_NOOP("Report", "%1 and %2 runs found the same tree.")))
            .arg(RunName(first), RunName(second));
    // One side's difference speaks for both: trees of equal size that share 7 of 8 entries each
    // have 1 of their own. The names fill %1 and %2 together, then each arg takes the lowest
    // marker left.
    return (forest ? Tr(QT_TRANSLATE_NOOP("Report",
                                          "%1 and %2 forests differ in %3 of their %4 entries, yet "
                                          "both weigh %5: edges of equal weight leave a choice."))
                   : Tr(QT_TRANSLATE_NOOP("Report",
                                          "%1 and %2 trees differ in %3 of their %4 entries, yet "
                                          "both weigh %5: edges of equal weight leave a choice.")))
        .arg(RunName(first), RunName(second))
        .arg(difference.OnlyInFirst.size())
        .arg(treeEntries)
        .arg(weight);
}
