/*
 * Turns a graph into flat lists of lines, labels and vertices with shared tables of pens and
 * texts, then paints those lists directly or hands them to a layer. PaintWindowPicture chooses the
 * classic or the themed path and lays the reasoning frame over the result. Both paths run
 * StartItems first, because the label anchors and the vertex items read the centres it stores. The
 * classic path lists each label right after its line, while the themed one lists every line before
 * the first label. Text is measured with the canvas's font as it stands, so the font must be set
 * before a TTextPlacement is made.
 */
#include "Picture/GraphPainter.h"

#include "Picture/GraphPicture.h"
#include "Picture/PictureItems.h"
#include "Picture/PictureLayer.h"
#include "Picture/PictureTheme.h"
#include "Picture/ReasoningOverlay.h"

#include <QHash>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <numbers>
#include <vector>

namespace {

TPoint LabelAnchor(TPoint from, TPoint to);

// Integer division truncates toward zero, as the midpoint wants.
std::int32_t Midpoint(std::int32_t a, std::int32_t b) {
    // The sum is taken in 64 bits, so two coordinates near the 32-bit limit do not overflow.
    // Halves go toward zero: 0 and 3 give 1, 0 and -3 give -1.
    return static_cast<std::int32_t>((std::int64_t{a} + b) / 2);
}

} // namespace

TPoint WeightLabelAnchor(const TNode& from, const TNode& to) {
    return LabelAnchor({from.X, from.Y}, {to.X, to.Y});
}

namespace {

TPoint LabelAnchor(TPoint from, TPoint to) {
    const TPoint middle{Midpoint(from.x, to.x), Midpoint(from.y, to.y)};
    const std::int64_t dx = std::int64_t{to.x} - from.x;
    const std::int64_t dy = std::int64_t{to.y} - from.y;
    // The step a quarter turn from the entry's direction, without the
    // angle: LabelDistance times (dy, -dx) over the length. For entries of
    // up to this reach in either direction it gives exactly what the angle
    // gives (every such direction was compared).
    constexpr std::int64_t Reach = 1024;
    // The short way is known to match the angle only within Reach, so longer entries take the
    // angle itself. A dx of exactly 1024 still goes the short way.
    if (std::abs(dx) > Reach || std::abs(dy) > Reach)
        return OffsetPointFromLine({from, to}, middle, LabelDistance,
                                   std::numbers::pi_v<Extended> / 2)
            .P2;
    // These starting values serve an entry whose two ends coincide: it has no direction and its
    // length would divide by zero, so its label stands LabelDistance straight to the right.
    std::int64_t stepX = LabelDistance;
    std::int64_t stepY = 0;
    if (dx != 0 || dy != 0) {
        // Rounded half to even, as Round rounds.
        const double length = std::sqrt(static_cast<double>(dx * dx + dy * dy));
        stepX = std::lrint(LabelDistance * static_cast<double>(dy) / length);
        stepY = -std::lrint(LabelDistance * static_cast<double>(dx) / length);
    }
    // The steps are 64-bit, so the sums are formed without overflow before they are narrowed.
    return {Clamp32(middle.x + stepX), Clamp32(middle.y + stepY)};
}

} // namespace

// Measures one digit once, as the box that longer texts are centred on. The canvas is kept by
// reference and must outlive the placement. After a change of font a new placement is needed, or
// longer texts would be compared with a digit of the old size.
TTextPlacement::TTextPlacement(const TCanvas& canvas)
    : canvas_(canvas), oneDigit_(canvas.TextRect(0, 0, QStringLiteral("0")).size()) {}

