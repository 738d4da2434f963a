/*
 * Small text helpers: trimming a view without copying, refusing binary input with its line number,
 * and converting to UTF-8.
 */
#include "GraphFormats/FormatText.h"

#include "GraphFormats/FormatError.h"
#include "Platform/MessageText.h"

#include <QByteArray>
#include <QString>

#include <algorithm>

std::string_view Trim(std::string_view text, std::string_view blanks) {
    const std::size_t first = text.find_first_not_of(blanks);
    // All-blank or empty text gives an empty view at the text's end.
    if (first == std::string_view::npos)
        return text.substr(text.size());
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

void RefuseNulBytes(std::string_view bytes, const char* message) {
    const std::size_t nul = bytes.find('\0');
    if (nul == std::string_view::npos)
        return;
    const auto line =
        std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(nul), '\n') + 1;
    throw EGraphFormatError(Tell(message), static_cast<int>(line));
}

std::string Utf8(QStringView text) {
    const QByteArray bytes = text.toUtf8();
    // The explicit size keeps NUL characters inside the text.
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

std::string Latin1ToUtf8(std::string_view latin1) {
    return Utf8(QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size())));
}
