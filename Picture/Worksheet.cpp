/*
 * Builds a printable PDF: exercise pages with the unsolved graph and empty tables, then an answer
 * key in two columns. WorksheetPdf settles the whole layout before drawing, because PdfPages is
 * given the number of pages up front: it measures text on a one-pixel image, chooses the row
 * height and the tables, and has KeyOf solve the graph. LayOutKey and Columns break the key into
 * placed lines, in smaller type until they fit one page. The page callback only reads these
 * results, so it must use the same offsets as the measuring.
 */
#include "Picture/Worksheet.h"

#include "GraphStore/UTGraphSearch.h"
#include "Picture/GraphPainter.h"
#include "Picture/GraphPicture.h"
#include "Picture/PictureExport.h"
#include "Solvers/Boruvka.h"
#include "Solvers/ReverseDelete.h"
#include "Platform/TCanvas.h"
#include "Platform/TJob.h"
#include "Solvers/Reasoning.h"
#include "Solvers/ReportText.h"
#include "Solvers/SpanningTree.h"
#include "Solvers/TreeCount.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QImage>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// The worksheet's own texts in the window's language; the command line's
// worksheet stays in English, as its reasoning does.
QString Say(const char* text) {
    // The texts reach this call through variables, so the callers mark each literal with
    // QT_TRANSLATE_NOOP for the translation tools to find it.
    return QCoreApplication::translate("Worksheet", text);
}

// A4 at the pictures' 96 dpi, in pixels.
constexpr int PageWidth = 794;
// With 48 pixels of margin on each side, the content is 794 - 96 = 698 wide and ends at 1123 - 48
// = 1075.
constexpr int PageHeight = 1123;
constexpr int Margin = 48;
constexpr int ColumnGap = 24;
constexpr int ContentWidth = PageWidth - 2 * Margin;
constexpr int PageBottom = PageHeight - Margin;

QFont TextFont(double points, bool bold = false) {
    QFont font;
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The report's lines keep their blanks in columns.
QFont ReportFont(double points) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(points);
    return font;
}

// One line of the answer key as laid out: its text, font, indent, and the
// space it takes.
struct TKeyLine {
    QString Text;
    QFont Font;
    int Indent = 0;
    int Height = 0;
    QString Number; // a step's number, in the indent of its first line
};

// A Step is wrapped and indented behind its number, which may be empty, and a Verbatim line is
// kept as it stands.
struct TKeyBlock {
    enum Kind { Heading, Step, Verbatim } kind;
    QString Text;
    QString Number;
};

std::vector<TKeyLine> LayOutKey(const std::vector<TKeyBlock>& blocks, double points, int width) {
    QImage probe(1, 1, QImage::Format_RGB32);
    TCanvas measure(probe);
    std::vector<TKeyLine> lines;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        const TKeyBlock& block = blocks[b];
        // JobStep is called once in 1024 blocks, the first included, rather than for each.
        if (b % 1024 == 0)
            JobStep();
        const QFont font = block.kind == TKeyBlock::Heading    ? TextFont(points + 1, true)
                           : block.kind == TKeyBlock::Verbatim ? ReportFont(points)
                                                               : TextFont(points);
        measure.Font = font;
        // The sample has an ascender and a descender, so the lines of one font get the same height
        // whatever letters they hold.
        const int height = measure.TextRect(0, 0, QStringLiteral("Ag")).height();
        // An empty line of half the height sets a heading off from what precedes it. The first
        // heading gets none, so the key starts right at the top of its column.
        if (block.kind == TKeyBlock::Heading && !lines.empty())
            lines.push_back({QString(), font, 0, height / 2, QString()});
        // Verbatim text is not wrapped, since breaking it would destroy the columns its blanks
        // form.
        if (block.kind == TKeyBlock::Verbatim) {
            lines.push_back({block.Text, font, 0, height, QString()});
            continue;
        }
        // The indent leaves room for a number of three digits. Continuation lines get the same
        // indent and an empty number, so they align under the sentence and not under its number.
        const int indent = block.kind == TKeyBlock::Step
                               ? measure.TextRect(0, 0, QStringLiteral("000. ")).width()
                               : 0;
        bool first = true;
        for (const QString& text : WrappedLines(measure, block.Text, width - indent)) {
            lines.push_back({text, font, indent, height, first ? block.Number : QString()});
            first = false;
        }
    }
    return lines;
}

