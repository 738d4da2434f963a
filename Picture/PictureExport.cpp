#include "Picture/PictureExport.h"

#include "Picture/GraphPicture.h"
#include "Picture/TikzPicture.h"
#include "Platform/Exceptions.h"
#include "Platform/FileIO.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace {

const QSize AreaSize(DrawingAreaSize, DrawingAreaSize);

// The resolution at which the drawing area's picture measures its text: the
// vector formats take it too, so that labels keep their size beside the lines.
int PictureDpi() {
    return QImage(1, 1, QImage::Format_RGB32).logicalDpiX();
}

void PaintOnWhite(TCanvas& canvas, const TPicturePainter& paint) {
    const TCanvas::Session session(canvas);
    canvas.FillRect(QRect(QPoint(0, 0), AreaSize));
    paint(canvas);
}

} // namespace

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

QByteArray PngPicture(const TPicturePainter& paint, int scale) {
    QImage picture(AreaSize * scale, QImage::Format_RGB32);
    picture.setDevicePixelRatio(scale);
    {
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
        TCanvas canvas(generator, AreaSize);
        PaintOnWhite(canvas, paint);
    }
    return bytes;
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
            if (i > 0 && !writer.newPage())
                throw EWriteError();
            canvas.FillRect(QRect(QPoint(0, 0), size));
            paint(canvas, i);
        }
    }
    return bytes;
}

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
        bytes = QByteArray::fromStdString(TikzPicture(graph, nodeRadius, options.Standalone));
        break;
    }
    WriteWholeFileAtomically(fileName, bytes);
}
