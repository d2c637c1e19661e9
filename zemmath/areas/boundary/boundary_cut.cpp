/*
 * Cuts a closed boundary in two along a straight line, and answers three smaller questions:
 * whether a point lies inside, where an arc's segment reaches a given area, and which vertex is
 * next to another. For a cut, the pieces are walked in order to find two crossings, which are
 * snapped to vertices, checked, and turned into two closed lists that share the chord. The point
 * test sends a ray through the widest angular gap between the vertices and counts crossings by
 * parity. The cut uses that test itself, to refuse a chord between two vertices that does not run
 * through the interior.
 */
#include <zemmath/areas/boundary/boundary_area.h>
#include <zemmath/areas/boundary/boundary_cut.h>
#include <zemmath/areas/boundary/boundary_intersection.h>
#include <zemmath/areas/boundary/detail/arc_placement.h>
#include <zemmath/areas/boundary/detail/cut_piece.h>
#include <zemmath/areas/boundary/detail/ray_parity.h>
#include <zemmath/areas/boundary/detail/vertex_tolerance.h>
#include <zemmath/cogo/plane/arc_geometry.h>
#include <zemmath/cogo/plane/detail/segment_angle.h>
#include <zemmath/cogo/plane/point_location.h>
#include <zemmath/cogo/plane/polar.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemutils/guard.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zem_math {
namespace {

constexpr double kSameDirection = 1e-5;      // radians: a collinear run of straights
constexpr double kSecondLinePoint = 100.0;   // metres along the cut line
constexpr double kVertexPseudoAngle = 1e-12; // metres: the point is a vertex
constexpr double kPseudoAngleTurn = 8.0;     // a full turn of pseudo-angle
/// The index of no piece.
constexpr std::size_t kNoPiece = static_cast<std::size_t>(-1);

/// Whether the plan coordinates that the piece's geometry uses are finite.
bool hasFinitePlan(const TAreaSegment& s) {
    const auto finite = [](const TCoord3& p) { return std::isfinite(p.x) && std::isfinite(p.y); };
    return finite(s.start) && finite(s.end) && (!s.isArc() || finite(s.centre));
}

bool isCcw(const TAreaSegment& s) {
    return s.turn == TAreaSegment::kCounterClockwise;
}

/// Whether `p`, accepted by the piece's tolerance, lies beyond one of its ends by more than
/// 1e-6 m: such a point is the neighbour's, and counting it here would count it twice.
bool beyondEnds(const TAreaSegment& s, const TCoord3& p) {
    // Points at the ends are settled first, since the arc length of a point just before the start
    // would come out as almost a full turn.
    if (detail::isSameVertex(p, s.start) || detail::isSameVertex(p, s.end)) {
        return false;
    }
    if (s.isLine()) {
        const double dn = s.end.x - s.start.x;
        const double de = s.end.y - s.start.y;
        // The projection of p on the straight's own direction, in metres from its start: negative
        // before the start, above `length` past the end.
        const double along = ((p.x - s.start.x) * dn + (p.y - s.start.y) * de) / s.length;
        return along < -detail::kVertexTolerance || along > s.length + detail::kVertexTolerance;
    }
    // The length is measured from the start in the arc's own turn, so a point before the start
    // shows as nearly the whole circumference. With radius 10 and a quarter arc of 15.71 m, a
    // point 0.5 m past the end has length 16.21 of 62.83 and is beyond, being more than the
    // tolerance from both ends.
    double length = 0.0;
    if (!calcArcLength(length, s.start, p, s.centre, isCcw(s))) {
        return true;
    }
    const double circumference = kTwoPi * s.radiusOrDirection;
    return length > s.length + detail::kVertexTolerance &&
           circumference - length > detail::kVertexTolerance;
}

/// The crossings of the line with piece `s` that lie on it: 0, 1 or 2 in `points`.
int lineCrossings(const TAreaSegment& s, const TCoord3& point, double azimuth,
                  TCoord3 (&points)[2]) {
    std::uint8_t two = 0;
    if (!calcIntersectionWithSegment(points[0], points[1], two, s, point, &azimuth, true, true)) {
        return 0;
    }
    // For a straight, 2 is a signal rather than a count of usable points: `run` takes it to mean
    // that the straight lies along the line and calls `collinearRun`. A straight that crosses the
    // line normally gives at most 1.
    if (s.isLine() && two != 0) {
        return 2; // the straight lies on the line
    }
    int count = 0;
    for (int i = 0; i < (two != 0 ? 2 : 1); ++i) {
        if (!beyondEnds(s, points[i])) {
            // Kept points are packed to the front. `count` never exceeds `i`, so no point is
            // overwritten before it has been read.
            points[count++] = points[i];
        }
    }
    return count;
}

/// A point just inside a piece from the vertex at its start (forward) or its end (backward):
/// the other end of a straight, or a point along an arc's tangent at the vertex.
TCoord3 probeFrom(const TAreaSegment& s, bool atStart) {
    // The far end is enough to tell which side a straight leaves to. An arc can leave on one side
    // and end on the other, so its tangent at the vertex is used instead.
    if (s.isLine()) {
        return atStart ? s.end : s.start;
    }
    const TCoord3& vertex = atStart ? s.start : s.end;
    const TOptional<double> tangent = atStart ? s.getStartDirection() : s.getEndDirection();
    // At the end vertex the tangent points out of the arc, so half a turn is added to look back
    // into it.
    const double azimuth = atStart ? tangent.get() : tangent.get() + kPi;
    TCoord3 probe = vertex;
    (void)PolarPointRadians(vertex.y, vertex.x, azimuth, 1.0, probe.y, probe.x);
    return probe;
}

// A point where the line passes through the boundary, with the index of the piece holding it. At a
// vertex, that is the piece starting there, and `buildParts` relies on this. The index `kNoPiece`
// marks a crossing not found yet.
struct Crossing {
    TCoord3 point;
    std::size_t segment = kNoPiece;
};

// Walks the pieces once and keeps up to two crossings, `x1` before `x2` in walking order. It holds
// a reference to the pieces, so the vector must outlive the search, and the indices in the
// crossings refer to that vector.
class CrossingSearch {
public:
    CrossingSearch(const std::vector<TAreaSegment>& boundaryPieces, const TCoord3& onLine,
                   double lineAzimuth)
        : pieces(boundaryPieces), linePoint(onLine), azimuth(lineAzimuth) {
        (void)PolarPointRadians(linePoint.y, linePoint.x, azimuth, kSecondLinePoint, far.y, far.x);
    }

