#pragma once

#include <zemmath/alignments/vertical/vertical_element_impl.h>

#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <algorithm>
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

/// Where a PVI stands, in metres.
struct PviPosition {
    double chainage;
    double height;
};

/// `count` PVIs from chainage 100,000 at height 500, 400 to 1,000 m apart, with grades up to 8 %
/// between them: the grade after every eleventh turns by only 1e-5 %, and that after every
/// thirteenth does not turn, so that its PVI is collinear with its neighbours.
inline std::vector<PviPosition> drawPviPositions(Random& random, int count) {
    std::vector<PviPosition> positions;
    double chainage = 100000.0;
    double height = 500.0;
    double grade = random.uniform(-8.0, 8.0);
    positions.push_back({chainage, height});
    for (int i = 1; i < count; ++i) {
        const double spacing = random.uniform(400.0, 1000.0);
        chainage += spacing;
        height += grade * 0.01 * spacing;
        positions.push_back({chainage, height});
        if (i % 11 == 5) {
            grade += random.sign() * 1e-5;
        } else if (i % 13 != 7) {
            grade = random.uniform(-8.0, 8.0);
        }
    }
    return positions;
}

/// Checks a placed profile through `pvis` against its closed form, `closedFormHeight(chainage)`,
/// at the chainages in `ends` where its parts join and a micrometre to a millimetre to either
/// side of them, at the PVIs and at 4,000 chainages drawn between the first and the last PVI.
/// Heights agree to 1e-9 m, and to 1e-8 m within a millimetre of an end. Grades agree to 1e-6 %
/// with the closed form's central difference over 2 cm, away from the ends.
template <class Pvi, class ClosedFormHeight>
void expectFollowsClosedForm(const PlacedProfile& profile, const std::vector<Pvi>& pvis,
                             const std::vector<double>& ends, Random& random,
                             const ClosedFormHeight& closedFormHeight) {
    const auto nearEnd = [&](double chainage, double distance) {
        return std::any_of(ends.begin(), ends.end(),
                           [&](double end) { return std::abs(end - chainage) <= distance; });
    };
    std::vector<double> chainages(ends);
    for (const double end : ends) {
        for (const double aside : {1e-6, 1e-4, 5e-4, 9.99e-4}) {
            chainages.push_back(end - aside);
            chainages.push_back(end + aside);
        }
    }
    for (const Pvi& pvi : pvis) {
        chainages.push_back(pvi.chainage);
    }
    for (int i = 0; i < 4000; ++i) {
        chainages.push_back(random.uniform(pvis.front().chainage, pvis.back().chainage));
    }
    for (const double chainage : chainages) {
        SCOPED_TRACE(chainage);
        const double tolerance = nearEnd(chainage, 0.001) ? 1e-8 : 1e-9;
        ASSERT_NEAR(profile.heightAt(chainage), closedFormHeight(chainage), tolerance);
        constexpr double kHalfStep = 0.01;
        if (chainage - kHalfStep > pvis.front().chainage &&
            chainage + kHalfStep < pvis.back().chainage && !nearEnd(chainage, kHalfStep)) {
            const double slope =
                (closedFormHeight(chainage + kHalfStep) - closedFormHeight(chainage - kHalfStep)) /
                (2.0 * kHalfStep) * 100.0;
            ASSERT_NEAR(profile.gradeAt(chainage), slope, 1e-6);
        }
    }
}

} // namespace zem_math::test
