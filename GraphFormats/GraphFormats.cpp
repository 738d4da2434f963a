/*
 * Picks a format from a file's extension and passes the work to that format's reader or writer.
 * Imports of foreign files run bytes, then a TForeignGraph, then MapToStore; the program's own
 * graph files skip that path and load straight into a TGraphList. Errors from the byte-level
 * functions carry no file name, so the file-level functions catch them and add it. The dialog
 * filters and default suffixes come from one table, while extensions are recognised separately in
 * FormatOfFile, so a new format needs an entry in both as well as a case in the import and export
 * switches.
 */
#include "GraphFormats/GraphFormats.h"

#include "GraphFormats/DotFormat.h"
#include "GraphFormats/EdgeListFormat.h"
#include "GraphFormats/FormatError.h"
#include "GraphFormats/FormatText.h"
#include "GraphFormats/GraphMLFormat.h"
#include "Platform/FileIO.h"
#include "Platform/MessageText.h"
#include "Platform/SysUtils.h"
#include "Platform/TJob.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace {

// The filter text is both the key for translation and the source of the import patterns, so it
// must end with its extensions in parentheses. The graph file has no entry, as these are the
// foreign formats only.
struct FormatEntry {
    TGraphFormat format;
    const char* filter;
    const char* suffix; // the first of the filter's extensions
};

// The export filters, one per format; the import filter joins them. Shown
// in the user's language.
const FormatEntry Formats[] = {
    {TGraphFormat::GraphML, "GraphML (*.graphml)", "graphml"},
    {TGraphFormat::Dot, "DOT (*.dot *.gv)", "dot"},
    {TGraphFormat::CommaEdgeList,
     QT_TRANSLATE_NOOP("Messages", "Edge list, comma-separated (*.csv)"), "csv"},
    {TGraphFormat::BlankEdgeList,
     QT_TRANSLATE_NOOP("Messages", "Edge list, blank-separated (*.txt *.edgelist)"), "txt"},
};

// Translated at each call, so the text follows the language in use at that moment.
QString FilterText(const FormatEntry& entry) {
    return QCoreApplication::translate("Messages", entry.filter);
}

[[noreturn]] void NoFormat(const QString& fileName) {
    throw EGraphFormatError(
        Tell(QT_TRANSLATE_NOOP("Messages", "Cannot tell the format of %1 from its "
                                           "extension: use .gra, .graphml, .dot, .gv, "
                                           ".csv, .txt or .edgelist"),
             {Utf8(fileName)}));
}

} // namespace

std::optional<TGraphFormat> FormatOfFile(const QString& fileName) {
    // Only the part after the last dot counts: "a.b.CSV" gives "csv".
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == u"gra")
        return TGraphFormat::GraphFile;
    if (suffix == u"graphml")
        return TGraphFormat::GraphML;
    if (suffix == u"dot" || suffix == u"gv")
        return TGraphFormat::Dot;
    if (suffix == u"csv")
        return TGraphFormat::CommaEdgeList;
    if (suffix == u"txt" || suffix == u"edgelist")
        return TGraphFormat::BlankEdgeList;
    return std::nullopt;
}

bool KeepsPositions(TGraphFormat format) {
    return format == TGraphFormat::GraphFile || format == TGraphFormat::GraphML ||
           format == TGraphFormat::Dot;
}

namespace {

// A job's shares of the reading and the mapping, roughly as they take time.
template <class Read> TImportResult ReadAndMap(Read read, TPositionUse use) {
    // Declared outside the block so that the graph outlives the reading phase, which ends at the
    // closing brace before the mapping phase begins.
    TForeignGraph foreign;
    {
        const TJobPhase reading(0, 0.3);
        foreign = read();
    }
    const TJobPhase mapping(0.3, 1);
    return MapToStore(foreign, use);
}

} // namespace

TGraphFormat RequireFormatOfFile(const QString& fileName) {
    const std::optional<TGraphFormat> format = FormatOfFile(fileName);
    if (!format)
        NoFormat(fileName);
    return *format;
}

TImportResult ImportGraphBytes(TGraphFormat format, std::string_view bytes, TPositionUse use) {
    TImportResult result;
    switch (format) {
    case TGraphFormat::GraphFile:
        result.graph = std::make_unique<TGraphList>();
        // The graph file needs no mapping, so the position use plays no part here.
        result.graph->LoadFromBytes(bytes);
        return result;
    case TGraphFormat::GraphML:
        return ReadAndMap([&] { return ReadGraphML(bytes); }, use);
    case TGraphFormat::Dot:
        return ReadAndMap([&] { return ReadDot(bytes); }, use);
    case TGraphFormat::CommaEdgeList:
        return ReadAndMap([&] { return ReadEdgeList(bytes, TEdgeListSeparator::Comma); }, use);
    case TGraphFormat::BlankEdgeList:
        return ReadAndMap([&] { return ReadEdgeList(bytes, TEdgeListSeparator::Blank); }, use);
    }
    // Reached only by a value that is none of the enumerators.
    return result;
}

