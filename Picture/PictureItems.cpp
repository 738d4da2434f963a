/*
 * Works out which items of a picture are hidden under later ones and paints the rest in order.
 * CoveredItems walks from the last item to the first with a TCoverage map, testing each item
 * against what later ones are sure to cover before adding the item's own sure part. The map
 * answers from live cells or, once frozen, from a table of sums that is quicker to ask but knows
 * nothing added since. The flags, one per item by index, go to PaintItems, which walks forward and
 * joins lines into runs. A doubtful item counts as visible, which costs time but keeps the pixels.
 */
#include "Picture/PictureItems.h"

#include "Utility/UGeometry.h"

#include <QLine>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

std::int32_t TPictureItems::AddText(const QString& text, int width) {
    Texts.push_back(text);
    TextWidths.push_back(width);
    return static_cast<std::int32_t>(Texts.size() - 1);
}

// Looks the pen up by value, so lines with equal pens share an index and PaintItems can join them
// into one run. The index is a byte, which gives room for 256 different pens, 0 to 255.
std::uint8_t TPictureItems::AddPen(const TCanvas::TPen& pen) {
    for (std::size_t i = 0; i < Pens.size(); ++i)
        if (Pens[i] == pen)
            return static_cast<std::uint8_t>(i);
    Pens.push_back(pen);
    return static_cast<std::uint8_t>(Pens.size() - 1);
}

namespace {

// The picture's pixels that items painted later cover for certain, one
// byte each.
class TCoverage {
public:
    // Cells lie row by row, 0 for open and 1 for covered. Freeze adds them up as numbers, so no
    // other value may be stored.
    explicit TCoverage(QSize size)
        : width_(size.width()), height_(size.height()),
          cells_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0) {}

    // A box from (left, top) to (right, bottom), both included, taken in
    // 64 bits: boxes far off the picture may reach past the 32-bit range.
    struct TBox {
        std::int64_t left, top, right, bottom;
    };
    static TBox Around(QPoint c, int half) {
        return {std::int64_t{c.x()} - half, std::int64_t{c.y()} - half, std::int64_t{c.x()} + half,
                std::int64_t{c.y()} + half};
    }
    // The far edges take - 1 because both ends are included: corner (10, 20), width 30 and height
    // 12 give 10 to 39 by 20 to 31, and with grow 6 they give 4 to 45 by 14 to 37.
    static TBox Of(QPoint corner, int width, int height, int grow = 0) {
        return {std::int64_t{corner.x()} - grow, std::int64_t{corner.y()} - grow,
                std::int64_t{corner.x()} + width - 1 + grow,
                std::int64_t{corner.y()} + height - 1 + grow};
    }

    // Every pixel of the box (clipped to the picture) is covered.
    bool Covers(const TBox& box) const {
        // A box wholly off the picture clips to an empty one, the loop does not run and the answer
        // is true: what cannot be seen counts as covered.
        const TBox in = Clip(box);
        for (std::int64_t y = in.top; y <= in.bottom; ++y)
            if (std::memchr(Row(y) + in.left, 0, static_cast<std::size_t>(in.right - in.left + 1)))
                return false;
        return true;
    }

    void Cover(const TBox& box) {
        // Cells go from 0 to 1 and never back, which keeps a yes from the frozen table valid after
        // more boxes are added.
        const TBox in = Clip(box);
        for (std::int64_t y = in.top; y <= in.bottom; ++y)
            std::memset(Row(y) + in.left, 1, static_cast<std::size_t>(in.right - in.left + 1));
    }

    // Every pixel within `reach` of the segment from a to b, across its
    // run and past its ends, is covered: a wider band than the pen paints.
    bool CoversLine(QPoint a, QPoint b, int reach) const {
        // Walking the longer axis lets the other coordinate move by at most one pixel a step, so
        // the band has no gaps. A steep line is passed with x and y exchanged, and the flag tells
        // CoversRun to index the cells accordingly.
        const std::int64_t dx = std::int64_t{b.x()} - a.x();
        const std::int64_t dy = std::int64_t{b.y()} - a.y();
        if (std::llabs(dx) >= std::llabs(dy))
            return CoversRun(a.x(), a.y(), b.x(), b.y(), reach, false);
        return CoversRun(a.y(), a.x(), b.y(), b.x(), reach, true);
    }

