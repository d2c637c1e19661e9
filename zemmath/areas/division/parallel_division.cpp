/*
 * Divides a boundary by a straight cut along a given azimuth, or enlarges it by pushing one
 * straight edge outward, and measures the outcome before accepting it. The cutting path turns the
 * request into an area wanted left of the line and tries offsets from a corner of the rotated
 * bounding box until the measured piece fits. The enlarging path needs no search, because the
 * height of the added strip solves a quadratic. subdivideArea picks the path by comparing the
 * target with the present area and converts between alignment and boundary.
 */
#include <zemmath/alignments/containers/horizontal_and_vertical_alignment.h>
#include <zemmath/areas/boundary/boundary_alignment.h>
#include <zemmath/areas/boundary/boundary_area.h>
#include <zemmath/areas/boundary/boundary_construction.h>
#include <zemmath/areas/boundary/boundary_cut.h>
#include <zemmath/areas/boundary/boundary_intersection.h>
#include <zemmath/areas/division/detail/division_tolerances.h>
#include <zemmath/areas/division/detail/part_check.h>
#include <zemmath/areas/division/parallel_division.h>
#include <zemmath/cogo/intersections/line_circle_intersections.h>
#include <zemmath/cogo/plane/point_location.h>
#include <zemmath/cogo/plane/polar.h>
#include <zemmath/foundation/angles/angle_wrap.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/foundation/values/value_interval.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace zem_math {
namespace {

constexpr double kBoxSeed = 1e40;
constexpr double kFarthestStart = 100000.0; // metres: where the nearest offset starts
constexpr int kLevelLimit = 100;            // refused trial cuts in a row
constexpr double kAngleZero = 1e-12;

/// The corner from which the whole boundary lies to the right of the line with the azimuth.
TCoord3 baseCorner(const TBoundary& boundary, double azimuth) {
    TCoord3 maxCorner(-kBoxSeed, -kBoxSeed, -kBoxSeed);
    TCoord3 minCorner(kBoxSeed, kBoxSeed, kBoxSeed);
    (void)calcRotatedBoundingBox(maxCorner, minCorner, boundary, azimuth);
    return minCorner;
}

/// The range of offsets to the right of the base line that the boundary covers; an arc counts
/// with its points farthest across the azimuth.
bool offsetRange(const TBoundary& boundary, const TCoord3& base, double azimuth, double& nearest,
                 double& farthest) {
    nearest = kFarthestStart;
    farthest = 0.0;
    const auto measure = [&](const TCoord3& p) {
        double d = 0.0;
        if (!calcIntersectionLineArcAtDirection(p, base, azimuth, d)) {
            return false;
        }
        nearest = std::min(nearest, d);
        farthest = std::max(farthest, d);
        return true;
    };
    for (const TAreaSegment& piece : boundary) {
        if (!measure(piece.start)) {
            return false;
        }
        if (!piece.isArc()) {
            continue;
        }
        // An arc can reach farther across the azimuth than its ends do. For a circle of radius 10
        // m centred 50 m right of the base line the candidates lie at offsets 60 and 40, and a
        // candidate counts only if it falls on the stretch that the piece covers.
        for (const double side : {kPi / 2.0, -kPi / 2.0}) {
            TCoord3 extreme = piece.centre;
            (void)PolarPointRadians(piece.centre.y, piece.centre.x, azimuth + side,
                                    piece.radiusOrDirection, extreme.y, extreme.x);
            if (checkPointOnSegment(extreme, piece.start, piece.end, piece.centre,
                                    piece.turn == TAreaSegment::kCounterClockwise) &&
                !measure(extreme)) {
                return false;
            }
        }
    }
    return true;
}

/// The bisection over the offset of the cut line; on success `leftIsPart` says which list holds
/// the piece left of the line.
int bisectOffset(const TBoundary& boundary, double azimuth, const TCoord3& base, double aim,
                 TBoundary& part, TBoundary& rest, TCoord3* cutStart, TCoord3* cutEnd,
                 bool& leftIsPart) {
    double nearest = 0.0;
    double farthest = 0.0;
    if (!offsetRange(boundary, base, azimuth, nearest, farthest)) {
        return kCutFailed;
    }
    TValueInterval interval(farthest, nearest, false);
    double lastArea = 0.0;
    while (interval.getLevel() < kLevelLimit) {
        if (interval.isDone()) {
            return kCutFailed;
        }
        const double offset = interval.getValue();
        TCoord3 linePoint = base;
        (void)PolarPointRadians(base.y, base.x, azimuth + kPi / 2.0, offset, linePoint.y,
                                linePoint.x);
        // A refused cut gives no area to steer by, so the interval just moves on to another
        // sample.
        if (splitBoundaryByLine(linePoint, &azimuth, boundary, part, rest, cutStart, cutEnd) !=
            kCutSuccess) {
            (void)interval.nextSample();
            continue;
        }
        // The split does not tell which list lies on which side, so the side of `part` is asked
        // for: 0 means left, and with 2 there is no side to go by and the search ends.
        const int side = getBoundarySideOfLine(part, linePoint, &azimuth);
        if (side == 2) {
            return kCutFailed;
        }
        leftIsPart = side == 0;
        double area = 0.0;
        if (determineArea(leftIsPart ? part : rest, area) != kAreaCodeSuccess) {
            return kCutFailed;
        }
        if (std::abs(area - aim) <= detail::kAreaTargetTolerance) {
            return kCutSuccess;
        }
        // Two trials in a row with nearly the same area, still off the aim, mean that moving the
        // line no longer helps.
        if (std::abs(area - lastArea) <= detail::kStalledArea) {
            return kCutFailed;
        }
        lastArea = area;
        // Moving the line to the right enlarges the piece on its left.
        if (area > aim) {
            interval.takeUpperHalf();
        } else {
            interval.takeLowerHalf();
        }
    }
    return kCutFailed;
}

using Iterator = TBoundary::iterator;

// The boundary must not be empty, since stepping back from `end()` needs a last piece; the
// caller's minimum of three pieces ensures that.
Iterator previousCyclic(TBoundary& boundary, Iterator it) {
    if (it == boundary.begin()) {
        it = boundary.end();
    }
    return --it;
}

Iterator nextCyclic(TBoundary& boundary, Iterator it) {
    ++it;
    return it == boundary.end() ? boundary.begin() : it;
}

/// The height of the strip on an edge of length b that adds `added` when its far side changes by
/// -2 k h: the root of k h^2 - b h + added = 0 nearest 0, or false.
bool stripHeight(double k, double b, double added, double& h) {
    if (isZero(k, kAngleZero)) {
        if (isZero(b, kAngleZero)) {
            return false;
        }
        h = added / b;
        return true;
    }
    // A strip of height h measures (b + (b - 2 k h)) / 2 * h. With b = 40, k = 1 and 300 m^2
    // added, d = 1600 - 1200 = 400 and the roots are 30 and 10; at 10 the far side is 20 m long
    // and (40 + 20) / 2 * 10 gives the 300.
    double d = b * b - 4.0 * k * added;
    if (isZero(d, kAngleZero)) {
        d = 0.0;
    }
    // The sides meet before the area is reached. With b = 40 and k = 1 the strip closes to a
    // triangle of b^2 / (4 k) = 400 m^2, so adding 500 gives d = -400.
    if (d < 0.0) {
        return false;
    }
    const double root = std::sqrt(d);
    const double h1 = (root + b) / (2.0 * k);
    // (b - root) / (2k) cancels when k is nearly 0; this form does not.
    const double h2 = 2.0 * added / (b + root);
    // The smaller root is the strip before the sides cross; the larger lies beyond their meeting
    // point. With k below 0 the far side grows, h1 is negative and h2 remains.
    if (h1 >= 0.0 && h2 >= 0.0) {
        h = std::min(h1, h2);
    } else if (h1 >= 0.0 || h2 >= 0.0) {
        h = h1 >= 0.0 ? h1 : h2;
    } else {
        return false;
    }
    return std::isfinite(h);
}

} // namespace

