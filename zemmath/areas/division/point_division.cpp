/*
 * Cuts a part of given area from a closed boundary by a straight line that starts at one of its
 * vertices. The alignment becomes a boundary, the far end of the line is found, and the part is
 * measured before it is converted back. Boundaries of two pieces take their own path through
 * divideTwoPieces, while others go to the iterative division with a neighbouring vertex that fixes
 * the side.
 */
#include <zemmath/alignments/containers/horizontal_and_vertical_alignment.h>
#include <zemmath/areas/boundary/boundary_alignment.h>
#include <zemmath/areas/boundary/boundary_area.h>
#include <zemmath/areas/boundary/boundary_construction.h>
#include <zemmath/areas/boundary/boundary_cut.h>
#include <zemmath/areas/boundary/boundary_intersection.h>
#include <zemmath/areas/boundary/detail/vertex_tolerance.h>
#include <zemmath/areas/division/chord_division.h>
#include <zemmath/areas/division/detail/chord_swing.h>
#include <zemmath/areas/division/detail/division_tolerances.h>
#include <zemmath/areas/division/detail/part_check.h>
#include <zemmath/areas/division/detail/segment_area.h>
#include <zemmath/areas/division/point_division.h>
#include <zemmath/cogo/plane/circular_area.h>

#include <cmath>

namespace zem_math {
namespace {

/// The far end on a two-piece boundary whose pieces both bulge outward (a circle, a lens, a
/// circular segment): `walked` begins at P and runs in the wanted sense, so the part is the
/// circular segment of its first piece, or the whole but the segment of its last piece at P.
bool farEndOnConvexPair(const TBoundary& walked, double whole, double target, TCoord3& q) {
    const TAreaSegment& first = walked.front();
    double firstArea = 0.0;
    if (!detail::segmentArea(first, firstArea)) {
        return false;
    }
    q = first.end;
    // For a circle of radius 10 split into halves at P, the first piece holds 157.08 m^2. A target
    // of 100 therefore ends on the first arc. A target of 200 leaves 314.16 - 200 = 114.16 to be
    // cut off the last piece, which is reversed so that its segment also starts at P.
    if (firstArea >= target) {
        return first.isArc() && pointOnArcForSegmentArea(first, target, q);
    }
    TAreaSegment back;
    return walked.back().isArc() && walked.back().createReversed(back) &&
           pointOnArcForSegmentArea(back, whole - target, q);
}

bool divideTwoPieces(const TBoundary& boundary, const TCoord3& p, double whole, double target,
                     bool clockwise, TBoundary& part, TCoord3& q) {
    if (target > whole) {
        return false;
    }
    // Walked from P in the wanted sense, the wanted part comes first.
    TBoundary walked;
    // The walk must still have two pieces and begin at P; otherwise P is not one of the two
    // vertices.
    if (!connectBoundary(boundary, p, clockwise == boundaryOrientation(boundary), walked) ||
        walked.size() != 2 || !walked.front().start.isEqualXY(p, detail::kVertexTolerance)) {
        return false;
    }
    const TAreaSegment& s1 = walked.front();
    const TAreaSegment& s2 = walked.back();
    // Arcs that turn in opposite senses along one walk mean that one of them bulges inward, so the
    // circular segment formulas do not apply.
    const bool crescent = s1.isArc() && s2.isArc() && s1.turn != s2.turn;
    if (crescent) {
        if (detail::swingChord(walked, p, target, q) != kCutSuccess) {
            return false;
        }
    } else if (!farEndOnConvexPair(walked, whole, target, q)) {
        return false;
    }
    return calcBoundaryList(part, walked, p, q, true);
}

} // namespace

bool splitAreaThroughPoint(const C2DPoint& point, double targetArea,
                           const CHorzAndVertAlnt& boundaryAlignment, bool clockwise,
                           CHorzAndVertAlnt& result, C2DPoint& farEnd) {
    if (!detail::isUsableArea(targetArea) || !(targetArea > 0.0)) {
        return false;
    }
    TBoundary boundary;
    double whole = 0.0;
    if (!BoundaryFromPolyline(boundaryAlignment, boundary) ||
        determineArea(boundary, whole) != kAreaCodeSuccess) {
        return false;
    }
    const TCoord3 p(point);
    TBoundary part;
    TCoord3 q = p;
    if (boundary.size() == 2) {
        if (!divideTwoPieces(boundary, p, whole, targetArea, clockwise, part, q)) {
            return false;
        }
    } else {
        const bool enlarging = targetArea > whole;
        TCoord3 v;
        // A triangle added to the boundary lies on the other side of the point, so enlarging asks
        // for the neighbour in the opposite sense.
        if (!findNeighbourSegment(boundary, p, clockwise != enlarging, v)) {
            return false;
        }
        TBoundary rest;
        if (divideAreaIteratively(p, v, &targetArea, boundary, part, rest, q) != kCutSuccess) {
            return false;
        }
        if (enlarging && diagnoseSelfIntersections(part, false) != kAreaCodeNone) {
            return false;
        }
    }
    // Both branches meet here, so neither result leaves without its area having been measured.
    if (!detail::reachesTarget(part, targetArea, whole)) {
        return false;
    }
    farEnd = q.get2D();
    return makeAlignmentFromBoundary(part, boundaryAlignment, result);
}

} // namespace zem_math
