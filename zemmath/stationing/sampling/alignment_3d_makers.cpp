/*
 * Fills a 3D polyline, held as a plan part and a profile part, from point records, alignments or
 * rows of stations. Point records become samples directly, with chainages summed from their plan
 * distances. makeConverted instead runs one walk along plan and profile together and hands every
 * sample to addPointWithHeight, which feeds both parts. The chord-tolerance forms sample each part
 * on its own, and the make forms leave the work to free functions. The filling methods first set
 * jointlySampled, which tells whether both parts were filled in one pass, and empty what they will
 * fill.
 */
#include <zemmath/alignments/containers/horizontal_and_vertical_alignment.h>
#include <zemmath/alignments/elements/element_types.h>
#include <zemmath/alignments/elements/horizontal_element_base.h>
#include <zemmath/alignments/elements/vertical_element_base.h>
#include <zemmath/alignments/horizontal/ip_element.h>
#include <zemmath/alignments/interfaces/horizontal_alignment_base.h>
#include <zemmath/alignments/interfaces/horizontal_and_vertical_alignment_base.h>
#include <zemmath/alignments/interfaces/vertical_alignment_base.h>
#include <zemmath/foundation/points/point_converter.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/stationing/sampling/alignment_3d_polyline.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace zem_math {
namespace {

/// Chainages within this distance of each other are one station of the common walk.
constexpr double kNear = kHalfMillimetre;

// The limit itself counts as near, and a NaN on either side is never near.
bool isNear(double a, double b) {
    return std::abs(a - b) <= kNear;
}

/// The plan distance between the plan parts of two masked points.
double planDistance(const TCoord3& a, const TCoord3& b) {
    // Heights are left out, so chainages grow by plan length alone: from (0, 0, 5) to (3, 4, 90)
    // this gives 5.
    return std::hypot(b.x - a.x, b.y - a.y);
}

/// Adds one record point to both parts at `station`.
bool addRecordPoint(CAlignment3DPolyLine& target, const TCoord3& point, double station,
                    const IPointConverter& converter, bool asBoundary) {
    const C2DPointAndStation sample(point.x, point.y, station);
    // An unset height travels as NaN, which addPointWithHeight turns into a point with a plan
    // position only.
    const double height = point.isZValid() ? point.z : kNaN;
    // Two variables are needed because addPointWithHeight takes each flag by reference and clears
    // it.
    bool horizontalBoundary = asBoundary;
    bool profileBoundary = asBoundary;
    return target.addPointWithHeight(sample, height, station, converter, horizontalBoundary,
                                     profileBoundary);
}

/// The walk of `CAlignment3DPolyLine::makeConverted`: the plan's chord steps, shortened to the
/// profile's steps, with a sample at every joint of either alignment.
class CommonStationWalk {
public:
    // The walk keeps references to the polyline, the plan and the converter, so all three must
    // outlive it. The profile may be null.
    CommonStationWalk(CAlignment3DPolyLine& output, const CHorzAlntBase& plan,
                      const CVertAlntBase* heights, double planTolerance, double heightTolerance,
                      const IPointConverter& pointConverter)
        : target(output), horizontal(plan), vertical(heights), horizontalTolerance(planTolerance),
          verticalTolerance(heightTolerance), converter(pointConverter) {}

