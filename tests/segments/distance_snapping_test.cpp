/*
 * Checks that a value up to a millimetre outside a range is moved onto the nearer bound and
 * accepted, while one further out is refused and left unchanged.
 */
#include <zemmath/segments/primitives/distance_snapping.h>

#include <gtest/gtest.h>

namespace zem_math {
namespace {

TEST(DistanceSnapping, SnapsOnlyFromOutsideWithinAMillimetre) {
    struct Case {
        double value;
        bool inRange;
        double result;
    };
    for (const Case& c :
         {Case{-0.0005, true, 0.0}, Case{10.0009, true, 10.0}, Case{-0.002, false, -0.002},
          Case{10.002, false, 10.002}, Case{9.9995, true, 9.9995}, Case{0.0004, true, 0.0004}}) {
        // The call may rewrite its argument, so it gets a copy: 10.0009 becomes 10, but 9.9995 is
        // inside and stays.
        double value = c.value;
        EXPECT_EQ(IsInRangeMM(value, 0.0, 10.0), c.inRange) << c.value;
        EXPECT_EQ(value, c.result) << c.value;
    }
}

} // namespace
} // namespace zem_math