// The key's lines into columns of `height` pixels, two a page: the column
// of each line, counted from 0.
std::vector<int> Columns(const std::vector<TKeyLine>& lines, int firstHeight, int height) {
    // Columns 0 and 1 share the key's first page with the title and so have the smaller height.
    // With a height of 100 and lines of 30, three lines use 90 and the fourth would reach 120, so
    // it opens column 1. The result never decreases, and its last value is the number of the last
    // column.
    std::vector<int> column;
    int at = 0;
    int used = 0;
    for (const TKeyLine& line : lines) {
        const int room = at < 2 ? firstHeight : height;
        // The test on `used` lets a line taller than the column stand in it alone; without it,
        // such a line would leave an empty column behind.
        if (used > 0 && used + line.Height > room) {
            ++at;
            used = 0;
        }
        column.push_back(at);
        used += line.Height;
    }
    return column;
}

QString CountLine(const TGraphList& graph) {
    // A graph that is not connected has no spanning tree, so the wording changes to forests. The
    // count goes into the text as a decimal string, without passing through a machine integer.
    const TTreeCount count = CountMinimalTreesAsJob(graph);
    return (count.Connected ? Say(QT_TRANSLATE_NOOP("Worksheet", "Minimal spanning trees: %1"))
                            : Say(QT_TRANSLATE_NOOP("Worksheet", "Minimal spanning forests: %1")))
        .arg(QString::fromStdString(count.Count.get_str()));
}

struct TKeyText {
    std::vector<TKeyBlock> Blocks;
};

// Fills the blocks in reading order: the steps, the report, the count. Each branch adds its own
// steps but only stores the report's lines, because the "Report" heading has to come between them.
TKeyText KeyOf(const TGraphList& graph, TWorksheetRun run) {
    TKeyText key;
    auto heading = [&](const char* text) {
        key.Blocks.push_back({TKeyBlock::Heading, Say(text), {}});
    };
    auto step = [&](int number, const std::string& sentence) {
        if (number % 1024 == 0)
            JobStep();
        key.Blocks.push_back({TKeyBlock::Step, QString::fromStdString(sentence),
                              QString::number(number) + QLatin1Char('.')});
    };
    QStringList report;
    heading(QT_TRANSLATE_NOOP("Worksheet", "Steps"));
    if (run == TWorksheetRun::Kruskal) {
        const TKruskalExplained explained = ExplainKruskal(graph);
        // The sentences are counted from 0 and the printed steps from 1. The closing sentence is
        // added without a number, and keeps the indent of a step.
        for (std::size_t i = 0; i < explained.Reasoning.Looked(); ++i)
            step(static_cast<int>(i) + 1, explained.Reasoning.Sentence(graph, i));
        key.Blocks.push_back(
            {TKeyBlock::Step, QString::fromStdString(explained.Reasoning.ClosingSentence()), {}});
        report = ReportTexts(ReportLines(explained.Run), explained.Run.Header.size());
    } else if (run == TWorksheetRun::Prim) {
        const TPrimExplained explained = ExplainPrim(graph);
        const std::size_t steps = explained.Reasoning.Choices().size();
        // The loop runs one past the choices, so four choices give steps 1 to 5. This last
        // sentence is numbered like the others, and no closing sentence is added in this branch.
        for (std::size_t k = 0; k <= steps; ++k)
            step(static_cast<int>(k) + 1, explained.Reasoning.Sentence(graph, k));
        report = ReportTexts(ReportLines(explained.Run), explained.Run.Header.size());
    } else if (run == TWorksheetRun::Boruvka) {
        const TBoruvkaExplained explained = ExplainBoruvka(graph);
        for (std::size_t k = 0; k < explained.Reasoning.Choices().size(); ++k)
            step(static_cast<int>(k) + 1, explained.Reasoning.Sentence(graph, k));
        key.Blocks.push_back(
            {TKeyBlock::Step, QString::fromStdString(explained.Reasoning.ClosingSentence()), {}});
        report = ReportTexts(ReportLines(explained.Run), explained.Run.Header.size());
    } else {
        const TReverseDeleteExplained explained = ExplainReverseDelete(graph);
        for (std::size_t j = 0; j < explained.Reasoning.Entries(); ++j)
            step(static_cast<int>(j) + 1, explained.Reasoning.Sentence(graph, j));
        key.Blocks.push_back(
            {TKeyBlock::Step, QString::fromStdString(explained.Reasoning.ClosingSentence()), {}});
        report = ReportTexts(ReportLines(explained.Run), explained.Run.Header.size());
    }
    heading(QT_TRANSLATE_NOOP("Worksheet", "Report"));
    for (const QString& line : report)
        key.Blocks.push_back({TKeyBlock::Verbatim, line, {}});
    heading(QT_TRANSLATE_NOOP("Worksheet", "Count"));
    key.Blocks.push_back({TKeyBlock::Verbatim, CountLine(graph), {}});
    return key;
}

