/*
 * Measures a vertical profile element by element and adds the results up into slope lengths, rises
 * and end heights. Queries on the profile pass the count check of GetNumberOfElements before they
 * touch an element, and the sums take their figures from GetVertSegmentLengths, so these two
 * decide which elements take part. Nothing is kept between calls; results travel through
 * out-parameters, a few of which are running totals of the caller. GetDistanceOnPolyLine stands
 * apart: it works on sampled polylines and shares only the slope distance formula.
 */
#include <zemmath/alignments/elements/element_types.h>
#include <zemmath/alignments/elements/vertical_element_base.h>
#include <zemmath/alignments/interfaces/vertical_alignment_base.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/stationing/sampling/alignment_2d_polyline.h>
#include <zemmath/stationing/sampling/alignment_profile_polyline.h>
#include <zemmath/stationing/slope/detail/slope_distance.h>
#include <zemmath/stationing/slope/profile_lengths.h>
#include <zemutils/guard.h>

#include <cmath>

namespace zem_math {
namespace Math3DStn {
namespace {

/// Whether the first measured element (or the last, searching back) exists.
bool findMeasured(const CVertAlntBase* pVert, std::uint32_t count, bool fromStart,
                  std::uint32_t& index) {
    for (std::uint32_t k = 0; k < count; ++k) {
        // Searching back, k still counts up, so the unsigned index runs from count - 1 down to 0
        // without wrapping. `index` is written only on a hit.
        const std::uint32_t i = fromStart ? k : count - 1 - k;
        const CVertAlntElemBase* element = pVert->getElement(i);
        double length = 0.0;
        if (element != nullptr && element->getHLengthInM(length)) {
            index = i;
            return true;
        }
    }
    return false;
}

// Lets an unset (NaN) height count as level 0, so that NaN does not spread into later height
// arithmetic.
double heightOrZero(double height) {
    return std::isnan(height) ? 0.0 : height;
}

} // namespace

bool GetNumberOfElements(const CVertAlntBase* pVert, std::uint32_t& num_elements) {
    if (pVert == nullptr) {
        return false;
    }
    // The count is written before it is judged, so a caller that gets false may still find 0 or
    // kNoElement in it.
    num_elements = pVert->getNumberOfElements();
    return num_elements != 0 && num_elements != CVertAlntBase::kNoElement;
}

bool Get2DLength(const CAlntBase* alignment, double& length) {
    // The alignment answers into a local, so `length` keeps its old value when the query fails.
    double value = 0.0;
    if (alignment == nullptr || !alignment->getHLengthInM(value)) {
        return false;
    }
    length = value;
    return true;
}

bool GetVertSegmentLengths(const CVertAlntBase* pVert, std::uint32_t index, double& horzLength,
                           double& heightDiff, double& slopeLength) {
    ZEM_GUARD_NOT_NULL(pVert, false);
    std::uint32_t count = 0;
    if (!GetNumberOfElements(pVert, count) || index >= count) {
        return false;
    }
    const CVertAlntElemBase* elem_ptr = pVert->getElement(index);
    if (elem_ptr == nullptr) {
        return false;
    }
    double length = 0.0;
    if (!elem_ptr->getHLengthInM(length)) {
        return false;
    }
    // L is handed out before the type check, so a curved element yields its horizontal length
    // although the call returns false. Callers must not take a changed `horzLength` for success.
    horzLength = length;
    ZEM_GUARD_TRUE(elem_ptr->getType() == EAlntVeSegment, false);
    const double h0 = elem_ptr->getStartHeight();
    const double h1 = elem_ptr->getEndHeight();
    // With an unknown height at either end the element counts as flat: a length of 10 gives dz 0
    // and slope length 10. Otherwise L = 3 with heights 1 and 5 gives dz 4 and slope length 5.
    if (std::isnan(h0) || std::isnan(h1)) {
        heightDiff = 0.0;
        slopeLength = length;
    } else {
        heightDiff = h1 - h0;
        slopeLength = detail::slopeDistance(length, heightDiff);
    }
    // An element with neither length nor rise is refused, so callers that get true can rely on at
    // least one of the two being non-zero.
    return !(isZero(heightDiff) && isZero(length));
}

bool GetAlignmentLength(const CAlntBase* pHorz, const CVertAlntBase* pVert,
                        double& alignment_len_2d, double& alignment_len_3d) {
    double horizontal = 0.0;
    const bool hasHorizontal = Get2DLength(pHorz, horizontal);
    // Both outputs take the horizontal length first, so that a profile without a usable count
    // still leaves a consistent pair behind. Only without that length is the profile
    // indispensable.
    if (hasHorizontal) {
        alignment_len_2d = horizontal;
        alignment_len_3d = horizontal;
    } else {
        ZEM_GUARD_NOT_NULL(pVert, false);
    }
    std::uint32_t count = 0;
    if (!GetNumberOfElements(pVert, count)) {
        return hasHorizontal;
    }
    double horizontalSum = 0.0;
    double slopeSum = 0.0;
    for (std::uint32_t i = 0; i < count; ++i) {
        double length = 0.0;
        double rise = 0.0;
        double slope = 0.0;
        if (GetVertSegmentLengths(pVert, i, length, rise, slope)) {
            slopeSum += slope;
            horizontalSum += length;
        }
    }
    if (!std::isfinite(horizontalSum) || !std::isfinite(slopeSum)) {
        return false; // the sums of lengths that are each finite overflow
    }
    // The horizontal alignment's own length takes precedence over the sum, which covers measured
    // elements only.
    alignment_len_2d = hasHorizontal ? horizontal : horizontalSum;
    alignment_len_3d = slopeSum;
    return true;
}

bool Get3DLength(const CVertAlntBase* pVert, double& slopeLength) {
    std::uint32_t count = 0;
    if (!GetNumberOfElements(pVert, count)) {
        return false;
    }
    double sum = 0.0;
    for (std::uint32_t i = 0; i < count; ++i) {
        double length = 0.0;
        double rise = 0.0;
        double slope = 0.0;
        if (GetVertSegmentLengths(pVert, i, length, rise, slope)) {
            sum += slope;
        }
    }
    // Finite elements can still add up to infinity, so the total is tested before it reaches the
    // caller.
    if (!std::isfinite(sum)) {
        return false;
    }
    slopeLength = sum;
    return true;
}

bool GetStartAndEndIndexes(const CVertAlntBase* pVert, std::uint32_t& start_index,
                           std::uint32_t& end_index) {
    std::uint32_t count = 0;
    // The order matters for the outputs: `end_index` is searched only after a first element was
    // found. With a single measured element both indexes are the same.
    if (!GetNumberOfElements(pVert, count) || !findMeasured(pVert, count, true, start_index)) {
        return false;
    }
    return findMeasured(pVert, count, false, end_index);
}

bool GetStartHeight(const CVertAlntBase* pVert, double& height) {
    std::uint32_t count = 0;
    if (!GetNumberOfElements(pVert, count)) {
        return false;
    }
    height = 0.0;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (const CVertAlntElemBase* element = pVert->getElement(i)) {
            // The search stops at the first element present even if its height is unset; it does
            // not look on for a known height.
            height = heightOrZero(element->getStartHeight());
            return true;
        }
    }
    return false;
}

bool GetStartAndEndHeights(const CVertAlntBase* pVert, double& startHeight, double& endHeight) {
    std::uint32_t first = 0;
    std::uint32_t last = 0;
    if (!GetStartAndEndIndexes(pVert, first, last)) {
        return false;
    }
    // Both indexes come from findMeasured, which has already seen a non-null element there, so the
    // pointers are used without another check.
    startHeight = heightOrZero(pVert->getElement(first)->getStartHeight());
    endHeight = heightOrZero(pVert->getElement(last)->getEndHeight());
    return true;
}

bool IsElementVerticalStep(const CVertAlntBase* pVert, std::uint32_t index) {
    std::uint32_t count = 0;
    return GetNumberOfElements(pVert, count) && pVert->isHeightStep(index);
}

bool isProfileVertical(const CVertAlntBase* pVert, double& totalRise) {
    totalRise = 0.0;
    std::uint32_t count = 0;
    if (!GetNumberOfElements(pVert, count)) {
        return false;
    }
    bool allSteps = true;
    for (std::uint32_t i = 0; i < count; ++i) {
        double length = 0.0;
        double rise = 0.0;
        double slope = 0.0;
        if (GetVertSegmentLengths(pVert, i, length, rise, slope)) {
            // Rises keep their sign: steps of +2 and -0.5 add up to 1.5. The sum runs on after an
            // element that is no step and is thrown away at the end.
            totalRise += rise;
        }
        allSteps = allSteps && IsElementVerticalStep(pVert, i);
    }
    if (!allSteps) {
        totalRise = 0.0;
    }
    return allSteps;
}

// A value outside both bounds moves to the nearer one, whichever parameter holds it. With bounds
// 10 and 5, 12 becomes 10 and 3 becomes 5, while 7 is returned as it is.
double GetFencedValue(double value, double boundA, double boundB) {
    const bool aFirst = isLess(boundA, boundB);
    if (isLess(value, boundA) && isLess(value, boundB)) {
        return aFirst ? boundA : boundB;
    }
    if (isGreater(value, boundA) && isGreater(value, boundB)) {
        return aFirst ? boundB : boundA;
    }
    return value;
}

double GetClampedStepHeight(const CVertAlntBase* pVert, std::uint32_t index, double height) {
    std::uint32_t count = 0;
    if (!GetNumberOfElements(pVert, count)) {
        return 0.0;
    }
    if (!IsElementVerticalStep(pVert, index)) {
        return height;
    }
    double low = pVert->getElement(index)->getStartHeight();
    double high = pVert->getElement(index)->getEndHeight();
    // Here `high` means the far end of the run and `low` its near end in walking order; on a
    // falling run `low` is the larger number. GetFencedValue accepts either order. For steps 0 to
    // 2 and 2 to 5, a height of 7 becomes 5 whichever of the two `index` names.
    for (std::uint32_t i = index + 1; i < count && IsElementVerticalStep(pVert, i); ++i) {
        high = pVert->getElement(i)->getEndHeight();
    }
    // i > 0 is tested first, because i - 1 would wrap round at 0.
    for (std::uint32_t i = index; i > 0 && IsElementVerticalStep(pVert, i - 1); --i) {
        low = pVert->getElement(i - 1)->getStartHeight();
    }
    const bool hasLow = !std::isnan(low);
    const bool hasHigh = !std::isnan(high);
    if (hasLow && hasHigh) {
        return GetFencedValue(height, low, high);
    }
    // With only one end known there is no range to clamp to, so that end is the answer whatever
    // `height` was.
    if (hasLow) {
        return low;
    }
    return hasHigh ? high : 0.0;
}

void GetLengths(double distance, double& chainage, double& excess, double& rise,
                const CVertAlntBase* pVert, std::uint32_t index, bool atStart) {
    std::uint32_t count = 0;
    if (!GetNumberOfElements(pVert, count)) {
        return;
    }
    double base = 0.0;
    if (atStart) {
        base = pVert->getStartChainage();
    } else if (!pVert->getEndChainage(base)) {
        base = 0.0;
    }
    if (std::isnan(base)) {
        base = 0.0;
    }
    double length = 0.0;
    double dz = 0.0;
    double slope = 0.0;
    if (!GetVertSegmentLengths(pVert, index, length, dz, slope)) {
        return;
    }
    // The chainage is set only once the element has been measured; until then the caller's value
    // stands.
    chainage = base;
    if (!isZero(length) && !isZero(dz)) {
        // The distance lies along the slope, so it is scaled down by L / s. With L = 3, dz = 4 and
        // s = 5, a distance of 10 gives x = 6 and y = 10: beyond an end at 100 the chainage is 106
        // and the excess grows by 4; before a start at 100 it is 94 and the excess falls by 4.
        const double x = distance * length / slope;
        const double y = x / length * slope;
        chainage = atStart ? base - x : base + x;
        excess += atStart ? -(y - x) : (y - x);
    } else if (isZero(length)) {
        // On a step the chainage stays at the profile's end and the whole distance becomes excess.
        // Going 2 m back before a rising step changes both excess and rise by -2; before a falling
        // one the rise changes by +2.
        const double sense = dz < -kZeroTolerance ? -1.0 : 1.0;
        const double along = atStart ? -distance : distance;
        excess += along;
        rise += sense * along;
    } else {
        chainage = atStart ? base - distance : base + distance;
    }
}

bool GetDistanceOnPolyLine(double& distance, std::int32_t pointIndex, bool slope, bool skipLast,
                           const CAlignment2DPolyLine* plan, const CAlntProfilePolyLine* profile) {
    if (plan == nullptr || plan->getNumberOfBoundaries() <= 0 || pointIndex < 0 ||
        pointIndex >= plan->count()) {
        return false;
    }
    const double station = plan->getVertex(pointIndex).station;
    // The chords pair the k-th plan boundary with the k-th profile boundary, so a profile with
    // fewer boundaries cannot serve and the plain station is used.
    if (!slope || profile == nullptr || profile->getNumberOfBoundaries() <= 0 ||
        profile->getNumberOfBoundaries() < plan->getNumberOfBoundaries()) {
        distance = station;
        return true;
    }
    std::int32_t entries = plan->getNumberOfBoundaries();
    if (skipLast) {
        --entries;
    }
    double running = 0.0;
    double previousStation = 0.0;
    double previousHeight = 0.0;
    for (std::int32_t k = 0; k < entries; ++k) {
        const std::int32_t planIndex = plan->getPointIndex(k);
        const std::int32_t profileIndex = profile->getPointIndex(k);
        if (planIndex < 0 || planIndex >= plan->count() || profileIndex < 0 ||
            profileIndex >= profile->count()) {
            return false;
        }
        const double entryStation = plan->getVertex(planIndex).station;
        const double entryHeight = profile->getVertex(profileIndex).value;
        if (k == 0) {
            // Starting from a station rather than 0 makes the result a chainage. Boundaries at
            // stations 100 and 103 with heights 0 and 4 give 100 and then 105.
            running = entryStation;
        } else {
            const double dStation = entryStation - previousStation;
            const double dHeight = entryHeight - previousHeight;
            running += detail::slopeDistance(dStation, dHeight);
        }
        previousStation = entryStation;
        previousHeight = entryHeight;
        if (planIndex == pointIndex) {
            distance = running;
            return true;
        }
    }
    // Reached when no walked boundary is the wanted sample, which includes a last boundary left
    // out by `skipLast`.
    distance = station;
    return true;
}

} // namespace Math3DStn
} // namespace zem_math
