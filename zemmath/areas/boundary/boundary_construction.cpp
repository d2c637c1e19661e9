/*
 * Builds closed boundaries from point lists or alignments and reworks them: restarting one at a
 * given point, cutting off the region along a chord, listing its points, boxing it and finding its
 * side of a line. The walks treat the list as a ring and rely on each piece starting where the one
 * before ends. Results are appended to `out`, except that `calcBoundaryList` clears it first. On
 * failure `out` may hold the pieces made so far.
 */
#include <zemmath/alignments/elements/element_types.h>
#include <zemmath/alignments/horizontal/arc_element.h>
#include <zemmath/alignments/horizontal/horizontal_element.h>
#include <zemmath/alignments/interfaces/horizontal_alignment_base.h>
#include <zemmath/areas/boundary/boundary_construction.h>
#include <zemmath/areas/boundary/detail/cut_piece.h>
#include <zemmath/cogo/plane/arc_geometry.h>
#include <zemmath/cogo/plane/point_location.h>
#include <zemmath/cogo/plane/polar.h>
#include <zemutils/guard.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace zem_math {
namespace {

/// Ends of pieces within this (metres) join, where a boundary is built and closed, and a point
/// this near a piece's end is at that end when a boundary is walked from it.
constexpr double kJoinTolerance = kTenthMillimetre;
constexpr double kPointListClosure = 1e-12;
constexpr double kFarPointDistance = 100000.0;

using Iterator = TBoundary::const_iterator;

/// Appends the straight from `from` to `to` unless its ends agree.
void appendStraight(TBoundary& out, const TCoord3& from, const TCoord3& to) {
    if (!from.isEqualXY(to)) {
        out.emplace_back(from, to);
    }
}

Iterator nextCyclic(const TBoundary& boundary, Iterator it) {
    ++it;
    return it == boundary.end() ? boundary.begin() : it;
}

// `begin()` cannot be stepped back, so the walk goes through `end()` to the last piece. The
// boundary must not be empty.
Iterator previousCyclic(const TBoundary& boundary, Iterator it) {
    if (it == boundary.begin()) {
        it = boundary.end();
    }
    return --it;
}

bool reversedInto(TBoundary& out, const TAreaSegment& piece) {
    TAreaSegment reversed;
    if (!piece.createReversed(reversed)) {
        return false;
    }
    out.push_back(reversed);
    return true;
}

bool startPoint(const CHorzAlntElemBase& element, TCoord3& point) {
    double north = 0.0;
    double east = 0.0;
    if (!element.getStartPoint(north, east)) {
        return false;
    }
    point = TCoord3(north, east);
    return true;
}

bool endPoint(const CHorzAlntElemBase& element, TCoord3& point) {
    double north = 0.0;
    double east = 0.0;
    if (!element.getEndPoint(north, east)) {
        return false;
    }
    point = TCoord3(north, east);
    return true;
}

bool isStraightType(int type) {
    return type == EAlntHeSegment || type == EAlntHeHiddenSegment;
}

bool appendStraightElement(const CHorzAlntElemBase& element, const CHorzAlntElemBase* next,
                           TBoundary& out) {
    TCoord3 from;
    TCoord3 to;
    if (!startPoint(element, from)) {
        return false;
    }
    // The straight runs to the start of the next element, not to its own end, so a small gap
    // between the two does not open the boundary: an end at 99.998 followed by a start at 100.000
    // gives a piece ending at 100.000. Its own end is used at the end of the alignment and before
    // other element types.
    const bool toNext =
        next != nullptr && (isStraightType(next->getType()) || next->getType() == EAlntHeArc);
    if (!(toNext ? startPoint(*next, to) : endPoint(element, to))) {
        return false;
    }
    appendStraight(out, from, to);
    return true;
}

bool appendArcElement(const CHorzAlntElemBase& element, TBoundary& out) {
    const CAlntHeArc* arcElement = CAlntHeArc::castFrom(&element);
    if (arcElement == nullptr) {
        return false;
    }
    CArcByCentre arc;
    // An arc element that yields no arc by centre is replaced by the straight between its ends.
    if (!arcElement->getArcByCentre(arc)) {
        TCoord3 from;
        TCoord3 to;
        if (!startPoint(element, from) || !endPoint(element, to)) {
            return false;
        }
        appendStraight(out, from, to);
        return true;
    }
    const std::uint8_t turn =
        arc.isPositive() ? TAreaSegment::kClockwise : TAreaSegment::kCounterClockwise;
    const TCoord3 from(arc.getStartPoint());
    const TCoord3 centre(arc.getCentre());
    C2DPoint endPlan;
    arc.getEndPoint(endPlan);
    const TCoord3 to(endPlan);
    if (!from.isEqualXY(to, kJoinTolerance)) {
        out.emplace_back(TCoord3(from.x, from.y), TCoord3(to.x, to.y), TCoord3(centre.x, centre.y),
                         turn);
        return true;
    }
    // The ends agree here. Unless the arc goes all the way round, it is too short to form a piece
    // and is skipped without an error.
    if (!arc.isFullCircle()) {
        return true;
    }
    // A piece whose ends coincide has length 0, so a full circle becomes two arcs that meet half
    // way along it. With radius 10 m and length 62.83 m, the middle is taken 31.42 m after the
    // start. `std::abs` keeps that distance forward when the length is negative.
    double startChainage = 0.0;
    double north = 0.0;
    double east = 0.0;
    if (!element.getStartChainage(startChainage) ||
        !element.getPointAtChainage(startChainage + std::abs(arc.getLength()) / 2.0, north, east)) {
        return false;
    }
    const TCoord3 start(from.x, from.y);
    const TCoord3 middle(north, east);
    const TCoord3 circleCentre(centre.x, centre.y);
    out.emplace_back(start, middle, circleCentre, turn);
    out.emplace_back(middle, start, circleCentre, turn);
    return true;
}

/// Whether an element that a boundary cannot hold has no length, so that it can be passed over.
bool isNegligible(const CHorzAlntElemBase& element) {
    double length = 0.0;
    return element.getHLengthInM(length) && std::abs(length) <= TCoord3::kPlanTolerance;
}

void closeWithStraight(TBoundary& out) {
    // `out` must hold at least one piece. A gap within the join tolerance stays as it is and
    // counts as closed.
    const TCoord3 first = out.front().start;
    const TCoord3 last = out.back().end;
    if (!first.isEqualXY(last, kJoinTolerance)) {
        out.emplace_back(last, first);
    }
}

/// The piece that `point` lies on, or end(): the last of the first run of pieces that contain
/// it, moved on to the next piece when the point is that one's end.
Iterator findChordPiece(const TBoundary& boundary, const TCoord3& point) {
    Iterator found = boundary.end();
    // At a joint both neighbours contain the point, and the later one wins, so the point becomes a
    // start. At the joint of the last and first pieces, the run that begins with the first piece
    // ends the search before the last is reached.
    for (Iterator it = boundary.begin(); it != boundary.end(); ++it) {
        if (it->containsPoint(point)) {
            found = it;
        } else if (found != boundary.end()) {
            break;
        }
    }
    // The chord walks rely on this: a point left at the end of its piece would ask for an empty
    // part up to that end, and `cutPart` refuses one.
    if (found != boundary.end() && point.isEqualXY(found->end)) {
        found = nextCyclic(boundary, found);
    }
    return found;
}

bool samePiece(const TAreaSegment& a, const TAreaSegment& b) {
    // Both ends are compared in order, so the two halves of a circle, which have the same ends
    // swapped, count as different pieces.
    return a.start.isEqualXY(b.start) && a.end.isEqualXY(b.end);
}

/// Both chord ends on one arc, the piece between them running along the arc: that piece and
/// its chord. `handled` is cleared when the general walk applies.
bool chordOnOneArc(TBoundary& out, const TAreaSegment& arc, const TCoord3& a, const TCoord3& b,
                   bool forward, bool& handled) {
    handled = false;
    const bool ccw = arc.turn == TAreaSegment::kCounterClockwise;
    // Both points are placed by their distance along the arc from its start, which gives their
    // order in the sense of travel.
    double toA = 0.0;
    double toB = 0.0;
    if (!calcArcLength(toA, arc.start, a, arc.centre, ccw) ||
        !calcArcLength(toB, arc.start, b, arc.centre, ccw)) {
        return false;
    }
    // With a at 5 m and b at 20 m along the arc, the forward way from a to b stays on the arc and
    // is handled here. Backward, the way from b to a leads round the rest of the boundary, so
    // `handled` stays false and the caller does the general walk. Equal distances go there too.
    if (forward ? !(toA < toB) : !(toB < toA)) {
        return true;
    }
    handled = true;
    const TCoord3& from = forward ? a : b;
    const TCoord3& to = forward ? b : a;
    TAreaSegment piece;
    if (!piece.calcGeometry(from, to, &arc.centre, &arc.turn)) {
        return false;
    }
    // `calcGeometry` leaves the flags alone, so they are set here. The far end gets 0 because
    // `findChordPiece` has already moved a point at the arc's end on to the next piece.
    piece.startFlag = from.isEqualXY(arc.start) ? arc.startFlag : 0;
    piece.endFlag = 0;
    out.push_back(piece);
    out.push_back(detail::chordOf(to, from, piece.endFlag, piece.startFlag));
    return true;
}

bool onLine(const TCoord3& p, const TCoord3& point, double azimuth) {
    return calcIntersectionLineLine(p, point, azimuth);
}

int sideOf(const TCoord3& p, const TCoord3& point, const TCoord3& far) {
    return calcArcOffsetPoints(p, point, far, 0.0) ? 0 : 1;
}

void widen(TCoord3& maxCorner, TCoord3& minCorner, const TCoord3& p) {
    maxCorner.x = std::max(maxCorner.x, p.x);
    maxCorner.y = std::max(maxCorner.y, p.y);
    minCorner.x = std::min(minCorner.x, p.x);
    minCorner.y = std::min(minCorner.y, p.y);
}

} // namespace

