/*
 * Turns finished English report lines into the user's language by matching their wording.
 * ReportWords looks up the shapes and titles once; TranslatedReportLine compares a line first with
 * the fixed texts, then with the marked shapes, where Reshaped cuts out the names and numbers and
 * sets them into the translated shape. The English texts here must agree exactly with the lines'
 * wording, since a line that fits none comes back unchanged.
 */
#include "Solvers/ReportText.h"

#include "Solvers/SpanningReport.h"

#include <QCoreApplication>

namespace {

// The context must equal the one in the marks below: QT_TRANSLATE_NOOP only registers a text for
// extraction, and the lookup happens here.
QString Tr(const char* text) {
    return QCoreApplication::translate("Report", text);
}

// The line when it starts with the shape's text before %1 and ends with its
// text after the last marker: the pieces between markers found in order.
// Empty when the line has another shape.
QString Reshaped(const QString& line, const QString& englishShape, const QString& shape,
                 int markers) {
    // With the shape "Connect %1 to %2, Weight %3", the line "Connect A to B, Weight 3" gives the
    // pieces A, B and 3. After each piece, rest and pattern both begin with the shape text that
    // follows it.
    QStringList pieces;
    QString rest = line;
    QString pattern = englishShape;
    for (int k = 1; k <= markers; ++k) {
        const QString marker = QLatin1Char('%') + QString::number(k);
        const qsizetype at = pattern.indexOf(marker);
        const QString before = pattern.left(at);
        if (!rest.startsWith(before))
            return {};
        rest.remove(0, before.size());
        pattern.remove(0, at + marker.size());
        // The last piece runs to the shape's closing text; the others to the
        // next piece of the shape's own text.
        const QString next =
            k < markers ? pattern.left(pattern.indexOf(QLatin1Char('%'))) : pattern;
        const qsizetype end = k < markers ? rest.indexOf(next) : rest.size() - next.size();
        // A negative end means the next text was not found, or the rest is shorter than the
        // closing text.
        if (end < 0 || (k == markers && !rest.endsWith(next)))
            return {};
        pieces << rest.left(end);
        rest.remove(0, end);
    }
    if (rest != pattern)
        return {};
    QString out = shape;
    // Markers are filled by number wherever they stand, so a translation may reorder them.
    for (int k = markers; k >= 1; --k)
        out.replace(QLatin1Char('%') + QString::number(k), pieces[k - 1]);
    return out;
}

const char* const VerticesShape = QT_TRANSLATE_NOOP("Report", "%1 vertices");
const char* const EdgesShape = QT_TRANSLATE_NOOP("Report", "%1 edges");
const char* const TotalWeightShape = QT_TRANSLATE_NOOP("Report", "Total weight: %1");
const char* const ConnectShape = QT_TRANSLATE_NOOP("Report", "(Connect %1 to %2, Weight %3)");
const char* const PrimConnectShape = QT_TRANSLATE_NOOP("Report", "Connect %1 to %2, Weight %3");
const char* const RestartShape = QT_TRANSLATE_NOOP("Report", "Restart at %1");
const char* const TreeEdgesShape = QT_TRANSLATE_NOOP("Report", "      Edges: %1");
const char* const TreeWeightShape = QT_TRANSLATE_NOOP("Report", "      Weight: %1");
const char* const TitleTexts[] = {
    QT_TRANSLATE_NOOP("Report", "Minimal Spanning tree (Kruskal's Algorithm):"),
    QT_TRANSLATE_NOOP("Report", "Minimal Spanning tree (Prim's Algorithm):"),
    QT_TRANSLATE_NOOP("Report", "Minimal Spanning tree (Bor\u016Fvka's Algorithm):"),
    QT_TRANSLATE_NOOP("Report", "Minimal Spanning tree (Reverse-delete Algorithm):"),
};
const char* const NotConnectedText =
    QT_TRANSLATE_NOOP("Report", "Graph is not connected, no spanning tree exists");

} // namespace

TReportWords ReportWords() {
    TReportWords words;
    words.Vertices = Tr(VerticesShape);
    words.Edges = Tr(EdgesShape);
    words.TotalWeight = Tr(TotalWeightShape);
    words.Connect = Tr(ConnectShape);
    words.PrimConnect = Tr(PrimConnectShape);
    words.Restart = Tr(RestartShape);
    words.NotConnected = Tr(NotConnectedText);
    words.TreeEdges = Tr(TreeEdgesShape);
    words.TreeWeight = Tr(TreeWeightShape);
    // Stays true only if these three texts and each title below come back unchanged; lines then
    // skip the matching.
    words.English = words.Connect == QString::fromUtf8(ConnectShape) &&
                    words.NotConnected == QString::fromUtf8(NotConnectedText) &&
                    words.Vertices == QString::fromUtf8(VerticesShape);
    for (const char* title : TitleTexts) {
        words.Titles.emplace_back(QString::fromUtf8(title), Tr(title));
        if (words.Titles.back().first != words.Titles.back().second)
            words.English = false;
    }
    return words;
}

QString TranslatedReportLine(const TReportWords& words, QString line) {
    if (words.English)
        return line;
    for (const auto& [english, translated] : words.Titles)
        if (line == english)
            return translated;
    if (line == QString::fromUtf8(NotConnectedText))
        return words.NotConnected;
    // The order matters: the last two shapes open with a marker, so they fit any line by its
    // ending alone. "Restart at 5 edges", for a vertex named "5 edges", has to meet the Restart
    // shape first.
    const struct {
        const char* English;
        const QString& Shape;
        int Markers;
    } shapes[] = {
        {ConnectShape, words.Connect, 3},       {PrimConnectShape, words.PrimConnect, 3},
        {RestartShape, words.Restart, 1},       {TreeEdgesShape, words.TreeEdges, 1},
        {TreeWeightShape, words.TreeWeight, 1}, {TotalWeightShape, words.TotalWeight, 1},
        {VerticesShape, words.Vertices, 1},     {EdgesShape, words.Edges, 1},
    };
    for (const auto& s : shapes) {
        QString reshaped = Reshaped(line, QString::fromUtf8(s.English), s.Shape, s.Markers);
        if (!reshaped.isEmpty())
            return reshaped;
    }
    return line;
}
