/*
 * Divides a polygon given as a point list, either by a line parallel to one of its edges or by a
 * line from one of its vertices. The parallel division shifts the polygon to its first point,
 * orients it and sweeps a line across it: sorted edge ends bound slabs in which the line crosses
 * two edges, a binary search over swept areas picks the slab, and a quadratic places the cut
 * inside it. The division from a vertex converts the points to a boundary and leaves the search to
 * the iterative chord division. Both append the part to the caller's list.
 */
#include <zemmath/areas/boundary/boundary_construction.h>
#include <zemmath/areas/boundary/boundary_cut.h>
#include <zemmath/areas/division/chord_division.h>
#include <zemmath/areas/division/detail/part_check.h>
#include <zemmath/areas/division/sweep_division.h>
#include <zemmath/areas/polygons/vector_2d.h>
#include <zemmath/cogo/plane/line_coefficients.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

namespace zem_math {
namespace {

constexpr double kTiny = 1e-12;
constexpr double kUnsetOffset = 1234.0;

struct CSweepVertex {
    C2DPoint point;
    double offset = kUnsetOffset;
};

struct CSweepEdge {
    CSweepVertex* first = nullptr;
    CSweepVertex* second = nullptr;
    [[nodiscard]] C2DPoint direction() const { return second->point - first->point; }
};

struct CSweepEvent {
    std::uint8_t isStart = 0;
    std::uint8_t atFirst = 0;
    const CSweepEdge* edge = nullptr;

    [[nodiscard]] const CSweepVertex* vertex() const {
        return atFirst != 0 ? edge->first : edge->second;
    }
    // At equal offsets a start sorts before an end. An edge parallel to the sweep line has both
    // events at one offset; if its end came first, collectSweepSlabs would erase nothing and then
    // keep the edge active for the rest of the sweep.
    bool operator<(const CSweepEvent& other) const {
        const double mine = vertex()->offset;
        const double theirs = other.vertex()->offset;
        if (mine != theirs) {
            return mine < theirs;
        }
        return isStart != 0 && other.isStart == 0;
    }
};

struct CSweepSection {
    const CSweepVertex* vertex = nullptr;
    const CSweepEvent* a = nullptr; ///< Start events of the two active edges, in edge order.
    const CSweepEvent* b = nullptr;
};

struct CSweepSlab {
    std::size_t lower = 0; ///< Positions in the section list.
    std::size_t upper = 0;
};

// Evaluated at a point q, the line gives the cross product of v and q - p, which for a unit v is
// the signed distance from the line. With v = (1, 0), p = (0, 0) and q = (3, 4) that is 4.
TLineCoefficients lineThroughPointWithDirection(const C2DPoint& v, const C2DPoint& p) {
    TLineCoefficients line;
    line.a = -v.y;
    line.b = v.x;
    line.c = -(line.a * p.x + line.b * p.y);
    return line;
}

double lineValueAt(const TLineCoefficients& line, const C2DPoint& p) {
    return line.a * p.x + line.b * p.y + line.c;
}

// The edge is treated as an endless line, so `out` may lie beyond its ends. A nearly parallel edge
// yields false.
bool intersectLineWithEdge(const TLineCoefficients& l1, const CSweepEdge& edge, C2DPoint& out) {
    const TLineCoefficients l2 = lineThroughPointWithDirection(edge.direction(), edge.first->point);
    const double d = l1.a * l2.b - l1.b * l2.a;
    if (std::abs(d) <= kTiny) {
        return false;
    }
    out = C2DPoint((l1.c * l2.b - l1.b * l2.c) * (-1.0 / d),
                   (l1.a * l2.c - l1.c * l2.a) * (-1.0 / d));
    return true;
}

double length(const C2DPoint& v) {
    return vectorLength2(v);
}

// Works on vertices and edges owned by the caller, which must not be resized meanwhile: sections
// point to events, events to edges and edges to vertices. The events are complete and sorted
// before the first section is taken, since moving them later would leave the sections pointing at
// the wrong ones. An object serves a single division, because its lists are not emptied.
class Sweep {
public:
    Sweep(std::vector<CSweepVertex>& sweepVertices, std::vector<CSweepEdge>& sweepEdges,
          const C2DPoint& sweepDirection)
        : vertices(sweepVertices), edges(sweepEdges), d(sweepDirection) {}

