#pragma once

#include <zemmath/foundation/points/point_2d.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <cstdint>

namespace zem_math {

/// A value, such as a height, at a chainage.
///
/// Pairs compare by chainage alone, within 1e-12. Being tolerant that is no strict weak order:
/// sort pairs by a stable merge, never with `std::sort`.
class StationAndValue {
public:
    double chainage = 0.0; ///< Metres.
    double value = 0.0;
    std::uint8_t flag = 0; ///< Its meaning is up to the user of the pair.

    constexpr StationAndValue() = default;
    constexpr StationAndValue(double atChainage, double initialValue, std::uint8_t initialFlag = 0)
        : chainage(atChainage), value(initialValue), flag(initialFlag) {}

    void copyFrom(const StationAndValue& other) { *this = other; }

    /// Takes over (chainage, value) from a point and clears the flag.
    void fromPoint(const C2DPoint& point) { *this = {point.x, point.y}; }
    /// The point (chainage, value).
    C2DPoint getPoint() const { return {chainage, value}; }

    void setFlag(std::uint8_t newFlag) { flag = newFlag; }

    /// 1 when this chainage is the greater, 0 when the two agree, else -1 (also for NaN).
    int compare(const StationAndValue& other) const {
        if (isGreater(chainage, other.chainage)) {
            return 1;
        }
        return *this == other.chainage ? 0 : -1;
    }
    bool operator==(const StationAndValue& other) const { return compare(other) == 0; }
    bool operator<(const StationAndValue& other) const { return compare(other) < 0; }
    bool operator>(const StationAndValue& other) const { return compare(other) > 0; }

    /// Against a bare chainage `==` allows 1e-12, while `<` and `>` are exact.
    ///@{
    bool operator==(double otherChainage) const { return isZero(chainage - otherChainage); }
    bool operator<(double otherChainage) const { return chainage < otherChainage; }
    bool operator>(double otherChainage) const { return chainage > otherChainage; }
    ///@}

    /// Whether both the chainages and the values agree within a millimetre.
    bool isEqualMM(const StationAndValue& other) const {
        return getPoint().isEqualMM(other.getPoint());
    }
};

} // namespace zem_math
