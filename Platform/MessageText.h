#pragma once

// Messages about files that the user reads (read and format errors, import
// notices) in the user's language, translated in the context "Messages":
// the window shows them, quillet-mst prints them on its error output. The
// template is translated and its %1, %2... filled in one pass with the
// pieces as they are (file names, vertex names and numbers keep their bytes).

#include <QCoreApplication>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>

inline std::string FillMessage(std::string_view text,
                               std::initializer_list<std::string_view> pieces) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto k = static_cast<std::size_t>(text[i + 1] - '1');
            if (k < pieces.size()) {
                out += pieces.begin()[k];
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

inline std::string Tell(const char* text, std::initializer_list<std::string_view> pieces = {}) {
    return FillMessage(QCoreApplication::translate("Messages", text).toStdString(), pieces);
}

// A counted message (%n, plural forms); `english` is the English template
// with its plural chosen, for when no translation holds the text.
inline std::string TellCounted(const char* text, long long count, std::string_view english,
                               std::initializer_list<std::string_view> pieces = {}) {
    const int n = static_cast<int>(std::min<long long>(count, std::numeric_limits<int>::max()));
    const QString translated = QCoreApplication::translate("Messages", text, nullptr, n);
    QString untranslated = QString::fromUtf8(text);
    untranslated.replace(QStringLiteral("%n"), QString::number(n));
    return FillMessage(translated == untranslated ? std::string(english) : translated.toStdString(),
                       pieces);
}
