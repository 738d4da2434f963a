#pragma once

// The reasoning view over the picture: drawn through the same canvas after
// the graph, so that without it the picture is the graph's alone. Colours come
// from the Okabe-Ito palette, which stays apart for every common kind of
// colour blindness, and nothing is told by colour alone: a rejected entry and
// the cut are dashed, the entry taken is wide, a tree's vertices wear a ring
// (dashed for the second of two trees about to join), and the window's
// reasoning panel says each status in words.

#include "Solvers/RunReasoning.h"

#include "Picture/PictureTheme.h"

#include <QColor>

#include <algorithm>
#include <cstdint>
#include <optional>

class TCanvas;
class TGraphList;

namespace reasoning_colours {
// Okabe-Ito.
inline const QColor Orange(0xE6, 0x9F, 0x00);
inline const QColor SkyBlue(0x56, 0xB4, 0xE9);
inline const QColor BluishGreen(0x00, 0x9E, 0x73);
inline const QColor Blue(0x00, 0x72, 0xB2);
inline const QColor Vermillion(0xD5, 0x5E, 0x00);
inline const QColor ReddishPurple(0xCC, 0x79, 0xA7);

// The stroke of an entry in its role, and the ring and tint of a vertex's
// tree. A tint is the colour mixed with white, light enough for black text.
QColor Stroke(TEdgeRole role);
QColor Ring(std::int32_t group);
QColor Tint(const QColor& colour);
} // namespace reasoning_colours

inline constexpr int EmphasisWidth = 5; // the entry taken, and a cycle's tree edges
inline constexpr int DashedWidth = 3;   // a rejected entry, and the cut
inline constexpr int RingGap = 3;       // between a vertex's circle and its tree's ring
inline constexpr int RingWidth = 2;
// A reverse-delete entry once deleted: dotted, and its weight, in this grey.
inline const QColor DeletedGrey(0x99, 0x99, 0x99);

// Paints the frame over the graph already drawn: its entries in their roles
// with their weights on tinted boxes, then every vertex again on top of them,
// tinted and ringed by its group. The graph must be the one the frame was
// made from. In a theme (none: Classic) the overlay takes the theme's ground,
// text, widths and label places; a black-and-white theme tells each role by
// its pattern alone.
void PaintReasoning(TCanvas& canvas, const TGraphList& graph, std::int32_t nodeRadius,
                    const TReasoningFrame& frame, const TPictureTheme* theme = nullptr);

// How the overlay draws in a theme; with none (Classic) its own colours and
// widths, exactly as before themes. The painter and the TikZ export share it.
class TOverlayLook {
public:
    explicit TOverlayLook(const TPictureTheme* theme)
        : theme_(theme && !theme->Classic() ? theme : nullptr) {}

    bool Themed() const { return theme_ != nullptr; }
    bool Mono() const { return theme_ && theme_->Monochrome; }

    struct TStroke {
        QColor Colour;
        int Width;
        Qt::PenStyle Style;
    };
    // An entry in its role. In black and white each role has a pattern of
    // its own: taken wide and solid, a cycle's dash-dotted, rejected dashed,
    // the cut dotted.
    TStroke Entry(TEdgeRole role) const {
        const bool dashed = role == TEdgeRole::Rejected || role == TEdgeRole::Crossing;
        if (!theme_)
            return {reasoning_colours::Stroke(role), dashed ? DashedWidth : EmphasisWidth,
                    dashed ? Qt::DashLine : Qt::SolidLine};
        if (!theme_->Monochrome)
            return {reasoning_colours::Stroke(role),
                    dashed ? theme_->OverlayDashedWidth : theme_->OverlayWideWidth,
                    dashed ? Qt::DashLine : Qt::SolidLine};
        switch (role) {
        case TEdgeRole::Rejected:
            return {Qt::black, theme_->OverlayDashedWidth, Qt::DashLine};
        case TEdgeRole::Crossing:
            return {Qt::black, theme_->OverlayDashedWidth, Qt::DotLine};
        case TEdgeRole::Cycle:
            return {Qt::black, theme_->OverlayWideWidth - 2, Qt::DashDotLine};
        case TEdgeRole::Taken:
        case TEdgeRole::Chosen:
            break;
        }
        return {Qt::black, theme_->OverlayWideWidth, Qt::SolidLine};
    }
    // What a patterned line is drawn on: the line under it wiped first, so
    // that the graph's own line does not fill its gaps. Classic draws over.
    std::optional<int> WipeWidth(int width) const {
        if (!Mono())
            return std::nullopt;
        return std::max({width, theme_->TreeLineWidth, theme_->LineWidth}) + 2;
    }
    QColor Ground() const {
        return theme_ ? theme_->Ground.value_or(Qt::white) : QColor(Qt::white);
    }
    QColor Tint(const QColor& colour) const {
        if (!theme_)
            return reasoning_colours::Tint(colour);
        if (theme_->Monochrome)
            return theme_->LabelBox.value_or(Qt::white);
        const QColor& base = theme_->TintBase;
        return QColor((colour.red() + 2 * base.red()) / 3, (colour.green() + 2 * base.green()) / 3,
                      (colour.blue() + 2 * base.blue()) / 3);
    }
    QColor Deleted() const { return Mono() ? QColor(Qt::black) : DeletedGrey; }
    QColor Ring(std::int32_t group) const {
        return Mono() ? QColor(Qt::black) : reasoning_colours::Ring(group);
    }
    // The lower tree of a join wears a wider ring where rings have no colour.
    int RingWidthOf(std::int32_t group, const TReasoningFrame& frame) const {
        return Mono() && frame.JoinedGroup >= 0 && group == frame.LowerGroup ? 2 * RingWidth
                                                                             : RingWidth;
    }
    QColor VertexLine() const { return theme_ ? theme_->Text : QColor(Qt::black); }
    int VertexLineWidth() const { return theme_ ? theme_->LineWidth : 1; }
    QColor PlainDisc() const {
        return theme_ ? theme_->Disc.value_or(Qt::white) : QColor(Qt::white);
    }

private:
    const TPictureTheme* theme_;
};
