#pragma once

// The rules that a generated exercise's picture keeps, checked on whole-pixel
// positions with exact integer tests where they can be exact. The picture's
// measures are those of the drawing area once the window has started; the
// picture library draws with the same ones (its tests compare the two).

#include <cstdint>
#include <string>
#include <vector>

class TGraphList;

namespace ExerciseLayout {

inline constexpr int PictureSize = 385;
inline constexpr int DiscRadius = 10;
// Weight labels are anchored this far from the middle of their edge, on the
// left-hand side of the entry's direction as seen on the screen.
inline constexpr int LabelDistance = 8;
inline constexpr int MinCentreDistance = 28;
inline constexpr int MinEdgeClearance = 14;
// Disc centres keep this far from the picture's border, so that the disc and
// the vertex's name (a box of at most 12 by 14 pixels from (x - 4, y - 7))
// stay inside.
inline constexpr int BorderMargin = DiscRadius + 1;
// A weight label's text, taken generously: this wide per character and this
// high, centred on its anchor (the picture's font puts a digit's box there).
inline constexpr double LabelCharWidth = 8;
inline constexpr double LabelHeight = 15;
inline constexpr double LabelSlack = 0;

} // namespace ExerciseLayout

struct TLayoutBox {
    double Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// The characters of a weight as the picture writes it: digits and a minus.
int WeightTextLength(std::int32_t weight);

// The label box of an entry that runs from (x1, y1) to (x2, y2): the anchor
// at the midpoint (coordinates halved toward zero) moved LabelDistance to the
// left-hand side, the text's box around it. Computed with +, -, *, / and a
// square root only, so the same on every machine.
TLayoutBox WeightLabelBox(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                          std::int32_t weight);

// The distance from (px, py) to the segment from (x1, y1) to (x2, y2).
double SegmentDistance(double px, double py, double x1, double y1, double x2, double y2);
// The distance from (px, py) to the box; 0 inside it.
double BoxDistance(double px, double py, const TLayoutBox& box);
// Whether two boxes share more than a border.
bool BoxesOverlap(const TLayoutBox& a, const TLayoutBox& b);
// Whether the closed segments ab and cd have a point in common (exact).
bool SegmentsMeet(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by,
                  std::int64_t cx, std::int64_t cy, std::int64_t dx, std::int64_t dy);

// Every broken rule of the exercise layout in the graph, one sentence each
// (vertex names in Latin-1 as stored): a disc outside the picture, two
// centres nearer than MinCentreDistance, two edges that cross or touch away
// from a shared end, an edge within MinEdgeClearance of a vertex not its end,
// a label outside the picture, on a disc or on another label; a loop or a
// pair of vertices joined twice. Empty when the layout is good.
// O(V^2 + E^2 + E V).
std::vector<std::string> LayoutProblems(const TGraphList& graph);
