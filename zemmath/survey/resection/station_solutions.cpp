/*
 * Solves for a station position by intersecting loci or by solving a triangle, depending on which
 * sightings are given. Three directions give two circles or lines that are intersected; two
 * directions with a distance use the sine rule; two distances use the cosine rule. Each solver
 * sets the count to zero first, rejects impossible geometry next and hands accepted points to one
 * shared helper that fills the result slots in order. The two checks at the end compare a
 * candidate with the observations, and the three-direction solver calls the angle check before it
 * accepts its point.
 */
#include <zemmath/foundation/angles/angle_wrap.h>
#include <zemmath/foundation/angles/bearing.h>
#include <zemmath/foundation/plane/circle_solutions.h>
#include <zemmath/foundation/scalar/algebra.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/survey/resection/station_solutions.h>

#include <cmath>

namespace zem_math {

namespace {

/// A point of the (p, q) plane.
struct PlanePoint {
    double p;
    double q;
};

/// Writes `point` to the next free result slot and counts it.
void addResult(const PlanePoint& point, double& firstP, double& firstQ, double& secondP,
               double& secondQ, std::int32_t& count) {
    // `count` picks the slot, so callers must set it to 0 before their first point. A third point
    // would overwrite the second; no solver here adds more than two.
    if (count == 0) {
        firstP = point.p;
        firstQ = point.q;
    } else {
        secondP = point.p;
        secondQ = point.q;
    }
    ++count;
}

/// The locus from which the chord a -> b is seen under `gamma` degrees: a circle in general form
/// or, when the angle's sine vanishes, the line through both points.
struct Locus {
    bool isCircle;
    double c1; ///< D, or the line's a
    double c2; ///< E, or the line's b
    double c3; ///< F, or the line's c
};

Locus chordLocus(const PlanePoint& a, const PlanePoint& b, double gamma) {
    Locus locus{true, 0.0, 0.0, 0.0};
    // A return of 0 means there is no circle; the three coefficients are then overwritten with
    // those of the line. They mean different things in the two cases, so `isCircle` has to be read
    // before them.
    if (CircleEquationFromSetup(a.p, a.q, b.p, b.q, gamma, locus.c1, locus.c2, locus.c3) == 0) {
        locus.isCircle = false;
        DefineLineByPoints(a.p, a.q, b.p, b.q, locus.c1, locus.c2, locus.c3);
    }
    return locus;
}

/// The common points of two loci of which at least one is a circle: 0, 1 or 2.
int intersectLoci(const Locus& first, const Locus& second, PlanePoint& s1, PlanePoint& s2) {
    if (first.isCircle && second.isCircle) {
        return IntersectCircleCircle(first.c1, first.c2, first.c3, second.c1, second.c2, second.c3,
                                     s1.p, s1.q, s2.p, s2.q);
    }
    // With both-circles handled above and the caller excluding two lines, exactly one of the pair
    // is a circle here.
    const Locus& circle = first.isCircle ? first : second;
    const Locus& line = first.isCircle ? second : first;
    return IntersectCircleLine(circle.c1, circle.c2, circle.c3, line.c1, line.c2, line.c3, s1.p,
                               s1.q, s2.p, s2.q);
}

// Left squared because it is only compared with another squared distance.
double squaredDistance(const PlanePoint& a, const PlanePoint& b) {
    return (a.p - b.p) * (a.p - b.p) + (a.q - b.q) * (a.q - b.q);
}

} // namespace

bool StationFromThreeDirections(double p1, double q1, double alpha1, double p2, double q2,
                                double alpha2, double p3, double q3, double alpha3,
                                double toleranceDegrees, double& firstP, double& firstQ,
                                double& secondP, double& secondQ, std::int32_t& count) {
    count = 0;
    const double gamma1 = alpha2 - alpha1;
    const double gamma2 = alpha3 - alpha2;
    // Relative to P1, so that the general forms of the circles keep their precision on the grid.
    const PlanePoint origin{0.0, 0.0};
    const PlanePoint b2{p2 - p1, q2 - q1};
    const PlanePoint b3{p3 - p1, q3 - q1};
    const Locus first = chordLocus(origin, b2, gamma1);
    const Locus second = chordLocus(b2, b3, gamma2);
    // Two lines, and a single common point, can only be P2 itself.
    if (!first.isCircle && !second.isCircle) {
        return false;
    }
    PlanePoint s1{0.0, 0.0};
    PlanePoint s2{0.0, 0.0};
    if (intersectLoci(first, second, s1, s2) != 2) {
        return false;
    }
    // Both loci pass through P2; the angle checks at P2 are decided by rounding, so it is dropped.
    const PlanePoint& far = squaredDistance(s1, b2) >= squaredDistance(s2, b2) ? s1 : s2;
    const PlanePoint station{far.p + p1, far.q + q1};
    // The check runs in the original coordinates, after the shift by P1 is undone. It is needed
    // because a locus fixes the angle only through its chord, and a point on it need not see the
    // chord under the signed angle that was observed.
    if (!checkAngleAtPoint(p1, q1, p2, q2, station.p, station.q, gamma1, toleranceDegrees) ||
        !checkAngleAtPoint(p2, q2, p3, q3, station.p, station.q, gamma2, toleranceDegrees)) {
        return false;
    }
    addResult(station, firstP, firstQ, secondP, secondQ, count);
    return true;
}

bool StationFromDirectionsAndDistance(double p1, double q1, double alpha1, double p2, double q2,
                                      double alpha2, double distance, double& firstP,
                                      double& firstQ, double& secondP, double& secondQ,
                                      std::int32_t& count) {
    count = 0;
    if (isZero(distance)) {
        return false;
    }
    const double u = (p1 - p2) / distance;
    const double v = (q1 - q2) / distance;
    const double side = std::sqrt(u * u + v * v);
    if (isZero(side)) {
        return false;
    }
    const double gamma = wrapToRange(alpha2 - alpha1, -kHalfTurnDegrees, kHalfTurnDegrees);
    // Sine rule with all lengths divided by `distance`: the sine of the angle at P1 equals
    // sin(gamma) times `distance` over the side P1P2. The ratio test below also keeps the argument
    // of asin within its domain.
    const double ratio = std::abs(std::sin(gamma * kRadiansPerDegree)) / side;
    if (ratio > 1.0) {
        return false;
    }
    // The sign of gamma tells on which side of the line P2 -> P1 the station lies, so the angle at
    // P2 is turned from `theta` in that sense.
    const double sense = gamma < 0.0 ? -1.0 : 1.0;
    const double theta = std::atan2(v, u);
    const double rest = kHalfTurnDegrees - std::abs(gamma);
    const double beta = std::asin(ratio) * kDegreesPerRadian;
    // `delta` is the angle at P2, what remains of 180 degrees after gamma and the angle at P1.
    // With gamma 30, side 10 and distance 12 it is 113.1 or 6.9, so both stations count; with
    // distance 5 it is 135.5 or -15.5, and the negative one forms no triangle.
    const auto addSolution = [&](double delta) {
        if (isLess(delta, 0.0)) {
            return;
        }
        const double psi = theta + sense * delta * kRadiansPerDegree;
        const PlanePoint station{distance * std::cos(psi) + p2, distance * std::sin(psi) + q2};
        addResult(station, firstP, firstQ, secondP, secondQ, count);
    };
    addSolution(rest - beta);
    // An arcsine also fits the supplementary angle. At ratio 1 both are 90 degrees and would give
    // the same point twice.
    if (!isZeroDifference(ratio, 1.0)) {
        addSolution(rest - (kHalfTurnDegrees - beta));
    }
    return count != 0;
}

bool StationFromTwoDistances(double p1, double q1, double distance1, double p2, double q2,
                             double distance2, double& firstP, double& firstQ, double& secondP,
                             double& secondQ, std::int32_t& count) {
    count = 0;
    if (isZero(distance1) || isZero(distance2)) {
        return false;
    }
    const double between = HorizontalDistance(p1, q1, p2, q2);
    const double theta = std::atan2(q2 - q1, p2 - p1);
    // Touching circles are settled before the triangle tests, where rounding could reject them.
    // The point lies on the line P1P2: behind P1 when `distance2` is the longest, otherwise
    // towards P2. With P1 (0, 0), P2 (3, 0) and distances 1 and 4 it is (-1, 0).
    const bool beyondFirst = isZeroDifference(distance2, distance1 + between);
    const bool beyondSecond = isZeroDifference(distance1, distance2 + between);
    const bool outside = isZeroDifference(between, distance1 + distance2);
    const auto pointAt = [&](double psi) {
        return PlanePoint{p1 + distance1 * std::cos(psi), q1 + distance1 * std::sin(psi)};
    };
    if (beyondFirst || beyondSecond || outside) {
        addResult(pointAt(beyondFirst ? theta + kPi : theta), firstP, firstQ, secondP, secondQ,
                  count);
        return true;
    }
    if (between > distance1 + distance2 || distance1 > between + distance2 ||
        distance2 > between + distance1) {
        return false;
    }
    const double denominator = 2.0 * distance1 * between;
    if (isZero(denominator)) {
        return false;
    }
    // Cosine rule for the angle at P1 between the side to P2 and the sight to the station. For
    // distances 3 and 4 and a side of 5 it is (9 + 25 - 16) / 30 = 0.6, so with P1 (0, 0) and P2
    // (5, 0) the stations are (1.8, 2.4) and (1.8, -2.4).
    const double cosine =
        (distance1 * distance1 + between * between - distance2 * distance2) / denominator;
    if (cosine > 1.0 || cosine < -1.0) {
        return false;
    }
    const double angle = std::acos(cosine);
    addResult(pointAt(theta + angle), firstP, firstQ, secondP, secondQ, count);
    addResult(pointAt(theta - angle), firstP, firstQ, secondP, secondQ, count);
    return true;
}

bool checkAngleAtPoint(double pA, double qA, double pB, double qB, double pS, double qS,
                       double gammaDegrees, double toleranceDegrees) {
    // Both azimuths take the known point and S in the same order, so a half turn common to both
    // cancels in the difference. With azimuths 5 for B and 355 for A and gamma 10 the raw value is
    // -360, which the folding brings to 0.
    double delta = AzimuthDegrees(pB, qB, pS, qS) - AzimuthDegrees(pA, qA, pS, qS) - gammaDegrees;
    if (delta < -kHalfTurnDegrees) {
        delta += kFullTurnDegrees;
    } else if (delta > kHalfTurnDegrees) {
        delta -= kFullTurnDegrees;
    }
    return std::abs(delta) < toleranceDegrees;
}

bool CheckDistancesToPoint(double pA, double qA, double pB, double qB, double pS, double qS,
                           double distanceA, double distanceB, double tolerance) {
    // Strict comparisons, so a tolerance of 0 accepts nothing, not even an exact match.
    return std::abs(HorizontalDistance(pA, qA, pS, qS) - distanceA) < tolerance &&
           std::abs(HorizontalDistance(pB, qB, pS, qS) - distanceB) < tolerance;
}

} // namespace zem_math
