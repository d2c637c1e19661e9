#include <zemmath/cogo/lines/bearing_lines.h>
#include <zemmath/foundation/angles/bearing.h>
#include <zemmath/foundation/scalar/algebra.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/survey/observations/detail/intersection_targets.h>
#include <zemmath/survey/observations/sight_intersections.h>

#include <cmath>

namespace zem_math {

namespace {

using Point = double[3];

/// A line a y + b x = c, with x North and y East.
struct PlanLine {
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
};

double azimuthBetween(const double* from, const double* to) {
    return AzimuthDegrees(from[1], from[0], to[1], to[0]);
}

PlanLine lineThroughPoints(const double* p, const double* q) {
    PlanLine line;
    DefineLineByPoints(p[1], p[0], q[1], q[0], line.a, line.b, line.c);
    return line;
}

PlanLine lineAtBearing(double bearing, const double* point) {
    PlanLine line;
    DefineLineByBearing(bearing, point[1], point[0], line.a, line.b, line.c);
    return line;
}

/// Whether the sight from `station` at `sightAzimuth` meets `line` of azimuth `lineAzimuth` ahead
/// of the station: the station must lie off the line, the sight must not run parallel to it, and
/// the station's side of the line must be the one that the sight leaves.
bool sightMeetsLine(const PlanLine& line, double lineAzimuth, const double* station,
                    double sightAzimuth) {
    const double offset = line.a * station[1] + line.b * station[0] - line.c;
    const double crossing = std::sin((lineAzimuth - sightAzimuth) * kRadiansPerDegree);
    return !isZero(offset) && !isZero(crossing) && crossing * offset > 0.0;
}

bool crossLines(const PlanLine& first, const PlanLine& second, double* result) {
    return GetIntersectionOfLines(first.a, first.b, first.c, second.a, second.b, second.c,
                                  result[1], result[0]);
}

struct ObservedTargets {
    Point target1;
    Point target2;
};

ObservedTargets observedTargets(const double* station, double orientation, double heightTerm,
                                const TPolarObservation& observation1,
                                const TPolarObservation& observation2) {
    ObservedTargets targets{};
    detail::stationToTargetForIntersection(station, orientation, heightTerm, observation1,
                                           targets.target1);
    detail::stationToTargetForIntersection(station, orientation, heightTerm, observation2,
                                           targets.target2);
    return targets;
}

void heightOnObservedLine(const double* station, double heightTerm,
                          const TPolarObservation& observation1,
                          const TPolarObservation& observation2, const ObservedTargets& targets,
                          double* result) {
    detail::interpolateLineHeight(station, heightTerm, observation1.zenith, observation1.distance,
                                  observation2.zenith, observation2.distance, targets.target1,
                                  targets.target2, result);
}

void writePoint(const Point& point, double* result) {
    result[0] = point[0];
    result[1] = point[1];
    result[2] = point[2];
}

} // namespace

int IntersectDirectionWithLine(const double* station, double angle1, double angle2, const double* p,
                               const double* q, double direction, double* result) {
    const double lineAzimuth = azimuthBetween(p, q);
    const double sightAzimuth = angle1 - angle2 + direction;
    const PlanLine line = lineAtBearing(lineAzimuth, p);
    const PlanLine sight = lineAtBearing(sightAzimuth, station);
    if (!sightMeetsLine(line, lineAzimuth, station, sightAzimuth)) {
        return 0;
    }
    Point crossing{};
    if (!crossLines(line, sight, crossing)) {
        return 0;
    }
    crossing[2] = detail::heightAlongLine(p, p[2], q, q[2], crossing);
    writePoint(crossing, result);
    return 1;
}

int IntersectDirectionWithLineObs(const double* station, double angle1, double angle2, double hi,
                                  double ht, TPolarObservation observation1,
                                  TPolarObservation observation2, double direction,
                                  double /*unused*/, double* result) {
    const double orientation = angle1 - angle2;
    const ObservedTargets targets =
        observedTargets(station, orientation, hi - ht, observation1, observation2);
    const PlanLine line = lineThroughPoints(targets.target1, targets.target2);
    const PlanLine sight = lineAtBearing(orientation + direction, station);
    if (!sightMeetsLine(line, azimuthBetween(targets.target1, targets.target2), station,
                        orientation + direction)) {
        return 0;
    }
    Point crossing{};
    if (!crossLines(line, sight, crossing)) {
        return 0;
    }
    heightOnObservedLine(station, hi - ht, observation1, observation2, targets, crossing);
    writePoint(crossing, result);
    return 1;
}

void IntersectTwoLines3D(const double* p0, const double* p1, const double* p2, const double* p3,
                         double* result) {
    Point crossing{};
    // Parallel lines leave the crossing at 1e30, which is what the caller sees.
    static_cast<void>(CrossTwoBearings(p0[1], p0[0], azimuthBetween(p0, p1), p2[1], p2[0],
                                       azimuthBetween(p2, p3), crossing[1], crossing[0]));
    crossing[2] = detail::heightAlongLine(p0, p0[2], p1, p1[2], crossing);
    writePoint(crossing, result);
}

int IntersectTwoLines3DObs(const double* station, double angle1, double angle2, double hi,
                           double ht, TPolarObservation observation1,
                           TPolarObservation observation2, TPolarObservation observation3,
                           TPolarObservation observation4, double* result) {
    const double orientation = angle1 - angle2;
    const double heightTerm = hi - ht;
    const ObservedTargets first =
        observedTargets(station, orientation, heightTerm, observation1, observation2);
    const ObservedTargets second =
        observedTargets(station, orientation, heightTerm, observation3, observation4);
    Point crossing{};
    if (!crossLines(lineThroughPoints(first.target1, first.target2),
                    lineThroughPoints(second.target1, second.target2), crossing)) {
        return 0;
    }
    heightOnObservedLine(station, heightTerm, observation1, observation2, first, crossing);
    const double firstHeight = crossing[2];
    heightOnObservedLine(station, heightTerm, observation3, observation4, second, crossing);
    crossing[2] = (firstHeight + crossing[2]) / 2.0;
    writePoint(crossing, result);
    return 1;
}

int ProjectObservedPointOnLine(const double* station, double angle1, double angle2, double hi,
                               double ht, TPolarObservation observation1,
                               TPolarObservation observation2, TPolarObservation observation3,
                               double* result) {
    const double orientation = angle1 - angle2;
    const double heightTerm = hi - ht;
    const ObservedTargets targets =
        observedTargets(station, orientation, heightTerm, observation1, observation2);
    const PlanLine line = lineThroughPoints(targets.target1, targets.target2);
    if (!sightMeetsLine(line, azimuthBetween(targets.target1, targets.target2), station,
                        orientation + observation3.direction)) {
        return 0;
    }
    Point target3{};
    detail::stationToTargetForIntersection(station, orientation, heightTerm, observation3, target3);
    const PlanLine perpendicular = {-line.b, line.a, line.a * target3[0] - line.b * target3[1]};
    Point foot{};
    if (!crossLines(line, perpendicular, foot)) {
        return 0;
    }
    heightOnObservedLine(station, heightTerm, observation1, observation2, targets, foot);
    writePoint(foot, result);
    return 1;
}

} // namespace zem_math
