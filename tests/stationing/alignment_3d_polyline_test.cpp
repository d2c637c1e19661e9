/*
 * Checks how a 3D alignment answers from its two halves, a sampled plan line and a sampled height
 * profile, both keyed by station. Each test fills the halves, directly or through
 * addPointWithHeight, and then reads the joint answer. The halves may cover different stations, so
 * a point's mask tells which coordinates were found.
 */
#include <zemmath/foundation/points/point_converter.h>
#include <zemmath/stationing/sampling/alignment_3d_polyline.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zem_math {
namespace {

// Clears the plan bits as well as returning false, so the refusal shows both in the result and in
// the mask.
struct Refusing : IPointConverter {
    bool convert(const TCoord3&, TCoord3& out) const override {
        out.mask &= ~TCoord3::kMaskPlan;
        return false;
    }
    bool convert(const C2DPoint&, TCoord3&) const override { return false; }
};

TEST(CAlignment3DPolyLine, RangeAndNextStationJoinBothParts) {
    CAlignment3DPolyLine line;
    for (const double s : {0.0, 40.0, 60.0, 100.0}) {
        line.getHorizontal().add(C2DPointAndStation(s, 0, s), false);
    }
    line.getProfile().add(StationAndValue(10.0, 1.0), false);
    line.getProfile().add(StationAndValue(55.0, 2.0), false);
    line.getProfile().add(StationAndValue(120.0, 3.0), false);

    double first = -1;
    double last = -1;
    EXPECT_TRUE(line.getRange(first, last));
    EXPECT_EQ(first, 0.0);
    EXPECT_EQ(last, 120.0);

    double next = 0.0;
    // From 50 the plan offers 60 and the profile 55, and the nearer one wins; 130 lies past both
    // ends, so nothing follows it.
    EXPECT_TRUE(line.getNextStation(50.0, next));
    EXPECT_EQ(next, 55.0);
    EXPECT_TRUE(line.getNextStation(5.0, next));
    EXPECT_EQ(next, 40.0) << "the profile's next value is its first";
    EXPECT_FALSE(line.getNextStation(130.0, next));
}

TEST(CAlignment3DPolyLine, PointAtStationSaysWhatItFound) {
    CAlignment3DPolyLine line;
    line.getHorizontal().add(C2DPointAndStation(0, 0, 0), false);
    line.getHorizontal().add(C2DPointAndStation(10, 0, 10), false);
    line.getProfile().add(StationAndValue(0, 100), false);
    line.getProfile().add(StationAndValue(5, 101), false);

    TCoord3 point;
    line.getPoint3DAtStation(4.0, point);
    EXPECT_EQ(point.mask, TCoord3::kMaskAll);
    EXPECT_DOUBLE_EQ(point.x, 4.0);
    // 4 is four fifths of the way from 0 to 5, giving 100 + 0.8 * 1; at 8 the profile has ended
    // while the plan still runs to 10.
    EXPECT_DOUBLE_EQ(point.z, 100.8);
    line.getPoint3DAtStation(8.0, point);
    EXPECT_EQ(point.mask, TCoord3::kMaskPlan);
    line.getPoint3DAtStation(-3.0, point);
    EXPECT_EQ(point.mask, TCoord3::kMaskNone);
}

TEST(CAlignment3DPolyLine, AddPointWithHeightStoresNothingTheConverterRefuses) {
    CAlignment3DPolyLine line;
    bool planBoundary = true;
    bool profileBoundary = true;
    EXPECT_FALSE(line.addPointWithHeight(C2DPointAndStation(1, 2, 0), 3.0, 0.0, Refusing(),
                                         planBoundary, profileBoundary));
    EXPECT_TRUE(line.isEmpty());
    EXPECT_FALSE(planBoundary);

    planBoundary = profileBoundary = true;
    EXPECT_TRUE(line.addPointWithHeight(C2DPointAndStation(1, 2, 0, 1),
                                        std::numeric_limits<double>::quiet_NaN(), 7.0,
                                        DefaultPointConverter(), planBoundary, profileBoundary));
    EXPECT_FALSE(planBoundary || profileBoundary);
    // The stored station is the 7 passed in the call, although the point itself carries 0, and an
    // unset height is stored as NaN.
    EXPECT_EQ(line.getHorizontal().getVertex(0).station, 7.0);
    EXPECT_TRUE(line.getHorizontal().getVertex(0).isFlagSet());
    EXPECT_TRUE(std::isnan(line.getProfile().getVertex(0).value));
    EXPECT_EQ(line.getProfile().getNumberOfBoundaries(), 1);
}

} // namespace
} // namespace zem_math