// A text of one character is not measured, which spares the cost for single digits and short
// names. With a digit 8 wide, a text 20 wide and equally tall at anchor (100, 100) starts at 100 -
// 4 - 6 = 90 across and 100 - 7 = 93 down. An odd difference is halved toward zero, so 5 wider
// moves it by 2.
QPoint TTextPlacement::Corner(std::int64_t x, std::int64_t y, const QString& text) const {
    std::int64_t left = x + TextOffsetX;
    std::int64_t top = y + TextOffsetY;
    if (text.size() > 1) {
        const QSize box = canvas_.TextRect(0, 0, text).size();
        left -= (std::int64_t{box.width()} - oneDigit_.width()) / 2;
        top -= (std::int64_t{box.height()} - oneDigit_.height()) / 2;
    }
    return {Clamp32(left), Clamp32(top)};
}

namespace {

// Texts of weights, each made and measured once per picture, with the step
// from a label's anchor to its corner.
class TWeightTexts {
public:
    // Keeps references only, so the items, canvas and placement must outlive it. The indices it
    // remembers belong to this one picture's text table and mean nothing in another.
    TWeightTexts(TPictureItems& items, const TCanvas& canvas, const TTextPlacement& place)
        : items_(items), canvas_(canvas), place_(place) {}

    // Gives the index of the weight's text in items_.Texts, adding and measuring the text on the
    // first call for that weight. CornerAt relies on the offset stored here, so it takes only
    // indices that came from this method.
    std::int32_t Of(std::int32_t weight) {
        // Weights of a few digits, the most common, are found directly.
        const bool near = weight >= NearLow && weight < NearHigh;
        // Weight -1000 has slot 0 and 9999 has slot 10999; 10000 already goes to the hash. For
        // weights outside the table, far_ merely gives the reference something to bind to, and its
        // value is neither read nor changed.
        std::int32_t& slot = near ? near_[static_cast<std::size_t>(weight - NearLow)] : far_;
        if (near && slot >= 0)
            return slot;
        if (!near) {
            const auto found = index_.constFind(weight);
            if (found != index_.constEnd())
                return *found;
        }
        const QString text = QString::number(weight);
        const std::int32_t i = items_.AddText(text, canvas_.TextRect(0, 0, text).width());
        // The offsets run parallel to items_.Texts, so they grow to its size and not just by one.
        // A text added to the table by someone else leaves an unset slot here.
        offsets_.resize(items_.Texts.size());
        // Placing the text at anchor (0, 0) gives the bare step, (-4, -7) for a single digit,
        // which can then be added to any anchor.
        offsets_[static_cast<std::size_t>(i)] = place_.Corner(0, 0, text);
        if (near)
            slot = i;
        else
            index_.insert(weight, i);
        return i;
    }
    // Gives the corner that place_ would give at this anchor, without measuring the text again.
    QPoint CornerAt(TPoint anchor, std::int32_t text) const {
        const QPoint step = offsets_[static_cast<std::size_t>(text)];
        return {Clamp32(std::int64_t{anchor.x} + step.x()),
                Clamp32(std::int64_t{anchor.y} + step.y())};
    }

private:
    TPictureItems& items_;
    const TCanvas& canvas_;
    const TTextPlacement& place_;
    static constexpr std::int32_t NearLow = -1000;
    static constexpr std::int32_t NearHigh = 10000;
    // One slot for each of the 11000 near weights; -1 marks a weight not met yet, as a real index
    // is 0 or more.
    std::vector<std::int32_t> near_ = std::vector<std::int32_t>(NearHigh - NearLow, -1);
    std::int32_t far_ = -1;
    QHash<std::int32_t, std::int32_t> index_;
    std::vector<QPoint> offsets_;
};

// The index is not checked here: both painters test ToIndex against the graph's count before they
// ask for its centre.
TPoint CentreOf(const TPictureItems& items, std::int32_t vertex) {
    const QPoint c = items.Centres[static_cast<std::size_t>(vertex)];
    return {c.x(), c.y()};
}

// Takes over the canvas's font and text colour and the vertices' centres. It must run after a
// theme has set its text and before anything reads Centres or compares Font, as TLastLabels does.
void StartItems(TPictureItems& items, const TCanvas& canvas, const TGraphList& graph,
                std::int32_t nodeRadius) {
    items.Font = canvas.Font;
    items.TextHeight = canvas.TextRect(0, 0, QStringLiteral("0")).height();
    items.TextColor = canvas.TextColor;
    items.NodeRadius = nodeRadius;
    items.Centres.reserve(static_cast<std::size_t>(graph.Count()));
    std::size_t entries = 0;
    for (int i = 0; i < graph.Count(); ++i) {
        const TNode& node = *graph.Node(i);
        items.Centres.emplace_back(node.X, node.Y);
        entries += node.Edges.size();
    }
    // A line and a label for each entry and one item for each vertex: 3 vertices with 4 entries
    // reserve 2 * 4 + 3 = 11.
    items.Items.reserve(2 * entries + static_cast<std::size_t>(graph.Count()));
}

// Called once every line and label is listed, so that the vertices come last in painting order. It
// places the names itself, since the offsets of TWeightTexts cover weights only.
void AddVertexItems(TPictureItems& items, const TCanvas& canvas, const TTextPlacement& place,
                    const TGraphList& graph) {
    for (int i = 0; i < graph.Count(); ++i) {
        // Latin-1 turns each byte of the name into one character, so the length that Corner tests
        // is the number of bytes.
        const QString name = QString::fromLatin1(graph.Get(i));
        const QPoint c = items.Centres[static_cast<std::size_t>(i)];
        const std::int32_t text = items.AddText(name, canvas.TextRect(0, 0, name).width());
        items.Items.push_back(
            {TPictureItem::TKind::Vertex, 0, i, i, text, place.Corner(c.x(), c.y(), name)});
    }
}

// The labels of the layer's last frame, for labels that stand where they
// stood then: the same entry, the same text, both ends where they were.
class TLastLabels {
public:
    // Under another font the kept corners would be wrong, so the whole last frame is then ignored.
    // The items must already have their font, which StartItems gives them.
    TLastLabels(const TPictureItems* last, const TPictureItems& items)
        : last_(last && last->Font == items.Font ? last : nullptr), items_(items) {}

