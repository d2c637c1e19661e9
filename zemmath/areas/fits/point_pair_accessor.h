#pragma once

#include <zemmath/cogo/transforms/similarity_transform.h>
#include <zemmath/foundation/class_allocation.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/point_2d.h>

#include <vector>

namespace zem_math {

/// Walks a vector of point pairs once, from the first pair on, and yields the source point
/// (`kSource`) or the target point (`kTarget`) of each. The vector must outlive the accessor and
/// stay unchanged while it walks.
class ZEMMATH_API CPointPairAccessor {
public:
    ZEMMATH_CLASS_ALLOCATION;

    /// The side byte.
    ///@{
    static constexpr unsigned char kSource = 0;
    static constexpr unsigned char kTarget = 1;
    ///@}

    CPointPairAccessor(const std::vector<TPointPair>& pairs, unsigned char side);

    /// Advances to the next pair and copies it into `out`; false, with `out` untouched, after the
    /// last pair.
    virtual bool next(TPointPair& out);
    /// `next`, giving the point of the accessor's side.
    bool nextPoint(C2DPoint& out);

private:
    const std::vector<TPointPair>* pairs;
    int current = -1;
    int last;
    unsigned char side;
};

/// The plain mean of the points that `accessor` yields, read to its end. False, with `out`
/// untouched, when it yields none.
[[nodiscard]] ZEMMATH_API bool computeCentroid(C2DPoint& out, CPointPairAccessor& accessor);

} // namespace zem_math
