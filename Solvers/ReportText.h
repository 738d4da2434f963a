#pragma once

// A report's lines as text for a panel, a slide or a terminal. The header's
// lines hold no vertex name and are UTF-8; every later line holds names as
// the store keeps them, in Latin-1 (SpanningReport.h).

#include <QString>
#include <QStringList>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The words of the report's lines in the user's language (the "Report"
// context, which the command line leaves in English), looked up once for a
// whole report; English when no translation holds them.
struct TReportWords {
    bool English = true;
    QString Vertices, Edges, TotalWeight, Connect, PrimConnect, Restart, NotConnected, TreeEdges,
        TreeWeight;
    std::vector<std::pair<QString, QString>> Titles;
};
TReportWords ReportWords();

// The line as the words tell it: its shape translated, names and numbers
// kept.
QString TranslatedReportLine(const TReportWords& words, QString line);

inline QString ReportLineText(std::string_view line, bool header, const TReportWords& words) {
    const auto size = static_cast<qsizetype>(line.size());
    QString text =
        header ? QString::fromUtf8(line.data(), size) : QString::fromLatin1(line.data(), size);
    return words.English ? text : TranslatedReportLine(words, std::move(text));
}

inline QString ReportLineText(std::string_view line, bool header) {
    return ReportLineText(line, header, ReportWords());
}

// The lines of a report whose first headerLines lines are its header.
inline QStringList ReportTexts(const std::vector<std::string>& lines, std::size_t headerLines) {
    const TReportWords words = ReportWords();
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(lines.size()));
    for (std::size_t k = 0; k < lines.size(); ++k)
        texts.append(ReportLineText(lines[k], k < headerLines, words));
    return texts;
}
