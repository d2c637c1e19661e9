#include <zemmath/areas/fits/arc_fit.h>
#include <zemmath/areas/fits/detail/algebraic_circle.h>
#include <zemmath/areas/fits/fillet.h>
#include <zemmath/areas/fits/tangent_arc_fit.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/segments/curves/curve_arc.h>
#include <zemmath/segments/intersections/intersect_segments.h>
#include <zemmath/segments/lines/generic_line_impl.h>

#include <cmath>
#include <cstddef>

namespace zem_math {

namespace {

using detail::FitCircle;

/// Above this many points the start circle is the algebraic one: the circumcircles of all triples
/// grow with the cube of the count and give no better start.
constexpr std::size_t kMostTriplePoints = 50;
/// A centroid nearer the corner than this does not tell the sector; the start circle's centre does.
constexpr double kLeastCornerDistance = 1.0;
/// The most steps of the iteration of the tangent arc fit.
constexpr int kMostTangentArcSteps = 1000;

C2DPoint centroidOfPoints(const std::vector<C2DPoint>& points) {
    if (points.empty()) {
        return {};
    }
    C2DPoint sum;
    for (const C2DPoint& p : points) {
        sum += p - points.front();
    }
    return points.front() + sum / static_cast<double>(points.size());
}

/// The mean centre of the circles through every triple of points (taken in its three orders),
/// with the r.m.s. distance of the points from it; the algebraic circle above 50 points.
bool meanCircumcircle(const std::vector<C2DPoint>& points, FitCircle& circle) {
    if (points.size() < 3) {
        return false;
    }
    if (points.size() > kMostTriplePoints) {
        return detail::algebraicCircle(points, circle);
    }
    C2DPoint sum;
    std::size_t count = 0;
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            for (std::size_t k = j + 1; k < n; ++k) {
                const C2DPoint* order[3][3] = {{&points[i], &points[j], &points[k]},
                                               {&points[j], &points[k], &points[i]},
                                               {&points[k], &points[i], &points[j]}};
                for (const auto& o : order) {
                    CCurveArc arc;
                    if (arc.setByThreePoints(*o[0], *o[2], *o[1])) {
                        sum += arc.getArcCenter() - points.front();
                        ++count;
                    }
                }
            }
        }
    }
    if (count == 0) {
        return false;
    }
    const C2DPoint centre = points.front() + sum / static_cast<double>(count);
    double distances = 0.0;
    for (const C2DPoint& p : points) {
        distances += C2DPoint::getDistance(p, centre);
    }
    circle = {centre.x, centre.y, distances / static_cast<double>(n)};
    return true;
}

/// The corner V of the lines and the unit bisector b of the sector that holds `inside`; with it
/// sin h, h being half the sector's angle.
struct Bisector {
    C2DPoint corner;
    C2DPoint direction;
    double sineOfHalfAngle = 0.0;
};

bool bisectorPoints(const std::vector<C2DPoint>& points, const TTangentLinePair& lines,
                    const FitCircle& circle, Bisector& bisector) {
    const CGenericLineImpl first(lines.firstStart, lines.firstEnd, ESegmentBounds::kUnbounded);
    const CGenericLineImpl second(lines.secondStart, lines.secondEnd, ESegmentBounds::kUnbounded);
    const C2DPoint d1 = lines.firstEnd - lines.firstStart;
    const C2DPoint d2 = lines.secondEnd - lines.secondStart;
    if (d1.getLength() == 0.0 || d2.getLength() == 0.0) {
        return false;
    }
    std::vector<C2DPoint> hits;
    if (!IntersectSegments(first, static_cast<const CGenericLine&>(second), hits) || hits.empty()) {
        return false;
    }
    const C2DPoint corner = hits.front();
    const C2DPoint u1 = d1 / d1.getLength();
    const C2DPoint u2 = d2 / d2.getLength();
    const double det = crossProduct(u1, u2);
    // The sector of a point: the signs of its coordinates in the basis of the two directions.
    const auto sectorBisector = [&](const C2DPoint& p, C2DPoint& direction) {
        const C2DPoint r = p - corner;
        const double alpha = crossProduct(r, u2) / det;
        const double beta = crossProduct(u1, r) / det;
        if (!(r.getLength() >= kLeastCornerDistance) || alpha == 0.0 || beta == 0.0 ||
            !std::isfinite(alpha) || !std::isfinite(beta)) {
            return false;
        }
        const C2DPoint sum = u1 * (alpha > 0.0 ? 1.0 : -1.0) + u2 * (beta > 0.0 ? 1.0 : -1.0);
        direction = sum / sum.getLength();
        return true;
    };
    C2DPoint direction;
    if (!sectorBisector(centroidOfPoints(points), direction) &&
        !sectorBisector(C2DPoint(circle.centreX, circle.centreY), direction)) {
        return false;
    }
    bisector = {corner, direction, std::abs(crossProduct(u1, direction))};
    return true;
}

