#include "Utility/TextReflow.h"

#include <string_view>

namespace {

// Replaces every match, scanning once from the left; text just put in is not
// looked at again and matches do not overlap.
std::string ReplaceAll(const std::string& text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    for (std::size_t hit; (hit = text.find(from, pos)) != std::string::npos;
         pos = hit + from.size()) {
        out.append(text, pos, hit - pos);
        out += to;
    }
    out.append(text, pos, std::string::npos);
    return out;
}

} // namespace

std::string ReflowText(std::string text) {
    text = ReplaceAll(text, "\r\n\r\n", "\r\r");
    text = ReplaceAll(text, "\r\n", " ");
    return ReplaceAll(text, "\r\r", "\r\n\r\n");
}
