/*
 * Turns a paint callback into the bytes of a picture and writes them to a file. PNG, SVG and PDF
 * run the callback on a TCanvas that draws into memory, while TikZ is made from the graph itself
 * and does not call it. PictureBytes chooses the format, and ExportPicture has all the bytes
 * before it opens the file, so a painting that fails does not touch the file. Each painted format
 * ends its canvas before the bytes are used, because the output is complete only then.
 */
#include "Picture/PictureExport.h"

#include "Picture/GraphPicture.h"
#include "Picture/TikzPicture.h"
#include "Platform/Exceptions.h"
#include "Platform/FileIO.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QStringList>
#include <QSvgGenerator>

namespace {

const QSize AreaSize(DrawingAreaSize, DrawingAreaSize);

// The resolution at which the drawing area's picture measures its text: the
// vector formats take it too, so that labels keep their size beside the lines.
int PictureDpi() {
    // A throwaway image of one pixel answers for the PNG's image, which is made in the same
    // format.
    return QImage(1, 1, QImage::Format_RGB32).logicalDpiX();
}

// The fill takes the brush the canvas has on arrival, so it comes before the painter can change
// it. The session spans both steps, and a painter that opens its own nests inside it.
void PaintOnWhite(TCanvas& canvas, const TPicturePainter& paint) {
    const TCanvas::Session session(canvas);
    canvas.FillRect(QRect(QPoint(0, 0), AreaSize));
    paint(canvas);
}

// The CSS generic family that a family name of the font configuration
// stands for, or nothing for a real family.
std::optional<QString> GenericFamily(const QString& family) {
    // Case, spaces and hyphens do not count: "Sans Serif" and "sans-serif" both become
    // "sansserif".
    const QString name = family.toLower().remove(QLatin1Char(' ')).remove(QLatin1Char('-'));
    if (name == QLatin1String("sansserif") || name == QLatin1String("sans") ||
        name == QLatin1String("helvetica"))
        return QStringLiteral("sans-serif");
    if (name == QLatin1String("serif") || name == QLatin1String("times"))
        return QStringLiteral("serif");
    if (name == QLatin1String("monospace") || name == QLatin1String("courier"))
        return QStringLiteral("monospace");
    return std::nullopt;
}

} // namespace

// Builds the value of a font-family attribute, best match first. An installed "Verdana" gives
// 'Verdana', 'DejaVu Sans', sans-serif: it resolves to itself and stands in the list of like
// families too, but is written once. A generic name is not written as a family; what it resolves
// to takes its place.
QString SvgFontFamilies(const QString& family) {
    const std::optional<QString> generic = GenericFamily(family);
    QFont font(family);
    if (generic == QLatin1String("serif"))
        font.setStyleHint(QFont::Serif);
    else if (generic == QLatin1String("monospace"))
        font.setStyleHint(QFont::Monospace);
    else
        font.setStyleHint(QFont::SansSerif);
    // The family the picture's text was measured in, then families of like
    // measures that browsers have, then the generic family.
    QStringList families{QFontInfo(font).family()};
    if (!generic)
        families.prepend(family);
    const QString fallback = generic.value_or(QStringLiteral("sans-serif"));
    if (fallback == QLatin1String("sans-serif"))
        families << QStringLiteral("DejaVu Sans") << QStringLiteral("Verdana");
    QStringList out;
    for (const QString& f : families) {
        // Quotes inside a name are dropped, since they would end the quoted name or the attribute
        // around it.
        const QString quoted = QLatin1Char('\'') +
                               QString(f).remove(QLatin1Char('\'')).remove(QLatin1Char('"')) +
                               QLatin1Char('\'');
        // The resolved family may itself be empty, generic or already listed, and is then passed
        // over. The generic family is added after the loop without quotes, because CSS reads a
        // quoted one as the name of a real font.
        if (!f.isEmpty() && !GenericFamily(f) && !out.contains(quoted))
            out << quoted;
    }
    out << fallback;
    return out.join(QStringLiteral(", "));
}

// Only the part after the last dot counts, in either case: "graph.v2.PNG" is a PNG. A name without
// a known suffix gives nothing.
std::optional<TPictureFormat> PictureFormatOf(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return TPictureFormat::Png;
    if (suffix == QLatin1String("svg"))
        return TPictureFormat::Svg;
    if (suffix == QLatin1String("pdf"))
        return TPictureFormat::Pdf;
    if (suffix == QLatin1String("tex"))
        return TPictureFormat::Tikz;
    return std::nullopt;
}

