#pragma once

#include <array>

namespace zem_math {

/// One total-station observation, passed by value: three doubles in this order.
///
/// The horizontal direction is in DEGREES as read on the circle, clockwise; the ZENITH angle is in
/// DEGREES, 0 straight up, 90 level, above 180 on the second face; the slope distance is in metres.
/// Its horizontal part is distance * sin(zenith), its height part distance * cos(zenith).
struct TPolarObservation {
    double direction;
    double zenith;
    double distance;

    /// The three values in order, as the reductions take them.
    [[nodiscard]] std::array<double, 3> values() const { return {direction, zenith, distance}; }
};

} // namespace zem_math
