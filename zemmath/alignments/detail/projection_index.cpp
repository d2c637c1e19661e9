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

/// A cell's entry for one element that it lists.
struct CellEntry {
    std::uint32_t key;
    std::uint32_t element;
};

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

/// Calls `use`(first, end) for each run of `entries` of one key that holds no more than
/// `kMaxCellList` entries.
template <class Use>
void forEachKeptCell(const std::vector<CellEntry>& entries, const Use& use) {
    for (std::size_t first = 0; first < entries.size();) {
        std::size_t end = first;
        while (end < entries.size() && entries[end].key == entries[first].key) {
            ++end;
        }
        if (end - first <= ProjectionIndex::kMaxCellList) {
            use(first, end);
        }
        first = end;
    }
}

/// Sorts `entries` by their keys, keeping the order of the elements within a key: a radix sort,
/// linear in their number.
void radixSortByKey(std::vector<CellEntry>& entries) {
    std::vector<CellEntry> sorted(entries.size());
    for (unsigned shift = 0; shift < 32; shift += 8) {
        std::size_t starts[257] = {};
        for (const CellEntry& entry : entries) {
            ++starts[((entry.key >> shift) & 0xFFu) + 1];
        }
        for (std::size_t digit = 1; digit <= 256; ++digit) {
            starts[digit] += starts[digit - 1];
        }
        for (const CellEntry& entry : entries) {
            sorted[starts[(entry.key >> shift) & 0xFFu]++] = entry;
        }
        entries.swap(sorted);
    }
}

/// The same order: the entries are counted into their columns, which are few where the
/// elements run along a road, and each column is sorted by its rows, keeping the order within a
/// row. The radix sort takes columns that would be too many to count.
void sortByKey(std::vector<CellEntry>& entries) {
    if (entries.empty()) {
        return;
    }
    std::uint32_t first = entries.front().key >> 16;
    std::uint32_t last = first;
    for (const CellEntry& entry : entries) {
        first = std::min(first, entry.key >> 16);
        last = std::max(last, entry.key >> 16);
    }
    const std::size_t columns = std::size_t{last - first} + 1;
    if (columns > entries.size() + 64) {
        radixSortByKey(entries);
        return;
    }
    std::vector<std::size_t> starts(columns + 1, 0);
    for (const CellEntry& entry : entries) {
        ++starts[(entry.key >> 16) - first + 1];
    }
    for (std::size_t column = 1; column <= columns; ++column) {
        starts[column] += starts[column - 1];
    }
    std::vector<CellEntry> sorted(entries.size());
    {
        std::vector<std::size_t> next(starts.begin(), starts.end() - 1);
        for (const CellEntry& entry : entries) {
            sorted[next[(entry.key >> 16) - first]++] = entry;
        }
    }
    const auto byKey = [](const CellEntry& p, const CellEntry& q) { return p.key < q.key; };
    for (std::size_t column = 0; column < columns; ++column) {
        const auto begin = sorted.begin() + static_cast<std::ptrdiff_t>(starts[column]);
        const auto end = sorted.begin() + static_cast<std::ptrdiff_t>(starts[column + 1]);
        if (end - begin > 32) {
            std::stable_sort(begin, end, byKey);
            continue;
        }
        // The few cells of a column: an insertion sort, which keeps equal keys in order.
        for (auto next = begin + 1; next < end; ++next) {
            const CellEntry entry = *next;
            auto place = next;
            for (; place > begin && byKey(entry, *(place - 1)); --place) {
                *place = *(place - 1);
            }
            *place = entry;
        }
    }
    entries.swap(sorted);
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

} // namespace

