#pragma once

// The graph's picture as the items it is painted from, in painting order:
// lines, weight labels and vertices (a disc with its name over it). Every
// item is opaque where it paints (lines and discs are aliased, a label's or
// a name's letters lie on its own box), so each pixel of the picture is the
// last item's that covers it. Two things follow that keep the pixels: an
// item that later items cover wholly may be left out, and runs of lines in
// one pen with nothing shown between them go to the painter at once.

#include "GraphStore/UTGraphSearch.h"
#include "Platform/TCanvas.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <vector>

struct TPictureItem {
    enum class TKind : std::uint8_t { Line, Label, Vertex };
    TKind Kind = TKind::Line;
    std::uint8_t Pen = 0;  // a line's, in TPictureItems::Pens
    std::int32_t From = 0; // a line or label: its entry's vertex; a vertex: itself
    std::int32_t To = 0;   // a line or label: the other end; a vertex: itself
    std::int32_t Text = 0; // a label's or vertex's, in TPictureItems::Texts
    QPoint Corner;         // the top-left corner of a label's or vertex's text
    friend bool operator==(const TPictureItem&, const TPictureItem&) = default;
};

struct TPictureItems {
    std::vector<TPictureItem> Items;
    std::vector<TCanvas::TPen> Pens;
    std::vector<QString> Texts;
    std::vector<int> TextWidths; // of each text, in Font
    std::vector<QPoint> Centres; // of every vertex, by position
    QFont Font;
    int TextHeight = 0;
    QColor TextColor = Qt::black;
    QColor LabelBrush = Qt::white;
    QColor VertexBrush = Qt::white;
    // The box behind a vertex's name; transparent: none.
    QColor NameBrush = Qt::white;
    TCanvas::TPen VertexPen;
    std::int32_t NodeRadius = 0;

    // The index of the text, appended.
    std::int32_t AddText(const QString& text, int width);
    // The pen's index, added the first time.
    std::uint8_t AddPen(const TCanvas::TPen& pen);
    QRect TextBox(const TPictureItem& item) const {
        return {item.Corner, QSize(TextWidths[static_cast<std::size_t>(item.Text)], TextHeight)};
    }
};

// Which items to leave out as wholly covered by later ones, worked out
// from their places and the pens' widths, never more than are; all shown
// when the canvas cannot say (a clip, a fractional pixel ratio, a brush that
// lets through what is under it).
// Items marked in `absent` are taken as not painted: they cover nothing.
std::vector<bool> CoveredItems(const TCanvas& canvas, const TPictureItems& items,
                               const std::vector<bool>* absent = nullptr);

// Paints the items in order over what the canvas holds, leaving out those
// marked in `leaveOut` (none when it is null); the canvas's pen, brush,
// font and text colour are as before afterwards.
void PaintItems(TCanvas& canvas, const TPictureItems& items,
                const std::vector<bool>* leaveOut = nullptr);