// A point equal to the one before adds no piece, so a list that repeats its first point at the end
// needs no closing straight. A list of one point succeeds and adds nothing. An empty list returns
// false.
bool getClosedBoundary(std::vector<C2DPoint> inputPointVector, TBoundary& out) {
    ZEM_GUARD_FALSE(inputPointVector.empty(), false);
    const std::size_t before = out.size();
    for (std::size_t i = 1; i < inputPointVector.size(); ++i) {
        appendStraight(out, TCoord3(inputPointVector[i - 1].x, inputPointVector[i - 1].y),
                       TCoord3(inputPointVector[i].x, inputPointVector[i].y));
    }
    // The closing straight leads to the first piece of `out`, including one that was there before
    // the call, so earlier pieces are taken as part of the same outline.
    if (out.size() > before) {
        appendStraight(out, out.back().end, out.front().start);
    }
    return true;
}

bool BoundaryFromPolyline(const CHorzAlntBase& alignment, TBoundary& out) {
    const std::uint32_t count = alignment.getElementCount();
    for (std::uint32_t i = 0; i < count; ++i) {
        const CHorzAlntElemBase* element = alignment.getElementAt(i);
        if (element == nullptr) {
            return false;
        }
        const CHorzAlntElemBase* next = i + 1 < count ? alignment.getElementAt(i + 1) : nullptr;
        const int type = element->getType();
        if (isStraightType(type)) {
            if (!appendStraightElement(*element, next, out)) {
                return false;
            }
        } else if (type == EAlntHeArc) {
            if (!appendArcElement(*element, out)) {
                return false;
            }
        } else if (!isNegligible(*element)) {
            // Other element types pass only when they have practically no length; leaving out a
            // longer one would change the shape.
            return false;
        }
    }
    // `closeWithStraight` reads the first and last pieces, so an empty result has to stop here.
    if (out.empty()) {
        return false;
    }
    closeWithStraight(out);
    return true;
}

