#pragma once

#include <zemmath/segments/lines/stored_line.h>

namespace zem_math {

/// A line between two points as a value that can be set again. Every constructor but the copy
/// gives the strict range mode.
class ZEMMATH_API TLine : public CStoredLine {
public:
    ZEMMATH_TYPED_OBJECT(TLine);

    /// A line of length 0 at (0, 0), heading North.
    TLine();
    TLine(const C2DPoint& startPoint, const C2DPoint& endPoint);
    TLine(const C2DPoint& startPoint, const CPlaneAngle& azimuth, double length);
    TLine(const TLine&) = default;

    /// Takes the two points of `other` and the direction between them. The range mode stays.
    TLine& operator=(const TLine& other);

    /// Sets the line as the constructors do. The range mode stays.
    void init(const C2DPoint& startPoint, const C2DPoint& endPoint);
    void init(const C2DPoint& startPoint, const CPlaneAngle& azimuth, double length);

    /// The stored direction.
    CPlaneAngle getAzimuth() const { return getStoredDirection(); }
};

} // namespace zem_math
