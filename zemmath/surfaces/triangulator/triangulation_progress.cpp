#include <zemmath/surfaces/triangulator/triangulate.h>
#include <zemmath/surfaces/triangulator/triangulation_error.h>
#include <zemmath/surfaces/triangulator/triangulation_progress.h>

#include <cmath>

namespace zem_math {

namespace {
constexpr double kFullScale = 99.0;
/// Rounded, this shows as 99: the host never sees the build finished before it returns.
constexpr double kHighestPercentage = 98.6;
} // namespace

void reportTriangulationProgress(TriangulationProgressState& state, double units) {
    state.percentage += units / state.stageTotal * kFullScale;
    if (state.percentage > kHighestPercentage) {
        state.percentage = kHighestPercentage;
    }
    if (state.callback == nullptr) {
        return;
    }
    if (state.callback->isCancelled()) {
        throw TErrorOfTriangul(kTriangulationCancelled);
    }
    state.callback->setProgress(static_cast<int>(std::lround(state.percentage)));
}

} // namespace zem_math
