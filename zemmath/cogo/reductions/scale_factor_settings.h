#pragma once

#include <zemmath/foundation/export.h>

#include <cstdint>

namespace zem_math {

/// The host's choice of how distances go from grid to ground: an explicit combined factor, or a
/// grid scale factor with the elevation factor of a height.
///
/// Beware: the queries are not const. A record whose `state` is 0 has not been defaulted yet, and
/// the first query does so: it MOVES `factor` INTO `height` (the host leaves its height there),
/// sets `factor` and `gridScale` to 1 and `state` to `kHeightValid`. A grid scale below 0.01 counts
/// as 1.
struct ZEMMATH_API CScaleFactorSettings {
    /// The bits of `state`.
    ///@{
    static constexpr std::uint32_t kNotDefaulted = 0;
    static constexpr std::uint32_t kExplicitFactor = 1;
    static constexpr std::uint32_t kHeightValid = 2;
    static constexpr std::uint32_t kGridScaleValid = 4;
    ///@}

    double factor = 0.0;       ///< The explicit combined factor, with `kExplicitFactor`.
    double gridScale = 0.0;    ///< The projection's scale factor, with `kGridScaleValid`.
    double height = 0.0;       ///< Metres, for the elevation factor, with `kHeightValid`.
    std::uint32_t enabled = 0; ///< Scaling is switched on when this is not 0.
    std::uint32_t state = kNotDefaulted;

    /// Defaults a record whose `state` is 0, as described above; else nothing.
    void applyDefaults();

    /// The elevation factor 1 + `height` / `radius` (a radius up to 1 m stands for 6,371,000 m),
    /// or 1 when scaling is off. Beware: with an explicit factor it is the grid scale DIVIDED BY
    /// `factor`, which does not fit the combined factor elevation / grid scale.
    [[nodiscard]] double getElevationFactor(double radius);

    /// True when scaling is on, a height is set and no explicit factor is.
    [[nodiscard]] bool usesElevationFactor();

    /// The factor from grid to ground: elevation factor / grid scale when `usesElevationFactor`,
    /// else the explicit factor, else 1 (a grid scale alone changes nothing). `defaultGridScale`
    /// stands in for a grid scale that is not set.
    [[nodiscard]] double getCombinedFactor(double defaultGridScale, double radius);

    /// `distance` times `getCombinedFactor(1, 0)`.
    [[nodiscard]] double scaleDistance(double distance);
};

} // namespace zem_math