    /// 0 when the walk ended, else the failure code.
    int run() {
        const std::size_t n = pieces.size();
        for (std::size_t i = 0; i < n; ++i) {
            TCoord3 points[2];
            const int count = lineCrossings(pieces[i], linePoint, azimuth, points);
            if (count == 2 && pieces[i].isLine()) {
                const int code = collinearRun(i);
                // `collinearRun` moves `i` itself. An `i` of n means that the run reached the last
                // piece, so the walk ends here with code 0.
                if (code != 0 || i >= n) {
                    return code;
                }
                continue;
            }
            for (int k = 0; k < count; ++k) {
                const int code = consider(i, points[k]);
                if (code != 0) {
                    return code;
                }
            }
        }
        return 0;
    }

    Crossing x1;
    Crossing x2;

private:
    int record(std::size_t segment, const TCoord3& p) {
        if (x1.segment == kNoPiece) {
            x1 = {p, segment};
        } else if (x2.segment == kNoPiece) {
            x2 = {p, segment};
        } else {
            // A third crossing ends the search: a concave boundary that the line passes through
            // four times is refused rather than cut into more than two parts.
            return kCutTooManyCrossings;
        }
        return 0;
    }

    // Only ever used to compare two probes with each other, so what matters is whether the answers
    // differ, not which side each one names.
    bool leftOfLine(const TCoord3& p) const { return calcArcOffsetPoints(p, linePoint, far, 0.0); }

