/*
 * Exercises the geometry routines with tables of hand-worked cases and one randomised comparison.
 * A test typically declares a local Case type, fills a table and loops over it with non-fatal
 * expectations, so one bad row does not hide the rows after it. The stream operators for points
 * and lines come first because the failure messages print through them. The recurring themes are
 * rounding to whole coordinates, saturation at the 32-bit limits, and answers that must not depend
 * on which end of a line comes first. The randomised test recomputes the projection in 64-bit
 * integers instead of trusting floating point.
 */
#include "Utility/UGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <ostream>
#include <random>
#include <vector>

// Beside the types, where the test macros look for them.
static std::ostream& operator<<(std::ostream& os, TPoint p) {
    return os << '(' << p.x << ", " << p.y << ')';
}

// Prints both ends through the point operator above, so a line from (0, 0) to (10, 5) reads "(0,
// 0)-(10, 5)" in a failure.
static std::ostream& operator<<(std::ostream& os, const TLine& l) {
    return os << l.P1 << '-' << l.P2;
}

namespace {

constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();

// Values ending in .5 are exact in binary, so they are true ties: 2.5 must go down to 2 and 3.5 up
// to 4, which neither truncation nor rounding halves away from zero would give. The neighbours
// 2.4999999 and 2.5000001 show that the even rule applies to exact ties alone.
TEST(Round, HalvesGoToTheEvenNeighbour) {
    struct Case {
        Extended value;
        std::int32_t expected;
    };
    const std::vector<Case> cases = {
        {2.5L, 2},  {3.5L, 4}, {-2.5L, -2},     {-3.5L, -4},         {0.5L, 0},
        {-0.5L, 0}, {1.5L, 2}, {2.4999999L, 2}, {2.5000001L, 3},     {-2.5000001L, -3},
        {7.0L, 7},  {0.0L, 0}, {-0.4L, 0},      {123456.5L, 123456}, {123457.5L, 123458},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Round(c.value), c.expected) << "Round(" << static_cast<double>(c.value) << ")";
}

// Both sides of each limit are covered. 2147483646.5 is a tie whose even neighbour lies inside the
// range, so it must not be clamped, and -2147483647.5 reaches the lower limit by ordinary tie
// rounding. Infinities must clamp just as huge finite values do.
TEST(Round, SaturatesAtThe32BitLimits) {
    struct Case {
        Extended value;
        std::int32_t expected;
    };
    const std::vector<Case> cases = {
        {2147483647.0L, Int32Max},
        {2147483647.4L, Int32Max},
        {2147483647.5L, Int32Max}, // rounds to 2^31, one past the range
        {2147483648.0L, Int32Max},
        {1e20L, Int32Max},
        {1e100L, Int32Max},
        {std::numeric_limits<Extended>::infinity(), Int32Max},
        {-2147483648.0L, Int32Min},
        {-2147483648.5L, Int32Min}, // the even neighbour is -2^31 itself
        {-2147483649.0L, Int32Min},
        {-1e100L, Int32Min},
        {-std::numeric_limits<Extended>::infinity(), Int32Min},
        {2147483646.5L, 2147483646},
        {-2147483647.5L, Int32Min},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Round(c.value), c.expected) << "Round(" << static_cast<double>(c.value) << ")";
}

// The length is rounded, not truncated: (0,0) to (2,2) is 2.83 and gives 3, while (0,0) to (1,1)
// is 1.41 and gives 1. In the extreme rows even the coordinate difference leaves 32 bits, since
// 2147483647 - (-1) is 2^31.
TEST(PointDistance, RoundsTheEuclideanLength) {
    struct Case {
        TPoint p, q;
        std::int32_t expected;
    };
    const std::vector<Case> cases = {
        {{0, 0}, {3, 4}, 5},
        {{3, 4}, {0, 0}, 5},
        {{0, 0}, {1, 1}, 1},
        {{0, 0}, {2, 2}, 3},
        {{7, 9}, {7, 9}, 0},
        {{-3, -4}, {0, 0}, 5},
        {{0, 0}, {1, 2}, 2},
        {{0, 0}, {2, 3}, 4},
        {{0, 0}, {384, 384}, 543},
        {{10, 0}, {10, 384}, 384},
        {{384, 0}, {0, 0}, 384},
        // Coordinates from a file can be anything; the length saturates
        // instead of overflowing.
        {{2147483647, 0}, {-1, -2147483647 - 1}, 2147483647},
        {{-2147483647 - 1, 0}, {2147483647, 0}, 2147483647},
        {{0, 0}, {0, 2147483647}, 2147483647},
        {{1000000, 0}, {0, 1000000}, 1414214},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PointDistance(c.p, c.q), c.expected) << c.p << " to " << c.q;
}

// Exact comparison is sound here because the slopes and intercepts were chosen to be
// representable. For (1,1) to (3,9) the slope is 8 / 2 = 4 and the intercept 1 - 4 * 1 = -3. The
// first two rows hold the same line in both directions.
TEST(LineSlopeIntercept, GivesSlopeAndInterceptOfTheLine) {
    struct Case {
        TLine line;
        Extended slope, intercept;
    };
    const std::vector<Case> cases = {
        {{{0, 0}, {4, 2}}, 0.5L, 0.0L},     {{{4, 2}, {0, 0}}, 0.5L, 0.0L},
        {{{0, 10}, {10, 0}}, -1.0L, 10.0L}, {{{2, 7}, {12, 7}}, 0.0L, 7.0L},
        {{{1, 1}, {3, 9}}, 4.0L, -3.0L},
    };
    for (const auto& c : cases) {
        // Preset to a value that no row expects, so an output left unwritten fails the comparison.
        Extended m = -123, b = -123;
        LineSlopeIntercept(c.line, m, b);
        EXPECT_EQ(m, c.slope) << c.line;
        EXPECT_EQ(b, c.intercept) << c.line;
    }
}

// With the slope fixed at 1e100 the intercept is y - 1e100 * x. At x = 5 the y term is far too
// small to register and -5e100 remains; at x = 0 the product vanishes and the y of the first end,
// 3, comes through.
TEST(LineSlopeIntercept, VerticalLinesGetTheFixedHugeSlope) {
    struct Case {
        TLine line;
        Extended intercept;
    };
    const std::vector<Case> cases = {
        {{{0, 3}, {0, 9}}, 3.0L},
        {{{5, 0}, {5, 10}}, -5e100L},
        {{{5, 10}, {5, 0}}, -5e100L},
        {{{2, 2}, {2, 2}}, -2e100L}, // a line of zero length counts as vertical
    };
    for (const auto& c : cases) {
        Extended m = 0, b = 0;
        LineSlopeIntercept(c.line, m, b);
        EXPECT_EQ(m, 1e100L) << c.line;
        // A product with 1e100 carries rounding error, so the intercept gets a relative tolerance.
        // The slope above is the constant itself and is compared exactly.
        EXPECT_LE(std::fabs(b - c.intercept), 1e-15L * std::fabs(c.intercept)) << c.line;
    }
}

// The test is about the bounding box, not the line: (0,5) and (10,0) are corners well away from
// the diagonal and still count as inside.
TEST(PointInLineBox, IncludesTheBoundsOfTheBox) {
    struct Case {
        Extended x, y;
        bool inside;
    };
    const std::vector<Case> cases = {
        {10, 5, true},     {0, 0, true},   {0, 5, true},     {10, 0, true},     {5, 2.5L, true},
        {10.5L, 5, false}, {-1, 2, false}, {5, 5.5L, false}, {5, -0.1L, false}, {11, 6, false},
    };
    const TLine forward{{0, 0}, {10, 5}};
    // The same box with its ends swapped, so both coordinates run downwards from P1 to P2. The
    // routine has to sort the bounds itself to give the same answers.
    const TLine backward{{10, 5}, {0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(PointInLineBox(forward, c.x, c.y), c.inside)
            << static_cast<double>(c.x) << ", " << static_cast<double>(c.y);
        EXPECT_EQ(PointInLineBox(backward, c.x, c.y), c.inside)
            << static_cast<double>(c.x) << ", " << static_cast<double>(c.y);
    }
}

// The crossing point is written only when the slopes differ; a sentinel shows
// whether it was touched.
TEST(LineIntersection, DecidesMeetingAndReportsTheCrossing) {
    const TPoint untouched{-77, -77};
    struct Case {
        const char* what;
        TLine l1, l2;
        bool meet;
        TPoint crossing;
    };
    // The crossing belongs to the infinite lines, so it is reported even when the segments do not
    // meet: y = x and x + y = 30 cross at (15,15), past the end (10,10), giving false with the
    // point written. Segments on one common line are decided by overlap, where sharing a single
    // end point is enough, and leave the point untouched.
    const std::vector<Case> cases = {
        {"diagonals cross", {{0, 0}, {10, 10}}, {{0, 10}, {10, 0}}, true, {5, 5}},
        {"touch at an end", {{0, 0}, {10, 0}}, {{10, 0}, {10, 10}}, true, {10, 0}},
        {"T junction", {{0, 5}, {10, 5}}, {{5, 0}, {5, 5}}, true, {5, 5}},
        {"vertical first", {{5, 0}, {5, 10}}, {{0, 4}, {10, 4}}, true, {5, 4}},
        {"cross beyond both", {{0, 0}, {10, 0}}, {{20, -5}, {20, 5}}, false, {20, 0}},
        {"cross beyond one", {{0, 0}, {10, 10}}, {{0, 30}, {30, 0}}, false, {15, 15}},
        {"parallel apart", {{0, 0}, {10, 0}}, {{0, 5}, {10, 5}}, false, untouched},
        {"parallel, boxes overlapping", {{0, 0}, {10, 10}}, {{0, 1}, {10, 11}}, false, untouched},
        {"vertical parallel", {{5, 0}, {5, 10}}, {{6, 0}, {6, 10}}, false, untouched},
        {"one line, overlapping", {{0, 0}, {10, 0}}, {{5, 0}, {20, 0}}, true, untouched},
        {"one line, disjoint", {{0, 0}, {10, 0}}, {{11, 0}, {20, 0}}, false, untouched},
        {"one line, touching", {{0, 0}, {10, 0}}, {{10, 0}, {20, 0}}, true, untouched},
        {"one line, contained", {{0, 0}, {20, 20}}, {{5, 5}, {10, 10}}, true, untouched},
        {"one vertical line, overlapping", {{5, 0}, {5, 10}}, {{5, 20}, {5, 5}}, true, untouched},
        {"one vertical line, disjoint", {{5, 0}, {5, 10}}, {{5, 11}, {5, 20}}, false, untouched},
    };
    for (const auto& c : cases) {
        // Reset for each row, otherwise a crossing written by an earlier row could pass for an
        // untouched one or hide a missing write.
        TPoint crossing = untouched;
        EXPECT_EQ(LineIntersection(c.l1, c.l2, crossing), c.meet) << c.what;
        EXPECT_EQ(crossing, c.crossing) << c.what;
        // The variant without an output point must reach the same decision on the same pair.
        EXPECT_EQ(SegmentsIntersect(c.l1, c.l2), c.meet) << c.what;
    }
}

// The result is the distance to the foot of the perpendicular, or FootOffSegment when the foot
// falls beyond an end; it does not fall back to the nearer end point. For (60,40) against the
// diagonal the foot is (50,50) and the distance 14.14 gives 14. The foot is rounded before
// measuring, which the oblique row pins down: the unrounded foot would be 1.51 away and give 2,
// not 1.
TEST(PointToSegmentDistance, ListedCases) {
    struct Case {
        TLine segment;
        TPoint pt;
        std::int32_t expected;
    };
    const TLine horizontal{{100, 100}, {200, 100}};
    const TLine vertical{{50, 20}, {50, 80}};
    const TLine diagonal{{0, 0}, {100, 100}};
    const TLine oblique{{319, 260}, {79, 306}};
    // A segment of zero length has no direction to project on, so the plain distance to its point
    // is expected: (13,14) is 3 and 4 away, giving 5.
    const TLine dot{{10, 10}, {10, 10}};
    const std::vector<Case> cases = {
        {horizontal, {150, 90}, 10},
        {horizontal, {200, 95}, 5}, // foot on the end point
        {horizontal, {201, 95}, FootOffSegment},
        {horizontal, {150, 100}, 0},
        {horizontal, {250, 100}, FootOffSegment}, // on the line, beyond the end
        {horizontal, {250, 90}, FootOffSegment},
        {horizontal, {99, 100}, FootOffSegment},
        {horizontal, {100, 130}, 30},
        {vertical, {60, 50}, 10},
        {vertical, {40, 20}, 10},
        {vertical, {60, 81}, FootOffSegment},
        {vertical, {50, 90}, FootOffSegment},
        {vertical, {50, 19}, FootOffSegment},
        {vertical, {50, 50}, 0},
        {vertical, {47, 80}, 3},
        {diagonal, {60, 40}, 14},
        {diagonal, {55, 45}, 7},
        {diagonal, {110, 110}, FootOffSegment},
        {diagonal, {120, 100}, FootOffSegment},
        {diagonal, {100, 100}, 0},
        {diagonal, {-1, -1}, FootOffSegment},
        {oblique, {191, 283}, 1}, // foot (191.28, 284.48) rounds to (191, 284)
        {dot, {13, 14}, 5},
        {dot, {10, 10}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PointToSegmentDistance(c.segment, c.pt), c.expected) << c.segment << ", " << c.pt;
        // Swapping the ends moves the origin of the projection but must change neither the
        // distance nor the on/off decision.
        const TLine reversed{c.segment.P2, c.segment.P1};
        EXPECT_EQ(PointToSegmentDistance(reversed, c.pt), c.expected) << reversed << ", " << c.pt;
    }
}

// Against exact rational arithmetic: with d = P2 - P1 and s = (Pt - P1).d, the
// foot lies on the segment exactly when 0 <= s <= |d|^2, and its coordinates
// are P1 + d s / |d|^2. The routine rounds the foot from floating point, so
// its answer must be the rounded distance to one of the lattice points that
// surround the exact foot (each coordinate its floor or its ceiling).
TEST(PointToSegmentDistance, AgreesWithExactProjectionOnRandomInput) {
    // The fixed seed makes a failing case come back on the next run. The distributions may map the
    // same engine output differently in another standard library.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::int32_t> coordinate(0, 384);
    // Four of the ten values force a special shape, so about 40 percent of the segments are
    // degenerate or steep, which plain random ends would seldom give.
    std::uniform_int_distribution<int> shape(0, 9);

    // lround sends halves away from zero, but no tie can arise: (k + 0.5)^2 = k^2 + k + 0.25 is
    // not a whole number, so the root of a whole number never ends in exactly .5.
    const auto roundedLength = [](std::int64_t dx, std::int64_t dy) {
        return static_cast<std::int32_t>(
            std::lround(std::sqrt(static_cast<double>(dx * dx + dy * dy))));
    };
    // Integer division in C++ truncates towards zero, so one is taken off when there is a
    // remainder and the signs differ: -7 / 2 is -3 with a remainder and becomes -4.
    const auto floorDiv = [](std::int64_t n, std::int64_t d) {
        return n / d - ((n % d != 0) && ((n < 0) != (d < 0)));
    };

    int onSegment = 0, offSegment = 0;
    for (int i = 0; i < 50000; ++i) {
        TLine segment{{coordinate(random), coordinate(random)},
                      {coordinate(random), coordinate(random)}};
        switch (shape(random)) {
        case 0:
            segment.P2.y = segment.P1.y;
            break; // horizontal
        case 1:
            segment.P2.x = segment.P1.x;
            break; // vertical
        case 2:
            segment.P2 = segment.P1;
            break; // a single point
        case 3:
            segment.P2.x = segment.P1.x + 1;
            break; // steep
        default:
            break;
        }
        const TPoint pt{coordinate(random), coordinate(random)};
        const std::int32_t got = PointToSegmentDistance(segment, pt);

        const std::int64_t dx = std::int64_t{segment.P2.x} - segment.P1.x;
        const std::int64_t dy = std::int64_t{segment.P2.y} - segment.P1.y;
        const std::int64_t length2 = dx * dx + dy * dy;
        // Handled before the projection because length2 is the divisor further down.
        if (length2 == 0) {
            ASSERT_EQ(got, roundedLength(pt.x - segment.P1.x, pt.y - segment.P1.y))
                << segment << ", " << pt;
            continue;
        }
        // Widened to 64 bits before subtracting, so the products are exact. For P1 = (0,0), P2 =
        // (10,0) and Pt = (3,4), s is 30 and length2 is 100; the foot's x is then 30 * 10 / 100 =
        // 3.
        const std::int64_t s =
            (std::int64_t{pt.x} - segment.P1.x) * dx + (std::int64_t{pt.y} - segment.P1.y) * dy;
        // The comparisons are strict, so a foot exactly on an end point counts as on the segment.
        if (s < 0 || s > length2) {
            ++offSegment;
            ASSERT_EQ(got, FootOffSegment) << segment << ", " << pt;
            continue;
        }
        ++onSegment;
        const std::int64_t fxNum = std::int64_t{segment.P1.x} * length2 + s * dx;
        const std::int64_t fyNum = std::int64_t{segment.P1.y} * length2 + s * dy;
        const std::int64_t fx0 = floorDiv(fxNum, length2);
        const std::int64_t fy0 = floorDiv(fyNum, length2);
        // When the division is exact, ceiling and floor coincide and the loop below tries the same
        // value twice; otherwise up to four lattice points are candidates.
        const std::int64_t fx1 = fxNum % length2 == 0 ? fx0 : fx0 + 1;
        const std::int64_t fy1 = fyNum % length2 == 0 ? fy0 : fy0 + 1;
        bool matches = false;
        for (const std::int64_t fx : {fx0, fx1})
            for (const std::int64_t fy : {fy0, fy1})
                matches = matches || got == roundedLength(pt.x - fx, pt.y - fy);
        ASSERT_TRUE(matches) << segment << ", " << pt << " gave " << got << "; exact foot ("
                             << static_cast<double>(fxNum) / length2 << ", "
                             << static_cast<double>(fyNum) / length2 << ")";
    }
    // Both outcomes must have been exercised in earnest.
    EXPECT_GT(onSegment, 5000);
    EXPECT_GT(offSegment, 5000);
}

TEST(PointToSegmentDistance, StaysSoundForCoordinatesFarOutsideTheDrawing) {
    // A graph file may hold any 32-bit position; the hit test must neither
    // overflow nor lose its on/off decision there.
    constexpr std::int32_t lo = -2147483647 - 1;
    constexpr std::int32_t hi = 2147483647;
    struct Case {
        TLine segment;
        TPoint pt;
        std::int32_t expected;
    };
    // For the full diagonal and (0,10) the foot is (5,5) and 7.07 gives 7, although the ends are
    // 2^32 - 1 apart in each coordinate. In the row with (-1,3) the foot misses a segment of
    // length 2^31 - 1 by a single unit, so the position along it is off by less than one part in a
    // billion and must still be seen as outside.
    const std::vector<Case> cases = {
        {{{lo, 0}, {hi, 0}}, {0, 5}, 5},
        {{{lo, lo}, {hi, hi}}, {0, 10}, 7},
        {{{hi, hi}, {hi - 100, hi}}, {hi - 50, hi - 9}, 9},
        {{{0, 0}, {hi, 0}}, {-1, 3}, FootOffSegment},
        {{{lo, lo}, {lo, lo}}, {lo, lo}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PointToSegmentDistance(c.segment, c.pt), c.expected) << c.segment << " " << c.pt;
}

// Left is meant with y growing downwards: heading towards larger x, the left side has the smaller
// y, so (50,50) moves to (50,42). On the diagonal the offset is 8 / 1.414 = 5.66 in each
// coordinate, rounded to 6.
TEST(OffsetPointFromLine, PutsThePointOnTheLeftOfTheDirection) {
    struct Case {
        TLine line;
        TPoint expected;
    };
    const std::vector<Case> cases = {
        {{{0, 0}, {100, 0}}, {50, 42}},   {{{100, 0}, {0, 0}}, {50, 58}},
        {{{0, 0}, {0, 100}}, {58, 50}},   {{{0, 100}, {0, 0}}, {42, 50}},
        {{{0, 0}, {100, 100}}, {56, 44}}, {{{100, 100}, {0, 0}}, {44, 56}},
        {{{30, 30}, {30, 30}}, {58, 50}}, // zero length: to the right
    };
    const TPoint base{50, 50};
    for (const auto& c : cases) {
        const TLine got = OffsetPointFromLine(c.line, base, 8, std::numbers::pi_v<Extended> / 2);
        // The returned line starts at the base point unchanged; only its second end carries the
        // offset.
        EXPECT_EQ(got.P1, base) << c.line;
        EXPECT_EQ(got.P2, c.expected) << c.line;
    }
}

// The angle is measured from the line's own direction: 0 moves the point ahead, pi moves it back,
// and -pi/2 puts it on the side opposite to pi/2. With length 0 the angle has no effect.
TEST(OffsetPointFromLine, LengthAndAngleScaleAndTurnTheOffset) {
    const TLine east{{0, 0}, {100, 0}};
    const TPoint base{200, 100};
    EXPECT_EQ(OffsetPointFromLine(east, base, 0, 1.0L).P2, base);
    EXPECT_EQ(OffsetPointFromLine(east, base, 20, 0).P2, (TPoint{220, 100}));
    EXPECT_EQ(OffsetPointFromLine(east, base, 20, std::numbers::pi_v<Extended>).P2,
              (TPoint{180, 100}));
    EXPECT_EQ(OffsetPointFromLine(east, base, 20, -std::numbers::pi_v<Extended> / 2).P2,
              (TPoint{200, 120}));
}

} // namespace
