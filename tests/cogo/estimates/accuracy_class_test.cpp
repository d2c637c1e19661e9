/*
 * Runs a table of values downwards through classes 9 to 1: 200.0001 is in class 9 while exactly
 * 200.0 falls to class 8, and a negative value and NaN both land in class 1.
 */
#include <zemmath/cogo/estimates/accuracy_class.h>
#include <zemmath/foundation/scalar/constants.h>

#include <gtest/gtest.h>

namespace zem_math {
namespace {

TEST(AccuracyClass, LimitsBelongToTheLowerClass) {
    struct Case {
        double value;
        int accuracyClass;
    };
    for (const Case& c : {Case{200.0001, 9}, Case{200.0, 8}, Case{10.5, 8}, Case{10.0, 7},
                          Case{5.5, 7}, Case{2.0, 6}, Case{0.7, 5}, Case{0.2, 4}, Case{0.06, 3},
                          Case{0.02, 2}, Case{0.01, 1}, Case{-5.0, 1}, Case{kNaN, 1}}) {
        EXPECT_EQ(AccuracyClass(c.value), c.accuracyClass) << c.value;
    }
}

} // namespace
} // namespace zem_math