    bool run() {
        hStart = horizontal.getStartChainage();
        // Without a profile the plan's start stands in for the profile's, so the cut at vStart in
        // walk finds nothing to shorten when the walk begins there.
        vStart = hStart;
        if (vertical != nullptr) {
            vStart = vertical->getStartChainage();
            if (!vertical->getEndChainage(vEnd)) {
                // A profile that cannot tell its end is taken to end at chainage 0, so stations
                // beyond that count as outside it and get extrapolated heights.
                vEnd = 0.0;
            }
        }
        h = horizontal.getFirstElement();
        // A plan without elements is a finished walk that places nothing, not a failure.
        if (h == nullptr) {
            return true;
        }
        if (!h->getStartChainage(s)) {
            return false;
        }
        // s must already hold the plan's start, because the profile's elements are compared with
        // it here.
        if (!startVertical()) {
            return false;
        }
        return walk();
    }

private:
    /// Puts the vertical walk on the first element that reaches the horizontal start.
    bool startVertical() {
        if (vertical == nullptr) {
            return true;
        }
        vCount = vertical->getElementCount();
        vIndex = 0;
        v = vCount > 0 ? vertical->getVertElement(0) : nullptr;
        // Only a profile that begins more than kNear before the plan has elements to skip. With
        // elements 0 to 60, 60 to 100 and 100 to 180 and a plan starting at 100, the first two are
        // passed and the walk begins on the third.
        if (v != nullptr && isLess(vStart, hStart, kNear)) {
            while (v != nullptr) {
                if (!loadVertical()) {
                    return false;
                }
                // Elements without length are passed too, so a height step met during this skip
                // adds no sample of its own.
                if (!(isNear(vE, s) || vE < s || isNear(vS, vE))) {
                    break;
                }
                // Kept as the height to use if the profile has a gap where the plan starts.
                height = v->getEndHeight();
                if (!moveVertical()) {
                    return false;
                }
            }
        }
        // This loads the first element when there was nothing to skip; after the loop it only
        // reads the same chainages again.
        return v == nullptr || loadVertical();
    }

    bool loadVertical() { return v->getStartChainage(vS) && v->getEndChainage(vE); }

    /// Moves to the next vertical element and reads its chainages; false when they are missing.
    bool moveVertical() {
        // Running past the last element leaves v null and still reports true, since the end of the
        // profile is not a failure.
        ++vIndex;
        v = vIndex < vCount ? vertical->getVertElement(vIndex) : nullptr;
        return v == nullptr || loadVertical();
    }

    /// Moves to the next horizontal element; `chainage` receives its start. False when the next
    /// element cannot give one; `h` is null when there is no next element.
    bool moveHorizontal(double& chainage) {
        // run takes the first element without an index, so hIndex 0 stands for it and the first
        // call here fetches element 1.
        ++hIndex;
        if (hIndex >= horizontal.getNumberOfElements()) {
            h = nullptr;
            return true;
        }
        h = horizontal.getElement(hIndex);
        return h != nullptr && h->getStartChainage(chainage);
    }

    // Needs h to be set, which holds at the top of a pass in walk. An IP element whose curve is
    // straight adds no record.
    void recordIpKeyPoints() {
        const CAlntHeIp* ip = CAlntHeIp::castFrom(h);
        if (ip != nullptr && !ip->getCurve().isStraight()) {
            target.getHorizontal().addIpRecord(ip->getCurve().getKeyPoints());
        }
    }

    /// Finds the height at `s`, shortening `step` to the profile's step and adding the sample
    /// before a height step. False when the profile cannot give what it needs.
    bool walkVertical(const C2DPointAndStation& sample, double& step, bool& profileBoundary) {
        // A missing or empty profile does not limit the step, and height stays NaN, so the samples
        // reach the converter without a height.
        if (vertical == nullptr || vCount == 0) {
            return true;
        }
        // Outside the profile's range, widened by kNear, the plan's step is left as it is. When no
        // height can be extrapolated either, it becomes NaN and the walk goes on.
        if (!isLessOrEqual(vStart, s, kNear) || !isGreaterOrEqual(vEnd, s, kNear)) {
            double extrapolated = 0.0;
            height =
                vertical->getHeightAtChainageExtrapolated(s, extrapolated) ? extrapolated : kNaN;
            return true;
        }
        // One station can finish several elements: a pass either leaves v behind and looks at the
        // next, or settles height and step for s. If one element ends at 200, a second runs from
        // 200 to 200 and a third starts there, one call sees all three.
        while (v != nullptr) {
            const bool atStart = isNear(vS, s);
            const bool before = vS <= s;
            const bool atEnd = isNear(vE, s);
            if (atStart || atEnd) {
                profileBoundary = true;
            }
            // The element starts beyond s, so s lies in a gap and the last known height is used
            // again.
            if (!atStart && !before) {
                return true;
            }
            // An element no longer than kNear is a height step when its ends differ by more than
            // the vertical tolerance. With heights 10.0 and 10.5 at chainage 200 and a tolerance
            // of 0.01, a sample with 10.0 goes in first, and the one walk then adds at 200 carries
            // the height after the step.
            const bool isStep = isNear(vS, vE) && std::abs(v->getStartHeight() -
                                                           v->getEndHeight()) > verticalTolerance;
            // In a run of consecutive steps only the first adds its start height; the later ones
            // just move height on.
            if (isStep && !previousWasStep && !addBeforeStep(sample)) {
                return false;
            }
            previousWasStep = isStep;
            // An element that ends behind s, as one a step has carried the walk past, is done too.
            if (isStep || atEnd || isLess(vE, s, kNear)) {
                height = v->getEndHeight();
                if (!moveVertical()) {
                    return false;
                }
                continue;
            }
            // s may lie up to kNear before vS, outside the element itself, and the start height is
            // used there. For the same reason the step below is asked for from vS at the earliest.
            double inside = v->getStartHeight();
            if (before && !v->getHeightAtChainage(s, inside)) {
                return false;
            }
            height = inside;
            double vStep = v->getStepLength(std::max(s, vS), verticalTolerance);
            if (isNear(vStep, 0.0)) {
                // Within a millimetre of its end an element gives no step; go to the end itself.
                vStep = vE - s;
            }
            // The profile can only shorten the step: a plan step of 12 with a profile step of 5
            // becomes 5. The 0 of the final station stays 0, so walk still ends there.
            if (!isNear(vStep, 0.0) && vStep > 0.0 && vStep < step) {
                step = vStep;
            }
            return true;
        }
        return true;
    }

