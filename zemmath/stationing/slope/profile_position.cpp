/*
 * Finds height and slope excess at a place on the profile by walking its elements from the start
 * and adding up what each contributes. Measured reads one element through GetVertSegmentLengths;
 * elements that cannot be read are skipped and add no length to the walk. GetLength3D carries its
 * answer in a Position that refers straight to the caller's outputs, and GetLevel3DOutside handles
 * slope chainages at or beyond the ends. GetLevelAt2DAlong first asks isProfileVerticalAt whether
 * the move ends on a vertical step and sums excesses itself only if not. Several outputs are also
 * inputs, so they are saved before being reset.
 */
#include <zemmath/alignments/interfaces/vertical_alignment_base.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/stationing/slope/detail/element_kind.h>
#include <zemmath/stationing/slope/profile_lengths.h>
#include <zemmath/stationing/slope/profile_position.h>
#include <zemutils/guard.h>

#include <cmath>

namespace zem_math {
namespace Math3DStn {
namespace {

/// L, dz, s and the kind of one measured element.
struct Measured {
    double length = 0.0;
    double dz = 0.0;
    double slope = 0.0;
    ElementKind kind = ElementKind::Flat;

    bool read(const CVertAlntBase* pVert, std::uint32_t index) {
        // A failed read may already have changed `length` while `kind` is still the old one, so
        // the fields are to be used only after true.
        if (!GetVertSegmentLengths(pVert, index, length, dz, slope)) {
            return false;
        }
        kind = kindOf(length, dz);
        return true;
    }
    /// +1 for a rising element, -1 for a falling one.
    [[nodiscard]] double sense() const { return dz < 0.0 ? -1.0 : 1.0; }
    /// The slope excess over horizontal distance r into a sloped element.
    [[nodiscard]] double excessOver(double r) const { return r * slope / length - r; }
};

/// The running answer of `GetLength3D`: the height, the slope excess and the run up the current
/// vertical step, in metres.
struct Position {
    // References to the caller's variables: each change is visible outside at once, and the const
    // methods can still write through them.
    double& height;
    double& excess;
    double& onStep;

