#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/point_2d.h>

namespace zem_math {

class CPlaneAngle;

/// The straight piece between two plane points; both are (0, 0) by default.
class ZEMMATH_API C2DSegment {
public:
    C2DPoint start;
    C2DPoint end;

    C2DSegment() = default;
    C2DSegment(const C2DPoint& from, const C2DPoint& to) : start(from), end(to) {}

    void set(const C2DPoint& from, const C2DPoint& to) { *this = C2DSegment(from, to); }

    /// Makes this the segment of length 1 that leaves `from` in `direction`.
    void setStartVector(const C2DPoint& from, const CPlaneAngle& direction);

    double getLength() const { return C2DPoint::getDistance(start, end); }

    /// The distance from `point` to the nearest point of the segment, ends included.
    double getDistance(const C2DPoint& point) const;
};

} // namespace zem_math