int divideAreaByParallelLine(const double* azimuth, const double* targetArea, bool partOnLeft,
                             const TBoundary& boundary, TBoundary& part, TBoundary& rest,
                             TCoord3* cutStart, TCoord3* cutEnd) {
    if (azimuth == nullptr || targetArea == nullptr || !std::isfinite(*azimuth) ||
        !detail::isUsableArea(*targetArea)) {
        return kCutFailed;
    }
    double whole = 0.0;
    if (determineArea(boundary, whole) != kAreaCodeSuccess) {
        return kCutCannotMeasure;
    }
    const double target = *targetArea;
    if (target > whole) {
        return kCutTargetTooLarge;
    }
    // The bisection works with the area left of the line, so a part on the right is sought through
    // its complement: for 500 of 1200 m^2 on the right, the line goes where 700 m^2 lie on its
    // left.
    const double aim = partOnLeft ? target : whole - target;
    const TCoord3 base = baseCorner(boundary, *azimuth);
    bool leftIsPart = true;
    const int code =
        bisectOffset(boundary, *azimuth, base, aim, part, rest, cutStart, cutEnd, leftIsPart);
    if (code != kCutSuccess) {
        return code;
    }
    if (leftIsPart != partOnLeft) {
        part.swap(rest);
    }
    // For a part on the right the search measured the other piece, so `part` itself still has to
    // be measured.
    return detail::reachesTarget(part, target, whole) ? kCutSuccess : kCutFailed;
}