// The graph moved by (dx, dy), to stand where the page shows it.
std::unique_ptr<TGraphList> Shifted(const TGraphList& graph, int dx, int dy) {
    // The copy is made by saving and loading, so the caller's graph keeps its positions and marks.
    // The marks are cleared on the copy because a tree already drawn in the picture would give the
    // answer away.
    auto copy = std::make_unique<TGraphList>();
    copy->LoadFromBytes(graph.SaveToBytes());
    copy->ClearTreeMarks();
    for (int v = 0; v < copy->Count(); ++v) {
        TNode& node = *copy->Node(v);
        copy->MoveNodeAt(v, node.X + dx, node.Y + dy);
    }
    return copy;
}

void Line(TCanvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

// The exercise's table: a header row and `rows` empty rows numbered from
// `first`, at (x, y), `width` wide.
int PaintTable(TCanvas& canvas, TWorksheetRun run, int x, int y, int width, int first, int rows,
               int rowHeight) {
    const char* last = run == TWorksheetRun::Kruskal
                           ? QT_TRANSLATE_NOOP("Worksheet", "Edges skipped before it")
                       : run == TWorksheetRun::Prim ? QT_TRANSLATE_NOOP("Worksheet", "Vertex added")
                       : run == TWorksheetRun::Boruvka
                           ? QT_TRANSLATE_NOOP("Worksheet", "Round and component")
                           : QT_TRANSLATE_NOOP("Worksheet", "Kept, or the cycle that lets it go");
    const QStringList heads{Say(QT_TRANSLATE_NOOP("Worksheet", "Step")),
                            Say(QT_TRANSLATE_NOOP("Worksheet", "Edge")),
                            Say(QT_TRANSLATE_NOOP("Worksheet", "Weight")), Say(last)};
    // Each share is cut down to whole pixels, so the sum can fall short: a width of 698 gives 83 +
    // 167 + 111 + 335 = 696. Setting the last edge to x + width closes the table at its full
    // width.
    const double shares[] = {0.12, 0.24, 0.16, 0.48};
    std::vector<int> edges{x};
    for (double share : shares)
        edges.push_back(edges.back() + static_cast<int>(share * width));
    edges.back() = x + width;
    canvas.Pen = {};
    // The header counts as a row, so there are rows + 2 horizontal lines, and 10 rows of 22 pixels
    // end 242 below y. This bottom is returned so that the caller can write beneath the table.
    const int bottom = y + (rows + 1) * rowHeight;
    for (int r = 0; r <= rows + 1; ++r)
        Line(canvas, x, y + r * rowHeight, x + width, y + r * rowHeight);
    for (int edge : edges)
        Line(canvas, edge, y, edge, bottom);
    canvas.Font = TextFont(9, true);
    const int textHeight = canvas.TextRect(0, 0, QStringLiteral("Ag")).height();
    const int inset = (rowHeight - textHeight) / 2;
    for (int c = 0; c < heads.size(); ++c)
        canvas.TextOut(edges[static_cast<std::size_t>(c)] + 4, y + inset, heads[c]);
    canvas.Font = TextFont(9);
    // Row 0 of the grid is the header, so the number first + r stands in grid row r + 1.
    for (int r = 0; r < rows; ++r)
        canvas.TextOut(x + 4, y + (r + 1) * rowHeight + inset, QString::number(first + r));
    return bottom;
}

} // namespace

