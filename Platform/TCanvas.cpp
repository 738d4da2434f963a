#include "Platform/TCanvas.h"

#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <vector>

TCanvas::TCanvas(QImage& picture)
    : picture_(picture), size_(picture.deviceIndependentSize().toSize()) {}

TCanvas::TCanvas(QPaintDevice& device, QSize size) : picture_(device), size_(size) {}

TCanvas::~TCanvas() = default;

TCanvas::Session::Session(TCanvas& canvas) : canvas_(canvas), opened_(canvas.sessions_++ == 0) {}

TCanvas::Session::~Session() {
    if (--canvas_.sessions_ == 0 && opened_) {
        canvas_.painter_.reset();
        if (canvas_.OnChange)
            canvas_.OnChange();
    }
}

QPainter& TCanvas::Painter() {
    if (!painter_) {
        linePen_.reset();
        painter_.emplace(&picture_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, true);
        if (clip_)
            painter_->setClipRect(*clip_);
    }
    return *painter_;
}

void TCanvas::SetClip(const std::optional<QRect>& clip) {
    clip_ = clip;
    if (painter_) {
        if (clip_)
            painter_->setClipRect(*clip_);
        else
            painter_->setClipping(false);
    }
}

void TCanvas::Done() {
    if (sessions_ > 0)
        return;
    painter_.reset();
    if (OnChange)
        OnChange();
}

void TCanvas::ApplyPen(QPainter& painter) {
    // Lines in a row mostly share their pen: set it only when it changed.
    if (linePen_ && linePen_->Color == Pen.Color && linePen_->Width == Pen.Width &&
        linePen_->Style == Pen.Style)
        return;
    linePen_ = Pen;
    QPen pen(Pen.Color);
    pen.setWidth(Pen.Width);
    // At a fractional ratio a pen of Width x ratio device pixels, aliased,
    // covers one and two pixels by turns along a sloping line; a whole
    // number of device pixels keeps one thickness.
    const qreal ratio = picture_.devicePixelRatio();
    if (ratio != 1.0) {
        pen.setCosmetic(true);
        pen.setWidthF(std::max<qreal>(1, std::round(Pen.Width * ratio)));
    }
    pen.setStyle(Pen.Style);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
}

void TCanvas::FillRect(const QRect& rect) {
    Painter().fillRect(rect, BrushColor);
    Done();
}

void TCanvas::MoveTo(int x, int y) {
    position_ = {x, y};
}

QPointF TCanvas::StrokeOffset() const {
    // An aliased stroke of an odd width covers, at ratio 1, the pixels right
    // of and below its line; at other ratios the pen covers device pixels
    // evenly around it. Moved half a logical pixel down and right, it covers
    // the same logical pixels as at ratio 1.
    const qreal ratio = picture_.devicePixelRatio();
    return ratio == 1.0 ? QPointF() : QPointF(0.5, 0.5);
}

void TCanvas::LineTo(int x, int y) {
    QPainter& painter = Painter();
    ApplyPen(painter);
    const QPointF offset = StrokeOffset();
    if (offset.isNull())
        painter.drawLine(position_, QPoint(x, y));
    else
        painter.drawLine(QPointF(position_) + offset, QPointF(x, y) + offset);
    position_ = {x, y};
    Done();
}

void TCanvas::Lines(const QLine* lines, int count) {
    if (count <= 0)
        return;
    QPainter& painter = Painter();
    ApplyPen(painter);
    const QPointF offset = StrokeOffset();
    if (offset.isNull()) {
        painter.drawLines(lines, count);
    } else {
        std::vector<QLineF> moved;
        moved.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            moved.emplace_back(QPointF(lines[i].p1()) + offset, QPointF(lines[i].p2()) + offset);
        painter.drawLines(moved.data(), count);
    }
    position_ = lines[count - 1].p2();
    Done();
}

const QImage* TCanvas::Image() const {
    return picture_.devType() == QInternal::Image ? static_cast<const QImage*>(&picture_) : nullptr;
}

void TCanvas::DrawImage(const QImage& image) {
    Painter().drawImage(QPoint(0, 0), image);
    Done();
}

