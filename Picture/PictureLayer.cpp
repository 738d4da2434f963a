/*
 * Speeds up repainting while a vertex moves by keeping the lines and labels that do not touch it
 * as a ready image. Beside each layer image lies an order image whose pixels hold the number of
 * the item painted there, so two layers can be merged pixel by pixel with the later item winning.
 * Start switches this on and Stop drops it all; in between, Paint reuses the kept layer if
 * StillKept agrees, rebuilds it through Keep if Layerable allows, and otherwise paints the items
 * directly. Vertices go over the merged frame each time.
 */
#include "Picture/PictureLayer.h"

#include "Utility/UGeometry.h"

#include <QColor>

#include <algorithm>
#include <utility>
#include <cstdint>

namespace {

// Painting-order numbers fit the 24 bits of a pixel's colour.
constexpr std::size_t MostItems = (std::size_t{1} << 24) - 1;

// Numbers start at 1, so that 0 can mean that nothing was painted. Item 299 becomes 300, or
// 0x00012C, which is red 0, green 1, blue 44.
QColor OrderColour(std::size_t k) {
    const auto n = static_cast<std::uint32_t>(k + 1);
    return QColor::fromRgb(static_cast<int>((n >> 16) & 0xFF), static_cast<int>((n >> 8) & 0xFF),
                           static_cast<int>(n & 0xFF));
}

// The ratio is copied so that a canvas on the new image scales coordinates as on the picture. The
// pixels are not set here; they must be filled before they are read.
QImage SameAs(const QImage& picture) {
    QImage image(picture.size(), QImage::Format_RGB32);
    image.setDevicePixelRatio(picture.devicePixelRatio());
    return image;
}

} // namespace

// Has to cover the same pixels as PaintItems with the same `leaveOut`, as the merge trusts the
// number to tell whose colour lies in the twin image. Hence the same pens with just the colour
// changed, and a filled box in place of a label's letters.
void PaintItemOrder(TCanvas& canvas, const TPictureItems& items,
                    const std::vector<bool>* leaveOut) {
    if (items.Items.empty())
        return;
    const TCanvas::Session session(canvas);
    const TCanvas::TPen pen = canvas.Pen;
    const QColor brush = canvas.BrushColor;
    const int r = items.NodeRadius;
    for (std::size_t k = 0; k < items.Items.size(); ++k) {
        if (leaveOut && (*leaveOut)[k])
            continue;
        const TPictureItem& item = items.Items[k];
        const QColor colour = OrderColour(k);
        if (item.Kind == TPictureItem::TKind::Line) {
            canvas.Pen = items.Pens[item.Pen];
            canvas.Pen.Color = colour;
            const QLine line(items.Centres[static_cast<std::size_t>(item.From)],
                             items.Centres[static_cast<std::size_t>(item.To)]);
            canvas.Lines(&line, 1);
            continue;
        }
        if (item.Kind == TPictureItem::TKind::Vertex) {
            const QPoint c = items.Centres[static_cast<std::size_t>(item.From)];
            canvas.Pen = items.VertexPen;
            canvas.Pen.Color = colour;
            canvas.BrushColor = colour;
            canvas.Ellipse(Clamp32(std::int64_t{c.x()} - r), Clamp32(std::int64_t{c.y()} - r),
                           Clamp32(std::int64_t{c.x()} + r), Clamp32(std::int64_t{c.y()} + r));
        }
        // As TextOut leaves a box wholly off the picture alone (and a box
        // past the right or bottom edge is not made, its far side could
        // pass the 32-bit range).
        if (item.Corner.x() >= canvas.Size().width() || item.Corner.y() >= canvas.Size().height())
            continue;
        canvas.BrushColor = colour;
        const QRect box = items.TextBox(item);
        if (box.intersects(QRect(QPoint(0, 0), canvas.Size())))
            canvas.FillRect(box);
    }
    canvas.Pen = pen;
    canvas.BrushColor = brush;
}

// Counts back over the vertices at the end of the list. The result is the list's size when the
// last item is no vertex, and 0 when the list holds nothing else.
std::size_t TPictureLayer::FirstVertex(const TPictureItems& items) {
    std::size_t first = items.Items.size();
    while (first > 0 && items.Items[first - 1].Kind == TPictureItem::TKind::Vertex)
        --first;
    return first;
}

void TPictureLayer::Start(std::optional<int> moving) {
    // Repeating the call for the same vertex keeps the layer; a change drops it, since other items
    // then count as moving.
    if (on_ && moving_ == moving)
        return;
    on_ = true;
    moving_ = moving;
    kept_.reset();
}

void TPictureLayer::Stop() {
    on_ = false;
    layered_ = false;
    moving_.reset();
    kept_.reset();
    last_.reset();
    // The canvases were made on the images below, so they go first.
    stillCanvas_.reset();
    stillOrderCanvas_.reset();
    movedCanvas_.reset();
    movedOrderCanvas_.reset();
    still_ = stillOrder_ = moved_ = movedOrder_ = frame_ = QImage();
}

