/*
 * Keeps plan samples sorted by chainage in one vector, beside a bounding box that is maintained
 * separately. Insertion and station lookup share one tolerant station comparison and rely on that
 * order, while the nearest-segment search scans linearly and ignores the box. Indices are plain
 * vector positions, so a later insertion or removal can shift them.
 */
#include <zemmath/foundation/plane/segment_2d.h>
#include <zemmath/stationing/detail/sorted_search.h>
#include <zemmath/stationing/sampling/point_transform_provider.h>
#include <zemmath/stationing/sampling/polyline_2d.h>

#include <algorithm>

namespace zem_math {
namespace {

int compareSamples(const C2DPointAndStation& sample, const C2DPointAndStation& key) {
    return sample.compareStation(key.station);
}

} // namespace

bool C2DPolyLine::add(const C2DPointAndStation& sample, std::int32_t& index) {
    const detail::SearchResult result =
        detail::insertSorted(samples, sample, uniqueRule, compareSamples);
    index = result.index;
    if (result.found) {
        // The size is 1 only when this sample is alone, so the box restarts at it. Growing from
        // the zero box instead would wrongly take in the origin: a first point (500, 300) would
        // leave both minima at 0.
        addToBox(sample.point.x, sample.point.y, samples.size() == 1);
    }
    return result.found;
}

void C2DPolyLine::addToBox(double first, double second, bool isFirst) {
    if (isFirst) {
        setBox(first, first, second, second);
        return;
    }
    if (minFirst > first) {
        minFirst = first;
    }
    if (maxFirst < first) {
        maxFirst = first;
    }
    if (minSecond > second) {
        minSecond = second;
    }
    if (maxSecond < second) {
        maxSecond = second;
    }
}

void C2DPolyLine::setBox(double newMinFirst, double newMaxFirst, double newMinSecond,
                         double newMaxSecond) {
    minFirst = newMinFirst;
    maxFirst = newMaxFirst;
    minSecond = newMinSecond;
    maxSecond = newMaxSecond;
}

C2DPointAndStation C2DPolyLine::getVertex(std::int32_t index) const {
    // The -1 that getNextIndex returns for no match is caught here too.
    return index >= 0 && index < count() ? samples[index] : C2DPointAndStation();
}

void C2DPolyLine::removeAt(std::int32_t index) {
    if (index >= 0 && index < count()) {
        samples.erase(samples.begin() + index);
    }
}

void C2DPolyLine::reset() {
    samples.clear();
    setBox(0.0, 0.0, 0.0, 0.0);
}

bool C2DPolyLine::searchStation(double station, std::int32_t& index) const {
    const auto against = [&](std::int32_t i) { return samples[i].compareStation(station); };
    const detail::SearchResult result = uniqueRule ? detail::searchAnyEqual(count(), against)
                                                   : detail::searchLastEqual(count(), against);
    index = result.index;
    return result.found;
}

bool C2DPolyLine::isSampledStation(double station) const {
    std::int32_t index = 0;
    return searchStation(station, index);
}

std::int32_t C2DPolyLine::getNextIndex(double station) const {
    // Compares exactly, without the tolerance of searchStation. With stations 0, 10, 10, 20, a key
    // of 10 gives 3 and a key of 20 gives -1.
    const auto next = std::upper_bound(
        samples.begin(), samples.end(), station,
        [](double key, const C2DPointAndStation& sample) { return key < sample.station; });
    return next == samples.end() ? -1 : static_cast<std::int32_t>(next - samples.begin());
}

std::int32_t C2DPolyLine::findNearestSegment(const C2DPoint& point, double* distance,
                                             std::int32_t skipIndex) const {
    const std::int32_t n = count();
    if (n < 2) {
        if (n == 1 && distance != nullptr) {
            *distance = 0.0;
        }
        return -1;
    }
    std::int32_t best = -1;
    double bestDistance = 0.0;
    for (std::int32_t i = 0; i + 1 < n; ++i) {
        // A skipIndex of 2 drops segments 1 and 2; the default -1 matches neither test, so nothing
        // is skipped.
        if (i == skipIndex || i + 1 == skipIndex) {
            continue;
        }
        const double d = C2DSegment(samples[i].point, samples[i + 1].point).getDistance(point);
        // The strict comparison keeps the lower index on a tie.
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

bool C2DPolyLine::transform(IPointTransformProvider& provider) {
    bool ok = true;
    // There is no rollback: samples before a refused one stay transformed, later ones keep their
    // old coordinates. Stations are untouched, so the order holds.
    for (std::size_t i = 0; i < samples.size() && ok; ++i) {
        C2DPoint& point = samples[i].point;
        ok = provider.transform(point.x, point.y);
        // Restarting at sample 0 discards the extents of the old frame.
        addToBox(point.x, point.y, i == 0);
    }
    return ok;
}

} // namespace zem_math
