// The slope-measure operations of the chainage iterator.

#include <zemmath/alignments/elements/horizontal_element_base.h>
#include <zemmath/alignments/elements/vertical_element_base.h>
#include <zemmath/alignments/interfaces/horizontal_alignment_base.h>
#include <zemmath/alignments/interfaces/vertical_alignment_base.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/stationing/iterator/chainage_iterator.h>
#include <zemmath/stationing/slope/math_3d_stn.h>
#include <zemutils/guard.h>

#include <cmath>
#include <cstdint>

namespace zem_math {

namespace {

/// The element index of none.
constexpr std::uint32_t kNoElement = CHorzAlntBase::kNoElement;
// The same tolerance decides in nearestKeyStation whether two key points are one stop.
constexpr double kTol = CChainageIterator::kEventTolerance;

/// `value`, or 0 when it is NaN.
double orZero(double value) {
    return std::isnan(value) ? 0.0 : value;
}

/// The first grid station more than 0.0005 m beyond `from`, counted from `reg` on a grid of
/// `step` (forward: above, backward: below). The count of steps is taken at once, so that a tiny
/// interval ends too; NaN when a step is lost in rounding.
double stepBeyond(double reg, double from, double step, bool forward) {
    // Expects a positive step and a `reg` at most one step past `from`, since a `reg` already
    // beyond the limit is returned as it is. From 25 on a grid of 10 counted from 0,
    // floor(2.50005) + 1 gives 3 steps, so 30. From 29.9998 the limit is 30.0003 and the result is
    // 40: a station 0.2 mm ahead counts as already reached.
    if (forward) {
        const double limit = from + kTol;
        if (reg <= limit) {
            reg += (std::floor((limit - reg) / step) + 1.0) * step;
        }
        // Only makes up for rounding in the product above. When `reg` is so large that adding the
        // step changes nothing, the loop would never end, hence the NaN.
        while (reg <= limit) {
            const double moved = reg + step;
            if (!(moved > reg)) {
                return kNaN;
            }
            reg = moved;
        }
        return reg;
    }
    // Mirror of the forward case: from 30 the limit is 29.9995, so station 30 itself is passed
    // over and 20 is returned.
    const double limit = from - kTol;
    if (reg >= limit) {
        reg -= (std::floor((reg - limit) / step) + 1.0) * step;
    }
    while (reg >= limit) {
        const double moved = reg - step;
        if (!(moved < reg)) {
            return kNaN;
        }
        reg = moved;
    }
    return reg;
}

/// Slope length, horizontal length and height difference of a measured vertical element.
struct Measured {
    double horz = 0.0;
    // Signed: negative where the profile falls. Lengths are taken from its absolute value.
    double rise = 0.0;
    double slope = 0.0;

