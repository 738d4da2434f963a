#pragma once

#include <cstdint>
#include <limits>

// Integer plane geometry on drawing-area pixels: x to the right, y downward.
// Every routine is a pure function. Floating point is long double (80-bit on
// x86), and every conversion to an integer is Round.

struct TPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// The segment from P1 to P2. Its direction matters only to OffsetPointFromLine.
struct TLine {
    TPoint P1;
    TPoint P2;
};

using Extended = long double;

inline constexpr Extended VerticalLineSlope = 1e100L;
inline constexpr Extended VerticalSegmentSlope = 1e20L;
// What PointToSegmentDistance gives when the foot misses the segment.
inline constexpr std::int32_t FootOffSegment = 1000000;

// The value, saturated to the 32-bit range. Sums of pixel coordinates go
// through it, since a graph file may place a vertex anywhere.
constexpr std::int32_t Clamp32(std::int64_t value) {
    return value < std::numeric_limits<std::int32_t>::min()
               ? std::numeric_limits<std::int32_t>::min()
           : value > std::numeric_limits<std::int32_t>::max()
               ? std::numeric_limits<std::int32_t>::max()
               : static_cast<std::int32_t>(value);
}

// The nearest integer, an exact half to the even neighbour; values beyond the
// 32-bit range saturate.
std::int32_t Round(Extended value);

// Rounded Euclidean distance.
std::int32_t PointDistance(TPoint p, TPoint q);

// Slope and intercept of y = m x + b; a vertical line gets VerticalLineSlope.
void LineSlopeIntercept(const TLine& line, Extended& slope, Extended& intercept);

// Whether (x, y) lies in the line's bounding box, bounds included.
bool PointInLineBox(const TLine& line, Extended x, Extended y);

// Whether the two segments meet. When their slopes differ, crossing receives
// the rounded crossing point of the two lines, whether or not they meet.
bool LineIntersection(const TLine& l1, const TLine& l2, TPoint& crossing);

bool SegmentsIntersect(const TLine& l1, const TLine& l2);

// The rounded distance from pt to the foot of its perpendicular on the
// segment, or FootOffSegment when that foot lies outside the segment (ends
// included). A segment of zero length has its one point as foot.
std::int32_t PointToSegmentDistance(const TLine& segment, TPoint pt);

// A line from pt to the point `length` pixels away at `angle` radians
// counter-clockwise (as seen on screen) from the direction P1 -> P2. With
// angle pi/2 the point lies on the left-hand side of that direction.
TLine OffsetPointFromLine(const TLine& line, TPoint pt, Extended length, Extended angle);
