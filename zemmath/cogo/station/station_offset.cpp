/*
 * Splits the position of a point into a station along a straight reference and an offset across
 * it, and computes the point at a given direction and distance. computeStationOffset chooses
 * between a plane and a geographic solution. computeLineStationOffset first derives the direction
 * from two points: geographic input then goes through computeStationOffset, while plane input is
 * split into plumb lines and sloping lines, the latter refining the plan solution. The solvers
 * write the result only after their last check, so a failure leaves it untouched. The geographic
 * foot and the geographic target both come from geodesicEnd.
 */
#include <zemmath/cogo/detail/finite.h>
#include <zemmath/cogo/plane/polar.h>
#include <zemmath/cogo/station/station_offset.h>
#include <zemmath/foundation/geodesy/elevation_factor.h>
#include <zemmath/foundation/geodesy/geo_delta.h>
#include <zemmath/foundation/points/direction_vector3.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/segments/lines/line.h>

#include <cmath>

namespace zem_math {

namespace {

/// Length of the line that stands for an unbounded one.
constexpr double kReferenceLength = 10000.0;
/// An Earth radius within 1e-12 of 0 stands for the Gaussian mean radius.
constexpr double kGaussianRadius = 0.0;

// Meant for heights that only scale a distance. Heights that are reported must stay missing and go
// through heightDifference and withHeight instead.
double heightOrZero(const TCoord3& point) {
    return point.isZValid() ? point.z : 0.0;
}

/// `plan` with `height`, or without a height when `hasHeight` is clear.
TCoord3 withHeight(const C2DPoint& plan, double height, bool hasHeight) {
    return hasHeight ? TCoord3(plan, height) : TCoord3(plan.x, plan.y, kNaN, TCoord3::kMaskPlan);
}

double heightDifference(const TCoord3& point, const TCoord3& start) {
    return point.isZValid() && start.isZValid() ? point.z - start.z : kNaN;
}

/// The end of the geodesic from `start` (latitude, longitude) along the plan vector `north`,
/// `east`, which is a length at the start's height: it goes up by the elevation factor here and
/// the reduced end point takes it down again. A missing height counts as 0 there.
C2DPoint geodesicEnd(const TCoord3& start, double north, double east) {
    TCoord3 reducedStart = start;
    // The factor and the reduced end point must work from the same height, or the scaling up and
    // the reduction would not cancel. The copy gives both of them a number even when the start has
    // no height.
    reducedStart.z = heightOrZero(start);
    CDirectionVector3 vector;
    vector.set(north, east, 0.0);
    const double factor = ElevationFactor(reducedStart.z, kGaussianRadius);
    // A factor of 0 would shrink the vector to nothing, so the vector then keeps its length.
    if (!isZero(factor)) {
        vector.scaleXY(factor);
    }
    TCoord3 end;
    vector.getReducedEndPoint(reducedStart, end);
    return end.get2D();
}

bool planStationOffset(StationOffsetResult& result, const TCoord3& point, const TCoord3& start,
                       const CPlaneAngle& direction) {
    // The reference length only gives the line a second end. The unbounded mode lets stations
    // before the start or beyond that length count as well.
    TLine line(start.get2D(), direction, kReferenceLength);
    line.setRangeMode(ESegmentBounds::kUnbounded);
    double chainage = 0.0;
    double offset = 0.0;
    C2DPoint foot;
    CPlaneAngle along;
    // The order matters: the chainage from the first call is the input of the next two, and a
    // failure stops the chain before an unset value is used.
    if (!line.getStationOffset(point.x, point.y, chainage, offset) ||
        !line.getPointAt(chainage, foot) || !line.getAzimuthAt(chainage, along) ||
        !along.isValid() || !detail::areFinite(chainage, offset, foot.x, foot.y)) {
        return false;
    }
    result.offset = offset;
    result.chainage = chainage;
    result.direction = along.getRadians();
    result.heightDifference = heightDifference(point, start);
    result.footPoint = withHeight(foot, start.z, start.isZValid());
    return true;
}

bool geographicStationOffset(StationOffsetResult& result, const TCoord3& point,
                             const TCoord3& start, const CPlaneAngle& direction) {
    // One valid height stands for both points instead of being averaged with 0: heights of 100 and
    // 300 give 200, but 100 and a missing one give 100. Without any height the mean stays 0.
    double meanHeight = 0.0;
    if (point.isZValid() && start.isZValid()) {
        meanHeight = (point.z + start.z) * 0.5;
    } else if (point.isZValid() || start.isZValid()) {
        meanHeight = point.isZValid() ? point.z : start.z;
    }
    double north = 0.0;
    double east = 0.0;
    GetMetresFromGeoDelta(north, east, start.x, start.y, point.x, point.y, meanHeight,
                          kGaussianRadius);
    // Turning the vector back by the direction puts its x part along the reference and its y part
    // to the right. For a reference running east, a point 3 north and 4 east has chainage 4 and
    // offset -3, so it lies on the left.
    const double chainage = direction.getRotatedBackX(north, east);
    const double offset = direction.getRotatedBackY(north, east);
    // The foot is reached by going the chainage along the reference from the start; a negative
    // chainage reverses both components.
    const C2DPoint foot =
        geodesicEnd(start, chainage * direction.getCos(), chainage * direction.getSin());
    if (!detail::areFinite(chainage, offset, foot.x, foot.y)) {
        return false;
    }
    result.offset = offset;
    result.chainage = chainage;
    result.direction = direction.getRadians();
    result.heightDifference = heightDifference(point, start);
    result.footPoint = withHeight(foot, start.z, start.isZValid());
    return true;
}

bool plumbLineStationOffset(StationOffsetResult& result, const TCoord3& point, const TCoord3& a,
                            const TCoord3& b) {
    double distance = 0.0;
    if (!calcDistance2D(a, point, distance)) {
        return false;
    }
    // Without a direction there is no left or right, so the offset is never negative.
    result.offset = distance;
    result.direction = kNaN;
    if (point.isZValid() && a.isZValid() && b.isZValid()) {
        const double rise = point.z - a.z;
        // True when the point is on the side of a that faces away from b. With a at 10 and b at 4,
        // a point at 12 gets station -2 and one at 7 gets 3. If a and b have the same height
        // neither case holds, and the station is the plain height distance.
        const bool beyondA = (b.z < a.z && point.z > a.z) || (b.z > a.z && point.z < a.z);
        result.chainage = beyondA ? -std::abs(rise) : std::abs(rise);
        result.heightDifference = 0.0;
        result.footPoint = TCoord3(a.get2D(), point.z);
    } else {
        result.chainage = kNaN;
        result.heightDifference = kNaN;
        result.footPoint = withHeight(a.get2D(), kNaN, false);
    }
    return true;
}

bool slopingLineStationOffset(StationOffsetResult& result, const TCoord3& point, const TCoord3& a,
                              const TCoord3& b) {
    CPlaneAngle direction;
    // A separate result takes the plan solution, because the zenith angle can still fail after it
    // has been filled.
    StationOffsetResult plan;
    if (!direction.setByPoints(a.x, a.y, b.x, b.y) ||
        !planStationOffset(plan, point, a, direction)) {
        return false;
    }
    if (a.isZValid() && b.isZValid()) {
        double zenith = 0.0;
        if (!calcZenithAngle3D(a, b, zenith)) {
            return false;
        }
        // Dividing by the sine turns the plan length into a length on the slope, and the foot's
        // height then needs that new value, so the order is fixed. From (0, 0, 0) to (3, 0, 4) the
        // sine is 0.6 and the cosine 0.8: a plan chainage of 3 becomes 5 and the foot's height 4.
        // Lines equal in plan would have a sine of 0 and are handled by plumbLineStationOffset.
        plan.chainage /= std::sin(zenith);
        plan.footPoint = TCoord3(plan.footPoint.get2D(), a.z + plan.chainage * std::cos(zenith));
    } else {
        // The plan solution gave the foot the height of a. With only one end height the slope is
        // unknown, so that height is dropped.
        plan.footPoint = withHeight(plan.footPoint.get2D(), kNaN, false);
    }
    // Formed again because the plan solution measured it against the start and not against the
    // foot on the slope.
    plan.heightDifference =
        point.isZValid() && plan.footPoint.isZValid() ? point.z - plan.footPoint.z : kNaN;
    result = plan;
    return true;
}

} // namespace

bool computeStationOffset(StationOffsetResult& result, const TCoord3& point, const TCoord3& start,
                          const CPlaneAngle& direction, bool geographic) {
    // Heights are left out of the check, since a missing one is allowed and ends up as NaN in the
    // outputs.
    if (!detail::arePlanFinite(point, start) || !direction.isValid()) {
        return false;
    }
    return geographic ? geographicStationOffset(result, point, start, direction)
                      : planStationOffset(result, point, start, direction);
}

bool computeLineStationOffset(StationOffsetResult& result, const TCoord3& point, const TCoord3& a,
                              const TCoord3& b, bool geographic) {
    if (!detail::arePlanFinite(point, a, b)) {
        return false;
    }
    if (geographic) {
        double north = 0.0;
        double east = 0.0;
        // The two lengths serve only to form the bearing; computeStationOffset measures the point
        // again with a mean height of its own.
        const double meanHeight = (heightOrZero(a) + heightOrZero(b)) * 0.5;
        GetMetresFromGeoDelta(north, east, a.x, a.y, b.x, b.y, meanHeight, kGaussianRadius);
        CPlaneAngle direction;
        return direction.setAtan2(east, north) &&
               computeStationOffset(result, point, a, direction, true);
    }
    // Points equal in plan give no direction in plan, which the sloping solution needs.
    return a.isEqualXY(b) ? plumbLineStationOffset(result, point, a, b)
                          : slopingLineStationOffset(result, point, a, b);
}

bool computeTargetPoint(TCoord3& out, const TCoord3& start, const CPlaneAngle& direction,
                        double distance, double heightDifference, bool geographic) {
    // Starting from a copy passes on the start's mask, and writing out last lets it be the start
    // itself.
    TCoord3 target = start;
    // A distance this small leaves the plan position exactly as it was, without going through the
    // direction or the geodesic.
    if (isZero(distance)) {
        if (!isZero(heightDifference)) {
            target.z = start.z + heightDifference;
        }
        out = target;
        return true;
    }
    const double north = distance * direction.getCos();
    const double east = distance * direction.getSin();
    if (geographic) {
        const C2DPoint end = geodesicEnd(start, north, east);
        target.x = end.x;
        target.y = end.y;
    } else {
        target.x = start.x + north;
        target.y = start.y + east;
    }
    // A NaN start height stays NaN here, so a height difference cannot create a height.
    target.z = start.z + heightDifference;
    out = target;
    return true;
}

} // namespace zem_math
