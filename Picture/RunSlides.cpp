#include "Picture/RunSlides.h"

#include "Editor/GraphPicture.h"
#include "Picture/GraphPainter.h"
#include "Picture/PictureExport.h"

#include <QString>

#include <algorithm>

namespace {

// The report stands where the window's report panel does beside the picture.
constexpr int ReportLeft = DrawingAreaSize + 16;
constexpr int ReportWidth = 337;
constexpr int Margin = 8;

} // namespace

QByteArray RunSlides(const TGraphList& graph, const TRunRecording& recording,
                     std::int32_t nodeRadius) {
    TGraphList marked;
    marked.LoadFromBytes(graph.SaveToBytes());
    TRunPlayer player(recording);
    const int pages = player.StepCount();

    // Measured on a canvas of the pictures' own kind, as the pages draw.
    QImage probe(1, 1, QImage::Format_RGB32);
    const int lineHeight = TCanvas(probe).TextRect(0, 0, QStringLiteral("Ag")).height();
    const auto mostLines = static_cast<int>(player.LinesAt(pages).size());
    const QSize page(ReportLeft + ReportWidth,
                     std::max(DrawingAreaSize, 2 * Margin + mostLines * lineHeight));

    return PdfPages(page, pages, [&](TCanvas& canvas, int index) {
        player.SeekTo(index + 1);
        player.ShowMarks(marked);
        // The picture as the drawing area shows it: nothing beyond its edges.
        canvas.SetClip(QRect(0, 0, DrawingAreaSize, DrawingAreaSize));
        PaintGraph(canvas, marked, nodeRadius);
        canvas.SetClip(std::nullopt);
        int y = Margin;
        for (const std::string& line : player.Lines()) {
            canvas.TextOut(ReportLeft, y, QString::fromLatin1(line));
            y += lineHeight;
        }
    });
}
