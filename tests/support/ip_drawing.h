#pragma once

#include <zemmath/foundation/points/point_2d.h>

#include <boost/math/constants/constants.hpp>

#include <cmath>

namespace zem_math::test {

/// A plan point (north, east) in the arithmetic `Real` of a drawing: long double, or a
/// Boost.Multiprecision number.
template <class Real>
struct DrawnPoint {
    Real north = 0;
    Real east = 0;

    DrawnPoint operator+(const DrawnPoint& other) const {
        return {north + other.north, east + other.east};
    }
    DrawnPoint operator-(const DrawnPoint& other) const {
        return {north - other.north, east - other.east};
    }
    DrawnPoint operator*(const Real& factor) const { return {north * factor, east * factor}; }
};

template <class Real>
DrawnPoint<Real> unitAlong(const Real& direction) {
    using std::cos;
    using std::sin;
    return {cos(direction), sin(direction)};
}

/// The unit normal to the right of `direction`.
template <class Real>
DrawnPoint<Real> unitRight(const Real& direction) {
    using std::cos;
    using std::sin;
    return {-sin(direction), cos(direction)};
}

/// The clothoid from the straight into `radius` over `length`, at `along` from its straight end,
/// in its own frame (first axis along the straight, second towards the curve), by its series.
template <class Real>
DrawnPoint<Real> clothoidAt(const Real& along, const Real& length, const Real& radius) {
    if (along == 0) {
        return {};
    }
    const Real a = along * along / (2 * radius * length);
    Real x = 0;
    Real y = 0;
    Real term = 1; // a^k / k!
    for (int k = 0; k < 80; ++k) {
        const Real piece = term / (2 * k + 1);
        if (k % 4 == 0) {
            x += piece;
        } else if (k % 4 == 1) {
            y += piece;
        } else if (k % 4 == 2) {
            x -= piece;
        } else {
            y -= piece;
        }
        term *= a / (k + 1);
        if (term < Real(1e-52)) {
            break;
        }
    }
    return {along * x, along * y};
}

/// An IP curve drawn from its definition by the crossing of the lines that carry its centre, a
/// way apart from closed forms of the tangent lengths: back tangent from `start` towards the IP,
/// a clothoid from it into the radius (positive), the arc, and a clothoid out of the radius into
/// the direction `ahead` (radians). The parts' starts, lengths and points along them.
template <class Real>
struct DrawnIp {
    using Point = DrawnPoint<Real>;

    Point start;
    Real back;
    Real ahead;
    Real side; // +1: the curve turns right
    Real radius;
    Real lengthIn;
    Real lengthOut;
    Point entryStart;
    Point arcStart;
    Point exitStart;
    Point end;
    /// From the start to the entry spiral, whether that lies ahead of the start or behind it.
    Real tangentLength;
    Real arcLength;

    DrawnIp(const C2DPoint& startPoint, const C2DPoint& ip, const Real& aheadRadians,
            double spiralIn, double radiusValue, double spiralOut)
        : start{startPoint.x, startPoint.y}, ahead(aheadRadians), radius(radiusValue),
          lengthIn(spiralIn), lengthOut(spiralOut) {
        using std::abs;
        using std::atan2;
        using std::cos;
        using std::sin;
        using std::sqrt;
        const Point q{ip.x, ip.y};
        back = atan2(q.east - start.east, q.north - start.north);
        const Real pi = boost::math::constants::pi<Real>();
        Real deflection = ahead - back;
        while (deflection > pi) {
            deflection -= 2 * pi;
        }
        while (deflection <= -pi) {
            deflection += 2 * pi;
        }
        side = deflection > 0 ? 1 : -1;
        const Real turnIn = lengthIn / (2 * radius);
        const Real turnOut = lengthOut / (2 * radius);
        const Point endIn = clothoidAt(lengthIn, lengthIn, radius);
        const Point endOut = clothoidAt(lengthOut, lengthOut, radius);
        const Real shiftIn = endIn.east - radius * (1 - cos(turnIn));
        const Real shiftOut = endOut.east - radius * (1 - cos(turnOut));
        // The centre Z: (Z - Q).n(back) = side (R + p1), (Z - Q).n(ahead) = side (R + p2).
        const Point n1 = unitRight(back);
        const Point n2 = unitRight(ahead);
        const Real c1 = side * (radius + shiftIn);
        const Real c2 = side * (radius + shiftOut);
        const Real det = n1.north * n2.east - n1.east * n2.north;
        const Point centre =
            q + Point{(c1 * n2.east - c2 * n1.east) / det, (n1.north * c2 - n2.north * c1) / det};
        const Point footBack = centre - n1 * c1;
        const Point footAhead = centre - n2 * c2;
        entryStart = footBack - unitAlong(back) * (endIn.north - radius * sin(turnIn));
        end = footAhead + unitAlong(ahead) * (endOut.north - radius * sin(turnOut));
        arcStart =
            entryStart + unitAlong(back) * endIn.north + unitRight(back) * (side * endIn.east);
        exitStart = end - unitAlong(ahead) * endOut.north + unitRight(ahead) * (side * endOut.east);
        const Point leg = entryStart - start;
        tangentLength = sqrt(leg.north * leg.north + leg.east * leg.east);
        arcLength = radius * (abs(deflection) - turnIn - turnOut);
    }

    [[nodiscard]] Point onEntry(const Real& along) const {
        const Point local = clothoidAt(along, lengthIn, radius);
        return entryStart + unitAlong(back) * local.north + unitRight(back) * (side * local.east);
    }
    [[nodiscard]] Point onArc(const Real& along) const {
        using std::cos;
        using std::sin;
        const Real heading0 = back + side * lengthIn / (2 * radius);
        const Real curvature = side / radius;
        const Real heading = heading0 + curvature * along;
        return arcStart + Point{(sin(heading) - sin(heading0)) / curvature,
                                (cos(heading0) - cos(heading)) / curvature};
    }
    /// `before` metres before the end of the exit spiral.
    [[nodiscard]] Point onExit(const Real& before) const {
        const Point local = clothoidAt(before, lengthOut, radius);
        return end - unitAlong(ahead) * local.north + unitRight(ahead) * (side * local.east);
    }
};

} // namespace zem_math::test
