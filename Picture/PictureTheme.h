#pragma once

// How the picture is coloured and drawn: the ground, lines, the tree's lines,
// the labels' boxes, the discs, the text and its size. Classic leaves the
// canvas's pen, brush and font as the painter always set them, so that its
// picture is pixel for pixel the one drawn before themes existed.

#include "Picture/GraphPicture.h"
#include "Solvers/SpanningTree.h"

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

enum class TThemeKind { Classic, Projector, Dark, HighContrast };

struct TPictureTheme {
    TThemeKind Kind = TThemeKind::Classic;
    // Filled over the whole picture first; none: the canvas as it is.
    std::optional<QColor> Ground;
    QColor Line = Qt::black;
    int LineWidth = 1;
    QColor TreeLine = Qt::black;
    int TreeLineWidth = TreeEdgeWidth;
    // A pattern of the tree's lines, so that the tree is told without colour.
    Qt::PenStyle TreeStyle = Qt::SolidLine;
    // The boxes behind weights, and the discs; none: the canvas's brush.
    std::optional<QColor> LabelBox;
    std::optional<QColor> Disc;
    QColor Text = Qt::black;
    // Weights and names in this many points, bold; 0: the canvas's font.
    int TextPoints = 0;
    // Weight labels moved along their edges off other labels and discs.
    bool SpreadLabels = false;

    // The reasoning and practice overlays: the widths of the entry taken (and
    // a cycle's) and of the dashed ones (rejected, the cut).
    int OverlayWideWidth = 5;
    int OverlayDashedWidth = 3;
    // Tints are the overlay's colour mixed with this (two parts to one), light
    // for dark text or dark for light text.
    QColor TintBase = Qt::white;
    // Black and white only: each entry's role by its pattern and width, the
    // trees' rings black (the lower of two about to join wider).
    bool Monochrome = false;

    bool Classic() const { return Kind == TThemeKind::Classic; }
};

TPictureTheme PictureTheme(TThemeKind kind);

// The pattern of an entry's line in a theme: the tree's own, except while two
// trees' differing entries (`dashed`, the other tree's) are on show. Then they
// are the legend's solid and dashed in every theme, so in one whose tree is
// dashed already the first tree's entries turn solid (still wide).
Qt::PenStyle EntryLineStyle(const TPictureTheme& theme, bool inTree, TEntryRef entry,
                            const std::vector<TEntryRef>& dashed);

// The themes' names as the settings keep them.
QString ThemeKey(TThemeKind kind);
// Classic for a key that names no theme.
TThemeKind ThemeOfKey(const QString& key);
