#pragma once

#include <zemmath/foundation/points/point_2d.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zem_math {
class CHorzAlntBase;
class CHorzAlntElemBase;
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
/// A grid of square cells of `kCellSize` lists, for each cell near the elements, every element
/// that may lie within `kCellReach` of some point of the cell; an element that a cell does not list
/// lies farther than that from all of the cell. A cell that would list more than `kMaxCellList`
/// elements is left out, as are the cells of a chain whose grid would outgrow its share of memory:
/// a point there is answered by the runs alone. A point's cell allows a millimetre for the
/// rounding of its difference from the grid's corner, which holds at coordinates up to 1e12 m.
///
/// Each arc's centre, radius, start radial and sweep are kept as the arc computes them, so that
/// `arcFoot` gives the arc's own foot of a point clearly beside it with one arc tangent.
///
/// Built in one pass over the elements and one over the grid's columns, linear in their number;
/// a query allocates nothing. The index reads nothing after it is built: an edit of the
/// alignment drops it, and the projection builds a new one under its lock.
class ProjectionIndex {
public:
    /// What a foot may lie off the chain of elements (a tolerant end, rounding), in metres.
    static constexpr double kBoundSlack = 0.003;
    /// The share of a distance that its rounding may take from it, well above a few ulps.
    static constexpr double kRoundingShare = 1e-12;
    /// The side of a grid cell, in metres.
    static constexpr double kCellSize = 100.0;
    /// A cell lists every element that may lie within this of it, in metres.
    static constexpr double kCellReach = 40.0;
    /// The most elements that a cell lists.
    static constexpr std::uint32_t kMaxCellList = 16;

    /// The elements that a cell lists, in increasing order.
    struct CellList {
        const std::uint32_t* begin = nullptr;
        const std::uint32_t* end = nullptr;
        [[nodiscard]] bool empty() const { return begin == end; }
        [[nodiscard]] std::uint32_t size() const { return static_cast<std::uint32_t>(end - begin); }
    };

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
    /// Where a point lies beside an arc element, as the arc's own range test would tell.
    enum class ArcSide {
        kBeside, ///< clearly beside the arc: `arcFoot` gives the foot
        kBeyond, ///< clearly beyond its ends: the arc has no foot of the point
        kUnsure, ///< near an end or the centre, or no such arc: the element answers itself
    };
    /// The foot of `point` on arc element `index`, from what the index keeps of the arc: the
    /// distance along the arc and the signed offset, computed as the arc computes them, for a
    /// point whose radial lies clearly inside the sweep, well away from the centre and from
    /// either end; `distance` and `offset` are written only then.
    [[nodiscard]] ArcSide arcFoot(std::uint32_t index, const C2DPoint& point, double& distance,
                                  double& offset) const;
    /// The elements listed by the cell that holds `point`: every element that may lie within
    /// `kCellReach` of it. Empty when no cell is kept there.
    [[nodiscard]] CellList cellOf(const C2DPoint& point) const;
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

    /// Lists the elements near each cell; leaves the grid empty when it would outgrow its share.
    void buildGrid();
    /// Finds where each column's keys begin, when the columns take no more room than the
    /// elements.
    void buildColumns();

    std::uint32_t count = 0;
    /// The start point of every element and, last, the end point of the last one.
    std::vector<C2DPoint> joints;
    /// How far each element may stray from its chord.
    std::vector<double> halfWidths;
    /// What the bound and the foot of an arc element read.
    struct Arc {
        /// The centre, as the arc computes it.
        C2DPoint centre;
        /// The direction from the centre to the start, as the arc computes it, in radians.
        double startRadial = 0.0;
        /// The signed radius, as the arc gives it, in metres.
        double radius = 0.0;
        /// +1 for an arc that turns right, -1 for one that turns left.
        double sense = 1.0;
        /// The turn from the start radial to the end radial in the sense of the arc, in radians.
        double sweep = 0.0;
        /// Within this of either end, in radians, the arc answers itself; infinite for an arc that
        /// answers every point itself.
        double margin = 0.0;
    };
    static constexpr std::uint32_t kNoArc = 0xFFFFFFFFu;

    /// Reads what an arc element's bound and foot need; false when its centre or radius is not
    /// finite.
    static bool readArc(const CHorzAlntElemBase& element, double length, Arc& arc);

    /// The place in `arcs` of each element's arc; `kNoArc` for an element that is none.
    std::vector<std::uint32_t> arcOf;
    /// The arc elements.
    std::vector<Arc> arcs;
    /// The circle of each run of two elements or more, in the order the halving visits them.
    std::vector<Circle> runs;
    /// The grid's corner: cell (0, 0) runs from here north and east by `kCellSize`.
    C2DPoint gridOrigin;
    /// The keys of the kept cells in increasing order: the column, from -32768, in the upper 16
    /// bits, the row in the lower.
    std::vector<std::uint32_t> cellKeys;
    /// The first column that holds kept cells, and where each column's keys begin in `cellKeys`
    /// from it on, with the end of the keys last; empty where the columns would take more room
    /// than the elements, and the keys are searched whole.
    std::uint32_t firstColumn = 0;
    std::vector<std::uint32_t> columnStarts;
    /// Where each kept cell's list begins in `cellElements`, and, last, the end of the lists.
    std::vector<std::uint32_t> cellBegins;
    /// The lists of the kept cells, one after the other.
    std::vector<std::uint32_t> cellElements;
};

} // namespace zem_math::detail
