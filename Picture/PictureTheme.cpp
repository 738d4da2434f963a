#include "Picture/PictureTheme.h"

#include "Picture/ReasoningOverlay.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array AllKinds = {TThemeKind::Classic, TThemeKind::Projector, TThemeKind::Dark,
                                 TThemeKind::HighContrast};

} // namespace

TPictureTheme PictureTheme(TThemeKind kind) {
    TPictureTheme t;
    t.Kind = kind;
    switch (kind) {
    case TThemeKind::Classic:
        break;
    case TThemeKind::Projector:
        // Black on white, lines a projector does not thin out, and the tree
        // in the colour-blind-safe blue, wider still.
        t.Ground = Qt::white;
        t.LineWidth = 2;
        t.TreeLine = reasoning_colours::Blue;
        t.TreeLineWidth = 6;
        t.LabelBox = Qt::white;
        t.Disc = Qt::white;
        t.TextPoints = 12;
        t.SpreadLabels = true;
        // Wider than the tree line under them, so that no blue fringe shows.
        t.OverlayWideWidth = 8;
        t.OverlayDashedWidth = 4;
        break;
    case TThemeKind::Dark:
        t.Ground = QColor(0x1E, 0x1E, 0x1E);
        t.Line = QColor(0xE0, 0xE0, 0xE0);
        // Okabe-Ito's yellow, which no overlay uses: the cut's orange
        // stands apart from the tree under it.
        t.TreeLine = QColor(0xF0, 0xE4, 0x42);
        t.TreeLineWidth = 4;
        t.LabelBox = QColor(0x1E, 0x1E, 0x1E);
        t.Disc = QColor(0x33, 0x33, 0x33);
        t.Text = Qt::white;
        t.SpreadLabels = true;
        t.TintBase = QColor(0x1E, 0x1E, 0x1E);
        break;
    case TThemeKind::HighContrast:
        // Black and white only: the tree is wide and dashed, the rest thin
        // and solid.
        t.Ground = Qt::white;
        t.LineWidth = 2;
        t.TreeLineWidth = 5;
        t.TreeStyle = Qt::DashLine;
        t.LabelBox = Qt::white;
        t.Disc = Qt::white;
        t.TextPoints = 11;
        t.SpreadLabels = true;
        t.OverlayWideWidth = 7;
        t.Monochrome = true;
        break;
    }
    return t;
}

QString ThemeKey(TThemeKind kind) {
    switch (kind) {
    case TThemeKind::Projector:
        return QStringLiteral("projector");
    case TThemeKind::Dark:
        return QStringLiteral("dark");
    case TThemeKind::HighContrast:
        return QStringLiteral("high-contrast");
    case TThemeKind::Classic:
        break;
    }
    return QStringLiteral("classic");
}

TThemeKind ThemeOfKey(const QString& key) {
    for (const TThemeKind kind : AllKinds)
        if (ThemeKey(kind) == key)
            return kind;
    return TThemeKind::Classic;
}

Qt::PenStyle EntryLineStyle(const TPictureTheme& theme, bool inTree, TEntryRef entry,
                            const std::vector<TEntryRef>& dashed) {
    if (!inTree)
        return Qt::SolidLine;
    if (dashed.empty())
        return theme.TreeStyle;
    return std::find(dashed.begin(), dashed.end(), entry) != dashed.end() ? Qt::DashLine
                                                                          : Qt::SolidLine;
}
