/*
 * Maps positions along a profile between horizontal distance and distance along the slope. The
 * chord conversions go through `ScanElements`, which walks the elements and adds up chord lengths
 * until one holds the position. The measured conversions walk the range given by
 * `GetStartAndEndIndexes`, pass over elements they cannot measure, and keep the extra length of
 * grades apart from the height of vertical steps. No state outlives a call; the running sums are
 * locals or belong to a walk object.
 */
#include <zemmath/alignments/elements/vertical_element_base.h>
#include <zemmath/alignments/interfaces/vertical_alignment_base.h>
#include <zemmath/stationing/slope/chainage_conversion.h>
#include <zemmath/stationing/slope/detail/element_kind.h>
#include <zemmath/stationing/slope/detail/scan_elements.h>
#include <zemmath/stationing/slope/detail/slope_distance.h>
#include <zemmath/stationing/slope/profile_lengths.h>
#include <zemutils/guard.h>

#include <cmath>

namespace zem_math {
namespace Math3DStn {
namespace {

/// An element of the chord walk: its horizontal span and its chord length S.
struct ChordSpan {
    double start = 0.0;
    double end = 0.0;
    double dx = 0.0;
    double dz = 0.0;
    double chord = 0.0;
};

// Leaves `dx` and `chord` for `finishChord`, since a caller may still move `start` or `end`. A NaN
// height at either end counts as no height difference, so that chord is horizontal.
bool readChord(const CVertAlntElemBase* element, ChordSpan& span) {
    double length = 0.0;
    if (element == nullptr || !element->getStartChainage(span.start) ||
        !element->getHLengthInM(length)) {
        return false;
    }
    span.end = span.start + length;
    const double h0 = element->getStartHeight();
    const double h1 = element->getEndHeight();
    span.dz = std::isnan(h0) || std::isnan(h1) ? 0.0 : std::abs(h1 - h0);
    return true;
}

void finishChord(ChordSpan& span) {
    span.dx = std::abs(span.end - span.start);
    span.chord = detail::slopeDistance(span.dx, span.dz);
}

/// sqrt(t^2 + (t dz / dx)^2): the slope distance of horizontal distance t along the chord.
double alongChord(double t, const ChordSpan& span) {
    // Divides by `dx`, so callers handle spans of zero width first. With dx 30, dz 40 and t 15 the
    // rise is 20 and the result 25.
    const double rise = t / span.dx * span.dz;
    return detail::slopeDistance(t, rise);
}

// `cum` is the slope chainage at the start of the current element. Positions in no element, such
// as one in a gap, and unreadable elements give the input back unchanged.
double scanToSlope(double chainage, const CVertAlntBase& profile, std::uint32_t count) {
    double cum = profile.getStartChainage();
    for (std::uint32_t i = 0; i < count; ++i) {
        ChordSpan span;
        if (!readChord(profile.getElement(i), span)) {
            return chainage;
        }
        finishChord(span);
        const bool before = i == 0 && chainage < span.start;
        const bool beyond = i + 1 == count && chainage > span.end;
        // Both ends are inclusive and the first match wins, so a chainage at a vertical step
        // belongs to the element before it and maps to the foot of the step.
        if (before || beyond || (span.start <= chainage && chainage <= span.end)) {
            if (isZero(span.dx)) {
                return cum + (chainage - span.start);
            }
            if (before) {
                // Measures back from the element's end. With start 0, dx 30 and dz 40, chainage
                // -15 lies 45 from the end, which is 75 along the chord, so the result is 50 - 75
                // = -25.
                return cum + span.chord - alongChord(std::abs(span.end - chainage), span);
            }
            return cum + alongChord(std::abs(chainage - span.start), span);
        }
        cum += span.chord;
    }
    return chainage;
}

// The reverse walk: here `chainage` is compared with the summed chords, not with the elements' own
// chainages.
double scanToHorizontal(double chainage, const CVertAlntBase& profile, std::uint32_t count,
                        double profileEnd) {
    const double s0 = profile.getStartChainage();
    double cum = s0;
    for (std::uint32_t i = 0; i < count; ++i) {
        ChordSpan span;
        if (!readChord(profile.getElement(i), span)) {
            return chainage;
        }
        // The outer ends are pinned to the profile's own start and end. This has to come before
        // `finishChord`, which derives `dx` and the chord from them.
        if (i == 0) {
            span.start = s0;
        }
        if (i + 1 == count) {
            span.end = profileEnd;
        }
        finishChord(span);
        const bool before = i == 0 && chainage < cum;
        const bool beyond = i + 1 == count && chainage > cum + span.chord;
        if (before || beyond || (cum <= chainage && chainage <= cum + span.chord)) {
            // Every slope position on a vertical step falls on the same horizontal chainage.
            if (isZero(span.dx)) {
                return span.start;
            }
            if (before) {
                return span.end - span.dx * (std::abs(cum + span.chord - chainage) / span.chord);
            }
            // Linear along the chord: with dx 30 and chord 50 from 0, slope chainage 25 gives 30 *
            // 25 / 50 = 15.
            return span.start + span.dx * (std::abs(chainage - cum) / span.chord);
        }
        cum += span.chord;
    }
    return chainage;
}

} // namespace

double ScanElements(double chainage, bool toSlope, const CVertAlntBase* pVert) {
    std::uint32_t count = 0;
    // At the start both measures agree, so no walk is needed.
    if (pVert == nullptr || chainage == pVert->getStartChainage()) {
        return chainage;
    }
    double length = 0.0;
    if (!GetNumberOfElements(pVert, count) || !pVert->getHLengthInM(length)) {
        return chainage;
    }
    return toSlope ? scanToSlope(chainage, *pVert, count)
                   : scanToHorizontal(chainage, *pVert, count, pVert->getStartChainage() + length);
}

double Convert2DTo3DChainage(double chainage, bool toSlope, const CAlntBase* first,
                             const CAlntBase* second, const CVertAlntBase* pVert) {
    if (first == nullptr || second == nullptr || pVert == nullptr) {
        return chainage;
    }
    const double s0 = second->getStartChainage();
    // Where `second` starts on the slope scale; moving by it makes s0 map to itself. On a grade
    // from 0 with dx 30 and dz 40 and s0 = 15 this is 25, so chainage 30 goes to 50 - 25 + 15 =
    // 40, and back through 40 - 15 + 25 = 50 to 30.
    const double slopeOfStart = ScanElements(s0, true, pVert);
    if (toSlope) {
        return ScanElements(chainage, true, pVert) - slopeOfStart + s0;
    }
    return ScanElements(chainage - s0 + slopeOfStart, false, pVert);
}

// Uses one average ratio for the whole range, not the local grade at some position. With
// horizontal length 30 and slope length 50, a value of 6 becomes 10, and 10 becomes 6 again.
double ConvertChainages(double value, bool toSlope, const CAlntBase* first, const CAlntBase* second,
                        const CVertAlntBase* pVert) {
    if (first == nullptr || second == nullptr || pVert == nullptr) {
        return value;
    }
    double horizontal = 0.0;
    // Written as a negation so that a NaN length is turned away too.
    if (!second->getHLengthInM(horizontal) || !(horizontal > 0.0)) {
        return value;
    }
    const double s0 = second->getStartChainage();
    const double slope = ScanElements(s0 + horizontal, true, pVert) - ScanElements(s0, true, pVert);
    if (isEqual(slope, horizontal)) {
        return value;
    }
    return toSlope ? value * slope / horizontal : value * horizontal / slope;
}

namespace {

/// The running state of the measured walk from slope to horizontal distance.
struct MeasuredWalk {
    double cum2 = 0.0;
    double excess = 0.0;
    double stepRise = 0.0;
    bool rising = true;

