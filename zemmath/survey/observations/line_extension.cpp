/*
 * Extends a line in space beyond its second point, in two ways that do not call each other.
 * PointBeyondLine3D splits the step into plan and height parts so that sideways and upward shifts
 * can be added, and PointBeyondLine3DObs feeds it two points reduced from observations.
 * ExtendLine3D scales the coordinate differences and refuses a line that is too short.
 */
#include <zemmath/foundation/angles/bearing.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/survey/observations/detail/intersection_targets.h>
#include <zemmath/survey/observations/line_extension.h>

#include <cmath>

namespace zem_math {

namespace {

/// Lines in space no longer than this cannot be extended.
constexpr double kShortestExtendedLine = 1e-5;

} // namespace

void PointBeyondLine3D(const double* p, const double* q, double along, double right, double up,
                       double* result) {
    const double azimuth = AzimuthDegrees(p[1], p[0], q[1], q[0]) * kRadiansPerDegree;
    const double plan = std::hypot(q[0] - p[0], q[1] - p[1]);
    const double rise = q[2] - p[2];
    const double length = std::sqrt(plan * plan + rise * rise);
    double planAlong = 0.0;
    double upAlong = 0.0;
    // The step is shared out by the slope of the line: from (0, 0, 0) to (3, 0, 4) the length is
    // 5, so 10 m along give 6 m in plan and 8 m in height, ending at (9, 0, 12).
    if (length > detail::kShortestLine) {
        planAlong = along * plan / length;
        upAlong = along * rise / length;
    }
    const double cosine = std::cos(azimuth);
    const double sine = std::sin(azimuth);
    // In North and East the unit vector to the right is (-sine, cosine): for a line running East,
    // right moves the point South.
    const double north = q[0] + cosine * planAlong - sine * right;
    const double east = q[1] + sine * planAlong + cosine * right;
    const double height = q[2] + upAlong + up;
    // Written only after the last read of p and q, so result may share storage with either.
    result[0] = north;
    result[1] = east;
    result[2] = height;
}

void PointBeyondLine3DObs(const double* station, double angle1, double angle2, double hi, double ht,
                          TPolarObservation observation1, TPolarObservation observation2,
                          double along, double right, double up, double* result) {
    double target1[3] = {};
    double target2[3] = {};
    // Both sights get the same orientation and height term, so the term does not alter the slope
    // between the targets.
    detail::stationToTargetForIntersection(station, angle1 - angle2, hi - ht, observation1,
                                           target1);
    detail::stationToTargetForIntersection(station, angle1 - angle2, hi - ht, observation2,
                                           target2);
    PointBeyondLine3D(target1, target2, along, right, up, result);
}

bool ExtendLine3D(const double* p, const double* q, double distance, double* result,
                  double& length) {
    const double dx = q[0] - p[0];
    const double dy = q[1] - p[1];
    const double dz = q[2] - p[2];
    length = std::sqrt(dx * dx + dy * dy + dz * dz);
    // The negated comparison also turns away a NaN length. The length has already been handed to
    // the caller by then, on failure too.
    if (!(length > kShortestExtendedLine)) {
        result[0] = 0.0;
        result[1] = 0.0;
        result[2] = 0.0;
        return false;
    }
    // A negative distance runs back from q towards p; minus the length lands on p itself.
    const double factor = distance / length;
    const double north = q[0] + factor * dx;
    const double east = q[1] + factor * dy;
    const double height = q[2] + factor * dz;
    result[0] = north;
    result[1] = east;
    result[2] = height;
    return true;
}

} // namespace zem_math
