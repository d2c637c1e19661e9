/*
 * Rebuilds an alignment from coded point records, and checks whether the curves in a record list
 * can be tangent to the lines beside them. A conversion clears the alignment, takes the first
 * unbroken run of records with a plan position, tries the circle and parallelogram shapes and
 * otherwise walks the run, adding lines and curve groups. The plan element is appended first and
 * its grade after it, because the grade ends at the chainage the alignment has then reached. Some
 * arcs take their start direction from the element before, so the pieces must be added in record
 * order.
 */
#include <zemmath/alignments/containers/horizontal_and_vertical_alignment.h>
#include <zemmath/alignments/detail/long_element.h>
#include <zemmath/alignments/horizontal/arc_element.h>
#include <zemmath/alignments/records/detail/record_walk.h>
#include <zemmath/alignments/records/records_to_alignment.h>
#include <zemmath/alignments/vertical/vertical_element.h>
#include <zemmath/foundation/plane/arc_by_centre.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/segments/primitives/curve_definition.h>

#include <cmath>

namespace zem_math {

namespace {

using Code = TAlntPointRecord;

/// Plan and height tolerance of a closed figure's last point, metres.
constexpr double kClosingTolerance = 1e-4;
/// Tangent lengths may differ by this, in metres, for a tangent curve.
constexpr double kTangentLengthTolerance = 0.1;
/// Determinants and areas below this count as zero in the tangency check.
constexpr double kCollinear = 1e-5;

// NaN carries a missing height through the calls below until `appendVertGradeToPoint` puts 0 in
// its place.
double heightOf(const TCoord3& point) {
    return point.isZValid() ? point.getZ() : kNaN;
}

/// The first index from `start` on with a code, remembered, so that walking a list forward costs
/// a linear time in all.
class CodeCursor {
public:
    CodeCursor(const TAlntPointRecords& list, std::int32_t wanted) : records(list), code(wanted) {}

    // No record from `searchedFrom` up to `found` carries the code, so any start in that range has
    // the same answer. With the code on record 7 and a search from 2, starts 2 to 7 are answered
    // at once, while 1 or 8 scans again. After a search without a match, every later start is
    // answered at once too.
    std::uint32_t find(std::uint32_t start) {
        if (!(searchedFrom <= start && (found == kNoRecord || start <= found))) {
            searchedFrom = start;
            found = findRecordWithCode(records, code, start);
        }
        return found;
    }

private:
    // Held by reference: the list must outlive the cursor and stay unchanged, or the remembered
    // answer no longer fits.
    const TAlntPointRecords& records;
    std::int32_t code;
    // As the largest index, this makes the first search from a real index scan the list.
    std::uint32_t searchedFrom = kNoRecord;
    std::uint32_t found = kNoRecord;
};

/// One conversion: the records, the alignment and the options.
class Conversion {
public:
    Conversion(const TAlntPointRecords& list, CHorzAndVertAlnt& target, bool split, bool second)
        : records(list), alignment(target), count(static_cast<std::uint32_t>(list.size())),
          splitAtMidPoints(split), useSecondPoint(second), curveEnds(list, Code::kCodeCurveEnd),
          hiddens(list, Code::kCodeHidden) {}

    int run(bool closed);

private:
    TCoord3 pointOf(std::uint32_t index) const {
        return detail::getRecordPoint(records, index, useSecondPoint);
    }
    // The index is tested first because `getRecordPoint` needs one below the count. This lets
    // callers ask for a neighbour beyond the end, or for `kNoRecord`, and simply get false.
    bool planOf(std::uint32_t index, C2DPoint& plan) const {
        return index < count && pointOf(index).get2D(plan);
    }
    bool carries(std::uint32_t index, std::int32_t code) const {
        return index < count && records[index].hasCode(code);
    }
    bool anyCarries(std::int32_t code) const {
        return findRecordWithCode(records, code, 0) != kNoRecord;
    }

