#pragma once

#include <zemmath/foundation/class_allocation.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/coord3.h>
#include <zemmath/survey/observations/offset_observation.h>
#include <zemmath/survey/observations/reference_line.h>

#include <vector>

namespace zem_math {

/// Two reference lines through a known corner, and the side of the first on which the instrument
/// stands. By default both azimuths are 0, no grade or height is set, the corner is (0, 0, 0) with
/// an EMPTY mask (unset) and the side flag is clear.
class ZEMMATH_API COffsetSetupBase {
public:
    ZEMMATH_CLASS_ALLOCATION;

    /// Whether the corner has a plan position.
    [[nodiscard]] bool isStationHorzValid() const { return corner.isHorzValid(); }

    TReferenceLine firstLine;
    TReferenceLine secondLine;
    TCoord3 corner{TCoord3::kMaskNone}; ///< North, East, height of the lines' crossing.
    /// Set when the instrument stands to the LEFT of the first line, seen along its azimuth.
    bool instrumentLeftOfFirstLine = false;
};

/// The reference lines with the four observations that place the instrument against them: the
/// first two of points on the first line, the last two of points on the second.
class ZEMMATH_API COffsetSetup : public COffsetSetupBase {
public:
    ZEMMATH_CLASS_ALLOCATION;

    std::vector<TOffsetObservation> observations;
    double instrumentHeight = 0.0; ///< Metres.
    double scaleFactor = 1.0;      ///< Multiplies horizontal distances.
};

/// What `ComputeReferenceCoordinates` gives: the signed distances of the four observed points from
/// the corner along their lines, and their positions.
class ZEMMATH_API COffsetSetupResult {
public:
    ZEMMATH_CLASS_ALLOCATION;

    std::vector<double> lineParameters;   ///< Metres, replaced by each computation.
    std::vector<TCoord3> referencePoints; ///< APPENDED to by each computation.
};

} // namespace zem_math