bool TPictureLayer::Layerable(const TCanvas& canvas, const TPictureItems& items) const {
    // The merge takes each pixel whole from one source and blends nothing, so pens and brushes
    // must be opaque. The size limit keeps the order numbers within a pixel's colour.
    if (!canvas.Image() || !canvas.WholeRatio() || canvas.Clipped() ||
        items.Items.size() > MostItems || items.LabelBrush.alpha() != 255 ||
        items.VertexBrush.alpha() != 255 || items.VertexPen.Color.alpha() != 255)
        return false;
    if (std::any_of(items.Pens.begin(), items.Pens.end(),
                    [](const TCanvas::TPen& pen) { return pen.Color.alpha() != 255; }))
        return false;
    // The vertices come last, after every line and label.
    const std::size_t first = FirstVertex(items);
    if (std::any_of(
            items.Items.begin() + static_cast<std::ptrdiff_t>(first), items.Items.end(),
            [](const TPictureItem& item) { return item.Kind != TPictureItem::TKind::Vertex; }))
        return false;
    // A label's letters must stay on its box, which is then all it covers.
    if (canvas.Font != items.Font)
        return false;
    // Marking the texts first means each one is asked about once, however many labels share it.
    // Names of the vertices at the end are not asked about, as they are painted outside the
    // layers.
    std::vector<bool> labelText(items.Texts.size(), false);
    for (std::size_t i = 0; i < first; ++i)
        if (items.Items[i].Kind == TPictureItem::TKind::Label)
            labelText[static_cast<std::size_t>(items.Items[i].Text)] = true;
    for (std::size_t t = 0; t < items.Texts.size(); ++t)
        if (labelText[t] && items.TextWidths[t] > 0 &&
            !canvas.TextKeepsInBox(items.Texts[t], items.TextWidths[t], items.TextHeight))
            return false;
    return true;
}

// Reads the canvas's image without a check, so the caller must have made sure that there is one.
bool TPictureLayer::StillKept(const TCanvas& canvas, const TPictureItems& items) const {
    if (!kept_)
        return false;
    const TKept& k = *kept_;
    const QImage& picture = *canvas.Image();
    if (k.canvas != &canvas || k.size != picture.size() || k.ratio != picture.devicePixelRatio() ||
        k.moving != moving_ || k.items.size() != items.Items.size() ||
        k.centres.size() != items.Centres.size() || k.pens != items.Pens ||
        k.texts != items.Texts || k.font != items.Font || k.textColor != items.TextColor ||
        k.labelBrush != items.LabelBrush || k.vertexBrush != items.VertexBrush ||
        k.nameBrush != items.NameBrush || k.vertexPen != items.VertexPen ||
        k.nodeRadius != items.NodeRadius)
        return false;
    // The moving vertex's centre is expected to differ; another one that moved makes the kept
    // image stale.
    for (std::size_t i = 0; i < k.centres.size(); ++i)
        if ((!moving_ || static_cast<int>(i) != *moving_) && k.centres[i] != items.Centres[i])
            return false;
    for (std::size_t i = 0; i < k.items.size(); ++i) {
        const TPictureItem& was = k.items[i];
        // For items at the moving vertex the kind and both ends are enough, since they are painted
        // afresh each frame. Corner, pen and text may change.
        const TPictureItem& is = items.Items[i];
        // The moving vertex's items may stand elsewhere; the rest as kept.
        if (Touches(is) ? (was.Kind != is.Kind || was.From != is.From || was.To != is.To)
                        : !(was == is))
            return false;
    }
    return true;
}

// Builds the kept layer and the canvases for later frames. moved_ and movedOrder_ stay unfilled
// here, because Paint clears them before drawing on them.
void TPictureLayer::Keep(const TCanvas& canvas, const TPictureItems& items) {
    const QImage& picture = *canvas.Image();
    still_ = SameAs(picture);
    still_.fill(Qt::white);
    stillOrder_ = SameAs(picture);
    stillOrder_.fill(0);
    moved_ = SameAs(picture);
    movedOrder_ = SameAs(picture);
    frame_ = SameAs(picture);
    // Kept: the lines and labels that do not touch the moving vertex.
    const std::size_t first = FirstVertex(items);
    // The flags start as true, so the vertices at the end count as moving and stay out of the
    // layer.
    std::vector<bool> moving(items.Items.size(), true);
    for (std::size_t i = 0; i < first; ++i)
        moving[i] = Touches(items.Items[i]);
    // Canvases of their own, kept with their measures and text tiles.
    const std::pair<QImage*, std::optional<TCanvas>*> canvases[] = {
        {&still_, &stillCanvas_},
        {&stillOrder_, &stillOrderCanvas_},
        {&moved_, &movedCanvas_},
        {&movedOrder_, &movedOrderCanvas_}};
    for (const auto& [image, made] : canvases) {
        made->emplace(*image);
        (*made)->Font = items.Font;
    }
    // Moving items are passed as absent so that they hide nothing: a kept line under a moving
    // label must be in the image for when the label leaves it.
    std::vector<bool> leaveOut = CoveredItems(*stillCanvas_, items, &moving);
    // Absent items come back as not covered, so they have to be marked here or they would be
    // painted into the kept layer.
    for (std::size_t i = 0; i < leaveOut.size(); ++i)
        leaveOut[i] = leaveOut[i] || moving[i];
    // Both images get the same flags, or numbers and colours would disagree.
    PaintItems(*stillCanvas_, items, &leaveOut);
    PaintItemOrder(*stillOrderCanvas_, items, &leaveOut);
    // Copies of the items go with the layer for StillKept to compare the next frame with.
    kept_ = TKept{&canvas,          picture.size(),    picture.devicePixelRatio(),
                  items.Items,      items.Centres,     items.Pens,
                  items.Texts,      items.Font,        items.TextColor,
                  items.LabelBrush, items.VertexBrush, items.NameBrush,
                  items.VertexPen,  items.NodeRadius,  moving_};
}