    bool sweepDivideArea(double target, std::vector<C2DPoint>& part, int& indexA, int& indexB) {
        buildSweepEvents();
        collectSweepSlabs();
        return findSlabForArea(target, part, indexA, indexB) && indexA != -1 && indexB != -1;
    }

private:
    void buildSweepEvents() {
        const TLineCoefficients base = lineThroughPointWithDirection(d, edges.front().first->point);
        for (CSweepVertex& v : vertices) {
            v.offset = lineValueAt(base, v.point);
        }
        events.reserve(2 * edges.size());
        for (const CSweepEdge& e : edges) {
            // The lower end of an edge is its start event, whichever way the edge is directed.
            // Equal offsets count as not rising, which makes the second end the start.
            const bool rising = e.first->offset < e.second->offset;
            events.push_back({static_cast<std::uint8_t>(rising ? 1 : 0), 1, &e});
            events.push_back({static_cast<std::uint8_t>(rising ? 0 : 1), 0, &e});
        }
        std::stable_sort(events.begin(), events.end());
    }

    void appendSection(const CSweepVertex* vertex,
                       const std::map<std::size_t, const CSweepEvent*>& active) {
        sections.push_back({vertex, active.begin()->second, std::next(active.begin())->second});
    }

    void collectSweepSlabs() {
        std::map<std::size_t, const CSweepEvent*> active;
        for (const CSweepEvent& event : events) {
            const auto key = static_cast<std::size_t>(event.edge - edges.data());
            // An event first closes the slab below it with the edges active until then; after the
            // change it may open the next one. Where the line crosses more than two edges, as it
            // can in a concave polygon, no slab is formed. Events at one offset can give slabs of
            // zero height.
            if (active.size() == 2 && !sections.empty()) {
                appendSection(event.vertex(), active);
                slabs.push_back({sections.size() - 2, sections.size() - 1});
            }
            if (event.isStart != 0) {
                active[key] = &event;
            } else {
                active.erase(key);
            }
            if (active.size() == 2) {
                appendSection(event.vertex(), active);
            }
        }
    }

    [[nodiscard]] bool isActive(const CSweepEdge* e, const CSweepSection& s) const {
        return e == s.a->edge || e == s.b->edge;
    }

    /// The area of the polygon at or below the sweep line through the section's vertex.
    [[nodiscard]] double sweptAreaAt(const CSweepSection& s) const {
        const double level = s.vertex->offset;
        // Every edge that has ended at or below the section lies wholly below it.
        double below = 0.0;
        for (const CSweepEvent& event : events) {
            // An active edge is left out even if it ends at this level, because its share is added
            // below through its crossing point.
            if (event.isStart == 0 && event.vertex()->offset <= level && !isActive(event.edge, s)) {
                below += crossProduct2(event.edge->first->point, event.edge->second->point);
            }
        }
        const TLineCoefficients line = lineThroughPointWithDirection(d, s.vertex->point);
        C2DPoint qa;
        C2DPoint qb;
        if (!intersectLineWithEdge(line, *s.a->edge, qa) ||
            !intersectLineWithEdge(line, *s.b->edge, qb)) {
            return 0.5 * below;
        }
        const C2DPoint lowA = s.a->vertex()->point;
        const C2DPoint lowB = s.b->vertex()->point;
        // Whether edge a runs up or down decides in which sense the swept outline is closed. At
        // the foot of both edges the crossings coincide with the start points and show no
        // direction, so the crossing is compared with the edges' first points instead.
        bool upward = false;
        if (length(qa - lowA) > kTiny) {
            upward = dotProduct2(s.a->edge->direction(), qa - lowA) > 0.0;
        } else if (length(lowB - qb) > kTiny) {
            upward = dotProduct2(s.b->edge->direction(), lowB - qb) > 0.0;
        } else {
            upward = qa.isEqual(s.b->edge->first->point, kTiny) ||
                     qa.isEqual(s.a->edge->first->point, kTiny);
        }
        // Twice the swept area: the finished edges, the lower stretches of a and b, and the sweep
        // line between the crossings, taken in one sense round the outline. A term in the wrong
        // sense would subtract its share.
        const double q =
            upward
                ? crossProduct2(lowA, qa) + below + crossProduct2(qb, lowB) + crossProduct2(qa, qb)
                : crossProduct2(qa, lowA) + below + crossProduct2(lowB, qb) + crossProduct2(qb, qa);
        return std::abs(0.5 * q);
    }

