/*
 * Folds an azimuth into one of four quadrants by testing upper bounds in ascending order, so each
 * test relies on the earlier ones having failed.
 */
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/texts/quadrant_bearing.h>

namespace zem_math {
namespace {

void setLetters(zem_utils::String* northSouth, const wchar_t* first, zem_utils::String* eastWest,
                const wchar_t* second) {
    if (northSouth != nullptr) {
        *northSouth = first;
    }
    if (eastWest != nullptr) {
        *eastWest = second;
    }
}

} // namespace

double DegreesToQuadrantBearing(double azimuth, zem_utils::String* northSouth,
                                zem_utils::String* eastWest) {
    // Written as a negated range test so that NaN, which fails both comparisons, also returns
    // here.
    if (!(azimuth >= -kFullTurnDegrees && azimuth <= kFullTurnDegrees)) {
        return azimuth;
    }
    const double a = azimuth < 0.0 ? azimuth + kFullTurnDegrees : azimuth;
    // Each bound belongs to the quadrant it closes: 180 is S 0 E, and 360 is N 0 W although 0 is N
    // 0 E.
    if (a <= kQuarterTurnDegrees) {
        setLetters(northSouth, L"N", eastWest, L"E");
        return a;
    }
    if (a <= kHalfTurnDegrees) {
        setLetters(northSouth, L"S", eastWest, L"E");
        return kHalfTurnDegrees - a;
    }
    if (a <= kHalfTurnDegrees + kQuarterTurnDegrees) {
        setLetters(northSouth, L"S", eastWest, L"W");
        return a - kHalfTurnDegrees;
    }
    setLetters(northSouth, L"N", eastWest, L"W");
    return kFullTurnDegrees - a;
}

} // namespace zem_math
