/*
 * Grades a figure by walking a table of limits from the largest down and taking the first one
 * exceeded.
 */
#include <zemmath/cogo/estimates/accuracy_class.h>

#include <array>

namespace zem_math {

namespace {

struct ClassLimit {
    double above;
    int accuracyClass;
};

// The limits must stay in descending order: 10.0 is not above 10.0 but is above 5.0, giving class
// 7.
constexpr std::array<ClassLimit, 8> kLimits{
    {{200.0, 9}, {10.0, 8}, {5.0, 7}, {1.0, 6}, {0.5, 5}, {0.1, 4}, {0.05, 3}, {0.01, 2}}};
constexpr int kBestClass = 1;

} // namespace

int AccuracyClass(double value) {
    for (const ClassLimit& limit : kLimits) {
        if (value > limit.above) {
            return limit.accuracyClass;
        }
    }
    return kBestClass;
}

} // namespace zem_math
