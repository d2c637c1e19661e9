#include <zemmath/alignments/detail/projection_index.h>
#include <zemmath/alignments/elements/horizontal_element_base.h>
#include <zemmath/alignments/horizontal/arc_element.h>
#include <zemmath/alignments/interfaces/horizontal_alignment_base.h>

#include <algorithm>
#include <cmath>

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
    std::vector<Circle> arcs(n, Circle{C2DPoint(), -1.0});
    for (std::uint32_t i = 0; i < n; ++i) {
        const CHorzAlntElemBase* element = alignment.getElement(i);
        if (element == nullptr || !element->getStartPoint(points[i].x, points[i].y) ||
            !element->getEndPoint(ends[i].x, ends[i].y) || !element->getHLengthInM(lengths[i]) ||
            !isFinite(points[i]) || !isFinite(ends[i]) || !std::isfinite(lengths[i])) {
            return false;
        }
        if (const CAlntHeArc* arc = CAlntHeArc::castFrom(element)) {
            arcs[i] = {arc->getCurve().getArcCenter(), std::abs(arc->getCurve().getRadius())};
            if (!isFinite(arcs[i].centre) || !std::isfinite(arcs[i].radius)) {
                arcs[i].radius = -1.0;
            }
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
    arcCircles = std::move(arcs);
    count = n;
    halfWidths = std::move(widths);
    runs.resize(n - 1);
    if (n > 1) {
        buildRun(runStarts, 0, 0, n - 1);
    }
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

double ProjectionIndex::elementBound(std::uint32_t index, const C2DPoint& point) const {
    double bound = distanceToChord(point, joints[index], joints[index + 1]) - halfWidths[index];
    const Circle& arc = arcCircles[index];
    if (arc.radius >= 0.0) {
        bound = std::max(bound, std::abs(C2DPoint::getDistance(point, arc.centre) - arc.radius));
    }
    return lowered(bound);
}

std::size_t ProjectionIndex::heapBytes() const {
    return joints.capacity() * sizeof(C2DPoint) + halfWidths.capacity() * sizeof(double) +
           arcCircles.capacity() * sizeof(Circle) + runs.capacity() * sizeof(Circle);
}

} // namespace zem_math::detail
