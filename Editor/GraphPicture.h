#pragma once

// Drawing and hit-testing constants, shared by DrawGraph and the pointer
// editing so that what is drawn is what is hit.

#include <cstdint>

// Pixel radius of a drawn vertex and half the side of its hit box. Start-up
// sets it to 10 before anything is drawn.
extern std::int32_t NodeRadius;

inline constexpr int DrawingAreaSize = 385;
// Weight labels stand this far from the edge's midpoint, on the left of the
// entry's direction.
inline constexpr int LabelDistance = 8;
// Labels and names have their top-left corner this far from their anchor.
inline constexpr int TextOffsetX = -4;
inline constexpr int TextOffsetY = -7;
inline constexpr int TreeEdgeWidth = 3;
inline constexpr int EdgeHitTolerance = 10;
inline constexpr std::int32_t NewEdgeWeight = 5;
