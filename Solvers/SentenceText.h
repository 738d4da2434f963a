#pragma once

// Sentences of the reasoning view and the practice in the window's language:
// translated in the report's context, which quillet-mst leaves in English.

#include "Desktop/Translations.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>
#include <string>

namespace sentence {

inline std::string Number(long long value) {
    return std::to_string(value);
}

// The template translated, its %1, %2... filled in one pass (a name holding
// "%1" stays as it is).
template <typename... Pieces> std::string Say(const char* text, const Pieces&... pieces) {
    const QString translated = QCoreApplication::translate("Report", text);
    if constexpr (sizeof...(pieces) == 0)
        return translated.toStdString();
    else
        return translated.arg(QString::fromStdString(pieces)...).toStdString();
}

// A counted template (%n, plural forms) in the window's language, `english`
// when no translation holds it; its %1, %2... filled as Say does.
template <typename... Pieces>
std::string SayCounted(const char* text, long long count, const std::string& english,
                       const Pieces&... pieces) {
    const int n = static_cast<int>(std::min<long long>(count, std::numeric_limits<int>::max()));
    const QString said = CountedText(QCoreApplication::translate("Report", text, nullptr, n), text,
                                     n, QString::fromStdString(english));
    if constexpr (sizeof...(pieces) == 0)
        return said.toStdString();
    else
        return said.arg(QString::fromStdString(pieces)...).toStdString();
}

// "N edges" counted in the window's language; in English "1 edge", "2 edges".
inline std::string Counted(const char* text, long long count, const char* one, const char* many) {
    return SayCounted(text, count, Number(count) + " " + (count == 1 ? one : many));
}

} // namespace sentence
