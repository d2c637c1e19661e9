/*
 * Computes area and orientation from one signed sum, the polygon of the vertices plus a signed
 * circular segment per arc, and offers two ray tests that place vertices or an arc's segment
 * relative to each other. The alignment functions first build a boundary and then work on it;
 * `computeArea` also rejects crossings before it asks for the area. The vertex polygon reads only
 * the pieces' starts, so it relies on the boundary being closed.
 */
#include <zemmath/areas/boundary/boundary_area.h>
#include <zemmath/areas/boundary/boundary_construction.h>
#include <zemmath/areas/boundary/boundary_intersection.h>
#include <zemmath/areas/boundary/detail/arc_placement.h>
#include <zemmath/cogo/intersections/figure_intersection.h>
#include <zemmath/cogo/plane/arc_geometry.h>
#include <zemmath/cogo/plane/circular_area.h>
#include <zemmath/cogo/plane/polar.h>
#include <zemmath/foundation/scalar/constants.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zem_math {
namespace {

constexpr double kFullCircleTolerance = 1e-4; // metres of length
constexpr double kNoArea = 1e-12;             // square metres
constexpr double kSamePointTolerance = 0.0005;
constexpr double kFarBeyondCircle = 1000.0;
constexpr double kFarCornerMargin = 10000.0;
constexpr double kFarRayAzimuth = 1.0; // radians; any direction leaves the circle

bool isCounterClockwise(const TAreaSegment& arc) {
    return arc.turn == TAreaSegment::kCounterClockwise;
}

/// The area between an arc and its chord, signed as the arc turns.
bool signedArcSegment(const TAreaSegment& arc, double& area) {
    const double radius = arc.radiusOrDirection;
    // The negated comparison also turns away a NaN radius, and the division below needs a radius
    // above 0.
    if (!(radius > 0.0) || !std::isfinite(radius) || !std::isfinite(arc.length) ||
        detail::isUnplacedArc(arc)) {
        return false;
    }
    double segment = 0.0;
    (void)AreaOfCircularSegment(radius, arc.length / radius, segment);
    // A half circle of radius 10 m has length 31.416 and so a sweep of pi; its segment is 157.08
    // m^2, added when it turns counter-clockwise and subtracted when clockwise. The helper's own
    // result is ignored, so the finite test decides.
    area = isCounterClockwise(arc) ? segment : -segment;
    return std::isfinite(area);
}

/// The vertex polygon's signed area, about the first vertex.
double signedVertexArea(const TBoundary& boundary) {
    // The boundary must not be empty. The walk begins with the last start as the previous vertex,
    // so that the closing edge is counted too.
    const TCoord3& origin = boundary.front().start;
    double sum = 0.0;
    const TCoord3* previous = &boundary.back().start;
    for (const TAreaSegment& piece : boundary) {
        const TCoord3& current = piece.start;
        // For the square (0, 0), (0, 10), (10, 10), (10, 0), given as north and east, only the
        // edge from (10, 10) to (10, 0) contributes: 10 * (10 + 10) = 200, halved to +100, as it
        // runs counter-clockwise. East enters as a difference, so only north has to be reduced to
        // the origin.
        sum += (previous->y - current.y) * ((current.x - origin.x) + (previous->x - origin.x));
        previous = &current;
    }
    return sum / 2.0;
}

/// The signed area of a closed simple boundary: the vertex polygon and the arcs' segments.
bool signedBoundaryArea(const TBoundary& boundary, double& area) {
    // Two vertices span no polygon, so a circle of two halves gets its whole area from its
    // segments: with radius 10 m, 157.08 + 157.08 = 314.16 m^2.
    double sum = boundary.size() >= 3 ? signedVertexArea(boundary) : 0.0;
    bool hasArc = false;
    for (const TAreaSegment& piece : boundary) {
        if (!piece.isArc()) {
            continue;
        }
        double segment = 0.0;
        if (!signedArcSegment(piece, segment)) {
            return false;
        }
        sum += segment;
        hasArc = true;
    }
    if (boundary.size() < 3 && !hasArc) {
        return false;
    }
    area = sum;
    return std::isfinite(area);
}

int singlePieceArea(const TAreaSegment& piece, double& area) {
    const double radius = piece.radiusOrDirection;
    // The tolerance applies to the length, not to the sweep. Writing the test as a negated `<=`
    // makes a NaN length fail as well.
    if (!piece.isArc() || !(std::abs(piece.length - kTwoPi * radius) <= kFullCircleTolerance)) {
        return kAreaCodeNotACircle;
    }
    area = kPi * radius * radius;
    return kAreaCodeSuccess;
}

TAreaSegment straightBetween(const TCoord3& from, const TCoord3& to) {
    return TAreaSegment(from, to);
}

bool onPiece(const TCoord3& p, const TAreaSegment& piece) {
    return piece.containsPoint(p);
}

} // namespace

