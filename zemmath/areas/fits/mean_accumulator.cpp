/*
 * Both accumulators fold each value into a weighted sum and a weight sum, so the values themselves
 * are not kept.
 */
#include <zemmath/areas/fits/mean_accumulator.h>

namespace zem_math {

void TMeanAccumulator::add(double value, double weight) {
    if (count == 0) {
        weightedSum = value * weight;
        weightSum = weight;
    } else {
        weightedSum += value * weight;
        weightSum += weight;
    }
    ++count;
}

void TPointMeanAccumulator::add(const C2DPoint& point, unsigned weight) {
    const double factor = static_cast<double>(weight);
    if (count == 0) {
        weightedSum = point * factor;
        weightSum = weight;
    } else {
        weightedSum += point * factor;
        weightSum += weight;
    }
    // Counts calls, not weight: two points with weights 2 and 3 leave count at 2 and weightSum at
    // 5.
    ++count;
}

C2DPoint TPointMeanAccumulator::getMean() const {
    const double total = static_cast<double>(weightSum);
    return {weightedSum.x / total, weightedSum.y / total};
}

} // namespace zem_math
