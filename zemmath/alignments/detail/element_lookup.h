#pragma once

#include <zemmath/foundation/scalar/tolerance.h>

#include <cmath>
#include <cstdint>
#include <utility>

namespace zem_math::detail {

/// Finds the element of a horizontal alignment or a profile that holds a chainage, for any
/// `Alignment` with `getNumberOfElements()`, `getElement(index)` and `kNoElement`, whose elements
/// give `getStartChainage` and `getHLengthInM` in metres.
///
/// While the start chainages do not decrease, the backward walk finds, wherever it begins, the
/// last element whose start is at most the chainage, or the first one when the chainage lies at
/// most 0.001 m before it. That element is looked for at the remembered index and its successor,
/// then by bisection of the starts; the walk is the answer when the search cannot read a start or
/// a length. Every step returns false when a start or a length cannot be read, and `found` tells
/// whether there is an element; `upper` is where the element met ends for the search.
///
/// `starts`, when not null, holds the start chainage of every element and, last, the last one's
/// start plus its length, in an order that does not decrease: the search reads these in place of
/// the elements, with the same answers.
template <class Alignment>
class ElementLookup {
public:
    ElementLookup(const Alignment& owner, std::uint32_t rememberedIndex,
                  const double* startChainages = nullptr)
        : alignment(owner), remembered(rememberedIndex), count(owner.getNumberOfElements()),
          starts(startChainages) {}

    /// The element holding `chainage` and its distance from the element's start, or null when
    /// there is none, `chainage` is NaN or a start or a length cannot be read. On success
    /// `remembered` and the hint, when given, receive the index found.
    auto find(double chainage, double* distance, std::uint32_t* indexHint,
              std::uint32_t& rememberedOut)
        -> decltype(std::declval<const Alignment&>().getElement(0)) {
        if (count == 0 || std::isnan(chainage)) {
            return nullptr;
        }
        bool found = false;
        std::uint32_t index = 0;
        double start = 0.0;
        double upper = 0.0;
        if (!search(chainage, found, index, start, upper) &&
            !walk(chainage, found, index, start, upper)) {
            return nullptr;
        }
        if (!found || chainage >= upper + EPSILON_MM) {
            return nullptr;
        }
        if (distance != nullptr) {
            *distance = chainage - start;
        }
        rememberedOut = index;
        if (indexHint != nullptr) {
            *indexHint = index;
        }
        return alignment.getElement(index);
    }

private:
    static constexpr std::uint32_t kNoElement = Alignment::kNoElement;

    bool startOf(std::uint32_t index, double& chainage) const {
        if (starts != nullptr) {
            chainage = starts[index];
            return true;
        }
        const auto* element = alignment.getElement(index);
        return element != nullptr && element->getStartChainage(chainage);
    }

    /// Where element `index` ends for the search: the start of its successor, or its own end.
    bool endOf(std::uint32_t index, double start, double& upper) const {
        if (index + 1 < count || starts != nullptr) {
            return startOf(index + 1, upper);
        }
        double length = 0.0;
        const auto* last = alignment.getElement(index);
        if (last == nullptr || !last->getHLengthInM(length)) {
            return false;
        }
        upper = start + length;
        return true;
    }

    bool search(double chainage, bool& found, std::uint32_t& index, double& start,
                double& upper) const {
        if (remembered != kNoElement) {
            for (std::uint32_t k = remembered; k < count && k <= remembered + 1; ++k) {
                if (!startOf(k, start)) {
                    return false;
                }
                if (start > chainage) {
                    break;
                }
                if (!endOf(k, start, upper)) {
                    return false;
                }
                if (k + 1 == count || upper > chainage) {
                    found = true;
                    index = k;
                    return true;
                }
            }
        }
        std::uint32_t low = 0; // becomes the first element whose start exceeds the chainage
        std::uint32_t high = count;
        if (starts != nullptr) {
            low = firstStartAbove(chainage);
            high = low;
        }
        while (low < high) {
            const std::uint32_t middle = low + (high - low) / 2;
            double middleStart = 0.0;
            if (!startOf(middle, middleStart)) {
                return false;
            }
            if (chainage < middleStart) {
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        index = low == 0 ? 0 : low - 1;
        if (!startOf(index, start)) {
            return false;
        }
        found = low > 0 || chainage >= start - EPSILON_MM;
        return !found || endOf(index, start, upper);
    }

    /// The first element whose start exceeds `chainage`, or the count: the same element as the
    /// bisection of the elements, since the array's starts do not decrease. Roads have elements
    /// of like lengths, so the search starts where the chainage lies in proportion to the length
    /// and gallops outwards from there: a few reads near each other in place of a bisection of
    /// the whole array, and never more than twice the bisection's.
    [[nodiscard]] std::uint32_t firstStartAbove(double chainage) const {
        // Element `i` starts at or before the chainage.
        const auto startsBefore = [this, chainage](std::uint32_t i) {
            return !(chainage < starts[i]);
        };
        if (!startsBefore(0)) {
            return 0;
        }
        if (startsBefore(count - 1)) {
            return count;
        }
        // Now element 0 starts before the chainage and element count - 1 after it.
        const double span = starts[count] - starts[0];
        const double share = (chainage - starts[0]) / span;
        std::uint32_t guess = count / 2;
        if (span > 0.0 && share >= 0.0 && share < 1.0) {
            guess = static_cast<std::uint32_t>(share * (count - 1));
        }
        std::uint32_t low = 0;          // starts before
        std::uint32_t high = count - 1; // starts after
        for (std::uint32_t step = 1; low + 1 < high; step *= 2) {
            if (guess <= low || guess >= high) {
                break;
            }
            if (startsBefore(guess)) {
                low = guess;
                guess = high - low > step ? low + step : high;
            } else {
                high = guess;
                guess = guess - low > step ? high - step : low;
            }
        }
        while (low + 1 < high) {
            const std::uint32_t middle = low + (high - low) / 2;
            (startsBefore(middle) ? low : high) = middle;
        }
        return high;
    }

    /// Backwards from the remembered element when the chainage lies before its successor, else
    /// from the last element; `upper` is the start of the element after the one met.
    bool walk(double chainage, bool& found, std::uint32_t& index, double& start,
              double& upper) const {
        bool haveUpper = false;
        std::uint32_t from = count - 1;
        if (remembered != kNoElement && remembered < count - 1) {
            double successorStart = 0.0;
            if (!startOf(remembered + 1, successorStart)) {
                return false;
            }
            if (successorStart > chainage) {
                haveUpper = true;
                upper = successorStart;
                from = remembered;
            }
        }
        for (index = from;; --index) {
            if (!startOf(index, start)) {
                return false;
            }
            if (chainage >= start || (index == 0 && chainage >= start - EPSILON_MM)) {
                break;
            }
            if (index == 0) {
                found = false;
                return true;
            }
            haveUpper = true;
            upper = start;
        }
        found = true;
        return haveUpper || endOf(index, start, upper);
    }

    const Alignment& alignment;
    const std::uint32_t remembered;
    const std::uint32_t count;
    const double* starts;
};

} // namespace zem_math::detail