    /// Moves `r` horizontal metres into the element `e` (up its step for a vertical step).
    bool moveInto(const Measured& e, double r) const {
        // A step has no horizontal extent, so r counts as metres climbed: 2 m into a falling step
        // lowers the height by 2 but raises excess and onStep by 2.
        if (e.kind == ElementKind::VerticalStep) {
            height += e.sense() * r;
            excess += r;
            onStep += r;
        } else {
            if (e.kind == ElementKind::Sloped) {
                // Linear in r, so r beyond the element's length extends its grade. With L = 3, dz
                // = 4 and s = 5, r = 6 gives height +8 and excess 10 - 6 = 4.
                height += e.dz * r / e.length;
                excess += e.excessOver(r);
            }
            onStep = 0.0;
        }
        return true;
    }
    /// Passes the whole of the element `e`.
    void pass(const Measured& e) const {
        // The height moves by the signed rise, the excess by its absolute value. Consecutive steps
        // add up in `onStep`, and an element with horizontal length sets it back to 0.
        height += e.dz;
        if (e.kind == ElementKind::VerticalStep) {
            excess += std::abs(e.dz);
            onStep += std::abs(e.dz);
        } else {
            if (e.kind == ElementKind::Sloped) {
                excess += e.slope - e.length;
            }
            onStep = 0.0;
        }
    }
    /// Climbs the vertical step at the current position to the height `h`.
    void climbTo(double h) const {
        // Both differences need the old height, so the height is replaced last.
        excess += std::abs(height - h);
        onStep += std::abs(height - h);
        height = h;
    }
};

/// The position at the profile's start, of height `h0`: on a vertical step there, the height
/// `hIn` clamped to the step.
void positionAtStart(const CVertAlntBase* pVert, std::uint32_t first, double hIn, double h0,
                     const Position& at) {
    // Off a step the clamp returns `hIn` unchanged, and the branches below then put `h0` in its
    // place. On a step from 0 to 5 an `hIn` of 3 stays, with excess and onStep 3; an `hIn` of 9
    // becomes 5, with both 5.
    const double h = GetClampedStepHeight(pVert, first, hIn);
    at.height = h;
    const bool firstIsStep = IsElementVerticalStep(pVert, first);
    if (!isEqual(h, hIn) || (firstIsStep && !isEqual(h, h0))) {
        at.excess = at.onStep = std::abs(h - h0);
    } else if (!firstIsStep) {
        at.height = h0;
    }
}

/// The position `x` (negative) before the profile's start, of height `h0`, along its first
/// measured element `e`.
void positionBeforeStart(const Measured& e, double x, double h0, const Position& at) {
    if (e.kind == ElementKind::VerticalStep) {
        // Before a rising step the line continues downwards: x = -2 from height 10 gives height 8,
        // with excess and onStep -2.
        at.height = h0 - e.sense() * std::abs(x);
        at.excess = at.onStep = x;
    } else if (e.kind == ElementKind::Sloped) {
        // x is negative, so grade and excess run backwards: L = 3, dz = 4 and x = -3 give 4 m
        // below the start and an excess of -5 + 3 = -2.
        at.height = h0 + e.dz * x / e.length;
        at.excess = e.excessOver(x);
        at.onStep = 0.0;
    } else {
        at.onStep = 0.0;
    }
}

} // namespace

bool GetLength3D(const CVertAlntBase* pVert, double x, double& excess, double& onStep,
                 double& height, std::uint32_t& index, bool& outside) {
    // `height` comes in as the wanted level on a vertical step and goes out as the answer, so it
    // is kept here before the start height overwrites it.
    const double hIn = height;
    std::uint32_t count = 0;
    std::uint32_t first = 0;
    std::uint32_t last = 0;
    double h0 = 0.0;
    double h1 = 0.0;
    if (!GetNumberOfElements(pVert, count) || !GetStartAndEndIndexes(pVert, first, last) ||
        !GetStartAndEndHeights(pVert, h0, h1)) {
        return false;
    }
    index = first;
    height = h0;
    excess = 0.0;
    onStep = 0.0;
    outside = false;
    double profileLength = 0.0;
    if (!pVert->getHLengthInM(profileLength)) {
        return false;
    }
    const Position at{height, excess, onStep};
    if (isZero(x)) {
        positionAtStart(pVert, first, hIn, h0, at);
        return true;
    }
    // `cum` is the horizontal distance from the profile's start to the start of the current
    // element, and x is measured from the same point.
    double cum = 0.0;
    bool firstWalked = true;
    for (std::uint32_t i = first; i < count; ++i) {
        Measured e;
        if (!e.read(pVert, i)) {
            continue;
        }
        // Stays on the last measured element when the walk runs to the end.
        index = i;
        if (firstWalked && isLess(x, 0.0)) {
            outside = true;
            positionBeforeStart(e, x, h0, at);
            return true;
        }
        firstWalked = false;
        if (i == last && isGreater(x, profileLength)) {
            outside = true;
            // x - cum counts from the start of the last element, not from its end, so the one call
            // covers the element and its extension together.
            return at.moveInto(e, x - cum);
        }
        // Everything before this element has been added. If a step starts here, x alone does not
        // fix the height and `hIn` chooses it: after 10 m of flat at level 0 and a step to 3, x =
        // 10 with `hIn` 2 gives height, excess and onStep 2.
        if (isEqual(x, cum)) {
            if (e.kind == ElementKind::VerticalStep) {
                at.climbTo(GetClampedStepHeight(pVert, i, hIn));
            }
            return true;
        }
        // Strictly greater, so that x at the very end of an element passes on to the next one,
        // which may be a step to climb.
        if (isGreater(cum + e.length, x)) {
            return at.moveInto(e, x - cum);
        }
        at.pass(e);
        cum += e.length;
    }
    // After the last element, x is a valid position only if it meets the end of the measured
    // lengths.
    return isEqual(cum, x);
}

bool GetLevel3DOutside(const CVertAlntBase* pVert, double slopeChainage, double& startChainage,
                       double& startHeight, double& height, bool& outside, bool& before,
                       bool& after) {
    outside = false;
    before = false;
    after = false;
    std::uint32_t count = 0;
    if (!GetNumberOfElements(pVert, count)) {
        return false;
    }
    startChainage = pVert->getStartChainage();
    if (std::isnan(startChainage)) {
        startChainage = 0.0;
    }
    if (!GetStartHeight(pVert, startHeight)) {
        startHeight = 0.0;
    }
    // The start height is set as a default; a slope chainage inside the profile returns false with
    // it still in place.
    height = startHeight;
    if (std::isnan(slopeChainage)) {
        return false;
    }
    if (isLessOrEqual(slopeChainage, startChainage)) {
        if (isLess(slopeChainage, startChainage)) {
            outside = before = true;
            Measured e;
            if (e.read(pVert, 0) && !isZero(e.slope)) {
                // dz / s is the height change per metre of slope. With 0.8 and a chainage 5 m
                // before the start, the height is 4 m below the start height; on a vertical step
                // the ratio is 1 or -1.
                height = startHeight - (e.dz / e.slope) * (startChainage - slopeChainage);
            }
        }
        return true;
    }
    double slopeLength = 0.0;
    if (!Get3DLength(pVert, slopeLength)) {
        // The NaN height tells this failure from the false given for a chainage inside the
        // profile.
        height = std::nan("");
        return false;
    }
    const double slopeEnd = pVert->distanceToChainage(slopeLength);
    if (isLess(slopeChainage, slopeEnd)) {
        return false;
    }
    double endHeight = 0.0;
    if (!pVert->getEndHeight(endHeight)) {
        height = std::nan("");
        return false;
    }
    height = endHeight;
    if (isGreater(slopeChainage, slopeEnd)) {
        outside = after = true;
        Measured e;
        // If the last element cannot be measured, the height stays at the profile's end height,
        // while the flags still report a place beyond it.
        if (e.read(pVert, count - 1) && !isZero(e.slope)) {
            height += (slopeChainage - slopeEnd) * (e.dz / e.slope);
        }
    }
    return true;
}

namespace {

/// The branch of `isProfileVerticalAt` for a vertical step that starts at the previous position.
/// True when the answer is final.
bool stepAtPrevious(std::uint32_t i, std::uint32_t count, bool forward, double p0, double slopeStep,
                    double t, double& onStep) {
    const bool lastElement = i + 1 == count;
    if (forward) {
        // t is the climb at the top of this step. From p0 = 1 a move of 0.5 under a top of 3 ends
        // at 1.5; if the top is too low and more elements follow, onStep becomes t and the walk
        // goes on.
        if ((i != 0 && lastElement) || isGreaterOrEqual(t, p0 + slopeStep)) {
            onStep = p0 + slopeStep;
            return true;
        }
    } else if (i == 0 || (isGreaterOrEqual(p0 - slopeStep, 0.0) &&
                          (lastElement || isGreaterOrEqual(onStep, p0)))) {
        onStep = p0 - slopeStep;
        return true;
    }
    onStep = t;
    return false;
}

} // namespace

bool isProfileVerticalAt(const CVertAlntBase* pVert, double x, double previousX, double slopeStep,
                         bool forward, double& stepDistance, double& excess, double& onStep) {
    // The caller passes the climb at the previous position in `onStep`; it must be saved before
    // the reset, as the variable then counts the climb during the walk.
    const double p0 = onStep;
    std::uint32_t count = 0;
    if (std::isnan(x) || std::isnan(previousX) || std::isnan(slopeStep) || std::isnan(p0) ||
        !GetNumberOfElements(pVert, count)) {
        return false;
    }
    stepDistance = 0.0;
    excess = 0.0;
    onStep = 0.0;
    // The horizontal length of the move, positive when x lies in the stated direction from
    // `previousX`.
    const double d = forward ? x - previousX : previousX - x;
    double cum = 0.0;
    bool result = false;
    for (std::uint32_t i = 0; i < count; ++i) {
        Measured e;
        if (!e.read(pVert, i)) {
            continue;
        }
        if (e.kind == ElementKind::VerticalStep) {
            // A step found here makes the answer true for now; the next element with horizontal
            // length takes that back, so the final value tells whether the walk ended on steps.
            stepDistance = cum;
            result = true;
            if (isLessOrEqual(x, 0.0)) {
                onStep = p0 + x;
                return true;
            }
            const double height = std::abs(e.dz);
            // The previous position stands at this step's chainage, so the move is measured along
            // the step from p0 instead of from horizontal distances.
            if (isZero(cum - previousX)) {
                if (stepAtPrevious(i, count, forward, p0, slopeStep, onStep + height, onStep)) {
                    return true;
                }
                continue;
            }
            const double t = onStep + height;
            onStep = t;
            if (forward) {
                // A forward move from before the step to beyond it counts as ending on the step
                // only if the climb so far is at least the whole move d.
                if (isGreater(x, cum) && isLess(previousX, cum) &&
                    isGreaterOrEqual(t, cum - previousX) && isGreaterOrEqual(t, d)) {
                    onStep = t - d;
                    return true;
                }
                if (isGreaterOrEqual(cum, x)) {
                    onStep = t - (cum - x);
                    return true;
                }
            } else {
                if (isGreater(previousX, cum) && isLessOrEqual(x, cum) &&
                    isGreaterOrEqual(t, previousX - cum) && isGreaterOrEqual(t, d)) {
                    // Going back, the run of steps is met from its far end, so the walk continues
                    // to the last step before answering. From 11 to 9.5 across steps of 2 and 3 at
                    // 10, onStep ends as 5.
                    if (!IsElementVerticalStep(pVert, i + 1)) {
                        return true;
                    }
                } else if (isGreaterOrEqual(cum, x)) {
                    if (isGreater(cum, x)) {
                        onStep = t - (height - (cum - x));
                    }
                    return true;
                }
            }
            excess += e.slope - e.length;
            continue;
        }
        cum += e.length;
        onStep = 0.0;
        result = false;
        if (isLess(x, 0.0)) {
            return false;
        }
        // A forward walk ends at the element that reaches x. A backward one must look as far as
        // `previousX`, and even at it when p0 is not 0, since the previous position then lies up a
        // step that starts there.
        if (forward ? isGreaterOrEqual(cum, x)
                    : isGreater(cum, previousX) || (isEqual(cum, previousX) && isZero(p0))) {
            return false;
        }
        // Added only after the exits above, so `excess` holds elements passed whole.
        excess += e.slope - e.length;
    }
    return result;
}

bool GetLevelAt2DAlong(double currAlong2D, double& result, const CVertAlntBase* pVert,
                       double previousX, double initial, double slopeStep, bool forward) {
    ZEM_GUARD_TEXT(std::isnan(currAlong2D), "isNan(currAlong2D)) should be false.", false);
    std::uint32_t count = 0;
    if (!GetNumberOfElements(pVert, count)) {
        return false;
    }
    result = initial;
    double onStep = result;
    double stepDistance = 0.0;
    double excess = 0.0;
    if (isProfileVerticalAt(pVert, currAlong2D, previousX, slopeStep, forward, stepDistance, excess,
                            onStep)) {
        result = onStep;
        return true;
    }
    // Normally 0 here, because an element with length has reset it; if isProfileVerticalAt refused
    // a NaN argument, it is still `initial`, and the sum below builds on that.
    result = onStep;
    const double x = currAlong2D;
    double cum = 0.0;
    bool firstWalked = true;
    Measured lastWalked;
    bool walked = false;
    for (std::uint32_t i = 0; i < count; ++i) {
        Measured e;
        if (!e.read(pVert, i)) {
            continue;
        }
        const auto addOver = [&](double r) {
            if (e.kind == ElementKind::Sloped) {
                result += e.excessOver(r);
            } else if (e.kind == ElementKind::VerticalStep) {
                result += r;
            }
        };
        if (firstWalked && isLess(x, 0.0)) {
            if (e.kind == ElementKind::Sloped) {
                // Assigned, not added: before the profile the excess depends on the first measured
                // element alone.
                result = e.excessOver(x);
            } else if (e.kind == ElementKind::VerticalStep) {
                result = x;
            }
            return true;
        }
        firstWalked = false;
        if (isEqual(x, cum)) {
            return true;
        }
        // Greater or equal, unlike the walk in GetLength3D: x at the end of an element is settled
        // within it, so a step that starts there adds nothing.
        if (isGreaterOrEqual(cum + e.length, x)) {
            addOver(x - cum);
            return true;
        }
        if (e.kind == ElementKind::Sloped) {
            result += e.slope - e.length;
        } else if (e.kind == ElementKind::VerticalStep) {
            result += std::abs(e.dz);
        }
        cum += e.length;
        // Copied because `e` ends with each turn of the loop, while the extension below needs the
        // last measured element.
        lastWalked = e;
        walked = true;
    }
    if (walked && isGreater(x, cum)) {
        const double r = x - cum;
        if (lastWalked.kind == ElementKind::Sloped) {
            // Beyond the end the last grade goes on: with L = 3 and s = 5, 1.5 m further adds 2.5
            // - 1.5 = 1. After a final step each metre adds a full metre, after a flat element
            // nothing.
            result += lastWalked.excessOver(r);
        } else if (lastWalked.kind == ElementKind::VerticalStep) {
            result += r;
        }
    }
    return true;
}

} // namespace Math3DStn
} // namespace zem_math