bool extendAreaByParallelEdge(const TBoundary& boundary, const C2DPoint& firstPoint,
                              const C2DPoint& secondPoint, double addedArea, TBoundary& result,
                              TCoord3& newStart, TCoord3& newEnd) {
    if (boundary.size() < 3 || !detail::isUsableArea(addedArea) || !(addedArea > 0.0)) {
        return false;
    }
    double whole = 0.0;
    if (determineArea(boundary, whole) != kAreaCodeSuccess) {
        return false;
    }
    // The edge is searched in the copy, because its iterator later serves to erase and insert
    // there. From here on a failure leaves `result` altered.
    result = boundary;
    TCoord3 p1(firstPoint.x, firstPoint.y);
    TCoord3 p2(secondPoint.x, secondPoint.y);
    auto edge = std::find_if(result.begin(), result.end(), [&](const TAreaSegment& s) {
        return s.start.isEqualXYmm(p1) && s.end.isEqualXYmm(p2);
    });
    if (edge == result.end()) {
        edge = std::find_if(result.begin(), result.end(), [&](const TAreaSegment& s) {
            return s.end.isEqualXYmm(p1) && s.start.isEqualXYmm(p2);
        });
        std::swap(p1, p2);
    }
    if (edge == result.end() || !edge->isLine()) {
        return false;
    }
    // The corners are the edge's own vertices.
    p1 = edge->start;
    p2 = edge->end;
    const TOptional<double> before = previousCyclic(result, edge)->getEndDirection();
    const TOptional<double> after = nextCyclic(result, edge)->getStartDirection();
    if (!before.isSet() || !after.isSet()) {
        return false;
    }
    const double a0 = edge->radiusOrDirection;
    const double a1 = before.get();
    const double a2 = after.get();
    // Normalising matters for azimuths on either side of North: from 350 to 10 degrees is a turn
    // of 20, not of -340.
    const double turn1 = NormalizeAngleSigned(a0 - a1);
    const double turn2 = NormalizeAngleSigned(a2 - a0);
    if (std::sin(turn1) * std::sin(turn2) < 0.0) {
        return false;
    }
    // A clockwise boundary turns right (azimuths grow) at its outward corners.
    const double outwardSense = boundaryOrientation(boundary) ? 1.0 : -1.0;
    // On a clockwise boundary the corners of a rectangle turn by +90 degrees and pass, while the
    // floor of a rectangular notch turns by -90 at both ends and is refused.
    if (std::sin(turn1) * outwardSense < 0.0 && std::sin(turn2) * outwardSense < 0.0) {
        return false;
    }
    const double alpha1 = std::abs(turn1);
    const double alpha2 = std::abs(turn2);
    if (isZero(alpha1, kAngleZero) || isZero(alpha2, kAngleZero)) {
        return false;
    }
    // Raising the edge by h shortens it by h cot(alpha) at either corner, which makes the new
    // length b - 2 k h. Two turns of 90 degrees give k = 0, two of 45 give 1 and two of 135 give
    // -1.
    const double k = (1.0 / std::tan(alpha2) + 1.0 / std::tan(alpha1)) * 0.5;
    double h = 0.0;
    if (!stripHeight(k, edge->length, addedArea, h)) {
        return false;
    }
    // The way along a slanted neighbour is longer than the height: h = 10 at a turn of 45 degrees
    // gives 14.142 m. The new start lies ahead along the previous piece, the new end backwards
    // along the next one, hence the half turn in a2 - kPi.
    const double d1 = h / std::sin(alpha1);
    const double d2 = h / std::sin(alpha2);
    newStart = TCoord3(p1.x + d1 * std::cos(a1), p1.y + d1 * std::sin(a1));
    newEnd = TCoord3(p2.x + d2 * std::cos(a2 - kPi), p2.y + d2 * std::sin(a2 - kPi));
    // Inserting before the same position keeps the order p1, newStart, newEnd, p2. This relies on
    // the iterator staying valid across insertions, as in a linked list.
    const auto position = result.erase(edge);
    result.insert(position, TAreaSegment(p1, newStart));
    if (!newStart.isEqualXY(newEnd)) {
        result.insert(position, TAreaSegment(newStart, newEnd));
    }
    result.insert(position, TAreaSegment(newEnd, p2));
    return diagnoseSelfIntersections(result, false) == kAreaCodeNone &&
           detail::reachesTarget(result, whole + addedArea, whole + addedArea);
}

