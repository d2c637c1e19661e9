#include <zemmath/alignments/detail/long_element.h>
#include <zemmath/alignments/detail/projection_index.h>
#include <zemmath/alignments/elements/horizontal_element_base.h>
#include <zemmath/alignments/horizontal/arc_element.h>
#include <zemmath/alignments/interfaces/horizontal_alignment_base.h>
#include <zemmath/foundation/angles/angle_wrap.h>
#include <zemmath/foundation/angles/bearing.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/segments/detail/rounding_length.h>
#include <zemmath/segments/generic/generic_arc.h>
#include <zemmath/segments/generic/generic_ip.h>
#include <zemmath/segments/generic/generic_line.h>
#include <zemmath/segments/generic/generic_spiral.h>
#include <zemmath/segments/generic/segment_visitor.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace zem_math::detail {

namespace {

bool isFinite(const C2DPoint& point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

/// The distance from `point` to the segment from `a` to `b`.
double distanceToChord(const C2DPoint& point, const C2DPoint& a, const C2DPoint& b) {
    const C2DPoint chord = b - a;
    const C2DPoint toPoint = point - a;
    const double squared = chord * chord;
    const double along = squared > 0.0 ? std::clamp((toPoint * chord) / squared, 0.0, 1.0) : 0.0;
    return (toPoint - chord * along).getLength();
}

/// What the cell of a point may lie off the square its column and row give, in metres, for the
/// rounding of the point's difference from the grid's corner.
constexpr double kCellRounding = 1e-3;
/// The most cells that the grid's build examines, for each element.
constexpr std::uint64_t kCellsExaminedPerElement = 64;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
/// How far beyond either end of an arc, in metres, the arc's own range test may still take a
/// point; ten times its millimetre.
constexpr double kArcEndRoom = 10.0 * EPSILON_MM;
/// What rounding may take from the turns by which the arc tells its ends, in radians.
constexpr double kArcTurnRounding = 1e-9;
/// Within this of an arc's centre, in metres, the arc answers itself.
constexpr double kNearArcCentre = 0.01;

/// The direction of `vector` as an arc takes a radial direction, in radians.
double radialOf(const C2DPoint& vector) {
    return atan2Safe(vector.y, vector.x);
}

/// The turn from the radial direction `from` to `to` in the sense `sense` (+1 for growing
/// azimuths), in [0, 2 pi], as an arc measures it.
double turnBetween(double from, double to, double sense) {
    const double difference = to - from;
    return wrapToRange(sense > 0.0 ? difference : -difference, 0.0, kTwoPi);
}

/// The square of the distance from `point` to the segment from `a` to `b`.
double squaredDistanceToChord(const C2DPoint& point, const C2DPoint& a, const C2DPoint& b) {
    const C2DPoint chord = b - a;
    const C2DPoint toPoint = point - a;
    const double squared = chord * chord;
    const double along = squared > 0.0 ? std::clamp((toPoint * chord) / squared, 0.0, 1.0) : 0.0;
    const C2DPoint off = toPoint - chord * along;
    return off * off;
}

/// A cell's square, widened by the rounding of a point's cell.
struct CellSquare {
    C2DPoint low;
    C2DPoint high;
};

CellSquare squareAround(const C2DPoint& centre) {
    const double half = 0.5 * ProjectionIndex::kCellSize + kCellRounding;
    return {centre - C2DPoint(half, half), centre + C2DPoint(half, half)};
}

/// The square of the distance from `point` to `square`; 0 inside it.
double squaredDistanceToSquare(const C2DPoint& point, const CellSquare& square) {
    const double north = std::max({square.low.x - point.x, 0.0, point.x - square.high.x});
    const double east = std::max({square.low.y - point.y, 0.0, point.y - square.high.y});
    return north * north + east * east;
}

/// Whether the segment from `a` to `b` meets `square`: it is clipped to the square's rows and
/// columns in turn.
bool meetsSquare(const C2DPoint& a, const C2DPoint& b, const CellSquare& square) {
    double first = 0.0;
    double last = 1.0;
    const C2DPoint step = b - a;
    const auto clip = [&](double start, double change, double low, double high) {
        if (change == 0.0) {
            return start >= low && start <= high;
        }
        double enter = (low - start) / change;
        double leave = (high - start) / change;
        if (enter > leave) {
            std::swap(enter, leave);
        }
        first = std::max(first, enter);
        last = std::min(last, leave);
        return first <= last;
    };
    return clip(a.x, step.x, square.low.x, square.high.x) &&
           clip(a.y, step.y, square.low.y, square.high.y);
}

/// The square of the distance from the segment from `a` to `b` to `square`: 0 where they meet,
/// else the least from an end to the square or from a corner to the segment.
double squaredDistanceToSquare(const C2DPoint& a, const C2DPoint& b, const CellSquare& square) {
    if (meetsSquare(a, b, square)) {
        return 0.0;
    }
    double least = std::min(squaredDistanceToSquare(a, square), squaredDistanceToSquare(b, square));
    for (const C2DPoint& corner : {square.low, square.high, C2DPoint(square.low.x, square.high.y),
                                   C2DPoint(square.high.x, square.low.y)}) {
        least = std::min(least, squaredDistanceToChord(corner, a, b));
    }
    return least;
}

/// Whether some point of `square` may lie between the circles about `centre` of the squared
/// radii `inner` and `outer`.
bool mayMeetAnnulus(const CellSquare& square, const C2DPoint& centre, double outer, double inner) {
    if (squaredDistanceToSquare(centre, square) > outer) {
        return false;
    }
    double farthest = 0.0;
    for (const C2DPoint& corner : {square.low, square.high, C2DPoint(square.low.x, square.high.y),
                                   C2DPoint(square.high.x, square.low.y)}) {
        const C2DPoint fromCentre = corner - centre;
        farthest = std::max(farthest, fromCentre * fromCentre);
    }
    return farthest >= inner;
}

/// The square of `distance`, moved by far more than its rounding in the sense of `sense`.
double squaredWidened(double distance, double sense) {
    return distance * distance * (1.0 + sense * 1e-9);
}

/// Values kept in blocks of 64 KiB, below the size from which the C library maps fresh pages
/// from the system for each allocation and hands them back when it is freed: a build of a long
/// chain so reuses the memory of the last one instead of paying a page fault for every 4 KiB of
/// it. Copied into one array at the end, when their number is known.
template <class T>
class Blocks {
public:
    void push_back(const T& value) {
        if (room == 0) {
            std::unique_ptr<T[]> block(new T[kBlock]);
            blocks.push_back(std::move(block));
            room = kBlock;
        }
        blocks.back()[kBlock - room] = value;
        --room;
    }
    [[nodiscard]] std::size_t size() const { return blocks.size() * kBlock - room; }
    /// Appends the values to `out` in order.
    void appendTo(std::vector<T>& out) const {
        for (std::size_t block = 0; block < blocks.size(); ++block) {
            const T* values = blocks[block].get();
            out.insert(out.end(), values,
                       values + (block + 1 < blocks.size() ? kBlock : kBlock - room));
        }
    }

private:
    static constexpr std::size_t kBlock = 65536 / sizeof(T);
    std::vector<std::unique_ptr<T[]>> blocks;
    /// The values that the last block has room for.
    std::size_t room = 0;
};

/// A column's entry for one element that lists a cell of it: the row in the upper 32 bits, the
/// element in the lower, so that the entries sort by row and then by element.
using ColumnEntry = std::uint64_t;

/// Sorts the entries of one column: an insertion sort for the few cells of most columns.
void sortColumn(std::vector<ColumnEntry>& entries) {
    if (entries.size() > 32) {
        std::sort(entries.begin(), entries.end());
        return;
    }
    for (std::size_t next = 1; next < entries.size(); ++next) {
        const ColumnEntry entry = entries[next];
        std::size_t place = next;
        for (; place > 0 && entry < entries[place - 1]; --place) {
            entries[place] = entries[place - 1];
        }
        entries[place] = entry;
    }
}

/// The column or row of `coordinate`, from `origin` by cells of `kCellSize`, shifted by 32768 so
/// that it is not negative; false when it is not finite or lies beyond the 65536 cells of the
/// grid's range.
bool cellCoordinate(double coordinate, double origin, std::uint32_t& cell) {
    const double place = std::floor((coordinate - origin) / ProjectionIndex::kCellSize) + 32768.0;
    if (!(place >= 0.0 && place < 65536.0)) {
        return false;
    }
    cell = static_cast<std::uint32_t>(place);
    return true;
}

/// Whether an element's curve gives feet beyond its own ends (a host may set that range): no
/// bound of the element's length holds such a foot, so such an alignment is walked.
class UnboundedRange final : public CGenericSegmentVisitor {
public:
    bool visitIp(const CGenericIp& ip) override { return unbounded(ip); }
    bool visitSpiral(const CGenericSpiral& spiral) override { return unbounded(spiral); }
    bool visitArc(const CGenericArc& arc) override { return unbounded(arc); }
    bool visitLine(const CGenericLine& line) override { return unbounded(line); }

private:
    static bool unbounded(const CGenericSegment& segment) {
        return segment.getRangeMode() == ESegmentBounds::kUnbounded;
    }
};

/// A point of a cell lies within half its diagonal of the cell's centre.
const double kHalfDiagonal = ProjectionIndex::kCellSize * std::sqrt(0.5) + kCellRounding;

/// The columns and rows of the cells that the element from `a` to `b`, within `halfWidth` of
/// its chord, may lie near; false when they leave the grid's range.
bool cellRange(const C2DPoint& a, const C2DPoint& b, double halfWidth, const C2DPoint& origin,
               std::uint32_t (&columns)[2], std::uint32_t (&rows)[2]) {
    const double reach = halfWidth + ProjectionIndex::kCellReach + kHalfDiagonal +
                         ProjectionIndex::kBoundSlack + 1.0;
    return cellCoordinate(std::min(a.x, b.x) - reach, origin.x, columns[0]) &&
           cellCoordinate(std::max(a.x, b.x) + reach, origin.x, columns[1]) &&
           cellCoordinate(std::min(a.y, b.y) - reach, origin.y, rows[0]) &&
           cellCoordinate(std::max(a.y, b.y) + reach, origin.y, rows[1]);
}

/// The first and last column and row of the cells near an element; the grid's range holds them
/// in 16 bits.
struct CellSpan {
    std::uint16_t columns[2];
    std::uint16_t rows[2];
};

/// What the test of a cell reads of one element.
struct ElementReach {
    std::uint32_t index = 0;
    std::uint32_t lastColumn = 0;
    std::uint32_t rows[2] = {0, 0};
    C2DPoint a;
    C2DPoint b;
    bool onCircle = false;
    C2DPoint arcCentre;
    // The element may lie within the reach of the cell when its bound from the cell's centre is
    // within the reach and half the diagonal; compared in squares, widened by far more than their
    // rounding, so that the test lists whenever the bound does.
    double chordReach = 0.0;
    double outerReach = 0.0;
    double innerReach = 0.0;
    // The same from the cell's square itself, which its centre's disc holds.
    double squareChordReach = 0.0;
    double squareOuterReach = 0.0;
    double squareInnerReach = 0.0;
    // Within these, the element lies near the disc of half the side about the cell's centre,
    // which the square holds.
    double chordAccept = 0.0;
    double outerAccept = 0.0;
    double innerAccept = 0.0;
};

/// The reach of the element from `a` to `b` within `halfWidth` of its chord, and on the circle
/// of `radius` about `arcCentre` where that is given.
ElementReach reachOf(const C2DPoint& a, const C2DPoint& b, double halfWidth,
                     const C2DPoint* arcCentre, double radius) {
    ElementReach reach;
    reach.a = a;
    reach.b = b;
    const double within =
        ProjectionIndex::kCellReach + kHalfDiagonal + ProjectionIndex::kBoundSlack + kCellRounding;
    reach.chordReach = squaredWidened(halfWidth + within, 1.0);
    reach.onCircle = arcCentre != nullptr;
    if (reach.onCircle) {
        reach.arcCentre = *arcCentre;
    }
    reach.outerReach = squaredWidened(radius + within, 1.0);
    reach.innerReach = radius > within ? squaredWidened(radius - within, -1.0) : 0.0;
    const double squareWithin =
        ProjectionIndex::kCellReach + ProjectionIndex::kBoundSlack + 2.0 * kCellRounding;
    reach.squareChordReach = squaredWidened(halfWidth + squareWithin, 1.0);
    reach.squareOuterReach = squaredWidened(radius + squareWithin, 1.0);
    reach.squareInnerReach =
        radius > squareWithin ? squaredWidened(radius - squareWithin, -1.0) : 0.0;
    const double inscribed = 0.5 * ProjectionIndex::kCellSize;
    reach.chordAccept = squaredWidened(halfWidth + squareWithin + inscribed, -1.0);
    reach.outerAccept = squaredWidened(radius + squareWithin + inscribed, -1.0);
    reach.innerAccept = radius > squareWithin + inscribed
                            ? squaredWidened(radius - squareWithin - inscribed, 1.0)
                            : 0.0;
    return reach;
}

/// Whether the element of `reach` may lie within `kCellReach` of the cell at `column` and `row`
/// of the grid from `origin`.
bool mayReach(const ElementReach& reach, const C2DPoint& origin, std::uint32_t column,
              std::uint32_t row) {
    const C2DPoint centre = origin + C2DPoint((column - 32768.0 + 0.5) * ProjectionIndex::kCellSize,
                                              (row - 32768.0 + 0.5) * ProjectionIndex::kCellSize);
    const double fromChord = squaredDistanceToChord(centre, reach.a, reach.b);
    if (fromChord > reach.chordReach) {
        return false;
    }
    double fromArcCentre = 0.0;
    if (reach.onCircle) {
        const C2DPoint fromCentre = centre - reach.arcCentre;
        fromArcCentre = fromCentre * fromCentre;
        if (fromArcCentre > reach.outerReach || fromArcCentre < reach.innerReach) {
            return false;
        }
    }
    // What lies near the disc is listed at once, the rest after the test of the square itself.
    const CellSquare square = squareAround(centre);
    const bool nearChord =
        fromChord <= reach.chordAccept ||
        squaredDistanceToSquare(reach.a, reach.b, square) <= reach.squareChordReach;
    const bool nearArc =
        !reach.onCircle ||
        (fromArcCentre <= reach.outerAccept && fromArcCentre >= reach.innerAccept) ||
        mayMeetAnnulus(square, reach.arcCentre, reach.squareOuterReach, reach.squareInnerReach);
    return nearChord && nearArc;
}

/// The entries of the cells of `column` that the `active` elements may lie near, sorted.
void listColumn(std::uint32_t column, const C2DPoint& origin,
                const std::vector<ElementReach>& active, std::vector<ColumnEntry>& entries) {
    entries.clear();
    for (const ElementReach& reach : active) {
        for (std::uint32_t row = reach.rows[0]; row <= reach.rows[1]; ++row) {
            if (mayReach(reach, origin, column, row)) {
                entries.push_back(ColumnEntry{row} << 32 | reach.index);
            }
        }
    }
    sortColumn(entries);
}

/// The elements in increasing order of their first column, counted into the columns. Element i
/// runs from joint i to joint i + 1, so the spans of neighbours share a column and the columns
/// number no more than the cells examined.
std::vector<std::uint32_t> byFirstColumn(const std::vector<CellSpan>& spans) {
    std::vector<std::uint32_t> order(spans.size());
    std::uint32_t first = spans.front().columns[0];
    std::uint32_t last = first;
    for (const CellSpan& span : spans) {
        first = std::min<std::uint32_t>(first, span.columns[0]);
        last = std::max<std::uint32_t>(last, span.columns[0]);
    }
    const std::size_t columns = std::size_t{last - first} + 1;
    std::vector<std::uint32_t> starts(columns + 1, 0);
    for (const CellSpan& span : spans) {
        ++starts[span.columns[0] - first + 1];
    }
    for (std::size_t column = 1; column <= columns; ++column) {
        starts[column] += starts[column - 1];
    }
    for (std::uint32_t i = 0; i < order.size(); ++i) {
        order[starts[spans[i].columns[0] - first]++] = i;
    }
    return order;
}

} // namespace

bool ProjectionIndex::build(const CHorzAlntBase& alignment) {
    *this = ProjectionIndex();
    const std::uint32_t n = alignment.getNumberOfElements();
    if (n == 0) {
        return false;
    }
    // Element i lies in the ellipse of its own ends and length; with the gap between its end and
    // the next joint added to the length, in the ellipse of its two joints. Each element is
    // bounded once the next one gives its joint, so that no element's end is kept.
    std::vector<C2DPoint> points(std::size_t{n} + 1);
    std::vector<double> widths(n);
    std::vector<double> runStarts(std::size_t{n} + 1, 0.0);
    std::vector<std::uint32_t> arcPlaces(n, kNoArc);
    std::vector<Arc> arcList;
    // The end and the length of the element before the current one.
    C2DPoint lastEnd;
    double lastLength = 0.0;
    const auto bound = [&](std::uint32_t i) {
        const double length = lastLength + C2DPoint::getDistance(lastEnd, points[i + 1]);
        const double chord = C2DPoint::getDistance(points[i], points[i + 1]);
        // An element shorter than its chord is no curve of its length: nothing bounds it.
        if (!(chord <= length + kBoundSlack)) {
            return false;
        }
        widths[i] = std::sqrt(std::max(0.0, length * length - chord * chord)) / 2.0;
        runStarts[i + 1] = runStarts[i] + length;
        return true;
    };
    for (std::uint32_t i = 0; i < n; ++i) {
        const CHorzAlntElemBase* element = alignment.getElement(i);
        C2DPoint elementEnd;
        double elementLength = 0.0;
        if (element == nullptr || !element->getStartPoint(points[i].x, points[i].y) ||
            !element->getEndPoint(elementEnd.x, elementEnd.y) ||
            !element->getHLengthInM(elementLength) || !isFinite(points[i]) ||
            !isFinite(elementEnd) || !std::isfinite(elementLength)) {
            return false;
        }
        UnboundedRange unbounded;
        if (element->AcceptCurveVisitor(unbounded)) {
            return false;
        }
        Arc arc;
        if (readArc(*element, elementLength, arc)) {
            arcPlaces[i] = static_cast<std::uint32_t>(arcList.size());
            arcList.push_back(arc);
        }
        if (i > 0 && !bound(i - 1)) {
            return false;
        }
        lastEnd = elementEnd;
        lastLength = elementLength;
    }
    points[n] = lastEnd;
    if (!bound(n - 1)) {
        return false;
    }
    joints = std::move(points);
    arcOf = std::move(arcPlaces);
    arcs = std::vector<Arc>(arcList.begin(), arcList.end());
    count = n;
    halfWidths = std::move(widths);
    runs.resize(n - 1);
    if (n > 1) {
        buildRun(runStarts, 0, 0, n - 1);
    }
    buildGrid();
    return true;
}

ProjectionIndex::Circle ProjectionIndex::buildRun(const std::vector<double>& starts,
                                                  std::uint32_t node, std::uint32_t low,
                                                  std::uint32_t high) {
    // The chain from joint `low` to joint `high` + 1 lies in the ellipse of those foci and its
    // length, so within half its length of their midpoint.
    const Circle chain{(joints[low] + joints[high + 1]) * 0.5,
                       (starts[high + 1] - starts[low]) / 2.0};
    if (low == high) {
        return chain;
    }
    const std::uint32_t middle = low + (high - low) / 2;
    const Circle lower = buildRun(starts, lowerRun(node), low, middle);
    const Circle upper = buildRun(starts, upperRun(node, low, middle), middle + 1, high);
    // The smallest circle that holds both halves.
    Circle both;
    const double apart = C2DPoint::getDistance(lower.centre, upper.centre);
    if (apart + upper.radius <= lower.radius) {
        both = lower;
    } else if (apart + lower.radius <= upper.radius) {
        both = upper;
    } else {
        both.radius = (apart + lower.radius + upper.radius) / 2.0;
        both.centre =
            lower.centre + (upper.centre - lower.centre) * ((both.radius - lower.radius) / apart);
    }
    runs[node] = both.radius <= chain.radius ? both : chain;
    return runs[node];
}

void ProjectionIndex::buildGrid() {
    gridOrigin = joints[0];
    std::vector<CellSpan> spans(count);
    // Counted in 64 bits: the cells of one element may number 2^32, which a 32-bit size wraps.
    std::uint64_t examined = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t columns[2];
        std::uint32_t rows[2];
        if (!cellRange(joints[i], joints[std::size_t{i} + 1], halfWidths[i], gridOrigin, columns,
                       rows)) {
            return;
        }
        examined +=
            (std::uint64_t{columns[1] - columns[0]} + 1) * (std::uint64_t{rows[1] - rows[0]} + 1);
        if (examined > kCellsExaminedPerElement * std::uint64_t{count}) {
            return;
        }
        spans[i] = {
            {static_cast<std::uint16_t>(columns[0]), static_cast<std::uint16_t>(columns[1])},
            {static_cast<std::uint16_t>(rows[0]), static_cast<std::uint16_t>(rows[1])}};
    }
    // The columns in increasing order, each from the elements whose cells reach it, so that
    // what a column lists is made, sorted and stored while it is small; the cells that list no
    // more than the most are kept.
    const std::vector<std::uint32_t> order = byFirstColumn(spans);
    Blocks<std::uint32_t> keys;
    Blocks<std::uint32_t> begins;
    Blocks<std::uint32_t> lists;
    std::vector<ElementReach> active;
    std::vector<ColumnEntry> entries;
    std::uint32_t column = 0;
    for (std::size_t next = 0; next < order.size() || !active.empty(); ++column) {
        if (active.empty()) {
            column = spans[order[next]].columns[0];
        }
        for (; next < order.size() && spans[order[next]].columns[0] == column; ++next) {
            const std::uint32_t i = order[next];
            const bool onCircle = arcOf[i] != kNoArc;
            const Arc arc = onCircle ? arcs[arcOf[i]] : Arc();
            ElementReach reach = reachOf(joints[i], joints[std::size_t{i} + 1], halfWidths[i],
                                         onCircle ? &arc.centre : nullptr, std::abs(arc.radius));
            reach.index = i;
            reach.lastColumn = spans[i].columns[1];
            reach.rows[0] = spans[i].rows[0];
            reach.rows[1] = spans[i].rows[1];
            active.push_back(reach);
        }
        listColumn(column, gridOrigin, active, entries);
        for (std::size_t first = 0; first < entries.size();) {
            const auto row = static_cast<std::uint32_t>(entries[first] >> 32);
            std::size_t end = first + 1;
            while (end < entries.size() && static_cast<std::uint32_t>(entries[end] >> 32) == row) {
                ++end;
            }
            if (end - first <= kMaxCellList) {
                keys.push_back(column << 16 | row);
                begins.push_back(static_cast<std::uint32_t>(lists.size()));
                for (std::size_t e = first; e < end; ++e) {
                    lists.push_back(static_cast<std::uint32_t>(entries[e]));
                }
            }
            first = end;
        }
        active.erase(
            std::remove_if(active.begin(), active.end(),
                           [&](const ElementReach& reach) { return reach.lastColumn == column; }),
            active.end());
    }
    cellKeys.reserve(keys.size());
    keys.appendTo(cellKeys);
    cellBegins.reserve(begins.size() + 1);
    begins.appendTo(cellBegins);
    cellBegins.push_back(static_cast<std::uint32_t>(lists.size()));
    cellElements.reserve(lists.size());
    lists.appendTo(cellElements);
    buildColumns();
}