    // Keeps the pixels covered now, for quick questions later: what is
    // covered now stays covered.
    void Freeze() {
        // One extra row and column of zeros spare boxes at the left or top edge a special case.
        // Entry (x + 1, y + 1) counts the covered cells from (0, 0) to (x, y): this row's count so
        // far plus the entry above.
        const std::size_t w = static_cast<std::size_t>(width_) + 1;
        sums_.assign(w * (static_cast<std::size_t>(height_) + 1), 0);
        for (int y = 0; y < height_; ++y) {
            std::int32_t row = 0;
            for (int x = 0; x < width_; ++x) {
                row += Row(y)[x];
                sums_[(static_cast<std::size_t>(y) + 1) * w + static_cast<std::size_t>(x) + 1] =
                    sums_[static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x) + 1] + row;
            }
        }
    }
    bool Frozen() const { return !sums_.empty(); }

    // Every pixel of the box was covered when frozen.
    bool FrozenCovers(const TBox& box) const {
        const TBox in = Clip(box);
        // Must come before the lookups, as the edges of an empty box can lie outside the table.
        if (in.bottom < in.top)
            return true;
        const std::size_t w = static_cast<std::size_t>(width_) + 1;
        const auto at = [&](std::int64_t x, std::int64_t y) {
            return sums_[static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x)];
        };
        // Four corner counts give the covered cells inside. For the box 2 to 4 by 1 to 2 these are
        // (5, 3) less (2, 3) less (5, 1) plus (2, 1); the box is covered when the result equals
        // its area, 3 * 2 = 6.
        const std::int64_t inside = at(in.right + 1, in.bottom + 1) - at(in.left, in.bottom + 1) -
                                    at(in.right + 1, in.top) + at(in.left, in.top);
        return inside == (in.right - in.left + 1) * (in.bottom - in.top + 1);
    }

    // CoversLine's band was covered when frozen, asked of boxes along it.
    bool FrozenCoversLine(QPoint a, QPoint b, int reach) const {
        std::int64_t u1 = a.x(), v1 = a.y(), u2 = b.x(), v2 = b.y();
        // Equal lengths stay unswapped, as in CoversLine, so both walk the same axis and the boxes
        // below enclose the very band that CoversRun checks.
        const bool swapped = std::llabs(u2 - u1) < std::llabs(v2 - v1);
        if (swapped) {
            std::swap(u1, v1);
            std::swap(u2, v2);
        }
        if (u1 > u2) {
            std::swap(u1, u2);
            std::swap(v1, v2);
        }
        const std::int64_t majorSize = swapped ? height_ : width_;
        const std::int64_t from = std::max<std::int64_t>(u1 - reach, 0);
        const std::int64_t to = std::min<std::int64_t>(u2 + reach, majorSize - 1);
        const std::int64_t du = u2 - u1;
        // Past the ends the line goes on flat at the end's coordinate. When du is 0 both ends are
        // one point, since u is the longer axis, and the division must be skipped.
        const auto minor = [&](std::int64_t u) {
            const std::int64_t along = std::clamp(u, u1, u2);
            return du == 0 ? v1 : v1 + (v2 - v1) * (along - u1) / du;
        };
        // The band's whole box first: in a full picture that settles it.
        const TBox whole{u1 - reach, std::min(v1, v2) - reach, u2 + reach,
                         std::max(v1, v2) + reach};
        if (FrozenCovers(swapped ? TBox{whole.top, whole.left, whole.bottom, whole.right} : whole))
            return true;
        constexpr std::int64_t Step = 8;
        for (std::int64_t u = from; u <= to; u += Step) {
            // The minor coordinate moves one way along the line, so its values at a piece's two
            // ends bound those between. For (0, 0) to (80, 40) with reach 2, the first piece is u
            // 0 to 7, v goes from 0 to 3 and the box spans -2 to 5. That is more than the band, so
            // a yes is certain but a no is not final.
            const std::int64_t end = std::min(u + Step - 1, to);
            const std::int64_t va = minor(u);
            const std::int64_t vb = minor(end);
            const std::int64_t low = std::min(va, vb) - reach;
            const std::int64_t high = std::max(va, vb) + reach;
            const TBox box = swapped ? TBox{low, u, high, end} : TBox{u, low, end, high};
            if (!FrozenCovers(box))
                return false;
        }
        return true;
    }

