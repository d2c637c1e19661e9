/*
 * Turns an alignment into coded point records, and builds parallel or raised copies of alignments.
 * The record writer walks the horizontal elements once, pushes a record for each end point and
 * reaches back to the record before it to mark where an arc begins. The offset builder finds the
 * corner between two neighbours, ends one piece there and starts the next from the same point. The
 * profile builder sets the raised start height first and then appends copies in order. Both
 * builders clear their target while the source is still to be read, so the public functions copy a
 * source that is also the target.
 */
#include <zemmath/alignments/containers/horizontal_and_vertical_alignment.h>
#include <zemmath/alignments/detail/long_element.h>
#include <zemmath/alignments/elements/element_types.h>
#include <zemmath/alignments/horizontal/arc_element.h>
#include <zemmath/alignments/horizontal/straight_element.h>
#include <zemmath/alignments/records/alignment_to_records.h>
#include <zemmath/alignments/vertical/two_part_vertical_element.h>
#include <zemmath/alignments/vertical/vertical_element_data.h>
#include <zemmath/alignments/vertical/vertical_straight_with_arc.h>
#include <zemmath/foundation/plane/arc_by_centre.h>
#include <zemmath/foundation/scalar/tolerance.h>

#include <cmath>
#include <memory>
#include <vector>

namespace zem_math {

namespace {

using Code = TAlntPointRecord;

/// Directions of two arcs that continue each other agree within this, in radians.
constexpr double kSameTangent = 1e-9;
/// ... and their signed radii within this, in metres.
constexpr double kSameRadius = 1e-6;
/// Points closer than this, in metres, coincide in the offset alignment.
constexpr double kSameRecordPoint = 1e-4;

// Puts `code` into the first field that holds 0. A code already present is not added twice, and a
// third code is dropped because a record has two fields. Where one arc ends and the next begins,
// the record gets 2 in `code1` when it is written and 1 in `code2` when the next arc is reached.
void addCode(TAlntPointRecord& record, std::int32_t code) {
    if (record.hasCode(code)) {
        return;
    }
    if (record.code1 == 0) {
        record.code1 = code;
    } else if (record.code2 == 0) {
        record.code2 = code;
    }
}

// Null and elements of another type both give null, so callers need one test. The type is compared
// before the cast.
const CAlntHeArc* arcOf(const CHorzAlntElemBase* element) {
    return element != nullptr && element->getType() == EAlntHeArc ? CAlntHeArc::castFrom(element)
                                                                  : nullptr;
}

/// The writing of one alignment as records.
class RecordWriter {
public:
    RecordWriter(TAlntPointRecords& out, const CHorzAndVertAlnt& source, bool heights)
        : records(out), alignment(source), withHeights(heights) {}

    bool run(bool closed, bool mergeArcs);

private:
    // Without heights the profile is not asked at all. On that path `height` keeps its value and
    // the result is false, so callers fall back to the height they already hold.
    bool profileHeight(double chainage, double& height) const {
        return withHeights && alignment.getHeightCodeAtChainage(chainage, height, nullptr);
    }
    bool continuesAsOneArc(std::uint32_t index) const;
    bool appendArcMidRecord(std::uint32_t index, const CAlntHe& element);