void ProjectionIndex::buildColumns() {
    if (cellKeys.empty()) {
        return;
    }
    firstColumn = cellKeys.front() >> 16;
    const std::size_t columns = (cellKeys.back() >> 16) - firstColumn + 1;
    if (columns > 2 * std::size_t{count} + 64) {
        return;
    }
    columnStarts.assign(columns + 1, 0);
    for (const std::uint32_t key : cellKeys) {
        ++columnStarts[(key >> 16) - firstColumn + 1];
    }
    for (std::size_t column = 1; column <= columns; ++column) {
        columnStarts[column] += columnStarts[column - 1];
    }
}

ProjectionIndex::CellList ProjectionIndex::cellOf(const C2DPoint& point) const {
    std::uint32_t column = 0;
    std::uint32_t row = 0;
    if (cellKeys.empty() || !cellCoordinate(point.x, gridOrigin.x, column) ||
        !cellCoordinate(point.y, gridOrigin.y, row)) {
        return CellList();
    }
    const std::uint32_t key = column << 16 | row;
    auto first = cellKeys.begin();
    auto last = cellKeys.end();
    if (!columnStarts.empty()) {
        const std::uint32_t place = column - firstColumn;
        if (column < firstColumn || place + 1 >= columnStarts.size()) {
            return CellList();
        }
        first = cellKeys.begin() + columnStarts[place];
        last = cellKeys.begin() + columnStarts[place + 1];
    }
    const auto found = std::lower_bound(first, last, key);
    if (found == last || *found != key) {
        return CellList();
    }
    const std::size_t place = static_cast<std::size_t>(found - cellKeys.begin());
    return {cellElements.data() + cellBegins[place], cellElements.data() + cellBegins[place + 1]};
}

