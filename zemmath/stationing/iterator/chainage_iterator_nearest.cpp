// The nearest-chainage query of the chainage iterator.

#include <zemmath/alignments/interfaces/horizontal_alignment_base.h>
#include <zemmath/alignments/interfaces/vertical_alignment_base.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/stationing/iterator/chainage_iterator.h>
#include <zemmath/stationing/slope/math_3d_stn.h>
#include <zemutils/guard.h>

#include <cfloat>
#include <cmath>
#include <cstdint>

namespace zem_math {

namespace {

/// Whether `a` lies nearer to the start than `b` in the walking direction by more than `by`.
bool isNearer(double a, double b, bool forward, double by) {
    // The margin is strict, and a NaN on either side gives false. Walking forward with `by` 0.5,
    // 10 is not nearer than 10.4 because 10 < 9.9 fails, while 9 is.
    return forward ? a < b - by : a > b + by;
}

/// Adds every kind of `from` to `to`.
void addKinds(CTypeOfChainage& to, const CTypeOfChainage& from) {
    // A kind is a bit position in the word, so the loop tries the 32 positions and adds those that
    // are set.
    const std::uint32_t word = from.getWord();
    for (std::uint8_t kind = 0; kind < 32U; ++kind) {
        if ((word >> kind) & 1U) {
            to.AddType(kind);
        }
    }
}

} // namespace

// Searches the iterator's own horizontal alignment, and only while stops at horizontal points are
// switched on. With stops off, `chainage2D` and `excess` keep the caller's values.
bool CChainageIterator::FindKeyStationsOfHorz(double& chainage2D, double& excess, double lo,
                                              double hi, CFlaggedChainage* window, bool forward) {
    if (!ShouldStopAtHorzPoints()) {
        return false;
    }
    CHorzAlntBase* horz_ptr = getHorzAlnt();
    ZEM_GUARD_NOT_NULL(horz_ptr, false);
    return FindKeyStationsOfHorzElements(horz_ptr, chainage2D, excess, lo, hi, window, forward);
}

// Leaves the found point in `window` as a slope along; `chainage2D` and `excess` are that same
// point converted to horizontal measure. An alignment without elements or a null window counts as
// nothing found.
bool CChainageIterator::FindKeyStationsOfHorzElements(CHorzAlntBase* alignment, double& chainage2D,
                                                      double& excess, double lo, double hi,
                                                      CFlaggedChainage* window, bool forward) {
    if (alignment == nullptr || window == nullptr || alignment->getNumberOfElements() == 0) {
        return false;
    }
    // The windows hold slope alongs, so the element boundaries go into slope measure too.
    const bool mode = slopeMode;
    // FindHorzKeyPoints takes its measure from this member, so the caller's mode is put back right
    // after the search, before the result is looked at.
    slopeMode = true;
    const bool found = FindHorzKeyPoints(alignment, lo, hi, window, forward);
    slopeMode = mode;
    if (!found) {
        return false;
    }
    double e = 0.0;
    double rise = 0.0;
    const double horizontal =
        Convert3DTo2DChainage(alignment->distanceToChainage(window->getBest()), e, rise);
    // A point that has no horizontal chainage still counts as found: the two outputs stay as they
    // were and the caller can read the window instead, as nearestKeyStation does.
    if (!std::isnan(horizontal)) {
        chainage2D = horizontal;
        excess = e;
    }
    return true;
}

// Finds the next station of the regular grid without looking at key points. In slope measure it
// steps along the slope and converts to horizontal; otherwise it steps horizontally and converts
// to slope. A NaN `chainage3D` in the result means there is no regular station, and `excess` and
// `stepRise` from `start` then pass through when the grid is switched off.
CChainageIterator::NearestStop CChainageIterator::nearestRegularStation(const NearestStop& start,
                                                                        bool forward, bool slope,
                                                                        double fromChainage2D,
                                                                        double fromChainage3D,
                                                                        double startChainage) {
    NearestStop stop = start;
    stop.chainage3D = kNaN;
    stop.onGrid = true;
    if (!HasRegularStations()) {
        return stop;
    }
    double e = 0.0;
    double r = 0.0;
    if (slope) {
        // GetNextRegularStation works in alongs, so the start chainage is taken off before the
        // call and added back after it.
        const double from = fromChainage3D - startChainage;
        stop.chainage3D = GetNextRegularStation(forward, true, from) + startChainage;
        stop.chainage2D = Convert3DTo2DChainage(stop.chainage3D, e, r);
        // Without a horizontal counterpart the slope chainage is reported in both measures, with
        // no excess and no rise.
        if (std::isnan(stop.chainage2D)) {
            stop.excess = 0.0;
            stop.stepRise = 0.0;
            stop.chainage2D = stop.chainage3D;
            return stop;
        }
        double t = 0.0;
        if (!std::isnan(fromChainage3D) && !std::isnan(stop.chainage3D) &&
            GetStationOnProfile(from, stop.chainage3D - startChainage, forward, t)) {
            // The profile may stop the step before the grid station. With the grid at 120 and the
            // profile returning 113.4, `onGrid` becomes false and GetNearestChainage names the
            // stop a vertical start instead of a regular one.
            stop.onGrid = std::fabs(t - stop.chainage3D) <= EPSILON_MM;
            stop.chainage3D = t;
            // The station has moved, so the horizontal chainage, excess and rise from the first
            // conversion no longer belong to it.
            stop.chainage2D = Convert3DTo2DChainage(t, e, r);
        }
        stop.excess = e;
        stop.stepRise = r;
        return stop;
    }
    e = stop.excess;
    stop.chainage2D = GetNextChainageOnProfile(fromChainage2D, e, forward);
    if (std::isnan(stop.chainage2D)) {
        return stop;
    }
    stop.excess = e;
    stop.chainage3D = ConvertAlong2DTo3D(stop.chainage2D, stop.excess);
    // The rise is cleared only when a slope chainage came out; otherwise the caller's rise stays.
    if (!std::isnan(stop.chainage3D)) {
        stop.stepRise = 0.0;
    }
    return stop;
}

// Takes the nearer of the next regular station and the next key point. It returns true even when
// neither exists, so callers must test `chainage3D` for NaN. `excess` and `stepRise` are inputs as
// well as outputs.
bool CChainageIterator::GetNearestChainage(double& chainage2D, double& chainage3D, double& excess,
                                           double& stepRise, bool forward, bool advance,
                                           double interval, double fromChainage2D,
                                           double fromChainage3D, CTypeOfChainage& kinds,
                                           bool slope) {
    // Cleared before the guards so that an early return leaves NaN rather than an old station.
    chainage2D = kNaN;
    chainage3D = kNaN;
    CHorzAlntBase* pHorz = getHorzAlnt();
    CVertAlntBase* pVert = getVertAlnt();
    double horzLength = 0.0;
    double slopeLength = 0.0;
    ZEM_GUARD_TRUE(Math3DStn::GetAlignmentLength(pHorz, pVert, horzLength, slopeLength), false);
    ZEM_GUARD_TRUE((interval > EPSILON_MM), false);
    const double startChainage = GetStartChainage();
    ZEM_GUARD_TEXT(std::isnan(startChainage), "isNan(startChainage)) should be false.", false);

    // The helpers below read the position from these members: GetNextChainageOnProfile uses
    // slopeExcess and GetMappedChainageOnProfile uses recordedRise. They must be set before
    // nearestRegularStation runs.
    slopeMode = slope;
    lastSlopeChainage = fromChainage3D;
    lastHorzChainage = fromChainage2D;
    slopeExcess = excess;
    recordedRise = stepRise;
    const SavedPosition saved = save();
    const CTypeOfChainage savedKinds = foundTypes;
    if (slope) {
        foundTypes = kinds;
    }

    // The regular station, as a slope chainage.
    const NearestStop regular =
        nearestRegularStation({kNaN, chainage2D, excess, stepRise, true}, forward, slope,
                              fromChainage2D, fromChainage3D, startChainage);
    chainage2D = regular.chainage2D;
    excess = regular.excess;
    stepRise = regular.stepRise;
    double candidate = regular.chainage3D;
    CTypeOfChainage result;
    if (!std::isnan(candidate)) {
        // A step that the profile stops at a vertical element's end names that end, not a
        // regular station.
        result = CTypeOfChainage(regular.onGrid ? kChainageRegular : kChainageVertStart);
    }

    // Key stations, in slope along from the start.
    const double d0 = fromChainage3D - startChainage;
    // The regular station closes the search window. Without one the window stays open to the
    // largest double in the walking direction.
    const double d1 =
        std::isnan(candidate) ? (forward ? DBL_MAX : -DBL_MAX) : candidate - startChainage;
    double keyAlong = 0.0;
    CTypeOfChainage keyKinds;
    if (nearestKeyStation(pHorz, pVert, d0, d1, !std::isnan(candidate), startChainage, forward,
                          keyAlong, keyKinds)) {
        const double key = startChainage + keyAlong;
        // Going forward with a regular station at 100, a key point at 87.5 replaces it along with
        // its kinds. A key point within the tolerance only adds its kinds and the regular chainage
        // stays; one farther away is ignored.
        if (std::isnan(candidate) || isNearer(key, candidate, forward, EPSILON_MM)) {
            candidate = key;
            result = keyKinds;
        } else if (std::fabs(key - candidate) <= EPSILON_MM) {
            addKinds(result, keyKinds);
        }
    }

    chainage3D = candidate;
    // When a key point won, the horizontal values still describe the regular station, so they are
    // worked out again from the chosen chainage.
    reportNearest(chainage3D, chainage2D, excess, stepRise);
    kinds = result;
    if (advance) {
        foundTypes = result;
    } else {
        // Must follow reportNearest, which writes the position members.
        restore(saved);
        foundTypes = savedKinds;
    }
    return true;
}

// Searches the horizontal alignment and the profile separately and keeps the nearer point, as a
// slope along from the iterator's start. `keyAlong` and `keyKinds` are written only when the
// result is true.
bool CChainageIterator::nearestKeyStation(CHorzAlntBase* horizontal, CVertAlntBase* profile,
                                          double d0, double d1, bool capped, double startChainage,
                                          bool forward, double& keyAlong,
                                          CTypeOfChainage& keyKinds) {
    bool haveKey = false;
    if (horizontal != nullptr && ShouldStopAtHorzPoints()) {
        CFlaggedChainageForward ahead(d0, d1);
        CFlaggedChainageBackward behind(d0, d1);
        CFlaggedChainage* window = forward ? static_cast<CFlaggedChainage*>(&ahead) : &behind;
        double chainage2D = 0.0;
        double e = 0.0;
        // The horizontal values returned here are dropped, because the window already holds the
        // point in slope measure.
        if (FindKeyStationsOfHorzElements(horizontal, chainage2D, e, d0, d1, window, forward)) {
            haveKey = true;
            keyAlong = window->getBest();
            keyKinds = window->getKinds();
        }
    }
    if (profile != nullptr && ShouldStopAtProfilePoints()) {
        // The profile's search runs in its own alongs: horizontal alongs moved by the
        // difference of the start chainages.
        const double shift = startChainage - profile->getStartChainage();
        // With the iterator starting at 1000 and the profile at 1020 the shift is -20, so along 50
        // here is along 30 on the profile.
        const double h0 = horzAlongOf(d0) + shift;
        // An open end is no real along, so it goes in without conversion or shift.
        const double h1 = capped ? horzAlongOf(d1) + shift : d1;
        CFlaggedChainageForward ahead(h0, h1);
        CFlaggedChainageBackward behind(h0, h1);
        CFlaggedChainage* window = forward ? static_cast<CFlaggedChainage*>(&ahead) : &behind;
        if (FindKeyPointsOfProfile(profile, h0, h1, window, forward)) {
            // Takes the shift off first and converts to slope second, the reverse of the way in,
            // so that both searches compare in one measure.
            const double along = slopeAlongOf(window->getBest() - shift);
            // Points closer together than the tolerance count as one stop: the horizontal along
            // stays and the kinds are joined.
            if (!haveKey || isNearer(along, keyAlong, forward, kEventTolerance)) {
                keyAlong = along;
                keyKinds = window->getKinds();
            } else if (std::fabs(along - keyAlong) <= kEventTolerance) {
                addKinds(keyKinds, window->getKinds());
            }
            haveKey = true;
        }
    }
    return haveKey;
}

// Writes the outputs and the iterator's last position together, so the two agree after a
// successful conversion. With a NaN chainage, or one that has no horizontal counterpart, the
// position members stay unchanged, as do `excess` and `stepRise`.
void CChainageIterator::reportNearest(double chainage3D, double& chainage2D, double& excess,
                                      double& stepRise) {
    if (std::isnan(chainage3D)) {
        chainage2D = kNaN;
        return;
    }
    double e = 0.0;
    double r = 0.0;
    const double horizontal = Convert3DTo2DChainage(chainage3D, e, r);
    if (std::isnan(horizontal)) {
        chainage2D = chainage3D;
        return;
    }
    chainage2D = horizontal;
    excess = e;
    stepRise = r;
    lastHorzChainage = chainage2D;
    lastSlopeChainage = chainage3D;
    slopeExcess = e;
    recordedRise = r;
}

} // namespace zem_math