    /// The extra sample with the height before a height step.
    bool addBeforeStep(const C2DPointAndStation& sample) {
        // Both flags are local, so those held by walk are not cleared and still apply to the
        // sample that follows the step.
        bool horizontalBoundary = true;
        bool profileBoundary = true;
        // s is passed on its own because walk sets the station of sample only after walkVertical
        // has returned.
        return target.addPointWithHeight(sample, v->getStartHeight(), s, converter,
                                         horizontalBoundary, profileBoundary);
    }

    bool walk() {
        bool newElement = true;
        // Marks the next sample to be placed as a boundary, beginning with the first;
        // addPointWithHeight clears it again.
        bool horizontalBoundary = true;
        for (;;) {
            if (newElement) {
                recordIpKeyPoints();
                newElement = false;
            }
            C2DPointAndStation sample;
            // The position is read before any move to the next element, so a joint takes the end
            // point of the element being left.
            if (!h->getPointAtChainage(s, sample.point.x, sample.point.y)) {
                return false;
            }
            bool profileBoundary = false;
            double step = h->getStepLength(s, horizontalTolerance);
            // A step of 0 means that s is at the end of h. The pass then goes on with the start,
            // step and flag of the next element; after the last one h is null and this becomes the
            // final sample.
            if (isNear(step, 0.0)) {
                horizontalBoundary = true;
                newElement = true;
                double nextStart = s;
                if (!moveHorizontal(nextStart)) {
                    return true;
                }
                if (h != nullptr) {
                    s = nextStart;
                    step = h->getStepLength(s, horizontalTolerance);
                } else {
                    step = 0.0;
                }
            }
            // h has already moved on at a joint, so the sample takes the flag of the element that
            // begins there; the end of the plan takes 0.
            sample.setFlag(h != nullptr && h->getType() == EAlntHeHiddenSegment ? 1 : 0);
            // This must stand between the plan's step and the computation of next, since it may
            // shorten step and sets the height for s.
            if (!walkVertical(sample, step, profileBoundary)) {
                return false;
            }
            double next = 0.0;
            if (step > 0.0) {
                next = s + step;
                if (!(next > s)) {
                    return false; // the step is lost in the rounding of s
                }
                // A step across the start of the profile is cut there so that a sample lies on it:
                // from 95 with a step of 10 and vStart at 100, next becomes 100 instead of 105.
                if (isLess(s, vStart, kNear) && isGreater(next, vStart, kNear)) {
                    next = vStart;
                }
            } else if (h != nullptr) {
                horizontalBoundary = true;
                newElement = true;
                if (!moveHorizontal(next)) {
                    return true;
                }
            }
            sample.station = s;
            if (!target.addPointWithHeight(sample, height, s, converter, horizontalBoundary,
                                           profileBoundary)) {
                return false;
            }
            s = next;
            // Tested after the sample is added, so that the end of the plan is sampled before the
            // walk stops.
            if (h == nullptr) {
                return true;
            }
        }
    }