private:
    // Empty (bottom < top) when the box misses the picture.
    TBox Clip(const TBox& box) const {
        TBox in{std::max<std::int64_t>(box.left, 0), std::max<std::int64_t>(box.top, 0),
                std::min<std::int64_t>(box.right, width_ - 1),
                std::min<std::int64_t>(box.bottom, height_ - 1)};
        // A miss to the left or right is turned into an empty row range too, so callers need to
        // look at the rows alone.
        if (in.right < in.left)
            in.bottom = in.top - 1;
        return in;
    }
    const unsigned char* Row(std::int64_t y) const {
        return cells_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    }
    unsigned char* Row(std::int64_t y) {
        return cells_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    }

    // Along the major axis u from u1 to u2, the minor coordinate v going
    // from v1 to v2; `swapped`: u is y.
    bool CoversRun(std::int64_t u1, std::int64_t v1, std::int64_t u2, std::int64_t v2, int reach,
                   bool swapped) const {
        // std::clamp below needs its lower bound first, so the ends are put in order together with
        // their minor coordinates.
        if (u1 > u2) {
            std::swap(u1, u2);
            std::swap(v1, v2);
        }
        const std::int64_t majorSize = swapped ? height_ : width_;
        const std::int64_t minorSize = swapped ? width_ : height_;
        const std::int64_t from = std::max<std::int64_t>(u1 - reach, 0);
        const std::int64_t to = std::min<std::int64_t>(u2 + reach, majorSize - 1);
        const std::int64_t du = u2 - u1;
        for (std::int64_t u = from; u <= to; ++u) {
            const std::int64_t along = std::clamp(u, u1, u2);
            // From (0, 0) to (10, 4) at u = 5 this gives v = 4 * 5 / 10 = 2, and with reach 2 the
            // cells 0 to 4 are checked.
            const std::int64_t v = du == 0 ? v1 : v1 + (v2 - v1) * (along - u1) / du;
            const std::int64_t low = std::max<std::int64_t>(v - reach, 0);
            const std::int64_t high = std::min<std::int64_t>(v + reach, minorSize - 1);
            for (std::int64_t w = low; w <= high; ++w)
                if (!(swapped ? Row(u)[w] : Row(w)[u]))
                    return false;
        }
        return true;
    }

    int width_;
    int height_;
    std::vector<unsigned char> cells_;
    // Sums of the frozen cells above and left of each corner, once frozen.
    std::vector<std::int32_t> sums_;
};

} // namespace

std::vector<bool> CoveredItems(const TCanvas& canvas, const TPictureItems& items,
                               const std::vector<bool>* absent) {
    std::vector<bool> covered(items.Items.size(), false);
    const std::optional<int> ratio = canvas.WholeRatio();
    // Returning the flags all false leaves nothing out, which is right whatever the canvas does.
    if (!ratio || canvas.Clipped() || items.LabelBrush.alpha() != 255 ||
        items.VertexBrush.alpha() != 255 || items.TextHeight <= 0)
        return covered;
    // How far letters may reach out of their box, unless the canvas knows
    // that a text's stay in it: half a line all round, far past any font's
    // overhang.
    const int reach = items.TextHeight / 2;
    // One answer per text, shared by the items that use it: -1 not asked yet, 0 letters may reach
    // out, 1 they stay inside.
    std::vector<signed char> keepsInBox(items.Texts.size(), -1);
    const auto textArea = [&](const TPictureItem& item) {
        signed char& known = keepsInBox[static_cast<std::size_t>(item.Text)];
        const int width = items.TextWidths[static_cast<std::size_t>(item.Text)];
        if (known < 0)
            known = canvas.TextKeepsInBox(items.Texts[static_cast<std::size_t>(item.Text)], width,
                                          items.TextHeight)
                        ? 1
                        : 0;
        return TCoverage::Of(item.Corner, width, items.TextHeight, known ? 0 : reach);
    };
    // What a text is sure to cover is its bare box. Letters reaching past it may need covering, as
    // in textArea, but are not counted as covering anything.
    const auto textBox = [&](const TPictureItem& item) {
        return TCoverage::Of(item.Corner, items.TextWidths[static_cast<std::size_t>(item.Text)],
                             items.TextHeight);
    };
    TCoverage coverage(canvas.Size());
    const int r = items.NodeRadius;
    // Well inside the disc's fill.
    const int inner = r >= 4 ? static_cast<int>(r / 1.5) - 1 : -1;
    // Going backwards, the map holds just the later items when item k is asked about.
    for (std::size_t k = items.Items.size(); k-- > 0;) {
        if (absent && (*absent)[k])
            continue;
        const TPictureItem& item = items.Items[k];
        // The vertices come last in a picture of many: what they cover is
        // asked of them first, at once.
        if (item.Kind != TPictureItem::TKind::Vertex && !coverage.Frozen())
            coverage.Freeze();
        switch (item.Kind) {
        case TPictureItem::TKind::Line: {
            const QPoint a = items.Centres[static_cast<std::size_t>(item.From)];
            const QPoint b = items.Centres[static_cast<std::size_t>(item.To)];
            const int reach = items.Pens[item.Pen].Width + 1;
            // The frozen table is asked first because it is quick; the live cells then also see
            // labels added after the freeze. Lines add no coverage themselves.
            covered[k] = coverage.FrozenCoversLine(a, b, reach) || coverage.CoversLine(a, b, reach);
            break;
        }
        case TPictureItem::TKind::Label: {
            const TCoverage::TBox area = textArea(item);
            // The area contains the label's own box, so a yes here means that there is nothing new
            // to add to the map.
            if (coverage.FrozenCovers(area)) {
                covered[k] = true;
                break;
            }
            covered[k] = coverage.Covers(area);
            coverage.Cover(textBox(item));
            break;
        }
        case TPictureItem::TKind::Vertex: {
            const QPoint c = items.Centres[static_cast<std::size_t>(item.From)];
            // Asked before the vertex adds its own disc and name box, or it would help to hide
            // itself.
            covered[k] = coverage.Covers(TCoverage::Around(c, r + items.VertexPen.Width + 1)) &&
                         coverage.Covers(textArea(item));
            if (items.NameBrush.alpha() == 255)
                coverage.Cover(textBox(item));
            if (inner >= 0)
                coverage.Cover(TCoverage::Around(c, inner));
            break;
        }
        }
    }
    return covered;
}

