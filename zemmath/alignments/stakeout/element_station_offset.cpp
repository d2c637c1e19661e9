/*
 * Projects a point onto a horizontal element or a circular arc and reports chainage, offset, foot
 * point, direction and rise. The functions that take the arc's points build a `CArcByCentre`, pass
 * it to `computeArcStationOffset` and then replace the zero height difference it sets with one
 * interpolated from the end heights. `computeArcStationOffset` first tries the arc as an element
 * through `computeStationOffsetOnSegment` and turns to the full circle when that fails. In plan
 * points x is north and y is east.
 */
#include <zemmath/alignments/elements/horizontal_element_base.h>
#include <zemmath/alignments/horizontal/arc_element.h>
#include <zemmath/alignments/stakeout/element_station_offset.h>
#include <zemmath/cogo/plane/arc_geometry.h>
#include <zemmath/cogo/station/arc_station_offset.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <cmath>

namespace zem_math {

namespace {

/// A plan point with a missing height.
TCoord3 planPoint(double north, double east) {
    return TCoord3(north, east, kNaN);
}

/// The arc's points as points of height 0 for the full-circle station.
TCoord3 flat(const C2DPoint& point) {
    return TCoord3(point.x, point.y, 0.0);
}

/// The station on the full circle of `arc`.
bool stationOnCircle(StationOffsetResult& result, const TCoord3& point, const CArcByCentre& arc) {
    C2DPoint endPoint;
    arc.getEndPoint(endPoint);
    const TCoord3 start = flat(arc.getStartPoint());
    const TCoord3 end = flat(endPoint);
    const TCoord3 centre = flat(arc.getCentre());
    // A positive arc runs clockwise, while the calls below take a counter-clockwise flag, hence
    // the negation.
    const bool counterClockwise = !arc.isPositive();
    // The point's own height is dropped, so a missing one (NaN) cannot enter the calculation.
    const TCoord3 onPlan(point.X(), point.Y(), 0.0);
    double chainage = 0.0;
    double offset = 0.0;
    double rise = 0.0;
    if (!getStationOffsetOnArc(chainage, offset, rise, onPlan, start, end, centre, counterClockwise,
                               nullptr)) {
        return false;
    }
    double foot[3] = {0.0, 0.0, 0.0};
    double radians = 0.0;
    if (!getArcPointFromChord(foot, &chainage, start, centre, counterClockwise) ||
        !getChordDirection(radians, &chainage, start, centre, counterClockwise)) {
        return false;
    }
    // Written after the last call that can fail, so a false return leaves `result` as it was.
    result.chainage = chainage;
    result.offset = offset;
    result.footPoint = TCoord3(foot[0], foot[1], foot[2]);
    result.direction = radians * kDegreesPerRadian;
    result.heightDifference = 0.0;
    return true;
}

/// The rise of the grade from `start` to `end` at `result`'s station.
void setGradeRise(StationOffsetResult& result, const TCoord3& start, const TCoord3& end,
                  const TCoord3& centre, bool positive) {
    double length = 0.0;
    // The zero-length test also protects the division below.
    if (!start.isZValid() || !end.isZValid() ||
        !calcArcLength(length, start, end, centre, !positive) || isZero(length)) {
        result.heightDifference = kNaN;
        return;
    }
    // Linear along the arc and relative to the start height: heights 100 and 102 over a length of
    // 50 give 1 at chainage 25. Off the ends the grade simply continues, so chainage -10 gives
    // -0.4.
    result.heightDifference = (end.getZ() - start.getZ()) * result.chainage / length;
}

} // namespace

bool computeStationOffsetOnSegment(StationOffsetResult& result, const TCoord3& point,
                                   const CHorzAlntElemBase& element) {
    double chainage = 0.0;
    double offset = 0.0;
    if (!element.getChainageOffset(point.X(), point.Y(), chainage, offset)) {
        return false;
    }
    // These two fields are set before the later calls can fail, so a false return may still have
    // changed them.
    result.chainage = chainage;
    result.offset = offset;
    double north = 0.0;
    double east = 0.0;
    if (!element.getPointAtChainageOffset(chainage, 0.0, north, east)) {
        return false;
    }
    result.footPoint = planPoint(north, east);
    double degrees = 0.0;
    if (!element.getAzimuthAtChainage(chainage, degrees)) {
        return false;
    }
    result.direction = degrees;
    return true;
}

bool computeArcStationOffset(StationOffsetResult& result, const TCoord3& point,
                             const CArcByCentre& arc) {
    CAlntHeArc element(arc);
    // The element takes only the arc's shape and direction: it starts where the arc starts.
    element.getCurve().setOrigin(arc.getStartPoint().x, arc.getStartPoint().y);
    // Works on a copy because the attempt may write some fields and then fail; the circle then
    // starts from an untouched `result`.
    StationOffsetResult onArc = result;
    if (computeStationOffsetOnSegment(onArc, point, element)) {
        result = onArc;
        result.heightDifference = 0.0;
        return true;
    }
    return stationOnCircle(result, point, arc);
}

bool computeArcByCentreStationOffset(StationOffsetResult& result, const TCoord3& point,
                                     const TCoord3& start, const TCoord3& end,
                                     const TCoord3& centre, bool positive) {
    CArcByCentre arc;
    if (!arc.setThreePoints(start.get2D(), centre.get2D(), end.get2D(), positive) ||
        !computeArcStationOffset(result, point, arc)) {
        return false;
    }
    // Must follow the station computation, because the rise is scaled by `result.chainage`.
    setGradeRise(result, start, end, centre, positive);
    return true;
}

bool computeArcBy3PointsStationOffset(StationOffsetResult& result, const TCoord3& point,
                                      const TCoord3& start, const TCoord3& end,
                                      const TCoord3& onArc) {
    CArcByCentre arc;
    if (!arc.setByThreePointsC(start.get2D(), end.get2D(), onArc.get2D()) ||
        !computeArcStationOffset(result, point, arc)) {
        return false;
    }
    // Centre and running direction come from the fitted arc, while the caller's `start` and `end`
    // supply the heights.
    setGradeRise(result, start, end, flat(arc.getCentre()), arc.isPositive());
    return true;
}

} // namespace zem_math
