#pragma once

// The window's picture kept between frames while the pointer edits: a
// vertex dragged, an edge drawn. The lines and labels that do not touch the
// moving vertex are painted once and kept, with the painting-order number
// of the last item at each pixel; a frame paints only the moving vertex's
// lines and labels with theirs, takes pixel by pixel the later of the two,
// and paints the vertices, which come last, over that. The pixels are the
// whole picture's painted afresh, since each pixel is the last item's that
// covers it (see Picture/PictureItems.h).

#include "Picture/PictureItems.h"

#include <QImage>

#include <optional>
#include <vector>

class TPictureLayer {
public:
    // While on, Paint keeps what it can from frame to frame; `moving` is
    // the vertex that moves, none when all stand (an edge being drawn).
    void Start(std::optional<int> moving);
    void Stop();
    bool On() const { return on_; }
    // The last frame was made from what was kept (else painted in full).
    bool Keeping() const { return layered_; }

    // Paints the items over what the canvas holds, as PaintItems does (with
    // the covered items left out). Kept parts are used when the canvas, its
    // size, ratio and the items that do not touch the moving vertex are as
    // when they were kept; otherwise they are made again, or, where the
    // items cannot be layered exactly, the items are painted in full.
    void Paint(TCanvas& canvas, TPictureItems&& items);
    // The items of the last frame painted while on, kept until the next.
    const TPictureItems* Last() const { return on_ && last_ ? &*last_ : nullptr; }

private:
    bool Touches(const TPictureItem& item) const {
        return moving_ && (item.From == *moving_ || item.To == *moving_);
    }
    // Where the vertices start: the items from there on are all vertices.
    static std::size_t FirstVertex(const TPictureItems& items);
    bool Layerable(const TCanvas& canvas, const TPictureItems& items) const;
    bool StillKept(const TCanvas& canvas, const TPictureItems& items) const;
    void Keep(const TCanvas& canvas, const TPictureItems& items);

    bool on_ = false;
    bool layered_ = false;
    std::optional<int> moving_;
    // What the kept part was made from: the items that do not touch the
    // moving vertex, the vertices' places but its, and the drawing's setting.
    struct TKept {
        const TCanvas* canvas = nullptr;
        QSize size;
        qreal ratio = 0;
        std::vector<TPictureItem> items;
        std::vector<QPoint> centres;
        std::vector<TCanvas::TPen> pens;
        std::vector<QString> texts;
        QFont font;
        QColor textColor, labelBrush, vertexBrush, nameBrush;
        TCanvas::TPen vertexPen;
        std::int32_t nodeRadius = 0;
        std::optional<int> moving;
    };
    std::optional<TKept> kept_;
    std::optional<TPictureItems> last_;
    QImage still_;      // the kept items' pixels
    QImage stillOrder_; // the number (from 1) of the last kept item at each pixel, 0: none
    QImage moved_;
    QImage movedOrder_;
    QImage frame_;
    std::optional<TCanvas> stillCanvas_, stillOrderCanvas_, movedCanvas_, movedOrderCanvas_;
};

// Paints each item (but those left out) in a colour that is its number in
// painting order counted from 1, over a picture of 0s: the number of the
// last item at each pixel. Lines and discs cover the pixels that they
// cover in any colour; a label or name covers its box.
void PaintItemOrder(TCanvas& canvas, const TPictureItems& items,
                    const std::vector<bool>* leaveOut = nullptr);
