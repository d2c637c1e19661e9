/*
 * Intersects boundary pieces in two stages: first their carriers, then a filter that keeps the
 * points lying on the pieces themselves. Parallel straights have no single crossing and go through
 * a separate test of their ends. The self-crossing diagnosis builds on the same pair test: it
 * discards pairs by their boxes, intersects the rest and accepts a meeting point only at a vertex
 * that neighbours share. Pieces and boxes are indexed by position in the boundary, and
 * neighbourhood is told from that index alone. The pair test runs before the chord test, and the
 * first offending point decides the code.
 */
#include <zemmath/areas/boundary/boundary_intersection.h>
#include <zemmath/areas/boundary/detail/arc_placement.h>
#include <zemmath/areas/boundary/detail/segment_box.h>
#include <zemmath/cogo/intersections/figure_intersection.h>
#include <zemmath/cogo/plane/point_location.h>
#include <zemmath/cogo/plane/polar.h>
#include <zemmath/foundation/angles/angle_wrap.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemutils/guard.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace zem_math {
namespace {

constexpr double kParallelTolerance = 1e-10;       // radians
constexpr double kDistinctOverlapEnd = 1e-10;      // metres, in each coordinate
constexpr double kSharedEndTolerance = 1e-5;       // metres: a crossing at an end is no crossing
constexpr double kNeighbourJoinTolerance = 0.0005; // metres: where neighbours join

/// Whether two azimuths are equal or opposite, modulo a turn.
bool parallelAzimuths(double a, double b) {
    // The wrap makes azimuths on either side of North compare correctly: 0 and 2 pi - 1e-11 differ
    // by about 1e-11 and pass the first test. Azimuths 0.1 and 0.1 + pi differ by pi and pass the
    // second.
    const double difference = std::abs(NormalizeAngleSigned(a - b));
    return difference < kParallelTolerance || std::abs(difference - kPi) < kParallelTolerance;
}

// Picks for each piece the anchor that matches `radiusOrDirection`: the centre goes with a radius,
// the start with an azimuth. Ends and sweeps are not passed on, so callers that need points on the
// pieces must filter with `containsPoint`.
bool intersectCarriers(TCoord3& first, TCoord3& second, bool& two, const TAreaSegment& a,
                       const TAreaSegment& b, bool verify) {
    const TCoord3& pointA = a.isArc() ? a.centre : a.start;
    const TCoord3& pointB = b.isArc() ? b.centre : b.start;
    return calcSegmentIntersection(first, second, two, pointA, a.radiusOrDirection, a.isLine(),
                                   pointB, b.radiusOrDirection, b.isLine(), verify,
                                   kFigureIntersectionTolerance);
}

/// Keeps those of the found points that `onBoth` accepts, the first kept one in `first`.
template <class Accept>
bool retainPoints(TCoord3& first, TCoord3& second, std::uint8_t& twoPoints, bool twoFound,
                  Accept onBoth) {
    // With one point found, `second` holds nothing meaningful and must not be tested.
    if (!twoFound) {
        twoPoints = 0;
        return onBoth(first);
    }
    const bool firstKept = onBoth(first);
    const bool secondKept = onBoth(second);
    twoPoints = (firstKept && secondKept) ? 1 : 0;
    // If a line meets a circle at P and Q and the pieces hold only Q, Q moves to `first` and
    // `twoPoints` stays 0, so callers can read `first` whenever the result is true.
    if (!firstKept && secondKept) {
        first = second;
    }
    return firstKept || secondKept;
}

/// Two parallel straights: the ends of one that lie on the other.
bool overlapOfParallels(TCoord3& first, TCoord3& second, std::uint8_t& twoPoints,
                        const TAreaSegment& a, const TAreaSegment& b) {
    // Along one line, with a from 0 to 10 and b from 4 to 15: a's start fails, a's end gives
    // `first` = 10, b's start gives `second` = 4. With a single point `twoPoints` is not written,
    // so the caller must have set it to 0.
    const std::pair<const TCoord3*, const TAreaSegment*> tests[] = {
        {&a.start, &b}, {&a.end, &b}, {&b.start, &a}, {&b.end, &a}};
    bool found = false;
    for (const auto& [point, piece] : tests) {
        if (!piece->containsPoint(*point)) {
            continue;
        }
        if (!found) {
            first = *point;
            found = true;
        } else if (!first.isEqualXY(*point, kDistinctOverlapEnd)) {
            // Reached only by a point that differs from `first`. Straights that meet end to end
            // offer the shared vertex twice, once from each piece, and the repeat must not pass
            // for an overlap.
            second = *point;
            twoPoints = 1;
            return true;
        }
    }
    return found;
}

bool isKnownKind(const TAreaSegment& s) {
    return s.isLine() || s.isArc();
}

/// A counting point of a crossing of `s` with `piece`.
bool countsAsCrossing(const TCoord3& p, const TAreaSegment& s, const TAreaSegment& piece,
                      bool countEndPoints) {
    if (!s.containsPoint(p) || !piece.containsPoint(p)) {
        return false;
    }
    if (countEndPoints) {
        return true;
    }
    // The end tolerance is narrower than the reach of `containsPoint`: a point 0.0001 m past an
    // end still lies on the piece and, being more than 1e-5 m from that end, counts as a crossing.
    return !(p.isEqualXY(s.start, kSharedEndTolerance) || p.isEqualXY(s.end, kSharedEndTolerance) ||
             p.isEqualXY(piece.start, kSharedEndTolerance) ||
             p.isEqualXY(piece.end, kSharedEndTolerance));
}

/// The points where two pieces meet on both, at most two.
int meetingPoints(const TAreaSegment& a, const TAreaSegment& b, TCoord3 (&points)[2]) {
    std::uint8_t two = 0;
    if (!calcIntersectionWithBoundary(points[0], points[1], two, a, b, true)) {
        return 0;
    }
    int count = 0;
    for (int i = 0; i < (two != 0 ? 2 : 1); ++i) {
        if (a.containsPoint(points[i]) && b.containsPoint(points[i])) {
            // Compacts in place: `count` never exceeds `i`, so no point is overwritten before it
            // has been read.
            points[count++] = points[i];
        }
    }
    return count;
}

bool atNeighbourJoin(const TCoord3& p, const TCoord3& q) {
    return p.isEqualXY(q, kNeighbourJoinTolerance);
}

/// Two pieces of a boundary of two: only two arcs on one circle running opposite ways overlap.
int diagnoseTwoPieces(const TAreaSegment& a, const TAreaSegment& b) {
    if (!a.isArc() || !b.isArc()) {
        return kAreaCodeNone;
    }
    // Two arcs of equal turn on one circle follow each other and close it once, which is no
    // overlap. With opposite turns the second arc runs back over the first.
    const bool overlap = a.turn != b.turn && a.centre.isEqualXY(b.centre) &&
                         isZero(a.radiusOrDirection - b.radiusOrDirection);
    return overlap ? kAreaCodeCrossing : kAreaCodeNone;
}

/// Whether pieces i < j of n may share the point p.
bool allowedMeeting(const TCoord3& p, std::size_t i, std::size_t j, std::size_t n,
                    const std::vector<const TAreaSegment*>& pieces) {
    if (j == i + 1) {
        // The point must be near the shared vertex, not merely on neighbouring pieces: a straight
        // and the arc after it may meet again elsewhere, and that second point is refused. The
        // last and first pieces are handled below as the pair that closes the ring.
        return atNeighbourJoin(p, pieces[i]->end) && atNeighbourJoin(p, pieces[j]->start);
    }
    if (i == 0 && j == n - 1) {
        return atNeighbourJoin(p, pieces[0]->start) &&
               atNeighbourJoin(pieces[0]->start, pieces[j]->end);
    }
    return false;
}

// Returns at the first point that `allowedMeeting` refuses. Needs `boxes[i]` to belong to
// `pieces[i]`.
int diagnosePairs(const std::vector<const TAreaSegment*>& pieces,
                  const std::vector<detail::SegmentBox>& boxes) {
    const std::size_t n = pieces.size();
    // A sweep along North visits only pairs whose boxes overlap in that coordinate.
    std::vector<std::size_t> order(n);
    // Indices are sorted rather than the pieces, because the position in the boundary is still
    // needed to recognise neighbours.
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&boxes](std::size_t l, std::size_t r) {
        return boxes[l].minNorth < boxes[r].minNorth;
    });
    for (std::size_t oi = 0; oi < n; ++oi) {
        const std::size_t u = order[oi];
        // Ends the inner loop early: the boxes are ordered by `minNorth`, so once one begins
        // beyond `maxNorth` the later ones do too. For a box from 0 to 10 and followers starting
        // at 3, 9 and 12, the loop stops at 12.
        for (std::size_t oj = oi + 1; oj < n && boxes[order[oj]].minNorth <= boxes[u].maxNorth;
             ++oj) {
            const std::size_t v = order[oj];
            if (!boxes[u].overlaps(boxes[v])) {
                continue;
            }
            // The sweep order is unrelated to the boundary order; `allowedMeeting` requires i < j.
            const std::size_t i = std::min(u, v);
            const std::size_t j = std::max(u, v);
            TCoord3 points[2];
            const int count = meetingPoints(*pieces[i], *pieces[j], points);
            for (int k = 0; k < count; ++k) {
                if (!allowedMeeting(points[k], i, j, n, pieces)) {
                    return kAreaCodeCrossing;
                }
            }
        }
    }
    return kAreaCodeNone;
}

