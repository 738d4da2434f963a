/*
 * Compares, converts and formats text in plain functions that keep no state between calls.
 * Comparison and parsing recognise letters, blanks and digits by explicit ASCII tests, so the
 * locale does not affect them. Text that is no number leaves StrToInt as an exception carrying the
 * whole input, blanks included.
 */
#include "Platform/SysUtils.h"

#include "Platform/Exceptions.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <limits>

namespace {

unsigned char FoldCase(unsigned char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - ('a' - 'A')) : c;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

int CompareText(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const unsigned char ca = FoldCase(static_cast<unsigned char>(a[i]));
        const unsigned char cb = FoldCase(static_cast<unsigned char>(b[i]));
        // The first differing byte decides before the lengths count: "B" against "abc" gives 1.
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

std::string IntToStr(long long value) {
    return std::to_string(value);
}

std::int32_t StrToInt(std::string_view text) {
    std::size_t pos = 0;
    const std::size_t end = text.size();
    while (pos < end && IsBlank(text[pos]))
        ++pos;
    std::size_t last = end;
    while (last > pos && IsBlank(text[last - 1]))
        --last;

    bool negative = false;
    if (pos < last && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    // Empty text, blanks alone and a lone sign end here; the digit loop would pass them as 0.
    if (pos == last)
        throw EConvertError(std::string(text));

    // The magnitude, in 64 bits, against what the sign allows: 2147483648
    // only for a negative number.
    long long value = 0;
    const long long limit = negative
                                ? -static_cast<long long>(std::numeric_limits<std::int32_t>::min())
                                : std::numeric_limits<std::int32_t>::max();
    for (; pos < last; ++pos) {
        const char c = text[pos];
        if (c < '0' || c > '9')
            throw EConvertError(std::string(text));
        value = value * 10 + (c - '0');
        // Tested after each digit, so value is at most 2147483648 before the next multiplication
        // and 64 bits cannot overflow, however long the text.
        if (value > limit)
            throw EConvertError(std::string(text));
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::string Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    // The measuring pass uses up its va_list, so it gets a copy and args stays fresh for the
    // writing pass.
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string result(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    // The extra byte is for the terminator, which lands on the string's own.
    if (length > 0)
        std::vsnprintf(result.data(), result.size() + 1, format, args);
    va_end(args);
    return result;
}
