/*
 * Appends chainage-and-height samples to a polyline from a table of station and value rows, either
 * as a sampled profile shifted along its normals or as a vertical alignment whose heights get the
 * interpolated row values added. For the shift, neighbouring rows form intervals, and small
 * helpers emit the start, the inner vertices and the end of an interval, with one function working
 * out the joint between two segments. Intervals have to be processed in ascending order, because
 * the sample at a shared station is left to the later interval and the last offset travels along
 * in `carried`. For the alignment, a single walker moves forward through the rows.
 */
#include <zemmath/alignments/interfaces/vertical_alignment_base.h>
#include <zemmath/foundation/angles/plane_angle.h>
#include <zemmath/foundation/plane/line_equation.h>
#include <zemmath/foundation/scalar/algebra.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/stationing/sampling/alignment_profile_polyline.h>
#include <zemmath/stationing/sampling/offset_profiles.h>
#include <zemmath/stationing/walkers/element_walker.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace zem_math {
namespace {

/// A row station within this of -1.0 stands for the end.
constexpr double kEndSentinel = -1.0;
/// Stations within this are the last station of the source.
constexpr double kSameStation = kZeroTolerance;
/// A mitre is used only this close to the offset end, in offsets.
constexpr double kMitreMin = 0.5;
constexpr double kMitreMax = 1.5;

bool isEndSentinel(double station) {
    return std::abs(station - kEndSentinel) <= kDoubleEpsilon;
}

/// The rows with the end sentinel of any row after the first replaced by `end`.
std::vector<StationValuePair> withEnd(const std::vector<StationValuePair>& rows, double end) {
    std::vector<StationValuePair> resolved = rows;
    // Starting at 1 lets a first row at -1.0 keep that as a real chainage. A later row cannot name
    // chainage -1.0 itself.
    for (std::size_t i = 1; i < resolved.size(); ++i) {
        if (isEndSentinel(resolved[i].station)) {
            resolved[i].station = end;
        }
    }
    return resolved;
}

double blend(double x, double y, double t) {
    // This form gives exactly `x` at t = 0 and exactly `y` at t = 1 for finite values. Nothing
    // clamps t, so a value outside 0 to 1 extrapolates.
    return (1.0 - t) * x + t * y;
}

/// `point` moved by `offset` at right angles to the direction from `from` to `to`.
C2DPoint movedPerpendicular(const C2DPoint& point, double offset, const C2DPoint& from,
                            const C2DPoint& to) {
    CPlaneAngle direction;
    direction.setByPoints(from, to);
    return direction.getOffsetPoint(offset, point);
}

/// The end `e` of the segment `p`-`q` moved by `offset` along the segment's normal.
C2DPoint offsetEnd(const C2DPoint& p, const C2DPoint& q, const C2DPoint& e, double offset) {
    const C2DPoint d = q - p;
    const double length = d.getLength();
    // The segment direction turned a quarter turn anticlockwise: d = (3, 4) has length 5 and gives
    // (-0.8, 0.6). For a segment towards larger chainages the height part is positive, so a
    // positive offset goes up. `p` and `q` must differ, since the length is a divisor; the caller
    // tests this with isEqualMM first.
    const C2DPoint normal(-d.y / length, d.x / length);
    return e + normal * offset;
}

C2DPoint pointOf(const StationAndValue& value) {
    return {value.chainage, value.value};
}

void addPoint(CAlntProfilePolyLine& output, const C2DPoint& point) {
    output.add(StationAndValue(point.x, point.y), false);
}

/// The source values of one interval with the offsets that belong to their stations.
class OffsetInterval {
public:
    OffsetInterval(const CAlntProfilePolyLine& profile, double start, double end,
                   double startOffset, double endOffset)
        : source(profile), a(start), b(end), offA(startOffset), offB(endOffset) {}

