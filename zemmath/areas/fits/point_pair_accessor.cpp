/*
 * Averages one side of a list of point pairs: computeCentroid pulls points through nextPoint,
 * which pulls pairs through next until the list ends. That uses the accessor up, so a second pass
 * needs a new one.
 */
#include <zemmath/areas/fits/mean_accumulator.h>
#include <zemmath/areas/fits/point_pair_accessor.h>

namespace zem_math {

// NOLINTBEGIN(readability-redundant-declaration): the exported definitions a host binds to
constexpr unsigned char CPointPairAccessor::kSource;
constexpr unsigned char CPointPairAccessor::kTarget;
// NOLINTEND(readability-redundant-declaration)

CPointPairAccessor::CPointPairAccessor(const std::vector<TPointPair>& newPairs,
                                       unsigned char newSide)
    : pairs(&newPairs), last(static_cast<int>(newPairs.size()) - 1), side(newSide) {}

bool CPointPairAccessor::next(TPointPair& out) {
    // An empty vector makes last -1, equal to the starting current, so the first call already ends
    // the walk. Two pairs give indices 0 and 1, then false.
    if (current >= last) {
        return false;
    }
    ++current;
    out = (*pairs)[static_cast<std::size_t>(current)];
    return true;
}

bool CPointPairAccessor::nextPoint(C2DPoint& out) {
    TPointPair pair;
    if (!next(pair)) {
        return false;
    }
    out = side == kSource ? pair.source : pair.target;
    return true;
}

bool computeCentroid(C2DPoint& out, CPointPairAccessor& accessor) {
    TPointMeanAccumulator mean;
    C2DPoint point;
    while (accessor.nextPoint(point)) {
        mean.add(point, 1);
    }
    if (mean.getCount() == 0) {
        return false;
    }
    out = mean.getMean();
    return true;
}

} // namespace zem_math
