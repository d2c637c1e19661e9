/*
 * Places points on vertical steps, where the horizontal chainage is the same along the whole step
 * and height has to fix the position. For a purely vertical profile, GetVerticalStationAtPoint
 * turns the elevation into a slope distance from the start height, and GetVertElementAt3D finds
 * the step that holds it. For steps at the ends of a longer profile, GetStationAtPoint checks the
 * caller's current position, picks one end and hands references to the caller's outputs to a
 * helper for that end. Both helpers walk from the outer height inwards with StepRun, then correct
 * the excess and the position on the steps by the point's height. Several parameters are read as
 * input before being overwritten, so the checks must stay ahead of the writes.
 */
#include <zemmath/alignments/interfaces/horizontal_alignment_base.h>
#include <zemmath/alignments/interfaces/vertical_alignment_base.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/stationing/slope/detail/element_kind.h>
#include <zemmath/stationing/slope/profile_lengths.h>
#include <zemmath/stationing/slope/vertical_step_station.h>
#include <zemutils/guard.h>

#include <cmath>

namespace zem_math {
namespace Math3DStn {

// Sums the leading steps until the first element of another kind, noting on the way which step
// spans d. A walk that meets no other kind treats the profile as purely vertical and answers for
// every d; otherwise d must not exceed the run's summed length.
bool GetVertElementAt3D(const CVertAlntBase* pVert, double d, double& excess, double& onStep,
                        std::uint32_t& index, bool& rising) {
    std::uint32_t count = 0;
    if (std::isnan(d) || !GetNumberOfElements(pVert, count)) {
        return false;
    }
    // A NaN d or a failed count leaves the outputs as they were; from here on they are overwritten
    // even when the answer is false.
    excess = 0.0;
    onStep = 0.0;
    rising = true;
    std::uint32_t start_index = 0;
    std::uint32_t end_index = 0;
    ZEM_GUARD_TRUE(GetStartAndEndIndexes(pVert, start_index, end_index), false);

    double cumV = 0.0;
    std::uint32_t holding = CVertAlntBase::kNoElement;
    bool runAtZero = false;
    bool allSteps = true;
    for (std::uint32_t i = start_index; i <= end_index; ++i) {
        double length = 0.0;
        double dz = 0.0;
        double slope = 0.0;
        if (!GetVertSegmentLengths(pVert, i, length, dz, slope)) {
            continue;
        }
        if (kindOf(length, dz) != ElementKind::VerticalStep) {
            allSteps = false;
            break;
        }
        // The interval is half-open, so a joint belongs to the later step: with steps of 3 m and 5
        // m, d = 3 is held by the second.
        if (cumV <= d && d < cumV + slope) {
            holding = i;
        }
        cumV += slope;
        rising = dz > 0.0;
        runAtZero = runAtZero || i == 0;
    }
    if (allSteps) {
        // Positions past either end are not clamped: on 8 m of steps, d = 10 gives onStep 10 on
        // the last element and d = -2 gives -2 on the first. Values within tolerance of an end
        // snap to it.
        if (isGreaterOrEqual(d, cumV)) {
            index = end_index;
            onStep = isEqual(d, cumV) ? cumV : d;
        } else if (isLessOrEqual(d, 0.0)) {
            index = start_index;
            onStep = isZero(d) ? 0.0 : d;
        } else {
            index = holding;
            onStep = d;
        }
        return true;
    }
    // The run counts only when element 0 is itself one of its measured steps. A negative d has no
    // holding step and falls back to the first measured element.
    if (runAtZero && cumV > 0.0 && isLessOrEqual(d, cumV)) {
        index = holding != CVertAlntBase::kNoElement ? holding : start_index;
        onStep = d;
        return true;
    }
    // Beyond a leading run of steps the position is not on steps: no answer here.
    return false;
}

bool GetVerticalStationAtPoint(const CVertAlntBase* pVert, const CHorzAlntBase* pHorz,
                               double currNorth, double currEast, double currElev, double& chainage,
                               double& offset, double& excess, double& onStep, bool& rising,
                               bool& outside, std::uint32_t& elementIndex, bool& flag) {
    ZEM_GUARD_TEXT(std::isnan(currNorth) || std::isnan(currEast) || std::isnan(currElev),
                   "isNan(currNorth) || isNan(currEast) || isNan(currElev)) should be false.",
                   false);
    std::uint32_t num_elements = 0;
    ZEM_GUARD_TRUE(GetNumberOfElements(pVert, num_elements), false);
    const double s0 = pVert->getStartChainage();
    double end = 0.0;
    // Equal start and end chainages mean the profile has no horizontal length; any other profile
    // is refused here.
    if (!pVert->getEndChainage(end) || !isEqual(end, s0)) {
        return false;
    }
    double h0 = 0.0;
    double h1 = 0.0;
    if (!GetStartAndEndHeights(pVert, h0, h1)) {
        return false;
    }
    rising = h0 < h1;
    // Distance is counted positive in the direction from start height to end height. From 100 up
    // to 112, elevation 105 gives 5 and 98 gives -2; from 100 down to 90, elevation 96 gives 4.
    const double d = rising ? currElev - h0 : h0 - currElev;
    outside = rising ? (currElev < h0 || currElev > h1) : (currElev > h0 || currElev < h1);
    flag = false;
    chainage = s0;
    // This call replaces rising with the direction of the last step, so the distance and outside
    // must be computed before it. It also runs before the null test, so the element and onStep are
    // filled in even when a null pHorz makes the answer false.
    if (!GetVertElementAt3D(pVert, d, excess, onStep, elementIndex, rising) || pHorz == nullptr) {
        return false;
    }
    double north = 0.0;
    double east = 0.0;
    if (!pHorz->getPointAtChainageOrExtension(s0, north, east)) {
        return false;
    }
    offset = std::hypot(currNorth - north, currEast - east);
    return true;
}

namespace {

/// A walk over the run of vertical steps at one end of a profile, from its outer height `outer`
/// inwards; `inner` is the height at the run's inner end.
struct StepRun {
    // Stays fixed during the walk, while inner moves on to the far height of the step just taken.
    double outer = 0.0;
    double inner = 0.0;
    std::uint32_t holding = CVertAlntBase::kNoElement;
    std::uint32_t lastStep = CVertAlntBase::kNoElement;
    double slopeSum = 0.0;

