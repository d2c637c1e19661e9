/*
 * Both conversions go through a whole count, so that feet, inches and eighths are split by integer
 * division and not by floating-point remainders. One direction counts thousandths of the packed
 * value, the other eighths of an inch. Both work on the magnitude and put the sign back at the
 * end, and both turn the helper's -1 into NaN.
 */
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/saturating_cast.h>
#include <zemmath/foundation/units/feet_inches.h>
#include <zemmath/foundation/units/length_units.h>
#include <zemutils/rounding.h>

#include <cmath>
#include <cstdint>

namespace zem_math {
namespace {

constexpr std::int64_t kPackedPerFoot = 1000;
constexpr std::int64_t kPackedPerInch = 10;
constexpr std::int64_t kEighthsPerInch = 8;
constexpr std::int64_t kInchesPerFoot = 12;
constexpr std::int64_t kEighthsPerFoot = kEighthsPerInch * kInchesPerFoot;
/// Feet per eighth of an inch, 1/96.
constexpr double kFeetPerEighth = 0.010416666666666666;
constexpr double kPackedFootPerEighth = 0.001;
constexpr double kFeetPerMetre = 3.280839895013123;
/// One unit in the last place above the factor of `MetresToUSFeet`.
constexpr double kUsFeetPerMetreOfEighths = 3.2808333333333337;
/// Whole counts of eighths up to here are exact in a double, and so in the 64-bit split.
constexpr double kLargestCount = 0x1p53;

/// The magnitude of a rounded count, or -1 when it cannot be split.
std::int64_t countOf(double rounded) {
    const double magnitude = std::abs(rounded);
    // NaN and infinity fail this comparison too, so they give -1 and never reach the cast.
    return magnitude < kLargestCount ? saturatingCast<std::int64_t>(magnitude) : -1;
}

} // namespace

double FeetInchesToMetres(double packed, bool usFoot) {
    const std::int64_t count =
        countOf(zem_utils::roundToDecimals(packed * static_cast<double>(kPackedPerFoot), 0));
    if (count < 0) {
        return kNaN;
    }
    std::int64_t feet = count / kPackedPerFoot;
    std::int64_t inches = count % kPackedPerFoot / kPackedPerInch;
    std::int64_t eighths = count % kPackedPerInch;
    // The last digit may be 8 or 9, and this carry must come before the one into feet: 5.118 gives
    // count 5118, so 5 feet, 11 inches, 8 eighths; then 12 inches, 0 eighths; then 6 feet.
    if (eighths >= kEighthsPerInch) {
        inches += 1;
        eighths -= kEighthsPerInch;
    }
    // The inch field has two digits and can hold far more than 12, hence a division: 5.63 has 63
    // inches and becomes 10 feet 3 inches.
    if (inches >= kInchesPerFoot) {
        feet += inches / kInchesPerFoot;
        inches %= kInchesPerFoot;
    }
    double lengthInFeet = static_cast<double>(feet) +
                          static_cast<double>(eighths + kEighthsPerInch * inches) * kFeetPerEighth;
    if (packed < 0.0) {
        lengthInFeet = -lengthInFeet;
    }
    return lengthInFeet * (usFoot ? kMetresPerUsFoot : kMetresPerFoot);
}

double MetresToFeetInches(double metres, bool usFoot) {
    const double lengthInFeet = metres * (usFoot ? kUsFeetPerMetreOfEighths : kFeetPerMetre);
    const std::int64_t count =
        countOf(zem_utils::roundToDecimals(lengthInFeet * static_cast<double>(kEighthsPerFoot), 0));
    if (count < 0) {
        return kNaN;
    }
    // Rounding came before the split, so 95.9 eighths become 96 and give 1 foot, not 11 inches and
    // 8 eighths. A count of 531 gives 5 feet, remainder 51, so 6 inches and 3 eighths, packed as
    // 5.063.
    const std::int64_t feet = count / kEighthsPerFoot;
    const std::int64_t inches = count % kEighthsPerFoot / kEighthsPerInch;
    const std::int64_t eighths = count % kEighthsPerInch;
    const double packed =
        static_cast<double>(feet) +
        static_cast<double>(kPackedPerInch * inches + eighths) * kPackedFootPerEighth;
    return metres < 0.0 ? -packed : packed;
}

} // namespace zem_math
