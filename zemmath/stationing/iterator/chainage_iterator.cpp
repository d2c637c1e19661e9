#include <zemmath/alignments/elements/element_types.h>
#include <zemmath/alignments/elements/horizontal_element_base.h>
#include <zemmath/alignments/elements/vertical_element_base.h>
#include <zemmath/alignments/interfaces/horizontal_alignment_base.h>
#include <zemmath/alignments/interfaces/vertical_alignment_base.h>
#include <zemmath/alignments/vertical/vertical_element_impl.h>
#include <zemmath/foundation/points/point_2d.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/stationing/iterator/chainage_iterator.h>
#include <zemmath/stationing/iterator/detail/key_point_collectors.h>
#include <zemmath/stationing/slope/math_3d_stn.h>
#include <zemutils/guard.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

namespace zem_math {

// NOLINTBEGIN(readability-redundant-declaration): the exported definitions a host binds to
constexpr double CChainageIterator::kEventTolerance;
// NOLINTEND(readability-redundant-declaration)

namespace {

/// The index hint of no element, which the plan and the profile share.
constexpr std::uint32_t kNoHint = CHorzAlntBase::kNoElement;
static_assert(kNoHint == CVertAlntBase::kNoElement, "one hint of no element for both alignments");
constexpr double kTol = CChainageIterator::kEventTolerance;
/// The window around the current position whose key stations are its kinds.
constexpr double kBehindCurrent = 0.001;
/// Directions closer than this are one direction.
constexpr double kAnglePointTolerance = 1e-7;
/// Regular stations dropped beside an angle point one at a time, before the rest of a long
/// stretch of them is passed over by doubling and halving.
constexpr std::uint32_t kDropsOneByOne = 64;

/// Folds `x` into [0, length] by remainder, so that it ends however far out it lies. A value
/// beyond the length that is a whole number of laps stays at the length, and one a whole number
/// of laps below 0 comes to 0.
double foldIntoLoop(double x, double length) {
    if (!(x > length) && !(x < 0.0)) {
        return x;
    }
    double folded = std::fmod(x, length);
    if (x > length) {
        return folded == 0.0 ? length : folded;
    }
    if (folded < 0.0) {
        folded += length;
    }
    return folded;
}

/// The along range of an element of either alignment; false when its chainages cannot be read.
template <class Alignment>
bool elementRange(const Alignment& alignment, std::uint32_t index, double& ds, double& de) {
    const auto* element = alignment.getElement(index);
    double start = 0.0;
    double end = 0.0;
    if (element == nullptr || !element->getStartChainage(start) || !element->getEndChainage(end)) {
        return false;
    }
    ds = alignment.chainageToDistance(start);
    de = alignment.chainageToDistance(end);
    return true;
}

/// The first element that a forward walk over [lo, hi] must look at (the first that ends at or
/// after lo - 0.0005) or the last for a backward walk (the last that starts at or before
/// hi + 0.0005), found by bisection; every element skipped would only be passed over. The ends
/// of the list when a chainage on the way cannot be read.
template <class Range>
std::int64_t bisectStart(const Range& range, std::uint32_t count, double lo, double hi,
                         bool forward) {
    std::int64_t low = 0;
    std::int64_t high = count; // the answer lies in [low, high]
    while (low < high) {
        const std::int64_t middle = low + (high - low) / 2;
        double ds = 0.0;
        double de = 0.0;
        if (!range(static_cast<std::uint32_t>(middle), ds, de)) {
            return forward ? 0 : std::int64_t{count} - 1;
        }
        const bool before = forward ? de < lo - kTol : ds <= hi + kTol;
        if (before) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    if (forward) {
        return low < count ? low : std::int64_t{count} - 1;
    }
    return low - 1 >= 0 ? low - 1 : 0;
}

/// Where a walk begins: from the hint when it is fresh, else by bisection.
template <class Range>
std::int64_t walkStart(const Range& range, std::uint32_t count, std::uint32_t hint, double lo,
                       double hi, bool forward) {
    if (hint == kNoHint || hint >= count) {
        return bisectStart(range, count, lo, hi, forward);
    }
    std::int64_t i = hint;
    double ds = 0.0;
    double de = 0.0;
    if (forward) {
        while (i >= 0 && !(range(static_cast<std::uint32_t>(i), ds, de) && ds <= lo)) {
            --i;
        }
        return i < 0 ? 0 : i;
    }
    while (i < count && !(range(static_cast<std::uint32_t>(i), ds, de) && de >= hi)) {
        ++i;
    }
    return i >= count ? std::int64_t{count} - 1 : i;
}

/// Visits the elements that overlap [lo - 0.0005, hi + 0.0005] in walking order, ending at the
/// first that lies wholly beyond the window, or beyond the best candidate already held, which no
/// later element can improve on.
template <class Range, class Examine>
bool walkElements(const Range& range, std::uint32_t count, std::uint32_t hint, double lo, double hi,
                  bool forward, const CFlaggedChainage& window, Examine examine) {
    if (count == 0) {
        return false;
    }
    bool found = false;
    for (std::int64_t i = walkStart(range, count, hint, lo, hi, forward); i >= 0 && i < count;
         i += forward ? 1 : -1) {
        double ds = 0.0;
        double de = 0.0;
        if (!range(static_cast<std::uint32_t>(i), ds, de)) {
            continue;
        }
        if (forward ? (ds > hi + kTol || ds > window.getBest() + kTol)
                    : (de < lo - kTol || de < window.getBest() - kTol)) {
            break;
        }
        if (ds <= hi + kTol && de >= lo - kTol && examine(static_cast<std::uint32_t>(i), ds, de)) {
            found = true;
        }
    }
    return found;
}

/// The last station of the grid `from + k * step` (k = 0, 1, 2, ...) for which `inside` holds,
/// given that it holds at `from` and over one stretch of alongs. The number of steps is found by
/// doubling and then halving, so that a stretch of n stations costs about 2 log2(n) tests;
/// a grid that rounding cannot move further ends where it stops.
template <class Inside>
double lastStationInElement(double from, double step, const Inside& inside) {
    const auto at = [&](double k) { return from + k * step; };
    double in = 0.0;  // steps known to stay inside
    double out = 1.0; // steps to test next
    while (at(out) != at(in) && std::isfinite(at(out)) && inside(at(out))) {
        in = out;
        out *= 2.0;
    }
    if (!std::isfinite(at(out)) || at(out) == at(in)) {
        return at(in);
    }
    while (out - in > 1.0) {
        const double middle = std::floor(in + (out - in) / 2.0);
        if (!(middle > in && middle < out)) {
            break; // counts beyond 2^53 have no whole number between them
        }
        if (inside(at(middle))) {
            in = middle;
        } else {
            out = middle;
        }
    }
    return at(in);
}

/// Runs `search` on a window of the profile's own alongs from `ownNear` to `ownBest` and offers
/// its best, moved back to the caller's alongs by `back`, to `window` with every kind found
/// there. True when `window` took it.
template <class Search, class Back>
bool offerOwnKeyPoints(CFlaggedChainage& window, bool forward, double ownNear, double ownBest,
                       const Search& search, const Back& back) {
    CFlaggedChainageForward ahead(ownNear, ownBest);
    CFlaggedChainageBackward behind(ownNear, ownBest);
    CFlaggedChainage& own = forward ? static_cast<CFlaggedChainage&>(ahead) : behind;
    if (!search(own)) {
        return false;
    }
    const double along = back(own.getBest());
    const std::uint32_t word = own.getKinds().getWord();
    bool found = false;
    for (std::uint8_t kind = 0; kind < 32U; ++kind) {
        if (((word >> kind) & 1U) != 0U && window.IsCandidate(along, kind)) {
            found = true;
        }
    }
    return found;
}

/// Whether a step from along `from` to `to` moves the walk: to a finite along beyond `from` in
/// the walking direction (anywhere on a loop, whose stops fold), at a chainage that differs from
/// that of `from`. A step that the doubles cannot make fails this, and the walk ends there
/// instead of standing still.
bool advancesFrom(const CHorzAlntBase& alignment, double from, double to, bool forward,
                  bool onLoop) {
    if (!std::isfinite(to) || !std::isfinite(alignment.distanceToChainage(to))) {
        return false;
    }
    return onLoop || ((forward ? to > from : to < from) &&
                      alignment.distanceToChainage(to) != alignment.distanceToChainage(from));
}

} // namespace

CChainageIterator::CChainageIterator()
    : angleBack(0.0), angleAhead(0.0), wantedTypes(kChainageRegular) {}

CChainageIterator::CChainageIterator(const CChainageIterator& other) = default;
CChainageIterator& CChainageIterator::operator=(const CChainageIterator& other) = default;
CChainageIterator::~CChainageIterator() = default;

void CChainageIterator::OnPositionChanged() {}

void CChainageIterator::SetUpperLimit(double excess) {
    if (!std::isnan(excess)) {
        slopeExcess = excess;
    }
}

// Predicates -------------------------------------------------------------------------------------

bool CChainageIterator::CanIterate() const {
    const CHorzAlntBase* horz = getHorzAlnt();
    double length = 0.0;
    return horz != nullptr && horz->getHLengthInM(length) && !isZero(length);
}

bool CChainageIterator::IsReversed() const {
    return getStationInterval() < 0.0;
}

bool CChainageIterator::HasRegularStations() const {
    return wantedTypes.Includes(kChainageRegular) && std::fabs(getStationInterval()) > kTol;
}

bool CChainageIterator::ShouldStopAtHorzPoints() const {
    const CHorzAlntBase* horz = getHorzAlnt();
    return wantedTypes.HasHorzTypes() && horz != nullptr && horz->getNumberOfElements() > 0;
}

bool CChainageIterator::ShouldStopAtProfilePoints() const {
    const CVertAlntBase* vert = getVertAlnt();
    return wantedTypes.HasProfileTypes() && vert != nullptr && vert->getNumberOfElements() > 0;
}

bool CChainageIterator::ShouldStopAtCurvePoints() const {
    return curvePoints &&
           wantedTypes.HasOneOfTypes(kChainageCurveA, kChainageCurveB, kChainageCurveC,
                                     kChainageNoKind, kChainageNoKind);
}

double CChainageIterator::GetStartChainage() const {
    if (const CHorzAlntBase* horz = getHorzAlnt()) {
        return horz->getStartChainage();
    }
    const CVertAlntBase* vert_ptr = getVertAlnt();
    ZEM_GUARD_NOT_NULL(vert_ptr, kNaN);
    return vert_ptr->getStartChainage();
}

double CChainageIterator::horzLength() const {
    const CHorzAlntBase* horz = getHorzAlnt();
    double length = 0.0;
    return horz != nullptr && horz->getHLengthInM(length) ? length : 0.0;
}

bool CChainageIterator::isClosedLoop() const {
    const CHorzAlntBase* horz = getHorzAlnt();
    return horz != nullptr && horz->isClosedLoop();
}

double CChainageIterator::seamLength() const {
    if (!isClosedLoop()) {
        return 0.0;
    }
    const double length = horzLength();
    return length > 0.0 ? length : 0.0;
}

// Position ---------------------------------------------------------------------------------------

void CChainageIterator::Restart() {
    InitAlong();
    OnPositionChanged();
}

void CChainageIterator::InitAlong() {
    keyStationsDirty = true;
    firstAlong = 0.0;
    currentAlong = 0.0;
}

void CChainageIterator::SetChainage(double chainage) {
    InitKeyStations(false);
    if (const CHorzAlntBase* horz = getHorzAlnt()) {
        firstAlong = horz->chainageToDistance(chainage);
        currentAlong = firstAlong;
        OnPositionChanged();
    }
}

void CChainageIterator::SetAlong(double first, double current) {
    firstAlong = first;
    currentAlong = current;
    InitKeyStations(true);
    OnPositionChanged();
}

void CChainageIterator::GetFirstAndCurrentAlong(double& first, double& current) {
    InitKeyStations(true);
    first = firstAlong;
    current = currentAlong;
    horzHint = kNoHint;
    vertHint = kNoHint;
}

double CChainageIterator::GetFrontChainage() {
    InitKeyStations(false);
    const CHorzAlntBase* horz = getHorzAlnt();
    if (horz == nullptr) {
        return 0.0;
    }
    const double loop = seamLength();
    if (loop > 0.0) {
        currentAlong = foldIntoLoop(currentAlong, loop);
    }
    return horz->distanceToChainage(currentAlong);
}

CChainageIterator::SavedPosition CChainageIterator::save() const {
    return {currentAlong, angleBack, angleAhead, horzHint};
}

void CChainageIterator::restore(const SavedPosition& saved) {
    currentAlong = saved.currentAlong;
    angleBack = saved.angleBack;
    angleAhead = saved.angleAhead;
    horzHint = saved.horzHint;
}

// Stepping ---------------------------------------------------------------------------------------

bool CChainageIterator::GetNextChainage(bool forward) {
    double chainage = 0.0;
    return GetNextChainage(chainage, forward);
}

bool CChainageIterator::GetNextChainage(double& chainage, bool forward) {
    CTypeOfChainage kinds;
    return GetNextChainage(chainage, kinds, forward, true);
}

bool CChainageIterator::GetNextStationIsKey(double& chainage, bool& isKey, bool forward) {
    CTypeOfChainage kinds;
    if (!GetNextChainage(chainage, kinds, forward, true)) {
        return false;
    }
    isKey = kinds.Includes(kChainageElementStart);
    return true;
}

bool CChainageIterator::GetNextStep(double& along, bool forward) const {
    if (!CanIterate()) {
        return false;
    }
    along += getStationInterval() * (forward ? 1.0 : -1.0);
    return true;
}

bool CChainageIterator::GetNextChainage(double& chainage, CTypeOfChainage& kinds, bool forward,
                                        bool advance) {
    if (!CanIterate()) {
        return false;
    }
    InitKeyStations(false);
    if (IsReversed()) {
        forward = !forward;
    }
    const SavedPosition saved = save();
    double candidate = kNaN;
    bool found = forward ? FindNextChainage(candidate, kinds) : FindPrevChainage(candidate, kinds);
    if (!skipsDroppedStations(forward, kinds, candidate, found)) {
        restore(saved);
        return false;
    }
    CHorzAlntBase* horz = getHorzAlnt();
    const double loop = seamLength();
    const bool advances = horz != nullptr && found &&
                          advancesFrom(*horz, saved.currentAlong, candidate, forward, loop > 0.0);
    if (!advance || !advances) {
        restore(saved);
    }
    if (!advances) {
        return false;
    }
    if (loop > 0.0 && kinds.Includes(kChainageRegular)) {
        candidate = foldIntoLoop(candidate, loop);
    }
    if (advance) {
        currentAlong = candidate;
        foundTypes = kinds;
        OnPositionChanged();
    }
    chainage = horz->distanceToChainage(candidate);
    return true;
}

bool CChainageIterator::skipsDroppedStations(bool forward, CTypeOfChainage& kinds,
                                             double& candidate, bool& found) {
    CHorzAlntBase* horz = getHorzAlnt();
    if (!HasRegularStations() || isZero(pointTolerance) || horz == nullptr) {
        return true;
    }
    // Every station of a loop can lie beside a corner; after more than a lap of dropped
    // stations the step gives up.
    const double loop = seamLength();
    const double step = std::fabs(getStationInterval());
    const auto dropped = [&](double along) {
        return IsCloseToAnglePoint(horz, horz->distanceToChainage(along));
    };
    std::uint32_t drops = 0;
    double passed = 0.0; // metres of dropped stations behind, to give up after a lap of a loop
    while (found && kinds.Includes(kChainageRegular) && !kinds.HasKeyTypes() &&
           dropped(candidate)) {
        ++drops;
        if (loop > 0.0 && passed > loop) {
            return false;
        }
        double moved = GetNextRegularStation(forward, false, 0.0);
        passed += step;
        if (drops > kDropsOneByOne && std::isfinite(moved)) {
            const double last = lastDroppedStation(moved, step, forward, loop, dropped);
            passed += std::fabs(last - moved);
            moved = last;
        }
        if (!std::isfinite(moved) || moved == currentAlong) {
            return false;
        }
        currentAlong = moved;
        found = forward ? FindNextChainage(candidate, kinds) : FindPrevChainage(candidate, kinds);
    }
    return true;
}

template <class Dropped>
double CChainageIterator::lastDroppedStation(double first, double step, bool forward, double loop,
                                             const Dropped& dropped) {
    // No key station may be passed over: the stretch ends before the next one.
    CFlaggedChainageForward ahead(first, DBL_MAX);
    CFlaggedChainageBackward behind(first, -DBL_MAX);
    CFlaggedChainage& window = forward ? static_cast<CFlaggedChainage&>(ahead) : behind;
    const bool keyAhead =
        FindKeyStations(forward ? first : -DBL_MAX, forward ? DBL_MAX : first, &window, forward);
    const double key = window.getBest();
    // The stations dropped beside one element form one stretch, but those beside the next may
    // follow stations kept at the angle point between them, so the stretch ends with the element
    // too, whether or not its start is a key station of the walk.
    CHorzAlntBase* horz = getHorzAlnt();
    const auto elementOf = [&](double along) {
        double distance = 0.0;
        std::uint32_t index = kNoHint;
        return horz != nullptr && horz->findElementAt(horz->distanceToChainage(along), &distance,
                                                      &index) != nullptr
                   ? index
                   : kNoHint;
    };
    const std::uint32_t element = elementOf(first);
    // On a loop the stretch ends before the seam too, where the stations fold.
    return lastStationInElement(first, forward ? step : -step, [&](double along) {
        const bool beforeKey = !keyAhead || (forward ? along < key - kTol : along > key + kTol);
        const bool beforeSeam = loop == 0.0 || (forward ? along < loop - kTol : along > kTol);
        return beforeKey && beforeSeam && elementOf(along) == element && dropped(along);
    });
}

bool CChainageIterator::FindNextChainage(double& along, CTypeOfChainage& kinds) {
    const double length = horzLength();
    bool regular = HasRegularStations();
    double next = DBL_MAX;
    if (regular) {
        const CHorzAlntBase* horz = getHorzAlnt();
        if (horz != nullptr && horz->isClosed() && isZero(getStationInterval() - length)) {
            // One interval a lap gives no regular stations.
            regular = false;
        } else {
            next = GetNextRegularStation(true, false, 0.0);
            if (std::isnan(next)) {
                return false;
            }
        }
    }
    const double loop = seamLength();
    if (regular && loop > 0.0 && (next < currentAlong || next >= loop - kTol)) {
        return findAcrossSeam(next, true, along, kinds);
    }
    CFlaggedChainageForward window(currentAlong, next);
    if (FindKeyStations(currentAlong, next, &window, true)) {
        along = window.getBest();
        kinds = window.getKinds();
        if (regular && std::fabs(along - next) <= kTol) {
            along = next;
            kinds.AddType(kChainageRegular);
        }
        return true;
    }
    if (!regular) {
        return false;
    }
    kinds = CTypeOfChainage(kChainageRegular);
    along = loop > 0.0 ? foldIntoLoop(next, loop) : next;
    return true;
}

bool CChainageIterator::FindPrevChainage(double& along, CTypeOfChainage& kinds) {
    const bool regular = HasRegularStations();
    double prev = -DBL_MAX;
    if (regular) {
        prev = GetNextRegularStation(false, false, 0.0);
        if (std::isnan(prev)) {
            return false;
        }
    }
    const double loop = seamLength();
    if (regular && loop > 0.0 && prev <= kTol) {
        return findAcrossSeam(prev, false, along, kinds);
    }
    CFlaggedChainageBackward window(currentAlong, prev);
    if (FindKeyStations(prev, currentAlong, &window, false)) {
        along = window.getBest();
        kinds = window.getKinds();
        if (regular && std::fabs(along - prev) <= kTol) {
            along = prev;
            kinds.AddType(kChainageRegular);
        }
        return true;
    }
    if (!regular) {
        return false;
    }
    kinds = CTypeOfChainage(kChainageRegular);
    along = loop > 0.0 ? foldIntoLoop(prev, loop) : prev;
    return true;
}

/// The next stop of a closed loop when the regular station `station` lies on or across the
/// seam: the key stations up to the seam, then those from the other end up to the folded
/// station, and the station itself when none comes first.
bool CChainageIterator::findAcrossSeam(double station, bool forward, double& along,
                                       CTypeOfChainage& kinds) {
    const double loop = seamLength();
    // A forward station on the seam comes back folded to 0, below the current position.
    const bool folded = forward && station < currentAlong;
    const double unfolded = folded ? station + loop : station;
    const double regularValue = folded ? station : foldIntoLoop(station, loop);
    const double seam = forward ? loop : 0.0;

    const auto take = [&](const CFlaggedChainage& window, double stationThere) {
        along = window.getBest();
        kinds = window.getKinds();
        if (std::fabs(along - stationThere) <= kTol) {
            along = regularValue;
            kinds.AddType(kChainageRegular);
        }
    };
    const auto regularStop = [&] {
        along = regularValue;
        kinds = CTypeOfChainage(kChainageRegular);
    };

    if (forward) {
        CFlaggedChainageForward upToSeam(currentAlong, seam);
        if (FindKeyStations(currentAlong, seam, &upToSeam, true)) {
            take(upToSeam, unfolded);
            return true;
        }
        if (unfolded <= seam + kTol) {
            regularStop();
            return true;
        }
        CFlaggedChainageForward fromStart(0.0, regularValue);
        if (FindKeyStations(0.0, regularValue, &fromStart, true)) {
            take(fromStart, regularValue);
            return true;
        }
        regularStop();
        return true;
    }
    CFlaggedChainageBackward downToSeam(currentAlong, seam);
    if (FindKeyStations(seam, currentAlong, &downToSeam, false)) {
        take(downToSeam, unfolded);
        return true;
    }
    if (unfolded >= seam - kTol) {
        regularStop();
        return true;
    }
    CFlaggedChainageBackward fromEnd(loop, regularValue);
    if (FindKeyStations(regularValue, loop, &fromEnd, false)) {
        take(fromEnd, regularValue);
        return true;
    }
    regularStop();
    return true;
}

double CChainageIterator::GetNextRegularStation(bool forward, bool explicitFrom, double from) {
    if (!HasRegularStations()) {
        return currentAlong;
    }
    if (!explicitFrom) {
        from = currentAlong;
    }
    const double step = std::fabs(getStationInterval());
    const CHorzAlntBase* horz = getHorzAlnt();
    const bool closed = horz != nullptr && horz->isClosed();
    if (closed && forward && isZero(from) && from < firstAlong - kZeroTolerance) {
        // After a full turn the grid starts again at the loop's start.
        firstAlong = from;
    }
    double candidate = from;
    if (explicitFrom || foundTypes.HasKeyTypes()) {
        const double laps = (from - firstAlong) / step;
        candidate = firstAlong + (forward ? std::ceil(laps) : std::floor(laps)) * step;
    }
    // A step lost in rounding cannot move the station, and one beyond the largest double places
    // none: no station then.
    if (forward) {
        while (candidate <= from + kTol) {
            const double moved = candidate + step;
            if (!(moved > candidate) || !std::isfinite(moved)) {
                return kNaN;
            }
            candidate = moved;
        }
    } else {
        while (candidate >= from - kTol) {
            const double moved = candidate - step;
            if (!(moved < candidate) || !std::isfinite(moved)) {
                return kNaN;
            }
            candidate = moved;
        }
    }
    double length = horzLength();
    if (explicitFrom && getVertAlnt() != nullptr) {
        double horizontal = 0.0;
        double slope = 0.0;
        if (Math3DStn::GetAlignmentLength(horz, getVertAlnt(), horizontal, slope)) {
            length = slope;
        }
    }
    if (closed && length > 0.0 && forward && isZero(candidate - length)) {
        candidate = 0.0;
    }
    return skipArcs(candidate, step, forward, explicitFrom);
}

double CChainageIterator::skipArcs(double candidate, double step, bool forward,
                                   bool slopeMeasure) const {
    CHorzAlntBase* horz = getHorzAlnt();
    if (!ShouldStopAtCurvePoints() || horz == nullptr) {
        return candidate;
    }
    const auto arcHolding = [&](double along) {
        double distance = 0.0;
        const std::uint32_t index =
            GetLocatedElement(horz, horz->distanceToChainage(along), distance, slopeMeasure);
        const CHorzAlntElemBase* element =
            index < horz->getNumberOfElements() ? horz->getElement(index) : nullptr;
        return element != nullptr && element->getType() == EAlntHeArc ? index : kNoHint;
    };
    // Each turn leaves one arc, so the loop ends after the arcs that follow one another.
    for (std::uint32_t arc = arcHolding(candidate); arc != kNoHint; arc = arcHolding(candidate)) {
        candidate = lastStationInElement(candidate, forward ? step : -step,
                                         [&](double along) { return arcHolding(along) == arc; });
        const double moved = forward ? candidate + step : candidate - step;
        if (moved == candidate) {
            return kNaN;
        }
        candidate = moved;
    }
    return candidate;
}

bool CChainageIterator::IsCloseToAnglePoint(CHorzAlntBase* alignment, double chainage) const {
    if (alignment == nullptr) {
        return false;
    }
    double distance = 0.0;
    std::uint32_t index = kNoHint;
    CHorzAlntElemBase* element = alignment->findElementAt(chainage, &distance, &index);
    if (element == nullptr || index == kNoHint) {
        return false;
    }
    C2DPoint point;
    if (!element->getPointAtChainageOffset(chainage, pointTolerance, point.x, point.y)) {
        return false;
    }
    const std::uint32_t count = alignment->getNumberOfElements();
    if (index > 0 && IsCloseToPoint(point, alignment->getElement(index - 1))) {
        return true;
    }
    return index + 1 < count && IsCloseToPoint(point, alignment->getElement(index + 1));
}

bool CChainageIterator::IsCloseToPoint(const C2DPoint& point, CHorzAlntElemBase* element) const {
    double chainage = 0.0;
    double offset = 0.0;
    if (element == nullptr || !element->getChainageOffset(point.x, point.y, chainage, offset)) {
        return false;
    }
    return std::fabs(offset) + kTol < std::fabs(pointTolerance);
}

// Key stations -----------------------------------------------------------------------------------

bool CChainageIterator::InitKeyStations(bool force) {
    if (force) {
        keyStationsDirty = true;
    }
    if (!keyStationsDirty || !CanIterate()) {
        return false;
    }
    horzHint = kNoHint;
    vertHint = kNoHint;
    foundTypes = CTypeOfChainage();
    const double lo = currentAlong - kBehindCurrent;
    const double hi = currentAlong + kTol;
    CFlaggedChainageForward window(lo, hi);
    if (!FindKeyStations(lo, hi, &window, true)) {
        return false;
    }
    foundTypes = window.getKinds();
    keyStationsDirty = false;
    return true;
}

bool CChainageIterator::FindKeyStations(double lo, double hi, CFlaggedChainage* window,
                                        bool forward) {
    bool found = false;
    if (ShouldStopAtHorzPoints()) {
        CHorzAlntBase* pHorzAlign = getHorzAlnt();
        ZEM_GUARD_NOT_NULL(pHorzAlign, false);
        found = FindHorzKeyPoints(pHorzAlign, lo, hi, window, forward);
    }
    if (ShouldStopAtProfilePoints()) {
        const CHorzAlntBase* pHorzAlign = getHorzAlnt();
        ZEM_GUARD_NOT_NULL(pHorzAlign, false);
        CVertAlntBase* pVertAlign = getVertAlnt();
        ZEM_GUARD_NOT_NULL(pVertAlign, false);
        const double shift = pHorzAlign->getStartChainage() - pVertAlign->getStartChainage();
        if (slopeMode ? FindKeyPointsOfProfileInSlope(pVertAlign, shift, lo, hi, window, forward)
                      : FindKeyPointsOfProfileShifted(pVertAlign, shift, lo, hi, window, forward)) {
            found = true;
        }
    }
    return found;
}

bool CChainageIterator::FindKeyPointsOfProfileInSlope(CVertAlntBase* profile, double shift,
                                                      double lo, double hi,
                                                      CFlaggedChainage* window, bool forward) {
    if (window == nullptr) {
        return false;
    }
    // The profile is searched in its own alongs, which are horizontal; what it finds is offered
    // at its slope along, so that a vertical joint under a horizontal one is one stop.
    const auto ownAlong = [&](double slopeAlong) {
        return std::isfinite(slopeAlong) ? horzAlongOf(slopeAlong) + shift : slopeAlong;
    };
    return offerOwnKeyPoints(
        *window, forward, ownAlong(window->getNear()), ownAlong(window->getBest()),
        [&](CFlaggedChainage& own) {
            return FindKeyPointsOfProfile(profile, ownAlong(lo), ownAlong(hi), &own, forward);
        },
        [&](double own) { return slopeAlongOf(own - shift); });
}

bool CChainageIterator::FindHorzKeyPoints(CHorzAlntBase* alignment, double lo, double hi,
                                          CFlaggedChainage* window, bool forward) {
    if (alignment == nullptr || window == nullptr) {
        return false;
    }
    const auto range = [&](std::uint32_t index, double& ds, double& de) {
        if (!elementRange(*alignment, index, ds, de)) {
            return false;
        }
        if (slopeMode) {
            ds = slopeAlongOf(ds);
            de = slopeAlongOf(de);
        }
        return true;
    };
    return walkElements(range, alignment->getNumberOfElements(), horzHint, lo, hi, forward, *window,
                        [&](std::uint32_t index, double ds, double de) {
                            return examineHorzElement(alignment, index, ds, de, window);
                        });
}

bool CChainageIterator::examineHorzElement(CHorzAlntBase* alignment, std::uint32_t index, double ds,
                                           double de, CFlaggedChainage* window) {
    CHorzAlntElemBase* element = alignment->getElement(index);
    if (element == nullptr) {
        return false;
    }
    const bool wantStarts = wantedTypes.Includes(kChainageElementStart);
    bool found = false;
    CHorzKeyPointCollector collector(ds, window, wantedTypes);
    if (element->AcceptCurveVisitor(collector)) {
        found = true;
        horzHint = index;
        // An IP element offers the starts of its parts too; only its own start can be a kink.
        if (wantStarts && window->getKinds().Includes(kChainageElementStart) &&
            std::fabs(window->getBest() - ds) <= kTol && IsAnglePointBefore(alignment, element)) {
            window->AddType(kChainageAnglePoint);
        }
    }
    if (index + 1 == alignment->getNumberOfElements() && wantStarts &&
        window->IsCandidate(de, kChainageElementStart)) {
        found = true;
        horzHint = index;
        if (IsClosingAnglePoint(alignment, element)) {
            window->AddType(kChainageAnglePoint);
        }
    }
    return found;
}

bool CChainageIterator::FindKeyPointsOfProfile(CVertAlntBase* profile, double lo, double hi,
                                               CFlaggedChainage* window, bool forward) {
    if (profile == nullptr || window == nullptr) {
        return false;
    }
    const auto range = [&](std::uint32_t index, double& ds, double& de) {
        return elementRange(*profile, index, ds, de);
    };
    return walkElements(range, profile->getNumberOfElements(), vertHint, lo, hi, forward, *window,
                        [&](std::uint32_t index, double ds, double de) {
                            return examineVertElement(profile, index, ds, de, window, forward);
                        });
}

bool CChainageIterator::examineVertElement(CVertAlntBase* profile, std::uint32_t index, double ds,
                                           double de, CFlaggedChainage* window, bool forward) {
    const std::uint32_t count = profile->getNumberOfElements();
    CAlntVe* element = CAlntVe::castFrom(profile->getElement(index));
    bool found = false;
    if (element != nullptr) {
        CVertKeyPointCollector collector(ds, window, wantedTypes);
        if (element->Accept(collector)) {
            found = true;
            vertHint = index;
        }
    }
    const bool hasNeighbour = forward ? index > 0 : index + 1 < count;
    const bool wantHigh = wantedTypes.Includes(kChainageHighPoint);
    const bool wantLow = wantedTypes.Includes(kChainageLowPoint);
    if (element != nullptr && hasNeighbour && (wantHigh || wantLow)) {
        const CVertAlntElemBase* neighbour = profile->getElement(forward ? index - 1 : index + 1);
        if (neighbour != nullptr) {
            const CVertAlntElemBase* before = forward ? neighbour : element;
            const CVertAlntElemBase* after = forward ? element : neighbour;
            const double joint = forward ? ds : de;
            const double g1 = before->getEndGrade();
            const double g2 = after->getStartGrade();
            const bool accepted =
                (g1 > 0.0 && g2 < 0.0 && wantHigh &&
                 window->IsCandidate(joint, kChainageHighPoint)) ||
                (g1 < 0.0 && g2 > 0.0 && wantLow && window->IsCandidate(joint, kChainageLowPoint));
            if (accepted) {
                found = true;
                vertHint = index;
            }
        }
    }
    if (index + 1 == count && wantedTypes.Includes(kChainageVertStart) &&
        window->IsCandidate(de, kChainageVertStart)) {
        found = true;
    }
    return found;
}

bool CChainageIterator::FindKeyPointsOfProfileShifted(CVertAlntBase* profile, double shift,
                                                      double lo, double hi,
                                                      CFlaggedChainage* window, bool forward) {
    if (window == nullptr || !std::isfinite(shift)) {
        return false;
    }
    // Moving the window itself there and back would lose its best to rounding where the shift
    // is large; the search runs in a window of its own instead.
    return offerOwnKeyPoints(
        *window, forward, window->getNear() + shift, window->getBest() + shift,
        [&](CFlaggedChainage& own) {
            return FindKeyPointsOfProfile(profile, lo + shift, hi + shift, &own, forward);
        },
        [&](double own) { return own - shift; });
}

bool CChainageIterator::FindDirectionChange(CHorzAlntElemBase* before, CHorzAlntElemBase* after) {
    if (before == nullptr || after == nullptr || !after->getStartAzimuth(angleAhead) ||
        !before->getEndAzimuth(angleBack)) {
        return false;
    }
    return !angleBack.isEqual(angleAhead, kAnglePointTolerance);
}

bool CChainageIterator::IsAnglePointBefore(CHorzAlntBase* alignment, CHorzAlntElemBase* element) {
    if (alignment == nullptr || static_cast<std::int32_t>(horzHint) <= 0) {
        return false;
    }
    return FindDirectionChange(alignment->getElement(horzHint - 1), element);
}

bool CChainageIterator::IsClosingAnglePoint(CHorzAlntBase* alignment, CHorzAlntElemBase* element) {
    if (alignment == nullptr || element == nullptr || horzHint == kNoHint || horzHint <= 1 ||
        horzHint + 1 != alignment->getNumberOfElements()) {
        return false;
    }
    CHorzAlntElemBase* first = alignment->getElement(0);
    C2DPoint start;
    C2DPoint end;
    if (first == nullptr || !first->getStartPoint(start.x, start.y) ||
        !element->getEndPoint(end.x, end.y) || !start.isEqualMM(end)) {
        return false;
    }
    return FindDirectionChange(element, first);
}

} // namespace zem_math