/// Whether the chord of arc j may meet piece k at p.
bool allowedChordMeeting(const TCoord3& p, std::size_t j, std::size_t k, std::size_t n,
                         const std::vector<const TAreaSegment*>& pieces) {
    const TAreaSegment& arc = *pieces[j];
    // The next and previous pieces are distinct only from three pieces on, which
    // `diagnoseSelfIntersections` ensures by settling two pieces beforehand.
    if (k == j + 1 || (j == n - 1 && k == 0)) {
        return atNeighbourJoin(p, arc.end) && atNeighbourJoin(p, pieces[k]->start);
    }
    if (k + 1 == j || (j == 0 && k == n - 1)) {
        return atNeighbourJoin(p, arc.start) && atNeighbourJoin(p, pieces[k]->end);
    }
    return false;
}

// Replaces each arc in turn by its chord and intersects that with the other pieces. Only the
// neighbours may touch it, each at its own end of the arc.
int diagnoseChords(const std::vector<const TAreaSegment*>& pieces,
                   const std::vector<detail::SegmentBox>& boxes) {
    const std::size_t n = pieces.size();
    for (std::size_t j = 0; j < n; ++j) {
        const TAreaSegment& arc = *pieces[j];
        if (!arc.isArc()) {
            continue;
        }
        // The kind comes from the default constructor and has to be that of a straight, since
        // `radiusOrDirection` is filled with an azimuth.
        TAreaSegment chord;
        chord.start = arc.start;
        chord.end = arc.end;
        if (!calcDirection2D(arc.start, arc.end, chord.radiusOrDirection) ||
            !calcDistance2D(arc.start, arc.end, chord.length)) {
            return kAreaCodeNoGeometry;
        }
        const detail::SegmentBox chordBox = detail::segmentBox(chord);
        for (std::size_t k = 0; k < n; ++k) {
            // The arc itself is left out because it meets its own chord at both ends.
            if (k == j || !chordBox.overlaps(boxes[k])) {
                continue;
            }
            TCoord3 points[2];
            const int count = meetingPoints(chord, *pieces[k], points);
            for (int m = 0; m < count; ++m) {
                if (!allowedChordMeeting(points[m], j, k, n, pieces)) {
                    return kAreaCodeChordCrossing;
                }
            }
        }
    }
    return kAreaCodeNone;
}

} // namespace