    [[nodiscard]] C2DPoint vertex(std::int32_t i) const { return pointOf(source.getVertex(i)); }
    // With a = 100, b = 200 and offsets 1 and 3, station 150 gives 2. An interval of zero length
    // yields the start offset instead of dividing by zero.
    [[nodiscard]] double offsetAt(double station) const {
        const double length = b - a;
        return length == 0.0 ? offA : blend(offA, offB, (station - a) / length);
    }
    [[nodiscard]] double offsetOf(std::int32_t i) const { return offsetAt(vertex(i).x); }
    [[nodiscard]] bool isMitred(std::int32_t i) const { return source.isBoundaryIndex(i); }

private:
    // Held by reference, so the polyline has to outlive this object.
    const CAlntProfilePolyLine& source;
    double a;
    double b;
    double offA;
    double offB;
};

} // namespace

// `p2` is moved by `o2` in each branch. `o1` and `o3` matter only for the mitre, where they tilt
// the two offset segments that are intersected.
C2DPoint OffsetPolyLineVertex(const C2DPoint& p1, const C2DPoint& p2, const C2DPoint& p3, double o1,
                              double o2, double o3, bool mitre) {
    const bool firstEqual = p1.isEqualMM(p2);
    const bool secondEqual = p2.isEqualMM(p3);
    // Neither segment is long enough to give a direction here, so the line from p1 to p3 supplies
    // it.
    if (firstEqual && secondEqual) {
        return movedPerpendicular(p2, o2, p1, p3);
    }
    if (mitre && !firstEqual && !secondEqual) {
        // About p2, so that the intersection keeps its digits.
        const C2DPoint origin(0.0, 0.0);
        const C2DPoint r1 = p1 - p2;
        const C2DPoint r3 = p3 - p2;
        const C2DPoint q1 = offsetEnd(r1, origin, r1, o1);
        const C2DPoint q2 = offsetEnd(r1, origin, origin, o2);
        const C2DPoint q3 = offsetEnd(origin, r3, origin, o2);
        const C2DPoint q4 = offsetEnd(origin, r3, r3, o3);
        // The two offset ends meet when the segments run nearly straight on or the offset is close
        // to zero. The lines could then be almost parallel and their crossing badly determined, so
        // this test comes before the intersection.
        if (q2.isEqualMM(q3)) {
            return p2 + q2;
        }
        C2DPoint crossing;
        if (C2DLineEquation(q1, q2).intersect(C2DLineEquation(q3, q4), crossing)) {
            const double distance = C2DPoint::getDistance(q2, crossing);
            // With equal offsets the distance is the offset times the tangent of half the bend. A
            // right-angled bend gives 1.0 offsets and is accepted; a bend of 20 degrees gives
            // about 0.18 and falls through to the midpoint. The band admits bends of roughly 53 to
            // 113 degrees.
            if (distance >= kMitreMin * std::abs(o2) && distance <= kMitreMax * std::abs(o2)) {
                return p2 + crossing;
            }
        }
        // Also reached when the lines do not intersect. The midpoint lies slightly nearer to p2
        // than the offset: about 0.985 offsets for a 20 degree bend.
        return p2 + (q2 + q3) * 0.5;
    }
    // When p1 coincides with p2 there is no incoming direction, so the outgoing segment is used.
    return firstEqual ? movedPerpendicular(p2, o2, p2, p3) : movedPerpendicular(p2, o2, p1, p2);
}

