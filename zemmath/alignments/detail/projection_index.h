#pragma once

#include <zemmath/foundation/points/point_2d.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zem_math {
class CHorzAlntBase;
} // namespace zem_math

namespace zem_math::detail {

/// Lower bounds of the distance from a point to the elements of a placed horizontal alignment,
/// and to runs of them, so that the projection projects only the few elements that can hold the
/// nearest foot.
///
/// Element i runs from joint i to joint i + 1 with the length its chainages give, so every point
/// of it lies in the ellipse with those foci and that length: within the ellipse's half width of
/// the chord, and within half the length of the chord's midpoint. An arc lies on its circle too.
/// A run of elements (the index ranges that the projection halves, from 0 to n - 1) lies within a
/// circle that holds its two halves. Every bound is lowered by `kBoundSlack`, for feet on the
/// tolerant ends of an element and for rounding at grid coordinates, and by `kRoundingShare` of
/// itself, for a point so far away that the rounding of its distances exceeds the slack.
///
/// Built in one pass over the elements (linear in their number; 72 bytes an element); a query
/// allocates nothing. The index reads nothing after it is built: an edit of the alignment
/// drops it, and the projection builds a new one under its lock.
class ProjectionIndex {
public:
    /// What a foot may lie off the chain of elements (a tolerant end, rounding), in metres.
    static constexpr double kBoundSlack = 0.003;
    /// The share of a distance that its rounding may take from it, well above a few ulps.
    static constexpr double kRoundingShare = 1e-12;

    /// Reads the start points and chainages of the elements and the end of the last one. False,
    /// leaving an index that bounds nothing, when one cannot be read or is not finite.
    bool build(const CHorzAlntBase& alignment);

    /// The number of elements indexed.
    [[nodiscard]] std::uint32_t size() const { return count; }
    /// The distance from `point` to element `index` is at least this, in metres.
    [[nodiscard]] double elementBound(std::uint32_t index, const C2DPoint& point) const;
    /// The distance from `point` to elements `low` to `high` is at least this, in metres.
    /// `node` is the run's place among the runs (0 for the whole); `low` < `high`.
    [[nodiscard]] double runBound(std::uint32_t node, const C2DPoint& point) const {
        const Circle& run = runs[node];
        return lowered(C2DPoint::getDistance(point, run.centre) - run.radius);
    }
    /// The place of the run that holds `low` to `middle`, and of the one that holds `middle` + 1
    /// to `high`, when these have two elements or more, where `node` holds `low` to `high` and
    /// `middle` is its halving point.
    ///@{
    [[nodiscard]] static std::uint32_t lowerRun(std::uint32_t node) { return node + 1; }
    [[nodiscard]] static std::uint32_t upperRun(std::uint32_t node, std::uint32_t low,
                                                std::uint32_t middle) {
        return node + (middle - low + 1);
    }
    ///@}
    /// The bytes that the index holds on the heap.
    [[nodiscard]] std::size_t heapBytes() const;

private:
    /// `bound` lowered by the slack of a foot and by what rounding may take from a distance of
    /// its size.
    [[nodiscard]] static double lowered(double bound) {
        return bound - kBoundSlack - std::abs(bound) * kRoundingShare;
    }

    struct Circle {
        C2DPoint centre;
        double radius = 0.0;
    };

    /// The circle that holds elements `low` to `high`, stored at `node` and below it when the run
    /// has two elements or more.
    Circle buildRun(const std::vector<double>& starts, std::uint32_t node, std::uint32_t low,
                    std::uint32_t high);

    std::uint32_t count = 0;
    /// The start point of every element and, last, the end point of the last one.
    std::vector<C2DPoint> joints;
    /// How far each element may stray from its chord.
    std::vector<double> halfWidths;
    /// The circle of each arc element; a negative radius for any other element.
    std::vector<Circle> arcCircles;
    /// The circle of each run of two elements or more, in the order the halving visits them.
    std::vector<Circle> runs;
};

} // namespace zem_math::detail
