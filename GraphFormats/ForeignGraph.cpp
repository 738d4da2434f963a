/*
 * Turns the number texts of foreign graph files into values and reports failure by an empty
 * result, not by an exception. A whole number is first tried as a plain integer, and only text
 * that this cannot finish goes through the decimal parser, which real numbers use directly. The
 * decimal parser checks the text's shape before from_chars sees it, so both routes refuse the same
 * spellings. No state is kept between calls.
 */
#include "GraphFormats/ForeignGraph.h"

#include "GraphFormats/FormatText.h"
#include "Platform/MessageText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// The blanks around a number's text.
constexpr std::string_view Blanks = " \t\r\n";

// Digits with an optional sign, fraction and exponent: the decimal forms, and
// not the "inf", "nan" and hexadecimal forms that from_chars also takes.
bool DecimalForm(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9')
        ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            ++i, ++digits;
    }
    // One digit on either side of the point is enough: "5." and ".5" pass, "." and "-" do not.
    if (digits == 0)
        return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        std::size_t exponent = 0;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            ++i, ++exponent;
        // An exponent mark needs digits after it, so "1e" and "1e+" are refused.
        if (exponent == 0)
            return false;
    }
    return i == t.size();
}

std::optional<double> ParseDecimal(std::string_view text) {
    std::string_view t = Trim(text, Blanks);
    if (!DecimalForm(t))
        return std::nullopt;
    // from_chars takes no leading plus. DecimalForm has already ruled out empty text and a second
    // sign.
    if (t.front() == '+')
        t.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too small rounds to zero; too large has no finite value.
        const std::size_t e = t.find_first_of("eE");
        // The exponent's sign tells the two cases apart: "1e-999" gives 0, "1e999" gives no value.
        const bool tiny = e != std::string_view::npos && e + 1 < t.size() && t[e + 1] == '-';
        if (!tiny)
            return std::nullopt;
        return 0.0;
    }
    if (error != std::errc() || end != t.data() + t.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<std::int32_t> ParseWholeNumber(std::string_view text, std::string* why) {
    const std::string_view t = Trim(text, Blanks);
    // Plain integers are read exactly, without going through a double.
    std::int64_t whole = 0;
    std::string_view digits = t;
    // Dropping the plus would turn "+-5" into a valid "-5", so that text is emptied here and then
    // refused by ParseDecimal, which sees the original.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (!digits.empty() && digits.front() == '-')
            digits = {};
    }
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), whole);
    bool done = !digits.empty() && end == digits.data() + digits.size() &&
                (digits.front() != '-' || digits.size() > 1) && error == std::errc();
    // An integer too long even for 64 bits ends here. "3.0" or "1e3" stops the integer scan early
    // instead and goes on to the decimal route.
    if (!done && error == std::errc::result_out_of_range && end == digits.data() + digits.size()) {
        if (why)
            *why = Tell(QT_TRANSLATE_NOOP("Messages", "is outside the 32-bit range"));
        return std::nullopt;
    }
    if (!done) {
        const std::optional<double> value = ParseDecimal(t);
        if (!value) {
            if (why)
                *why = Tell(QT_TRANSLATE_NOOP("Messages", "is not a number"));
            return std::nullopt;
        }
        if (std::floor(*value) != *value) {
            if (why)
                *why = Tell(QT_TRANSLATE_NOOP("Messages", "is not a whole number"));
            return std::nullopt;
        }
        // Checked before the cast, since converting a double that the integer type cannot hold is
        // undefined.
        if (*value < -2147483648.0 || *value > 2147483647.0) {
            if (why)
                *why = Tell(QT_TRANSLATE_NOOP("Messages", "is outside the 32-bit range"));
            return std::nullopt;
        }
        whole = static_cast<std::int64_t>(*value);
    }
    // Catches plain integers that fit 64 bits but not 32, such as 2147483648.
    if (whole < std::numeric_limits<std::int32_t>::min() ||
        whole > std::numeric_limits<std::int32_t>::max()) {
        if (why)
            *why = Tell(QT_TRANSLATE_NOOP("Messages", "is outside the 32-bit range"));
        return std::nullopt;
    }
    return static_cast<std::int32_t>(whole);
}

std::optional<double> ParseReal(std::string_view text) {
    return ParseDecimal(text);
}