    /// A crossing of piece i at p: ends belong to the next piece, starts are vertices.
    int consider(std::size_t i, const TCoord3& p) {
        const TAreaSegment& s = pieces[i];
        // The next piece meets the same vertex as its start, so counting it here as well would
        // record one crossing twice.
        if (detail::isSameVertex(p, s.end)) {
            return 0;
        }
        if (!detail::isSameVertex(p, s.start)) {
            return record(i, p);
        }
        // The list is closed, so the piece before the first one is the last one.
        const std::size_t previous = i == 0 ? pieces.size() - 1 : i - 1;
        const TAreaSegment& pv = pieces[previous];
        // Here the two pieces join the same two vertices. The sides are not compared in that case:
        // the vertex counts when the previous piece is an arc that the line meets twice.
        if (pv.start.isEqualXY(s.end, detail::kVertexTolerance)) {
            TCoord3 points[2];
            return pv.isArc() && lineCrossings(pv, linePoint, azimuth, points) == 2
                       ? record(i, s.start)
                       : 0;
        }
        // The line passes through the boundary at this vertex only if the two pieces leave to
        // different sides. When both leave to the same side, the line merely touches the corner
        // and nothing is recorded.
        if (leftOfLine(probeFrom(s, true)) != leftOfLine(probeFrom(pv, false))) {
            return record(i, s.start);
        }
        return 0;
    }

    /// Piece i lies on the line: the run of straights along it gives at most one crossing at
    /// each end. Leaves i on the last piece handled.
    int collinearRun(std::size_t& i) {
        const std::size_t n = pieces.size();
        // Taken before anything is recorded, because it decides which end of the run counts: the
        // far end if no crossing was known, the near end if one was.
        const bool firstWasFree = x1.segment == kNoPiece;
        if (!firstWasFree) {
            if (x2.segment != kNoPiece) {
                return kCutTooManyCrossings;
            }
            x2 = {pieces[i].start, i};
        }
        // Joins following straights of the same direction, so that a side divided by extra
        // vertices is handled as one. `j` ends on the first piece that leaves the line.
        std::size_t j = i + 1;
        while (j < n && pieces[j].isLine() &&
               std::abs(pieces[j].radiusOrDirection - pieces[i].radiusOrDirection) <=
                   kSameDirection) {
            ++j;
        }
        if (j >= n) {
            i = n;
            return 0;
        }
        if (firstWasFree) {
            x1 = {pieces[j].start, j};
        }
        // A straight that leaves the line at its start cannot meet it again, but an arc can. Since
        // `run` will skip piece j, the arc's second crossing has to be looked for here.
        if (pieces[j].isArc()) {
            TCoord3 points[2];
            std::uint8_t two = 0;
            if (!calcIntersectionWithSegment(points[0], points[1], two, pieces[j], linePoint,
                                             &azimuth, true, true)) {
                return kCutFailed;
            }
            if (two != 0) {
                const auto atBothEnds = [&](const TCoord3& p) {
                    return detail::isSameVertex(p, pieces[j].start) ||
                           detail::isSameVertex(p, pieces[j].end);
                };
                // A point at the arc's start is the end of the run, and one at its end is left for
                // the next piece. Only a point away from both is a new crossing.
                const TCoord3* chosen = !atBothEnds(points[0])   ? &points[0]
                                        : !atBothEnds(points[1]) ? &points[1]
                                                                 : nullptr;
                if (chosen != nullptr) {
                    if (x2.segment != kNoPiece) {
                        return kCutTooManyCrossings;
                    }
                    x2 = {*chosen, j};
                }
            }
        }
        // The loop in `run` then goes on with j + 1, so piece j is not examined twice.
        i = j;
        return 0;
    }

