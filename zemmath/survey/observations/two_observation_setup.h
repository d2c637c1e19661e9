#pragma once

#include <zemmath/foundation/angles/plane_angle.h>
#include <zemmath/foundation/class_allocation.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/coord3.h>
#include <zemmath/survey/observations/observation_side.h>

#include <cstdint>

namespace zem_math {

/// Two observations from a free station to targets at or beside two known points, and how the
/// misfit between the measured and the known separation of the targets is shared.
class ZEMMATH_API CTwoObservationSetup {
public:
    ZEMMATH_CLASS_ALLOCATION;

    /// The modes.
    ///@{
    static constexpr std::int32_t kHoldFirst = 0;  ///< The first target stays where it is.
    static constexpr std::int32_t kHoldSecond = 1; ///< The second target stays.
    static constexpr std::int32_t kShareMisfit = 2;
    ///@}

    /// Two default sides, mode 0, instrument height 0.
    CTwoObservationSetup() = default;
    /// Returns to the default.
    void reset() { *this = CTwoObservationSetup(); }

    CObservationSide first;
    CObservationSide second;
    std::int32_t mode = kHoldFirst;
    double reserved = 0.0;         ///< Copied, never read: it keeps the record's layout.
    double instrumentHeight = 0.0; ///< Metres.
};

/// The station of a two-observation setup, its orientation, the targets and their residuals
/// (target minus its adjusted position).
class ZEMMATH_API CTwoObservationResult {
public:
    ZEMMATH_CLASS_ALLOCATION;

    /// The five points at (0, 0, 0) with every coordinate set, orientation 0.
    CTwoObservationResult() = default;
    /// The five points as by default; the orientation stays.
    void reset();

    TCoord3 station;
    CPlaneAngle orientation; ///< Added to a horizontal direction it gives the sight's azimuth.
    TCoord3 firstTarget;
    TCoord3 firstResidual;
    TCoord3 secondTarget;
    TCoord3 secondResidual;
};

} // namespace zem_math