int determineSignedArea(const TBoundary& boundary, double& area, bool isSigned) {
    area = 0.0;
    if (boundary.size() < 3) {
        return kAreaCodeTooFewSegments;
    }
    const double signedArea = signedVertexArea(boundary);
    area = isSigned ? signedArea : std::abs(signedArea);
    return kAreaCodeSuccess;
}

// When the signed sum fails, the code of the fallback can be ignored: with too few pieces it
// leaves the area at 0, which is not clockwise.
bool boundaryOrientation(const TBoundary& boundary) {
    double area = 0.0;
    if (signedBoundaryArea(boundary, area)) {
        return area < 0.0;
    }
    (void)determineSignedArea(boundary, area, true);
    return area < 0.0;
}

int determineArea(const TBoundary& boundary, double& area) {
    if (boundary.empty()) {
        return kAreaCodeCannotCompute;
    }
    if (boundary.size() == 1) {
        return singlePieceArea(boundary.front(), area);
    }
    if (boundary.size() >= 3) {
        double vertexArea = 0.0;
        const int code = determineSignedArea(boundary, vertexArea, false);
        if (code != kAreaCodeSuccess) {
            return code;
        }
        // This comes before the arcs are added. A half disc with an extra vertex on its diameter
        // has three vertices in one line, so it ends here although its arc encloses area.
        if (vertexArea <= kNoArea) {
            return kAreaCodeNoVertexArea;
        }
    }
    double signedArea = 0.0;
    if (!signedBoundaryArea(boundary, signedArea)) {
        return kAreaCodeCannotCompute;
    }
    area = std::abs(signedArea);
    return kAreaCodeSuccess;
}

bool checkVerticesInsideArcSegment(const TBoundary& boundary, const TAreaSegment& arc) {
    double chordDirection = 0.0;
    if (detail::isUnplacedArc(arc) || !calcDirection2D(arc.start, arc.end, chordDirection)) {
        return false;
    }
    const TAreaSegment chord = straightBetween(arc.start, arc.end);
    // `PolarPointRadians` is handed east before north, the reverse of the order in `TCoord3`. All
    // rays share this one end point outside the circle.
    TCoord3 far;
    (void)PolarPointRadians(arc.centre.y, arc.centre.x, kFarRayAzimuth,
                            arc.radiusOrDirection + kFarBeyondCircle, far.y, far.x);
    for (const TAreaSegment& piece : boundary) {
        // In a closed boundary each end is also the next piece's start, so looking at the starts
        // visits every vertex.
        const TCoord3& vertex = piece.start;
        if (vertex.isEqualXY(arc.start, kSamePointTolerance) ||
            vertex.isEqualXY(arc.end, kSamePointTolerance)) {
            continue;
        }
        const TAreaSegment ray = straightBetween(vertex, far);
        int count = 0;
        TCoord3 p;
        TCoord3 q;
        bool two = false;
        TCoord3 chordCrossing;
        bool crossesChord = false;
        // The intersection takes a point and an azimuth, with no end points, so `onPiece` has to
        // confirm that the crossing lies within both the ray and the chord.
        if (calcSegmentIntersection(p, q, two, ray.start, ray.radiusOrDirection, true, chord.start,
                                    chordDirection, true, false, kFigureIntersectionTolerance) &&
            onPiece(p, ray) && onPiece(p, chord)) {
            ++count;
            chordCrossing = p;
            crossesChord = true;
        }
        if (calcSegmentIntersection(p, q, two, ray.start, ray.radiusOrDirection, true, arc.centre,
                                    arc.radiusOrDirection, false, false,
                                    kFigureIntersectionTolerance)) {
            for (const TCoord3* point : {&p, two ? &q : nullptr}) {
                // Where chord and arc meet, the ray would hit both at the same place; that
                // crossing has been counted with the chord and is left out here.
                if (point != nullptr && onPiece(*point, ray) && onPiece(*point, arc) &&
                    !(crossesChord && point->isEqualXY(chordCrossing, kSamePointTolerance))) {
                    ++count;
                }
            }
        }
        // The region between chord and arc is a disc cut by a line, hence convex. A ray to the
        // outside leaves it exactly once from within, and meets its outline not at all or twice
        // from elsewhere.
        if (count != 1) {
            return false;
        }
    }
    return true;
}

