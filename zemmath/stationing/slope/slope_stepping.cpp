#include <zemmath/alignments/elements/horizontal_element_base.h>
#include <zemmath/alignments/interfaces/horizontal_alignment_base.h>
#include <zemmath/alignments/interfaces/vertical_alignment_base.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/stationing/slope/detail/element_kind.h>
#include <zemmath/stationing/slope/detail/scan_elements.h>
#include <zemmath/stationing/slope/profile_lengths.h>
#include <zemmath/stationing/slope/slope_stepping.h>
#include <zemutils/guard.h>

#include <cmath>

namespace zem_math {
namespace Math3DStn {
namespace {

/// A previous position this close to a grid station, in metres of slope chainage, stands on it:
/// far above the rounding of a chainage, far below any interval.
constexpr double kOnGridStation = 1e-6;
/// ... or within this fraction of a long interval, which the rounding of its multiples reaches.
constexpr double kOnGridShare = 1e-12;

/// The index k of the first grid station oS + k * interval strictly past `previous` in the
/// direction of travel.
double nextGridIndex(double previous, double origin, double interval, bool forward) {
    const double q = (previous - origin) / interval;
    const double nearest = std::round(q);
    const double onTolerance = std::fmax(kOnGridStation, kOnGridShare * interval);
    if (std::abs(previous - (origin + nearest * interval)) <= onTolerance) {
        return forward ? nearest + 1.0 : nearest - 1.0;
    }
    return forward ? std::floor(q) + 1.0 : std::ceil(q) - 1.0;
}

/// The outcome of the search for a horizontal element start before the key chainage.
enum class StartSearch {
    None,
    Found,
    AtKey,
    Failed
};

/// Walks the element starts of `pHorz` for one between the previous position and the candidate
/// `candidate` (horizontal), or at the key chainage `next`.
StartSearch findElementStart(const CHorzAlntBase& pHorz, bool forward, double previous, double next,
                             double candidate, double& found) {
    const std::uint32_t count = pHorz.getNumberOfElements();
    double c = pHorz.getStartChainage();
    for (std::uint32_t j = 0; j <= count; ++j) {
        if (isEqual(c, next, EPSILON_MM)) {
            return StartSearch::AtKey;
        }
        if (forward) {
            if (c > next) {
                return StartSearch::None;
            }
            if (previous < c && c < candidate) {
                found = c;
                return StartSearch::Found;
            }
        }
        double following = c;
        if (j < count) {
            const CHorzAlntElemBase* horzElem = pHorz.getElement(j);
            ZEM_GUARD_NOT_NULL(horzElem, StartSearch::Failed);
            double length = 0.0;
            ZEM_GUARD_TRUE(horzElem->getHLengthInM(length), StartSearch::Failed);
            following = c + length;
        }
        if (!forward) {
            if (c > previous) {
                return StartSearch::None;
            }
            const bool lastBefore = j == count || following > previous;
            if (lastBefore && candidate < c && c < previous) {
                found = c;
                return StartSearch::Found;
            }
        }
        c = following;
    }
    return StartSearch::None;
}

} // namespace

bool GetNextChainage(double& horzResult, double& slopeResult, bool forward, double interval,
                     const CHorzAlntBase* pHorz, const CVertAlntBase* pVert, double origin,
                     double prevHorzChainage, double nextHorzChainage) {
    horzResult = kNaN;
    slopeResult = kNaN;
    ZEM_GUARD_TRUE((interval > EPSILON_MM), false);
    ZEM_GUARD_FALSE(isEqual(prevHorzChainage, nextHorzChainage, EPSILON_MM), false);
    const double oS = ScanElements(origin, true, pVert);
    const double pS = ScanElements(prevHorzChainage, true, pVert);
    const double nS = ScanElements(nextHorzChainage, true, pVert);
    const double cS = oS + nextGridIndex(pS, oS, interval, forward) * interval;
    if (!std::isfinite(cS) || std::isnan(nS)) {
        // A NaN or infinite position has no next station.
        return false;
    }
    if (isEqual(cS, nS, EPSILON_MM)) {
        horzResult = nextHorzChainage;
        slopeResult = nS;
        return false;
    }
    const double cH = ScanElements(cS, false, pVert);
    const bool passesKey = forward ? cS > nS : cS < nS;
    if (passesKey && pHorz != nullptr) {
        double start = kNaN;
        switch (findElementStart(*pHorz, forward, prevHorzChainage, nextHorzChainage, cH, start)) {
        case StartSearch::AtKey:
            horzResult = nextHorzChainage;
            slopeResult = nS;
            return false;
        case StartSearch::Failed:
            return false;
        case StartSearch::Found:
            horzResult = start;
            slopeResult = ScanElements(start, true, pVert);
            return true;
        case StartSearch::None:
            break;
        }
    }
    horzResult = cH;
    slopeResult = cS;
    return true;
}

namespace {

/// What an element adds to the slope excess over slope distance r into it, and over its whole.
struct ExcessRate {
    ElementKind kind = ElementKind::Flat;
    double length = 0.0;
    double slope = 0.0;

