#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/progress_callback.h>

namespace zem_math {

/// What the triangulator's stages need to report progress: the running percentage, the total of
/// work units of the current stage, and the host's callback (may be null).
struct TriangulationProgressState {
    double percentage = 0.0;
    double stageTotal = 1.0;
    IProgressCallback* callback = nullptr;
};

/// Advances the percentage by `units` / stage total x 99, capped at 98.6, and, with a callback,
/// asks whether to stop (raising `TErrorOfTriangul` with code 13 when it should) and otherwise
/// reports the percentage rounded to an integer, so the host sees 0 to 99. Allocates nothing.
ZEMMATH_API void reportTriangulationProgress(TriangulationProgressState& state, double units);

} // namespace zem_math
