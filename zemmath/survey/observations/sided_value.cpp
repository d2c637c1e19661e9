/*
 * Converts between a signed number and a magnitude with a side type.
 */
#include <zemmath/survey/observations/sided_value.h>

#include <cmath>

namespace zem_math {

// An absolute value comes back as stored, like `kUpOrLeft`.
double TSidedValue::getSignedValue() const {
    if (type == kNone) {
        return 0.0;
    }
    return type == kDownOrRight ? -magnitude : magnitude;
}

// Every type but `kDownOrRight` is negated, `kNone` and `kAbsolute` included.
double TSidedValue::getSignedType1() const {
    return type == kDownOrRight ? magnitude : -magnitude;
}

double TSidedValue::getSignedType0() const {
    return type == kUpOrLeft ? magnitude : -magnitude;
}

void TSidedValue::setSigned(double value) {
    type = value < 0.0 ? kDownOrRight : kUpOrLeft;
    magnitude = std::abs(value);
}

void TSidedValue::setSignedReversed(double value) {
    // Zero lands on `kDownOrRight` here but on `kUpOrLeft` in `setSigned`.
    type = value >= 0.0 ? kDownOrRight : kUpOrLeft;
    magnitude = std::abs(value);
}

void TSidedValue::setTyped(double value, std::int32_t newType) {
    if (newType == kAbsolute) {
        type = kAbsolute;
        magnitude = value;
    } else if (newType == kNone) {
        type = kNone;
        magnitude = 0.0;
    } else {
        setSigned(value);
    }
}

void TSidedValue::setTyped(double value, double newType) {
    // A type outside the range of int is no type of ours: it takes the sign of the value.
    const bool representable = newType > -2147483649.0 && newType < 2147483648.0;
    // The range test precedes the cast, which is undefined for values outside the range; NaN fails
    // it too. Fractions are truncated.
    setTyped(value, representable ? static_cast<std::int32_t>(newType) : kUpOrLeft);
}

} // namespace zem_math