    /// Advances by slope distance `r` into an element of kind `kind`; `flatAdvance` is the
    /// horizontal advance on a flat element.
    void advance(ElementKind kind, double length, double heightDiff, double slope, double r,
                 double flatAdvance) {
        switch (kind) {
        case ElementKind::Sloped: {
            // For length 30, slope 50 and r 25 the horizontal part is 15 and the excess 10. A step
            // of 2 waiting from before raises the excess to 12, and 15 + 12 is the full distance
            // of 27.
            const double h = length / slope * r;
            cum2 += h;
            excess += (r - h) + stepRise;
            stepRise = 0.0;
            break;
        }
        case ElementKind::VerticalStep:
            stepRise += r;
            // A step counts as falling only when it drops by more than the tolerance.
            rising = !(heightDiff < -kZeroTolerance);
            break;
        case ElementKind::Flat:
            cum2 += flatAdvance;
            break;
        }
    }

    /// Passes a whole element.
    void pass(ElementKind kind, double length, double heightDiff, double slope) {
        cum2 += length;
        if (kind == ElementKind::Sloped) {
            excess += (slope - length) + stepRise;
            stepRise = 0.0;
        } else if (kind == ElementKind::VerticalStep) {
            stepRise += std::abs(heightDiff);
            rising = !(heightDiff < -kZeroTolerance);
        }
    }
};

/// The horizontal chainage of the slope distance `d` from the start `s0` of a profile of slope
/// length `len3d`, by a walk over its measured elements `first` to `last`; `walk` ends with the
/// excess, the rise and the sense there. A distance beyond the ends continues the end elements.
double walkToSlopeDistance(const CVertAlntBase* pVert, std::uint32_t first, std::uint32_t last,
                           double s0, double d, double len3d, MeasuredWalk& walk) {
    double cum3 = 0.0;
    bool firstWalked = true;
    for (std::uint32_t i = first; i <= last; ++i) {
        double length = 0.0;
        double dz = 0.0;
        double slope = 0.0;
        // Skipped elements leave `firstWalked` set, so the backward extension uses the first
        // element that can be measured.
        if (!GetVertSegmentLengths(pVert, i, length, dz, slope) || isZero(slope)) {
            continue;
        }
        const ElementKind kind = kindOf(length, dz);
        if (firstWalked && d < -kZeroTolerance) {
            switch (kind) {
            case ElementKind::Sloped: {
                // Here `d` is negative, and so are both parts: with length 30 and slope 50, d =
                // -25 gives h = -15 and an excess of -10.
                const double h = length / slope * d;
                walk.excess = d - h;
                return s0 + h;
            }
            case ElementKind::VerticalStep:
                walk.stepRise += d;
                return s0;
            case ElementKind::Flat:
                return s0 + d;
            }
        }
        firstWalked = false;
        if (i == last && d > len3d + kZeroTolerance) {
            // The whole last element plus the overshoot, so its grade carries on beyond the end.
            const double r = slope + (d - len3d);
            walk.advance(kind, length, dz, slope, r, length + (d - len3d));
            return s0 + walk.cum2;
        }
        if (isZero(d - cum3)) {
            return s0 + walk.cum2;
        }
        // A distance that ends exactly on an element boundary stays with the earlier element, so a
        // step that follows is not climbed. After a flat 10 and a step of 2, distance 11 stays at
        // horizontal 10 with a `stepRise` of 1.
        if (cum3 + slope >= d - kZeroTolerance) {
            const double r = d - cum3;
            walk.advance(kind, length, dz, slope, r, r);
            return s0 + walk.cum2;
        }
        cum3 += slope;
        walk.pass(kind, length, dz, slope);
    }
    // A distance that no measured element holds counts horizontally from the last one reached.
    return s0 + walk.cum2 + (d - cum3);
}

} // namespace

double Convert3DTo2DChainage(const CAlntBase* pHorz, const CVertAlntBase* pVert, double chainage3D,
                             double& excess, double& stepRise, bool& outside, bool& rising) {
    // Set before the guards, so early returns also leave defined results.
    excess = 0.0;
    stepRise = 0.0;
    outside = false;
    rising = true;
    ZEM_GUARD_NOT_NULL(pVert, chainage3D);
    ZEM_GUARD_TEXT(std::isnan(chainage3D), "isNan(chainage3D)) should be false.", 0.0);
    const double s0 = pHorz != nullptr ? pHorz->getStartChainage() : pVert->getStartChainage();
    const double d = chainage3D - s0;
    double alignment_len_2d = 0.0;
    double alignment_len_3d = 0.0;
    ZEM_GUARD_TRUE(GetAlignmentLength(pHorz, pVert, alignment_len_2d, alignment_len_3d),
                   chainage3D);
    const double len3d = alignment_len_3d;
    outside = d < -kZeroTolerance || d > len3d + kZeroTolerance;
    // Equal lengths mean that slope and horizontal distance coincide; `outside` has been decided
    // by then and still holds.
    if (isEqual(alignment_len_2d, len3d)) {
        return chainage3D;
    }
    if (isZero(d)) {
        return s0;
    }
    std::uint32_t start_index = 0;
    std::uint32_t end_index = 0;
    ZEM_GUARD_TRUE(GetStartAndEndIndexes(pVert, start_index, end_index), chainage3D);
    // A profile of vertical steps alone has no horizontal extent, so the whole distance is step
    // height and the chainage stays at s0.
    if (isZero(alignment_len_2d) && !isZero(len3d)) {
        stepRise = d;
        double length = 0.0;
        double dz = 0.0;
        double slope = 0.0;
        GetVertSegmentLengths(pVert, start_index, length, dz, slope);
        rising = !(dz < -kZeroTolerance);
        return s0;
    }

    MeasuredWalk walk;
    const double chainage2D =
        walkToSlopeDistance(pVert, start_index, end_index, s0, d, len3d, walk);
    excess = walk.excess;
    stepRise = walk.stepRise;
    rising = walk.rising;
    return chainage2D;
}

namespace {

/// `Get3DAlongLength` of a finite distance, whatever the excess comes to.
bool excessAlong(const CVertAlntBase* pVert, double alongLength, double& excess) {
    std::uint32_t num_elements = 0;
    ZEM_GUARD_TRUE(GetNumberOfElements(pVert, num_elements), false);
    excess = 0.0;
    std::uint32_t start_index = 0;
    std::uint32_t end_index = 0;
    ZEM_GUARD_TRUE(GetStartAndEndIndexes(pVert, start_index, end_index), false);
    const double x = alongLength;
    double cum2 = 0.0;
    double pending = 0.0;
    bool firstWalked = true;
    for (std::uint32_t i = start_index; i <= end_index; ++i) {
        double length = 0.0;
        double dz = 0.0;
        double slope = 0.0;
        if (!GetVertSegmentLengths(pVert, i, length, dz, slope)) {
            continue;
        }
        const ElementKind kind = kindOf(length, dz);
        // Excess per metre of horizontal distance: length 30 and slope 50 give 2/3, so 15 m along
        // has an excess of 10.
        const double ratio = kind == ElementKind::Sloped ? slope / length - 1.0 : 0.0;
        // Also takes negative distances, for which the first ratio extends backwards and the
        // excess is negative.
        if (firstWalked && x <= length + kZeroTolerance) {
            excess = ratio * x;
            return true;
        }
        firstWalked = false;
        if (i == end_index && x >= cum2 - kZeroTolerance) {
            excess += pending + ratio * (x - cum2);
            // A closing step counts only for positions beyond its foot.
            if (kind == ElementKind::VerticalStep && x > cum2 + kZeroTolerance) {
                excess += std::abs(dz);
            }
            return true;
        }
        if (kind == ElementKind::VerticalStep) {
            pending += std::abs(dz);
        } else {
            excess += pending;
            pending = 0.0;
            if (x < cum2 + length - kZeroTolerance) {
                excess += ratio * (x - cum2);
                return true;
            }
            excess += kind == ElementKind::Sloped ? slope - length : 0.0;
            cum2 += length;
        }
        // Stops at the element boundary before the next element is read, which keeps a step
        // starting there out of the result.
        if (isEqual(cum2, x)) {
            return true;
        }
    }
    return false;
}

} // namespace

bool Get3DAlongLength(const CVertAlntBase* pVert, double alongLength, double& excess) {
    ZEM_GUARD_TEXT(std::isnan(alongLength), "isNan(alongLength)) should be false.", false);
    // Beyond the end the last ratio extends, which at an infinite distance is no excess at all.
    ZEM_GUARD_TEXT(std::isinf(alongLength), "isInf(alongLength)) should be false.", false);
    // Works on a copy because `excessAlong` clears its result early. It starts from the caller's
    // value, so a guard that fails before that clearing hands the same value back.
    double counted = excess;
    const bool found = excessAlong(pVert, alongLength, counted);
    // A steep grade times a distance near the largest double passes it.
    if (found && !std::isfinite(counted)) {
        return false;
    }
    excess = counted;
    return found;
}

} // namespace Math3DStn
} // namespace zem_math