    bool findSlabForArea(double target, std::vector<C2DPoint>& part, int& indexA, int& indexB) {
        if (slabs.size() < 2) {
            return false;
        }
        const auto lowerArea = [&](std::size_t i) { return sweptAreaAt(sections[slabs[i].lower]); };
        const auto upperArea = [&](std::size_t i) { return sweptAreaAt(sections[slabs[i].upper]); };
        std::size_t lo = 0;
        std::size_t hi = slabs.size() - 1;
        // The search needs swept areas that grow from slab to slab. While more than two slabs
        // remain, `mid` lies strictly between the ends, so the range shrinks; the last two are
        // tested one by one.
        while (true) {
            const std::size_t mid = (lo + hi) / 2;
            if (hi - lo == 1) {
                if (lowerArea(lo) < target && target < upperArea(lo)) {
                    return cutSlabAtArea(slabs[lo], target - lowerArea(lo), part, indexA, indexB);
                }
                if (lowerArea(hi) < target && target < upperArea(hi)) {
                    return cutSlabAtArea(slabs[hi], target - lowerArea(hi), part, indexA, indexB);
                }
                return false;
            }
            const double a1 = lowerArea(mid);
            const double a2 = upperArea(mid);
            if (a1 > target) {
                hi = mid;
            } else if (a2 < target) {
                lo = mid;
            } else {
                return cutSlabAtArea(slabs[mid], target - a1, part, indexA, indexB);
            }
            if (hi == lo) {
                return false;
            }
        }
    }