namespace {

/// One interval of `AddOffsetSamples`: its ends A and B on the source, their offsets, and the
/// source vertices inside it, `iA` to `iB`, `inside` of them.
struct OffsetSpan {
    const OffsetInterval& interval;
    C2DPoint pA;
    C2DPoint pB;
    double offA;
    double offB;
    std::int32_t iA;
    std::int32_t iB;
    // When this is 0, `iA` and `iB` do not form a range: an interval lying between vertices 4 and
    // 5 has `iA` 5 and `iB` 4.
    std::int32_t inside;
};

/// The sample at A: joined to the vertex before when samples came before, else straight above A.
void addStartSample(const OffsetSpan& s, bool emittedBefore, CAlntProfilePolyLine& output,
                    double& carried) {
    const OffsetInterval& interval = s.interval;
    if (emittedBefore) {
        std::int32_t before = std::max(0, s.iA - 1);
        // An interval often starts on a source vertex, which then equals A and gives no incoming
        // direction. Stepping back once more finds one: with `iA` 5 and vertex 4 at A, vertex 3 is
        // used. Index 0 is the floor.
        if (interval.vertex(before).isEqualMM(s.pA) && before > 0) {
            --before;
        }
        const C2DPoint next = s.inside > 0 ? interval.vertex(s.iA) : s.pB;
        addPoint(output, OffsetPolyLineVertex(interval.vertex(before), s.pA, next, carried, s.offA,
                                              interval.offsetAt(next.x), interval.isMitred(s.iA)));
    } else {
        addPoint(output, C2DPoint(s.pA.x, s.pA.y + s.offA));
    }
    // Set after the joint above has used the offset carried over from the previous interval.
    carried = s.offA;
}

/// The sample of the one source vertex inside the interval; at B only when nothing follows.
void addLoneVertex(const OffsetSpan& s, bool moreFollow, CAlntProfilePolyLine& output,
                   double& carried) {
    const OffsetInterval& interval = s.interval;
    const C2DPoint v = interval.vertex(s.iA);
    if (v.isEqualMM(s.pB)) {
        // A vertex at B is shared with the next interval, whose start sample will represent it;
        // adding it here too would duplicate it.
        if (!moreFollow) {
            addPoint(output, movedPerpendicular(v, s.offB, s.pA, v));
            carried = s.offB;
        }
    } else if (!v.isEqualMM(s.pA)) {
        // Reached only for a vertex clear of both ends, because one at A is already covered by the
        // start sample.
        addPoint(output, OffsetPolyLineVertex(s.pA, v, s.pB, s.offA, interval.offsetOf(s.iA),
                                              s.offB, interval.isMitred(s.iA)));
        carried = interval.offsetOf(s.iA);
    }
}

/// The samples of two or more source vertices inside the interval; the last one at B only when
/// nothing follows.
void addInsideVertices(const OffsetSpan& s, bool moreFollow, CAlntProfilePolyLine& output,
                       double& carried) {
    const OffsetInterval& interval = s.interval;
    const std::int32_t iA = s.iA;
    const std::int32_t iB = s.iB;
    if (!interval.vertex(iA).isEqualMM(s.pA)) {
        addPoint(output, OffsetPolyLineVertex(s.pA, interval.vertex(iA), interval.vertex(iA + 1),
                                              s.offA, interval.offsetOf(iA),
                                              interval.offsetOf(iA + 1), interval.isMitred(iA)));
        carried = interval.offsetOf(iA);
    }
    // Both neighbours of these vertices are source vertices too. With `iA` 3 and `iB` 6 the loop
    // handles 4 and 5; with `iA` 3 and `iB` 4 it does nothing. The first and last vertices are
    // handled apart because A or B is their neighbour.
    for (std::int32_t k = iA + 1; k < iB; ++k) {
        addPoint(output, OffsetPolyLineVertex(interval.vertex(k - 1), interval.vertex(k),
                                              interval.vertex(k + 1), interval.offsetOf(k - 1),
                                              interval.offsetOf(k), interval.offsetOf(k + 1),
                                              interval.isMitred(k)));
        carried = interval.offsetOf(k);
    }
    const C2DPoint v = interval.vertex(iB);
    if (v.isEqualMM(s.pB)) {
        if (!moreFollow) {
            addPoint(output, movedPerpendicular(v, s.offB, interval.vertex(iB - 1), v));
            carried = s.offB;
        }
    } else {
        addPoint(output,
                 OffsetPolyLineVertex(interval.vertex(iB - 1), v, s.pB, interval.offsetOf(iB - 1),
                                      interval.offsetOf(iB), s.offB, interval.isMitred(iB)));
        carried = interval.offsetOf(iB);
    }
}

/// The closing sample at B, unless the last sample already lies there.
void addEndSample(const OffsetSpan& s, CAlntProfilePolyLine& output, double& carried) {
    // The last vertex inside, or A when there is none. If it coincides with B, the sample there
    // has already been added.
    const C2DPoint p = s.inside > 0 ? s.interval.vertex(s.iB) : s.pA;
    if (p.isEqualMM(s.pB)) {
        return;
    }
    addPoint(output, movedPerpendicular(s.pB, s.offB, p, s.pB));
    carried = s.offB;
}

} // namespace