std::optional<int> TCanvas::WholeRatio() const {
    if (picture_.devType() != QInternal::Image)
        return std::nullopt;
    const qreal ratio = picture_.devicePixelRatio();
    if (ratio < 1 || ratio != std::round(ratio))
        return std::nullopt;
    return static_cast<int>(ratio);
}

namespace {

// Whether the box from (x1, y1) to (x2, y2), corners in any order, misses
// the picture. Taken in 64 bits: a box far off the picture may sit at the
// ends of the 32-bit range.
bool OffPicture(QSize picture, long long x1, long long y1, long long x2, long long y2) {
    return std::max(x1, x2) < 0 || std::max(y1, y2) < 0 || std::min(x1, x2) >= picture.width() ||
           std::min(y1, y2) >= picture.height();
}

} // namespace

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    if (OffPicture(size_, x1, y1, x2, y2))
        return;
    QPainter& painter = Painter();
    ApplyPen(painter);
    painter.setBrush(BrushColor);
    // An aliased outline of a w x h rectangle covers w + 1 columns and h + 1
    // rows, so the circle runs from x1 to x2 and y1 to y2, both included, and
    // is centred on the middle of the box.
    const QRect box(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
    const QPointF offset = StrokeOffset();
    if (offset.isNull())
        painter.drawEllipse(box);
    else
        painter.drawEllipse(QRectF(box).translated(offset));
    Done();
}

const QFontMetrics& TCanvas::Metrics() const {
    // Measured for the picture, the device that the text is drawn on.
    if (!measures_ || measures_->font != Font)
        measures_.emplace(
            TMeasures{Font, QFontMetrics(Font, &picture_), QString(), 0, {}, {}, {}, {}, {}, {}});
    return measures_->metrics;
}

int TCanvas::TextWidth(const QString& text) const {
    const QFontMetrics& metrics = Metrics();
    // Kept from the start: the empty text, 0 wide.
    if (measures_->lastText != text) {
        // Every text's width is kept too: a picture repeats its weights.
        QHash<QString, int>& widths = measures_->widths;
        const auto found = widths.constFind(text);
        if (found != widths.constEnd()) {
            measures_->lastWidth = *found;
        } else {
            if (widths.size() >= 1 << 16)
                widths.clear();
            measures_->lastWidth = *widths.insert(text, metrics.horizontalAdvance(text));
        }
        measures_->lastText = text;
    }
    return measures_->lastWidth;
}

QRect TCanvas::TextRect(int x, int y, const QString& text) const {
    return QRect(x, y, TextWidth(text), Metrics().height());
}

void TCanvas::TextOut(int x, int y, const QString& text) {
    const int width = TextWidth(text);
    const int height = Metrics().height();
    if (OffPicture(size_, x, y, x + static_cast<long long>(width),
                   y + static_cast<long long>(height)))
        return;
    QPainter& painter = Painter();
    if (const QImage* tile = Tile(text, width, height)) {
        // The very pixels that the box and the letters give, made once.
        painter.drawImage(QPoint(x, y), *tile);
        Done();
        return;
    }
    const QRect box(x, y, width, height);
    painter.fillRect(box, BrushColor);
    painter.setPen(TextColor);
    linePen_.reset();
    if (picture_.devType() == QInternal::Image) {
        DrawGlyphs(painter, text, QPoint(x, y), box);
    } else {
        painter.setFont(Font);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    }
    Done();
}

void TCanvas::DrawGlyphs(QPainter& painter, const QString& text, QPoint at,
                         const QRect& box) const {
    // The same glyphs at the same places as drawText's, without laying the
    // text out again; clipped to the box when the line overflows it, as
    // drawText clips.
    const TTextGlyphs& glyphs = Glyphs(text);
    if (glyphs.Overflows) {
        painter.save();
        painter.setClipRect(box, Qt::IntersectClip);
    }
    for (const QGlyphRun& run : glyphs.Runs)
        painter.drawGlyphRun(QPointF(at), run);
    if (glyphs.Overflows)
        painter.restore();
}