    // A step climbs or falls at a single horizontal position. An element with neither length nor
    // rise is not a step and not sloped, and has no excess.
    [[nodiscard]] bool isStep() const { return isZero(horz) && !isZero(rise); }
    [[nodiscard]] bool isSloped() const { return !isZero(horz) && !isZero(rise); }
    /// The element's own excess: its height for a step, slope less horizontal length when
    /// sloped, 0 when flat.
    [[nodiscard]] double excess() const {
        // With horizontal length 30, rise 40 and slope length 50 the excess is 20; a step that
        // falls by 2 has excess 2.
        if (isStep()) {
            return std::fabs(rise);
        }
        return isSloped() ? slope - horz : 0.0;
    }
};

// On false the contents of `out` must not be used; the callers then leave the element out of their
// slope sums.
bool measure(const CVertAlntBase* profile, std::uint32_t index, Measured& out) {
    return Math3DStn::GetVertSegmentLengths(profile, index, out.horz, out.rise, out.slope);
}

/// The slope along of a step of `step` metres from the slope chainage `c` towards the regular
/// station `r` on the profile's element that holds `c`, stopping at that element's end; NaN when
/// no element holds it.
double stepOnElements(const CVertAlntBase& vert, double c, double r, double step, bool forward) {
    // `step` is a horizontal length, while the result is a slope along from the profile's start.
    // `acc` holds the slope along at which the current element begins.
    const double cA = vert.chainageToDistance(c);
    const double rA = vert.chainageToDistance(r);
    const double d = r - c;
    double acc = 0.0;
    const std::uint32_t count = vert.getNumberOfElements();
    for (std::uint32_t i = 0; i < count; ++i) {
        Measured element;
        if (!measure(&vert, i, element)) {
            continue;
        }
        const double e = element.slope;
        // At a joint the direction decides: forward takes the element that begins there, backward
        // the one that ends there. The tolerances keep a rounded joint from selecting the element
        // just left behind.
        const bool taken = forward ? acc + e > cA + kZeroTolerance
                                   : acc + e >= cA - kZeroTolerance && !isZero(acc - cA);
        if (!taken) {
            acc += e;
            continue;
        }
        // A horizontal step covers more length on a slope: 10 m on an element of horizontal length
        // 30 and slope length 50 becomes 16.67 m.
        const double q = element.isSloped() ? step * e / element.horz : step;
        double along = cA + d;
        // A station inside the element is reached directly. Only when it lies past the end is the
        // scaled step used, cut off at that end: from along 20 on that 50 m element the result is
        // 36.67, from along 45 it is 50.
        if (forward && rA > acc + e + kZeroTolerance) {
            along = q < (acc + e - cA) - kZeroTolerance ? cA + q : acc + e;
        } else if (!forward && rA < acc - kZeroTolerance) {
            along = q < (cA - acc) - kZeroTolerance ? cA - q : acc;
        }
        return along;
    }
    return kNaN;
}

} // namespace

// The flags for outside and rising are dropped here, so callers recognise a failed conversion by a
// NaN result.
double CChainageIterator::Convert3DTo2DChainage(double chainage3D, double& excess,
                                                double& stepRise) const {
    bool outside = false;
    bool rising = true;
    return Math3DStn::Convert3DTo2DChainage(getHorzAlnt(), getVertAlnt(), chainage3D, excess,
                                            stepRise, outside, rising);
}

// The slope chainage is the horizontal one plus the excess; the rest decides whether the sum can
// stand. It passes unchanged without a profile, before the start, at or past the end, and where
// slope and horizontal lengths agree. A NaN input gives NaN.
double CChainageIterator::ConvertAlong2DTo3D(double chainage2D,
                                             double horzAndSlopeLengthDiff) const {
    if (std::isnan(chainage2D)) {
        return chainage2D;
    }
    if (std::isnan(horzAndSlopeLengthDiff)) {
        return horzAndSlopeLengthDiff;
    }
    const double x = chainage2D + horzAndSlopeLengthDiff;
    const CVertAlntBase* vert = getVertAlnt();
    if (vert == nullptr) {
        return x;
    }
    const double s = orZero(GetStartChainage());
    if (x < s - kZeroTolerance) {
        return x;
    }
    const double d = x - s;
    double horzLength = 0.0;
    double slopeLength = 0.0;
    if (!Math3DStn::GetAlignmentLength(getHorzAlnt(), vert, horzLength, slopeLength)) {
        return kNaN;
    }
    if (isZero(horzLength - slopeLength)) {
        ZEM_GUARD_TRUE(isZero(horzAndSlopeLengthDiff), x);
        return x;
    }
    if ((isZero(horzLength) && !isZero(slopeLength)) || x >= slopeLength + s - kZeroTolerance) {
        return x;
    }
    double a = 0.0;
    const std::uint32_t count = vert->getNumberOfElements();
    for (std::uint32_t i = 0; i < count; ++i) {
        Measured element;
        if (!measure(vert, i, element)) {
            continue;
        }
        // Near an element's end the chainage is rebuilt from the summed lengths, which removes
        // rounding. With a start of 1000 and slope lengths 50 and 40, a distance within tolerance
        // of 50 gives exactly 1050, while 70 lies inside the second element and gives 1070.
        if (isZero(d - (a + element.slope))) {
            return s + a + element.slope;
        }
        if (a + element.slope > d + kZeroTolerance) {
            return s + d;
        }
        a += element.slope;
    }
    return kNaN;
}

// Moves one station on and returns its horizontal chainage, with its excess in `excess`. Without a
// profile that is one plain interval from the position, not a grid station, and the excess is 0.
double CChainageIterator::GetNextChainageOnProfile(double chainage2D, double& excess,
                                                   bool forward) {
    if (std::isnan(chainage2D)) {
        return chainage2D;
    }
    if (std::isnan(excess)) {
        return excess;
    }
    // The incoming excess must be read before it is cleared below.
    const double x = excess + chainage2D;
    const double step = forward ? getStationInterval() : -getStationInterval();
    excess = 0.0;
    if (getVertAlnt() == nullptr) {
        return x + step;
    }
    // On a profile the position comes from the slopeExcess member, not from the argument, so that
    // member has to be current.
    const double mapped = GetMappedChainageOnProfile(slopeExcess + chainage2D, forward);
    if (std::isnan(mapped)) {
        return mapped;
    }
    double rise = 0.0;
    return Convert3DTo2DChainage(mapped, excess, rise);
}

// Finds the next grid station in horizontal alongs, counted from currentAlong, then carries it
// onto the profile. `chainage3D` does not choose the station; it serves for the tests at the
// profile's ends and as the starting point on the element.
double CChainageIterator::GetMappedChainageOnProfile(double chainage3D, bool forward) const {
    if (std::isnan(chainage3D)) {
        return chainage3D;
    }
    const double s = orZero(GetStartChainage());
    const double cur = currentAlong;
    const double step = std::fabs(getStationInterval());
    // Written as a negation so that a NaN interval is rejected together with zero.
    if (!(step > 0.0)) {
        return kNaN;
    }
    // With the grid from 0 by 20 and the walk at 35, 1.75 laps round up to station 40. At exactly
    // 40 the rounding stays on 40, and stepBeyond moves it to 60.
    const double laps = (cur - firstAlong) / step;
    double reg = firstAlong + (forward ? std::ceil(laps) : std::floor(laps)) * step;
    reg = stepBeyond(reg, cur, step, forward);
    if (std::isnan(reg)) {
        return reg;
    }
    const CHorzAlntBase* horz = getHorzAlnt();
    const CVertAlntBase* vert = getVertAlnt();
    if (horz == nullptr || vert == nullptr) {
        return s + reg;
    }
    double stepAlong2D = 0.0;
    double excessBefore = 0.0;
    double onStep = recordedRise;
    // Where the profile stands vertical the horizontal along alone does not fix the slope
    // chainage, so it is put together from the excess before, the along and the part on the step.
    if (Math3DStn::isProfileVerticalAt(vert, reg, cur, step, forward, stepAlong2D, excessBefore,
                                       onStep)) {
        return excessBefore + stepAlong2D + onStep + s;
    }
    double level = 0.0;
    // If no level is found, the horizontal along serves as the slope along.
    if (!Math3DStn::GetLevelAt2DAlong(reg, level, vert, cur, recordedRise, step, forward)) {
        level = 0.0;
    }
    // The excess before the start is negative already: it is added on both sides of the start.
    double r = reg + s + level;

    double horzLength = 0.0;
    double slopeLength = 0.0;
    if (!Math3DStn::GetAlignmentLength(horz, vert, horzLength, slopeLength)) {
        return r;
    }
    const double end = s + slopeLength;
    // Position and station both lie off the same end, where there are no elements to walk, so the
    // station is taken as it is.
    if ((r <= s + kZeroTolerance && chainage3D <= s + kZeroTolerance) ||
        (r >= end - kZeroTolerance && chainage3D >= end - kZeroTolerance)) {
        return r;
    }
    // Both values are brought onto the profile, because stepOnElements finds an element only
    // within its length.
    double c = chainage3D < s ? s : (chainage3D > end ? end : chainage3D);
    r = r < s ? s : (r > end ? end : r);
    // A move across the whole profile goes straight to its other end; the element walk would stop
    // at the first joint.
    if (isZero(c - s) && isZero(r - end)) {
        return end;
    }
    if (isZero(r - s) && isZero(c - end)) {
        return s;
    }

    // The walk returns an along, hence the start chainage; its NaN for no element passes through
    // the sum.
    return s + stepOnElements(*vert, c, r, step, forward);
}

// Takes alongs but returns a chainage, which is written only on success.
bool CChainageIterator::GetStationOnProfile(double fromAlong3D, double toAlong3D, bool forward,
                                            double& chainage3D) const {
    const CVertAlntBase* vert = getVertAlnt();
    if (std::isnan(fromAlong3D) || std::isnan(toAlong3D) || vert == nullptr) {
        return false;
    }
    double mapped = 0.0;
    // A copy, so the mapping cannot change the iterator's own excess from this const method.
    double excess = slopeExcess;
    if (!Math3DStn::GetMappedChainage(vert, fromAlong3D, toAlong3D, forward,
                                      wantedTypes.Includes(kChainageElementStart), mapped,
                                      excess)) {
        return false;
    }
    chainage3D = mapped + orZero(GetStartChainage());
    return true;
}

// Returns the end of the profile through which the walk enters it: 0 going forward, the slope
// length going backward, NaN when the window does not hold that end. `lo` is where the walk
// begins, so it is the larger value going backward.
double CChainageIterator::fetchProfileLength(double lo, double hi, bool forward) const {
    const CVertAlntBase* vert = getVertAlnt();
    if (vert == nullptr) {
        return kNaN;
    }
    if (forward) {
        return lo < -kZeroTolerance && hi > kZeroTolerance ? 0.0 : kNaN;
    }
    double slopeLength = 0.0;
    // With a slope length of 100, a backward window from 120 to 80 gives 100. An end within
    // tolerance of either bound does not count.
    if (Math3DStn::Get3DLength(vert, slopeLength) && hi + kZeroTolerance < slopeLength &&
        slopeLength < lo - kZeroTolerance) {
        return slopeLength;
    }
    return kNaN;
}

// Callers must set `ratio`, `isStep` and `rising` beforehand, since each is written only for the
// element shapes it applies to. An index past the last element, or an element without length and
// rise, gives false.
bool CChainageIterator::GetVertElementScale(std::uint32_t index, double& accumulated, double& ratio,
                                            double& length, bool& isStep, bool& rising) const {
    const CVertAlntBase* vert = getVertAlnt();
    if (vert == nullptr) {
        return false;
    }
    accumulated = 0.0;
    const std::uint32_t count = vert->getNumberOfElements();
    for (std::uint32_t i = 0; i <= index && i < count; ++i) {
        Measured element;
        if (!measure(vert, i, element) || (isZero(element.horz) && isZero(element.rise))) {
            continue;
        }
        // Includes the element asked for: a step of 2 followed by an element of horizontal length
        // 30 and slope length 50 makes 22.
        accumulated += element.excess();
        if (i != index) {
            continue;
        }
        if (element.isSloped()) {
            ratio = element.horz / element.slope;
            length = ratio * element.slope;
            rising = element.rise > kZeroTolerance;
        } else if (element.isStep()) {
            isStep = true;
            length = std::fabs(element.rise);
            rising = element.rise > kZeroTolerance;
        } else {
            length = element.horz;
        }
        return true;
    }
    return false;
}

// `alignOffset` is a slope along from the profile's start in both directions; `fromStart` only
// chooses the end from which the elements are walked. The results describe the element that holds
// the offset, measured from the edge at which the walk enters it.
bool CChainageIterator::GetVertPosition(double alignOffset, double& excessPart, double& lengthPart,
                                        bool fromStart, bool stopAtJoint) const {
    ZEM_GUARD_TEXT(std::isnan(alignOffset), "isNan(alignOffset)) should be false.", false);
    ZEM_GUARD_TEXT(alignOffset < -kZeroTolerance, "isLess(alignOffset, 0.0)) should be false.",
                   false);
    const CVertAlntBase* vert = getVertAlnt();
    if (vert == nullptr || vert->getNumberOfElements() == 0) {
        return false;
    }
    double horzLength = 0.0;
    double slopeLength = 0.0;
    if (!Math3DStn::GetAlignmentLength(getHorzAlnt(), vert, horzLength, slopeLength)) {
        return false;
    }
    excessPart = 0.0;
    lengthPart = 0.0;
    if (fromStart && alignOffset > slopeLength + kZeroTolerance) {
        return false;
    }
    const std::uint32_t count = vert->getNumberOfElements();
    double p = fromStart ? 0.0 : slopeLength;
    for (std::uint32_t k = 0; k < count; ++k) {
        const std::uint32_t i = fromStart ? k : count - 1 - k;
        Measured element;
        if (!measure(vert, i, element)) {
            continue;
        }
        const double s = element.slope;
        const double farEnd = fromStart ? p + s : p - s;
        lengthPart = s;
        excessPart = 0.0;
        // At the entry edge the whole element is reported, since the walk is about to cross it.
        if (isZero(alignOffset - p)) {
            excessPart = element.excess();
            return true;
        }
        if (isZero(alignOffset - farEnd)) {
            excessPart = element.excess();
            // Without stopAtJoint the search goes on, and the next measured element matches at its
            // entry edge. After the last element there is no such match and the result is false.
            if (stopAtJoint) {
                return true;
            }
        } else if (fromStart ? (p < alignOffset && alignOffset < farEnd)
                             : (farEnd < alignOffset && alignOffset < p)) {
            // From the start, offset 20 on a first element of horizontal length 30 and slope
            // length 50 leaves `u` at 30, so the covered length is 20 and its excess 20 * (1 -
            // 0.6) = 8.
            const double u = std::fabs(farEnd - alignOffset);
            lengthPart = s - u;
            // On a step no horizontal length is gained, so all of the covered length is excess.
            if (element.isStep()) {
                excessPart = lengthPart;
            } else if (element.isSloped()) {
                excessPart = lengthPart * (1.0 - element.horz / s);
            }
            return true;
        }
        p = farEnd;
    }
    return false;
}

// Finds the first step at or past `along2D` in the walking direction. `length` is the horizontal
// gap to it plus its height, and stays 0 when there is none.
bool CChainageIterator::GetLength3D(double along2D, double& length, bool fromStart) const {
    ZEM_GUARD_TEXT(std::isnan(along2D), "isNan(along2D)) should be false.", false);
    length = 0.0;
    const CVertAlntBase* vert = getVertAlnt();
    double total = 0.0;
    if (vert == nullptr || vert->getNumberOfElements() == 0 || !vert->getHLengthInM(total)) {
        return false;
    }
    const std::uint32_t count = vert->getNumberOfElements();
    double p = fromStart ? 0.0 : total;
    for (std::uint32_t k = 0; k < count; ++k) {
        const std::uint32_t i = fromStart ? k : count - 1 - k;
        Measured element;
        const bool measured = measure(vert, i, element);
        // With a step of height 2 at along 40, `along2D` 35 gives 5 + 2 = 7 and `along2D` 40 gives
        // 2.
        if (measured && element.isStep() && (fromStart ? p >= along2D : p <= along2D)) {
            length = std::fabs(p - along2D) + std::fabs(element.rise);
            return true;
        }
        // An element that could not be measured still moves the position by its own length;
        // otherwise later steps would be placed wrongly.
        double horz = 0.0;
        if (const CVertAlntElemBase* base = vert->getElement(i)) {
            horz = orZero(base->getLength());
        }
        p += fromStart ? horz : -horz;
    }
    return false;
}

// In horizontal measure the alignment does the lookup and fills `distance`. In slope measure the
// element lengths are summed here, and `distance` receives the length counted for the element
// found.
std::uint32_t CChainageIterator::GetLocatedElement(CHorzAlntBase* alignment, double chainage,
                                                   double& distance, bool slopeMeasure) const {
    const double start_chainage = GetStartChainage();
    ZEM_GUARD_TEXT(std::isnan(start_chainage), "isNan(start_chainage)) should be false.",
                   kNoElement);
    if (alignment == nullptr || chainage < start_chainage) {
        return kNoElement;
    }
    if (!slopeMeasure) {
        std::uint32_t index = kNoElement;
        if (alignment->findElementAt(chainage, &distance, &index) == nullptr) {
            return kNoElement;
        }
        return index;
    }
    const double d = alignment->chainageToDistance(chainage);
    const std::uint32_t count = alignment->getNumberOfElements();
    double sum = 0.0;
    for (std::uint32_t i = 0; i < count; ++i) {
        const CHorzAlntElemBase* element = alignment->getElement(i);
        double counted = 0.0;
        // One unreadable length would shift the elements after it, so the search ends.
        if (element == nullptr || !element->getHLengthInM(counted)) {
            return kNoElement;
        }
        double stepLength = 0.0;
        // An element of no horizontal length is counted with the length of the profile's step
        // instead, so that it can hold a position.
        if (isZero(counted) && GetLength3D(sum, stepLength, true)) {
            counted = stepLength;
        }
        sum += counted;
        // A joint belongs to the following element: with lengths 50 and 30, distance 50 gives
        // index 1. The last element also takes its own end, at 80.
        if (sum > d || (i + 1 == count && isZero(sum - d))) {
            distance = counted;
            return i;
        }
    }
    return kNoElement;
}

// Places each horizontal element in slope alongs by adding the excess gathered so far to its start
// and end, then looks for the one holding `along`.
std::uint32_t CChainageIterator::GetLocatedElementAlong(CHorzAlntBase* alignment, double along,
                                                        bool forward) const {
    ZEM_GUARD_TEXT(std::isnan(along), "isNan(along)) should be false.", kNoElement);
    if (alignment == nullptr || alignment->getNumberOfElements() == 0 || along < -kZeroTolerance) {
        return kNoElement;
    }
    const double start_chainage = GetStartChainage();
    ZEM_GUARD_TEXT(std::isnan(start_chainage), "isNan(start_chainage)) should be false.",
                   kNoElement);
    const std::uint32_t count = alignment->getNumberOfElements();
    double running = 0.0;
    for (std::uint32_t i = 0; i < count; ++i) {
        const CHorzAlntElemBase* element = alignment->getElement(i);
        double startChainage = 0.0;
        double endChainage = 0.0;
        if (element == nullptr || !element->getStartChainage(startChainage) ||
            !element->getEndChainage(endChainage)) {
            continue;
        }
        const double a0 = startChainage - start_chainage + running;
        double a1 = endChainage - start_chainage + running;
        double partExcess = 0.0;
        double partLength = 0.0;
        // Asked not to stop at a joint, GetVertPosition reports the vertical element that begins
        // at a0, and its slope length replaces the horizontal one.
        if (GetVertPosition(a0, partExcess, partLength, true, false)) {
            a1 = a0 + partLength;
            // The excess moves only the elements after this one, whose a0 and a1 are already set.
            if (partExcess != 0.0) {
                running += partExcess;
            }
        }
        // At a shared joint, forward takes the element starting there and backward the one ending
        // there. Inside an element the direction makes no difference.
        if (isZero(forward ? a0 - along : a1 - along) ||
            (a0 + kZeroTolerance < along && along < a1 - kZeroTolerance)) {
            return i;
        }
    }
    return kNoElement;
}

} // namespace zem_math

namespace zem_math {

// Carries a horizontal along into slope measure by adding the profile's excess up to it. Where
// there is no profile or no excess can be found, the value returns unchanged, so slope and
// horizontal measure coincide.
double CChainageIterator::slopeAlongOf(double along) const {
    const CVertAlntBase* vert = getVertAlnt();
    double excess = 0.0;
    if (vert == nullptr || vert->getNumberOfElements() == 0 || std::isnan(along) ||
        !Math3DStn::Get3DAlongLength(vert, along, excess)) {
        return along;
    }
    return along + excess;
}

// The way back from slopeAlongOf, made through chainages because the conversion expects them.
// nearestKeyStation uses this one to enter the profile's measure and slopeAlongOf to leave it.
double CChainageIterator::horzAlongOf(double slopeAlong) const {
    const double start = orZero(GetStartChainage());
    double excess = 0.0;
    double rise = 0.0;
    const double chainage = Convert3DTo2DChainage(start + slopeAlong, excess, rise);
    // An along that cannot be converted is returned as it came, never as a new NaN.
    return std::isnan(chainage) ? slopeAlong : chainage - start;
}

} // namespace zem_math
