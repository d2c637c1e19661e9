#pragma once

#include <zemmath/foundation/points/coord3.h>

namespace zem_math {

/// One sample of a road cross section (`CRoadBase::sampleCrossSectionAt`).
struct CRoadSectionSample {
    /// The plan point (north, east) with the surface elevation as its height, metres.
    TCoord3 position;
    /// Signed offset in the section, metres, negative to the left.
    double offset = 0.0;
    /// The elevation less the section's base elevation; the full elevation for a section without
    /// one.
    double relativeElevation = 0.0;
};

} // namespace zem_math