    CAlignment3DPolyLine& target;
    const CHorzAlntBase& horizontal;
    const CVertAlntBase* vertical;
    double horizontalTolerance;
    double verticalTolerance;
    const IPointConverter& converter;

    double hStart = 0.0;
    double vStart = 0.0;
    double vEnd = 0.0;
    const CHorzAlntElemBase* h = nullptr;
    std::uint32_t hIndex = 0;
    // The station being sampled, which the vertical methods read as well.
    double s = 0.0;
    const CVertAlntElemBase* v = nullptr;
    std::uint32_t vIndex = 0;
    std::uint32_t vCount = 0;
    // vS and vE belong to v only once loadVertical has succeeded for it.
    double vS = 0.0;
    double vE = 0.0;
    // Kept from station to station, because gaps and the end of the profile reuse the last height.
    double height = kNaN;
    bool previousWasStep = false;
};

// True when the search reports no record whose codes differ from those of a default-constructed
// one.
bool arePlainPoints(const TAlntPointRecords& records) {
    return findRecordWithDifferentCodes(records, TAlntPointRecord(), 0) == kNoRecord;
}

// A zero vertical tolerance falls back to the horizontal one: 0 and 0.05 give 0.05, while 0.02 and
// 0.05 give 0.02. makeConverted does not come through here and hands its vertical tolerance to the
// walk unchanged.
double verticalOrHorizontal(double verticalTolerance, double horizontalTolerance) {
    return isZero(verticalTolerance) ? horizontalTolerance : verticalTolerance;
}

} // namespace

// Points at (0, 0), (3, 4) and (3, 0) get the stations 0, 5 and 9, and closed adds the first point
// again at 12. Fewer than two records leave the polyline empty and count as success.
bool CAlignment3DPolyLine::makeFromPoints(const TAlntPointRecords& records, bool closed,
                                          const IPointConverter& converter, bool useSecondPoint) {
    jointlySampled = true;
    reset();
    if (records.size() < 2) {
        return true;
    }
    // The explicit reference return type matters: a deduced one would return a copy, and previous
    // would point to a dead object in the next pass.
    const auto pointOf = [useSecondPoint](const TAlntPointRecord& record) -> const TCoord3& {
        return useSecondPoint ? record.point2 : record.point1;
    };
    double station = 0.0;
    const TCoord3* previous = nullptr;
    for (const TAlntPointRecord& record : records) {
        const TCoord3& point = pointOf(record);
        // Samples added before an invalid point stay in the polyline when this fails.
        if (!point.isHorzValid()) {
            return false;
        }
        if (previous != nullptr) {
            // Measured between the points as given, not as converted, so the chainages do not
            // depend on the converter.
            station += planDistance(*previous, point);
        }
        if (!addRecordPoint(*this, point, station, converter, true)) {
            return false;
        }
        previous = &point;
    }
    if (closed) {
        const TCoord3& first = pointOf(records.front());
        station += planDistance(pointOf(records.back()), first);
        // The closing sample ends the last stretch and starts no new one, so it is not a boundary.
        if (!addRecordPoint(*this, first, station, converter, false)) {
            return false;
        }
    }
    return true;
}

bool CAlignment3DPolyLine::makeConverted(const CHorzAlntBase* horizontalAlignment,
                                         const CVertAlntBase* verticalAlignment,
                                         double horizontalTolerance, double verticalTolerance,
                                         const IPointConverter& converter) {
    jointlySampled = true;
    reset();
    // The polyline is already empty here, so a null plan also discards the former content.
    if (horizontalAlignment == nullptr) {
        return false;
    }
    CommonStationWalk walk(*this, *horizontalAlignment, verticalAlignment, horizontalTolerance,
                           verticalTolerance, converter);
    return walk.run();
}

