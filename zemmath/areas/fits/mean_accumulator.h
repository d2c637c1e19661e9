#pragma once

#include <zemmath/foundation/class_allocation.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/points/point_2d.h>

namespace zem_math {

/// A running weighted mean of doubles. The weights are not checked: a zero weight sum gives a NaN
/// or infinite mean.
class ZEMMATH_API TMeanAccumulator {
public:
    ZEMMATH_CLASS_ALLOCATION;

    /// Adds `value` with `weight`.
    void add(double value, double weight);
    /// The weighted sum over the weight sum.
    double getMean() const { return weightedSum / weightSum; }
    unsigned getCount() const { return count; }

private:
    double weightedSum = 0.0;
    double weightSum = 0.0;
    unsigned count = 0;
};

/// A running weighted mean of points, with whole weights. Without a point the mean is NaN.
class ZEMMATH_API TPointMeanAccumulator {
public:
    ZEMMATH_CLASS_ALLOCATION;

    /// Adds `point` with `weight`.
    void add(const C2DPoint& point, unsigned weight);
    /// The weighted sum over the weight sum.
    C2DPoint getMean() const;
    unsigned getCount() const { return count; }

private:
    C2DPoint weightedSum;
    unsigned weightSum = 0;
    unsigned count = 0;
};

} // namespace zem_math
