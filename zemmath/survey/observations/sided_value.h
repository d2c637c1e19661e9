#pragma once

#include <zemmath/foundation/export.h>

#include <cstdint>

namespace zem_math {

/// A magnitude with a type that says its sense, as a surveyor enters an offset: to the left or
/// right, up or down, or as an absolute value. Type 0 and magnitude 0 by default.
///
/// The getters read the type by different rules, one for each kind of offset:
/// - heights (`getSignedValue`): type 0 up (+), 1 down (-), 2 an absolute height (the magnitude
///   as it is, sign included), 3 no height (0);
/// - lateral offsets (`getSignedType1`): type 1 to the right (+), anything else to the left (-),
///   as seen from the instrument.
class ZEMMATH_API TSidedValue {
public:
    /// The types.
    ///@{
    static constexpr std::int32_t kUpOrLeft = 0;
    static constexpr std::int32_t kDownOrRight = 1;
    static constexpr std::int32_t kAbsolute = 2;
    static constexpr std::int32_t kNone = 3;
    ///@}

    /// 0 for type 3, -magnitude for type 1, +magnitude otherwise.
    [[nodiscard]] double getSignedValue() const;
    /// +magnitude for type 1, -magnitude otherwise.
    [[nodiscard]] double getSignedType1() const;
    /// +magnitude for type 0, -magnitude otherwise.
    [[nodiscard]] double getSignedType0() const;

    /// Type 1 for a negative value, else 0; the magnitude is |value|.
    void setSigned(double value);
    /// Type 1 for a value >= 0, else 0; the magnitude is |value|.
    void setSignedReversed(double value);
    /// Type 2 keeps `value` as it is, type 3 stores magnitude 0; any other type is replaced by
    /// the sign of the value as for `setSigned`.
    void setTyped(double value, std::int32_t newType);
    /// `setTyped` with the type truncated from a double; a NaN type, or one beyond the range of a
    /// 32-bit integer, counts as type 0.
    void setTyped(double value, double newType);

    /// The type as a double.
    [[nodiscard]] double getType() const { return static_cast<double>(type); }
    [[nodiscard]] bool isTypeZero() const { return type == kUpOrLeft; }

    std::int32_t type = kUpOrLeft;
    double magnitude = 0.0;
};

} // namespace zem_math
