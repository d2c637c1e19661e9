/*
 * Places four observed points, two on each of two measured lines, onto two reference lines that
 * leave a known corner. The setup is checked, the sights become plan points about the instrument,
 * those points become signed distances from the crossing of the measured lines, and the distances
 * are laid off from the corner. One index order, 0 and 1 then 2 and 3, holds through all stages.
 * The result is written only in the last stage, after every check has passed.
 */
#include <zemmath/foundation/angles/angle_wrap.h>
#include <zemmath/foundation/angles/plane_angle.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/segments/generic/segment_bounds.h>
#include <zemmath/segments/intersections/intersect_segments.h>
#include <zemmath/segments/lines/generic_line_impl.h>
#include <zemmath/survey/observations/detail/reference_coordinate_steps.h>
#include <zemmath/survey/observations/polar_reduction.h>
#include <zemmath/survey/observations/reference_coordinates.h>
#include <zemutils/trace_log.h>

#include <cmath>
#include <cstddef>
#include <vector>

namespace zem_math {

namespace {

constexpr std::size_t kObservationCount = 4;
/// Observations 0 and 1 lie on the first line, 2 and 3 on the second.
constexpr std::size_t kFirstOfSecondLine = 2;

/// Degrees in [0, 360].
double closedTurn(double degrees) {
    return wrapToRange(degrees, 0.0, kFullTurnDegrees);
}

void tracePoint(const char* pattern, const TCoord3& point) {
    zem_utils::traceReduction(pattern, point.x, point.y, point.z);
}

/// The plain polar point of `observation` from the instrument at the origin, circle unoriented.
TCoord3 localPoint(const COffsetSetup& setup, const TOffsetObservation& observation) {
    const double station[3] = {0.0, 0.0, 0.0};
    const double sight[3] = {observation.direction.getDegrees360(),
                             observation.zenith.getDegrees360(), observation.slopeDistance};
    double target[3] = {};
    StationToTargetDelta(station, 0.0, 0.0, setup.instrumentHeight - observation.targetHeight,
                         sight, target, nullptr, setup.scaleFactor, kNoCorrection);
    // The mask comes from the values themselves, so a NaN distance shows.
    return {target[0], target[1], target[2]};
}

// Plan direction of an azimuth: 90 degrees gives north 0, east 1.
struct UnitVector {
    double north;
    double east;
};

UnitVector unitOf(const CPlaneAngle& azimuth) {
    return {std::cos(azimuth.getRadians()), std::sin(azimuth.getRadians())};
}

// The full turn is tested too because `closedTurn` includes both ends of its range, and nearly
// equal azimuths can differ by just under 360.
bool isHalfTurnMultiple(double degrees) {
    return isZero(degrees) || isZero(degrees - kHalfTurnDegrees) ||
           isZero(degrees - kFullTurnDegrees);
}

} // namespace

namespace detail {

// Runs before the other stages, which index four observations without checking the setup again.
int validateOffsetSetup(const COffsetSetup& setup) {
    if (!setup.corner.isHorzValid() || isZero(setup.scaleFactor) ||
        setup.observations.size() != kObservationCount) {
        return kReferenceInvalidSetup;
    }
    for (const TOffsetObservation& observation : setup.observations) {
        if (observation.zenith.getDegrees360() > kHalfTurnDegrees) {
            return kReferenceInvalidSetup;
        }
    }
    return kReferenceSolved;
}

bool hasAnyOffset(const TOffsetObservation& offsets) {
    // An exact comparison: even a tiny offset counts, and so does NaN.
    return offsets.offsetAlong != 0.0 || offsets.offsetAcross != 0.0 || offsets.offsetHeight != 0.0;
}

// Steps back from the sighted point by the offsets, with across positive to the right of
// `direction`. For direction 0, along 2 and across 0.5, the point (10, 5) moves to (8, 4.5).
// Returns whether offsets were applied.
bool ApplyObservationOffsets(const TOffsetObservation& offsets, TCoord3& point, double direction) {
    if (!hasAnyOffset(offsets)) {
        return false;
    }
    const CPlaneAngle along(direction);
    const CPlaneAngle across(direction + kQuarterTurnDegrees);
    C2DPoint plan = across.getPolarPoint(-offsets.offsetAcross, point.get2D());
    plan = along.getPolarPoint(-offsets.offsetAlong, plan);
    point.x = plan.x;
    point.y = plan.y;
    point.z -= offsets.offsetHeight;
    tracePoint("adjusted coord: %f, %f, %f", point);
    return true;
}

// Appends to `points` without clearing it, so it must arrive empty: the next stage accepts exactly
// four. After a failure it still holds the points before the bad one.
bool calcAdjustedLocalPoints(const COffsetSetup& setup, std::vector<TCoord3>& points,
                             double firstDirection, double secondDirection) {
    for (std::size_t i = 0; i < setup.observations.size(); ++i) {
        const TOffsetObservation& observation = setup.observations[i];
        TCoord3 point = localPoint(setup, observation);
        if (!point.isHorzValid()) {
            return false;
        }
        // Only the plan position matters from here on; reference heights come from the grade and
        // height of the reference line.
        point.setInvalid(TCoord3::kMaskZ);
        tracePoint("local coord: %f, %f, %f", point);
        zem_utils::traceReduction("offsets: %f, %f, %f", observation.offsetAlong,
                                  observation.offsetAcross, observation.offsetHeight);
        ApplyObservationOffsets(observation, point,
                                i < kFirstOfSecondLine ? firstDirection : secondDirection);
        tracePoint("adjusted coord: %f, %f, %f", point);
        points.push_back(point);
    }
    return true;
}

// Turns the four local points into signed distances along their lines, positive in the sense of
// the reference azimuths. `parameters` is assigned only on success.
int calcLineParameters(const std::vector<TCoord3>& points, bool lineOrder, bool instrumentLeft,
                       std::vector<double>& parameters) {
    if (points.size() != kObservationCount) {
        return kReferenceReductionFailed;
    }
    // Two distinct points are needed before a line has an azimuth.
    if (points[0].isEqualXY(points[1]) || points[2].isEqualXY(points[3])) {
        return kReferenceDegenerate;
    }
    const CGenericLineImpl line1(points[0].get2D(), points[1].get2D(), ESegmentBounds::kUnbounded);
    const CGenericLineImpl line2(points[2].get2D(), points[3].get2D(), ESegmentBounds::kUnbounded);
    CPlaneAngle azimuth1;
    CPlaneAngle azimuth2;
    line1.getStartAzimuth(azimuth1);
    line2.getStartAzimuth(azimuth2);
    // Clockwise angle from the first measured line to the second, each running from its first
    // observed point to its second.
    const double turn = closedTurn(azimuth2.getDegrees() - azimuth1.getDegrees());
    if (isHalfTurnMultiple(turn)) {
        return kReferenceDegenerate;
    }
    std::vector<C2DPoint> hits;
    // The lines are unbounded, so the crossing may lie outside the observed stretches, as with a
    // corner that cannot be sighted.
    if (!IntersectSegments(line1, line2, hits) || hits.size() != 1) {
        return kReferenceDegenerate;
    }
    const C2DPoint crossing = hits.front();
    const UnitVector u1 = unitOf(azimuth1);
    // The instrument is the origin of this frame, so the vector from point 0 to it is the negated
    // point.
    const double toInstrumentNorth = -points[0].x;
    const double toInstrumentEast = -points[0].y;
    // The cross product with a unit vector is the perpendicular distance from the line. Too close
    // to it, the side test below would have no dependable answer.
    if (std::abs(-u1.east * toInstrumentNorth + u1.north * toInstrumentEast) <= EPSILON_MM) {
        return kReferenceOnFirstLine;
    }
    std::vector<double> distances(kObservationCount);
    const UnitVector u2 = unitOf(azimuth2);
    for (std::size_t i = 0; i < kObservationCount; ++i) {
        const UnitVector& u = i < kFirstOfSecondLine ? u1 : u2;
        // Projection on the line's own azimuth: with the crossing at (10, 0) and azimuth 90, the
        // point (10, 4) gets +4.
        distances[i] = u.north * (points[i].x - crossing.x) + u.east * (points[i].y - crossing.y);
    }
    // A different turning order means the second line was observed in the opposite sense relative
    // to the first. With references 0 and 90 but measured azimuths 0 and 270, negating the second
    // pair is the same as measuring that line at 90.
    if ((turn < kHalfTurnDegrees) != lineOrder) {
        distances[2] = -distances[2];
        distances[3] = -distances[3];
    }
    CPlaneAngle towardsInstrument;
    towardsInstrument.setRadians(std::atan2(toInstrumentEast, toInstrumentNorth));
    // Clockwise angles above 180 lie to the left: on a line of azimuth 0, an instrument towards
    // 270 is on the left.
    const bool measuredLeft =
        closedTurn(towardsInstrument.getDegrees() - azimuth1.getDegrees()) > kHalfTurnDegrees;
    // The wrong side means the first line was observed against its reference sense. Reversing both
    // lines corrects that and keeps the turn between them settled above.
    if (measuredLeft != instrumentLeft) {
        for (double& distance : distances) {
            distance = -distance;
        }
    }
    parameters = distances;
    return kReferenceSolved;
}

void calcReferencePoints(const COffsetSetup& setup, const std::vector<double>& parameters,
                         COffsetSetupResult& result) {
    result.lineParameters = parameters;
    const C2DPoint corner = setup.corner.get2D();
    for (std::size_t i = 0; i < kObservationCount; ++i) {
        const TReferenceLine& line = i < kFirstOfSecondLine ? setup.firstLine : setup.secondLine;
        // A negative parameter falls behind the corner, opposite to the line's azimuth.
        const C2DPoint plan = line.direction.getPolarPoint(parameters[i], corner);
        // The signed distance carries into the height: grade 0.02 and height 100 give 100.1 at 5 m
        // and 99.9 at -5 m.
        if (line.grade.isSet() && line.height.isSet()) {
            result.referencePoints.emplace_back(plan, parameters[i] * line.grade.get() +
                                                          line.height.get());
        } else {
            result.referencePoints.emplace_back(plan);
        }
    }
}

} // namespace detail

int ComputeReferenceCoordinates(const COffsetSetup& setup, COffsetSetupResult& result) {
    const int valid = detail::validateOffsetSetup(setup);
    if (valid != kReferenceSolved) {
        return valid;
    }
    const double firstDirection = setup.firstLine.direction.getDegrees360();
    const double secondDirection = setup.secondLine.direction.getDegrees360();
    std::vector<TCoord3> local;
    if (!detail::calcAdjustedLocalPoints(setup, local, firstDirection, secondDirection)) {
        return kReferenceReductionFailed;
    }
    // Wrapping matters across North: 350 to 80 differs by -270, which wraps to 90, so the second
    // line counts as clockwise from the first.
    const bool lineOrder = closedTurn(secondDirection - firstDirection) < kHalfTurnDegrees;
    std::vector<double> parameters;
    const int code =
        detail::calcLineParameters(local, lineOrder, setup.instrumentLeftOfFirstLine, parameters);
    if (code != kReferenceSolved) {
        return code;
    }
    detail::calcReferencePoints(setup, parameters, result);
    for (std::size_t i = 0; i < kObservationCount; ++i) {
        tracePoint("ref coord: %f, %f, %f", result.referencePoints[i]);
    }
    return kReferenceSolved;
}

} // namespace zem_math
