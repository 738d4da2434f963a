#pragma once

#include <QFont>

#include <bitset>

// The codes whose one-character names `font` draws as a glyph of their own,
// names being Latin-1 text: a printable character (no control code, no
// format code such as the soft hyphen) that the font, or a fallback Qt takes
// for it, has a glyph for (not the missing-glyph box), and whose glyph covers
// some pixels (no space). Asks the font's metrics about each of the 256 codes.
std::bitset<256> VisibleNameCodes(const QFont& font);
