/*
 * Adds values to a sampled profile, records which of them are boundaries and answers queries by
 * chainage. Both overloads that make boundaries obtain a value's index from one helper and enter
 * it in the sorted list. Queries by chainage search the values first. Boundary entries are
 * positions, not chainages, and adding a value renumbers none of them.
 */
#include <zemmath/foundation/points/coord3.h>
#include <zemmath/foundation/scalar/algebra.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/stationing/detail/sample_boundaries.h>
#include <zemmath/stationing/detail/station_range.h>
#include <zemmath/stationing/sampling/alignment_profile_polyline.h>

#include <cmath>

namespace zem_math {
namespace {

/// Within this distance of a chainage a value counts as lying at it.
constexpr double kStationTolerance = 0.0005;

bool isNear(double a, double b) {
    return std::abs(a - b) <= kStationTolerance;
}

} // namespace

// A refused value is not yet a failure: if one already lies at its chainage, the index of that one
// is handed out, so an existing value can become a boundary.
bool CAlntProfilePolyLine::addValue(const StationAndValue& value, std::int32_t& index) {
    if (CProfilePolyLine::add(value, index)) {
        return true;
    }
    return searchStation(value.chainage, index);
}

bool CAlntProfilePolyLine::add(const StationAndValue& value, bool asBoundary) {
    std::int32_t index = 0;
    if (!asBoundary) {
        return CProfilePolyLine::add(value, index);
    }
    if (!addValue(value, index)) {
        return false;
    }
    insertBoundaryIndex(boundaries, index);
    return true;
}

bool CAlntProfilePolyLine::add(const StationAndValue& value, std::int32_t elementNumber) {
    std::int32_t index = 0;
    if (!addValue(value, index)) {
        return false;
    }
    detail::addBoundariesUpTo(boundaries, elementNumber, index);
    return true;
}

const TValueTriple& CAlntProfilePolyLine::getElementTriple(std::int32_t i) const {
    // A negative index becomes a huge unsigned one in the cast, so `at` throws for it too.
    return triples.at(static_cast<std::size_t>(i));
}

std::int32_t CAlntProfilePolyLine::getPointIndex(std::int32_t i) const {
    return detail::boundaryPointIndex(boundaries, i);
}

bool CAlntProfilePolyLine::getBoundarySpan(std::int32_t i, std::int32_t& first,
                                           std::int32_t& last) const {
    return detail::boundarySpan(boundaries, i, count(), first, last);
}

bool CAlntProfilePolyLine::isBoundaryIndex(std::int32_t valueIndex) const {
    return zem_math::isBoundaryIndex(boundaries, valueIndex);
}

bool CAlntProfilePolyLine::isBoundaryStation(double station) const {
    std::int32_t index = 0;
    // Of several values at one chainage the search yields the last, so only that one is tested.
    return searchStation(station, index) && isBoundaryIndex(index);
}

std::int32_t CAlntProfilePolyLine::pointToBoundaryNumber(std::int32_t valueIndex) const {
    return zem_math::pointToBoundaryNumber(boundaries, valueIndex);
}

std::int32_t CAlntProfilePolyLine::findNearest(const StationAndValue& query,
                                               double* distance) const {
    const std::int32_t segment = findNearestSegment(query, distance);
    return segment < 0 ? -1 : pointToBoundaryNumber(segment);
}

bool CAlntProfilePolyLine::getRange(double& first, double& last) const {
    first = 0.0;
    last = 0.0;
    if (count() == 0) {
        return false;
    }
    first = getVertex(0).chainage;
    last = getVertex(count() - 1).chainage;
    return true;
}

bool CAlntProfilePolyLine::checkStation(double station) const {
    double first = 0.0;
    double last = 0.0;
    return getRange(first, last) && detail::isStationInRange(station, first, last);
}

bool CAlntProfilePolyLine::getHeightAtStation(double station, double& height,
                                              std::int32_t stepBack) const {
    std::int32_t k = 0;
    const bool found = searchStation(station, k);
    if (found) {
        for (std::int32_t steps = 0; steps < stepBack && k > 0; ++steps) {
            // Each earlier value is compared with `station`, not with its neighbour, so a chain of
            // close values cannot lead further away than the tolerance. With heights 50 and then
            // 52 at chainage 100, `stepBack` 0 gives 52 and 1 gives 50.
            if (!isNear(getVertex(k - 1).chainage, station)) {
                break;
            }
            --k;
        }
        height = getVertex(k).value;
        return true;
    }
    // When nothing is found, `k` is the place where `station` would be inserted: 0 is before the
    // first value, `count()` after the last. An empty profile meets both conditions and must
    // return before a vertex is read.
    if (k == 0 || k == count()) {
        if (count() == 0) {
            return false;
        }
        const StationAndValue end = getVertex(k == 0 ? 0 : count() - 1);
        if (!isNear(end.chainage, station)) {
            return false;
        }
        height = end.value;
        return true;
    }
    const StationAndValue a = getVertex(k - 1);
    const StationAndValue c = getVertex(k);
    double t = 0.0;
    if (!detail::spanFraction(station, a.chainage, c.chainage, t)) {
        return false;
    }
    // Tested before interpolating, so that a missing height is not taken for the overflow refused
    // below. The result is still true, so a caller has to check the height itself.
    if (!isValidValue(a.value) || !isValidValue(c.value)) {
        // A missing height makes the heights beside it missing too.
        height = kNaN;
        return true;
    }
    double between = 0.0;
    interpolateValue(between, a.value, c.value, t);
    if (!std::isfinite(between)) {
        return false;
    }
    height = between;
    return true;
}

void CAlntProfilePolyLine::reset() {
    CProfilePolyLine::reset();
    // Boundaries are positions among the values just emptied, so they have to go with them.
    boundaries.clear();
    triples.clear();
}

} // namespace zem_math