bool calcIntersectionWithBoundary(TCoord3& first, TCoord3& second, std::uint8_t& twoPoints,
                                  const TAreaSegment& a, const TAreaSegment& b, bool onBoth) {
    // Cleared before any exit, since `overlapOfParallels` only ever raises it to 1.
    twoPoints = 0;
    if (!isKnownKind(a) || !isKnownKind(b) || detail::isUnplacedArc(a) ||
        detail::isUnplacedArc(b)) {
        return false;
    }
    bool two = false;
    if (a.isLine() && b.isLine()) {
        if (intersectCarriers(first, second, two, a, b, onBoth)) {
            return !onBoth || (a.containsPoint(first) && b.containsPoint(first));
        }
        // Straights that are not parallel have no other way to meet, so a failed intersection is
        // final for them. Parallel ones may still overlap or touch.
        if (!parallelAzimuths(a.radiusOrDirection, b.radiusOrDirection)) {
            return false;
        }
        return overlapOfParallels(first, second, twoPoints, a, b);
    }
    // Asks for the raw carrier crossings even with `onBoth`, because a circle can give two points
    // and each must be judged separately by `retainPoints`.
    if (!intersectCarriers(first, second, two, a, b, false)) {
        return false;
    }
    if (!onBoth) {
        twoPoints = two ? 1 : 0;
        return true;
    }
    return retainPoints(first, second, twoPoints, two, [&a, &b](const TCoord3& p) {
        return a.containsPoint(p) && b.containsPoint(p);
    });
}