bool AddOffsetSamples(const CAlntProfilePolyLine& source, CAlntProfilePolyLine& output, double a,
                      double b, double offA, double offB, double& carried, bool emittedBefore,
                      bool moreFollow) {
    const std::int32_t n = source.count();
    if (n < 2) {
        return false;
    }
    const double last = source.getVertex(n - 1).chainage;
    // `offB` is not recomputed when `b` is pulled back. With offset 0 at station 0, offset 2 at
    // station 200 and a source ending at 100, the full 2 applies at 100.
    if (isEndSentinel(b) || b > last) {
        b = last;
    }
    // Written as a negation so that a NaN station is rejected as well.
    if (!(a < last)) {
        return false;
    }
    double heightA = 0.0;
    double heightB = 0.0;
    // Both heights are read before the first sample is added, so a failure leaves `output` and
    // `carried` untouched.
    if (!source.getHeightAtStation(a, heightA, 0) || !source.getHeightAtStation(b, heightB, 0)) {
        return false;
    }
    const OffsetInterval interval(source, a, b, offA, offB);
    const std::int32_t iA = source.getNextIndex(a);
    // The source vertices inside the interval are iA .. iEnd - 1; there may be one alone.
    std::int32_t iEnd = n;
    // An interval ending at the last station takes in the final vertex, so `iEnd` stays at n. A
    // negative result from the lookup is treated the same way.
    if (std::abs(b - last) > kSameStation) {
        const std::int32_t after = source.getNextIndex(b);
        iEnd = after < 0 ? n : after;
    }
    const std::int32_t inside = iA < 0 ? 0 : std::max(0, iEnd - iA);
    const OffsetSpan span{
        interval, C2DPoint(a, heightA), C2DPoint(b, heightB), offA, offB, iA, iEnd - 1, inside};

    // Has to run first: it reads `carried` from the previous interval before the vertex helpers
    // overwrite it.
    addStartSample(span, emittedBefore, output, carried);
    if (inside == 1) {
        addLoneVertex(span, moreFollow, output, carried);
    } else if (inside > 1) {
        addInsideVertices(span, moreFollow, output, carried);
    }
    if (!moreFollow) {
        addEndSample(span, output, carried);
    }
    return true;
}

bool VertOffsetPolyLine(const CAlntProfilePolyLine& source, CAlntProfilePolyLine& output,
                        const std::vector<StationValuePair>& table) {
    const std::int32_t n = source.count();
    if (n < 2) {
        return false;
    }
    if (table.size() < 2) {
        return true;
    }
    const double first = source.getVertex(0).chainage;
    const double last = source.getVertex(n - 1).chainage;
    const std::vector<StationValuePair> rows = withEnd(table, last);
    const std::size_t m = rows.size();
    double carried = 0.0;
    for (std::size_t i = 0; i + 1 < m; ++i) {
        double a = rows[i].station;
        double offA = rows[i].value;
        if (a < first) {
            const double span = rows[i + 1].station - rows[i].station;
            // The offset is interpolated at the source's start: rows (0, 1) and (100, 3) with a
            // source starting at 50 give t = 0.5 and an offset of 2. Two rows at one station keep
            // the earlier row's value.
            const double t = span != 0.0 ? (first - rows[i].station) / span : 0.0;
            offA = blend(rows[i].value, rows[i + 1].value, t);
            a = first;
        }
        const bool emittedBefore = i > 0;
        // The interval that reaches the end of the source closes the polyline, and any later rows
        // are ignored.
        if (rows[i + 1].station >= last) {
            return AddOffsetSamples(source, output, a, rows[i + 1].station, offA, rows[i + 1].value,
                                    carried, emittedBefore, false);
        }
        // The last argument is false only for the final pair of rows: with four rows that is i =
        // 2. A failure here leaves the samples of earlier intervals in `output`.
        if (!AddOffsetSamples(source, output, a, rows[i + 1].station, offA, rows[i + 1].value,
                              carried, emittedBefore, i + 2 != m)) {
            return false;
        }
    }
    return true;
}

