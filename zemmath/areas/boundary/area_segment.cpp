/*
 * Builds single boundary pieces from two end points plus a direction, centre, radius or sweep, and
 * derives a cut part, a reversed copy or a direction of travel from them. One field,
 * `radiusOrDirection`, serves both kinds, so its meaning depends on `kind`. The constructors
 * discard failed results and leave zeros, while `calcGeometry` and the other methods report them.
 * Cutting, containment and tangents therefore test for an unplaced arc before they rely on its
 * centre.
 */
#include <zemmath/areas/boundary/area_segment.h>
#include <zemmath/areas/boundary/detail/arc_placement.h>
#include <zemmath/cogo/plane/arc_geometry.h>
#include <zemmath/cogo/plane/point_location.h>
#include <zemmath/cogo/plane/polar.h>
#include <zemmath/foundation/angles/angle_wrap.h>
#include <zemmath/foundation/scalar/constants.h>

#include <cmath>

namespace zem_math {
namespace {

bool isCounterClockwise(std::uint8_t turn) {
    return turn == TAreaSegment::kCounterClockwise;
}

/// Whether two points agree in plan, as the area computations compare them.
bool samePlanPoint(const TCoord3& a, const TCoord3& b) {
    return a.isEqualXY(b);
}

} // namespace

// NOLINTBEGIN(readability-redundant-declaration): the exported definitions a host binds to
constexpr std::int32_t TAreaSegment::kLine;
constexpr std::int32_t TAreaSegment::kArc;
constexpr std::uint8_t TAreaSegment::kClockwise;
constexpr std::uint8_t TAreaSegment::kCounterClockwise;
// NOLINTEND(readability-redundant-declaration)

TAreaSegment::TAreaSegment(const TCoord3& from, const TCoord3& to) : start(from), end(to) {
    (void)calcDirection2D(start, end, radiusOrDirection);
    (void)calcDistance2D(start, end, length);
}

// The radius is measured from the start alone, so `to` is expected at the same distance from the
// centre.
TAreaSegment::TAreaSegment(const TCoord3& from, const TCoord3& to, const TCoord3& arcCentre,
                           std::uint8_t arcTurn)
    : start(from), end(to), kind(kArc), turn(arcTurn), centre(arcCentre) {
    (void)calcDistance2D(start, centre, radiusOrDirection);
    (void)calcArcLength(length, start, end, centre, isCounterClockwise(turn));
}

TAreaSegment::TAreaSegment(const TCoord3& from, const TCoord3& to, double radius,
                           std::uint8_t arcTurn)
    : start(from), end(to), kind(kArc), radiusOrDirection(radius), turn(arcTurn) {
    // Without a centre there is no sweep to measure: the length stays 0 between two different
    // points, which marks the arc as one that cannot be placed.
    if (calcArcCentreFromRadius(centre, start, end, radius, isCounterClockwise(turn))) {
        (void)calcArcLength(length, start, end, centre, isCounterClockwise(turn));
    }
}

TAreaSegment::TAreaSegment(double sweep, const TCoord3& from, const TCoord3& to,
                           std::uint8_t arcTurn)
    : start(from), end(to), kind(kArc), turn(arcTurn) {
    double chord = 0.0;
    if (!calcDistance2D(start, end, chord)) {
        return;
    }
    // Solves chord = 2 r sin(sweep / 2) for r: a chord of 10 m and a sweep of pi / 2 give 10 /
    // 1.4142 = 7.071 m. A sweep of 0 divides by zero, which the finite test below catches before
    // any arc field is filled.
    const double radius = chord / (2.0 * std::sin(sweep / 2.0));
    if (!std::isfinite(radius)) {
        return;
    }
    radiusOrDirection = radius;
    // The centre search wants the turn of the shorter arc between the two ends. Beyond half a
    // circle that is the complementary arc, which runs the other way: a clockwise sweep of 3 pi /
    // 2 shares its centre with a counter-clockwise one of pi / 2.
    const std::uint8_t shorterTurn =
        sweep > kPi
            ? static_cast<std::uint8_t>(isCounterClockwise(turn) ? kClockwise : kCounterClockwise)
            : turn;
    // An arc whose centre cannot be found keeps the length 0 that marks it as not placed.
    if (calcArcCentreFromRadius(centre, start, end, radius, isCounterClockwise(shorterTurn))) {
        length = radius * sweep;
    }
}

bool TAreaSegment::calcGeometry(const TCoord3& from, const TCoord3& to, const TCoord3* arcCentre,
                                const std::uint8_t* arcTurn) {
    start = from;
    end = to;
    if (arcCentre != nullptr) {
        // Only the two ends have been overwritten at this point; kind, turn, centre and length
        // still describe the earlier piece.
        if (arcTurn == nullptr) {
            return false;
        }
        kind = kArc;
        turn = *arcTurn;
        centre = *arcCentre;
        return calcDistance2D(start, centre, radiusOrDirection) &&
               calcArcLength(length, start, end, centre, isCounterClockwise(turn));
    }
    kind = kLine;
    return calcDistance2D(start, end, length) && calcDirection2D(start, end, radiusOrDirection);
}

// Nothing here checks that `point` lies on the piece, so the caller must. `piece` must be another
// object than this one, because the ends are compared again after `piece` has been written.
bool TAreaSegment::cutPart(TAreaSegment& piece, const TCoord3& point, bool fromStart) const {
    if (detail::isUnplacedArc(*this)) {
        return false;
    }
    if (fromStart) {
        if (samePlanPoint(point, start)) {
            return false;
        }
        piece.start = start;
        piece.startFlag = startFlag;
        piece.end = point;
        // A cut makes a new vertex with flag 0. Only a point that coincides with the far end keeps
        // that end's flag, as the part is then the whole piece.
        piece.endFlag = samePlanPoint(point, end) ? endFlag : 0;
    } else {
        if (samePlanPoint(point, end)) {
            return false;
        }
        piece.start = point;
        piece.startFlag = samePlanPoint(point, start) ? startFlag : 0;
        piece.end = end;
        piece.endFlag = endFlag;
    }
    piece.kind = kind;
    // A part of a line keeps its azimuth and a part of an arc its radius, so only the length has
    // to be measured again.
    piece.radiusOrDirection = radiusOrDirection;
    piece.turn = turn;
    if (isLine()) {
        piece.centre = TCoord3();
        return calcDistance2D(piece.start, piece.end, piece.length);
    }
    if (isArc()) {
        piece.centre = centre;
        return calcArcLength(piece.length, piece.start, piece.end, centre,
                             isCounterClockwise(turn));
    }
    return true;
}

bool TAreaSegment::containsPoint(const TCoord3& point) const {
    if (isLine()) {
        return checkPointOnLineSegment(point, start, end);
    }
    if (isArc()) {
        return !detail::isUnplacedArc(*this) &&
               checkPointOnSegment(point, start, end, centre, isCounterClockwise(turn));
    }
    return false;
}

// `reversed` must not be this same piece: its start is overwritten before this one's start is
// read.
bool TAreaSegment::createReversed(TAreaSegment& reversed) const {
    reversed.start = end;
    reversed.startFlag = endFlag;
    reversed.end = start;
    reversed.endFlag = startFlag;
    reversed.length = length;
    reversed.kind = kind;
    reversed.centre = centre;
    reversed.turn = turn;
    reversed.radiusOrDirection = radiusOrDirection;
    if (isLine()) {
        return calcDirection2D(reversed.start, reversed.end, reversed.radiusOrDirection);
    }
    if (isArc()) {
        // Centre, radius and length hold in both senses of travel, so for an arc the swapped ends
        // and the flipped turn suffice.
        reversed.turn = isCounterClockwise(turn) ? kClockwise : kCounterClockwise;
    }
    return true;
}

// The kind is not tested, so call this on arcs only; on a line `centre` has no meaning.
TOptional<double> TAreaSegment::getTangentDirectionAt(const TCoord3& point) const {
    double radial = 0.0;
    if (detail::isUnplacedArc(*this) || !calcDirection2D(centre, point, radial)) {
        return {};
    }
    // Azimuths grow clockwise, so clockwise travel points a quarter turn ahead of the radius. Due
    // north of the centre the radial is 0: clockwise gives pi / 2 (east), counter-clockwise gives
    // -pi / 2, which is wrapped to 3 pi / 2 (west).
    const double tangent = isCounterClockwise(turn) ? radial - kHalfPi : radial + kHalfPi;
    return TOptional<double>(NormalizeAngle2Pi(tangent));
}

TOptional<double> TAreaSegment::getStartDirection() const {
    if (isLine()) {
        return TOptional<double>(radiusOrDirection);
    }
    return isArc() ? getTangentDirectionAt(start) : TOptional<double>();
}

TOptional<double> TAreaSegment::getEndDirection() const {
    if (isLine()) {
        return TOptional<double>(radiusOrDirection);
    }
    return isArc() ? getTangentDirectionAt(end) : TOptional<double>();
}

} // namespace zem_math
