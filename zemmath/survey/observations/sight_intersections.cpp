#include <zemmath/cogo/detail/line_crossing.h>
#include <zemmath/foundation/points/point_2d.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/survey/observations/detail/intersection_targets.h>
#include <zemmath/survey/observations/sight_intersections.h>

#include <algorithm>
#include <cmath>

namespace zem_math {

namespace {

using Point = double[3];
using detail::FigureLine;

/// A point relative to `origin`, with its own height.
struct RelativePoint {
    Point coordinates{};

    RelativePoint() = default;
    RelativePoint(const double* origin, const double* point)
        : coordinates{point[0] - origin[0], point[1] - origin[1], point[2]} {}

    [[nodiscard]] C2DPoint plan() const { return C2DPoint(coordinates[0], coordinates[1]); }
};

/// Whether the sight from the station, at the origin of the figure, along `sight` meets `line`
/// ahead of the station: the station must lie off the line (beyond 1e-12 m and the line's
/// rounding), the sight must not run parallel to it (sine of the crossing angle within 1e-12),
/// and the station's side of the line must be the one that the sight leaves.
bool sightMeetsLine(const FigureLine& line, const FigureLine& sight) {
    const C2DPoint station(0.0, 0.0);
    const double offset = line.offsetOf(station);
    const double crossing = crossProduct(sight.direction, line.direction);
    return !isZero(offset, std::max(kZeroTolerance, line.roundingAt(station))) &&
           !isZero(crossing) && crossing * offset > 0.0;
}

/// The sight from the station at the origin of the figure at `azimuth` degrees.
FigureLine sightAt(double azimuth) {
    return detail::lineAtAzimuth(C2DPoint(0.0, 0.0), azimuth * kRadiansPerDegree);
}

/// The two targets of a line, relative to the station.
struct ObservedTargets {
    Point target1;
    Point target2;
};

/// The target of `observation` relative to the station in plan, at its own height, so that the
/// figure keeps its digits wherever the station lies.
void relativeTarget(const double* station, double orientation, double heightTerm,
                    const TPolarObservation& observation, double* target) {
    const Point origin = {0.0, 0.0, station[2]};
    detail::stationToTargetForIntersection(origin, orientation, heightTerm, observation, target);
}

ObservedTargets observedTargets(const double* station, double orientation, double heightTerm,
                                const TPolarObservation& observation1,
                                const TPolarObservation& observation2) {
    ObservedTargets targets{};
    relativeTarget(station, orientation, heightTerm, observation1, targets.target1);
    relativeTarget(station, orientation, heightTerm, observation2, targets.target2);
    return targets;
}

bool lineOfTargets(const ObservedTargets& targets, FigureLine& line) {
    return detail::lineThrough(C2DPoint(targets.target1[0], targets.target1[1]),
                               C2DPoint(targets.target2[0], targets.target2[1]), line);
}

void heightOnObservedLine(const double* station, double heightTerm,
                          const TPolarObservation& observation1,
                          const TPolarObservation& observation2, const ObservedTargets& targets,
                          double* result) {
    detail::interpolateLineHeight(station, heightTerm, observation1.zenith, observation1.distance,
                                  observation2.zenith, observation2.distance, targets.target1,
                                  targets.target2, result);
}

/// `point`, relative to `origin` in plan, written back in map coordinates.
void writePoint(const double* origin, const Point& point, double* result) {
    result[0] = origin[0] + point[0];
    result[1] = origin[1] + point[1];
    result[2] = point[2];
}

} // namespace

int IntersectDirectionWithLine(const double* station, double angle1, double angle2, const double* p,
                               const double* q, double direction, double* result) {
    const RelativePoint from(station, p);
    const RelativePoint to(station, q);
    FigureLine line;
    if (!detail::lineThrough(from.plan(), to.plan(), line)) {
        return 0;
    }
    const FigureLine sight = sightAt(angle1 - angle2 + direction);
    C2DPoint crossing;
    if (!sightMeetsLine(line, sight) || !detail::crossFigureLines(line, sight, crossing)) {
        return 0;
    }
    Point point = {crossing.x, crossing.y, 0.0};
    point[2] = detail::heightAlongLine(from.coordinates, p[2], to.coordinates, q[2], point);
    writePoint(station, point, result);
    return 1;
}

int IntersectDirectionWithLineObs(const double* station, double angle1, double angle2, double hi,
                                  double ht, TPolarObservation observation1,
                                  TPolarObservation observation2, double direction,
                                  double /*unused*/, double* result) {
    const double orientation = angle1 - angle2;
    const ObservedTargets targets =
        observedTargets(station, orientation, hi - ht, observation1, observation2);
    FigureLine line;
    if (!lineOfTargets(targets, line)) {
        return 0;
    }
    const FigureLine sight = sightAt(orientation + direction);
    C2DPoint crossing;
    if (!sightMeetsLine(line, sight) || !detail::crossFigureLines(line, sight, crossing)) {
        return 0;
    }
    Point point = {crossing.x, crossing.y, 0.0};
    heightOnObservedLine(station, hi - ht, observation1, observation2, targets, point);
    writePoint(station, point, result);
    return 1;
}

void IntersectTwoLines3D(const double* p0, const double* p1, const double* p2, const double* p3,
                         double* result) {
    const RelativePoint start(p0, p0);
    const RelativePoint end(p0, p1);
    const RelativePoint otherStart(p0, p2);
    const RelativePoint otherEnd(p0, p3);
    FigureLine first;
    FigureLine second;
    C2DPoint crossing;
    Point point{};
    if (detail::lineThrough(start.plan(), end.plan(), first) &&
        detail::lineThrough(otherStart.plan(), otherEnd.plan(), second) &&
        detail::crossFigureLines(first, second, crossing)) {
        point[0] = crossing.x;
        point[1] = crossing.y;
        point[2] = detail::heightAlongLine(start.coordinates, p0[2], end.coordinates, p1[2], point);
        writePoint(p0, point, result);
        return;
    }
    // Lines that do not cross, or not at an angle that means anything, leave the crossing at
    // 1e30, which is what the caller sees.
    result[0] = detail::kNoCrossing;
    result[1] = detail::kNoCrossing;
    result[2] = detail::heightAlongLine(p0, p0[2], p1, p1[2], result);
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
    FigureLine firstLine;
    FigureLine secondLine;
    C2DPoint crossing;
    if (!lineOfTargets(first, firstLine) || !lineOfTargets(second, secondLine) ||
        !detail::crossFigureLines(firstLine, secondLine, crossing)) {
        return 0;
    }
    Point point = {crossing.x, crossing.y, 0.0};
    heightOnObservedLine(station, heightTerm, observation1, observation2, first, point);
    const double firstHeight = point[2];
    heightOnObservedLine(station, heightTerm, observation3, observation4, second, point);
    point[2] = (firstHeight + point[2]) / 2.0;
    writePoint(station, point, result);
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
    FigureLine line;
    if (!lineOfTargets(targets, line) ||
        !sightMeetsLine(line, sightAt(orientation + observation3.direction))) {
        return 0;
    }
    Point target3{};
    relativeTarget(station, orientation, heightTerm, observation3, target3);
    const C2DPoint toTarget = C2DPoint(target3[0], target3[1]) - line.point;
    const C2DPoint foot = line.point + line.direction * (toTarget * line.direction);
    Point point = {foot.x, foot.y, 0.0};
    heightOnObservedLine(station, heightTerm, observation1, observation2, targets, point);
    writePoint(station, point, result);
    return 1;
}

} // namespace zem_math