void TPictureLayer::Paint(TCanvas& canvas, TPictureItems&& made) {
    last_ = std::move(made);
    const TPictureItems& items = *last_;
    // What was kept was made from items that could be layered, with the
    // same texts, pens and picture.
    const bool stillKept =
        on_ && kept_ && canvas.Image() && !canvas.Clipped() && StillKept(canvas, items);
    // Layerable looks at the texts again and is skipped when the kept layer still holds.
    layered_ = stillKept || (on_ && Layerable(canvas, items));
    if (!layered_) {
        const std::vector<bool> covered = CoveredItems(canvas, items);
        PaintItems(canvas, items, &covered);
        return;
    }
    if (!stillKept)
        Keep(canvas, items);
    const TCanvas::Session session(canvas);
    const std::size_t first = FirstVertex(items);
    // Painted each frame: the moving vertex's lines and labels into the
    // layer; the vertices, last of all, straight over the picture.
    std::vector<bool> still(items.Items.size(), true);
    bool anyMoving = false;
    for (std::size_t i = 0; i < first; ++i) {
        still[i] = !Touches(items.Items[i]);
        anyMoving = anyMoving || !still[i];
    }
    // With nothing moving these images may hold old or unset pixels; the merge then takes m as 0
    // and does not read their colours.
    if (anyMoving) {
        moved_.fill(Qt::white);
        movedOrder_.fill(0);
        PaintItems(*movedCanvas_, items, &still);
        PaintItemOrder(*movedOrderCanvas_, items, &still);
    }
    // Each pixel from the later of the two, or the canvas's own where
    // neither paints.
    const QImage& picture = *canvas.Image();
    QImage converted;
    // The merge reads 32-bit pixels, so a picture in another format is copied over first. A null
    // `converted` means that no copy was needed.
    if (picture.format() != QImage::Format_RGB32)
        converted = picture.convertToFormat(QImage::Format_RGB32);
    const QImage& under = converted.isNull() ? picture : converted;
    const int width = frame_.width();
    for (int y = 0; y < frame_.height(); ++y) {
        const auto* base = reinterpret_cast<const QRgb*>(under.constScanLine(y));
        const auto* kept = reinterpret_cast<const QRgb*>(still_.constScanLine(y));
        const auto* keptOrder = reinterpret_cast<const QRgb*>(stillOrder_.constScanLine(y));
        const auto* moved = reinterpret_cast<const QRgb*>(moved_.constScanLine(y));
        const auto* movedOrder = reinterpret_cast<const QRgb*>(movedOrder_.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(frame_.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // The mask drops the top byte, which is no part of the number.
            const QRgb s = keptOrder[x] & 0xFFFFFF;
            const QRgb m = anyMoving ? movedOrder[x] & 0xFFFFFF : 0;
            // With s = 12 and m = 30 the moving item lies on top and its colour is taken; with s =
            // 40 and m = 30 the kept one is. Both layers number by place in the whole list and
            // share no item, so they tie only at 0, where the canvas shows through, made opaque.
            out[x] = m > s ? moved[x] : s != 0 ? kept[x] : base[x] | 0xFF000000;
        }
    }
    canvas.DrawImage(frame_);
    // Of many vertices, those that later ones cover are left out.
    std::vector<bool> lines(items.Items.size(), true);
    std::fill(lines.begin() + static_cast<std::ptrdiff_t>(first), lines.end(), false);
    // The map costs a pass over the picture's cells, so it is used from 2001 vertices on. Lines
    // and labels are passed as absent because they are in the frame already.
    std::vector<bool> leaveOut =
        items.Items.size() - first > 2000 ? CoveredItems(canvas, items, &lines) : lines;
    // CoveredItems reports absent items as false; unmarked, the lines and labels would be painted
    // a second time over the frame.
    for (std::size_t i = 0; i < first; ++i)
        leaveOut[i] = true;
    PaintItems(canvas, items, &leaveOut);
}
