#pragma once

// The picture's size and a vertex's disc, in the store's pixel coordinates:
// the window's drawing area, the exported pictures and the import layout all
// take them from here.

#include <cstdint>

// The drawing area is a square of this many pixels.
inline constexpr std::int32_t PictureSide = 385;
// A vertex is a disc of this radius around its centre.
inline constexpr std::int32_t DiscRadius = 10;