    bool cutSlabAtArea(const CSweepSlab& slab, double remaining, std::vector<C2DPoint>& part,
                       int& indexA, int& indexB) {
        const CSweepSection& lower = sections[slab.lower];
        const CSweepSection& upper = sections[slab.upper];
        const TLineCoefficients lowLine = lineThroughPointWithDirection(d, lower.vertex->point);
        const TLineCoefficients highLine = lineThroughPointWithDirection(d, upper.vertex->point);
        C2DPoint p1;
        C2DPoint p2;
        C2DPoint p3;
        C2DPoint p4;
        if (!intersectLineWithEdge(lowLine, *lower.a->edge, p1) ||
            !intersectLineWithEdge(lowLine, *lower.b->edge, p2) ||
            !intersectLineWithEdge(highLine, *lower.a->edge, p3) ||
            !intersectLineWithEdge(highLine, *lower.b->edge, p4)) {
            return false;
        }
        const double height = upper.vertex->offset - lower.vertex->offset;
        const C2DPoint u = p2 - p1;
        const double b = length(u);
        const C2DPoint va = p3 - p1;
        const C2DPoint vb = p4 - p2;
        C2DPoint r = u;
        // A slab that begins in a single vertex has no base to take a direction from, so its
        // parallel upper side serves instead.
        if (!(b > kTiny)) {
            r = p4 - p3;
        }
        const double lr = length(r);
        const double la = length(va);
        const double lb = length(vb);
        if (!(lr > kTiny) || !(la > kTiny) || !(lb > kTiny)) {
            return false;
        }
        const C2DPoint minusR(-r.x, -r.y);
        double sA = crossProduct2(minusR, va) / (lr * la);
        double cA = dotProduct2(minusR, va) / crossProduct2(minusR, va);
        double sB = -crossProduct2(r, vb) / (lr * lb);
        double cB = dotProduct2(r, vb) / (-crossProduct2(r, vb));
        // These are sines and cotangents of the angles between the outward prolonged base and the
        // two sides. Edge a may lie at either end of the base, depending on edge order, so a
        // negative sA flips all four; a positive cotangent then means a side leaning outward.
        if (sA < 0.0) {
            sA = -sA;
            cA = -cA;
            sB = -sB;
            cB = -cB;
        }
        // At height t the cut is b - 2 k t wide, and b t - k t^2 must equal `remaining`. With b =
        // 40, both sides leaning inward at 45 degrees (k = 1) and 300 remaining, s = 20: t1 = 30
        // lies beyond height 20, where the sides meet, and t2 = 10 is the cut.
        const double k = -0.5 * (cA + cB);
        double t = 0.0;
        if (std::abs(k) <= kTiny) {
            t = remaining / b;
        } else {
            // If the sides meet before `remaining` is reached, the root is NaN, which fails both
            // range tests below and ends in false.
            const double s = std::sqrt(b * b - 4.0 * k * remaining);
            const double t1 = (s + b) / (2.0 * k);
            // (b - s) / (2k) cancels when the sides are nearly parallel; this form does not.
            const double t2 = 2.0 * remaining / (b + s);
            if (t1 >= 0.0 && t1 <= height) {
                t = t1;
            } else if (t2 >= 0.0 && t2 <= height) {
                t = t2;
            } else {
                return false;
            }
        }
        // Along a side the cut lies t / sin away from the base; dividing by the side's length
        // turns this into a fraction of the side.
        const C2DPoint cutA = p1 + va * (t / std::abs(sA) / la);
        const C2DPoint cutB = p2 + vb * (t / std::abs(sB) / lb);
        if (!std::isfinite(cutA.x + cutA.y + cutB.x + cutB.y)) {
            return false;
        }
        collectDividedPart(lower, lower.vertex->offset + t, cutA, cutB, part, indexA, indexB);
        return true;
    }

    void collectDividedPart(const CSweepSection& section, double cutOffset, const C2DPoint& cutA,
                            const C2DPoint& cutB, std::vector<C2DPoint>& part, int& indexA,
                            int& indexB) const {
        // Edges reversed to orient the polygon run against their list order, so walking the list
        // backwards makes them follow one another again.
        const bool reversed = edges.size() >= 2 && edges[0].first == edges[1].second;
        const std::size_t n = edges.size();
        for (std::size_t step = 0; step < n; ++step) {
            const CSweepEdge& e = edges[reversed ? n - 1 - step : step];
            const CSweepVertex* v = e.first;
            if (v->offset <= cutOffset) {
                part.push_back(v->point);
            }
            // A cut point follows the first vertex of its edge, its place on the outline whether
            // or not that vertex is kept. For (0, 0), (10, 0), (10, 5), (0, 5) cut at offset 2
            // from the first edge, the part is (0, 0), (10, 0), (10, 2), (0, 2), with the cut
            // points at indices 2 and 3.
            if (v == section.a->edge->first) {
                part.push_back(cutA);
                indexA = static_cast<int>(part.size()) - 1;
            }
            if (v == section.b->edge->first) {
                part.push_back(cutB);
                indexB = static_cast<int>(part.size()) - 1;
            }
        }
    }

