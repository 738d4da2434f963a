/*
 * Moves a mark over the picture by keyboard and puts what lies under it into words for a screen
 * reader. Arrow keys go by steps, Page Up and Page Down from stop to stop, and both end in Show,
 * which keeps the position inside the picture and can pass the move on to Rooms. The mark's
 * position is in shown_, empty while it is hidden, and home_ is where it appears next. Changes of
 * the mark, the focus or the graph end in Describe, which rebuilds the text.
 */
#include "Editor/KeyboardCursor.h"

#include "Editor/EditorDocument.h"
#include "GraphStore/UTGraphSearch.h"
#include "Picture/GraphPicture.h"
#include "Platform/TImage.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

// Integer division truncates toward zero, as the painter's midpoint does.
QPoint Middle(const TNode& a, const TNode& b) {
    // The sum is taken in 64 bits, because two large coordinates could overflow an int before the
    // halving.
    return {static_cast<int>((std::int64_t{a.X} + b.X) / 2),
            static_cast<int>((std::int64_t{a.Y} + b.Y) / 2)};
}

// The picture's words for a screen reader, in the window's language.
QString Words(const char* text) {
    return QCoreApplication::translate("TKeyboardCursor", text);
}

QString Vertices(qsizetype n) {
    return (n == 1 ? Words(QT_TRANSLATE_NOOP("TKeyboardCursor", "%1 vertex"))
                   : Words(QT_TRANSLATE_NOOP("TKeyboardCursor", "%1 vertices")))
        .arg(n);
}

QString Edges(qsizetype n) {
    return (n == 1 ? Words(QT_TRANSLATE_NOOP("TKeyboardCursor", "%1 edge"))
                   : Words(QT_TRANSLATE_NOOP("TKeyboardCursor", "%1 edges")))
        .arg(n);
}

} // namespace

TKeyboardCursor::TKeyboardCursor(TEditorDocument& document, TImage& picture)
    : document_(document), picture_(picture), home_(picture.ClientRect().center()) {
    picture_.setFocusPolicy(Qt::StrongFocus);
}

TGraphList& TKeyboardCursor::Graph() const {
    return *document_.Graph;
}

// Control matters to the Page keys alone, where it selects edges instead of vertices, and Shift to
// the arrows alone. A key that neither switch handles returns without showing a hidden cursor.
void TKeyboardCursor::Key(int key, Qt::KeyboardModifiers modifiers) {
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    const int step = modifiers.testFlag(Qt::ShiftModifier) ? FineStep : Step;
    switch (key) {
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
        Jump(control, key == Qt::Key_PageDown);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // The first key only shows where the cursor is.
        if (!shown_) {
            Show(home_, false);
            return;
        }
        // The text is rebuilt after the release, so that it describes the graph as the release
        // leaves it.
        Rooms.Release(shown_->x(), shown_->y());
        Describe();
        return;
    default:
        break;
    }
    QPoint by;
    switch (key) {
    case Qt::Key_Left:
        by = {-step, 0};
        break;
    case Qt::Key_Right:
        by = {step, 0};
        break;
    case Qt::Key_Up:
        by = {0, -step};
        break;
    case Qt::Key_Down:
        by = {0, step};
        break;
    default:
        return;
    }
    if (!shown_)
        Show(home_, false);
    else
        Show(*shown_ + by, true);
}

void TKeyboardCursor::Show(QPoint to, bool move) {
    const QRect area = picture_.ClientRect();
    // QRect's right() and bottom() are the last pixels inside the rectangle, so both limits are
    // valid positions.
    to = {std::clamp(to.x(), area.left(), area.right()),
          std::clamp(to.y(), area.top(), area.bottom())};
    shown_ = to;
    home_ = to;
    picture_.SetMark(to);
    // The first showing passes false, so that a hidden cursor appears without sending a move.
    if (move)
        Rooms.Move(to.x(), to.y());
    Describe();
}

