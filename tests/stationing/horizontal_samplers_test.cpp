/*
 * Turns horizontal alignments into polylines by even interval, chord tolerance, point conversion
 * or sideways offset, then checks stations, points, flags and boundary indices. Boundaries are the
 * vertex indices at which elements begin, plus the end where the walk samples it. One polyline
 * object can be filled repeatedly, each successful call replacing the earlier samples. A walk that
 * breaks off partway returns false but keeps the samples already taken, so the result must be
 * checked before the vertices are used.
 */
#include <zemmath/alignments/containers/horizontal_alignment.h>
#include <zemmath/alignments/horizontal/arc_element.h>
#include <zemmath/alignments/horizontal/horizontal_element.h>
#include <zemmath/foundation/plane/arc_by_centre.h>
#include <zemmath/foundation/points/point_converter.h>
#include <zemmath/stationing/sampling/alignment_2d_polyline.h>

#include <gtest/gtest.h>

#include "../support/placement.h"
#include <cmath>
#include <limits>
#include <vector>

namespace zem_math {
namespace {

using test::kPlacements;
using test::Placement;

/// A polyline alignment through `corners` (figure coordinates) placed by `placement`.
CAlntH polygon(const Placement& placement, const std::vector<C2DPoint>& corners,
               double startChainage = 0.0) {
    // The first corner is read unconditionally, so the list must not be empty; each further corner
    // adds one straight.
    CAlntH alignment;
    alignment.setStartChainage(startChainage);
    const C2DPoint start = placement.at<C2DPoint>(corners[0].x, corners[0].y);
    alignment.setStartPoint(start.x, start.y);
    for (std::size_t i = 1; i < corners.size(); ++i) {
        EXPECT_TRUE(
            appendLineToPoint(placement.at<C2DPoint>(corners[i].x, corners[i].y), alignment));
    }
    return alignment;
}

std::vector<double> stationsOf(const C2DPolyLine& line) {
    std::vector<double> stations;
    for (std::int32_t i = 0; i < line.count(); ++i) {
        stations.push_back(line.getVertex(i).station);
    }
    return stations;
}

std::vector<std::int32_t> boundariesOf(const CAlignment2DPolyLine& line) {
    std::vector<std::int32_t> indices;
    for (std::int32_t i = 0; i < line.getNumberOfBoundaries(); ++i) {
        indices.push_back(line.getPointIndex(i));
    }
    return indices;
}

void expectStations(const C2DPolyLine& line, const std::vector<double>& expected,
                    double tolerance = 1e-9) {
    const std::vector<double> actual = stationsOf(line);
    // A fatal failure returns from this helper only. It protects the loop below from a bad index,
    // while the calling test carries on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], tolerance) << i;
    }
}

void expectPointNear(const C2DPoint& actual, const C2DPoint& expected, double tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST(HorizontalSamplers, OneElementByIntervalAndByChord) {
    const CAlntH alignment = polygon(kPlacements[0], {{0, 0}, {25, 0}}, 100.0);
    const CHorzAlntElemBase& element = *alignment.getElement(0);
    CAlignment2DPolyLine line;
    ASSERT_TRUE(line.makeEvenlySpaced(element, 10.0));
    // A single element sampled by interval gets no extra sample at its end: 120 + 10 would pass
    // 125, so the walk finishes at 120 and the start is the only boundary.
    expectStations(line, {100, 110, 120});
    EXPECT_EQ(boundariesOf(line), (std::vector<std::int32_t>{0}));
    expectPointNear(line.getVertex(2).point, {20.0, 0.0}, 1e-9);
    EXPECT_FALSE(line.makeEvenlySpaced(element, 0.0)) << "an interval that cannot advance";

    ASSERT_TRUE(line.makeByChordTolerance(element, 0.01));
    // A straight has no chord error, so its two ends are enough, and here the end is sampled and
    // counted as a boundary.
    expectStations(line, {100, 125});
    EXPECT_EQ(boundariesOf(line), (std::vector<std::int32_t>{0, 1}));
}

TEST(HorizontalSamplers, IntervalsThatCannotSpaceSamplesAreRefused) {
    // A step of 1e-20 m is lost in rounding at chainage 100 and, from 0, would ask for 1e22
    // samples; neither may hang the walk.
    const CAlntH alignment = polygon(kPlacements[1], {{0, 0}, {25, 0}, {25, 25}}, 100.0);
    const CHorzAlntElemBase& element = *alignment.getElement(0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The finite positive entries matter as much as NaN and zero: 0.0005 is still refused, while
    // 0.001 is accepted below, so the smallest usable interval lies between them.
    for (const double interval : {nan, inf, -inf, -10.0, 0.0, 1e-20, 1e-9, 0.0005}) {
        SCOPED_TRACE(interval);
        CAlignment2DPolyLine line;
        EXPECT_FALSE(line.makeEvenlySpaced(element, interval));
        EXPECT_FALSE(line.makeEvenlySpaced(alignment, interval));
    }
    CAlignment2DPolyLine line;
    ASSERT_TRUE(line.makeEvenlySpaced(alignment, 0.001));
    // Two 25 m straights at 1 mm give about 50,000 samples; the bound leaves room for a few lost
    // to rounding.
    EXPECT_GT(line.count(), 49990);
    EXPECT_DOUBLE_EQ(line.getVertex(line.count() - 1).station, 150.0);
    // An interval longer than any element is valid and leaves just the joins and the end.
    ASSERT_TRUE(line.makeEvenlySpaced(alignment, 1e300));
    expectStations(line, {100, 125, 150});
}

TEST(HorizontalSamplers, IntervalsLostInTheRoundingOfTheChainageAreRefused) {
    // At chainage 1e17 one metre is below the spacing of doubles: the sample station would not
    // move, and the walk would take samples until memory ran out.
    const CAlntH alignment = polygon(kPlacements[0], {{0, 0}, {25, 0}}, 1e17);
    CAlignment2DPolyLine line;
    EXPECT_FALSE(line.makeEvenlySpaced(*alignment.getElement(0), 1.0));
    EXPECT_FALSE(line.makeEvenlySpaced(alignment, 1.0));
}

TEST(HorizontalSamplers, AnArcEndsItsWalkWhateverTheTolerance) {
    CAlntH alignment;
    CArcByCentre arc;
    arc.setByStartAndRatio({0.0, 0.0}, CPlaneAngle(0.0), 50.0, 40.0, true);
    ASSERT_TRUE(alignment.appendElement(CAlntHeArc(arc)));
    const CHorzAlntElemBase& element = *alignment.getElement(0);
    CAlignment2DPolyLine line;
    ASSERT_TRUE(line.makeByChordTolerance(element, 0.01));
    // Curvature makes the tolerance matter: unlike a straight, the arc needs samples between its
    // ends.
    EXPECT_GT(line.count(), 3);
    EXPECT_NEAR(line.getVertex(line.count() - 1).station, 40.0, 1e-9);
    for (const double tolerance : {std::nan(""), 0.0, -1.0}) {
        // The element chooses its step for a tolerance it cannot use; the walk still ends, and
        // a walk reported whole reaches the end.
        if (line.makeByChordTolerance(element, tolerance)) {
            EXPECT_NEAR(line.getVertex(line.count() - 1).station, 40.0, 1e-9) << tolerance;
        }
    }
}

TEST(HorizontalSamplers, WholeAlignmentSamplesEveryJoinOnce) {
    for (const Placement& placement : kPlacements) {
        SCOPED_TRACE(placement.name);
        CAlntH alignment = polygon(placement, {{0, 0}, {10, 0}, {25, 0}});
        CAlignment2DPolyLine line;
        ASSERT_TRUE(line.makeByChordTolerance(alignment, 0.01));
        expectStations(line, {0, 10, 25});
        EXPECT_EQ(boundariesOf(line), (std::vector<std::int32_t>{0, 1, 2}));
        ASSERT_TRUE(line.makeFromElements(alignment));
        expectStations(line, {0, 10, 25});
        expectPointNear(line.getVertex(2).point, placement.at<C2DPoint>(25.0, 0.0), 1e-9);
        ASSERT_TRUE(line.makeEvenlySpaced(alignment, 4.0));
        // The interval restarts at each join: 8 is followed by 10 and then 14, not 12. The join at
        // 10 is stored once, as vertex 3, and the end as vertex 7, which gives the boundaries 0, 3
        // and 7.
        expectStations(line, {0, 4, 8, 10, 14, 18, 22, 25});
        EXPECT_EQ(boundariesOf(line), (std::vector<std::int32_t>{0, 3, 7}));
    }
}

TEST(HorizontalSamplers, TheChordWalkRepeatsTheSampleAfterAnElementWithAHostCount) {
    CAlntH alignment = polygon(kPlacements[0], {{0, 0}, {10, 0}, {25, 0}});
    // The count adds that many repeats after the element: the join at 10 appears once as itself
    // and twice more, three times in all.
    alignment.getElement(0)->setReservedCount(2U);
    // Passing false lets coincident samples stand; the default-constructed line further down drops
    // them and yields 0, 10, 25 from the same alignment.
    CAlignment2DPolyLine line(false);
    ASSERT_TRUE(line.makeByChordTolerance(alignment, 0.01));
    expectStations(line, {0, 10, 10, 10, 25});
    for (std::int32_t i = 1; i <= 3; ++i) {
        expectPointNear(line.getVertex(i).point, {10.0, 0.0}, 1e-12);
    }
    // The even walk adds no repeats, even on a line that would keep them.
    ASSERT_TRUE(line.makeEvenlySpaced(alignment, 20.0));
    expectStations(line, {0, 10, 25});

    CAlignment2DPolyLine unique;
    ASSERT_TRUE(unique.makeByChordTolerance(alignment, 0.01));
    expectStations(unique, {0, 10, 25});
}

TEST(HorizontalSamplers, HiddenStraightsAreFlaggedByTheChordWalk) {
    CAlntH alignment = polygon(kPlacements[0], {{0, 0}, {10, 0}});
    ASSERT_TRUE(appendHiddenLineToPoint({20.0, 0.0}, alignment));
    CAlignment2DPolyLine line;
    ASSERT_TRUE(line.makeByChordTolerance(alignment, 0.01));
    ASSERT_EQ(line.count(), 3);
    EXPECT_EQ(line.getVertex(0).flag, 0);
    // The sample at a join takes its flag from the element that starts there, so station 10 is
    // already flagged although the visible straight ends at it.
    EXPECT_EQ(line.getVertex(1).flag, 1);
    EXPECT_EQ(line.getVertex(2).flag, 1);
    ASSERT_TRUE(line.makeEvenlySpaced(alignment, 5.0));
    for (std::int32_t i = 0; i < line.count(); ++i) {
        EXPECT_EQ(line.getVertex(i).flag, 0) << i;
    }
}

TEST(HorizontalSamplers, AWalkStoppedByAnElementThatCannotBeEnteredFails) {
    CAlntH alignment = polygon(kPlacements[0], {{0, 0}, {10, 0}, {25, 0}, {40, 0}});
    // An element without a start chainage is not valid: the walk cannot go on into it.
    CAlntHe::castFrom(alignment.getElement(1))->setStartChainage(std::nan(""));
    CAlignment2DPolyLine line;
    EXPECT_FALSE(line.makeByChordTolerance(alignment, 0.01));
    // The join at 10 would be sampled on entering the second element, so the chord walk is left
    // with the start alone; the even walk below also keeps 4 and 8 from inside the first element.
    expectStations(line, {0});
    EXPECT_FALSE(line.makeEvenlySpaced(alignment, 4.0));
    expectStations(line, {0, 4, 8});
    EXPECT_FALSE(line.makeByChordTolerance(alignment, false, 0.01, 1.0));
    EXPECT_EQ(line.count(), 1) << "the samples taken before stay";
}

/// Moves every point by (1, 2) and refuses points north of `limit`.
class ShiftingConverter : public IPointConverter {
public:
    explicit ShiftingConverter(double northLimit) : limit(northLimit) {}
    bool convert(const TCoord3& in, TCoord3& out) const override {
        if (in.x > limit) {
            return false; // leaves `out` as it was, as some hosts do
        }
        // Only plan coordinates are marked as present by the mask; the height of 0 is a filler.
        out = TCoord3(in.x + 1.0, in.y + 2.0, 0.0, TCoord3::kMaskPlan);
        return true;
    }
    bool convert(const C2DPoint& in, TCoord3& out) const override {
        // Forwards to the other overload so that the limit and the shift are applied in one place.
        return convert(TCoord3(in.x, in.y, 0.0, TCoord3::kMaskPlan), out);
    }

private:
    double limit;
};

TEST(HorizontalSamplers, ConvertedPointsKeepTheirChainagesAndRefusalsFail) {
    const CAlntH alignment = polygon(kPlacements[0], {{0, 0}, {10, 0}, {25, 0}});
    CAlignment2DPolyLine line;
    ASSERT_TRUE(line.makeConverted(alignment, 0.01, ShiftingConverter(1e9)));
    expectStations(line, {0, 10, 25});
    // The point moves from (10, 0) to (11, 2) while its station stays 10: chainages come from the
    // alignment, not from the converted geometry.
    expectPointNear(line.getVertex(1).point, {11.0, 2.0}, 1e-12);

    // The limit of 12 lets north 0 and 10 through and refuses 25, so the walk fails at its last
    // point.
    EXPECT_FALSE(line.makeConverted(alignment, 0.01, ShiftingConverter(12.0)));
    expectStations(line, {0, 10}); // a refused point is never stored
    EXPECT_FALSE(line.makeConverted(*alignment.getElement(1), 0.01, ShiftingConverter(12.0)));
    expectStations(line, {10});
}

/// The closed square of 10 m sides, turning right at every corner.
const std::vector<C2DPoint> kSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};

TEST(HorizontalSamplers, OffsetLineIsMitredAtEveryCornerAndClosesOnce) {
    for (const Placement& placement : kPlacements) {
        SCOPED_TRACE(placement.name);
        const CAlntH alignment = polygon(placement, kSquare, 25000.0);
        CAlignment2DPolyLine line;
        // An offset of 2 to the right shrinks the square to 6 m sides. The corners keep the
        // alignment's chainages, but the closing vertex is numbered along the offset line: 25030 +
        // 6 = 25036, not 25040.
        ASSERT_TRUE(line.makeByChordTolerance(alignment, true, 0.01, 2.0));
        // The closing chainage is a distance between grid points.
        expectStations(line, {25000, 25010, 25020, 25030, 25036}, 1e-6);
        const std::vector<C2DPoint> corners = {{2, 2}, {8, 2}, {8, 8}, {2, 8}, {2, 2}};
        for (std::size_t i = 0; i < corners.size(); ++i) {
            expectPointNear(line.getVertex(static_cast<std::int32_t>(i)).point,
                            placement.at<C2DPoint>(corners[i].x, corners[i].y), 1e-6);
        }
        EXPECT_EQ(boundariesOf(line), (std::vector<std::int32_t>{0, 1, 2, 3, 4}))
            << "one boundary per element and the end";
        // The point is 0.1 m from the side between vertices 0 and 1, and the answer is the index
        // of that side's first vertex.
        EXPECT_EQ(line.findNearest(placement.at<C2DPoint>(5.0, 2.1)), 0);
        EXPECT_EQ(line.findNearest(placement.at<C2DPoint>(7.9, 5.0)), 1);
    }
}

TEST(HorizontalSamplers, OffsetMitresLieOnTheBisectorOnTheGrid) {
    // The mitre lies o / cos(deflection / 2) from the joint along the bisector.
    for (const double deflection : {1e-6, 1e-4, 0.01, 0.3, 1.0, 1.5707963267948966}) {
        const C2DPoint bend(100.0 * std::cos(deflection), 100.0 * std::sin(deflection));
        for (const Placement& placement : kPlacements) {
            SCOPED_TRACE(placement.name);
            SCOPED_TRACE(deflection);
            const CAlntH alignment = polygon(placement, {{-100, 0}, {0, 0}, bend});
            CAlignment2DPolyLine line;
            ASSERT_TRUE(line.makeByChordTolerance(alignment, false, 0.01, -3.0));
            ASSERT_EQ(line.count(), 3);
            // A negative offset lies to the left. For a right-angle bend, along is -3 / cos(45°),
            // about -4.243, which puts the expected mitre at (3, -3).
            const double along = -3.0 / std::cos(deflection / 2.0);
            const C2DPoint expected(-along * std::sin(deflection / 2.0),
                                    along * std::cos(deflection / 2.0));
            expectPointNear(line.getVertex(1).point, placement.at<C2DPoint>(expected.x, expected.y),
                            1e-6);
            EXPECT_EQ(boundariesOf(line), (std::vector<std::int32_t>{0, 1, 2}));
        }
    }
}

TEST(HorizontalSamplers, OffsetLineKeepsTangentJoinsAndTheTangentialClosure) {
    // A closed run whose last straight continues in the first one's direction.
    const std::vector<C2DPoint> corners = {{0, 0},   {10, 0}, {10, 10}, {-10, 10},
                                           {-10, 0}, {-5, 0}, {0, 0}};
    for (const Placement& placement : kPlacements) {
        SCOPED_TRACE(placement.name);
        const CAlntH alignment = polygon(placement, corners, 25000.0);
        CAlignment2DPolyLine line;
        ASSERT_TRUE(line.makeByChordTolerance(alignment, true, 0.01, 2.0));
        expectStations(line, {25000, 25010, 25020, 25040, 25050, 25055, 25060});
        // At (-5, 0) both straights run the same way, so their offset lines coincide and have no
        // single crossing; the vertex must be the joint moved 2 m square to the line.
        expectPointNear(line.getVertex(5).point, placement.at<C2DPoint>(-5.0, 2.0), 1e-6);
        // The closure is tangential too, so nothing is shortened there: the last offset leg is 5 m
        // long and 25055 + 5 gives 25060, the alignment's own end chainage.
        expectPointNear(line.getVertex(6).point, placement.at<C2DPoint>(0.0, 2.0), 1e-6);
        EXPECT_EQ(line.getNumberOfBoundaries(), 7);
    }
}

} // namespace
} // namespace zem_math
