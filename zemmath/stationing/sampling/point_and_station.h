#pragma once

#include <zemmath/foundation/points/point_2d.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <cstdint>

namespace zem_math {

/// One sample of a plan polyline: a point (North, East) in metres, its chainage along the
/// horizontal alignment and a flag, which the samplers set on samples of hidden straights.
///
/// Against another sample `<` and `>` compare the chainages exactly; against a bare chainage `==`
/// allows 1e-12.
struct C2DPointAndStation {
    C2DPoint point;
    double station = 0.0;
    std::uint8_t flag = 0; ///< 0 or 1.

    constexpr C2DPointAndStation() = default;
    constexpr C2DPointAndStation(double first, double second, double atStation)
        : point(first, second), station(atStation) {}
    /// Any non-zero `anyFlag` is stored as 1.
    constexpr C2DPointAndStation(double first, double second, double atStation, int anyFlag)
        : point(first, second), station(atStation), flag(anyFlag != 0 ? 1 : 0) {}

    [[nodiscard]] bool isFlagSet() const { return flag == 1; }
    void setFlag(int anyFlag) { flag = anyFlag != 0 ? 1 : 0; }

    bool operator<(const C2DPointAndStation& other) const { return station < other.station; }
    bool operator>(const C2DPointAndStation& other) const { return station > other.station; }
    bool operator<(double otherStation) const { return station < otherStation; }
    bool operator>(double otherStation) const { return station > otherStation; }
    bool operator==(double otherStation) const { return isZero(station - otherStation); }

    /// -1, 0 or +1 as this sample's chainage lies before, within 1e-12 of, or after `otherStation`
    /// (after also when either is NaN).
    [[nodiscard]] int compareStation(double otherStation) const {
        if (*this == otherStation) {
            return 0;
        }
        return station < otherStation ? -1 : 1;
    }
};

} // namespace zem_math