bool ProjectionIndex::readArc(const CHorzAlntElemBase& element, double length, Arc& arc) {
    const CAlntHeArc* arcElement = CAlntHeArc::castFrom(&element);
    if (arcElement == nullptr) {
        return false;
    }
    const CCurveArc& curve = arcElement->getCurve();
    arc.centre = curve.getArcCenter();
    arc.radius = curve.getRadius();
    if (!isFinite(arc.centre) || !std::isfinite(arc.radius)) {
        return false;
    }
    arc.sense = curve.hasPositiveRadius() ? 1.0 : -1.0;
    arc.margin = kInfinity;
    const C2DPoint start = curve.getStartPoint();
    const C2DPoint toStart = start - arc.centre;
    const double fromCentre = toStart.getLength();
    if (!(fromCentre > 0.0) || !std::isfinite(fromCentre)) {
        return true;
    }
    arc.startRadial = radialOf(toStart);
    const C2DPoint end = curve.getEndPoint();
    arc.sweep = turnBetween(arc.startRadial, radialOf(end - arc.centre), arc.sense);
    // The arc's own tests of its ends allow a millimetre and the rounding of its coordinates;
    // the margin holds ten times both, and the foot is taken only from an arc whose sweep its
    // length confirms, short of a whole turn, so that coinciding ends never need telling apart.
    const double radius = std::abs(arc.radius);
    const double margin =
        (kArcEndRoom + 10.0 * roundingLength({start, end})) / radius + kArcTurnRounding;
    const bool plain = length > kShortElement && std::abs(arc.sweep - length / radius) < 1e-6 &&
                       arc.sweep > 4.0 * margin && arc.sweep < kTwoPi - 4.0 * margin;
    if (plain && std::isfinite(margin)) {
        arc.margin = margin;
    }
    return true;
}