void TKeyboardCursor::Jump(bool edges, bool forward) {
    const TGraphList& graph = Graph();
    std::vector<QPoint> stops;
    for (int i = 0; i < graph.Count(); ++i) {
        const TNode& from = *graph.Node(i);
        if (!edges)
            stops.emplace_back(from.X, from.Y);
        else
            for (const TEdge& e : from.Edges)
                stops.push_back(Middle(from, *graph.Node(e.ToIndex)));
    }
    if (stops.empty()) {
        if (!shown_)
            Show(home_, false);
        return;
    }
    // From the stop the cursor is on (the first such one going forward, the
    // last going back) to its neighbour; from elsewhere to the first or last.
    const QPoint at = shown_.value_or(QPoint(-1, -1));
    const auto n = static_cast<std::ptrdiff_t>(stops.size());
    std::ptrdiff_t next = forward ? 0 : n - 1;
    if (forward) {
        const auto it = std::find(stops.begin(), stops.end(), at);
        if (it != stops.end())
            next = (it - stops.begin() + 1) % n;
    } else {
        const auto it = std::find(stops.rbegin(), stops.rend(), at);
        // The reverse offset r stands for index n - 1 - r, and adding n keeps the remainder from
        // going negative. With n = 5 and the cursor on index 0, r is 4 and (5 - 1 - 4 - 1 + 5) % 5
        // = 4, the last stop.
        if (it != stops.rend())
            next = (n - 1 - (it - stops.rbegin()) - 1 + n) % n;
    }
    Show(stops[static_cast<std::size_t>(next)], true);
}

void TKeyboardCursor::MouseMoved(int x, int y) {
    if (!picture_.ClientRect().contains(x, y))
        return;
    // Kept even while the mark is hidden, so that the first arrow key shows it where the mouse
    // last was. Rooms gets no move from here.
    home_ = {x, y};
    if (shown_) {
        shown_ = home_;
        picture_.SetMark(home_);
        Describe();
    }
}

void TKeyboardCursor::FocusLeft() {
    // home_ stays, so the mark comes back at the same place unless the mouse has moved over the
    // picture since.
    shown_.reset();
    picture_.SetMark(std::nullopt);
    Describe();
}

void TKeyboardCursor::GraphChanged() {
    Describe();
}

QString TKeyboardCursor::GraphInWords() const {
    const TGraphList& graph = Graph();
    qsizetype entries = 0;
    for (int i = 0; i < graph.Count(); ++i)
        entries += graph.Node(i)->EdgeCount();
    return Vertices(graph.Count()) + QStringLiteral(", ") + Edges(entries);
}

QString TKeyboardCursor::UnderCursor() const {
    if (!shown_ || !document_.Graph)
        return {};
    const TGraphList& graph = Graph();
    const int x = shown_->x();
    const int y = shown_->y();
    // The same order as a release: a vertex before an edge.
    if (const TNode* node = graph.NodeAt(x, y, NodeRadius)) {
        // Every edge at the vertex, in list order of the other end.
        std::vector<std::pair<int, std::int32_t>> ends;
        for (int i = 0; i < graph.Count(); ++i)
            for (const TEdge& e : graph.Node(i)->Edges) {
                // An edge from the vertex to itself takes this first branch, so it is listed once.
                if (i == node->Index)
                    ends.emplace_back(e.ToIndex, e.Weight);
                else if (e.ToIndex == node->Index)
                    ends.emplace_back(i, e.Weight);
            }
        // The stable sort keeps the scan order among entries with the same other end. For vertex
        // 1, the entries 0 to 1 and 1 to 0 both have 0 as the other end and are read in that
        // order.
        std::stable_sort(ends.begin(), ends.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        QString text =
            Words(QT_TRANSLATE_NOOP("TKeyboardCursor", "Vertex %1, %2"))
                .arg(document_.NameOf(node->Index), Edges(static_cast<qsizetype>(ends.size())));
        for (std::size_t k = 0; k < ends.size(); ++k)
            text += (k == 0 ? QStringLiteral(": ") : QStringLiteral(", ")) +
                    Words(QT_TRANSLATE_NOOP("TKeyboardCursor", "%1 weight %2"))
                        .arg(document_.NameOf(ends[k].first), QString::number(ends[k].second));
        return text;
    }
    TEdge edge;
    if (graph.EdgeNear(x, y, EdgeHitTolerance, edge))
        return Words(QT_TRANSLATE_NOOP("TKeyboardCursor", "Edge %1\u2013%2, weight %3"))
            .arg(document_.NameOf(edge.FromIndex), document_.NameOf(edge.ToIndex),
                 QString::number(edge.Weight));
    return {};
}

void TKeyboardCursor::Describe() {
    if (!document_.Graph)
        return;
    const QString under = UnderCursor();
    const QString words = GraphInWords();
    const QString text = under.isEmpty() ? words : under + QStringLiteral(". ") + words;
    if (picture_.accessibleDescription() != text)
        picture_.setAccessibleDescription(text);
}