    // The label that `last` holds at `at`, after the line just added, if it
    // is the one to add there with this text.
    const TPictureItem* Same(std::size_t at, std::int32_t text) {
        if (!last_ || last_->Items.size() <= at)
            return nullptr;
        // The entry's line has just been added at at - 1, so at is 1 or more.
        const TPictureItem& line = items_.Items[at - 1];
        const TPictureItem& was = last_->Items[at];
        const TPictureItem& wasLine = last_->Items[at - 1];
        const auto from = static_cast<std::size_t>(line.From);
        const auto to = static_cast<std::size_t>(line.To);
        // Items are matched by position, so an entry added or removed earlier in the graph shifts
        // the later ones by two places; those that no longer match are simply worked out again.
        // The size tests guard against a last frame with fewer vertices than this one.
        if (was.Kind != TPictureItem::TKind::Label || wasLine.Kind != TPictureItem::TKind::Line ||
            wasLine.From != line.From || wasLine.To != line.To || was.Text != text ||
            from >= last_->Centres.size() || to >= last_->Centres.size() ||
            last_->Centres[from] != items_.Centres[from] ||
            last_->Centres[to] != items_.Centres[to])
            return nullptr;
        // Each picture fills its own text table, so an equal index does not yet mean an equal
        // text. The strings are compared once for each index and the answer kept: -1 not compared,
        // 0 different, 1 the same.
        const auto t = static_cast<std::size_t>(text);
        if (sameText_.size() <= t)
            sameText_.resize(t + 1, -1);
        if (sameText_[t] < 0)
            sameText_[t] = t < last_->Texts.size() && last_->Texts[t] == items_.Texts[t] ? 1 : 0;
        return sameText_[t] ? &was : nullptr;
    }

private:
    const TPictureItems* last_;
    const TPictureItems& items_;
    std::vector<signed char> sameText_;
};

// The items painted; then whatever went wrong in making them is raised, as
// the painting would have raised there.
void PaintMadeItems(TCanvas& canvas, TPictureItems&& items, std::exception_ptr failure,
                    TPictureLayer* layer) {
    // Only a complete list goes to the layer. One cut short by a failure is painted directly, so
    // it is not handed over as a frame.
    if (layer && !failure) {
        layer->Paint(canvas, std::move(items));
        return;
    }
    const std::vector<bool> covered = CoveredItems(canvas, items);
    PaintItems(canvas, items, &covered);
    if (failure)
        std::rethrow_exception(failure);
}

// Makes all the items first and paints them at the end, even when an entry fails halfway: the
// exception is kept and raised again after the painting, so the canvas shows what came before the
// bad entry. An empty graph returns before the pen is touched.
void PaintClassicGraph(TCanvas& canvas, const TGraphList& graph, std::int32_t nodeRadius,
                       const std::vector<TEntryRef>& dashed, TPictureLayer* layer) {
    if (graph.Count() == 0)
        return;
    const TCanvas::Session session(canvas);

    const TTextPlacement place(canvas);
    canvas.Pen.Color = Qt::black;
    // Entries that are not dashed and the rims of the vertices take the style the canvas came
    // with, not a fixed solid one.
    const Qt::PenStyle style = canvas.Pen.Style;
    TPictureItems items;
    StartItems(items, canvas, graph, nodeRadius);
    items.LabelBrush = canvas.BrushColor;
    items.VertexBrush = canvas.BrushColor;
    items.NameBrush = canvas.BrushColor;
    items.VertexPen = {Qt::black, 1, style};
    TWeightTexts weights(items, canvas, place);
    // The labels of entries whose ends stand where they stood in the layer's
    // last frame are where they were then.
    TLastLabels last(layer ? layer->Last() : nullptr, items);
    // The four pens of the classic picture, each looked up once.
    std::array<int, 4> pens = {-1, -1, -1, -1};
    std::exception_ptr failure;
    try {
        for (int i = 0; i < graph.Count(); ++i) {
            const TNode& from = *graph.Node(i);
            for (std::size_t e = 0; e < from.Edges.size(); ++e) {
                const TEdge& edge = from.Edges[e];
                // InTree is tested first, which spares plain entries the linear search through
                // `dashed`.
                const bool dash =
                    edge.InTree && std::find(dashed.begin(), dashed.end(),
                                             TEntryRef{i, static_cast<int>(e)}) != dashed.end();
                // Two bits choose the slot: a plain entry takes 0, a tree entry 2 and a dashed
                // tree entry 3.
                int& known = pens[(edge.InTree ? 2 : 0) + (dash ? 1 : 0)];
                if (known < 0)
                    known = items.AddPen(
                        {Qt::black, edge.InTree ? TreeEdgeWidth : 1, dash ? Qt::DashLine : style});
                const auto pen = static_cast<std::uint8_t>(known);
                // Raises for an entry that names no vertex.
                if (edge.ToIndex < 0 || edge.ToIndex >= graph.Count())
                    graph.Node(edge.ToIndex);
                // Added only after the check, so a bad entry leaves neither line nor label. It
                // must come directly before its label, because Same compares the line one place
                // before `at` in both frames.
                items.Items.push_back({TPictureItem::TKind::Line, pen, i, edge.ToIndex, 0, {}});
                const std::int32_t text = weights.Of(edge.Weight);
                const std::size_t at = items.Items.size();
                if (const TPictureItem* same = last.Same(at, text))
                    items.Items.push_back(*same);
                else
                    items.Items.push_back(
                        {TPictureItem::TKind::Label, 0, i, edge.ToIndex, text,
                         weights.CornerAt(
                             LabelAnchor(CentreOf(items, i), CentreOf(items, edge.ToIndex)),
                             text)});
            }
        }
        AddVertexItems(items, canvas, place, graph);
    } catch (...) {
        failure = std::current_exception();
    }
    PaintMadeItems(canvas, std::move(items), failure, layer);
    canvas.Pen.Style = style;
    canvas.Pen.Width = 1;
}

} // namespace