bool TCanvas::TextKeepsInBox(const QString& text, int width, int height) const {
    const std::optional<int> ratio = WholeRatio();
    if (!ratio || width <= 0 || height <= 0)
        return false;
    Metrics();
    QHash<QString, bool>& known = measures_->inBox;
    const auto found = known.constFind(text);
    if (found != known.constEnd())
        return *found;
    if (known.size() >= 4096)
        return false;
    // Black letters on white with a margin all round: any ink in the margin
    // changes a pixel there.
    const int margin = height;
    const QImage::Format format = static_cast<const QImage&>(picture_).format();
    QImage probe(QSize(width + 2 * margin, height + 2 * margin) * *ratio, format);
    probe.setDevicePixelRatio(*ratio);
    probe.fill(Qt::white);
    const QRect box(margin, margin, width, height);
    {
        QPainter painter(&probe);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.setPen(Qt::black);
        DrawGlyphs(painter, text, box.topLeft(), box);
    }
    const QRect inside(box.topLeft() * *ratio, box.size() * *ratio);
    // Compared as 32-bit pixels, whatever the picture's format.
    const QImage pixels = probe.convertToFormat(QImage::Format_RGB32);
    const QRgb white = pixels.pixel(0, 0);
    bool kept = white == QColor(Qt::white).rgb();
    for (int y = 0; kept && y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        const bool across = y < inside.top() || y > inside.bottom();
        for (int x = 0; kept && x < pixels.width(); ++x)
            kept = (!across && x >= inside.left() && x <= inside.right()) || row[x] == white;
    }
    return *known.insert(text, kept);
}

const QImage* TCanvas::Tile(const QString& text, int width, int height) const {
    if (BrushColor.alpha() != 255 || !TextKeepsInBox(text, width, height))
        return nullptr;
    TMeasures& m = *measures_;
    if (m.tileBrush != BrushColor || m.tileText != TextColor) {
        m.tiles.clear();
        m.tileBrush = BrushColor;
        m.tileText = TextColor;
    }
    const auto found = m.tiles.constFind(text);
    if (found != m.tiles.constEnd())
        return &*found;
    if (m.tiles.size() >= 4096)
        return nullptr;
    const int ratio = *WholeRatio();
    QImage tile(QSize(width, height) * ratio, static_cast<const QImage&>(picture_).format());
    tile.setDevicePixelRatio(ratio);
    const QRect box(0, 0, width, height);
    {
        QPainter painter(&tile);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.fillRect(box, BrushColor);
        painter.setPen(TextColor);
        DrawGlyphs(painter, text, box.topLeft(), box);
    }
    return &*m.tiles.insert(text, tile);
}

const TCanvas::TTextGlyphs& TCanvas::Glyphs(const QString& text) const {
    const QFontMetrics& metrics = Metrics();
    QHash<QString, TTextGlyphs>& glyphs = measures_->glyphs;
    const auto found = glyphs.constFind(text);
    if (found != glyphs.constEnd())
        return *found;
    // Bounded, for pictures of a million distinct weights.
    if (glyphs.size() >= 1 << 16)
        glyphs.clear();
    QTextLayout layout(text, Font, &picture_);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    const QRectF box(0, 0, TextWidth(text), metrics.height());
    const QRectF bounds(0, 0, line.naturalTextWidth(), line.height());
    return *glyphs.insert(text, TTextGlyphs{layout.glyphRuns(), !box.contains(bounds)});
}

QStringList WrappedLines(const TCanvas& canvas, const QString& text, int width) {
    auto fits = [&](const QString& line) { return canvas.TextRect(0, 0, line).width() <= width; };
    QStringList lines;
    QString line;
    for (QString word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && fits(line + QLatin1Char(' ') + word)) {
            line += QLatin1Char(' ') + word;
            continue;
        }
        if (!line.isEmpty())
            lines << line;
        line.clear();
        // A word wider than the line: as many characters as fit on each.
        while (!fits(word)) {
            qsizetype cut = 1;
            while (cut < word.size() && fits(word.left(cut + 1)))
                ++cut;
            if (cut < word.size() && word.at(cut).isLowSurrogate())
                cut += cut > 1 ? -1 : 1;
            lines << word.left(cut);
            word.remove(0, cut);
        }
        line = word;
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}