    const std::vector<TAreaSegment>& pieces;
    TCoord3 linePoint;
    double azimuth;
    TCoord3 far;
};

// Crossings at an arc's start are vertices and are left out here. `consider` and `collinearRun`
// record none at an arc's end.
bool isInsideArc(const Crossing& x, const std::vector<TAreaSegment>& pieces) {
    const TAreaSegment& s = pieces[x.segment];
    return s.isArc() && !detail::isSameVertex(x.point, s.start);
}

bool tangentAt(const Crossing& x, const std::vector<TAreaSegment>& pieces, const TCoord3& point,
               double azimuth) {
    return calcArcSplitPoint(point, x.point, pieces[x.segment].centre, &azimuth);
}

// Refuses pairs of crossings that do not divide the boundary; 0 means that the cut can be built.
// It expects both crossings to be set and already snapped to their vertices.
int validate(const Crossing& x1, const Crossing& x2, const std::vector<TAreaSegment>& pieces,
             const TBoundary& boundary, const TCoord3& point, double azimuth) {
    const TAreaSegment& s1 = pieces[x1.segment];
    const TAreaSegment& s2 = pieces[x2.segment];
    // Pieces are compared by their ends, not by index, so two pieces joining the same vertices in
    // the same order also count as one. An arc passes, because a chord can cut off part of a
    // single arc.
    const bool sameSegment =
        detail::isSameVertex(s1.start, s2.start) && detail::isSameVertex(s1.end, s2.end);
    if (sameSegment && s1.isLine()) {
        return kCutOnOneStraight;
    }
    const bool atVertex1 = detail::isSameVertex(x1.point, s1.start);
    const bool atVertex2 = detail::isSameVertex(x2.point, s2.start);
    // A line through two vertices may run along a side or outside a concave boundary. The middle
    // of the chord decides, and a middle on the boundary itself is refused too, since
    // `onBoundaryCounts` is false.
    if (atVertex1 && atVertex2) {
        const TCoord3 middle((x1.point.x + x2.point.x) / 2.0, (x1.point.y + x2.point.y) / 2.0);
        return checkPointInsideBoundary(middle, boundary, false) ? 0 : kCutNotACut;
    }
    const bool inside1 = isInsideArc(x1, pieces);
    const bool inside2 = isInsideArc(x2, pieces);
    if ((inside1 && tangentAt(x1, pieces, point, azimuth)) ||
        (inside2 && tangentAt(x2, pieces, point, azimuth))) {
        return kCutNotACut;
    }
    return 0;
}

/// The arc length from the arc's start to p, 0 within 1e-6 m of the start.
bool lengthAlong(const TAreaSegment& arc, const TCoord3& p, double& length) {
    // Without this, a point a hair before the start would measure almost a full circumference, and
    // `buildParts` would order the two crossings wrongly.
    if (detail::isSameVertex(p, arc.start)) {
        length = 0.0;
        return true;
    }
    return calcArcLength(length, arc.start, p, arc.centre, isCcw(arc));
}

/// `detail::appendBetween` by the indices of the pieces.
bool appendBetween(TBoundary& out, const std::vector<TAreaSegment>& pieces, std::size_t from,
                   std::size_t stopA, std::size_t stopB, std::size_t expected) {
    const auto at = [&pieces](std::size_t index) {
        return pieces.begin() + static_cast<std::ptrdiff_t>(index);
    };
    return detail::appendBetween(out, pieces, at(from), at(stopA), at(stopB), at(expected));
}

// Fills both lists in the boundary's own sense: the first runs from x1 to x2 and returns by the
// chord, the second takes the chord from x1 to x2 and runs on to x1. The lists are cleared first
// and may hold some pieces after a failure. On a single arc, x1 and x2 may be exchanged, which the
// caller sees.
int buildParts(Crossing& x1, Crossing& x2, const std::vector<TAreaSegment>& pieces,
               TBoundary& firstPart, TBoundary& secondPart) {
    firstPart.clear();
    secondPart.clear();
    const TAreaSegment& s1 = pieces[x1.segment];
    const bool sameArc = s1.isArc() && detail::isSameVertex(s1.start, pieces[x2.segment].start) &&
                         detail::isSameVertex(s1.end, pieces[x2.segment].end);
    if (sameArc) {
        double to1 = 0.0;
        double to2 = 0.0;
        if (!lengthAlong(s1, x1.point, to1) || !lengthAlong(s1, x2.point, to2)) {
            return kCutFailed;
        }
        // Puts x1 nearer the arc's start, so that the piece from x1 to x2 follows the arc's own
        // turn and does not take the long way round.
        if (to1 > to2) {
            std::swap(x1, x2);
        }
        TAreaSegment piece;
        if (!piece.calcGeometry(x1.point, x2.point, &s1.centre, &s1.turn)) {
            return kCutFailed;
        }
        // A new point inside the arc has no flag of its own and gets 0. The arc's start flag is
        // kept when the cut begins exactly there, and the chord repeats both values with its ends
        // reversed.
        piece.startFlag = x1.point.isEqualXY(s1.start) ? s1.startFlag : 0;
        piece.endFlag = 0;
        firstPart.push_back(piece);
        firstPart.push_back(detail::chordOf(x2.point, x1.point, piece.endFlag, piece.startFlag));
    }
    const TAreaSegment& a = pieces[x1.segment];
    const TAreaSegment& b = pieces[x2.segment];
    // `isEqualXY` is much finer than the vertex tolerance. The two agree here because
    // `splitBoundaryByLine` has replaced near-vertex crossings with the vertex itself.
    const bool x1AtStart = x1.point.isEqualXY(a.start);
    const bool x2AtStart = x2.point.isEqualXY(b.start);
    const std::uint32_t flag1 = x1AtStart ? a.startFlag : 0;
    const std::uint32_t flag2 = x2AtStart ? b.startFlag : 0;
    // Take a square (0, 0), (0, 10), (10, 10), (10, 0) cut along East 5, with x1 = (0, 5) on piece
    // 0 and x2 = (10, 5) on piece 2. This part becomes (0, 5) to (0, 10), the whole of piece 1,
    // (10, 10) to (10, 5), then the chord back to (0, 5).
    if (!sameArc) {
        if (!detail::cutInto(firstPart, a, x1.point, false) ||
            !appendBetween(firstPart, pieces, x1.segment, x2.segment, x1.segment, x2.segment) ||
            (!x2AtStart && !detail::cutInto(firstPart, b, x2.point, true))) {
            return kCutFailed;
        }
        firstPart.push_back(detail::chordOf(x2.point, x1.point, flag2, flag1));
    }
    // For the same square: the chord (0, 5) to (10, 5), then (10, 5) to (10, 0), the whole of
    // piece 3, and (0, 0) to (0, 5). The last cut is skipped when x1 is the start of its piece,
    // since it would have no length.
    secondPart.push_back(detail::chordOf(x1.point, x2.point, flag1, flag2));
    if (!detail::cutInto(secondPart, b, x2.point, false) ||
        !appendBetween(secondPart, pieces, x2.segment, x1.segment, x2.segment, x1.segment) ||
        (!x1AtStart && !detail::cutInto(secondPart, a, x1.point, true))) {
        return kCutFailed;
    }
    return kCutSuccess;
}

/// The pseudo-angle of (d1, d2) in [0, 8), counter-clockwise on the map from growing East.
double pseudoAngle(double d1, double d2) {
    // Orders directions without trigonometry: East is 0, North 2, West 4, South 6, and the ratio
    // of the smaller to the larger offset fills each octant. North 2, East 1 gives 2 - 1/2 = 1.5.
    // Both offsets must not be zero, as 0/0 gives no angle; `checkPointInsideBoundary` returns
    // before that.
    const double a1 = std::abs(d1);
    const double a2 = std::abs(d2);
    const bool steep = a1 < a2;
    if (d1 >= 0.0 && d2 >= 0.0) {
        return steep ? a1 / a2 : 2.0 - a2 / a1;
    }
    if (d1 >= 0.0) {
        return steep ? 4.0 - a1 / a2 : 2.0 + a2 / a1;
    }
    if (d2 < 0.0) {
        return steep ? 4.0 + a1 / a2 : 6.0 - a2 / a1;
    }
    return steep ? 8.0 - a1 / a2 : 6.0 + a2 / a1;
}

/// The offset (North, East) of length `distance` at the pseudo-angle `m`.
void offsetAtPseudoAngle(double m, double distance, double& e1, double& e2) {
    // The clamp keeps a value rounded up to 8 inside the tables.
    const int octant = std::min(7, std::max(0, static_cast<int>(m)));
    const double ts[] = {m, 2.0 - m, m - 2.0, 4.0 - m, m - 4.0, 6.0 - m, m - 6.0, 8.0 - m};
    // The ratio of the smaller to the larger offset, undoing `pseudoAngle`. For m = 1.5 and
    // distance 10, t = 0.5, u = 8.94 and w = 4.47, so the offset is 8.94 North and 4.47 East.
    const double t = ts[octant];
    const double u = distance / std::sqrt(1.0 + t * t);
    const double w = u * t;
    const double offsets[8][2] = {{w, u},   {u, w},   {u, -w}, {w, -u},
                                  {-w, -u}, {-u, -w}, {-u, w}, {-w, u}};
    e1 = offsets[octant][0];
    e2 = offsets[octant][1];
}

} // namespace