// Without a layer there is no last frame, so every label's place is worked out anew.
void PaintGraph(TCanvas& canvas, const TGraphList& graph, std::int32_t nodeRadius,
                const std::vector<TEntryRef>& dashed) {
    PaintClassicGraph(canvas, graph, nodeRadius, dashed, nullptr);
}

// The disc goes first, since the name lies on it. The coordinates are 64-bit, so a centre near the
// 32-bit limit gives clamped corners and not wrapped ones.
void PaintVertex(TCanvas& canvas, const TTextPlacement& place, std::int64_t x, std::int64_t y,
                 std::int32_t nodeRadius, const QString& name) {
    canvas.Ellipse(Clamp32(x - nodeRadius), Clamp32(y - nodeRadius), Clamp32(x + nodeRadius),
                   Clamp32(y + nodeRadius));
    const QPoint corner = place.Corner(x, y, name);
    canvas.TextOut(corner.x(), corner.y(), name);
}

void PaintThemedVertex(TCanvas& canvas, const TTextPlacement& place, std::int64_t x, std::int64_t y,
                       std::int32_t nodeRadius, const QString& name) {
    canvas.Ellipse(Clamp32(x - nodeRadius), Clamp32(y - nodeRadius), Clamp32(x + nodeRadius),
                   Clamp32(y + nodeRadius));
    // The brush is transparent for the text alone and then put back, or the next disc would have
    // no filling.
    const QColor brush = canvas.BrushColor;
    canvas.BrushColor = Qt::transparent;
    const QPoint corner = place.Corner(x, y, name);
    canvas.TextOut(corner.x(), corner.y(), name);
    canvas.BrushColor = brush;
}