    /// Takes in a step whose height at the outer side is `near` and at the inner side `far`.
    void take(std::uint32_t i, double near, double far, double elevation) {
        // Matters when a run turns back. Going 100 to 110, 110 to 105, 105 to 120, elevation 105
        // is first held by step one; on reaching step three, which begins at 105, the holder
        // becomes step two.
        if (holding != CVertAlntBase::kNoElement && isEqual(elevation, near)) {
            holding = lastStep;
        }
        const bool up = near < far;
        // The first step whose far end passes the elevation holds it. An elevation equal to the
        // far end is left to the next step inwards, so at the inner end of a steadily rising or
        // falling run no step holds it and the callers use lastStep.
        const bool past = up ? isLessOrEqual(outer, elevation) && isLess(elevation, far)
                             : isGreaterOrEqual(outer, elevation) && isGreater(elevation, far);
        if (holding == CVertAlntBase::kNoElement && past) {
            holding = i;
        }
        inner = far;
        lastStep = i;
    }
};

/// Where `GetStationAtPoint` writes its answer.
struct StepStation {
    double& excess;
    double& onSteps;
    double& chainage;
    double& offset;
    double& elevationOut;
    bool& beyond;
    std::uint32_t& index;
};

/// The station of a point at `elevation` on the run of vertical steps at the profile's start,
/// elements `start` on, of start height `h0`; `dStart` is its distance from the alignment's
/// start. False when the run does not change the height.
bool stationOnStartSteps(const CVertAlntBase* pVert, std::uint32_t start, std::uint32_t end,
                         double h0, double elevation, double dStart, const StepStation& out) {
    StepRun run{h0, h0};
    for (std::uint32_t i = start; i <= end; ++i) {
        double length = 0.0;
        double dz = 0.0;
        double slope = 0.0;
        if (!GetVertSegmentLengths(pVert, i, length, dz, slope)) {
            continue;
        }
        if (!IsElementVerticalStep(pVert, i)) {
            break;
        }
        run.take(i, run.inner, run.inner + dz, elevation);
    }
    out.index = run.holding;
    // Without a net height change there is no direction in which to measure the elevation.
    if (isZero(h0 - run.inner)) {
        return false;
    }
    const bool up = h0 < run.inner;
    // For a run from 100 up to 108, elevation 105 gives 5, 98 gives -2 with beyond set, and 120 is
    // clamped to 8 with elevationOut 108.
    if (up ? isLess(elevation, h0) : isGreater(elevation, h0)) {
        out.excess = up ? elevation - h0 : h0 - elevation;
        out.index = start;
        out.beyond = true;
    } else if (up ? isGreaterOrEqual(elevation, run.inner) : isLessOrEqual(elevation, run.inner)) {
        out.excess = std::abs(run.inner - h0);
        out.index = run.lastStep;
        out.elevationOut = run.inner;
    } else {
        out.excess = up ? elevation - h0 : h0 - elevation;
    }
    // No horizontal distance has been covered at the start, so the whole excess is the climb on
    // the steps.
    out.onSteps = out.excess;
    out.chainage = pVert->distanceToChainage(0.0);
    out.offset = dStart;
    return true;
}

/// The station of a point at `elevation` on the run of vertical steps at the profile's end,
/// elements `end` back to `start`, of end height `h1`; `dEnd` is its distance from the
/// alignment's end. False when a length cannot be read or the run does not change the height.
bool stationOnEndSteps(const CVertAlntBase* pVert, const CHorzAlntBase* pHorz, std::uint32_t start,
                       std::uint32_t end, double h1, double elevation, double dEnd,
                       const StepStation& out) {
    double alignment_len_2d = 0.0;
    double alignment_len_3d = 0.0;
    if (!GetAlignmentLength(pHorz, pVert, alignment_len_2d, alignment_len_3d)) {
        return false;
    }
    // Starts from the values at the outer end: the excess of the whole alignment here, and the
    // summed step lengths added in the walk. The point's height then corrects both by the same
    // change.
    out.excess = alignment_len_3d - alignment_len_2d;
    out.onSteps = 0.0;
    StepRun run{h1, h1};
    // Counts with k one above the element index, so the unsigned index can reach element 0 without
    // wrapping.
    for (std::uint32_t k = end + 1; k > start; --k) {
        const std::uint32_t i = k - 1;
        double length = 0.0;
        double dz = 0.0;
        double slope = 0.0;
        if (!GetVertSegmentLengths(pVert, i, length, dz, slope)) {
            if (i == 0) {
                return false;
            }
            continue;
        }
        if (!IsElementVerticalStep(pVert, i)) {
            break;
        }
        out.onSteps += slope;
        // Walking backwards, the outer side of a step is its end height, so its rise is subtracted
        // to reach the inner side.
        run.take(i, run.inner, run.inner - dz, elevation);
    }
    out.index = run.holding;
    const double base = run.inner;
    const double total = h1 - base;
    if (isZero(total)) {
        return false;
    }
    // Change is negative for a point short of the end and positive beyond it. With base 100, h1
    // 108, onSteps 8 and excess 9.5, elevation 105 gives -3, hence 5 and 6.5; 110 gives +2, hence
    // 10 and 11.5; 99 is clamped to -8, hence 0 and 1.5.
    double change = 0.0;
    if (h1 < base) {
        if (isLess(elevation, h1)) {
            change = h1 - elevation;
            out.index = end;
            out.beyond = true;
        } else if (isGreaterOrEqual(elevation, base)) {
            change = -(base - h1);
            out.index = run.lastStep;
            out.elevationOut = base;
        } else {
            change = -(elevation - h1);
        }
    } else if (isGreater(elevation, h1)) {
        change = elevation - h1;
        out.index = end;
        out.beyond = true;
    } else if (isLessOrEqual(elevation, base)) {
        change = -total;
        out.index = run.lastStep;
        out.elevationOut = base;
    } else {
        change = -(h1 - elevation);
    }
    out.excess += change;
    out.onSteps += change;
    out.chainage = pVert->distanceToChainage(alignment_len_2d);
    out.offset = dEnd;
    return true;
}

} // namespace

// Validates the incoming chainage, beyond and index, chooses the end by plan distance, and lets
// the matching helper write the station.
bool GetStationAtPoint(const CVertAlntBase* pVert, const CHorzAlntBase* pHorz, double north,
                       double east, double elevation, double& excess, double& onSteps,
                       bool& atStart, double& chainage, double& offset, double& elevationOut,
                       bool& beyond, std::uint32_t& index, bool& flag) {
    ZEM_GUARD_NOT_NULL(pHorz, false);
    std::uint32_t count = 0;
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    if (std::isnan(north) || std::isnan(east) || std::isnan(elevation) ||
        !GetNumberOfElements(pVert, count) || !GetStartAndEndIndexes(pVert, start, end)) {
        return false;
    }
    if (!beyond) {
        double profileEnd = 0.0;
        const bool atProfileEnd =
            pVert->getEndChainage(profileEnd) && isEqual(chainage, profileEnd);
        if (!isEqual(chainage, pVert->getStartChainage()) && !atProfileEnd) {
            return false;
        }
    }
    if (!(start < index && index < end)) {
        return false;
    }
    const bool startAllowed = IsElementVerticalStep(pVert, start);
    const bool endAllowed = IsElementVerticalStep(pVert, end);
    const double dStart = std::hypot(north - pHorz->getStartNorth(), east - pHorz->getStartEast());
    double endNorth = 0.0;
    double endEast = 0.0;
    const bool hasEnd = pHorz->getEndPoint(endNorth, endEast);
    // The fallback to dStart is never used as a station's offset: without an end point the start
    // must have a step, and useStart is then true.
    const double dEnd = hasEnd ? std::hypot(north - endNorth, east - endEast) : dStart;
    if (!startAllowed && !(endAllowed && hasEnd)) {
        return false;
    }
    // When both ends qualify, equal distances go to the end.
    const bool useStart = startAllowed && (!endAllowed || !hasEnd || dStart < dEnd);
    double h0 = 0.0;
    double h1 = 0.0;
    if (!GetStartAndEndHeights(pVert, h0, h1)) {
        return false;
    }
    // The incoming index and beyond are lost from here on, even if a helper then fails, so a
    // caller that retries must set them again.
    index = CVertAlntBase::kNoElement;
    elevationOut = elevation;
    beyond = false;
    atStart = useStart;
    const StepStation out{excess, onSteps, chainage, offset, elevationOut, beyond, index};
    const bool found = useStart
                           ? stationOnStartSteps(pVert, start, end, h0, elevation, dStart, out)
                           : stationOnEndSteps(pVert, pHorz, start, end, h1, elevation, dEnd, out);
    if (!found) {
        return false;
    }
    flag = false;
    return true;
}

} // namespace Math3DStn
} // namespace zem_math
