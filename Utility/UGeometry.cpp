#include "Utility/UGeometry.h"

#include <cmath>
#include <limits>
#include <numbers>

std::int32_t Round(Extended value) {
    constexpr Extended lo = std::numeric_limits<std::int32_t>::min();
    constexpr Extended hi = std::numeric_limits<std::int32_t>::max();
    const Extended r = std::nearbyint(value); // default mode: half to even
    if (!(r >= lo))                           // also NaN
        return std::numeric_limits<std::int32_t>::min();
    if (r > hi)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(r);
}

std::int32_t PointDistance(TPoint p, TPoint q) {
    // Each square is exact in 64 bits of mantissa; only the sum of two squares
    // of differences beyond 2^31 (far outside any drawing) can round.
    const Extended dx = static_cast<Extended>(std::int64_t{p.x} - q.x);
    const Extended dy = static_cast<Extended>(std::int64_t{p.y} - q.y);
    return Round(std::sqrt(dx * dx + dy * dy));
}

void LineSlopeIntercept(const TLine& line, Extended& slope, Extended& intercept) {
    const auto [x1, y1] = line.P1;
    const auto [x2, y2] = line.P2;
    if (x2 == x1)
        slope = VerticalLineSlope;
    else
        slope = static_cast<Extended>(std::int64_t{y2} - y1) /
                static_cast<Extended>(std::int64_t{x2} - x1);
    intercept = y1 - slope * x1;
}

bool PointInLineBox(const TLine& line, Extended x, Extended y) {
    const auto [x1, y1] = line.P1;
    const auto [x2, y2] = line.P2;
    return std::min(x1, x2) <= x && x <= std::max(x1, x2) && std::min(y1, y2) <= y &&
           y <= std::max(y1, y2);
}

bool LineIntersection(const TLine& l1, const TLine& l2, TPoint& crossing) {
    Extended m1, b1, m2, b2;
    LineSlopeIntercept(l1, m1, b1);
    LineSlopeIntercept(l2, m2, b2);
    if (m1 != m2) {
        const std::int32_t x = Round((b2 - b1) / (m1 - m2));
        // The flatter line gives y; at equal magnitude, the second.
        const std::int32_t y =
            std::fabs(m1) >= std::fabs(m2) ? Round(x * m2 + b2) : Round(x * m1 + b1);
        crossing = {x, y};
        // (a - v) * (v - b) >= 0: the coordinate lies between the two ends.
        // Taken by signs, so that no product can overflow.
        auto between = [](std::int64_t a, std::int64_t v, std::int64_t b) {
            const std::int64_t left = a - v;
            const std::int64_t right = v - b;
            return left == 0 || right == 0 || (left > 0) == (right > 0);
        };
        return between(l1.P1.x, x, l1.P2.x) && between(l1.P1.y, y, l1.P2.y) &&
               between(l2.P1.x, x, l2.P2.x) && between(l2.P1.y, y, l2.P2.y);
    }
    if (b1 != b2)
        return false; // parallel and apart
    // One line: the segments meet when an end of one lies within the other.
    return PointInLineBox(l2, l1.P1.x, l1.P1.y) || PointInLineBox(l2, l1.P2.x, l1.P2.y) ||
           PointInLineBox(l1, l2.P1.x, l2.P1.y) || PointInLineBox(l1, l2.P2.x, l2.P2.y);
}

bool SegmentsIntersect(const TLine& l1, const TLine& l2) {
    TPoint unused;
    return LineIntersection(l1, l2, unused);
}

std::int32_t PointToSegmentDistance(const TLine& segment, TPoint pt) {
    const auto [x1, y1] = segment.P1;
    const auto [x2, y2] = segment.P2;

    // Whether the foot lies on the segment: the projection parameter
    // t = (pt - P1).(P2 - P1) / |P2 - P1|^2 must lie in [0, 1]. The products
    // are exact in long double's 64-bit mantissa for any pixel coordinates,
    // and stay defined for coordinates far beyond them.
    const std::int64_t dx = std::int64_t{x2} - x1;
    const std::int64_t dy = std::int64_t{y2} - y1;
    const Extended length2 = static_cast<Extended>(dx) * dx + static_cast<Extended>(dy) * dy;
    if (length2 == 0)
        return PointDistance(pt, segment.P1);
    const Extended projection = static_cast<Extended>(std::int64_t{pt.x} - x1) * dx +
                                static_cast<Extended>(std::int64_t{pt.y} - y1) * dy;
    if (projection < 0 || projection > length2)
        return FootOffSegment;

    // The foot itself, as the slope form gives it.
    const Extended m =
        x2 == x1 ? VerticalSegmentSlope : static_cast<Extended>(dy) / static_cast<Extended>(dx);
    const Extended b = y1 - m * x1;
    TPoint foot;
    if (m == 0) {
        foot = {pt.x, y2};
    } else {
        const Extended mp = -1 / m;
        const Extended bp = pt.y - mp * pt.x;
        const Extended xf = (bp - b) / (m - mp);
        foot = {Round(xf), Round(mp * xf + bp)};
    }
    return PointDistance(pt, foot);
}

TLine OffsetPointFromLine(const TLine& line, TPoint pt, Extended length, Extended angle) {
    const auto [x1, y1] = line.P1;
    const auto [x2, y2] = line.P2;
    // Screen y grows downward, so the y difference is taken upward.
    Extended theta;
    if (x2 != x1)
        theta = std::atan2(static_cast<Extended>(std::int64_t{y1} - y2),
                           static_cast<Extended>(std::int64_t{x2} - x1));
    else
        theta = y2 < y1 ? std::numbers::pi_v<Extended> / 2 : -std::numbers::pi_v<Extended> / 2;
    const Extended phi = theta + angle;
    const TPoint end{Clamp32(std::int64_t{pt.x} + Round(length * std::cos(phi))),
                     Clamp32(std::int64_t{pt.y} - Round(length * std::sin(phi)))};
    return {pt, end};
}
