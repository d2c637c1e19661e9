/*
 * Keeps (chainage, height) values sorted by chainage together with the range of their heights. An
 * insertion widens the range only when the value went in, so list and range stay in step. The
 * station lookups depend on the sorted order, while the nearest-segment search tests neighbouring
 * pairs one after another.
 */
#include <zemmath/foundation/plane/segment_2d.h>
#include <zemmath/stationing/detail/sorted_search.h>
#include <zemmath/stationing/sampling/profile_polyline.h>

#include <algorithm>
#include <cmath>

namespace zem_math {
namespace {

int compareValues(const StationAndValue& value, const StationAndValue& key) {
    return value.compare(key);
}

} // namespace

bool CProfilePolyLine::add(const StationAndValue& value, std::int32_t& index) {
    const detail::SearchResult result =
        detail::insertSorted(values, value, uniqueRule, compareValues);
    index = result.index;
    // Here `found` means the value went in. The size is read after the insertion, so 1 marks the
    // first value, which must replace the initial 0 bounds: a first height of 5 gives the range 5
    // to 5, not 0 to 5.
    if (result.found) {
        addToRange(value.value, values.size() == 1);
    }
    return result.found;
}

void CProfilePolyLine::addToRange(double value, bool isFirst) {
    if (isFirst) {
        setRange(value, value);
        return;
    }
    // Comparisons with NaN are false, so a NaN height never displaces a number; the isnan test
    // lets a number displace a NaN bound.
    if (minValue > value || std::isnan(minValue)) {
        minValue = value;
    }
    if (maxValue < value || std::isnan(maxValue)) {
        maxValue = value;
    }
}

StationAndValue CProfilePolyLine::getVertex(std::int32_t index) const {
    return index >= 0 && index < count() ? values[index] : StationAndValue();
}

void CProfilePolyLine::reset() {
    values.clear();
    setRange(0.0, 0.0);
}

bool CProfilePolyLine::searchStation(double station, std::int32_t& index) const {
    const StationAndValue key(station, 0.0);
    const auto against = [&](std::int32_t i) { return values[i].compare(key); };
    // Under the unique rule at most one value can match, so any hit will do; otherwise the last of
    // several equal ones is wanted.
    const detail::SearchResult result = uniqueRule ? detail::searchAnyEqual(count(), against)
                                                   : detail::searchLastEqual(count(), against);
    index = result.index;
    return result.found;
}

bool CProfilePolyLine::isSampledStation(double station) const {
    std::int32_t index = 0;
    return searchStation(station, index);
}

std::int32_t CProfilePolyLine::getNextIndex(double station) const {
    // Compares chainages exactly, without the tolerance of `searchStation`. For chainages 0, 10,
    // 10, 20 and station 10 the result is index 3.
    const auto next = std::upper_bound(
        values.begin(), values.end(), station,
        [](double key, const StationAndValue& value) { return key < value.chainage; });
    return next == values.end() ? -1 : static_cast<std::int32_t>(next - values.begin());
}

std::int32_t CProfilePolyLine::findNearestSegment(const StationAndValue& query,
                                                  double* distance) const {
    std::int32_t best = -1;
    double bestDistance = 0.0;
    const C2DPoint point = query.getPoint();
    for (std::int32_t i = 0; i + 1 < count(); ++i) {
        const double d =
            C2DSegment(values[i].getPoint(), values[i + 1].getPoint()).getDistance(point);
        // The strict comparison keeps the earlier of two equally near segments.
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    if (distance != nullptr) {
        *distance = bestDistance;
    }
    return best;
}

} // namespace zem_math