namespace {

// Beyond this many entries the labels stay at their middles: a picture
// that full cannot be read anyway, and the search grows with the square.
constexpr int MostSpreadEntries = 600;

// Where a weight label may stand, as fractions of the way along the entry:
// the middle first, then steps out toward either end.
constexpr std::array<double, 7> LabelFractions = {0.5, 0.38, 0.62, 0.26, 0.74, 0.16, 0.84};

// The middle is handed to WeightLabelAnchor so that the first place tried is exactly where an
// unspread label stands. Rounding it here could differ: halfway from 0 to 5, lround gives 3 where
// Midpoint gives 2. The comparison with 0.5 is exact, as that fraction has an exact binary form.
TPoint LabelAnchorAt(const TNode& from, const TNode& to, double along) {
    if (along == 0.5)
        return WeightLabelAnchor(from, to);
    const TPoint point{static_cast<std::int32_t>(
                           from.X + std::lround(along * (static_cast<double>(to.X) - from.X))),
                       static_cast<std::int32_t>(
                           from.Y + std::lround(along * (static_cast<double>(to.Y) - from.Y)))};
    return OffsetPointFromLine({{from.X, from.Y}, {to.X, to.Y}}, point, LabelDistance,
                               std::numbers::pi_v<Extended> / 2)
        .P2;
}

// Two boxes overlap when they share at least one pixel; boxes that merely lie side by side do not.
// An empty list overlaps nothing.
bool Overlaps(const QRect& box, const std::vector<QRect>& taken) {
    return std::any_of(taken.begin(), taken.end(),
                       [&](const QRect& t) { return t.intersects(box); });
}

// The top-left corner of each entry's weight label, in painting order: at
// the middle, or the first place along the entry whose box meets no disc
// and no label placed before it.
std::vector<QPoint> LabelCorners(const TCanvas& canvas, const TTextPlacement& place,
                                 const TGraphList& graph, std::int32_t nodeRadius, bool spread) {
    std::vector<QPoint> corners;
    std::vector<QRect> taken;
    int entries = 0;
    for (int i = 0; i < graph.Count(); ++i)
        entries += graph.Node(i)->EdgeCount();
    // The limit holds for the graph as a whole: with 600 entries every label is spread, with 601
    // none is.
    spread = spread && entries <= MostSpreadEntries;
    if (spread)
        for (int i = 0; i < graph.Count(); ++i) {
            const TNode& n = *graph.Node(i);
            // A disc counts as its bounding square, with both corners included, so radius 5 blocks
            // 11 by 11 pixels. All vertices go in before the first label, so that labels also keep
            // clear of vertices later in the list.
            taken.emplace_back(QPoint(n.X - nodeRadius, n.Y - nodeRadius),
                               QPoint(n.X + nodeRadius, n.Y + nodeRadius));
        }
    for (int i = 0; i < graph.Count(); ++i) {
        const TNode& from = *graph.Node(i);
        for (const TEdge& edge : from.Edges) {
            const TNode& to = *graph.Node(edge.ToIndex);
            const QString weight = QString::number(edge.Weight);
            const TPoint middle = WeightLabelAnchor(from, to);
            // This corner stands if none of the seven places is free.
            QPoint corner = place.Corner(middle.x, middle.y, weight);
            if (spread) {
                for (const double along : LabelFractions) {
                    const TPoint anchor = LabelAnchorAt(from, to, along);
                    const QPoint c = place.Corner(anchor.x, anchor.y, weight);
                    if (!Overlaps(canvas.TextRect(c.x(), c.y(), weight), taken)) {
                        corner = c;
                        break;
                    }
                }
                // The box is taken even when it overlaps something, so that later labels still
                // avoid it. Earlier entries have the first choice, which makes the result depend
                // on the painting order.
                taken.push_back(canvas.TextRect(corner.x(), corner.y(), weight));
            }
            corners.push_back(corner);
        }
    }
    return corners;
}

// Lists all lines, then all labels, then the vertices. Every entry is checked before the first
// item is made, so unlike the classic path a bad entry leaves nothing of the graph painted.
void PaintThemedGraph(TCanvas& canvas, const TGraphList& graph, std::int32_t nodeRadius,
                      const TPictureTheme& theme, const std::vector<TEntryRef>& dashed,
                      TPictureLayer* layer) {
    if (graph.Count() == 0)
        return;
    const TCanvas::Session session(canvas);
    // Read before UseThemeText changes the font, because both are put back at the end.
    const QColor brush = canvas.BrushColor;
    const QFont font = canvas.Font;
    UseThemeText(canvas, theme);

    const TTextPlacement place(canvas);
    std::size_t entries = 0;
    for (int i = 0; i < graph.Count(); ++i)
        for (const TEdge& edge : graph.Node(i)->Edges) {
            // Raises for an entry that names no vertex, before any painting.
            if (edge.ToIndex < 0 || edge.ToIndex >= graph.Count())
                graph.Node(edge.ToIndex);
            ++entries;
        }
    // Labels moved off one another move when any vertex does: nothing
    // stays to be kept. Otherwise they stand at their middles.
    const bool spread =
        theme.SpreadLabels && entries <= static_cast<std::size_t>(MostSpreadEntries);
    // One corner for each entry, in the same vertex and entry order as the label loop below, which
    // counts through them with `label`. Without spreading the vector is empty and is not indexed.
    const std::vector<QPoint> corners =
        spread ? LabelCorners(canvas, place, graph, nodeRadius, true) : std::vector<QPoint>{};
    TPictureItems items;
    StartItems(items, canvas, graph, nodeRadius);
    // A theme that names no colour for the label boxes or the discs gets the brush the canvas came
    // with.
    items.LabelBrush = theme.LabelBox.value_or(brush);
    items.VertexBrush = theme.Disc.value_or(brush);
    items.VertexPen = {theme.Text, theme.LineWidth, Qt::SolidLine};
    // A theme's larger names lie on the disc without a box, which would
    // cover its rim.
    items.NameBrush = Qt::transparent;
    for (int i = 0; i < graph.Count(); ++i) {
        const TNode& from = *graph.Node(i);
        for (std::size_t e = 0; e < from.Edges.size(); ++e) {
            const TEdge& edge = from.Edges[e];
            const Qt::PenStyle style =
                EntryLineStyle(theme, edge.InTree, TEntryRef{i, static_cast<int>(e)}, dashed);
            const std::uint8_t pen =
                items.AddPen({edge.InTree ? theme.TreeLine : theme.Line,
                              edge.InTree ? theme.TreeLineWidth : theme.LineWidth, style});
            items.Items.push_back({TPictureItem::TKind::Line, pen, i, edge.ToIndex, 0, {}});
        }
    }
    // The labels over every line, so that no later line crosses one.
    TWeightTexts weights(items, canvas, place);
    std::size_t label = 0;
    for (int i = 0; i < graph.Count(); ++i)
        for (const TEdge& edge : graph.Node(i)->Edges) {
            const std::int32_t text = weights.Of(edge.Weight);
            items.Items.push_back(
                {TPictureItem::TKind::Label, 0, i, edge.ToIndex, text,
                 spread
                     ? corners[label]
                     : weights.CornerAt(
                           LabelAnchor(CentreOf(items, i), CentreOf(items, edge.ToIndex)), text)});
            ++label;
        }
    AddVertexItems(items, canvas, place, graph);
    PaintMadeItems(canvas, std::move(items), nullptr, spread ? nullptr : layer);

    canvas.Pen.Color = Qt::black;
    canvas.Pen.Width = 1;
    canvas.BrushColor = brush;
    canvas.Font = font;
    canvas.TextColor = Qt::black;
}

} // namespace