    TAlntPointRecords& records;
    const CHorzAndVertAlnt& alignment;
    bool withHeights;
};

// Asks whether element `index` and its successor can share one curve group. For the last element
// the index + 1 is asked for too, and a null answer counts as no continuation.
bool RecordWriter::continuesAsOneArc(std::uint32_t index) const {
    const CAlntHeArc* arc = arcOf(alignment.getElement(index));
    const CAlntHeArc* next = arcOf(alignment.getElement(index + 1));
    CPlaneAngle end;
    CPlaneAngle start;
    if (arc == nullptr || next == nullptr || !arc->getEndAzimuth(end) ||
        !next->getStartAzimuth(start)) {
        return false;
    }
    // Signed radii: a reverse curve is two groups.
    return end.isEqual(start, kSameTangent) &&
           std::abs(arc->getCurve().getRadius() - next->getCurve().getRadius()) <= kSameRadius;
}

// True also means that no middle record is needed, as for a straight; false makes the whole
// writing fail. It has to run before the arc's end record is pushed, so that the middle record
// lies between start and end.
bool RecordWriter::appendArcMidRecord(std::uint32_t index, const CAlntHe& element) {
    if (element.getType() == EAlntHeSegment) {
        return true;
    }
    const CAlntHeArc* arc = arcOf(&element);
    if (arc == nullptr || records.empty()) {
        return false;
    }
    // An arc that continues its predecessor's tangent is rebuilt from that tangent; the first
    // element has no predecessor to continue.
    if (!arc->isFirst() && index > 0) {
        return true;
    }
    CArcByCentre record;
    if (!arc->getArcByCentre(record)) {
        return false;
    }
    C2DPoint middle;
    record.getPointAt(middle);
    TAlntPointRecord written;
    written.point1 = TCoord3(middle);
    // This reference points into the vector, so it may be used only before the `push_back` below,
    // which can move the records.
    const TCoord3& last = records.back().point1;
    double height = 0.0;
    double start = 0.0;
    double length = 0.0;
    // The middle of the arc is half its length on from its start: an arc from chainage 100 with
    // length 40 asks the profile at 120. If any of the three reads fails, the height of the record
    // before is taken over.
    if (arc->getStartChainage(start) && arc->getHLengthInM(length) &&
        profileHeight(start + length / 2.0, height)) {
        written.point1 = TCoord3(middle, height);
    } else if (last.isZValid()) {
        written.point1 = TCoord3(middle, last.getZ());
    }
    records.push_back(written);
    return true;
}

bool RecordWriter::run(bool closed, bool mergeArcs) {
    records.clear();
    const std::uint32_t count = alignment.getNumberOfElements();
    const double startHeight = alignment.getStartHeight();
    CArcByCentre circle;
    // A full circle ends where it starts, so start and end records could not describe it. It is
    // written as centre and start point instead, and only when it is the sole element.
    const CAlntHeArc* only = count == 1 ? arcOf(alignment.getElement(0)) : nullptr;
    if (only != nullptr && only->getArcByCentre(circle) && circle.isFullCircle()) {
        records.emplace_back(Code::kCodeCircleAbout, 0, TCoord3(circle.getCentre(), startHeight));
        records.emplace_back(
            0, 0, TCoord3(alignment.getStartNorth(), alignment.getStartEast(), startHeight));
        return true;
    }
    // This record is written even for an alignment without elements, and it gives `records.back()`
    // in the loop something to refer to from the first pass on.
    records.emplace_back(closed ? Code::kCodeClosed : 0, 0,
                         TCoord3(alignment.getStartNorth(), alignment.getStartEast(), startHeight));
    // One record is reused for all end points. Its codes are reset on each pass but its height is
    // not: it begins at 0 and, where the profile gives no height, stays at the last one found.
    TAlntPointRecord working(0, 0, TCoord3(0.0, 0.0, 0.0));
    bool ok = true;
    bool merged = false;
    for (std::uint32_t i = 0; i < count && ok; ++i) {
        working.code1 = 0;
        working.code2 = 0;
        const CAlntHe* element = CAlntHe::castFrom(alignment.getElement(i));
        // The value -1 stands for a missing element or one that the cast refuses; `usable` tests
        // the pointer as well.
        const int type = element != nullptr ? element->getType() : -1;
        bool usable = element != nullptr && (type == EAlntHeSegment || type == EAlntHeArc);
        // An arc begins at the point that the previous record already holds, so the code goes
        // there. Later arcs of a merged group skip this.
        if (usable && type == EAlntHeArc && !merged) {
            addCode(records.back(), Code::kCodeCurveStart);
        }
        // Three tangent arcs of one radius with `mergeArcs` give a start record with code 1, two
        // plain records and an end record with code 2. No middle records are written for them,
        // since each arc is either merged with the one before or with the one after.
        const bool mergeNext = mergeArcs && type == EAlntHeArc && continuesAsOneArc(i);
        if (usable && !merged && !mergeNext) {
            usable = appendArcMidRecord(i, *element);
        }
        double north = 0.0;
        double east = 0.0;
        // The end point is read only for a usable element; a failure here ends the loop with the
        // earlier records kept.
        ok = usable && element->getEndPoint(north, east);
        if (ok) {
            working.point1.at(0) = north;
            working.point1.at(1) = east;
            double end = 0.0;
            double height = 0.0;
            if (element->getEndChainage(end) && profileHeight(end, height)) {
                working.point1.zRef() = height;
            }
            // While the next arc still belongs to the group, the end code is held back for that
            // arc's own end record.
            if (!mergeNext && type == EAlntHeArc) {
                addCode(working, Code::kCodeCurveEnd);
            }
            records.push_back(working);
        }
        merged = mergeNext;
    }
    return ok;
}

/// The indices of the elements longer than 1e-4 m, or of all when none is.
std::vector<std::uint32_t> longElements(const CHorzAlntBase& source) {
    // Collects positions rather than elements, so that neighbours in the list are the elements to
    // be joined, with tiny ones between them left out.
    std::vector<std::uint32_t> indices;
    const std::uint32_t count = source.getNumberOfElements();
    for (std::uint32_t i = 0; i < count; ++i) {
        double length = 0.0;
        const CHorzAlntElemBase* element = source.getElement(i);
        if (element != nullptr && element->getHLengthInM(length) &&
            !isZero(length, detail::kShortElement)) {
            indices.push_back(i);
        }
    }
    // Taking all elements here means that the list is empty only for a source without elements,
    // which `joinOffset` relies on.
    if (indices.empty()) {
        for (std::uint32_t i = 0; i < count; ++i) {
            indices.push_back(i);
        }
    }
    return indices;
}

/// Appends the offset copy of `element` from `from` to `to`.
bool appendOffsetElement(const CAlntHe& element, const C2DPoint& from, const C2DPoint& to,
                         CAlntH& target) {
    // A straight is fixed by its two corners, so the source element supplies nothing but its type.
    if (element.getType() == EAlntHeSegment) {
        CAlntHeSegment line;
        line.setFromTwoPoints(from, to);
        static_cast<void>(target.appendElement(line));
        return true;
    }
    const CAlntHeArc* arc = arcOf(&element);
    CArcByCentre record;
    if (arc == nullptr || !arc->getArcByCentre(record)) {
        return false;
    }
    // The offset arc keeps the centre and turning sense of the source; its radius follows from how
    // far the corner `from` lies from that centre.
    if (!from.isEqual(to, kSameRecordPoint)) {
        CArcByCentre offsetArc;
        return offsetArc.setThreePoints(from, record.getCentre(), to, record.isPositive()) &&
               target.appendElement(CAlntHeArc(offsetArc));
    }
    // Coinciding corners mean one of two things. An ordinary arc has shrunk to nothing and is left
    // out, which counts as success; a full circle has equal ends by nature and is built below.
    if (!record.isFullCircle()) {
        return true;
    }
    // Two equal points give no direction, so the circle is made from start and centre, and its
    // start azimuth is read from the curve and handed to the element.
    CAlntHeArc circle;
    circle.getCurve().setFullCircle(from, record.getCentre(), record.isPositive());
    CPlaneAngle direction;
    circle.getCurve().getStartAzimuth(direction);
    circle.setStartAzimuth(direction.getDegrees());
    return target.appendElement(circle);
}

bool joinOffset(const CHorzAlntBase& source, double offset, bool closed, CAlntH& target) {
    // Works on corners: the first is `origin`, and each pass finds the corner after `current`
    // before writing `current`. Until the target is cleared below, a false result leaves it as it
    // was.
    const std::vector<std::uint32_t> indices = longElements(source);
    const std::size_t count = indices.size();
    if (count == 0) {
        return false;
    }
    // `k` is a position in `indices`, not an element index of the source.
    const auto elementAt = [&source, &indices](std::size_t k) {
        return CAlntHe::castFrom(source.getElement(indices[k]));
    };
    const CAlntHe* first = elementAt(0);
    if (first == nullptr) {
        return false;
    }
    C2DPoint startPoint(source.getStartNorth(), source.getStartEast());
    if (closed) {
        C2DPoint end;
        if (!source.getEndPoint(end.x, end.y)) {
            return false;
        }
        // The wish to close is dropped when the ends do not meet. An end 0.00005 m from the start
        // counts as closed, one 0.01 m away is handled as an open alignment.
        closed = end.isEqual(startPoint, kSameRecordPoint);
    }
    const CAlntHe* last = elementAt(count - 1);
    // A closed figure of a single element, such as a full circle, takes the second branch and has
    // its start moved sideways. The loop then ends it at `origin` again, which leads to the circle
    // case in `appendOffsetElement`.
    C2DPoint origin;
    // A closed figure of two elements or more joins its last element to its first.
    if (closed && count >= 2 && last != nullptr) {
        if (!CAlntH::JoinHorzElements(*last, *first, offset, origin)) {
            return false;
        }
    } else if (!source.getPointAtChainageOffset(source.getStartChainage(), offset, origin.x,
                                                origin.y, nullptr)) {
        return false;
    }
    // The qualified operator resets the horizontal part alone, which matters when
    // `constructHorzVertJoined` passes its combined alignment here.
    target.CAlntH::operator=(CAlntH());
    target.setStartPoint(origin.x, origin.y);
    C2DPoint from = origin;
    const CAlntHe* current = first;
    // `k` is the successor of the element being written, so the pass with `k` equal to `count`
    // writes the last one and has no neighbour to join.
    for (std::size_t k = 1; k <= count; ++k) {
        const CAlntHe* next = nullptr;
        C2DPoint to;
        if (k < count) {
            next = elementAt(k);
            if (next == nullptr || !CAlntH::JoinHorzElements(*current, *next, offset, to)) {
                return false;
            }
        } else if (closed) {
            // Using the first corner itself, not a second computation of it, lets the figure close
            // without a rounding gap.
            to = origin;
        } else {
            double end = 0.0;
            if (!source.getEndChainage(end) ||
                !source.getPointAtChainageOffset(end, offset, to.x, to.y, nullptr)) {
                return false;
            }
        }
        if (!appendOffsetElement(*current, from, to, target)) {
            return false;
        }
        from = to;
        current = next;
    }
    return true;
}

/// A copy of `element` with its PVI raised by `shift`, for the elements that hold their PVI as an
/// absolute height; null when the clone cannot be made.
std::unique_ptr<CAlntVe> shiftedCopy(const CAlntVe& element, double shift) {
    // The clone belongs to the caller, so it is wrapped at once and freed on each way out.
    std::unique_ptr<CAlntVe> copy(element.clone());
    if (!copy) {
        return copy;
    }
    if (auto* twoPart = CVerticalLSElement::castFrom(copy.get())) {
        // The whole record is read, changed in its height and written back, so that its other
        // values survive. A PVI at 12.5 m with a shift of 0.5 m goes to 13.0 m.
        CVerticalElementData record;
        twoPart->getData(record);
        record.setHeight(record.height + shift);
        twoPart->setData(record, true);
    } else if (auto* withArc = CAlntVeLsWithArc::castFrom(copy.get())) {
        // Chainage and radius are passed back as they were; only the height moves.
        const StationAndValue pvi = withArc->getPviPoint();
        withArc->setFromPoint(pvi.chainage, pvi.value + shift, withArc->getRadius());
    }
    return copy;
}

bool shiftProfile(const CAlntV& source, double shift, CAlntV& target) {
    // The target is emptied before the source is read, so the two must be different objects here.
    // On failure the elements copied so far remain.
    target.removeAllElements();
    target.setStartHeight(source.getStartHeight() + shift);
    for (std::uint32_t i = 0; i < source.getNumberOfElements(); ++i) {
        const CAlntVe* element = source.getVertElement(i);
        const std::unique_ptr<CAlntVe> copy =
            element != nullptr ? shiftedCopy(*element, shift) : nullptr;
        if (!copy || !target.appendElement(*copy)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool convertAlntToRecords(TAlntPointRecords& records, const CHorzAndVertAlnt& alignment,
                          bool closed, bool withHeights, bool mergeArcs) {
    return RecordWriter(records, alignment, withHeights).run(closed, mergeArcs);
}

bool constructHorzJoined(const CHorzAlntBase& source, double offset, bool closed, CAlntH& target) {
    // The two parameters have different types, so the target is converted to the common base
    // before the addresses are compared.
    if (static_cast<const CHorzAlntBase*>(&target) == &source) {
        const CAlntH copy(target);
        return joinOffset(copy, offset, closed, target);
    }
    return joinOffset(source, offset, closed, target);
}

bool constructVertShifted(const CAlntV& source, double shift, CAlntV& target) {
    if (&source == &target) {
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): target clears the source
        const CAlntV copy(source);
        return shiftProfile(copy, shift, target);
    }
    return shiftProfile(source, shift, target);
}

bool constructHorzVertJoined(const CHorzAndVertAlnt& source, double offset, double shift,
                             bool closed, CHorzAndVertAlnt& target) {
    if (&source == &target) {
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): target clears the source
        const CHorzAndVertAlnt copy(source);
        // The copy is a different object from `target`, so this call goes past the check above and
        // does not recurse again.
        return constructHorzVertJoined(copy, offset, shift, closed, target);
    }
    if (!constructHorzJoined(source, offset, closed, target)) {
        return false;
    }
    // The raised profile is built aside first. If that fails, the target keeps its old profile,
    // though its horizontal part has already been replaced.
    CAlntV shifted;
    if (!shiftProfile(*source.getVertAlnt(), shift, shifted)) {
        return false;
    }
    // The target's profile starts afresh at the shifted start height, so that the copied grades
    // keep their heights.
    target.removeAllVertElements();
    target.getVertAlnt()->setStartHeight(source.getStartHeight() + shift);
    for (std::uint32_t i = 0; i < shifted.getNumberOfElements(); ++i) {
        const CAlntVe* element = shifted.getVertElement(i);
        if (element == nullptr || !target.appendVertElement(*element)) {
            return false;
        }
    }
    return true;
}

} // namespace zem_math
