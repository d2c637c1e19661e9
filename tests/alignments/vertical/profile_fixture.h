#pragma once

#include <zemmath/alignments/vertical/vertical_element_impl.h>

#include <cmath>
#include <memory>
#include <vector>

namespace zem_math::test {

/// Elements placed one after the other as a vertical alignment places them: each after its
/// predecessor, with its successor known.
class PlacedProfile {
public:
    void append(std::unique_ptr<CAlntVe> element) { elements.push_back(std::move(element)); }

    /// Places every element in order; false when one placement fails.
    bool place() {
        bool placed = true;
        for (std::size_t i = 0; i < elements.size(); ++i) {
            const CAlntVe* previous = i > 0 ? elements[i - 1].get() : nullptr;
            const CAlntVe* next = i + 1 < elements.size() ? elements[i + 1].get() : nullptr;
            placed = elements[i]->placeAfter(previous, next) && placed;
        }
        return placed;
    }

    /// The first element that holds `chainage`, or null.
    [[nodiscard]] const CAlntVe* elementAt(double chainage) const {
        for (const auto& element : elements) {
            double start = 0.0;
            if (element->getStartChainage(start) && start - 0.001 <= chainage &&
                chainage <= element->getEndChainageValue() + 0.001) {
                return element.get();
            }
        }
        return nullptr;
    }

    /// The height at `chainage`; NaN when no element answers.
    [[nodiscard]] double heightAt(double chainage) const {
        double height = std::nan("");
        const CAlntVe* element = elementAt(chainage);
        if (element == nullptr || !element->getHeightAtChainage(chainage, height)) {
            return std::nan("");
        }
        return height;
    }

    /// The grade in percent at `chainage`; NaN when no element answers.
    [[nodiscard]] double gradeAt(double chainage) const {
        double grade = std::nan("");
        const CAlntVe* element = elementAt(chainage);
        if (element == nullptr || !element->getGradeAtChainage(chainage, grade)) {
            return std::nan("");
        }
        return grade;
    }

    [[nodiscard]] double endChainage() const { return elements.back()->getEndChainageValue(); }

    std::vector<std::unique_ptr<CAlntVe>> elements;
};

} // namespace zem_math::test