    bool appendVertGradeToPoint(double chainage, double height);
    void gradeToEnd(double height);
    bool appendLineToRecordPoint(const TCoord3& point);
    bool appendHiddenLineToRecordPoint(const TCoord3& point);
    bool appendArc(const CArcByCentre& arc);
    bool buildFromThreeRecords();
    bool fitClosedAlntFromRecords();
    bool fullCircle(const C2DPoint& centre, const C2DPoint& start, bool positive);
    bool lastTangent(CPlaneAngle& direction) const;
    int addCurveGroupFromRecords(std::uint32_t i, bool& endedAtMid, bool wrap);
    int addLongGroup(std::uint32_t i, std::uint32_t e, bool wrapping);
    /// The curve groups from the curve start `i` on, each from where the one before ended: the
    /// last record reached, 0 when a group wrapped to the first record, -1 when none is built.
    int addCurveGroupsFrom(std::uint32_t i, bool wrap);
    /// The lines and curve groups through records `first` to `last` - 1; false when a line
    /// cannot be appended.
    bool addPieces(std::uint32_t first, std::uint32_t last, bool wrap);
    /// A line back to record 0 unless the alignment ends there in plan and height; false when
    /// the end is unknown or the line cannot be appended.
    bool closeToFirstRecord();

    const TAlntPointRecords& records;
    CHorzAndVertAlnt& alignment;
    std::uint32_t count;
    bool splitAtMidPoints;
    bool useSecondPoint;
    CodeCursor curveEnds;
    CodeCursor hiddens;
};

// The grade runs on from the end of the last vertical element, or from chainage 0 and the start
// height when there is none. From an end at chainage 50 and height 10, a point at chainage 150 and
// height 12 gives a grade of 2 percent. A missing height counts as 0, a missing chainage is
// refused.
bool Conversion::appendVertGradeToPoint(double chainage, double height) {
    double fromChainage = 0.0;
    double fromHeight = alignment.getStartHeight();
    const CAlntVe* last = alignment.getLastVertElement();
    double lastEnd = 0.0;
    if (last != nullptr && last->getEndChainage(lastEnd)) {
        fromChainage = lastEnd;
        fromHeight = last->getEndHeight();
    }
    if (std::isnan(chainage)) {
        return false;
    }
    CVerticalElement grade;
    grade.setFromTwoPoints(fromChainage, fromHeight, chainage, std::isnan(height) ? 0.0 : height);
    return alignment.appendVertElement(grade);
}

/// A grade to `height` at the alignment's end, unless the end chainage is not a number.
void Conversion::gradeToEnd(double height) {
    // Whatever a failed read left in `end` is replaced by NaN. The result of the append is
    // dropped, so a missing grade does not undo the plan element.
    double end = kNaN;
    if (!alignment.getEndChainage(end)) {
        end = kNaN;
    }
    if (!std::isnan(end)) {
        appendVertGradeToPoint(end, height);
    }
}

bool Conversion::appendLineToRecordPoint(const TCoord3& point) {
    C2DPoint plan;
    // False concerns the plan alone: a record without a plan position or a line that cannot be
    // added. The grade's result is not passed on.
    if (!point.get2D(plan) || !appendLineToPoint(plan, alignment)) {
        return false;
    }
    double end = kNaN;
    if (!alignment.getEndChainage(end)) {
        end = kNaN;
    }
    appendVertGradeToPoint(end, heightOf(point));
    return true;
}

bool Conversion::appendHiddenLineToRecordPoint(const TCoord3& point) {
    C2DPoint plan;
    if (!point.get2D(plan) || !appendHiddenLineToPoint(plan, alignment)) {
        return false;
    }
    double end = kNaN;
    if (!alignment.getEndChainage(end)) {
        end = kNaN;
    }
    // Here, unlike for a visible line, a grade that cannot be appended makes the step fail.
    return appendVertGradeToPoint(end, heightOf(point));
}

bool Conversion::appendArc(const CArcByCentre& arc) {
    // The negated comparison refuses a radius that is NaN as well as one that is too large.
    if (!(arc.getRadius() <= kLargestCurveRadius)) {
        return false;
    }
    return alignment.appendElement(CAlntHeArc(arc));
}

bool Conversion::buildFromThreeRecords() {
    if (count != 3) {
        return false;
    }
    const TCoord3 p0 = pointOf(0);
    const TCoord3 p1 = pointOf(1);
    const TCoord3 p2 = pointOf(2);
    TCoord3 p3;
    // The fourth corner lies opposite the second record: (0, 0), (0, 10) and (5, 10) give (5, 0).
    // `run` has already placed the start on the first record, so four lines complete the figure.
    if (!TCoord3::getFourthVertex(p0, p1, p2, p3)) {
        return false;
    }
    return appendLineToRecordPoint(p1) && appendLineToRecordPoint(p2) &&
           appendLineToRecordPoint(p3) && appendLineToRecordPoint(p0);
}

bool Conversion::fullCircle(const C2DPoint& centre, const C2DPoint& start, bool positive) {
    // The height comes from the record on the circle; the centre's height is not used.
    const double startHeight = heightOf(pointOf(1));
    // `run` set the start point to record 0, which is the centre here, so it has to be moved onto
    // the circle before the element is appended.
    alignment.setStartPoint(start.x, start.y, startHeight);
    CAlntHeArc circle;
    circle.getCurve().setFullCircle(start, centre, positive);
    CPlaneAngle direction;
    circle.getCurve().getStartAzimuth(direction);
    circle.setStartAzimuth(direction.getDegrees());
    if (!alignment.appendElement(circle)) {
        return false;
    }
    // Start and end share one height, so the circle's profile is level.
    gradeToEnd(startHeight);
    return true;
}

bool Conversion::fitClosedAlntFromRecords() {
    if (records[0].hasCode(Code::kCodeCircleAbout) && count == 2) {
        C2DPoint centre;
        C2DPoint start;
        return planOf(0, centre) && planOf(1, start) && fullCircle(centre, start, true);
    }
    // The second record is the middle point and therefore goes last into `setByThreePointsC`.
    // Failing before the first arc is appended lets `run` treat the records as ordinary pieces
    // instead.
    C2DPoint q[3];
    if (count != 3 || !planOf(0, q[0]) || !planOf(1, q[1]) || !planOf(2, q[2])) {
        return false;
    }
    CArcByCentre through;
    if (!through.setByThreePointsC(q[0], q[2], q[1]) ||
        !(through.getRadius() <= kLargestCurveRadius)) {
        return false;
    }
    // Three arcs, 0 to 1, 1 to 2 and 2 to 0, share one centre and sense. Each record thus falls on
    // an element end, where the profile can take its height.
    for (std::uint32_t k = 0; k < 3; ++k) {
        const std::uint32_t to = (k + 1) % 3;
        CArcByCentre arc;
        if (!arc.setThreePoints(q[k], through.getCentre(), q[to], through.isPositive()) ||
            !appendArc(arc)) {
            return false;
        }
        gradeToEnd(heightOf(pointOf(to)));
    }
    return true;
}

/// The end direction of the last horizontal element longer than 1e-4 m, or of the last one when
/// none is longer.
bool Conversion::lastTangent(CPlaneAngle& direction) const {
    const std::uint32_t elements = alignment.getNumberOfElements();
    if (elements == 0) {
        return false;
    }
    // Counts down from the last element to 0 without the unsigned index passing below zero. The
    // first long element found settles the answer, even if it cannot give an azimuth.
    for (std::uint32_t k = elements; k-- > 0;) {
        double length = 0.0;
        const CHorzAlntElemBase* element = alignment.getElement(k);
        if (element->getHLengthInM(length) && !isZero(length, detail::kShortElement)) {
            return element->getEndAzimuth(direction);
        }
    }
    return alignment.getElement(elements - 1)->getEndAzimuth(direction);
}

// Builds the group that starts at record `i` and returns the record reached, or -1 when nothing
// was built. A result of 0 means that the group wrapped to the first record. `endedAtMid` tells
// the caller that one half of a split arc is in place and that the other half starts at a record
// without code 1.
int Conversion::addCurveGroupFromRecords(std::uint32_t i, bool& endedAtMid, bool wrap) {
    endedAtMid = false;
    // The search starts one record on, because record `i` may carry the end code of the group
    // before it.
    std::uint32_t e = i + 1 < count ? curveEnds.find(i + 1) : kNoRecord;
    const std::uint32_t h = hiddens.find(i);
    bool wrapping = false;
    // A hidden join inside the group breaks it, whereas one on the end record itself starts behind
    // the group and is allowed. With no hidden record at all, `h` is the largest index and the
    // comparison is false.
    if (e == kNoRecord || h < e) {
        // In a closed alignment a group without a later end may run over the last record to record
        // 0, if that record carries the end code.
        if (!(wrap && count >= 3 && records[0].hasCode(Code::kCodeCurveEnd))) {
            return -1;
        }
        wrapping = true;
        e = 0;
    }
    C2DPoint start;
    C2DPoint end;
    const bool usable = planOf(i, start) && planOf(e, end);
    // For five records and a wrapping group, a start at 4 makes a pair (4, 0) and a start at 3
    // makes a triple (3, 4, 0).
    const bool twoRecords = wrapping ? i == count - 1 : e == i + 1;
    const bool threeRecords = wrapping ? i + 2 == count : e == i + 2;
    if (!twoRecords && !threeRecords) {
        return usable ? addLongGroup(i, e, wrapping) : -1;
    }
    CArcByCentre arc;
    bool ok = usable;
    C2DPoint middle;
    if (twoRecords) {
        CPlaneAngle tangent;
        // Two points do not fix an arc, so a direction is needed. The end direction of what is
        // already built serves as the start tangent, unless nothing is built or a hidden join
        // leads to the start.
        if (alignment.getNumberOfElements() > 0 && !(i > 0 && carries(i - 1, Code::kCodeHidden))) {
            ok = ok && lastTangent(tangent) && arc.setByThreePointsA(start, end, tangent);
        } else {
            // The other choice is the end tangent, taken from the line to the record after the
            // group. Without such a record, or when that line is hidden, no arc can be made.
            if ((e >= count - 1 && !wrapping) || carries(e, Code::kCodeHidden)) {
                return -1;
            }
            C2DPoint next;
            ok = ok && planOf(e + 1, next) && tangent.setByPoints(end, next) &&
                 arc.setByThreePointsB(start, end, tangent);
        }
    } else {
        ok = ok && planOf(i + 1, middle) && arc.setByThreePointsC(start, end, middle);
        // Only the half up to the middle is added now. The caller then comes back with the middle
        // as `i`, which makes a two-record group whose tangent is the end of this half.
        if (ok && splitAtMidPoints) {
            CArcByCentre half;
            ok = half.setThreePoints(start, arc.getCentre(), middle, arc.isPositive());
            arc = half;
            e = i + 1;
            endedAtMid = true;
        }
    }
    if (!ok || !appendArc(arc)) {
        endedAtMid = false;
        return -1;
    }
    // An undivided arc can still give its middle record a height. This grade has to be added
    // before the one to the arc's end, since each grade starts where the last one stopped.
    if (threeRecords && !splitAtMidPoints) {
        const TCoord3 inner = pointOf(i + 1);
        double chainage = 0.0;
        double offset = 0.0;
        // The new arc is the last element and holds the point at offset 0, so it is the answer
        // of the whole alignment's projection too.
        if (inner.isZValid() &&
            (alignment.getLastElement()->getChainageOffset(middle.x, middle.y, chainage, offset) ||
             alignment.FindChainageOffset(middle.x, middle.y, chainage, offset, nullptr,
                                          nullptr))) {
            appendVertGradeToPoint(chainage, inner.getZ());
        }
    }
    // After a split `e` is the middle record, so its height is the one used.
    gradeToEnd(heightOf(pointOf(e)));
    return static_cast<int>(e);
}

// Handles groups of four records or more. The first three fix one arc, and each further record
// adds an arc that leaves the previous one along its end tangent: records 4 to 8 give an arc
// through 4, 5 and 6, then arcs from 6 to 7 and 7 to 8. The result may be a record before `e` when
// the chain stops early.
int Conversion::addLongGroup(std::uint32_t i, std::uint32_t e, bool wrapping) {
    C2DPoint start;
    C2DPoint first;
    C2DPoint second;
    CArcByCentre arc;
    if (!planOf(i, start) || !planOf(i + 1, first) || !planOf(i + 2, second) ||
        !arc.setByThreePointsC(start, second, first)) {
        return -1;
    }
    bool appended = false;
    CArcByCentre last = arc;
    // Splitting at the second record gives that record's height a place in the profile. Both parts
    // share centre and sense, so the tangent that the next arc continues is unaffected.
    if (splitAtMidPoints) {
        CArcByCentre one;
        CArcByCentre two;
        appended =
            one.setThreePoints(start, arc.getCentre(), first, arc.isPositive()) && appendArc(one);
        if (appended) {
            gradeToEnd(heightOf(pointOf(i + 1)));
        }
        appended = appended &&
                   two.setThreePoints(first, arc.getCentre(), second, arc.isPositive()) &&
                   appendArc(two);
        last = two;
    } else {
        appended = appendArc(arc);
    }
    if (!appended) {
        return -1;
    }
    gradeToEnd(heightOf(pointOf(i + 2)));
    const bool sense = last.isPositive();
    C2DPoint from = second;
    // The loop has no condition of its own and ends at `e` or at a record it cannot reach. In a
    // wrapping group `k` goes from the last record to 0, which is `e` there.
    for (std::uint32_t k = i + 3;; ++k) {
        if (k == count) {
            if (!wrapping) {
                return appended ? static_cast<int>(e) : -1;
            }
            k = 0;
        }
        CPlaneAngle tangent;
        last.getEndTangent(tangent);
        C2DPoint to;
        CArcByCentre next;
        // An arc that would turn the other way does not belong to the group. The group then ends
        // at the record before `k`, which for record 0 is the last one, and the caller goes on
        // from there.
        if (!planOf(k, to) || !next.setByThreePointsA(from, to, tangent) ||
            next.isPositive() != sense) {
            return k == 0 ? static_cast<int>(count) - 1 : static_cast<int>(k) - 1;
        }
        appended = appendArc(next);
        if (appended) {
            gradeToEnd(heightOf(pointOf(k)));
        }
        if (k == e) {
            return appended ? static_cast<int>(e) : -1;
        }
        last = next;
        from = to;
    }
}

int Conversion::addCurveGroupsFrom(std::uint32_t i, bool wrap) {
    int reached = -1;
    std::uint32_t j = i;
    bool fromMid = false;
    for (;;) {
        // A further group must begin with code 1 on the record where the last one ended; the
        // second half of a split arc is exempt. Each group ends beyond its start or wraps to 0, so
        // the loop comes to an end.
        if (!fromMid && !carries(j, Code::kCodeCurveStart)) {
            return reached;
        }
        bool endedAtMid = false;
        const int next = addCurveGroupFromRecords(j, endedAtMid, wrap);
        if (next < 0) {
            return reached;
        }
        reached = next;
        if (next == 0) {
            return reached;
        }
        j = static_cast<std::uint32_t>(next);
        fromMid = endedAtMid;
    }
}

bool Conversion::addPieces(std::uint32_t first, std::uint32_t last, bool wrap) {
    // The start point already stands on record `first`, so lines begin with the record after it.
    // Whether a line is hidden is written on the record it leaves, hence the look at `i - 1`.
    for (std::uint32_t i = first; i < last;) {
        if (i > first) {
            const bool ok = carries(i - 1, Code::kCodeHidden)
                                ? appendHiddenLineToRecordPoint(pointOf(i))
                                : appendLineToRecordPoint(pointOf(i));
            if (!ok) {
                return false;
            }
        }
        if (carries(i, Code::kCodeCurveStart)) {
            const int reached = addCurveGroupsFrom(i, wrap);
            if (reached > static_cast<int>(i)) {
                // The group has covered its records up to `reached`, so the next pass draws the
                // line from there to the record after it. If no group could be built, the walk
                // moves on by one and the records are joined by lines.
                i = static_cast<std::uint32_t>(reached) + 1;
                continue;
            }
            if (reached >= 0) {
                // A group that comes back to or before its start has wrapped: the walk ends.
                return true;
            }
        }
        ++i;
    }
    return true;
}

bool Conversion::closeToFirstRecord() {
    C2DPoint end;
    if (!alignment.getEndPoint(end.x, end.y)) {
        return false;
    }
    const TCoord3 origin = pointOf(0);
    double endHeight = 0.0;
    const bool closesInPlan = end.isEqual(origin.get2D(), kClosingTolerance);
    // A height missing on either side cannot prevent closing. An end that meets the first record
    // in plan but lies 0.5 m higher still takes the line path.
    const bool closesInHeight = !origin.isZValid() || !alignment.getEndHeight(endHeight) ||
                                std::abs(origin.getZ() - endHeight) <= kClosingTolerance;
    return (closesInPlan && closesInHeight) || appendLineToRecordPoint(origin);
}

int Conversion::run(bool closed) {
    alignment.removeAllElements();
    // `appendVertGradeToPoint` starts the first grade at chainage 0 and depends on this.
    alignment.setStartChainage(0.0);
    std::uint32_t first = 0;
    C2DPoint plan;
    // Records without a plan position are skipped at the front, and the run stops at the next such
    // record. If records 0 and 4 of six have none, `first` is 1, `last` is 4, and records 1 to 3
    // are converted.
    while (first < count && !planOf(first, plan)) {
        ++first;
    }
    std::uint32_t last = first;
    while (last < count && planOf(last, plan)) {
        ++last;
    }
    const bool allValid = first == 0 && last == count;
    // An empty list, or one without any plan position, counts as converted and leaves the
    // alignment without elements.
    if (last <= first) {
        return kRecordsConverted;
    }
    const TCoord3 start = pointOf(first);
    alignment.setStartPoint(start.X(), start.Y(), heightOf(start));

    bool wrap = false;
    // One hidden join anywhere rules out the circles, the parallelogram and closing, even when
    // `closed` is set.
    if (!anyCarries(Code::kCodeHidden)) {
        const bool circle =
            detail::isCircleAboutCentreRecords(records) || detail::isCircleThroughRecords(records);
        // If the circle cannot be fitted, the records go on to the tests and the walk below.
        if (circle && fitClosedAlntFromRecords()) {
            alignment.setClosed(true);
            return kRecordsConverted;
        }
        if (allValid && count == 3 && anyCarries(Code::kCodeParallelogram)) {
            alignment.setClosed(true);
            return buildFromThreeRecords() ? kRecordsConverted : kRecordsFailed;
        }
        // Closing leads back to record 0, so it needs a list in which every record has a plan
        // position.
        wrap = allValid && (closed || anyCarries(Code::kCodeClosed));
    }

    if (!addPieces(first, last, wrap) || (wrap && !closeToFirstRecord())) {
        return kRecordsFailed;
    }
    // Set after the pieces and the closing line have succeeded, so a failed conversion does not
    // reach it.
    alignment.setClosed(wrap);
    return kRecordsConverted;
}

} // namespace

namespace detail {

bool isCircleAboutCentreRecords(const TAlntPointRecords& records) {
    return records.size() == 2 && records[0].hasCode(Code::kCodeCircleAbout) &&
           findRecordWithCode(records, Code::kCodeHidden, 0) == kNoRecord;
}

bool isCircleThroughRecords(const TAlntPointRecords& records) {
    return records.size() == 3 && records[0].hasCode(Code::kCodeCircleThrough) &&
           findRecordWithCode(records, Code::kCodeHidden, 0) == kNoRecord;
}

} // namespace detail

int convertRecordsToAlnt(const TAlntPointRecords& records, CHorzAndVertAlnt& alignment, bool closed,
                         bool splitAtMidPoints, bool useSecondPoint) {
    return Conversion(records, alignment, splitAtMidPoints, useSecondPoint).run(closed);
}

// Returns 0 at the first curve found not to fit its neighbouring lines and 1 otherwise; curves
// that lack a neighbour or a plan position are passed over. It reads `point1` alone.
int isCurveTangencyValid(const TAlntPointRecords& records) {
    const std::size_t count = records.size();
    if (count < 3) {
        return 1;
    }
    const auto plan = [&records](std::size_t index, C2DPoint& out) {
        return records[index].point1.get2D(out);
    };
    // Stays at -1 until the first curve start and is 0 from then on, so an end code before any
    // start is ignored.
    int state = -1;
    std::size_t groupStart = 0;
    for (std::size_t cur = 0; cur + 1 < count; ++cur) {
        const std::size_t next = cur + 1;
        // The start is noted before the next record is tested for an end code, which lets a group
        // of just two records be checked.
        if (records[cur].hasCode(Code::kCodeCurveStart)) {
            groupStart = cur;
            if (state < 0) {
                ++state;
            }
        }
        C2DPoint r;
        C2DPoint n;
        if (!records[next].hasCode(Code::kCodeCurveEnd) || !plan(cur, r) || !plan(next, n) ||
            state != 0) {
            continue;
        }
        // The curve starts at its group's code-1 record, not at the last inner point.
        C2DPoint p;
        // `r` is read again, now from the group's start. A curve that starts at record 0 has no
        // line before it and is skipped.
        if (groupStart == 0 || !plan(groupStart, r) || !plan(groupStart - 1, p)) {
            continue;
        }
        if (records[groupStart - 1].hasCode(Code::kCodeCurveEnd)) {
            return 0;
        }
        C2DPoint q;
        if (next + 1 >= count || !plan(next + 1, q)) {
            continue;
        }
        if (records[next + 1].hasCode(Code::kCodeCurveStart)) {
            return 0;
        }
        // Near 0 when the lines P-R and N-Q are parallel, in which case there is no crossing to
        // compute.
        const double det = (n.y - q.y) * (p.x - r.x) - (n.x - q.x) * (p.y - r.y);
        if (std::abs(det) > kCollinear) {
            // Where the lines P-R and N-Q meet.
            const double t = ((n.y - q.y) * (n.x - r.x) - (n.x - q.x) * (n.y - r.y)) / det;
            const C2DPoint crossing = r + (p - r) * t;
            if (std::abs(C2DPoint::getDistance(crossing, r) - C2DPoint::getDistance(crossing, n)) >
                kTangentLengthTolerance) {
                return 0;
            }
            continue;
        }
        // Parallel lines pass only when N and Q both lie on the line through P and R, where the
        // two areas vanish.
        const double areaN = crossProduct(r - p, n - p);
        const double areaQ = crossProduct(r - p, q - p);
        if (!isZero(areaN, kCollinear) || !isZero(areaQ, kCollinear)) {
            return 0;
        }
    }
    return 1;
}

} // namespace zem_math