// The outputs are untouched until `buildParts` runs, so earlier failures leave them as they were.
// The crossing points are written on success only and may be null if not wanted.
int splitBoundaryByLine(const TCoord3& point, const double* azimuth, const TBoundary& boundary,
                        TBoundary& firstPart, TBoundary& secondPart, TCoord3* firstCrossing,
                        TCoord3* secondCrossing) {
    ZEM_GUARD_NOT_NULL(azimuth, kCutFailed);
    if (!std::isfinite(*azimuth) || boundary.empty()) {
        return boundary.empty() ? kCutTooFewCrossings : kCutFailed;
    }
    if (detail::holdsUnplacedArc(boundary)) {
        return kCutFailed;
    }
    // The search needs pieces by index and the one before each, and the crossings keep these
    // indices up to `buildParts`.
    const std::vector<TAreaSegment> pieces(boundary.begin(), boundary.end());
    CrossingSearch search(pieces, point, *azimuth);
    const int searched = search.run();
    if (searched != 0) {
        return searched;
    }
    if (search.x1.segment == kNoPiece || search.x2.segment == kNoPiece) {
        return kCutTooFewCrossings;
    }
    // A crossing at a vertex is the vertex itself, so that no sliver piece arises.
    for (Crossing* x : {&search.x1, &search.x2}) {
        if (detail::isSameVertex(x->point, pieces[x->segment].start)) {
            x->point = pieces[x->segment].start;
        }
    }
    const int valid = validate(search.x1, search.x2, pieces, boundary, point, *azimuth);
    if (valid != 0) {
        return valid;
    }
    // Must follow the snapping and `validate`: the parts are built on the assumption that the
    // chord is a real cut.
    const int built = buildParts(search.x1, search.x2, pieces, firstPart, secondPart);
    if (built != kCutSuccess) {
        return built;
    }
    if (firstCrossing != nullptr) {
        *firstCrossing = search.x1.point;
    }
    if (secondCrossing != nullptr) {
        *secondCrossing = search.x2.point;
    }
    return kCutSuccess;
}

