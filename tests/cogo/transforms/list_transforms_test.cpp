/*
 * Rotates and shifts whole lists of points and checks the status code, the new coordinates and the
 * validity mask of the results. The output list is replaced on success, keeps its old content on
 * failure, and may be the input list itself. A coordinate that is missing in a point stays
 * missing. ComputeListRotation takes its angles in radians, while the polar form of
 * ComputeListShift takes degrees.
 */
#include <zemmath/cogo/transforms/list_transforms.h>
#include <zemmath/foundation/scalar/constants.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zem_math {
namespace {

// The masks matter as much as the NaN values: these two points show whether a transform leaves the
// missing part marked as missing.
const TCoord3 kNoHeight(3.0, 4.0, kNaN, TCoord3::kMaskPlan);
const TCoord3 kHeightOnly(kNaN, kNaN, 7.0, TCoord3::kMaskZ);

TEST(ListTransforms, RotationTurnsNorthTowardsEastAboutTheCentre) {
    const std::vector<TCoord3> points{TCoord3(11.0, 20.0, 5.0), kNoHeight};
    // One old point is put in first, so a result of two shows that the list is replaced and not
    // appended to.
    std::vector<TCoord3> out{TCoord3(1.0, 1.0)};
    // The point is 1 m north of the centre and ends 1 m east of it, at (10, 21). The centre's
    // height of 99 plays no part.
    ASSERT_EQ(ComputeListRotation(points, TCoord3(10.0, 20.0, 99.0), out, false, kHalfPi, 0.0),
              kListTransformed);
    ASSERT_EQ(out.size(), 2U);
    EXPECT_NEAR(out[0].x, 10.0, 1e-14);
    EXPECT_NEAR(out[0].y, 21.0, 1e-14);
    EXPECT_EQ(out[0].z, 5.0);
    EXPECT_EQ(out[0].mask, TCoord3::kMaskAll);
    EXPECT_EQ(out[1].mask, TCoord3::kMaskPlan);

    // Two equal angles copy the points.
    ASSERT_EQ(ComputeListRotation(points, TCoord3(0.0, 0.0), out, true, 0.7, 0.7),
              kListTransformed);
    EXPECT_EQ(out[0].x, 11.0);
    EXPECT_EQ(out[0].y, 20.0);

    // Three points differ from the two of the input, so the size shows whether a refused call
    // touched the list.
    out.assign(3, TCoord3(1.0, 1.0));
    EXPECT_EQ(ComputeListRotation(points, TCoord3(0.0, 0.0), out, false, kNaN, 0.0),
              kListInvalidAngle);
    EXPECT_EQ(ComputeListRotation(points, TCoord3(0.0, 0.0), out, true, 0.0, kNaN),
              kListInvalidAngle);
    EXPECT_EQ(out.size(), 3U);
}

TEST(ListTransforms, ShiftKeepsWhatIsMissingMissing) {
    const std::vector<TCoord3> points{TCoord3(1.0, 1.0, 1.0), kNoHeight, kHeightOnly};
    std::vector<TCoord3> out;
    // The shift is the second point less the first, here (1, 2, 3). The height-only point goes
    // from 7 to 10 and gains no plan position.
    ASSERT_EQ(ComputeListShift(points, out, false, 0.0, 0.0, 0.0, TCoord3(0.0, 0.0, 0.0),
                               TCoord3(1.0, 2.0, 3.0)),
              kListTransformed);
    ASSERT_EQ(out.size(), 3U);
    EXPECT_EQ(out[0].x, 2.0);
    EXPECT_EQ(out[0].y, 3.0);
    EXPECT_EQ(out[0].z, 4.0);
    EXPECT_EQ(out[0].mask, TCoord3::kMaskAll);
    EXPECT_EQ(out[1].mask, TCoord3::kMaskPlan);
    EXPECT_FALSE(out[2].isHorzValid());
    EXPECT_TRUE(out[2].isZValid());
    EXPECT_EQ(out[2].z, 10.0);

    // A shift from a point without a height moves no height and leaves none.
    ASSERT_EQ(
        ComputeListShift(points, out, false, 0.0, 0.0, 0.0, kNoHeight, TCoord3(4.0, 5.0, 1.0)),
        kListTransformed);
    EXPECT_EQ(out[0].x, 2.0);
    EXPECT_FALSE(out[0].isZValid());
    EXPECT_TRUE(out[0].isHorzValid());

    // Polar: 10 m East and 2 m up.
    ASSERT_EQ(ComputeListShift(points, out, true, 90.0, 10.0, 2.0, TCoord3(), TCoord3()),
              kListTransformed);
    EXPECT_NEAR(out[0].x, 1.0, 1e-14);
    EXPECT_DOUBLE_EQ(out[0].y, 11.0);
    EXPECT_EQ(out[0].z, 3.0);
}

TEST(ListTransforms, ShiftRefusesMissingValues) {
    const std::vector<TCoord3> points{TCoord3(1.0, 1.0, 1.0)};
    std::vector<TCoord3> out{TCoord3(9.0, 9.0)};
    // A missing plan coordinate is refused at either end of the shift.
    for (const TCoord3& to : {TCoord3(kNaN, 2.0, 3.0), TCoord3(1.0, kNaN, 3.0)}) {
        EXPECT_EQ(ComputeListShift(points, out, false, 0.0, 0.0, 0.0, TCoord3(0.0, 0.0), to),
                  kListInvalidShiftPoint);
        EXPECT_EQ(ComputeListShift(points, out, false, 0.0, 0.0, 0.0, to, TCoord3(0.0, 0.0)),
                  kListInvalidShiftPoint);
    }
    EXPECT_EQ(ComputeListShift(points, out, true, kNaN, 1.0, 0.0, TCoord3(), TCoord3()),
              kListInvalidPolarShift);
    EXPECT_EQ(ComputeListShift(points, out, true, 0.0, kNaN, 0.0, TCoord3(), TCoord3()),
              kListInvalidPolarShift);
    EXPECT_EQ(ComputeListShift(points, out, true, 0.0, 1.0, kNaN, TCoord3(), TCoord3()),
              kListInvalidPolarShift);
    ASSERT_EQ(out.size(), 1U);
    EXPECT_EQ(out[0].x, 9.0);
}

// Clearing or resizing the output before reading the input would lose the points here.
TEST(ListTransforms, OutputMayBeTheInput) {
    std::vector<TCoord3> points{TCoord3(1.0, 1.0, 1.0), TCoord3(2.0, 2.0, 2.0)};
    ASSERT_EQ(ComputeListShift(points, points, false, 0.0, 0.0, 0.0, TCoord3(0.0, 0.0, 0.0),
                               TCoord3(1.0, 1.0, 1.0)),
              kListTransformed);
    ASSERT_EQ(points.size(), 2U);
    EXPECT_EQ(points[1].x, 3.0);
    ASSERT_EQ(ComputeListRotation(points, TCoord3(0.0, 0.0), points, false, kPi, 0.0),
              kListTransformed);
    ASSERT_EQ(points.size(), 2U);
    EXPECT_NEAR(points[1].x, -3.0, 1e-14);
}

} // namespace
} // namespace zem_math
