#pragma once

// A report's lines as text for a panel, a slide or a terminal. The header's
// lines hold no vertex name and are UTF-8; every later line holds names as
// the store keeps them, in Latin-1 (SpanningReport.h).

#include <QString>
#include <QStringList>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

inline QString ReportLineText(std::string_view line, bool header) {
    const auto size = static_cast<qsizetype>(line.size());
    return header ? QString::fromUtf8(line.data(), size) : QString::fromLatin1(line.data(), size);
}

// The lines of a report whose first headerLines lines are its header.
inline QStringList ReportTexts(const std::vector<std::string>& lines, std::size_t headerLines) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(lines.size()));
    for (std::size_t k = 0; k < lines.size(); ++k)
        texts.append(ReportLineText(lines[k], k < headerLines));
    return texts;
}