// A size of 0 or less leaves the font alone, both size and weight, as QFont takes only positive
// point sizes. The colour is set in either case.
void UseThemeText(TCanvas& canvas, const TPictureTheme& theme) {
    if (theme.TextPoints > 0) {
        canvas.Font.setPointSize(theme.TextPoints);
        canvas.Font.setBold(true);
    }
    canvas.TextColor = theme.Text;
}

// Measures with the font the canvas has now, so for a themed picture the caller applies
// UseThemeText first.
std::vector<QPoint> WeightLabelCorners(const TCanvas& canvas, const TGraphList& graph,
                                       std::int32_t nodeRadius, bool spread) {
    return LabelCorners(canvas, TTextPlacement(canvas), graph, nodeRadius, spread);
}

void PaintWindowPicture(TCanvas& canvas, const TGraphList& graph, std::int32_t nodeRadius,
                        const TReasoningFrame* frame, const std::vector<TEntryRef>& dashed,
                        const TPictureTheme* theme, TPictureLayer* layer) {
    if (theme == nullptr || theme->Classic()) {
        PaintClassicGraph(canvas, graph, nodeRadius, dashed, layer);
    } else {
        if (theme->Ground) {
            // The brush is put back before the graph is painted, since discs and label boxes
            // without a colour of their own fall back to it. The ground is filled here, so an
            // empty graph shows it too.
            const QColor brush = canvas.BrushColor;
            canvas.BrushColor = *theme->Ground;
            canvas.FillRect(QRect(0, 0, DrawingAreaSize, DrawingAreaSize));
            canvas.BrushColor = brush;
        }
        PaintThemedGraph(canvas, graph, nodeRadius, *theme, dashed, layer);
    }
    // Goes straight to the canvas after the graph, so what the layer is given holds the graph
    // alone.
    if (frame)
        PaintReasoning(canvas, graph, nodeRadius, *frame, theme);
}