QString WorksheetRunTitle(TWorksheetRun run) {
    switch (run) {
    case TWorksheetRun::Kruskal:
        return Say(QT_TRANSLATE_NOOP("Worksheet", "Kruskal's algorithm"));
    case TWorksheetRun::Prim:
        return Say(QT_TRANSLATE_NOOP("Worksheet", "Prim's algorithm"));
    case TWorksheetRun::Boruvka:
        return Say(QT_TRANSLATE_NOOP("Worksheet", "Bor\u016Fvka's algorithm"));
    case TWorksheetRun::ReverseDelete:
        // The last run leaves the switch and gets the text after it, so the function returns a
        // value on every path.
        break;
    }
    return Say(QT_TRANSLATE_NOOP("Worksheet", "The reverse-delete algorithm"));
}

namespace {

// Only Prim's text has a place for `startName`. It is filled in after translation, so a
// translation may put the %1 anywhere in the sentence.
QString TaskOf(TWorksheetRun run, const QString& startName) {
    switch (run) {
    case TWorksheetRun::Kruskal:
        return Say(QT_TRANSLATE_NOOP("Worksheet",
                                     "Find a minimal spanning tree with Kruskal's algorithm: take "
                                     "the edges from the lightest up, keep each edge that joins "
                                     "two trees and skip each one that would close a cycle. Write "
                                     "every edge you keep in the table, in order, with the edges "
                                     "you skipped before it."));
    case TWorksheetRun::Prim:
        return Say(QT_TRANSLATE_NOOP("Worksheet",
                                     "Find a minimal spanning tree with Prim's algorithm, "
                                     "starting at vertex %1: each time take the lightest edge "
                                     "between the tree and the other vertices. Write every edge "
                                     "you take in the table, in order, with the vertex it adds."))
            .arg(startName);
    case TWorksheetRun::Boruvka:
        return Say(QT_TRANSLATE_NOOP(
            "Worksheet", "Find a minimal spanning tree with Bor\u016Fvka's algorithm: in each "
                         "round every tree takes the lightest edge leaving it (equal weights in "
                         "Kruskal's order), until one tree is left. Write every edge taken in the "
                         "table, in order, with its round and the tree that chose it."));
    case TWorksheetRun::ReverseDelete:
        break;
    }
    return Say(QT_TRANSLATE_NOOP("Worksheet",
                                 "Find a minimal spanning tree with the reverse-delete algorithm: "
                                 "look at the edges from the heaviest down and delete each one "
                                 "whose ends stay joined without it. Write every edge in the "
                                 "table, in that order, with whether it stays or the cycle that "
                                 "lets it go."));
}

} // namespace

