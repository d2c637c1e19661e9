#pragma once

/// \file
/// The points of control-point matching: a measured or a control point with its name and code.

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/coord3.h>
#include <zemutils/point_base.h>
#include <zemutils/string.h>

#include <cstdint>

namespace zem_math {

/// A `TCoord3` behind the utility layer's point interface. The matching reads the coordinates as
/// they stand and never tests the mask.
class ZEMMATH_API TMatchPointCoord : public zem_utils::PointBase {
public:
    TMatchPointCoord() = default;
    explicit TMatchPointCoord(const TCoord3& held) : point(held) {}
    TMatchPointCoord(const TMatchPointCoord& other) = default;
    TMatchPointCoord& operator=(const TMatchPointCoord& other) = default;
    ~TMatchPointCoord() override;

    /// `TCoord3::isHorzValid` of the held point.
    [[nodiscard]] bool isPlanValid() const override;
    /// `TCoord3::isZValid` of the held point.
    [[nodiscard]] bool isHeightValid() const override;

    TCoord3 point;
};

/// One measured or control point. A measured point is known as a control point only when both
/// names are equal and not empty and both codes are equal. The three further words are carried
/// by copies and never read: they keep the record's layout.
struct ZEMMATH_API TMatchPoint {
    std::uint32_t code = 0;
    std::uint32_t firstWord = 0;
    std::uint32_t secondWord = 0;
    zem_utils::String name;
    TMatchPointCoord position;
    std::uint32_t thirdWord = 0;

    TMatchPoint() = default;
    /// A point (North, East, height in metres) with its name and code.
    TMatchPoint(const TCoord3& coordinates, const zem_utils::String& pointName,
                std::uint32_t pointCode = 0);
};

} // namespace zem_math