    [[nodiscard]] double part(double r) const {
        switch (kind) {
        case ElementKind::VerticalStep:
            return r;
        case ElementKind::Sloped:
            return r * (1.0 - length / slope);
        case ElementKind::Flat:
            break;
        }
        return 0.0;
    }
    [[nodiscard]] double whole() const {
        switch (kind) {
        case ElementKind::VerticalStep:
            return slope;
        case ElementKind::Sloped:
            return slope - length;
        case ElementKind::Flat:
            break;
        }
        return 0.0;
    }
    /// The excess before the profile start, at slope distance `to` < 0.
    void before(double to, double& excess) const {
        if (kind == ElementKind::VerticalStep) {
            excess = to;
        } else if (kind == ElementKind::Sloped) {
            excess -= std::abs(to) * (1.0 - length / slope);
        }
    }
    /// The excess at slope distance `to` into the first element.
    void into(double to, double& excess) const {
        if (kind == ElementKind::VerticalStep) {
            excess = to;
        } else {
            excess += part(to);
        }
    }
};

bool lastMeasured(const CVertAlntBase* pVert, std::uint32_t count, std::uint32_t& last) {
    for (std::uint32_t k = count; k > 0; --k) {
        double length = 0.0;
        double rise = 0.0;
        double slope = 0.0;
        if (GetVertSegmentLengths(pVert, k - 1, length, rise, slope)) {
            last = k - 1;
            return true;
        }
    }
    return false;
}

/// One query of `GetMappedChainage`: the slope distances `from` and `to` from the profile start,
/// in metres, the direction, whether element ends stop the step, and where the answer goes. An
/// answering step returns true.
struct MappingQuery {
    double from;
    double to;
    bool forward;
    bool stopAtElementEnds;
    double& mapped;
    double& excess;

    /// Stops at the end, at slope distance `end`, of the element `rate`.
    bool stopAtEnd(const ExcessRate& rate, double end) const {
        mapped = end;
        excess += rate.whole();
        return true;
    }
    /// Reaches `to` inside the element `rate` that starts at slope distance `cum`.
    bool reachTo(const ExcessRate& rate, double cum) const {
        mapped = to;
        excess += rate.part(to - cum);
        return true;
    }
    /// On the first measured element, or before the profile start; false when the walk goes on.
    bool onFirst(const ExcessRate& rate) const {
        if (forward) {
            if (isLessOrEqual(to, 0.0)) {
                mapped = to;
                if (isLess(to, 0.0)) {
                    rate.before(to, excess);
                }
                return true;
            }
            if (stopAtElementEnds && isLess(from, 0.0)) {
                return true;
            }
        } else {
            if (isLessOrEqual(from, 0.0)) {
                mapped = to;
                rate.before(to, excess);
                return true;
            }
            if (stopAtElementEnds && to < -EPSILON_MM) {
                return true;
            }
            if (isLessOrEqual(to, 0.0)) {
                mapped = to;
                if (!isZero(to)) {
                    rate.before(to, excess);
                }
                return true;
            }
        }
        if (isLessOrEqual(to, rate.slope)) {
            mapped = to;
            rate.into(to, excess);
            return true;
        }
        return false;
    }
    /// On the last measured element, which starts at `cum` and ends at `end`; always answers.
    bool onLast(const ExcessRate& rate, double cum, double end) const {
        if (forward) {
            if (isGreaterOrEqual(to, end) && stopAtElementEnds && from < end - EPSILON_MM) {
                return stopAtEnd(rate, end);
            }
        } else if (!isGreaterOrEqual(to, end) && stopAtElementEnds && isGreater(from, end)) {
            return stopAtEnd(rate, end);
        }
        return reachTo(rate, cum);
    }
    /// On an element from `cum` to `end` that holds `to`; always answers.
    bool within(const ExcessRate& rate, double cum, double end) const {
        const bool atEnd = isEqual(to, end);
        if (forward) {
            if (isGreaterOrEqual(cum, from) || !atEnd) {
                return reachTo(rate, cum);
            }
            return stopAtEnd(rate, end);
        }
        if (atEnd || (stopAtElementEnds && isLess(end, from))) {
            return stopAtEnd(rate, end);
        }
        return reachTo(rate, cum);
    }
};

} // namespace

bool GetMappedChainage(const CVertAlntBase* pVert, double from, double to, bool forward,
                       bool stopAtElementEnds, double& mapped, double& excess) {
    std::uint32_t count = 0;
    if (std::isnan(from) || std::isnan(to) || !GetNumberOfElements(pVert, count)) {
        return false;
    }
    mapped = 0.0;
    excess = 0.0;
    std::uint32_t last = 0;
    if (!lastMeasured(pVert, count, last)) {
        return false;
    }
    const MappingQuery query{from, to, forward, stopAtElementEnds, mapped, excess};
    double cum = 0.0;
    bool first = true;
    for (std::uint32_t i = 0; i < count; ++i) {
        double length = 0.0;
        double dz = 0.0;
        double slope = 0.0;
        if (!GetVertSegmentLengths(pVert, i, length, dz, slope)) {
            continue;
        }
        const ExcessRate rate{kindOf(length, dz), length, slope};
        const double end = cum + slope;
        if (first) {
            if (query.onFirst(rate)) {
                return true;
            }
        } else if (i == last) {
            return query.onLast(rate, cum, end);
        } else if (isGreaterOrEqual(end, to)) {
            return query.within(rate, cum, end);
        } else if (forward && stopAtElementEnds && isGreaterOrEqual(cum, from)) {
            return query.stopAtEnd(rate, end);
        }
        excess += rate.whole();
        cum = end;
        first = false;
    }
    return false;
}

} // namespace Math3DStn
} // namespace zem_math