// The ratio lets the painter keep the drawing area's coordinates: at scale 2 the point (10, 10)
// lands on pixel (20, 20). The scale must be at least 1, as 0 would make an empty image.
QByteArray PngPicture(const TPicturePainter& paint, int scale) {
    QImage picture(AreaSize * scale, QImage::Format_RGB32);
    picture.setDevicePixelRatio(scale);
    {
        // The block ends the canvas, and with it the painting, before the image is changed and
        // saved.
        TCanvas canvas(picture);
        PaintOnWhite(canvas, paint);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Without the ratio in the file, a viewer shows a 2x picture at twice the size.
    picture.setDevicePixelRatio(1);
    if (!picture.save(&buffer, "PNG"))
        throw EWriteError();
    return bytes;
}

QByteArray SvgPicture(const TPicturePainter& paint) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(AreaSize);
    generator.setViewBox(QRect(QPoint(0, 0), AreaSize));
    generator.setResolution(PictureDpi());
    generator.setTitle(QStringLiteral("Quillet graph"));
    {
        // The generator writes its document when the painting ends, so the canvas must be gone
        // before the bytes are read below.
        TCanvas canvas(generator, AreaSize);
        PaintOnWhite(canvas, paint);
    }
    // Qt names the font's configured family ("Sans Serif"), which browsers do
    // not know: each becomes real families and a generic one.
    QString text = QString::fromUtf8(bytes);
    static const QRegularExpression familyAttribute(QStringLiteral("font-family=\"([^\"]*)\""));
    QString out;
    qsizetype last = 0;
    // The result is built in a second string, so the match positions stay true to `text` although
    // the replacements differ in length. Each turn copies what lies between two matches, and the
    // rest follows after the loop.
    for (const QRegularExpressionMatch& m : familyAttribute.globalMatch(text)) {
        out += QStringView(text).mid(last, m.capturedStart() - last);
        out += QStringLiteral("font-family=\"") + SvgFontFamilies(m.captured(1)) + QLatin1Char('"');
        last = m.capturedEnd();
    }
    out += QStringView(text).mid(last);
    return out.toUtf8();
}

QByteArray PdfPages(int pages, const std::function<void(TCanvas&, int page)>& paint) {
    return PdfPages(AreaSize, pages, paint);
}

QByteArray PdfPages(QSize size, int pages, const std::function<void(TCanvas&, int page)>& paint) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const int dpi = PictureDpi();
    {
        // The canvas is declared after the writer and so ends before it; the document is finished
        // in `bytes` when this block closes.
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Quillet"));
        writer.setTitle(QStringLiteral("Quillet graph"));
        writer.setResolution(dpi);
        // One device unit per pixel.
        const QPageSize page(QSizeF(size) * 72.0 / dpi, QPageSize::Point, QString(),
                             QPageSize::ExactMatch);
        writer.setPageLayout(QPageLayout(page, QPageLayout::Portrait, QMarginsF()));
        TCanvas canvas(writer, size);
        const TCanvas::Session session(canvas);
        for (int i = 0; i < pages; ++i) {
            // The writer starts with its first page open, so a new one is asked for only from the
            // second on.
            if (i > 0 && !writer.newPage())
                throw EWriteError();
            canvas.FillRect(QRect(QPoint(0, 0), size));
            paint(canvas, i);
        }
    }
    return bytes;
}

// A write error in opening, writing or committing is raised again with the file's name; other
// exceptions pass unchanged.
void WriteWholeFileAtomically(const QString& fileName, const QByteArray& bytes) {
    try {
        TSaveFile file(fileName);
        file.Write(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        file.Commit();
    } catch (const EWriteError&) {
        throw EFWriteError(fileName.toStdString());
    }
}

void ExportPicture(const QString& fileName, TPictureFormat format, const TPictureOptions& options,
                   const TGraphList& graph, std::int32_t nodeRadius, const TPicturePainter& paint) {
    WriteWholeFileAtomically(fileName, PictureBytes(format, options, graph, nodeRadius, paint));
}

// Scale matters to PNG alone. The graph, the radius and the other options matter to TikZ alone;
// for the painted formats the callback must already carry the same frame, dashes and theme.
QByteArray PictureBytes(TPictureFormat format, const TPictureOptions& options,
                        const TGraphList& graph, std::int32_t nodeRadius,
                        const TPicturePainter& paint) {
    QByteArray bytes;
    switch (format) {
    case TPictureFormat::Png:
        bytes = PngPicture(paint, options.Scale);
        break;
    case TPictureFormat::Svg:
        bytes = SvgPicture(paint);
        break;
    case TPictureFormat::Pdf:
        bytes = PdfPages(1, [&](TCanvas& canvas, int) { paint(canvas); });
        break;
    case TPictureFormat::Tikz:
        bytes = QByteArray::fromStdString(TikzPicture(
            graph, nodeRadius, options.Standalone, options.Frame, options.Dashed, options.Theme));
        break;
    }
    return bytes;
}