bool checkPointInsideBoundary(const TCoord3& point, const TBoundary& boundary,
                              bool onBoundaryCounts) {
    if (boundary.empty() || detail::holdsUnplacedArc(boundary)) {
        return false;
    }
    const std::vector<TAreaSegment> pieces(boundary.begin(), boundary.end());
    double minNorth = pieces.front().start.x;
    double maxNorth = minNorth;
    double minEast = pieces.front().start.y;
    double maxEast = minEast;
    double largestRadius = 0.0;
    std::vector<double> angles;
    angles.reserve(pieces.size());
    for (const TAreaSegment& s : pieces) {
        // A point on a piece has no side, so the caller's choice is returned before any ray is
        // cast.
        if (s.containsPoint(point)) {
            return onBoundaryCounts;
        }
        minNorth = std::min(minNorth, s.start.x);
        maxNorth = std::max(maxNorth, s.start.x);
        minEast = std::min(minEast, s.start.y);
        maxEast = std::max(maxEast, s.start.y);
        if (s.isArc()) {
            largestRadius = std::max(largestRadius, std::abs(s.radiusOrDirection));
        }
        const double d1 = s.start.x - point.x;
        const double d2 = s.start.y - point.y;
        // Also keeps `pseudoAngle` from dividing zero by zero.
        if (std::abs(d1) <= kVertexPseudoAngle && std::abs(d2) <= kVertexPseudoAngle) {
            return onBoundaryCounts;
        }
        angles.push_back(pseudoAngle(d1, d2));
    }
    // Has to come before the sort, since NaN angles have no order and `std::sort` needs one.
    if (!std::all_of(pieces.begin(), pieces.end(), hasFinitePlan)) {
        return false;
    }
    // The box covers the vertices only. An arc can bulge past it by up to its diameter on either
    // side, hence four radii, and the doubling leaves room to spare.
    const double rayLength =
        2.0 * ((maxNorth - minNorth) + (maxEast - minEast) + 4.0 * largestRadius);
    if (!(rayLength > 0.0)) {
        return false;
    }
    std::sort(angles.begin(), angles.end());
    // The gap across the turn from 8 back to 0 is tried first, then those between neighbours. For
    // angles 1, 3 and 7 it is 1 + 8 - 7 = 2, but 3 to 7 is wider, so the ray goes out at 5. A
    // single angle gives a gap of 8 and the opposite direction.
    double gap = angles.front() + kPseudoAngleTurn - angles.back();
    double bisector = angles.back() + gap / 2.0;
    if (bisector >= kPseudoAngleTurn) {
        bisector -= kPseudoAngleTurn;
    }
    for (std::size_t i = angles.size() - 1; i >= 1; --i) {
        const double candidate = angles[i] - angles[i - 1];
        if (candidate > gap) {
            gap = candidate;
            bisector = angles[i] - candidate / 2.0;
        }
    }
    double e1 = 0.0;
    double e2 = 0.0;
    offsetAtPseudoAngle(bisector, rayLength, e1, e2);
    const TCoord3 far(point.x + e1, point.y + e2);
    double direction = 0.0;
    if (!calcDirection2D(point, far, direction)) {
        return false;
    }
    // The widest gap keeps the ray away from the vertices; the count itself rests on exact signs,
    // so that a point that no piece holds gets its true side whatever the ray meets.
    return detail::crossesAnOddNumberOfTimes(pieces, point, far);
}