void PaintItems(TCanvas& canvas, const TPictureItems& items, const std::vector<bool>* leaveOut) {
    if (items.Items.empty())
        return;
    // Pen, brush, font and text colour are saved here and put back at the end; a new early return
    // between the two would leave the canvas changed.
    const TCanvas::Session session(canvas);
    const TCanvas::TPen pen = canvas.Pen;
    const QColor brush = canvas.BrushColor;
    const QFont font = canvas.Font;
    const QColor textColor = canvas.TextColor;
    canvas.Font = items.Font;
    canvas.TextColor = items.TextColor;

    std::vector<QLine> run;
    int runPen = -1;
    // Draws the gathered lines in runPen. With no lines gathered it returns first, so the starting
    // value -1 is not used as an index.
    const auto flush = [&] {
        if (run.empty())
            return;
        canvas.Pen = items.Pens[static_cast<std::size_t>(runPen)];
        canvas.Lines(run.data(), static_cast<int>(run.size()));
        run.clear();
    };
    const int r = items.NodeRadius;
    for (std::size_t k = 0; k < items.Items.size(); ++k) {
        if (leaveOut && (*leaveOut)[k])
            continue;
        const TPictureItem& item = items.Items[k];
        if (item.Kind == TPictureItem::TKind::Line) {
            // Flushing comes before runPen changes, because the waiting lines belong to the old
            // pen. Items left out are skipped earlier and so do not break a run: two lines with a
            // hidden label between them still go together.
            if (item.Pen != runPen)
                flush();
            runPen = item.Pen;
            run.emplace_back(items.Centres[static_cast<std::size_t>(item.From)],
                             items.Centres[static_cast<std::size_t>(item.To)]);
            continue;
        }
        // The lines gathered so far lie under this label or vertex and must reach the canvas
        // before it.
        flush();
        const QString& text = items.Texts[static_cast<std::size_t>(item.Text)];
        if (item.Kind == TPictureItem::TKind::Label) {
            canvas.BrushColor = items.LabelBrush;
        } else {
            const QPoint c = items.Centres[static_cast<std::size_t>(item.From)];
            canvas.Pen = items.VertexPen;
            canvas.BrushColor = items.VertexBrush;
            // The sums are made in 64 bits and then clamped, as a centre near the 32-bit limit
            // plus or minus r would overflow.
            canvas.Ellipse(Clamp32(std::int64_t{c.x()} - r), Clamp32(std::int64_t{c.y()} - r),
                           Clamp32(std::int64_t{c.x()} + r), Clamp32(std::int64_t{c.y()} + r));
            canvas.BrushColor = items.NameBrush;
        }
        canvas.TextOut(item.Corner.x(), item.Corner.y(), text);
    }
    // Lines that end the list have no later item to flush them.
    flush();
    canvas.Pen = pen;
    canvas.BrushColor = brush;
    canvas.Font = font;
    canvas.TextColor = textColor;
}