bool ProjectionIndex::build(const CHorzAlntBase& alignment) {
    *this = ProjectionIndex();
    const std::uint32_t n = alignment.getNumberOfElements();
    if (n == 0) {
        return false;
    }
    std::vector<C2DPoint> points(std::size_t{n} + 1);
    std::vector<C2DPoint> ends(n);
    std::vector<double> lengths(n);
    std::vector<std::uint32_t> arcPlaces(n, kNoArc);
    std::vector<Arc> arcList;
    for (std::uint32_t i = 0; i < n; ++i) {
        const CHorzAlntElemBase* element = alignment.getElement(i);
        if (element == nullptr || !element->getStartPoint(points[i].x, points[i].y) ||
            !element->getEndPoint(ends[i].x, ends[i].y) || !element->getHLengthInM(lengths[i]) ||
            !isFinite(points[i]) || !isFinite(ends[i]) || !std::isfinite(lengths[i])) {
            return false;
        }
        UnboundedRange unbounded;
        if (element->AcceptCurveVisitor(unbounded)) {
            return false;
        }
        Arc arc;
        if (readArc(*element, lengths[i], arc)) {
            arcPlaces[i] = static_cast<std::uint32_t>(arcList.size());
            arcList.push_back(arc);
        }
    }
    points[n] = ends[n - 1];
    // Element i lies in the ellipse of its own ends and length; with the gap between its end and
    // the next joint added to the length, in the ellipse of its two joints.
    std::vector<double> widths(n);
    std::vector<double> runStarts(std::size_t{n} + 1, 0.0);
    for (std::uint32_t i = 0; i < n; ++i) {
        const double length = lengths[i] + C2DPoint::getDistance(ends[i], points[i + 1]);
        const double chord = C2DPoint::getDistance(points[i], points[i + 1]);
        // An element shorter than its chord is no curve of its length: nothing bounds it.
        if (!(chord <= length + kBoundSlack)) {
            return false;
        }
        widths[i] = std::sqrt(std::max(0.0, length * length - chord * chord)) / 2.0;
        runStarts[i + 1] = runStarts[i] + length;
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
    // A point of a cell lies within half its diagonal of the cell's centre.
    const double halfDiagonal = kCellSize * std::sqrt(0.5) + kCellRounding;
    std::vector<CellEntry> entries;
    entries.reserve(8 * std::size_t{count});
    // Counted in 64 bits: the cells of one element may number 2^32, which a 32-bit size wraps.
    std::uint64_t examined = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        const C2DPoint& a = joints[i];
        const C2DPoint& b = joints[std::size_t{i} + 1];
        const double reach = halfWidths[i] + kCellReach + halfDiagonal + kBoundSlack + 1.0;
        std::uint32_t columns[2];
        std::uint32_t rows[2];
        if (!cellCoordinate(std::min(a.x, b.x) - reach, gridOrigin.x, columns[0]) ||
            !cellCoordinate(std::max(a.x, b.x) + reach, gridOrigin.x, columns[1]) ||
            !cellCoordinate(std::min(a.y, b.y) - reach, gridOrigin.y, rows[0]) ||
            !cellCoordinate(std::max(a.y, b.y) + reach, gridOrigin.y, rows[1])) {
            return;
        }
        examined +=
            (std::uint64_t{columns[1] - columns[0]} + 1) * (std::uint64_t{rows[1] - rows[0]} + 1);
        if (examined > kCellsExaminedPerElement * std::uint64_t{count}) {
            return;
        }
        // The element may lie within the reach of the cell when its bound from the cell's centre
        // is within the reach and half the diagonal; compared in squares, widened by far more
        // than their rounding, so that the test lists whenever the bound does.
        const double within = kCellReach + halfDiagonal + kBoundSlack + kCellRounding;
        const double chordReach = squaredWidened(halfWidths[i] + within, 1.0);
        const bool onCircle = arcOf[i] != kNoArc;
        const Arc& arc = onCircle ? arcs[arcOf[i]] : Arc();
        const double radius = std::abs(arc.radius);
        const double outerReach = squaredWidened(radius + within, 1.0);
        const double innerReach = radius > within ? squaredWidened(radius - within, -1.0) : 0.0;
        // The same from the cell's square itself, which its centre's disc holds.
        const double squareWithin = kCellReach + kBoundSlack + 2.0 * kCellRounding;
        const double squareChordReach = squaredWidened(halfWidths[i] + squareWithin, 1.0);
        const double squareOuterReach = squaredWidened(radius + squareWithin, 1.0);
        const double squareInnerReach =
            radius > squareWithin ? squaredWidened(radius - squareWithin, -1.0) : 0.0;
        const double inscribed = 0.5 * kCellSize;
        const double chordAccept = squaredWidened(halfWidths[i] + squareWithin + inscribed, -1.0);
        const double outerAccept = squaredWidened(radius + squareWithin + inscribed, -1.0);
        const double innerAccept = radius > squareWithin + inscribed
                                       ? squaredWidened(radius - squareWithin - inscribed, 1.0)
                                       : 0.0;
        for (std::uint32_t column = columns[0]; column <= columns[1]; ++column) {
            for (std::uint32_t row = rows[0]; row <= rows[1]; ++row) {
                const C2DPoint centre = gridOrigin + C2DPoint((column - 32768.0 + 0.5) * kCellSize,
                                                              (row - 32768.0 + 0.5) * kCellSize);
                const double fromChord = squaredDistanceToChord(centre, a, b);
                if (fromChord > chordReach) {
                    continue;
                }
                double fromArcCentre = 0.0;
                if (onCircle) {
                    const C2DPoint fromCentre = centre - arc.centre;
                    fromArcCentre = fromCentre * fromCentre;
                    if (fromArcCentre > outerReach || fromArcCentre < innerReach) {
                        continue;
                    }
                }
                // The square holds the disc of half its side about its centre: what lies near
                // that disc is listed at once, the rest after the test of the square itself.
                const CellSquare square = squareAround(centre);
                const bool nearChord = fromChord <= chordAccept ||
                                       squaredDistanceToSquare(a, b, square) <= squareChordReach;
                const bool nearArc =
                    !onCircle || (fromArcCentre <= outerAccept && fromArcCentre >= innerAccept) ||
                    mayMeetAnnulus(square, arc.centre, squareOuterReach, squareInnerReach);
                if (nearChord && nearArc) {
                    entries.push_back({column << 16 | row, i});
                }
            }
        }
    }
    sortByKey(entries);
    // The cells that list no more than the most, counted first so that the lists are stored
    // without spare room.
    std::size_t kept = 0;
    std::size_t listed = 0;
    forEachKeptCell(entries, [&](std::size_t first, std::size_t end) {
        ++kept;
        listed += end - first;
    });
    cellKeys.reserve(kept);
    cellBegins.reserve(kept + 1);
    cellElements.reserve(listed);
    forEachKeptCell(entries, [&](std::size_t first, std::size_t end) {
        cellKeys.push_back(entries[first].key);
        cellBegins.push_back(static_cast<std::uint32_t>(cellElements.size()));
        for (std::size_t e = first; e < end; ++e) {
            cellElements.push_back(entries[e].element);
        }
    });
    cellBegins.push_back(static_cast<std::uint32_t>(cellElements.size()));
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