ProjectionIndex::ArcSide ProjectionIndex::arcFoot(std::uint32_t index, const C2DPoint& point,
                                                  double& distance, double& offset) const {
    if (arcOf[index] == kNoArc) {
        return ArcSide::kUnsure;
    }
    const Arc& arc = arcs[arcOf[index]];
    const C2DPoint fromCentre = point - arc.centre;
    const double radial = fromCentre.getLength();
    if (!(radial > kNearArcCentre)) {
        return ArcSide::kUnsure;
    }
    const double turn = turnBetween(arc.startRadial, radialOf(fromCentre), arc.sense);
    if (turn > arc.margin && turn < arc.sweep - arc.margin) {
        distance = std::abs(arc.radius) * turn;
        offset = arc.sense > 0.0 ? arc.radius - radial : arc.radius + radial;
        return ArcSide::kBeside;
    }
    return turn > arc.sweep + arc.margin && turn < kTwoPi - arc.margin ? ArcSide::kBeyond
                                                                       : ArcSide::kUnsure;
}

double ProjectionIndex::elementBound(std::uint32_t index, const C2DPoint& point) const {
    double bound = distanceToChord(point, joints[index], joints[index + 1]) - halfWidths[index];
    if (arcOf[index] != kNoArc) {
        const Arc& arc = arcs[arcOf[index]];
        bound = std::max(bound,
                         std::abs(C2DPoint::getDistance(point, arc.centre) - std::abs(arc.radius)));
    }
    return lowered(bound);
}

std::size_t ProjectionIndex::heapBytes() const {
    return joints.capacity() * sizeof(C2DPoint) + halfWidths.capacity() * sizeof(double) +
           arcOf.capacity() * sizeof(std::uint32_t) + arcs.capacity() * sizeof(Arc) +
           runs.capacity() * sizeof(Circle) +
           (columnStarts.capacity() + cellKeys.capacity() + cellBegins.capacity() +
            cellElements.capacity()) *
               sizeof(std::uint32_t);
}

} // namespace zem_math::detail