TImportResult ImportGraph(const QString& fileName, TPositionUse use) {
    const std::optional<TGraphFormat> format = FormatOfFile(fileName);
    if (!format)
        NoFormat(fileName);
    // Handled before the try block, so LoadGraph's own errors reach the caller unchanged.
    if (*format == TGraphFormat::GraphFile) {
        TImportResult result;
        result.graph = std::make_unique<TGraphList>();
        result.graph->LoadGraph(fileName);
        return result;
    }
    QByteArray bytes;
    {
        const TJobPhase reading(0, 0.05);
        bytes = ReadWholeFile(fileName);
    }
    // Stays alive while the bytes are parsed and mapped, so the phases that ReadAndMap opens run
    // within its lifetime.
    const TJobPhase rest(0.05, 1);
    try {
        // The view borrows from the byte array, which lives until this function returns.
        return ImportGraphBytes(
            *format, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
            use);
    } catch (const EGraphFormatError& e) {
        const std::string where =
            e.Line() > 0 ? Tell(QT_TRANSLATE_NOOP("Messages", "Cannot import %1 (line %2): %3"),
                                {Utf8(fileName), std::to_string(e.Line()), e.Detail()})
                         : Tell(QT_TRANSLATE_NOOP("Messages", "Cannot import %1: %2"),
                                {Utf8(fileName), e.Detail()});
        throw EGraphFormatError(where, e.Detail(), e.Line());
    }
}

std::string ExportGraphBytes(const TGraphList& graph, TGraphFormat format,
                             std::vector<std::string>& notices) {
    switch (format) {
    case TGraphFormat::GraphFile:
        return graph.SaveToBytes();
    case TGraphFormat::GraphML:
        return WriteGraphML(graph);
    case TGraphFormat::Dot:
        return WriteDot(graph);
    case TGraphFormat::CommaEdgeList:
        return WriteEdgeList(graph, TEdgeListSeparator::Comma, notices);
    case TGraphFormat::BlankEdgeList:
        return WriteEdgeList(graph, TEdgeListSeparator::Blank, notices);
    }
    return {};
}

std::vector<std::string> ExportGraph(const TGraphList& graph, const QString& fileName) {
    const std::optional<TGraphFormat> format = FormatOfFile(fileName);
    if (!format)
        NoFormat(fileName);
    // The extension is only looked up here; the overload with an explicit format does the writing.
    return ExportGraph(graph, fileName, *format);
}

std::vector<std::string> ExportGraph(const TGraphList& graph, const QString& fileName,
                                     const TGraphFormat format) {
    std::vector<std::string> notices;
    // SaveGraph writes the file itself, and the notices stay empty.
    if (format == TGraphFormat::GraphFile) {
        graph.SaveGraph(fileName);
        return notices;
    }
    std::string bytes;
    try {
        // The whole output is built in memory before the file is opened, so a graph that the
        // format refuses leaves an existing file alone.
        bytes = ExportGraphBytes(graph, format, notices);
    } catch (const EGraphFormatError& e) {
        throw EGraphFormatError(Tell(QT_TRANSLATE_NOOP("Messages", "Cannot export to %1: %2"),
                                     {Utf8(fileName), e.Detail()}),
                                e.Detail(), 0);
    }
    TSaveFile file(fileName);
    file.Write(bytes);
    // Must follow the write: the old file is replaced only once all bytes are written.
    file.Commit();
    return notices;
}

QString ImportFilter() {
    QStringList patterns;
    for (const FormatEntry& entry : Formats) {
        const QString filter = QString::fromLatin1(entry.filter);
        const auto open = filter.indexOf(u'(');
        // Cuts out what stands between the parentheses: in "DOT (*.dot *.gv)", 16 characters with
        // the parenthesis at 4, it takes 10 characters from 5, "*.dot *.gv". The untranslated text
        // is used, so a translation cannot upset the cut.
        patterns << filter.mid(open + 1, filter.size() - open - 2);
    }
    QStringList filters;
    // The combined filter comes first, ahead of the single formats.
    filters << QCoreApplication::translate("Messages", "Graphs from other programs (%1)")
                   .arg(patterns.join(u' '));
    for (const FormatEntry& entry : Formats)
        filters << FilterText(entry);
    filters << QCoreApplication::translate("Messages", "All files (*)");
    return filters.join(QStringLiteral(";;"));
}

QString ExportFilter() {
    QStringList filters;
    for (const FormatEntry& entry : Formats)
        filters << FilterText(entry);
    return filters.join(QStringLiteral(";;"));
}

std::optional<TGraphFormat> FormatOfFilter(const QString& filter) {
    // Compares with the translated text, so the filter must come from ExportFilter in the same
    // language. The combined import filter and "All files" match nothing and give an empty result.
    for (const FormatEntry& entry : Formats)
        if (filter == FilterText(entry))
            return entry.format;
    return std::nullopt;
}

QString DefaultSuffix(TGraphFormat format) {
    // Answered apart, since the table has no entry for the graph file.
    if (format == TGraphFormat::GraphFile)
        return QStringLiteral("gra");
    for (const FormatEntry& entry : Formats)
        if (entry.format == format)
            return QString::fromLatin1(entry.suffix);
    return {};
}
