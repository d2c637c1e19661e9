/*
 * Rounds the corner of two lines with an arc. Each line is shifted by the radius towards the side
 * point, the crossing of the shifted lines is the centre, and the feet of the centre on the
 * unshifted lines are the tangent points. These two points bound two complementary arcs, and the
 * distances from the corner decide between them. The geometry uses unbounded copies, while the
 * lengths compared come from the caller's lines.
 */
#include <zemmath/areas/fits/fillet.h>
#include <zemmath/foundation/angles/plane_angle.h>
#include <zemmath/segments/intersections/intersect_segments.h>

#include <array>
#include <cmath>
#include <vector>

namespace zem_math {

namespace {

/// Lines whose directions differ by a smaller sine have no corner that rounding leaves in place.
constexpr double kLeastSine = 1e-8;

CGenericLineImpl unbounded(const CGenericLineImpl& line) {
    CGenericLineImpl copy(line);
    copy.setRangeMode(ESegmentBounds::kUnbounded);
    return copy;
}

/// The line moved by `radius` at right angles towards `sidePoint`.
bool offsetTowards(const CGenericLineImpl& line, double radius, const C2DPoint& sidePoint,
                   CGenericLineImpl& offsetLine) {
    double station = 0.0;
    double offset = 0.0;
    if (!line.getStationOffset(sidePoint, station, offset)) {
        return false;
    }
    CPlaneAngle direction;
    line.getStartAzimuth(direction);
    const C2DPoint along = direction.getDirectionVector();
    // With x North and y East, a line running north has along = (1, 0) and right = (0, 1), due
    // east. A side point with offset 0 or more moves the line that way, a negative one the
    // opposite way.
    const C2DPoint right(-along.y, along.x);
    const C2DPoint shift = right * (offset >= 0.0 ? radius : -radius);
    offsetLine = CGenericLineImpl(line.getStartPoint() + shift, line.getEndPoint() + shift,
                                  ESegmentBounds::kUnbounded);
    return true;
}

bool firstCrossing(const CGenericLineImpl& a, const CGenericLineImpl& b, C2DPoint& crossing) {
    std::vector<C2DPoint> hits;
    // Both tests come before front(), which is undefined on an empty vector.
    if (!IntersectSegments(a, static_cast<const CGenericLine&>(b), hits) || hits.empty()) {
        return false;
    }
    crossing = hits.front();
    return true;
}

// The cross product over both lengths is the sine of the angle between the lines, so opposite
// directions count as parallel too. A line of zero length would give 0 / 0.
double sineBetween(const CGenericLineImpl& a, const CGenericLineImpl& b) {
    const C2DPoint u = a.getEndPoint() - a.getStartPoint();
    const C2DPoint v = b.getEndPoint() - b.getStartPoint();
    return std::abs(crossProduct(u, v)) / (u.getLength() * v.getLength());
}

double midpointDistance(const CCurveArc& arc, const C2DPoint& corner) {
    C2DPoint middle;
    if (!arc.getPointAt(arc.getTotalLength() / 2.0, middle)) {
        // A comparison with NaN is false, so `s0 < s1` in `calcFillet` then takes its second
        // choice.
        return kNaN;
    }
    return C2DPoint::getDistance(middle, corner);
}

} // namespace

bool distanceAlongLine(const C2DPoint& a, const C2DPoint& b, const C2DPoint& p, double& distance) {
    const C2DPoint d = b - a;
    const double length = d.getLength();
    if (length == 0.0) {
        return false;
    }
    const C2DPoint unit = d / length;
    const C2DPoint r = p - a;
    // The dot product with the unit vector: a = (0, 0), b = (0, 10), p = (3, 4) gives 4. A point
    // behind `a` gives a negative distance.
    distance = unit.x * r.x + unit.y * r.y;
    return true;
}

bool footOfPerpendicular(const C2DPoint& a, const C2DPoint& b, const C2DPoint& p, C2DPoint& foot) {
    double distance = 0.0;
    if (!distanceAlongLine(a, b, p, distance)) {
        return false;
    }
    // Unbounded, since the foot may lie before `a` or beyond `b`.
    const CGenericLineImpl line(a, b, ESegmentBounds::kUnbounded);
    return line.getPointAt(distance, foot);
}

bool calcFillet(const CGenericLineImpl& line1, const CGenericLineImpl& line2, double radius,
                const C2DPoint& sidePoint, CCurveArc& fillet) {
    const std::array<CGenericLineImpl, 2> lines = {unbounded(line1), unbounded(line2)};
    for (const CGenericLineImpl& line : lines) {
        if (line.getStartPoint() == line.getEndPoint()) {
            return false;
        }
    }
    // Written as a negated >= so that a NaN sine is refused as well.
    if (!(sineBetween(lines[0], lines[1]) >= kLeastSine)) {
        return false;
    }
    std::array<CGenericLineImpl, 2> offsetLines;
    for (int k = 0; k < 2; ++k) {
        if (!offsetTowards(lines[k], radius, sidePoint, offsetLines[k])) {
            return false;
        }
    }
    C2DPoint centre;
    if (!firstCrossing(offsetLines[0], offsetLines[1], centre)) {
        return false;
    }
    std::array<C2DPoint, 2> tangent;
    for (int k = 0; k < 2; ++k) {
        if (!footOfPerpendicular(lines[k].getStartPoint(), lines[k].getEndPoint(), centre,
                                 tangent[k])) {
            return false;
        }
    }
    C2DPoint corner;
    if (!firstCrossing(lines[0], lines[1], corner)) {
        return false;
    }
    const CCurveArc right(tangent[0], centre, tangent[1], true);
    const CCurveArc left(tangent[0], centre, tangent[1], false);
    const double s0 = midpointDistance(right, corner);
    const double s1 = midpointDistance(left, corner);
    const bool withinLines = C2DPoint::getDistance(tangent[0], corner) <= line1.getTotalLength() &&
                             C2DPoint::getDistance(tangent[1], corner) <= line2.getTotalLength();
    // For a right-angled corner and radius 5 the tangent points lie 5 from the corner, and the arc
    // midpoints about 2.07 and 12.07 from it. Two lines of length 10 get the near arc; if one is
    // only 4 long, the far arc is taken.
    if (withinLines) {
        fillet = s0 < s1 ? right : left;
    } else {
        fillet = s0 < s1 ? left : right;
    }
    return true;
}

} // namespace zem_math
