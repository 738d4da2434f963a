/*
 * Searches the 256 one-byte names in a circle for one both visible and free.
 */
#include "GraphStore/VertexNames.h"

#include <string>

std::optional<std::uint8_t> NewVertexNameCode(const TGraphList& graph, std::uint8_t next,
                                              const TNameCodeVisible& visible) {
    std::uint8_t code = next;
    // The code wraps by itself, 254, 255, 0, so only the count can end a fruitless search.
    for (int tried = 0; tried < 256; ++tried, ++code) {
        int index = 0;
        if (visible(code) && !graph.Find(std::string(1, static_cast<char>(code)), index))
            return code;
    }
    return std::nullopt;
}
