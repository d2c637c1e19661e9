/*
 * Tests the conversion between chainage measured horizontally and chainage measured along the
 * slope, where a profile element counts with the chord between its ends. Small profiles are built
 * from pieces of length and rise, and the expected values follow from Pythagoras, for example
 * sqrt(100^2 + 3^2) for 100 m rising 3 m. Random profiles check longer sums and the way there and
 * back. Vertical steps need special attention: they add slope length but no horizontal length, so
 * many slope chainages share one horizontal one. Failures are checked through the return value and
 * the captured trace text.
 */
#include <zemmath/stationing/slope/chainage_conversion.h>
#include <zemmath/stationing/slope/profile_lengths.h>

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <gtest/gtest.h>

#include "../support/random.h"
#include "../support/trace_capture.h"
#include "slope_profiles.h"
#include <cmath>
#include <limits>
#include <vector>

namespace zem_math {
namespace {

using test::makeProfile;
using test::ProfilePiece;
using Exact = boost::multiprecision::cpp_bin_float_50;

/// With the plan and the profile starting together, the chord walk alone.
double toSlope(const CAlntV& profile, double chainage) {
    return Math3DStn::Convert2DTo3DChainage(chainage, true, &profile, &profile, &profile);
}
double toHorizontal(const CAlntV& profile, double chainage) {
    return Math3DStn::Convert2DTo3DChainage(chainage, false, &profile, &profile, &profile);
}

TEST(Math3DStnConversion, OneGradeInsideBeforeAndBeyond) {
    // Starts at chainage 1000 and height 50, with one piece of 100 m rising 3 m. Each horizontal
    // metre is sqrt(1 + 0.03^2) = sqrt(1.0009) m of slope, and the whole piece is sqrt(10009),
    // about 100.045 m.
    const CAlntV profile = makeProfile(1000.0, 50.0, {{100, 3}});
    const double root = std::sqrt(1.0009);
    const double slope = std::sqrt(10009.0);
    EXPECT_NEAR(toSlope(profile, 1050.0), 1000.0 + 50.0 * root, 1e-10);
    EXPECT_NEAR(toHorizontal(profile, 1000.0 + slope), 1100.0, 1e-10);
    // The grade extends backwards too: 110 m back from the far end is 1000 - 10 * root, about
    // 989.9955. Before the start the slope chainage is therefore the smaller one, as the next
    // check says.
    EXPECT_NEAR(toSlope(profile, 990.0), 1000.0 + slope - 110.0 * root, 1e-10);
    EXPECT_LT(toSlope(profile, 990.0), 990.0);
    EXPECT_NEAR(toSlope(profile, 1110.0), 1000.0 + 110.0 * root, 1e-10);
    EXPECT_EQ(toSlope(profile, 1000.0), 1000.0);
    for (const double c : {985.0, 1000.0, 1033.3, 1100.0, 1200.0}) {
        EXPECT_NEAR(toHorizontal(profile, toSlope(profile, c)), c, 1e-10) << c;
    }
    // With no first alignment the chainage comes back unchanged.
    EXPECT_EQ(Math3DStn::Convert2DTo3DChainage(1050.0, true, nullptr, &profile, &profile), 1050.0);
}

TEST(Math3DStnConversion, AVerticalStepHasOneHorizontalChainage) {
    // The middle piece has no length and a rise of 5, so slope chainages from about 100.045 to
    // 105.045 all stand at horizontal 100. The way back can give only one of them and picks the
    // lower end.
    const CAlntV profile = makeProfile(0.0, 10.0, {{100, 3}, {0, 5}, {100, -1}});
    const double slope = std::sqrt(10009.0);
    for (const double s : {slope, slope + 2.0, slope + 5.0}) {
        EXPECT_NEAR(toHorizontal(profile, s), 100.0, 1e-10) << s;
    }
    EXPECT_NEAR(toSlope(profile, 100.0), slope, 1e-10) << "the foot of the step";
    // Past the step its full 5 m counts, followed by 50 m on a grade falling 1 in 100, a chord of
    // sqrt(50^2 + 0.5^2).
    EXPECT_NEAR(toSlope(profile, 150.0), slope + 5.0 + std::sqrt(2500.0 + 0.25), 1e-10);
}

TEST(Math3DStnConversion, ASecondAlignmentStartingElsewhereConvertsBothWays) {
    // 500 m at 10 % then level, the plan from 500.
    const CAlntV profile = makeProfile(0.0, 0.0, {{500, 50}, {1000, 0}});
    const CAlntH plan = test::makeStraight(500.0, 1000.0);
    const double slope = Math3DStn::Convert2DTo3DChainage(800.0, true, &plan, &plan, &profile);
    // The slope count begins where the plan begins. The grade before 500 is about 502.49 m long,
    // and its extra 2.49 m must not be added to 800.
    EXPECT_NEAR(slope, 800.0, 1e-9) << "level beyond the plan's start";
    EXPECT_NEAR(Math3DStn::Convert2DTo3DChainage(slope, false, &plan, &plan, &profile), 800.0,
                1e-9);
    // This plan begins at 100, part of the way up the grade. 150 and 499 lie on the grade and
    // 777.7 on the level part, so the change at 500 is crossed as well.
    const CAlntH early = test::makeStraight(100.0, 1000.0);
    for (const double c : {150.0, 499.0, 777.7}) {
        const double s = Math3DStn::Convert2DTo3DChainage(c, true, &early, &early, &profile);
        EXPECT_NEAR(Math3DStn::Convert2DTo3DChainage(s, false, &early, &early, &profile), c, 1e-9)
            << c;
    }
}

TEST(Math3DStnConversion, ProportionalConversionOfALength) {
    const CAlntV flat = makeProfile(0.0, 10.0, {{100, 0}});
    const CAlntH plan = test::makeStraight(0.0, 100.0);
    EXPECT_EQ(Math3DStn::ConvertChainages(40.0, true, &plan, &plan, &flat), 40.0);
    const CAlntV grade = makeProfile(0.0, 10.0, {{100, 3}});
    // ConvertChainages scales a length by the ratio of the whole slope length to the whole plan
    // length and doesn't ask where the length lies: 40 m becomes about 40.018 m.
    const double ratio = std::sqrt(10009.0) / 100.0;
    EXPECT_NEAR(Math3DStn::ConvertChainages(40.0, true, &plan, &plan, &grade), 40.0 * ratio, 1e-12);
    EXPECT_NEAR(Math3DStn::ConvertChainages(40.0, false, &plan, &plan, &grade), 40.0 / ratio,
                1e-12);
}

/// A random profile of 100 elements: grades to 15 %, some steps.
std::vector<ProfilePiece> randomPieces(test::Random& random) {
    std::vector<ProfilePiece> pieces;
    for (int i = 0; i < 100; ++i) {
        // A step has zero length and goes up or down; for the other pieces the rise is derived
        // from the grade, so its size grows with the length.
        if (random.integer(0, 9) == 0) {
            const double step = random.uniform(0.5, 6.0);
            pieces.push_back({0.0, random.sign() * step});
        } else {
            const double length = random.uniform(5.0, 400.0);
            const double grade = random.uniform(-0.15, 0.15);
            pieces.push_back({length, grade * length});
        }
    }
    return pieces;
}

TEST(Math3DStnConversion, ChordWalkAgainstAnExactSumOfChords) {
    test::Random random(0x51097E);
    for (const double start : {0.0, 40000.0, 1000000.0}) {
        std::vector<ProfilePiece> pieces = randomPieces(random);
        // Ends on grades, since a step at an end extends vertically.
        pieces.front() = {120.0, -9.0};
        pieces.back() = {80.0, 6.0};
        const CAlntV profile = makeProfile(start, 100.0, pieces);
        // Near 1000000 neighbouring doubles are about 1.2e-10 apart, so rounding over a hundred
        // elements needs a wider tolerance than near zero.
        const double tolerance = start > 100000.0 ? 1e-8 : 1e-9;
        Exact cum = start;
        double chainage = start;
        for (std::uint32_t i = 0; i < profile.getNumberOfElements(); ++i) {
            const CVertAlntElemBase* element = profile.getElement(i);
            const Exact dx = element->getLength();
            // Converting the first height before subtracting keeps the difference exact;
            // subtracting the doubles first would bring back the rounding this test measures
            // against.
            const Exact dz = Exact(element->getEndHeight()) - element->getStartHeight();
            const Exact chord = boost::multiprecision::sqrt(dx * dx + dz * dz);
            // A step is not tested at its middle, because its slope chainages have no horizontal
            // position of their own. Its chord still goes into the sum below, or all later
            // elements would be off.
            if (element->getLength() > 0.0) {
                const double middle = chainage + 0.5 * element->getLength();
                const Exact expected = cum + chord / 2;
                EXPECT_NEAR(toSlope(profile, middle), static_cast<double>(expected), tolerance)
                    << start << " " << i;
                EXPECT_NEAR(toHorizontal(profile, static_cast<double>(expected)), middle, tolerance)
                    << start << " " << i;
            }
            cum += chord;
            chainage += element->getLength();
        }
        // 50 m beyond both ends the first and last elements extend.
        for (const double beyond : {start - 50.0, chainage + 50.0}) {
            EXPECT_NEAR(toHorizontal(profile, toSlope(profile, beyond)), beyond, tolerance);
        }
    }
}

TEST(Math3DStnConversion, SlopeToHorizontalWithExcessAndStepRise) {
    test::Random random(0x3D2D);
    const std::vector<ProfilePiece> pieces = randomPieces(random);
    const CAlntV profile = makeProfile(2000.0, 100.0, pieces);
    double length3d = 0.0;
    ASSERT_TRUE(Math3DStn::Get3DLength(&profile, length3d));
    for (int k = 0; k < 200; ++k) {
        const double slope = 2000.0 + random.uniform(-50.0, length3d + 50.0);
        double excess = 0.0;
        double stepRise = 0.0;
        bool outside = false;
        bool rising = false;
        const double horizontal = Math3DStn::Convert3DTo2DChainage(nullptr, &profile, slope, excess,
                                                                   stepRise, outside, rising);
        // The difference between slope and horizontal chainage is split in two: the gain from the
        // grades and the height climbed or dropped on a step that the position lies within. The
        // parts must add up to the whole.
        EXPECT_NEAR(excess + stepRise, slope - horizontal, 1e-8) << slope;
        EXPECT_EQ(outside, slope < 2000.0 || slope > 2000.0 + length3d) << slope;
        // Within a step the way back returns its foot instead of the given slope chainage, so the
        // round trip is checked only where no step rise is left over.
        if (stepRise == 0.0) {
            EXPECT_NEAR(toSlope(profile, horizontal), slope, 1e-8) << slope;
        }
    }
}

TEST(Math3DStnConversion, SlopeToHorizontalOnSteps) {
    const double slope = std::sqrt(10009.0);
    const CAlntV profile = makeProfile(0.0, 10.0, {{100, 3}, {0, 1}, {0, 5}, {100, 0}});
    double excess = 0.0;
    double stepRise = 0.0;
    bool outside = true;
    bool rising = false;
    EXPECT_NEAR(Math3DStn::Convert3DTo2DChainage(nullptr, &profile, slope + 3.0, excess, stepRise,
                                                 outside, rising),
                100.0, 1e-10);
    // Only the grade's gain, about 0.045 m, is excess; the 3 m on the steps are reported apart.
    EXPECT_NEAR(excess, slope - 100.0, 1e-10);
    EXPECT_NEAR(stepRise, 3.0, 1e-10) << "the first step and 2 m of the second";
    EXPECT_TRUE(rising);
    EXPECT_FALSE(outside);

    const CAlntV shaft = makeProfile(500.0, 30.0, {{0, -8}});
    EXPECT_EQ(
        Math3DStn::Convert3DTo2DChainage(nullptr, &shaft, 503.0, excess, stepRise, outside, rising),
        500.0);
    // The shaft goes down, yet the rise is given as a positive size; the direction is carried by
    // the last argument alone.
    EXPECT_NEAR(stepRise, 3.0, 1e-12);
    EXPECT_FALSE(rising);
}

TEST(Math3DStnConversion, SlopeDistanceThatNoMeasuredElementHoldsCountsHorizontally) {
    const CAlntH plan = test::makeStraight(1000.0, 400.0);
    test::TraceCapture trace;
    // A profile of curved elements only: nothing is measured.
    const CAlntV curves = makeProfile(1000.0, 50.0, {{200, 2, true}, {200, -1, true}});
    double excess = 0.0;
    double stepRise = 0.0;
    bool outside = false;
    bool rising = false;
    EXPECT_NEAR(
        Math3DStn::Convert3DTo2DChainage(&plan, &curves, 1150.0, excess, stepRise, outside, rising),
        1150.0, 1e-12);
    // A level grade of 100 m and a closing parabola.
    const CAlntV closing = makeProfile(1000.0, 50.0, {{100, 0}, {300, 2, true}});
    EXPECT_NEAR(Math3DStn::Convert3DTo2DChainage(&plan, &closing, 1150.0, excess, stepRise, outside,
                                                 rising),
                1150.0, 1e-12);
    // Here the grade uses 100.045 m of slope for 100 m of plan, so the result falls short of 1150
    // by that 0.045 m, giving about 1149.955.
    const CAlntV rising3 = makeProfile(1000.0, 50.0, {{100, 3}, {300, 2, true}});
    EXPECT_NEAR(Math3DStn::Convert3DTo2DChainage(&plan, &rising3, 1150.0, excess, stepRise, outside,
                                                 rising),
                1150.0 - (std::sqrt(10009.0) - 100.0), 1e-10);
    EXPECT_TRUE(trace.contains("(elem_ptr->getType() == EAlntVeSegment) should be true."));
}

TEST(Math3DStnConversion, SlopeToHorizontalFailures) {
    const CAlntV profile = makeProfile(0.0, 10.0, {{100, 3}});
    double excess = 1.0;
    double stepRise = 1.0;
    bool outside = true;
    bool rising = false;
    test::TraceCapture trace;
    EXPECT_EQ(
        Math3DStn::Convert3DTo2DChainage(nullptr, nullptr, 42.0, excess, stepRise, outside, rising),
        42.0);
    EXPECT_TRUE(trace.contains("(pVert) is null."));
    // The outputs start at 1 so that a reset is visible: even without a profile the excess is
    // cleared. A missing profile hands the chainage back, while a NaN gives 0.
    EXPECT_EQ(excess, 0.0);
    EXPECT_EQ(Math3DStn::Convert3DTo2DChainage(nullptr, &profile, std::nan(""), excess, stepRise,
                                               outside, rising),
              0.0);
    EXPECT_TRUE(trace.contains("(isNan(chainage3D)) should be false."));
}

TEST(Math3DStnConversion, ExcessAtAHorizontalDistance) {
    const double e1 = std::sqrt(10009.0) - 100.0;
    const CAlntV profile = makeProfile(0.0, 10.0, {{100, 3}, {0, 2}, {50, 0}});
    double excess = 0.0;
    // The distance is counted from the start, and the excess is the slope length minus it. Just
    // past 100 the step's 2 m are in it, and the level piece, also extended to 170, adds nothing
    // more.
    for (const double x : {100.0 + 1e-6, 120.0, 150.0, 170.0}) {
        ASSERT_TRUE(Math3DStn::Get3DAlongLength(&profile, x, excess)) << x;
        EXPECT_NEAR(excess, e1 + 2.0, 1e-10) << x;
    }
    ASSERT_TRUE(Math3DStn::Get3DAlongLength(&profile, 100.0, excess));
    EXPECT_NEAR(excess, e1, 1e-10) << "at the foot of the step";
    ASSERT_TRUE(Math3DStn::Get3DAlongLength(&profile, 40.0, excess));
    EXPECT_NEAR(excess, 0.4 * e1, 1e-10);
    ASSERT_TRUE(Math3DStn::Get3DAlongLength(&profile, -10.0, excess));
    // Before the start the first grade extends backwards, so the excess turns negative: a tenth of
    // the grade's length gives a tenth of its gain.
    EXPECT_NEAR(excess, -0.1 * e1, 1e-10);

    const CAlntV grade = makeProfile(0.0, 10.0, {{100, 3}, {100, -2}});
    const double total = e1 + std::sqrt(10004.0) - 100.0;
    // The profile ends at 200. Just inside, at and just outside the end the excess must agree, so
    // there is no jump where the extension takes over.
    for (const double x : {200.0 - 1e-9, 200.0, 200.0 + 1e-9}) {
        ASSERT_TRUE(Math3DStn::Get3DAlongLength(&grade, x, excess));
        EXPECT_NEAR(excess, total, 1e-8) << x;
    }
    test::TraceCapture trace;
    EXPECT_FALSE(Math3DStn::Get3DAlongLength(&grade, std::nan(""), excess));
    EXPECT_TRUE(trace.contains("(isNan(alongLength)) should be false."));
    // The last ratio extended to an infinite distance is no excess: refused, the excess kept.
    excess = 7.0;
    for (const double infinite : {HUGE_VAL, -HUGE_VAL}) {
        EXPECT_FALSE(Math3DStn::Get3DAlongLength(&grade, infinite, excess));
        EXPECT_EQ(excess, 7.0);
    }
    EXPECT_TRUE(trace.contains("(isInf(alongLength)) should be false."));
    // A rise of 40 m over 10 m gains 3.12 m of slope per metre: at the largest distances, either
    // way, that excess passes the largest double, and is refused with the excess kept.
    const CAlntV steep = makeProfile(0.0, 10.0, {{10, 40}});
    ASSERT_TRUE(Math3DStn::Get3DAlongLength(&steep, 1e300, excess));
    EXPECT_NEAR(excess / 1e300, std::sqrt(17.0) - 1.0, 1e-12);
    excess = 7.0;
    // The second distance is well within the doubles, but times 3.12 it gives about -2.8e308, so
    // it is the product that has to be checked and not only the input.
    for (const double far : {std::numeric_limits<double>::max(), -0.9e308}) {
        EXPECT_FALSE(Math3DStn::Get3DAlongLength(&steep, far, excess)) << far;
        EXPECT_EQ(excess, 7.0);
    }
    const CAlntV empty;
    EXPECT_FALSE(Math3DStn::Get3DAlongLength(&empty, 1.0, excess));
    EXPECT_TRUE(trace.contains("(GetNumberOfElements(pVert, num_elements)) should be true."));
}

} // namespace
} // namespace zem_math
