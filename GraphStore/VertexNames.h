#pragma once

#include "GraphStore/UTGraphSearch.h"

#include <cstdint>
#include <functional>
#include <optional>

// Whether the one-character name of this code shows as a glyph of its own
// where names are drawn. The window answers it from the font of its picture.
using TNameCodeVisible = std::function<bool(std::uint8_t code)>;

// The code of the one-character name that a new vertex takes: the first code
// from `next` on, past 255 round to 0, that `visible` accepts and whose name
// compares unequal to every vertex's name by the list's comparison (so "a" is
// taken while "A" is there). Nothing when no code is left. Asks `visible`
// about each code at most once; O(256 log V) while the list is in name order,
// O(256 V) otherwise.
std::optional<std::uint8_t> NewVertexNameCode(const TGraphList& graph, std::uint8_t next,
                                              const TNameCodeVisible& visible);