    std::vector<CSweepVertex>& vertices;
    std::vector<CSweepEdge>& edges;
    C2DPoint d;
    std::vector<CSweepEvent> events;
    std::vector<CSweepSection> sections;
    std::vector<CSweepSlab> slabs;
};

double polygonArea(const std::vector<C2DPoint>& points) {
    double sum = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        sum += crossProduct2(points[i], points[(i + 1) % points.size()]);
    }
    return std::abs(sum) / 2.0;
}

bool allFinite(const std::vector<C2DPoint>& points) {
    return std::all_of(points.begin(), points.end(),
                       [](const C2DPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}

} // namespace

bool divideAreaParallelToEdge(const void* /*reserved*/, double targetArea,
                              const std::vector<C2DPoint>& points, int vertexA, int vertexB,
                              std::vector<C2DPoint>& part, int& indexA, int& indexB) {
    const std::size_t n = points.size();
    if (n < 3 || !allFinite(points) || !detail::isUsableArea(targetArea)) {
        return false;
    }
    // Cross products lose precision far from the origin. Grid coordinates such as 5400000 and
    // 500000 multiply to 2.7e12, where neighbouring doubles are about 0.0005 apart, close to the
    // area tolerance of 0.001.
    const C2DPoint origin = points[0];
    std::vector<CSweepVertex> vertices(n);
    for (std::size_t i = 0; i < n; ++i) {
        vertices[i].point = points[i] - origin;
    }
    std::vector<CSweepEdge> edges(n);
    double turning = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        edges[i] = {&vertices[i], &vertices[(i + 1) % n]};
        turning += crossProduct2(edges[i].first->point, edges[i].second->point);
    }
    // With a positive sum the interior next to the chosen edge lies on the side of growing
    // offsets, so the sweep gathers area away from that edge. Input in the other sense gets there
    // by reversing its edges, while their list order stays.
    if (turning < 0.0) {
        for (CSweepEdge& e : edges) {
            std::swap(e.first, e.second);
        }
    }
    const auto chosen = std::find_if(edges.begin(), edges.end(), [&](const CSweepEdge& e) {
        const auto first = static_cast<int>(e.first - vertices.data());
        const auto second = static_cast<int>(e.second - vertices.data());
        return (first == vertexA && second == vertexB) || (first == vertexB && second == vertexA);
    });
    if (chosen == edges.end()) {
        return false;
    }
    const double edgeLength = length(chosen->direction());
    if (!(edgeLength > kTiny)) {
        return false;
    }
    const C2DPoint direction = chosen->direction() * (1.0 / edgeLength);
    std::vector<C2DPoint> local;
    int localA = indexA;
    int localB = indexB;
    Sweep sweep(vertices, edges, direction);
    if (!sweep.sweepDivideArea(targetArea, local, localA, localB)) {
        return false;
    }
    const double whole = polygonArea(points);
    for (C2DPoint& p : local) {
        p = p + origin;
    }
    // The part is measured again in the caller's coordinates, independently of the sweep's sums,
    // hence an allowance that covers their rounding.
    if (std::abs(polygonArea(local) - targetArea) > detail::targetAllowance(whole)) {
        return false;
    }
    // Points already in `part` stay, and the two indices count from the first appended point.
    part.insert(part.end(), local.begin(), local.end());
    indexA = localA;
    indexB = localB;
    return true;
}

bool divideAreaAtVertex(const void* /*reserved*/, int vertex, double targetArea,
                        const std::vector<C2DPoint>& points, bool clockwise,
                        std::vector<C2DPoint>& part, int& index) {
    if (vertex < 0 || static_cast<std::size_t>(vertex) >= points.size()) {
        return false;
    }
    TBoundary boundary;
    if (!getClosedBoundary(points, boundary)) {
        return false;
    }
    const TCoord3 p(points[static_cast<std::size_t>(vertex)]);
    TCoord3 v;
    // The neighbour in the wanted sense tells the division on which side of the vertex the part
    // begins.
    if (!findNeighbourSegment(boundary, p, clockwise, v)) {
        return false;
    }
    TBoundary piece;
    TBoundary rest;
    TCoord3 q;
    if (divideAreaIteratively(p, v, &targetArea, boundary, piece, rest, q) != kCutSuccess) {
        return false;
    }
    std::vector<C2DPoint> local;
    (void)boundaryToPoints(piece, local);
    part.insert(part.end(), local.begin(), local.end());
    C2DPoint far;
    if (!q.get2D(far)) {
        return false;
    }
    // The division reports its far end as coordinates, so the index is found by looking for that
    // point among those of the part.
    const auto found = std::find_if(local.begin(), local.end(), [&far](const C2DPoint& point) {
        return point.isEqual(far, kTiny);
    });
    index = static_cast<int>(found - local.begin());
    return found != local.end();
}

} // namespace zem_math