bool calcIntersectionWithSegment(TCoord3& first, TCoord3& second, std::uint8_t& twoPoints,
                                 const TAreaSegment& s, const TCoord3& point, const double* value,
                                 bool isLine, bool onSegment) {
    // Comes before the first write, so a null `value` leaves `twoPoints` as the caller had it.
    ZEM_GUARD_NOT_NULL(value, false);
    twoPoints = 0;
    if (!isKnownKind(s) || detail::isUnplacedArc(s)) {
        return false;
    }
    // Stands for a carrier only: its end and length are not set, so `containsPoint` is asked of
    // `s` alone. The point is stored as both start and centre, so `intersectCarriers` finds it for
    // either kind.
    TAreaSegment other;
    other.kind = isLine ? TAreaSegment::kLine : TAreaSegment::kArc;
    other.start = point;
    other.centre = point;
    other.radiusOrDirection = *value;
    bool two = false;
    if (s.isLine() && isLine) {
        if (intersectCarriers(first, second, two, s, other, false)) {
            return !onSegment || s.containsPoint(first);
        }
        // Equal azimuths do not put two lines on top of each other, so both ends are tested as
        // well; a parallel line at a distance fails here.
        if (!parallelAzimuths(s.radiusOrDirection, *value) ||
            !calcIntersectionLineLine(s.start, point, *value) ||
            !calcIntersectionLineLine(s.end, point, *value)) {
            return false;
        }
        // These are ends of `s` itself, so `onSegment` needs no further test.
        first = s.start;
        second = s.end;
        twoPoints = 1;
        return true;
    }
    if (!intersectCarriers(first, second, two, s, other, false)) {
        return false;
    }
    if (!onSegment) {
        twoPoints = two ? 1 : 0;
        return true;
    }
    return retainPoints(first, second, twoPoints, two,
                        [&s](const TCoord3& p) { return s.containsPoint(p); });
}

// Stops at the first piece with a counting point. For overlapping parallel straights the points
// examined are ends of the pieces, so the overlap counts only with `countEndPoints`.
bool checkSegmentCrossesBoundary(const TAreaSegment& s, const TBoundary& boundary,
                                 bool countEndPoints) {
    if (detail::isUnplacedArc(s) || detail::holdsUnplacedArc(boundary)) {
        return false;
    }
    for (const TAreaSegment& piece : boundary) {
        TCoord3 first;
        TCoord3 second;
        std::uint8_t two = 0;
        if (!calcIntersectionWithBoundary(first, second, two, s, piece, true)) {
            continue;
        }
        if (countsAsCrossing(first, s, piece, countEndPoints) ||
            (two != 0 && countsAsCrossing(second, s, piece, countEndPoints))) {
            return true;
        }
    }
    return false;
}

// The order of the checks matters: fewer than two pieces give 0 before placement is looked at, and
// two pieces are settled without the chord test, whatever `skipChordTest` says.
int diagnoseSelfIntersections(const TBoundary& boundary, bool skipChordTest) {
    if (boundary.size() < 2) {
        return kAreaCodeNone;
    }
    if (detail::holdsUnplacedArc(boundary)) {
        return kAreaCodeNoGeometry;
    }
    if (boundary.size() == 2) {
        return diagnoseTwoPieces(boundary.front(), boundary.back());
    }
    // Gives access by index to the pieces without copying them; the pointers refer into
    // `boundary`, which must stay unchanged while they are used.
    std::vector<const TAreaSegment*> pieces;
    pieces.reserve(boundary.size());
    for (const TAreaSegment& piece : boundary) {
        pieces.push_back(&piece);
    }
    const std::vector<detail::SegmentBox> boxes = detail::segmentBoxes(boundary);
    const int pairs = diagnosePairs(pieces, boxes);
    // A crossing of pieces takes precedence over a crossing of chords, so code 5 or a failed chord
    // is reported only when the pairs are in order.
    if (pairs != kAreaCodeNone || skipChordTest) {
        return pairs;
    }
    return diagnoseChords(pieces, boxes);
}

} // namespace zem_math
