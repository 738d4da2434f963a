#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The list's comparison: ASCII letters folded to upper case, then unsigned
// bytes; a proper prefix sorts first. Negative, zero or positive like strcmp.
// It ignores case, orders letters and digits, puts the blank before the
// digits and "[" ... "`" after "Z".
int CompareText(std::string_view a, std::string_view b);

// Decimal text, a minus sign for negatives, no grouping.
std::string IntToStr(long long value);

// Optional blanks around, an optional sign, decimal digits, in 32-bit range;
// anything else raises EConvertError with the text.
std::int32_t StrToInt(std::string_view text);

// printf-style formatting into a std::string, for the program's own fixed
// formats only.
[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);
