#pragma once

#include "GraphStore/UTGraphSearch.h"
#include "Solvers/SpanningTree.h"
#include "Platform/TCanvas.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

struct TPictureTheme;
struct TReasoningFrame;

// Pictures of the drawing area for use outside the program: PNG, SVG and PDF
// drawn by the window's own drawing code onto other devices, and TikZ for
// LaTeX written from the graph itself.

enum class TPictureFormat { Png, Svg, Pdf, Tikz };

// The format that a file name asks for by its extension (.png, .svg, .pdf,
// .tex; case ignored); nothing for any other name.
std::optional<TPictureFormat> PictureFormatOf(const QString& fileName);

struct TPictureOptions {
    int Scale = 1;          // PNG only: device pixels per picture pixel, 1 or 2
    bool Standalone = true; // TikZ only: a whole document, or the picture alone
    // TikZ only: the reasoning overlay that the painter draws for the other
    // formats, or none.
    const TReasoningFrame* Frame = nullptr;
    // TikZ only: the marked entries that the picture draws dashed.
    std::vector<TEntryRef> Dashed;
    // TikZ only: the theme the other formats are painted in; none: Classic.
    const TPictureTheme* Theme = nullptr;
};

// Paints the whole picture onto a canvas of the drawing area's size that
// holds a white background already.
using TPicturePainter = std::function<void(TCanvas&)>;

// The picture as a PNG of DrawingAreaSize * scale pixels a side; at scale 1
// it holds the very pixels that the drawing area would.
QByteArray PngPicture(const TPicturePainter& paint, int scale);
// The picture as an SVG drawing whose view box is the drawing area. Its
// text names real font families and a generic one (SvgFontFamilies).
QByteArray SvgPicture(const TPicturePainter& paint);
// The CSS font-family list for a family of the font configuration: the
// family the text is drawn in on this machine (for an alias such as "Sans
// Serif", what it resolves to), families of like measures, and last the
// generic family ("sans-serif", "serif", "monospace").
QString SvgFontFamilies(const QString& family);
// One page per picture, vector drawing, each page the drawing area at the
// resolution that its text is measured at (96 dpi: 289 pt a side, since PDF
// pages are whole points, a third of a pixel more than the area).
// Raises EWriteError when the writer fails.
QByteArray PdfPages(int pages, const std::function<void(TCanvas&, int page)>& paint);
// The same with pages of `size` pixels (the canvas spans them), each painted
// on white.
QByteArray PdfPages(QSize size, int pages, const std::function<void(TCanvas&, int page)>& paint);

// Writes the picture (or the graph, for TikZ) to the file in the format its
// options and `format` ask for. The file is replaced only once every byte is
// written; a failure raises an error that names the file and leaves any old
// file as it was, with no temporary file behind.
void ExportPicture(const QString& fileName, TPictureFormat format, const TPictureOptions& options,
                   const TGraphList& graph, std::int32_t nodeRadius, const TPicturePainter& paint);

// The bytes that ExportPicture writes. Raises EWriteError when a writer fails.
QByteArray PictureBytes(TPictureFormat format, const TPictureOptions& options,
                        const TGraphList& graph, std::int32_t nodeRadius,
                        const TPicturePainter& paint);

// Replaces the file by the bytes, atomically; errors as ExportPicture's.
void WriteWholeFileAtomically(const QString& fileName, const QByteArray& bytes);