bool CAlignment3DPolyLine::makeByChordTolerance(const CHorzAndVertAlnt& alignment,
                                                double horizontalTolerance,
                                                double verticalTolerance) {
    jointlySampled = false;
    reset();
    // The alignment serves as the plan through its base class and is itself the source of the
    // profile, which is not sampled when the plan fails.
    return horizontal.makeByChordTolerance(static_cast<const CHorzAlntBase&>(alignment),
                                           horizontalTolerance) &&
           profile.makeByChordTolerance(
               alignment, verticalOrHorizontal(verticalTolerance, horizontalTolerance));
}

bool CAlignment3DPolyLine::makeByChordTolerance(const CHorzAndVertAlntBase& alignment,
                                                double horizontalTolerance,
                                                double verticalTolerance) {
    // The parts are sampled apart, so they no longer pair sample by sample.
    jointlySampled = false;
    reset();
    const CHorzAlntBase* plan = alignment.getHorzAlnt();
    const bool planMade =
        plan != nullptr && horizontal.makeByChordTolerance(*plan, horizontalTolerance);
    const CVertAlntBase* heights = alignment.getVertAlnt();
    // Without a vertical alignment the answer is that of the plan alone, and the profile stays
    // empty.
    if (heights == nullptr || !planMade) {
        return planMade;
    }
    return profile.makeByChordTolerance(
        *heights, verticalOrHorizontal(verticalTolerance, horizontalTolerance));
}

bool CAlignment3DPolyLine::chainageWalk(const TAlntPointRecords& records,
                                        const CHorzAlntBase* horizontalAlignment,
                                        const CVertAlntBase* verticalAlignment,
                                        double horizontalTolerance, double verticalTolerance,
                                        const IPointConverter& converter) {
    // For plain records the horizontal alignment only tells whether to close the line, and a null
    // one means open.
    if (arePlainPoints(records)) {
        const bool closed = horizontalAlignment != nullptr && horizontalAlignment->isClosed();
        return makeFromPoints(records, closed, converter, false);
    }
    return makeConverted(horizontalAlignment, verticalAlignment, horizontalTolerance,
                         verticalTolerance, converter);
}

bool CAlignment3DPolyLine::chainageWalk(const TAlntPointRecords& records,
                                        const CHorzAndVertAlnt& alignment,
                                        double horizontalTolerance, double verticalTolerance) {
    // This form reads point2 and leaves the coordinates unconverted. Its other branch samples the
    // parts apart, so the branch taken also decides jointlySampled.
    if (arePlainPoints(records)) {
        const DefaultPointConverter identity;
        return makeFromPoints(records, alignment.isClosed(), identity, true);
    }
    return makeByChordTolerance(alignment, horizontalTolerance, verticalTolerance);
}

} // namespace zem_math

namespace zem_math {

bool CAlignment3DPolyLine::make(const CHorzAlntBase& alignment,
                                const std::vector<StationOffsetHeight>& rows, double tolerance,
                                int extend, const IPointConverter& converter) {
    jointlySampled = false;
    // Only the plan is emptied and passed on to be filled; the profile keeps what it held.
    horizontal.reset();
    return PolyLineFromAlignment(alignment, horizontal, rows, tolerance, extend, converter, nullptr,
                                 nullptr);
}

bool CAlignment3DPolyLine::make(const CHorzAlntBase& alignment,
                                const std::vector<StationOffsetHeight>& rows, double tolerance,
                                int extend, const IPointConverter& converter,
                                const CVertAlntBase& vertical) {
    jointlySampled = true;
    // Both parts are emptied, because the one call below receives both to fill.
    reset();
    return PolyLineFromAlignment(alignment, horizontal, rows, tolerance, extend, converter,
                                 &vertical, &profile);
}

bool CAlignment3DPolyLine::make(const CAlntProfilePolyLine& source,
                                const std::vector<StationValuePair>& rows) {
    jointlySampled = false;
    // The reset comes before source is read, so source must not be this object's own profile. The
    // plan is left alone.
    profile.reset();
    return VertOffsetPolyLine(source, profile, rows);
}

bool CAlignment3DPolyLine::make(const CVertAlntBase& vertical,
                                const std::vector<StationValuePair>& rows, double tolerance) {
    jointlySampled = false;
    profile.reset();
    return VertPolyLineAtStations(vertical, profile, rows, tolerance);
}

} // namespace zem_math
