#include "Picture/RunSlides.h"

#include "Platform/TJob.h"

#include "Picture/GraphPicture.h"
#include "Picture/ReasoningOverlay.h"
#include "Picture/GraphPainter.h"
#include "Picture/PictureExport.h"
#include "Platform/TCanvas.h"
#include "Solvers/ReportText.h"
#include "Solvers/RunReasoning.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace {

// The report stands where the window's report panel does beside the picture.
constexpr int ReportLeft = DrawingAreaSize + 16;
constexpr int ReportWidth = 337;
constexpr int Margin = 8;
// The reasoning's sentence stands under the picture, within its width.
constexpr int SentenceTop = DrawingAreaSize + Margin;
constexpr int SentenceWidth = DrawingAreaSize - 2 * Margin;

// The deck's title from the report's title line: the algorithm's name
// within its parentheses ("Kruskal's Algorithm"), or the line itself.
QString SlideTitle(const TRunRecording& recording) {
    if (recording.Header.empty())
        return {};
    QString line = ReportTexts(recording.Header, recording.Header.size())
                       .value(static_cast<qsizetype>(recording.Header.size()) - 1);
    const qsizetype open = line.indexOf(QLatin1Char('('));
    const qsizetype close = line.lastIndexOf(QLatin1Char(')'));
    if (open >= 0 && close > open + 1)
        return line.mid(open + 1, close - open - 1);
    while (line.endsWith(QLatin1Char(':')))
        line.chop(1);
    return line.trimmed();
}

// Both kinds of slides: without a reasoning, the plain recording's pages.
// The first page is the opening step (the header, nothing taken); each page
// carries the title and its step number over the report.
QByteArray Slides(const TGraphList& graph, const TRunRecording& recording, std::int32_t nodeRadius,
                  const TRunReasoning* reasoning, const TPictureTheme* theme) {
    TGraphList marked;
    marked.LoadFromBytes(graph.SaveToBytes());
    TRunPlayer player(recording);
    const int steps = player.StepCount();
    const int pages = steps + 1;
    const QString title = SlideTitle(recording);

    // Measured on a canvas of the pictures' own kind, as the pages draw.
    QImage probe(1, 1, QImage::Format_RGB32);
    const TCanvas measure(probe);
    const int lineHeight = measure.TextRect(0, 0, QStringLiteral("Ag")).height();
    // The title, the step line and a blank one above the report.
    const int reportTop = Margin + 3 * lineHeight;
    const auto mostLines = static_cast<int>(player.LinesAt(steps).size());
    int height = std::max(DrawingAreaSize, reportTop + Margin + mostLines * lineHeight);

    std::vector<TReasoningFrame> frames;
    std::vector<QStringList> sentences;
    if (reasoning) {
        for (int position = 0; position <= steps; ++position) {
            frames.push_back(reasoning->FrameAt(graph, position));
            sentences.push_back(WrappedLines(
                measure, QString::fromStdString(frames.back().Sentence), SentenceWidth));
            height = std::max(height, SentenceTop +
                                          static_cast<int>(sentences.back().size()) * lineHeight +
                                          Margin);
        }
    }
    const QSize page(ReportLeft + ReportWidth, height);

    return PdfPages(page, pages, [&](TCanvas& canvas, int index) {
        // Painted as a job, the slides stop between pages once cancelled.
        JobStep(static_cast<std::uint64_t>(index), static_cast<std::uint64_t>(pages));
        player.SeekTo(index);
        player.ShowMarks(marked);
        // The picture as the drawing area shows it: nothing beyond its edges.
        canvas.SetClip(QRect(0, 0, DrawingAreaSize, DrawingAreaSize));
        PaintWindowPicture(canvas, marked, nodeRadius,
                           reasoning ? &frames.at(static_cast<std::size_t>(index)) : nullptr, {},
                           theme);
        canvas.SetClip(std::nullopt);
        const QFont font = canvas.Font;
        canvas.Font.setBold(true);
        canvas.TextOut(ReportLeft, Margin, title);
        canvas.Font = font;
        canvas.TextOut(
            ReportLeft, Margin + lineHeight,
            QCoreApplication::translate("Slides", "Step %1 of %2").arg(index).arg(steps));
        int y = reportTop;
        for (const QString& line : ReportTexts(player.Lines(), recording.Header.size())) {
            canvas.TextOut(ReportLeft, y, line);
            y += lineHeight;
        }
        if (reasoning) {
            y = SentenceTop;
            for (const QString& line : sentences.at(static_cast<std::size_t>(index))) {
                canvas.TextOut(Margin, y, line);
                y += lineHeight;
            }
        }
    });
}

} // namespace

QByteArray RunSlides(const TGraphList& graph, const TRunRecording& recording,
                     std::int32_t nodeRadius, const TPictureTheme* theme) {
    return Slides(graph, recording, nodeRadius, nullptr, theme);
}

QByteArray RunSlidesWithReasoning(const TGraphList& graph, const TRunReasoning& reasoning,
                                  std::int32_t nodeRadius, const TPictureTheme* theme) {
    return Slides(graph, reasoning.Recording(true), nodeRadius, &reasoning, theme);
}
