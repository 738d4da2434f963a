/*
 * Puts each code through three tests; Latin-1 codes equal their Unicode code points, so the loop
 * counter serves as the character unchanged.
 */
#include "Picture/VisibleNameCodes.h"

#include <QChar>
#include <QFontMetrics>

std::bitset<256> VisibleNameCodes(const QFont& font) {
    const QFontMetrics metrics(font);
    std::bitset<256> visible;
    for (unsigned code = 0; code < 256; ++code) {
        const QChar character(static_cast<char16_t>(code));
        visible[code] = character.isPrint() && metrics.inFontUcs4(code) &&
                        !metrics.boundingRect(character).isEmpty();
    }
    return visible;
}
