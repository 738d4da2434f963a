#pragma once

// Drawing and hit-testing constants, shared by every painter of the graph and
// the window's pointer editing, so that what is drawn is what is hit.

#include "GraphStore/PictureSize.h"

#include <cstdint>

// The window's pixel radius of a drawn vertex and half the side of its hit
// box: 5 until start-up sets it to DiscRadius, before anything is drawn. The
// window (Editor/U_Quillet.cpp) defines it.
extern std::int32_t NodeRadius;

inline constexpr int DrawingAreaSize = PictureSide;
// Weight labels stand this far from the edge's midpoint, on the left of the
// entry's direction.
inline constexpr int LabelDistance = 8;
// Labels and names have their top-left corner this far from their anchor.
inline constexpr int TextOffsetX = -4;
inline constexpr int TextOffsetY = -7;
inline constexpr int TreeEdgeWidth = 3;
inline constexpr int EdgeHitTolerance = 10;
inline constexpr std::int32_t NewEdgeWeight = 5;