bool checkArcSegmentOutside(const TBoundary& boundary, const TAreaSegment& arc) {
    TCoord3 chordMiddle;
    TCoord3 arcMiddle;
    if (detail::isUnplacedArc(arc) || detail::holdsUnplacedArc(boundary) ||
        !calcArcMidPointFromChord(chordMiddle, arc.start, arc.end) ||
        !calcArcChordPoint(arcMiddle, arc.length / 2.0, arc.start, arc.end, arc.centre,
                           isCounterClockwise(arc))) {
        return false;
    }
    // Halfway between the middle of the chord and the middle of the arc is inside the segment,
    // whichever way it bulges. For a half circle about (0, 0) with its arc middle at (10, 0), this
    // is (5, 0).
    const TCoord3 inside((chordMiddle.x + arcMiddle.x) / 2.0, (chordMiddle.y + arcMiddle.y) / 2.0);
    // Starting from 0 still puts the corner beyond all vertices when every coordinate is negative.
    // Only vertices are measured, so the margin also has to cover arcs that bulge past their ends.
    double maxNorth = 0.0;
    double maxEast = 0.0;
    for (const TAreaSegment& piece : boundary) {
        maxNorth = std::max({maxNorth, piece.start.x, piece.end.x});
        maxEast = std::max({maxEast, piece.start.y, piece.end.y});
    }
    const TCoord3 corner(maxNorth + kFarCornerMargin, maxEast + kFarCornerMargin);
    double direction = 0.0;
    if (!calcDirection2D(inside, corner, direction)) {
        return false;
    }
    TAreaSegment ray = straightBetween(inside, corner);
    ray.radiusOrDirection = direction;
    std::vector<TCoord3> crossings;
    for (const TAreaSegment& piece : boundary) {
        TCoord3 p;
        TCoord3 q;
        bool two = false;
        // `radiusOrDirection` goes with the matching carrier: the radius with an arc's centre, the
        // azimuth with a line's start. The `isLine()` argument tells the intersection which of the
        // two it gets.
        const TCoord3& carrier = piece.isArc() ? piece.centre : piece.start;
        if (!calcSegmentIntersection(p, q, two, inside, direction, true, carrier,
                                     piece.radiusOrDirection, piece.isLine(), true,
                                     kFigureIntersectionTolerance)) {
            continue;
        }
        for (const TCoord3* point : {&p, two ? &q : nullptr}) {
            if (point != nullptr && onPiece(*point, piece) && onPiece(*point, ray)) {
                crossings.push_back(*point);
            }
        }
    }
    std::size_t distinct = 0;
    for (std::size_t i = 0; i < crossings.size(); ++i) {
        // A ray through a joint meets both adjoining pieces at one point. Counting a crossing only
        // when no later one equals it leaves one of each group: A, B and a repeated A count as 2.
        const bool repeated =
            std::any_of(crossings.begin() + static_cast<std::ptrdiff_t>(i) + 1, crossings.end(),
                        [&](const TCoord3& later) {
                            return later.isEqualXY(crossings[i], kSamePointTolerance);
                        });
        distinct += repeated ? 0 : 1;
    }
    // Each crossing switches between inside and outside, and the far corner is outside, so an even
    // number means that the test point is outside as well.
    return distinct % 2 == 0;
}

bool computeArea(const CHorzAlntBase& alignment, double& area) {
    TBoundary boundary;
    // The crossing test has to precede the area: in a figure of eight the two loops run in
    // opposite senses, and their signed areas would cancel instead of adding up.
    if (!BoundaryFromPolyline(alignment, boundary) ||
        diagnoseSelfIntersections(boundary, false) != kAreaCodeNone) {
        return false;
    }
    return determineArea(boundary, area) == kAreaCodeSuccess;
}

bool computePerimeter(const CHorzAlntBase& alignment, double& perimeter) {
    TBoundary boundary;
    if (!BoundaryFromPolyline(alignment, boundary) || detail::holdsUnplacedArc(boundary)) {
        return false;
    }
    double sum = 0.0;
    for (const TAreaSegment& piece : boundary) {
        sum += piece.length;
    }
    perimeter = sum;
    return !std::isnan(sum);
}

// False also results when no boundary can be built from the alignment, so on its own it does not
// show that the alignment has a usable boundary.
bool detectSelfIntersections(const CHorzAlntBase& alignment) {
    TBoundary boundary;
    if (!BoundaryFromPolyline(alignment, boundary)) {
        return false;
    }
    return diagnoseSelfIntersections(boundary, false) != kAreaCodeNone;
}

} // namespace zem_math
