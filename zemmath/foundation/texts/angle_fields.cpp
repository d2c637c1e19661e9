/*
 * Parses three text fields, joins them as a count of seconds and scales that to degrees; the
 * radian variant passes the result on through `DegreesToRadians360`.
 */
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/texts/angle_fields.h>
#include <zemmath/foundation/units/angle_units.h>
#include <zemutils/number_text.h>

#include <string_view>
#include <utility>

namespace zem_math {
namespace {

// The sign is read from the text because "-0" parses to the integer 0, which has lost it. Blank
// text counts as not negative.
bool isNegativeText(const zem_utils::String& text) {
    const std::wstring_view all = text.view();
    const std::size_t first = all.find_first_not_of(L" \t\n\v\f\r");
    return first != std::wstring_view::npos && all[first] == L'-';
}

} // namespace

// NOLINTBEGIN(performance-unnecessary-value-param): the exported signature takes a copy
double AngleFromText(const zem_utils::String& degrees, const zem_utils::String& minutes,
                     zem_utils::String seconds) {
    int wholeDegrees = 0;
    int wholeMinutes = 0;
    double secondsValue = 0.0;
    if (!zem_utils::textToInteger(degrees, wholeDegrees) ||
        !zem_utils::textToInteger(minutes, wholeMinutes) ||
        !zem_utils::textToDouble(seconds, secondsValue)) {
        // The caller cannot tell a rejected field from a typed angle of zero.
        return 0.0;
    }
    if (isNegativeText(degrees)) {
        // Minutes and seconds are subtracted so that they lead away from zero like the degrees:
        // "-12", "30", "0" gives (-720 - 30) * 60 = -45000 seconds, which is -12.5 degrees.
        return ((wholeDegrees * kMinutesPerDegree - wholeMinutes) * kSecondsPerMinute -
                secondsValue) *
               kDegreesPerSecond;
    }
    return ((wholeDegrees * kMinutesPerDegree + wholeMinutes) * kSecondsPerMinute + secondsValue) *
           kDegreesPerSecond;
}
// NOLINTEND(performance-unnecessary-value-param)

double AngleFromTextRadians(const zem_utils::String& degrees, const zem_utils::String& minutes,
                            zem_utils::String seconds) {
    return DegreesToRadians360(AngleFromText(degrees, minutes, std::move(seconds)), false);
}

} // namespace zem_math