bool pointOnArcForSegmentArea(const TAreaSegment& arc, const double& area, TCoord3& point) {
    const double r = arc.radiusOrDirection;
    // Written with negations so that a NaN area is refused as well. The upper limit is the whole
    // circle, not this arc's own segment, so the point found can lie past the arc's end.
    if (!(area >= 0.0) || !(area <= kPi * r * r) || detail::isUnplacedArc(arc)) {
        return false;
    }
    double phi = 0.0;
    // A segment with central angle phi has the area r²/2 · (phi - sin phi), so the value passed is
    // phi - sin phi. For r = 10 and area 28.54 it is 0.5708, which belongs to a quarter turn.
    if (!detail::angleFromSegmentArea(phi, -1.0, 2.0 * area / (r * r))) {
        return false;
    }
    double a = 0.0;
    if (!calcDirection2D(arc.centre, arc.start, a)) {
        return false;
    }
    // Azimuths grow clockwise, so a counter-clockwise arc moves to smaller ones.
    const double b = isCcw(arc) ? a - phi : a + phi;
    double north = 0.0;
    double east = 0.0;
    (void)PolarPointRadians(arc.centre.y, arc.centre.x, b, r, east, north);
    // Only the plan coordinates are set; the height in `point` stays as the caller had it.
    point.x = north;
    point.y = east;
    return true;
}

bool findNeighbourSegment(const TBoundary& boundary, const TCoord3& vertex, bool clockwise,
                          TCoord3& neighbour) {
    // When the wanted sense is the boundary's own, the neighbour is the end of the piece starting
    // at the vertex; otherwise it is the start of the piece ending there. The first match wins,
    // and `neighbour` is left unchanged if none is found.
    const bool agree = boundaryOrientation(boundary) == clockwise;
    for (const TAreaSegment& s : boundary) {
        if (agree ? detail::isSameVertex(s.start, vertex) : detail::isSameVertex(s.end, vertex)) {
            neighbour = agree ? s.end : s.start;
            return true;
        }
    }
    return false;
}

} // namespace zem_math