bool subdivideArea(double targetArea, const CHorzAndVertAlnt& boundaryAlignment,
                   const C2DPoint& firstPoint, const C2DPoint& secondPoint,
                   CHorzAndVertAlnt& result, C2DPoint& lineStart, C2DPoint& lineEnd) {
    TBoundary boundary;
    if (!BoundaryFromPolyline(boundaryAlignment, boundary)) {
        return false;
    }
    const TCoord3 p1(firstPoint);
    const TCoord3 p2(secondPoint);
    double azimuth = 0.0;
    if (!calcDirection2D(p1, p2, azimuth)) {
        return false;
    }
    const int side = getBoundarySideOfLine(boundary, p1, &azimuth);
    if (side == 2) {
        return false;
    }
    // Side 1 means that the parcel lies right of the reference line, so the part touching that
    // line is left of the cut. For a line running North along the west edge this is the western
    // strip.
    const bool partOnLeft = side == 1;
    double whole = 0.0;
    if (determineArea(boundary, whole) != kAreaCodeSuccess ||
        isZero(targetArea - whole, detail::kAreaTargetTolerance) ||
        !detail::isUsableArea(targetArea)) {
        return false;
    }
    TCoord3 start(0.0, 0.0, 0.0);
    TCoord3 end(0.0, 0.0, 0.0);
    TBoundary part;
    if (targetArea < whole) {
        TBoundary rest;
        if (divideAreaByParallelLine(&azimuth, &targetArea, partOnLeft, boundary, part, rest,
                                     &start, &end) != kCutSuccess) {
            return false;
        }
    } else if (!extendAreaByParallelEdge(boundary, firstPoint, secondPoint, targetArea - whole,
                                         part, start, end)) {
        return false;
    }
    C2DPoint startPlan;
    C2DPoint endPlan;
    // The line ends are converted into locals first, so that a failure here comes before any
    // output is written.
    if (!start.get2D(startPlan) || !end.get2D(endPlan)) {
        return false;
    }
    if (!makeAlignmentFromBoundary(part, boundaryAlignment, result)) {
        return false;
    }
    lineStart = startPlan;
    lineEnd = endPlan;
    return true;
}

} // namespace zem_math
