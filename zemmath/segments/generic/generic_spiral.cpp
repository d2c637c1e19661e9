/*
 * Finds the box of a spiral from its end points and the points where it runs along an axis, and
 * picks the routine that intersects it with another segment. The concrete class turns an azimuth
 * into a distance below a half turn; bisection does so from there on. An IP composite or a segment
 * of unknown kind leads the intersection itself.
 */
#include <zemmath/segments/detail/pair_intersections.h>
#include <zemmath/segments/generic/generic_ip.h>
#include <zemmath/segments/generic/generic_spiral.h>
#include <zemmath/segments/generic/range_tests.h>
#include <zemmath/segments/generic/segment_visitor.h>
#include <zemmath/segments/intersections/intersect_segments.h>

#include <cmath>

namespace zem_math {
namespace {

constexpr int kQuadrantsPerTurn = 4;

/// The distance at which the spiral has turned by `turnDegrees`, found by bisection.
double searchDistanceAtTurn(const CGenericSpiral& spiral, double turnDegrees) {
    // Narrows a length of 200 m to about 4e-14 m.
    constexpr int kHalvings = 52;
    const double startDegrees = spiral.getAzimuthDegAt(0.0);
    double low = 0.0;
    double high = spiral.getTotalLength();
    for (int i = 0; i < kHalvings; ++i) {
        const double middle = 0.5 * (low + high);
        // Comparing magnitudes serves turns to either side, but needs a turn that only grows along
        // the spiral and an azimuth that does not wrap at 360 degrees.
        const double turned = spiral.getAzimuthDegAt(middle) - startDegrees;
        (std::abs(turned) < std::abs(turnDegrees) ? low : high) = middle;
    }
    return low;
}

double distanceAtTurn(const CGenericSpiral& spiral, double turnDegrees) {
    // A plane angle cannot express a half turn or more, which the spiral of a loop ramp reaches.
    return std::abs(turnDegrees) < kHalfTurnDegrees
               ? spiral.getDistanceAtAzimuth(CPlaneAngle(turnDegrees))
               : searchDistanceAtTurn(spiral, turnDegrees);
}

} // namespace

ZEMMATH_DEFINE_TYPED_OBJECT(CGenericSpiral, CGenericSegment);

C2DMinMaxBox CGenericSpiral::getBoundingBox() const {
    const double startDegrees = getAzimuthDegAt(0.0);
    const double endDegrees = getAzimuthDegAt(getTotalLength());
    // From 80 to 290 degrees the axes are 1 to 3, that is 90, 180 and 270. From 10 to 80 the first
    // is 1 and the last 0, so neither loop runs.
    const double firstAxis = std::ceil(std::fmin(startDegrees, endDegrees) / kQuarterTurnDegrees);
    const double lastAxis = std::floor(std::fmax(startDegrees, endDegrees) / kQuarterTurnDegrees);

    // A coordinate is extreme where the spiral runs along an axis. Windings nest, so of many only
    // the first or the last can reach the box.
    C2DMinMaxBox box(getStartPoint(), getEndPoint());
    const auto addPointOnAxis = [&](double axis) {
        C2DPoint point;
        if (getPointAt(distanceAtTurn(*this, axis * kQuarterTurnDegrees - startDegrees), point)) {
            box.add(point);
        }
    };
    for (int i = 0; i < kQuadrantsPerTurn && firstAxis + i <= lastAxis; ++i) {
        addPointOnAxis(firstAxis + i);
    }
    // Takes up to four from the far end but none twice: for axes 1 to 6 the first loop adds 1 to 4
    // and this one 6 and 5.
    for (int i = 0; i < kQuadrantsPerTurn && lastAxis - i >= firstAxis + kQuadrantsPerTurn; ++i) {
        addPointOnAxis(lastAxis - i);
    }
    return box;
}

bool CGenericSpiral::Accept(CGenericSegmentVisitor& visitor) const {
    return visitor.visitSpiral(*this);
}

bool CGenericSpiral::intersectWith(const CGenericIp& other, std::vector<C2DPoint>& hits) const {
    return IntersectSegments(other, *this, hits);
}

bool CGenericSpiral::intersectWith(const CGenericSpiral& other, std::vector<C2DPoint>& hits) const {
    return detail::intersectPair(*this, other, hits);
}

bool CGenericSpiral::intersectWith(const CGenericArc& other, std::vector<C2DPoint>& hits) const {
    return detail::intersectPair(*this, other, hits);
}

bool CGenericSpiral::intersectWith(const CGenericLine& other, std::vector<C2DPoint>& hits) const {
    return detail::intersectPair(*this, other, hits);
}

// Here `*this` is known to be a spiral, so the swapped call reaches the overload of `other` for
// spirals.
bool CGenericSpiral::intersectWith(const CGenericSegment& other,
                                   std::vector<C2DPoint>& hits) const {
    return other.intersectWith(*this, hits);
}

// A start radius of NaN or 0 leaves the decision to the end radius; if that is NaN or 0 too, the
// answer is false.
bool CGenericSpiral::hasPositiveRadius() const {
    const double startRadius = getSignedRadius();
    return (IsNonZero(startRadius) ? startRadius : getEndRadius()) > 0.0;
}

} // namespace zem_math