QByteArray WorksheetPdf(const TGraphList& graph, TWorksheetRun run, std::int32_t nodeRadius) {
    const QString title = WorksheetRunTitle(run);
    // Names are Latin-1 bytes, unlike the key's sentences, which are read as UTF-8. An empty graph
    // has no vertex 0 to ask for, so the name stays empty.
    const QString startName = graph.Count() > 0 ? QString::fromLatin1(graph.Get(0)) : QString();
    const QString task = TaskOf(run, startName);

    // Page 1's picture and the rows below it.
    QImage probe(1, 1, QImage::Format_RGB32);
    TCanvas measure(probe);
    measure.Font = TextFont(9);
    const QStringList taskLines = WrappedLines(measure, task, ContentWidth);
    // Has to be measured while the 9 point font is set, since the next line changes it for the
    // title. The same wrapped lines are painted later, so the picture starts just below the space
    // they really take.
    const int textHeight = measure.TextRect(0, 0, QStringLiteral("Ag")).height();
    measure.Font = TextFont(15, true);
    const int titleHeight = measure.TextRect(0, 0, title).height();
    const int pictureTop =
        Margin + titleHeight + 8 + static_cast<int>(taskLines.size()) * textHeight + 12;
    const int pictureLeft = (PageWidth - DrawingAreaSize) / 2;
    const int tableTop = pictureTop + DrawingAreaSize + 16;
    // Covers what the last exercise page writes under its table. With a text height of 14 this
    // reserves 66 pixels, while the two lines and their gaps take 16 + 14 + 12 + 14 = 56.
    const int answerLines = 3 * textHeight + 24; // the total weight and the question
    constexpr int RowHeight = 22;
    constexpr int SmallestRow = 16;
    // Reverse-delete looks at every edge; the others write a tree edge a row.
    const int rows = run == TWorksheetRun::ReverseDelete ? std::max(graph.EdgeTotal, 1)
                                                         : std::max(graph.Count() - 1, 1);

    // As many rows as fit under the picture, in one table or two side by side.
    auto fitting = [&](int top, int rowHeight) {
        // One row is taken off for the header, and a top too low for even that gives 0. From the
        // margin at 48, with 66 reserved and rows of 22, (1075 - 66 - 48) / 22 = 43, which leaves
        // 42 rows. The room for the answers is held back on each page, whichever turns out to be
        // the last.
        return std::max(0, (PageBottom - answerLines - top) / rowHeight - 1);
    };
    int rowHeight = RowHeight;
    int halves = 1;
    // A second table is tried before the rows are made lower. The height then goes 20, 18, 16, and
    // if that is still not enough the loop ends and the remaining rows go to further pages at this
    // height.
    while (fitting(tableTop, rowHeight) * halves < rows) {
        if (halves == 1)
            halves = 2;
        else if (rowHeight > SmallestRow)
            rowHeight -= 2;
        else
            break;
    }
    const int firstPageRows = std::min(rows, fitting(tableTop, rowHeight) * halves);
    // Later pages have no title or picture, so their tables start at the margin, two side by side.
    const int laterPageRows = fitting(Margin, rowHeight) * 2;
    // Rounds the remaining rows up to whole pages: 200 rows with 60 on the first page and 118 on a
    // later one leave 140, and (140 + 117) / 118 = 2 makes 3 pages. The max keeps the divisor from
    // being 0.
    const int exercisePages =
        1 + (rows - firstPageRows + laterPageRows - 1) / std::max(1, laterPageRows);

    // The key, in the largest type that fits one page. As a job, the run
    // and the count are the first tenth of the work, the pages the rest.
    const TKeyText key = [&] {
        // The lambda limits this phase's lifetime, so it has ended before the phase for the pages
        // begins.
        const TJobPhase phase(0, 0.1);
        return KeyOf(graph, run);
    }();
    const int columnWidth = (ContentWidth - ColumnGap) / 2;
    const int keyTop = Margin + titleHeight + 12;
    std::vector<TKeyLine> keyLines;
    std::vector<int> columns;
    // Stops at the first size whose last column is 0 or 1, both on the first page. If none fits,
    // the 6 point layout stays and runs over several pages. The key has headings even for an empty
    // graph, so `columns` is not empty and back() is valid.
    for (double points : {9.0, 8.0, 7.0, 6.0}) {
        keyLines = LayOutKey(key.Blocks, points, columnWidth);
        columns = Columns(keyLines, PageBottom - keyTop, PageBottom - Margin);
        if (columns.back() < 2)
            break;
    }
    // Two columns make a page, so a last column of 5 gives 5 / 2 + 1 = 3 pages.
    const int keyPages = columns.back() / 2 + 1;

    const std::unique_ptr<TGraphList> shown = Shifted(graph, pictureLeft, pictureTop);
    const QSize page(PageWidth, PageHeight);
    const TJobPhase pagesPhase(0.1, 1);
    // The exercise pages come first in the index and the key's pages after them.
    return PdfPages(page, exercisePages + keyPages, [&](TCanvas& canvas, int index) {
        JobStep(static_cast<std::uint64_t>(index),
                static_cast<std::uint64_t>(exercisePages + keyPages));
        canvas.Pen = {};
        if (index < exercisePages) {
            int rowsBefore = 0;
            int top = Margin;
            if (index == 0) {
                canvas.Font = TextFont(15, true);
                canvas.TextOut(Margin, Margin, title);
                canvas.Font = TextFont(9);
                // The offset lines up the bottom of this small text with the bottom of the larger
                // title.
                canvas.TextOut(PageWidth - Margin - 220, Margin + titleHeight - textHeight,
                               Say(QT_TRANSLATE_NOOP("Worksheet", "Name: ______________________")));
                int y = Margin + titleHeight + 8;
                for (const QString& line : taskLines) {
                    canvas.TextOut(Margin, y, line);
                    y += textHeight;
                }
                // Without the clip, vertices placed outside the drawing area would be painted over
                // the task or the table. It has to be lifted again before the frame, which lies
                // just outside it.
                canvas.SetClip(QRect(pictureLeft, pictureTop, DrawingAreaSize, DrawingAreaSize));
                PaintGraph(canvas, *shown, nodeRadius);
                canvas.SetClip(std::nullopt);
                canvas.Pen = {};
                const int right = pictureLeft + DrawingAreaSize;
                const int bottom = pictureTop + DrawingAreaSize;
                Line(canvas, pictureLeft - 1, pictureTop - 1, right, pictureTop - 1);
                Line(canvas, right, pictureTop - 1, right, bottom);
                Line(canvas, right, bottom, pictureLeft - 1, bottom);
                Line(canvas, pictureLeft - 1, bottom, pictureLeft - 1, pictureTop - 1);
                top = tableTop;
            } else {
                // Page index 2 with 60 rows on the first page and 118 on each later one has 60 +
                // 118 = 178 rows before it, so its numbers start at 179.
                rowsBefore = firstPageRows + (index - 1) * laterPageRows;
            }
            const int here =
                index == 0 ? firstPageRows : std::min(laterPageRows, rows - rowsBefore);
            const int parts = index == 0 ? halves : 2;
            // Rounded up, so the left table is never the shorter: 15 rows in two parts become 8
            // and 7. With a single row the second part has none left and is not drawn.
            const int perPart = (here + parts - 1) / parts;
            const int partWidth = parts == 1 ? ContentWidth : (ContentWidth - ColumnGap) / 2;
            int bottom = top;
            for (int part = 0; part < parts; ++part) {
                const int count = std::min(perPart, here - part * perPart);
                if (count <= 0)
                    break;
                bottom = std::max(bottom,
                                  PaintTable(canvas, run, Margin + part * (partWidth + ColumnGap),
                                             top, partWidth, rowsBefore + part * perPart + 1, count,
                                             rowHeight));
            }
            // The questions go under the lower end of the tables, once, after the last rows.
            if (index == exercisePages - 1) {
                canvas.Font = TextFont(9);
                int y = bottom + 16;
                canvas.TextOut(Margin, y,
                               Say(QT_TRANSLATE_NOOP("Worksheet",
                                                     "Total weight of the tree: ______________")));
                y += textHeight + 12;
                canvas.TextOut(
                    Margin, y,
                    Say(QT_TRANSLATE_NOOP("Worksheet",
                                          "Is the tree the only minimal one? ______________")));
            }
            return;
        }
        const int keyPage = index - exercisePages;
        int y = Margin;
        if (keyPage == 0) {
            canvas.Font = TextFont(15, true);
            canvas.TextOut(Margin, Margin,
                           Say(QT_TRANSLATE_NOOP("Worksheet", "Answer key: %1")).arg(title));
            y = keyTop;
        }
        // Starting from the page's left column means that y set above already fits its first line.
        int column = 2 * keyPage;
        for (std::size_t i = 0; i < keyLines.size(); ++i) {
            if (i % 65536 == 0)
                JobStep();
            // The loop goes through the whole key on each page and keeps only this page's pair of
            // columns, so key page 1 takes columns 2 and 3.
            if (columns[i] < 2 * keyPage || columns[i] > 2 * keyPage + 1)
                continue;
            // The new column's top has to agree with the heights given to Columns: below the title
            // on the first key page, at the margin on the others. Otherwise the lines could run
            // past the bottom.
            if (columns[i] != column) {
                column = columns[i];
                y = keyPage == 0 ? keyTop : Margin;
            }
            const TKeyLine& line = keyLines[i];
            // Even columns stand on the left and odd ones on the right. A line with neither number
            // nor text, the gap before a heading, only moves y down.
            const int x = Margin + (column % 2) * (columnWidth + ColumnGap);
            canvas.Font = line.Font;
            if (!line.Number.isEmpty())
                canvas.TextOut(x, y, line.Number);
            if (!line.Text.isEmpty())
                canvas.TextOut(x + line.Indent, y, line.Text);
            y += line.Height;
        }
    });
}

void ExportWorksheet(const QString& fileName, const TGraphList& graph, TWorksheetRun run,
                     std::int32_t nodeRadius) {
    // The PDF is complete in memory before the writing starts, so an exception while it is being
    // built leaves an existing file untouched.
    WriteWholeFileAtomically(fileName, WorksheetPdf(graph, run, nodeRadius));
}
