/*
 * Turns a record of scaling choices into one multiplier for plan distances. scaleDistance goes
 * through getCombinedFactor, which lets usesElevationFactor choose between elevation factor and
 * explicit factor. With enabled 0 both factor queries return 1 before any defaulting, while
 * usesElevationFactor defaults the record even then.
 */
#include <zemmath/cogo/reductions/scale_factor_settings.h>
#include <zemmath/foundation/geodesy/elevation_factor.h>

namespace zem_math {

namespace {

/// A grid scale below this is taken for a mistake.
constexpr double kSmallestGridScale = 0.01;

double usableScale(double scale) {
    // Zero and negative scales become 1 as well, so getCombinedFactor never divides by zero here;
    // a NaN passes through.
    return scale < kSmallestGridScale ? 1.0 : scale;
}

} // namespace

void CScaleFactorSettings::applyDefaults() {
    if (state != kNotDefaulted) {
        return;
    }
    // The copy must come before the reset, or the height would be lost: a factor of 500 becomes
    // height 500 and factor 1.
    height = factor;
    factor = 1.0;
    gridScale = 1.0;
    state = kHeightValid;
}

double CScaleFactorSettings::getElevationFactor(double radius) {
    const double scale = usableScale((state & kGridScaleValid) != 0 ? gridScale : 1.0);
    if (enabled == 0) {
        return 1.0;
    }
    const bool explicitFactor = (state & kExplicitFactor) != 0;
    applyDefaults();
    if (explicitFactor) {
        return scale / factor;
    }
    return ElevationFactor((state & kHeightValid) != 0 ? height : 0.0, radius);
}

bool CScaleFactorSettings::usesElevationFactor() {
    applyDefaults();
    return enabled != 0 && (state & kHeightValid) != 0 && (state & kExplicitFactor) == 0;
}

double CScaleFactorSettings::getCombinedFactor(double defaultGridScale, double radius) {
    const double scale = usableScale((state & kGridScaleValid) != 0 ? gridScale : defaultGridScale);
    if (enabled == 0) {
        return 1.0;
    }
    if (usesElevationFactor()) {
        // A height of 637.1 on a radius of 6,371,000 with a grid scale of 0.9996 gives 1.0001 /
        // 0.9996, about 1.0005.
        return getElevationFactor(radius) / scale;
    }
    applyDefaults();
    return (state & kExplicitFactor) != 0 ? factor : 1.0;
}

double CScaleFactorSettings::scaleDistance(double distance) {
    return distance * getCombinedFactor(1.0, 0.0);
}

} // namespace zem_math
