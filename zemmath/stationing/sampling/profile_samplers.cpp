/*
 * Fills a profile polyline by sampling one vertical element or a whole alignment, at a fixed
 * interval, by a chord tolerance, or at element ends only. Each public sampler clears the old
 * values first and then adds new ones in walking order; the alignment versions build a walker and
 * hand it to a shared loop. Those loops also record a value triple per element, which the
 * single-element and element-end samplers do not. A sampler that fails part way returns false and
 * leaves what it has added so far.
 */
#include <zemmath/alignments/containers/horizontal_and_vertical_alignment.h>
#include <zemmath/alignments/interfaces/vertical_alignment_base.h>
#include <zemmath/alignments/vertical/vertical_element.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/stationing/detail/spacing_interval.h>
#include <zemmath/stationing/sampling/alignment_profile_polyline.h>
#include <zemmath/stationing/walkers/element_walker.h>

#include <cmath>

namespace zem_math {
namespace {

using detail::isSpacingInterval;

} // namespace

// Called at every sample, but acts only when the walker has moved to another element, which it
// tells by comparing addresses with `previousElement`. The caller keeps that pointer between calls
// and starts it at null.
void CAlntProfilePolyLine::recordTriple(const CVertElemWalkerBase& walker,
                                        const void*& previousElement) {
    const CVertAlntElemBase* element = walker.getVertElement();
    if (element == previousElement) {
        return;
    }
    // Stored before the triple is tried, so an element that yields none is not tried again at its
    // next sample.
    previousElement = element;
    TValueTriple triple;
    if (element != nullptr && TValueTriple::getValueTriple(*element, triple)) {
        addElementTriple(triple);
    }
}

// Samples at start, start + interval and so on, strictly before the end. Start 100, length 25 and
// interval 10 give 100, 110 and 120; with length 20 the result is 100 and 110, as the end itself
// is not added.
bool CAlntProfilePolyLine::makeEvenlySpaced(const CVertAlntElemBase& element, double interval) {
    reset();
    const CAlntVe* valid = CAlntVe::castFrom(&element);
    StationAndValue value;
    double length = 0.0;
    if (valid == nullptr || !valid->isValid() || !element.getStartChainage(value.chainage) ||
        !element.getHLengthInM(length) || !isSpacingInterval(interval)) {
        return false;
    }
    value.value = element.getStartHeight();
    add(value, true);
    const double end = value.chainage + length;
    const double start = value.chainage;
    // Accumulating the step is the spacing; a step lost in rounding ends the walk below.
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
    for (double s = start + interval; s < end; s += interval) {
        // At this point `value.chainage` still holds the previous sample. The negated comparison
        // also catches NaN.
        if (!(s > value.chainage)) {
            // The interval is lost in the rounding of the chainage: the walk would not move.
            return false;
        }
        if (!element.getHeightAtChainage(s, value.value)) {
            return false;
        }
        value.chainage = s;
        add(value, false);
    }
    return true;
}

// Lets the element choose each step from the tolerance. The loop ends when a sample comes within
// kSampleEndTolerance of the end, so the last step has to land there. An element shorter than that
// tolerance gives its start value alone and succeeds.
bool CAlntProfilePolyLine::makeByChordTolerance(const CVertAlntElemBase& element,
                                                double tolerance) {
    reset();
    const CAlntVe* valid = CAlntVe::castFrom(&element);
    StationAndValue value;
    double length = 0.0;
    if (valid == nullptr || !valid->isValid() || !element.getStartChainage(value.chainage) ||
        !element.getHLengthInM(length)) {
        return false;
    }
    value.value = element.getStartHeight();
    add(value, true);
    const double end = value.chainage + length;
    while (std::abs(value.chainage - end) > detail::kSampleEndTolerance) {
        const double step = element.getStepLength(value.chainage, tolerance);
        const double next = value.chainage + step;
        // Stops on a zero, negative or NaN step, which would otherwise keep the loop from moving
        // forward.
        if (!(next > value.chainage)) {
            return false;
        }
        value.chainage = next;
        if (!element.getHeightAtChainage(value.chainage, value.value)) {
            return false;
        }
        // The flag is set for the sample that closes the element, as it was for the start. Unlike
        // in the walker loops, a refused value ends the sampling.
        if (!add(value, std::abs(value.chainage - end) <= detail::kSampleEndTolerance)) {
            return false;
        }
    }
    return true;
}

// Samples before it advances, so the walker's starting position is included. Height and station
// must both be read before `advance` changes them.
bool CAlntProfilePolyLine::walkEvenlySpaced(CVertElemWalkerBase& walker, double interval) {
    if (!walker.isValid() || !isSpacingInterval(interval)) {
        return false;
    }
    const void* previousElement = nullptr;
    for (;;) {
        recordTriple(walker, previousElement);
        StationAndValue value;
        if (!GetWalkerHeight(walker, value.value)) {
            return false;
        }
        value.chainage = walker.getStation();
        add(value, walker.isAtBoundary());
        // Remembered from before the advance: an unchanged chainage is accepted when the walker
        // has gone on to another element or is exhausted, and counts as a stall only inside the
        // same element.
        const CVertAlntElemBase* element = walker.getVertElement();
        if (!walker.advance(interval)) {
            break;
        }
        if (walker.getVertElement() == element && !walker.isExhausted() &&
            !(walker.getStation() > value.chainage)) {
            // The interval is lost in the rounding of the chainage: the walk would not move.
            return false;
        }
    }
    // The loop also ends when the walker cannot advance for another reason, so success depends on
    // whether it got to the end.
    return walker.hasReachedEnd();
}

// Same pattern as `walkEvenlySpaced`, with steps chosen by tolerance and special care for height
// steps and elements of zero length.
bool CAlntProfilePolyLine::walkByTolerance(CVertElemWalkerBase& walker, double tolerance) {
    if (!walker.isValid()) {
        return false;
    }
    const void* previousElement = nullptr;
    bool first = true;
    bool previousShort = false;
    double previousStation = 0.0;
    double lastStation = -kLargestDouble;
    do {
        // Must be read before `recordTriple`, which sets `previousElement` to the current element
        // and would make this false every time.
        const bool changed = walker.getVertElement() != previousElement;
        recordTriple(walker, previousElement);
        StationAndValue value;
        const CVerticalElement* step = CVerticalElement::castFrom(walker.getVertElement());
        // A height step has two heights at one chainage, so the height is taken from the element
        // rather than the walker, beginning with the start height when the element is new.
        if (step != nullptr && step->isHeightStep()) {
            value.value = first || changed ? step->getStartHeight() : step->getEndHeight();
        } else if (!GetWalkerHeight(walker, value.value)) {
            return false;
        }
        // Heights that are zero within tolerance become exactly 0, and so do NaN heights, which
        // therefore enter the list and the range as 0.
        if (isZero(value.value) || std::isnan(value.value)) {
            value.value = 0.0;
        }
        // After an element of zero length the chainage just recorded is used again, so both values
        // carry the identical number and rounding in the walker cannot separate them.
        value.chainage = previousShort ? previousStation : walker.getStation();
        if (!first && !changed && !(value.chainage > lastStation)) {
            // A step inside one element that does not move on would repeat for ever.
            return false;
        }
        add(value, walker.isAtBoundary());
        first = false;
        previousShort = isZero(walker.getVertElement()->getLength());
        previousStation = value.chainage;
        lastStation = value.chainage;
    } while (walker.advanceByTolerance(tolerance));
    return walker.hasReachedEnd();
}

bool CAlntProfilePolyLine::makeEvenlySpaced(const CHorzAndVertAlnt& alignment, double interval) {
    reset();
    CVertElemWalker walker(&alignment);
    return walkEvenlySpaced(walker, interval);
}

bool CAlntProfilePolyLine::makeEvenlySpaced(const CVertAlntBase& alignment, double interval) {
    reset();
    CVertAlntElemWalker walker(&alignment);
    return walkEvenlySpaced(walker, interval);
}

bool CAlntProfilePolyLine::makeByChordTolerance(const CHorzAndVertAlnt& alignment,
                                                double tolerance) {
    reset();
    CVertElemWalker walker(&alignment);
    return walkByTolerance(walker, tolerance);
}

bool CAlntProfilePolyLine::makeByChordTolerance(const CVertAlntBase& alignment, double tolerance) {
    reset();
    CVertAlntElemWalker walker(&alignment);
    return walkByTolerance(walker, tolerance);
}

// Adds the start and then one value per element, summing the lengths instead of reading each
// element's own start chainage. Start 100 with lengths 30, 0 and 20 gives chainages 100, 130, 130
// and 150; the second 130 stays only when the polyline is not unique.
bool CAlntProfilePolyLine::addElementEnds(const CVertAlntBase& profile, double startChainage,
                                          double startHeight) {
    StationAndValue value(startChainage, startHeight);
    add(value, true);
    for (std::uint32_t i = 0; i < profile.getElementCount(); ++i) {
        const CAlntVe* element = profile.getVertElement(i);
        double length = 0.0;
        if (element == nullptr || !element->getHLengthInM(length)) {
            return false;
        }
        value.value = element->getEndHeight();
        value.chainage += length;
        add(value, true);
    }
    return true;
}

// Needs an alignment that has a profile. Chainages come from that profile, while the start height
// is asked of the combined alignment.
bool CAlntProfilePolyLine::makeFromElements(const CHorzAndVertAlnt& alignment) {
    reset();
    // The profile's own start, which need not be the plan's.
    const CVertAlntBase& profile = *alignment.getVertAlnt();
    return addElementEnds(profile, profile.getStartChainage(), alignment.getStartHeight());
}

bool CAlntProfilePolyLine::makeFromElements(const CVertAlntBase& alignment) {
    reset();
    return addElementEnds(alignment, alignment.getStartChainage(), alignment.getStartHeight());
}

} // namespace zem_math
