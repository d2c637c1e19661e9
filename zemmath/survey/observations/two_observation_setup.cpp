/*
 * Clears a reused result point by point, so its old orientation survives the call.
 */
#include <zemmath/survey/observations/two_observation_setup.h>

namespace zem_math {

void CTwoObservationResult::reset() {
    station = TCoord3();
    firstTarget = TCoord3();
    firstResidual = TCoord3();
    secondTarget = TCoord3();
    secondResidual = TCoord3();
}

} // namespace zem_math