/// The start of the tangent fit: the mean over the points of the distance s of the centre of the
/// circle through each point that touches both lines and faces the corner with that point (the
/// larger root of |P - V - s b|^2 = s^2 sin^2 h). Unlike the start circle, it cannot land on the
/// wrong side of the corner when the points cover a short, noisy piece of a flat curve.
double startDistance(const std::vector<C2DPoint>& points, const Bisector& bisector) {
    const C2DPoint& b = bisector.direction;
    const double cosineSquared = 1.0 - bisector.sineOfHalfAngle * bisector.sineOfHalfAngle;
    double sum = 0.0;
    for (const C2DPoint& p : points) {
        const C2DPoint r = p - bisector.corner;
        const double along = r.x * b.x + r.y * b.y;
        const double discriminant = along * along - cosineSquared * (r.x * r.x + r.y * r.y);
        sum += (along + std::sqrt(discriminant > 0.0 ? discriminant : 0.0)) / cosineSquared;
    }
    return sum / static_cast<double>(points.size());
}

/// The circle with its centre on the bisector at distance s from the corner and radius s sin h,
/// fitted to the points by Gauss-Newton on s alone, with the derivative of the radius. It touches
/// both lines by construction.
bool fitTangentCircle(const std::vector<C2DPoint>& points, const Bisector& bisector,
                      FitCircle& circle) {
    if (points.size() < 3 || !(bisector.sineOfHalfAngle > 0.0) ||
        !(bisector.sineOfHalfAngle < 1.0)) {
        return false;
    }
    const C2DPoint& b = bisector.direction;
    const double sine = bisector.sineOfHalfAngle;
    double s = startDistance(points, bisector);
    for (int step = 0; step < kMostTangentArcSteps; ++step) {
        if (!(s > 0.0) || !std::isfinite(s)) {
            return false;
        }
        const C2DPoint centre = bisector.corner + b * s;
        double normal = 0.0;
        double rightHandSide = 0.0;
        for (const C2DPoint& p : points) {
            const C2DPoint r = p - centre;
            const double d = r.getLength();
            if (d <= EPSILON_MM) {
                continue;
            }
            // The residual d - s sin h and its derivative with respect to s.
            const double derivative = -(r.x * b.x + r.y * b.y) / d - sine;
            normal += derivative * derivative;
            rightHandSide += derivative * (d - s * sine);
        }
        if (normal == 0.0) {
            return false;
        }
        const double ds = -rightHandSide / normal;
        s += ds;
        if (isZero(ds * b.x, detail::kCentreSettled) && isZero(ds * b.y, detail::kCentreSettled)) {
            if (!(s > 0.0)) {
                return false;
            }
            const C2DPoint fitted = bisector.corner + b * s;
            circle = {fitted.x, fitted.y, s * sine};
            return true;
        }
    }
    return false;
}

bool fitArcBetweenLines(const std::vector<C2DPoint>& points, C2DPoint& centre, C2DPoint& start,
                        C2DPoint& middle, C2DPoint& end, const TTangentLinePair& lines) {
    FitCircle circle;
    Bisector bisector;
    if (points.size() < 3 || !meanCircumcircle(points, circle) ||
        !bisectorPoints(points, lines, circle, bisector) ||
        !fitTangentCircle(points, bisector, circle)) {
        return false;
    }
    const C2DPoint fittedCentre(circle.centreX, circle.centreY);
    C2DPoint first;
    C2DPoint second;
    if (!footOfPerpendicular(lines.firstStart, lines.firstEnd, fittedCentre, first) ||
        !footOfPerpendicular(lines.secondStart, lines.secondEnd, fittedCentre, second)) {
        return false;
    }
    // The circle meets the bisector at the centre plus and minus the radius along it; the middle
    // is the meeting point nearer to the foot of the point nearest the bisector.
    const C2DPoint& b = bisector.direction;
    const C2DPoint axisPoint = bisector.corner + b;
    std::size_t nearest = 0;
    double nearestDistance = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double distance = std::abs(crossProduct(b, points[i] - bisector.corner));
        if (i == 0 || distance < nearestDistance) {
            nearestDistance = distance;
            nearest = i;
        }
    }
    C2DPoint foot;
    if (!footOfPerpendicular(bisector.corner, axisPoint, points[nearest], foot)) {
        return false;
    }
    const C2DPoint nearSide = fittedCentre - b * circle.radius;
    const C2DPoint farSide = fittedCentre + b * circle.radius;
    const C2DPoint arcMiddle =
        C2DPoint::getDistance(farSide, foot) < C2DPoint::getDistance(nearSide, foot) ? farSide
                                                                                     : nearSide;
    start = first;
    end = second;
    middle = arcMiddle;
    CCurveArc arc;
    if (!arc.setByThreePoints(first, second, arcMiddle)) {
        return false;
    }
    centre = fittedCentre;
    return true;
}

} // namespace

bool fitArcMode(const std::vector<C2DPoint>& points, C2DPoint& centre, C2DPoint& start,
                C2DPoint& middle, C2DPoint& end, bool betweenLines, const TTangentLinePair* lines,
                int* startIndex, int* endIndex) {
    if (!betweenLines) {
        return fitArcPoints(points, centre, start, middle, end, startIndex, endIndex);
    }
    return lines != nullptr && fitArcBetweenLines(points, centre, start, middle, end, *lines);
}

} // namespace zem_math
