#pragma once

#include <zemmath/foundation/angles/plane_angle.h>
#include <zemmath/foundation/export.h>

namespace zem_math {

/// The signs of the two coordinates of a direction. Quadrants are numbered as directions grow:
/// 1 is (+, +) or north-east and the default, 2 is (-, +), 3 is (-, -) and 4 is (+, -).
class ZEMMATH_API TQuadrant {
public:
    TQuadrant() = default;
    TQuadrant(bool firstIsPositive, bool secondIsPositive)
        : firstPositive(firstIsPositive), secondPositive(secondIsPositive) {}

    /// Zero counts as positive.
    void setBySigns(double first, double second) { *this = {first >= 0.0, second >= 0.0}; }
    /// A number outside 1 to 4 gives quadrant 3.
    void setQuadrant(int number) {
        *this = {number == 1 || number == 4, number == 1 || number == 2};
    }
    /// A direction on an axis belongs to the quadrant that begins there; NaN gives quadrant 1.
    ///@{
    void setByDegrees(double degrees);
    void setByRadians(double radians);
    static void fromAngle(const CPlaneAngle& angle, TQuadrant& out) {
        out.setByRadians(angle.getRadians());
    }
    ///@}

    int getQuadrant() const {
        if (secondPositive) {
            return firstPositive ? 1 : 2;
        }
        return firstPositive ? 4 : 3;
    }
    bool isFirst() const { return getQuadrant() == 1; }
    bool isSecond() const { return getQuadrant() == 2; }
    bool isThird() const { return getQuadrant() == 3; }
    bool isFourth() const { return getQuadrant() == 4; }
    /// The sign of the first or second **coordinate**.
    ///@{
    bool isFirstPositive() const { return firstPositive; }
    bool isSecondPositive() const { return secondPositive; }
    ///@}
    bool isSameSigns() const { return firstPositive == secondPositive; }

    bool operator==(const TQuadrant& other) const { return getQuadrant() == other.getQuadrant(); }
    bool operator!=(const TQuadrant& other) const { return !(*this == other); }

private:
    bool firstPositive = true;
    bool secondPositive = true;
};

} // namespace zem_math
