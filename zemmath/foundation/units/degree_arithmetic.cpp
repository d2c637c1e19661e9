/*
 * Normalizes, compares, averages and reverses angles in degrees. Most functions rest on two steps:
 * `fmod` by 360, which accepts any finite angle, and a single fold by one turn, which suits only
 * angles already near the range. Which one a function uses decides what input it can take.
 */
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/foundation/units/degree_arithmetic.h>

#include <cmath>

namespace zem_math {
namespace {

constexpr double kHalf = 0.5;

// Gives (-180, 180] for input above -540 and up to 540; 190 becomes -170, and -180 becomes 180.
// Input further out stays outside the range.
double foldOnce(double degrees) {
    if (degrees > kHalfTurnDegrees) {
        return degrees - kFullTurnDegrees;
    }
    if (degrees <= -kHalfTurnDegrees) {
        return degrees + kFullTurnDegrees;
    }
    return degrees;
}

} // namespace

double NormalizeAngle360(double degrees, bool positive) {
    const double wrapped = std::fmod(degrees, kFullTurnDegrees);
    return positive && wrapped < 0.0 ? wrapped + kFullTurnDegrees : wrapped;
}

double NormalizeAngle180(double degrees, bool halfTurn) {
    const double folded = foldOnce(std::fmod(degrees, kFullTurnDegrees));
    // Adding half a turn to negative results treats opposite directions as one: -170 and 10 both
    // give 10.
    return halfTurn && folded < 0.0 ? folded + kHalfTurnDegrees : folded;
}

double NormalizeAngle180b(double degrees) {
    // Without `fmod`, 900 comes out as 540.
    return foldOnce(degrees);
}

double AngleDifference180(double a, double b) {
    return foldOnce(a - b);
}

// Lifts the smaller angle by a turn when the two lie across north: 350 and 10 become 350 and 370,
// whose mean 360 wraps to 0. For opposite directions the order matters: (270, 90) gives 180, but
// (90, 270) gives 0.
double MeanDirection(double a, double b) {
    if (a - b > kHalfTurnDegrees) {
        b += kFullTurnDegrees;
    } else if (a - b <= -kHalfTurnDegrees) {
        a += kFullTurnDegrees;
    }
    return NormalizeAngle360((a + b) * kHalf, true);
}

bool AnglesWithinArcSeconds(double a, double b, double toleranceArcSeconds) {
    // Half the difference is compared, so a tolerance of 1 accepts angles less than 2 arc seconds
    // apart, also across north.
    return std::abs(AngleDifference180(a, b)) * kHalf < toleranceArcSeconds * kDegreesPerSecond;
}

bool AnglesWithin(double a, double b, double tolerance) {
    // Half the difference again, but not folded: 359.9 and 0.1 count as 359.8 apart.
    return std::abs(a - b) * kHalf < tolerance;
}

bool IsAngleOver180(double degrees) {
    return degrees > kHalfTurnDegrees;
}

bool IsMoreThanHalf(double x) {
    return std::abs(x) > kHalf;
}

double FlipAngle180(double degrees, bool flip) {
    return NormalizeAngle360(flip ? degrees - kHalfTurnDegrees : degrees, true);
}

double FlipAngle180b(double degrees, double reference) {
    return FlipAngle180(degrees, reference > kHalfTurnDegrees);
}

double FlipAngle180c(double degrees, bool flip) {
    return NormalizeAngle360(flip ? degrees + kHalfTurnDegrees : degrees, true);
}

double FlipAngle180d(double degrees, double reference) {
    // Flips in the opposite case to `FlipAngle180b`: a reference of exactly 180 flips here and not
    // there.
    return FlipAngle180c(degrees, !(reference > kHalfTurnDegrees));
}

double FoldTo180(double degrees) {
    // Meant for angles from 0 to 360: 200 gives 160, while `FoldAbove180` turns 160 into 200.
    return degrees > kHalfTurnDegrees ? kFullTurnDegrees - degrees : degrees;
}

double FoldAbove180(double degrees) {
    return degrees > kHalfTurnDegrees ? degrees : kFullTurnDegrees - degrees;
}

double ReverseAngleSense(double degrees) {
    // An angle that counts as zero is kept, since a tiny positive one would otherwise jump to
    // almost 360.
    return isZero(degrees) ? degrees : NormalizeAngle360(kFullTurnDegrees - degrees, true);
}

double MathAngleToAzimuth(double degrees) {
    // Turns a counterclockwise angle from east into a clockwise one from north: 0 gives 90, and
    // 180 gives 270.
    return NormalizeAngle360(kFullTurnDegrees - degrees + kQuarterTurnDegrees, true);
}

double ReverseBearingAndAngle(double* bearing, double* angle) {
    if (bearing != nullptr) {
        *bearing = NormalizeAngle360(*bearing + kHalfTurnDegrees, true);
    }
    // By now the bearing has already been reversed, even though the result is NaN.
    if (angle == nullptr) {
        return kNaN;
    }
    *angle = NormalizeAngle360(kFullTurnDegrees - *angle, true);
    return *angle;
}

} // namespace zem_math