// Goes once round the ring from `point` back to `point`. `out` must be another list than `in`,
// which is still being walked while pieces are appended.
bool connectBoundary(const TBoundary& in, const TCoord3& point, bool forward, TBoundary& out) {
    Iterator s = std::find_if(in.begin(), in.end(), [&point](const TAreaSegment& piece) {
        return piece.containsPoint(point);
    });
    if (s == in.end()) {
        return false;
    }
    // A point at a joint belongs to the piece that begins there. In a closed boundary the joint of
    // last and first is found on the first piece, so a match at the end of the last piece means an
    // open boundary, which has no next piece to start from.
    if (point.isEqualXY(s->end, kJoinTolerance)) {
        if (std::next(s) == in.end()) {
            return false;
        }
        ++s;
    }
    const bool atStart = point.isEqualXY(s->start, kJoinTolerance);
    // With pieces P0 to P3 and the point inside P1, this gives the rest of P1, then P2, P3, P0 and
    // finally the front part of P1. A point at the start of P1 gives P1, P2, P3, P0 with no cut.
    if (forward) {
        if (atStart) {
            out.push_back(*s);
        } else if (!detail::cutInto(out, *s, point, false)) {
            return false;
        }
        for (Iterator it = nextCyclic(in, s); it != s; it = nextCyclic(in, it)) {
            out.push_back(*it);
        }
        return atStart || detail::cutInto(out, *s, point, true);
    }
    // The mirrored walk reverses every piece as well as their order: the front part of P1, then
    // P0, P3, P2 and last the rest of P1, ending at the point.
    if (!atStart) {
        TAreaSegment head;
        if (!s->cutPart(head, point, true) || !reversedInto(out, head)) {
            return false;
        }
    }
    for (Iterator it = previousCyclic(in, s); it != s; it = previousCyclic(in, it)) {
        if (!reversedInto(out, *it)) {
            return false;
        }
    }
    if (atStart) {
        return reversedInto(out, *s);
    }
    TAreaSegment tail;
    return s->cutPart(tail, point, false) && reversedInto(out, tail);
}

