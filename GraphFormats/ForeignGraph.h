#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A graph as a foreign file gives it, before it becomes a TGraphList: what
// each reader fills and what the store mapping checks. Texts are UTF-8.
struct TForeignNode {
    std::string id;
    // Both or neither; in the file's units.
    std::optional<double> x;
    std::optional<double> y;
    int line = 0; // 0: not known
};

struct TForeignEdge {
    std::int32_t source = 0; // positions in TForeignGraph::nodes
    std::int32_t target = 0;
    std::string weight = "1"; // the text that the file gives, its default resolved
    // The file gives this edge no usable weight, so it has the default 1.
    bool weightDefaulted = false;
    std::string distance; // empty: worked out from the positions
    int line = 0;
};

struct TForeignGraph {
    std::vector<TForeignNode> nodes;
    std::vector<TForeignEdge> edges;
    // The file marks its graph (or some edges) directed; the store keeps the
    // edges undirected, and the import says so.
    bool directed = false;
    // y grows upwards in the file (DOT), downwards in the picture.
    bool yUp = false;
    // The positions are the picture's own pixels, as this program writes
    // them: kept unchanged, and each edge's distance is taken as written.
    bool pixelPositions = false;
    // Why edges with weightDefaulted have no weight of their own: it ends the
    // import's sentence "N edges have the weight 1: ...".
    std::string defaultWeightWhy;
};

// The whole number that `text` spells (blanks around it ignored), in any
// decimal form whose value is whole: "3", "-4", "3.0", "1e3". Empty when it
// is not a number, not whole, or outside the 32-bit signed range; `why` then
// says which.
std::optional<std::int32_t> ParseWholeNumber(std::string_view text, std::string* why = nullptr);

// A finite decimal number (blanks around it ignored); empty otherwise.
std::optional<double> ParseReal(std::string_view text);
