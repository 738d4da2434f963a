#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

// Drawing on a picture kept in memory: a pen (colour, width), a solid white
// brush that fills shapes and the box behind text, and a current position for
// MoveTo/LineTo. Shapes are drawn without anti-aliasing, so every pixel is
// either the pen's or the brush's. Coordinates are the picture's logical
// pixels: at a device pixel ratio of 2 a 1-pixel pen covers 2 device pixels.
//
// The picture may also be any paint device (an SVG or PDF writer, an image of
// a higher pixel ratio) that spans `size` in the canvas's coordinates; such a
// device takes its drawing in one session, since each painter on a document
// device starts the document afresh.
class TCanvas {
public:
    explicit TCanvas(QImage& picture);
    TCanvas(QPaintDevice& device, QSize size);
    ~TCanvas();

    struct TPen {
        QColor Color = Qt::black;
        int Width = 1;
        Qt::PenStyle Style = Qt::SolidLine; // a dashed pattern for lines that must stand apart
        friend bool operator==(const TPen&, const TPen&) = default;
    };
    TPen Pen;
    QColor BrushColor = Qt::white;
    QFont Font;
    // The colour of TextOut's letters.
    QColor TextColor = Qt::black;

    void FillRect(const QRect& rect);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    // The lines one after another in the pen, as LineTo draws each from its
    // start; the position is left at the last one's end.
    void Lines(const QLine* lines, int count);
    // The ellipse inside the box from (x1, y1) to (x2, y2), outlined with the
    // pen and filled with the brush.
    void Ellipse(int x1, int y1, int x2, int y2);
    // Text with its top-left corner at (x, y), on a box of the brush colour.
    void TextOut(int x, int y, const QString& text);
    // The box that TextOut(x, y, text) covers.
    QRect TextRect(int x, int y, const QString& text) const;

    // Drawing outside `clip` leaves the picture alone; nothing: no clip.
    void SetClip(const std::optional<QRect>& clip);
    bool Clipped() const { return clip_.has_value(); }
    // The picture when it is one in memory, else null.
    const QImage* Image() const;
    // An image of the picture's device size and ratio copied over it.
    void DrawImage(const QImage& image);
    // The size that drawing covers, in the canvas's coordinates.
    QSize Size() const { return size_; }
    // The device pixels per coordinate when they are a whole number (a
    // picture in memory at 1 or 2), so that every box of whole coordinates
    // covers whole device pixels; otherwise nothing.
    std::optional<int> WholeRatio() const;
    // Whether every pixel that TextOut's letters of the text touch lies in
    // its box (width x height, as TextRect gives), whatever the colours;
    // false when not known (for texts past the first few thousand).
    bool TextKeepsInBox(const QString& text, int width, int height) const;

    // Called after every change to the picture.
    std::function<void()> OnChange;
    // The picture was made again (another size or pixel ratio). Not while a
    // session is open.
    void DeviceChanged() { measures_.reset(); }

    // While a session is open, drawing shares one painter; without one, each
    // operation opens and closes its own.
    class Session {
    public:
        explicit Session(TCanvas& canvas);
        ~Session();
        Session(const Session&) = delete;
        Session& operator=(const Session&) = delete;

    private:
        TCanvas& canvas_;
        bool opened_;
    };

private:
    QPainter& Painter();
    void Done();
    void ApplyPen(QPainter& painter);
    QPointF StrokeOffset() const;
    // Metrics of Font on the picture, made again only when Font has changed.
    const QFontMetrics& Metrics() const;
    // The advance of the text by Metrics(). The last text measured is kept,
    // so that placing a text by its width and then drawing it measures once.
    int TextWidth(const QString& text) const;
    // The glyphs of the text laid out in Font from (0, 0), as drawText lays
    // out a line at the top of its box: made once per text and kept (a
    // picture repeats its weights), for pictures in memory only.
    struct TTextGlyphs {
        QList<QGlyphRun> Runs;
        // The laid-out line reaches past the text's box: drawText clips then.
        bool Overflows = false;
    };
    const TTextGlyphs& Glyphs(const QString& text) const;
    // TextOut's drawing of the text, box and letters, as a picture of the
    // box's device pixels in the picture's format, to be copied in its
    // place: for a picture in memory at a whole ratio, with an opaque brush,
    // when the letters keep inside their box. Made once per text (a bounded
    // number of them) for the brush and text colours; null otherwise.
    // Drawn at a whole device pixel, a text's letters come out the same
    // wherever they stand.
    const QImage* Tile(const QString& text, int width, int height) const;
    void DrawGlyphs(QPainter& painter, const QString& text, QPoint at, const QRect& box) const;

    QPaintDevice& picture_;
    QSize size_;
    std::optional<QPainter> painter_;
    // The line pen last set on painter_; empty when another pen (the text's)
    // or a new painter took its place.
    std::optional<TPen> linePen_;
    int sessions_ = 0;
    QPoint position_;
    std::optional<QRect> clip_;
    struct TMeasures {
        QFont font;
        QFontMetrics metrics;
        QString lastText; // empty, and 0 wide, to begin with
        int lastWidth = 0;
        QHash<QString, int> widths;
        QHash<QString, TTextGlyphs> glyphs;
        // Tiles for tileBrush and tileText; a null image where the letters
        // reach out of their box.
        QHash<QString, bool> inBox;
        QColor tileBrush;
        QColor tileText;
        QHash<QString, QImage> tiles;
    };
    mutable std::optional<TMeasures> measures_;
};

// The text broken into lines that TextOut draws no wider than `width` on the
// canvas: at blanks, and within a word only where the word alone is wider,
// never between the two halves of a character.
QStringList WrappedLines(const TCanvas& canvas, const QString& text, int width);