// Cuts off the region on one side of the chord between `a` and `b`. The boundary's own sense of
// travel is kept either way; `forward` selects the stretch from a to b, otherwise the one from b
// to a.
bool calcBoundaryList(TBoundary& out, const TBoundary& in, const TCoord3& a, const TCoord3& b,
                      bool forward) {
    // Clearing comes before the search, so `out` must not be the same list as `in`.
    out.clear();
    const Iterator sa = findChordPiece(in, a);
    const Iterator sb = findChordPiece(in, b);
    if (sa == in.end() || sb == in.end()) {
        return false;
    }
    // Two points on one straight have a chord that lies on that straight and cuts off nothing, so
    // this is refused. On an arc the chord does enclose a region.
    if (samePiece(*sa, *sb)) {
        if (!sa->isArc()) {
            return false;
        }
        bool handled = false;
        if (!chordOnOneArc(out, *sa, a, b, forward, handled)) {
            return false;
        }
        if (handled) {
            return true;
        }
    }
    // The chord inherits a vertex's flag only where it ends at that vertex; an end inside a piece
    // is a new point with flag 0.
    const bool aAtStart = a.isEqualXY(sa->start);
    const bool bAtStart = b.isEqualXY(sb->start);
    const std::uint32_t aFlag = aAtStart ? sa->startFlag : 0;
    const std::uint32_t bFlag = bAtStart ? sb->startFlag : 0;
    if (forward) {
        // On a square with a on the first side and b on the third, this yields the rest of the
        // first side, the second side, the third side up to b, and the chord from b back to a.
        if (!detail::cutInto(out, *sa, a, false) ||
            !detail::appendBetween(out, in, sa, sb, sa, sb)) {
            return false;
        }
        // With b at the start of its piece, the piece before already ends there, and cutting an
        // empty part would make the whole call fail.
        if (!bAtStart && !detail::cutInto(out, *sb, b, true)) {
            return false;
        }
        out.push_back(detail::chordOf(b, a, bFlag, aFlag));
        return true;
    }
    // Here the chord comes first, from a to b, and the boundary then leads from b on to a, which
    // closes the region.
    out.push_back(detail::chordOf(a, b, aFlag, bFlag));
    if (!detail::cutInto(out, *sb, b, false) || !detail::appendBetween(out, in, sb, sa, sb, sa)) {
        return false;
    }
    return aAtStart || detail::cutInto(out, *sa, a, true);
}