bool VertPolyLineAtStations(const CVertAlntBase& vertical, CAlntProfilePolyLine& output,
                            const std::vector<StationValuePair>& table, double tolerance) {
    CVertAlntElemWalker walker(&vertical);
    if (!walker.isValid()) {
        return false;
    }
    // Tested after the walker, so an invalid walker gives false even for an empty table.
    if (table.size() < 2) {
        return true;
    }
    double end = 0.0;
    // Without an end chainage the profile counts as ending at its start, and sentinel rows resolve
    // to that station.
    if (!vertical.getEndChainage(end)) {
        end = vertical.getStartChainage();
    }
    const std::vector<StationValuePair> rows = withEnd(table, end);
    bool hasPrevious = false;
    double previous = 0.0;
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        const StationValuePair& row = rows[i];
        const StationValuePair& next = rows[i + 1];
        while (walker.getStation() < row.station) {
            const double before = walker.getStation();
            hasPrevious = true;
            previous = before;
            // Each advance must strictly increase the station, otherwise this loop would not
            // terminate.
            if (!walker.advance(row.station - before) || !(walker.getStation() > before)) {
                return false;
            }
        }
        double height = 0.0;
        // Tolerance steps are not cut at row stations. If the samples fall at 48 and 53, a row at
        // 50 is caught here, ahead of the sample at 53, which the loop below adds.
        if (hasPrevious && previous < row.station && row.station < walker.getStation() &&
            vertical.getHeightAtChainageExtrapolated(row.station, height)) {
            output.add(StationAndValue(row.station, row.value + height), true);
        }
        const void* lastElement = nullptr;
        double lastStation = 0.0;
        while (walker.getStation() < next.station) {
            const double s = walker.getStation();
            if (walker.getElement() == lastElement && !(s > lastStation)) {
                return false; // a step that does not move on would repeat for ever
            }
            lastElement = walker.getElement();
            lastStation = s;
            // Where a new element begins at the station just sampled, the second value is dropped,
            // so the first one stays.
            if (!(hasPrevious && std::abs(s - previous) <= kDoubleEpsilon)) {
                double value = 0.0;
                // Rows (100, 0.2) and (200, 0.4) give 0.3 at station 150, which is added to the
                // height there.
                InterpolateLinear(row.value, row.station, next.value, next.station, s, value);
                if (!GetWalkerHeight(walker, height)) {
                    return false;
                }
                output.add(StationAndValue(s, height + value), false);
            }
            hasPrevious = true;
            previous = s;
            // Failing to step is not an error yet; the final return decides by whether the last
            // row or the profile's end was reached.
            if (!walker.advanceByTolerance(tolerance)) {
                break;
            }
        }
    }
    const StationValuePair& lastRow = rows.back();
    const bool tableEnded = walker.getStation() >= lastRow.station;
    double height = 0.0;
    if ((tableEnded || walker.hasReachedEnd()) &&
        !(hasPrevious && std::abs(lastRow.station - previous) <= kDoubleEpsilon) &&
        lastRow.station >= vertical.getStartChainage() && lastRow.station <= end &&
        vertical.getHeightAtChainage(lastRow.station, height)) {
        // The last row is on the profile: its value ends the string.
        output.add(StationAndValue(lastRow.station, lastRow.value + height), false);
    }
    return tableEnded || walker.hasReachedEnd();
}

} // namespace zem_math