bool boundaryToPoints(const TBoundary& boundary, std::vector<C2DPoint>& out) {
    if (boundary.empty()) {
        return true;
    }
    C2DPoint previous(0.0, 0.0);
    const auto appendPoint = [&out, &previous](const TCoord3& p) {
        C2DPoint plan;
        // A point without a plan position repeats the previous one, or (0, 0) at the very
        // beginning, so that each piece still contributes two points.
        if (p.get2D(plan)) {
            previous = plan;
        }
        out.push_back(previous);
    };
    const std::size_t before = out.size();
    // Joints appear twice, as the end of one piece and the start of the next: a closed boundary of
    // four pieces gives 8 points, and 7 once the last, equal to the first, is dropped.
    for (const TAreaSegment& piece : boundary) {
        appendPoint(piece.start);
        appendPoint(piece.end);
    }
    // `before` marks the first point added by this call, so points already in `out` take no part
    // in the closing test.
    const C2DPoint& first = out[before];
    const C2DPoint& last = out.back();
    if (std::abs(first.x - last.x) <= kPointListClosure &&
        std::abs(first.y - last.y) <= kPointListClosure) {
        out.pop_back();
    }
    return true;
}

// Turns everything by `-azimuth`, so that the tilted box lies along the axes, widens the corners
// there and turns them back. The corners are widened from the values passed in and never reset, so
// the caller must seed them, in the turned frame, with a maximum low enough and a minimum high
// enough.
bool calcRotatedBoundingBox(TCoord3& maxCorner, TCoord3& minCorner, const TBoundary& boundary,
                            double azimuth) {
    for (const TAreaSegment& piece : boundary) {
        const TCoord3 start = rotateArcPoint(piece.start, -azimuth);
        widen(maxCorner, minCorner, start);
        if (!piece.isArc()) {
            continue;
        }
        const TCoord3 centre = rotateArcPoint(piece.centre, -azimuth);
        const TCoord3 end = rotateArcPoint(piece.end, -azimuth);
        const double r = piece.radiusOrDirection;
        const bool ccw = piece.turn == TAreaSegment::kCounterClockwise;
        // An arc can reach past its ends at the circle's northernmost, southernmost, easternmost
        // and westernmost points, but only those on the arc count. A clockwise half circle of
        // radius 10 m about (0, 0) from (0, -10) to (0, 10) passes (10, 0), which raises the
        // northern limit from 0 to 10.
        const TCoord3 extremes[] = {
            TCoord3(centre.x + r, centre.y), TCoord3(centre.x - r, centre.y),
            TCoord3(centre.x, centre.y + r), TCoord3(centre.x, centre.y - r)};
        for (const TCoord3& p : extremes) {
            if (checkPointOnSegment(p, start, end, centre, ccw)) {
                widen(maxCorner, minCorner, p);
            }
        }
    }
    // Once turned back, these are two opposite corners of the tilted box and no longer the largest
    // and smallest north and east.
    maxCorner = rotateArcPoint(maxCorner, azimuth);
    minCorner = rotateArcPoint(minCorner, azimuth);
    return true;
}

// Returns 0 or 1 for the two sides and 2 for on the line, which is also the answer without an
// azimuth. The first piece end off the line decides for the whole boundary, so it should not cross
// the line.
int getBoundarySideOfLine(const TBoundary& boundary, const TCoord3& point, const double* azimuth) {
    constexpr int kOnLine = 2;
    ZEM_GUARD_NOT_NULL(azimuth, kOnLine);
    // A second point far along the azimuth turns the point and direction into the pair of points
    // that `sideOf` needs.
    TCoord3 far;
    (void)PolarPointRadians(point.y, point.x, *azimuth, kFarPointDistance, far.y, far.x);
    for (const TAreaSegment& piece : boundary) {
        if (!onLine(piece.end, point, *azimuth)) {
            return sideOf(piece.end, point, far);
        }
    }
    if (boundary.empty() || !boundary.front().isArc()) {
        return kOnLine;
    }
    // Every end is on the line here, as with a half disc whose diameter lies along it. The middle
    // of the arc is then what stands off the line and shows the side.
    const TAreaSegment& arc = boundary.front();
    TCoord3 middle;
    if (!calcArcChordPoint(middle, arc.length / 2.0, arc.start, arc.end, arc.centre,
                           arc.turn == TAreaSegment::kCounterClockwise) ||
        onLine(middle, point, *azimuth)) {
        return kOnLine;
    }
    return sideOf(middle, point, far);
}

bool containsArcSegment(const TBoundary& boundary) {
    return std::any_of(boundary.begin(), boundary.end(),
                       [](const TAreaSegment& piece) { return piece.isArc(); });
}

} // namespace zem_math
