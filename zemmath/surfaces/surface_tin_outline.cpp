/*
 * Derives the boundary of a triangulated surface as closed constraints, putting outer loops in
 * `regions` and inner ones in `holes`. Control starts in `computeOutline`: triangles are linked
 * across shared sides, the links become a list of edges, and a flood fill over edges with two
 * triangles numbers the connected regions. Edges with one triangle become outline records, which
 * are chained point by point into loops. A loop is then classed by whether it encloses the
 * centroid of a triangle of its region. The stages must run in this order, since they pass plain
 * indices into each other's tables without checking them again.
 */
#include <zemmath/surfaces/surface_tin.h>

#include <cmath>

namespace zem_math {

namespace {

/// The index of no triangle.
constexpr std::int32_t kNoTriangle = -1;
// Values of `Edge::state`: an edge starts with one triangle and moves to two when a later triangle
// claims it. Only edges in the second state connect triangles in the flood fill.
constexpr std::uint32_t kOneTriangle = 1;
constexpr std::uint32_t kTwoTriangles = 2;
/// A boundary triangle with at least this doubled area serves to tell a region's outer loop from
/// its holes: its centroid lies clearly inside the region.
constexpr double kInsideTriangleDoubledArea = 1e-4;

/// The corners of side k: 0 (corners 0, 1), 1 (1, 2), 2 (2, 0).
constexpr int kSideStart[3] = {0, 1, 2};
constexpr int kSideEnd[3] = {1, 2, 0};

bool hasRepeatedCorner(const SurfaceTin::TriangleIndices& t) {
    return t[0] == t[1] || t[1] == t[2] || t[0] == t[2];
}

bool contains(const SurfaceTin::TriangleIndices& t, std::int32_t point) {
    return t[0] == point || t[1] == point || t[2] == point;
}

/// Items grouped by a dense key, each group in the order of insertion.
struct Groups {
    // The group of `key` is `items[offsets[key]]` up to, not including, `items[offsets[key + 1]]`,
    // so there is one more offset than keys. Group sizes 2, 0, 1 give offsets 0, 2, 2, 3, and the
    // empty group has equal ends.
    std::vector<std::int32_t> offsets;
    std::vector<std::int32_t> items;

    const std::int32_t* begin(std::int32_t key) const { return items.data() + offsets[key]; }
    const std::int32_t* end(std::int32_t key) const { return items.data() + offsets[key + 1]; }
};

/// Fills `groups` with the items 0 to `count` - 1 under the keys below `keyCount` that
/// `forEachKey(item, add)` passes to `add`: counted first, then placed.
template <class ForEachKey>
void fillGroups(Groups& groups, std::size_t keyCount, std::int32_t count, ForEachKey forEachKey) {
    // `forEachKey` runs twice per item and must pass the same keys both times, or the second pass
    // would write outside the room counted by the first. Keys are not checked against `keyCount`.
    groups.offsets.assign(keyCount + 1, 0);
    for (std::int32_t i = 0; i < count; ++i) {
        // Counting one place further on lets the running sum below turn counts directly into the
        // start of each group, with the total in the last offset.
        forEachKey(i, [&groups](std::int32_t key) { ++groups.offsets[key + 1]; });
    }
    for (std::size_t k = 1; k < groups.offsets.size(); ++k) {
        groups.offsets[k] += groups.offsets[k - 1];
    }
    groups.items.resize(static_cast<std::size_t>(groups.offsets.back()));
    // The write positions advance as items are placed, so they are a copy; `offsets` itself must
    // keep the group starts.
    std::vector<std::int32_t> fill(groups.offsets.begin(), groups.offsets.end() - 1);
    for (std::int32_t i = 0; i < count; ++i) {
        forEachKey(i, [&groups, &fill, i](std::int32_t key) { groups.items[fill[key]++] = i; });
    }
}

bool hasCornerOutOfRange(const std::vector<SurfaceTin::TriangleIndices>& triangles,
                         std::int32_t pointCount) {
    for (const SurfaceTin::TriangleIndices& t : triangles) {
        for (const std::int32_t index : t) {
            if (index < 0 || index >= pointCount) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

// `firstPoint` is less than `secondPoint`. `firstTriangle` is the triangle that created the edge,
// and `secondTriangle` stays -1 until a higher-numbered triangle claims it.
struct SurfaceTin::Edge {
    std::int32_t firstPoint;
    std::int32_t secondPoint;
    std::int32_t firstTriangle;
    std::int32_t secondTriangle;
    std::uint32_t state;
};

// One edge on the outline, with the region of its only triangle. `used` becomes 1 once a loop has
// passed along the edge, so no edge is walked twice.
struct SurfaceTin::OutlineRecord {
    std::int32_t edge;
    std::uint8_t used;
    std::int32_t region;
};

/// For every point the triangles that use it, in increasing order.
struct SurfaceTin::PointTriangles : Groups {};

/// For every point the outline records at it, in increasing order, so that the search for the
/// next record of a loop looks only at that point's records.
struct SurfaceTin::PointRecords : Groups {};

// Fills `neighbours[t][k]` with the triangle across the side opposite corner k. Must be called for
// t = 0, 1, 2 and so on, because it looks only at higher triangles and relies on lower ones having
// entered themselves already.
void SurfaceTin::buildTriangleAdjacency(NeighbourTable& neighbours, std::int32_t t,
                                        const PointTriangles& pointTriangles) const {
    std::array<std::int32_t, 3>& slots = neighbours[t];
    const auto allKnown = [](const std::array<std::int32_t, 3>& s) {
        return s[0] != kNoTriangle && s[1] != kNoTriangle && s[2] != kNoTriangle;
    };
    if (allKnown(slots)) {
        return;
    }
    const TriangleIndices& corners = triangles[t];
    const std::int32_t a = corners[0], b = corners[1], c = corners[2];
    // The pairs of t's corners and t's slot opposite each pair.
    const std::int32_t pairs[3][3] = {{a, b, 2}, {a, c, 1}, {b, c, 0}};

    const auto consider = [&](std::int32_t u) {
        // A link is written into both triangles at once, so a lower `u` has had its turn, and one
        // with three neighbours has no slot left.
        if (u <= t || allKnown(neighbours[u])) {
            return;
        }
        const TriangleIndices& other = triangles[u];
        for (const auto& pair : pairs) {
            if (slots[pair[2]] != kNoTriangle || !contains(other, pair[0]) ||
                !contains(other, pair[1])) {
                continue;
            }
            for (int k = 0; k < 3; ++k) {
                if (other[k] != pair[0] && other[k] != pair[1]) {
                    // Both slots must be free, which keeps links mutual and gives a side at most
                    // two triangles. If triangles 4, 6 and 9 share one side, 4 and 6 are linked
                    // and 9 gets no neighbour there, so that side of 9 later counts as outline.
                    if (neighbours[u][k] == kNoTriangle) {
                        slots[pair[2]] = u;
                        neighbours[u][k] = t;
                    }
                    break;
                }
            }
        }
    };
    // The triangles at `a` cover the sides a-b and a-c; only the side b-c is left for the second
    // loop, which therefore searches at `b`.
    for (const std::int32_t* u = pointTriangles.begin(a); u != pointTriangles.end(a); ++u) {
        if (contains(triangles[*u], b) || contains(triangles[*u], c)) {
            consider(*u);
            if (allKnown(slots)) {
                return;
            }
        }
    }
    for (const std::int32_t* u = pointTriangles.begin(b); u != pointTriangles.end(b); ++u) {
        if (contains(triangles[*u], c)) {
            consider(*u);
            if (allKnown(slots)) {
                return;
            }
        }
    }
}

// Gives triangle `t` its three edge numbers, reusing the edges of lower neighbours and creating
// the others. `neighbours` is indexed here by side, not by opposite corner.
void SurfaceTin::addTriangleEdges(std::int32_t t, const std::array<std::int32_t, 3>& neighbours,
                                  EdgeList& edges, TriangleEdges& triangleEdges) const {
    std::array<std::int32_t, 3>& own = triangleEdges[t];
    own = {kNoTriangle, kNoTriangle, kNoTriangle};
    const TriangleIndices& corners = triangles[t];
    // The same neighbour across two sides means that both triangles have the same three corners.
    // Such a triangle, like one with a repeated corner, keeps -1 for its edges: it adds nothing to
    // the outline and forms a region alone.
    const bool equalNeighbours =
        (neighbours[0] != kNoTriangle &&
         (neighbours[0] == neighbours[1] || neighbours[0] == neighbours[2])) ||
        (neighbours[1] != kNoTriangle && neighbours[1] == neighbours[2]);
    if (equalNeighbours || hasRepeatedCorner(corners)) {
        return;
    }
    const auto sideOf = [&corners](std::int32_t p, std::int32_t q) {
        for (int k = 0; k < 3; ++k) {
            const std::int32_t s = corners[kSideStart[k]], e = corners[kSideEnd[k]];
            if ((s == p && e == q) || (s == q && e == p)) {
                return k;
            }
        }
        // The cast gives both returns of the lambda the same type, as its deduced return type
        // requires. Here -1 means that the two points are not a side of this triangle.
        return static_cast<int>(kNoTriangle);
    };
    for (int k = 0; k < 3; ++k) {
        // The search through a neighbour's edges may already have claimed this side while handling
        // an earlier one.
        if (own[k] != kNoTriangle) {
            continue;
        }
        const std::int32_t n = neighbours[k];
        // Only a lower neighbour has its edges by now. A side towards a higher one gets a new edge
        // here, which that neighbour claims on its own turn.
        if (n != kNoTriangle && n < t && !hasRepeatedCorner(triangles[n])) {
            const std::array<std::int32_t, 3>& theirs = triangleEdges[n];
            if (theirs[0] == kNoTriangle || theirs[1] == kNoTriangle || theirs[2] == kNoTriangle) {
                return;
            }
            bool shared = false;
            for (const std::int32_t e : theirs) {
                Edge& edge = edges[e];
                const int side = sideOf(edge.firstPoint, edge.secondPoint);
                if (side != kNoTriangle && own[side] == kNoTriangle) {
                    own[side] = e;
                    edge.secondTriangle = t;
                    edge.state = kTwoTriangles;
                    shared = shared || side == k;
                    break;
                }
            }
            if (shared) {
                continue;
            }
        }
        if (own[k] != kNoTriangle) {
            continue;
        }
        const std::int32_t p = corners[kSideStart[k]], q = corners[kSideEnd[k]];
        own[k] = static_cast<std::int32_t>(edges.size());
        // The end points are stored smaller first, whatever the triangle's winding, so a loop's
        // direction does not follow from the triangles.
        edges.push_back({p < q ? p : q, p < q ? q : p, t, kNoTriangle, kOneTriangle});
    }
}

void SurfaceTin::buildEdgeList(EdgeList& edges, TriangleEdges& triangleEdges) const {
    const auto count = static_cast<std::int32_t>(triangles.size());
    NeighbourTable neighbours(triangles.size(), {kNoTriangle, kNoTriangle, kNoTriangle});

    PointTriangles pointTriangles;
    fillGroups(pointTriangles, points.size(), count, [this](std::int32_t i, const auto& add) {
        const TriangleIndices& t = triangles[i];
        for (int k = 0; k < 3; ++k) {
            // Lists a triangle once per distinct point even when corners repeat: corners 5, 5, 7
            // are added under 5 and 7 only.
            if (k == 0 || (t[k] != t[0] && (k == 1 || t[k] != t[1]))) {
                add(t[k]);
            }
        }
    });

    for (std::int32_t t = 0; t < count; ++t) {
        buildTriangleAdjacency(neighbours, t, pointTriangles);
    }
    edges.clear();
    triangleEdges.assign(triangles.size(), {kNoTriangle, kNoTriangle, kNoTriangle});
    for (std::int32_t t = 0; t < count; ++t) {
        // Converts from opposite corner to side: side 0 joins corners 0 and 1, so its neighbour is
        // stored under corner 2.
        const std::array<std::int32_t, 3> bySide = {neighbours[t][2], neighbours[t][0],
                                                    neighbours[t][1]};
        addTriangleEdges(t, bySide, edges, triangleEdges);
    }
}

// Numbers the regions from 0 in order of their lowest triangle and returns their count, which is 0
// only when there are no triangles. An explicit stack is used, so large regions do not deepen the
// call stack.
std::int32_t SurfaceTin::findConnectedRegions(const EdgeList& edges,
                                              const TriangleEdges& triangleEdges,
                                              std::vector<std::int32_t>& regionOf) const {
    regionOf.assign(triangles.size(), kNoTriangle);
    std::int32_t count = 0;
    std::vector<std::int32_t> work;
    for (std::size_t start = 0; start < triangles.size(); ++start) {
        if (regionOf[start] != kNoTriangle) {
            continue;
        }
        regionOf[start] = count;
        work.assign(1, static_cast<std::int32_t>(start));
        while (!work.empty()) {
            const std::int32_t t = work.back();
            work.pop_back();
            for (const std::int32_t e : triangleEdges[t]) {
                if (e == kNoTriangle || edges[e].state != kTwoTriangles) {
                    continue; // a triangle without edges touches nothing
                }
                // Subtracting `t` from the sum leaves the triangle on the other side: for
                // triangles 4 and 9 seen from 4, 13 - 4 = 9.
                const std::int32_t other = edges[e].firstTriangle + edges[e].secondTriangle - t;
                if (regionOf[other] == kNoTriangle) {
                    // Marked before it is pushed, so a triangle enters the stack at most once.
                    regionOf[other] = count;
                    work.push_back(other);
                }
            }
        }
        ++count;
    }
    return count;
}

// Twice the plan area, as an absolute cross product; heights and winding play no part. Corners (0,
// 0), (4, 0), (0, 3) give 12 for an area of 6.
double SurfaceTin::doubledArea(std::int32_t t) const {
    const TCartesianVector3& p0 = points[triangles[t][0]];
    const TCartesianVector3& p1 = points[triangles[t][1]];
    const TCartesianVector3& p2 = points[triangles[t][2]];
    return std::fabs((p2.y - p1.y) * (p0.x - p1.x) - (p2.x - p1.x) * (p0.y - p1.y));
}

void SurfaceTin::collectOutlineEdges(const EdgeList& edges,
                                     const std::vector<std::int32_t>& regionOf,
                                     std::vector<OutlineRecord>& records,
                                     std::vector<std::int32_t>& insideTriangles) const {
    records.clear();
    for (std::size_t e = 0; e < edges.size(); ++e) {
        const Edge& edge = edges[e];
        // Keeps edges with exactly one triangle; the two comparisons are equal when both triangles
        // are present or both absent.
        if ((edge.firstTriangle == kNoTriangle) == (edge.secondTriangle == kNoTriangle)) {
            continue;
        }
        const std::int32_t t =
            edge.firstTriangle != kNoTriangle ? edge.firstTriangle : edge.secondTriangle;
        const std::int32_t region = regionOf[t];
        records.push_back({static_cast<std::int32_t>(e), 0, region});
        // The first boundary triangle that is large enough is kept, so `insideTriangles` must
        // arrive with one entry of -1 per region.
        if (insideTriangles[region] == kNoTriangle && doubledArea(t) > kInsideTriangleDoubledArea) {
            insideTriangles[region] = t;
        }
    }
}

// A region whose boundary triangles are all slivers takes its own largest triangle, whose
// centroid lies inside it; only a region without area borrows another one's.
void SurfaceTin::chooseMissingInsideTriangles(const std::vector<std::int32_t>& regionOf,
                                              std::vector<std::int32_t>& insideTriangles) const {
    std::vector<double> largest(insideTriangles.size(), 0.0);
    std::vector<std::int32_t> candidate(insideTriangles.size(), kNoTriangle);
    for (std::size_t t = 0; t < triangles.size(); ++t) {
        const std::int32_t region = regionOf[t];
        if (insideTriangles[region] != kNoTriangle) {
            continue;
        }
        const double area = doubledArea(static_cast<std::int32_t>(t));
        // Starting from 0 with a strict comparison leaves triangles without area out, so a region
        // made only of those has no candidate.
        if (area > largest[region]) {
            largest[region] = area;
            candidate[region] = static_cast<std::int32_t>(t);
        }
    }
    std::int32_t lender = kNoTriangle;
    for (std::size_t r = 0; r < insideTriangles.size(); ++r) {
        if (insideTriangles[r] == kNoTriangle) {
            insideTriangles[r] = candidate[r];
        }
        if (lender == kNoTriangle && insideTriangles[r] != kNoTriangle) {
            lender = insideTriangles[r];
        }
    }
    // Needs a second pass, because the lender may belong to a later region than the one that
    // borrows. When no region has a triangle with area, triangle 0 is used, which exists because
    // there is at least one region.
    for (std::int32_t& inside : insideTriangles) {
        if (inside == kNoTriangle) {
            inside = lender != kNoTriangle ? lender : 0;
        }
    }
}

// Turns one loop into a closed constraint. In a square with a square hole, the centroid of a
// triangle lies between the two loops: inside the outer one, which goes to `regions`, and outside
// the inner one, which goes to `holes`.
bool SurfaceTin::addOutlineLoop(const std::vector<std::int32_t>& loop,
                                const TCartesianVector3& centroid) {
    ConstraintPointer constraint(new SurfaceTinConstraint(this, true));
    const std::int32_t startingCount = getNumberOfPoints();
    for (const std::int32_t point : loop) {
        const std::int32_t index = addPoint(points[point]);
        // Each loop point must yield a usable index that the constraint does not hold yet.
        // Otherwise the whole loop is dropped, and the point list is cut back to its length before
        // the loop.
        if (index == kNoTriangle || isIgnoredPoint(index) ||
            constraint->insertPointIndex(index, -1) != 0) {
            removeAppendedPoints(startingCount);
            return false;
        }
    }
    (constraint->isInside(centroid) ? regions : holes).push_back(constraint);
    return true;
}

// True without adding anything when there are no triangles. False when a corner is out of range,
// when there is no outline edge, or when a loop cannot be built. The four faces of a tetrahedron,
// for example, share every edge and leave no outline.
bool SurfaceTin::computeOutline() {
    // Comes first because the later steps use corners as indices into the points and the group
    // offsets unchecked.
    if (hasCornerOutOfRange(triangles, getNumberOfPoints())) {
        return false;
    }
    EdgeList edges;
    TriangleEdges triangleEdges;
    buildEdgeList(edges, triangleEdges);
    std::vector<std::int32_t> regionOf;
    const std::int32_t regionCount = findConnectedRegions(edges, triangleEdges, regionOf);
    if (regionCount == 0) {
        return true;
    }
    std::vector<OutlineRecord> records;
    std::vector<std::int32_t> insideTriangles(static_cast<std::size_t>(regionCount), kNoTriangle);
    collectOutlineEdges(edges, regionOf, records, insideTriangles);
    if (records.empty()) {
        return false;
    }
    chooseMissingInsideTriangles(regionOf, insideTriangles);
    PointRecords recordsAt;
    fillGroups(recordsAt, points.size(), static_cast<std::int32_t>(records.size()),
               [&edges, &records](std::int32_t r, const auto& add) {
                   // A record is listed at both of its ends, so a loop can enter the edge from
                   // either side.
                   add(edges[records[r].edge].firstPoint);
                   add(edges[records[r].edge].secondPoint);
               });
    return addOutlineLoops(edges, records, recordsAt, insideTriangles);
}

// Walks the unused records into loops and stops at the first failure. Loops completed before it
// stay in `regions` and `holes`.
bool SurfaceTin::addOutlineLoops(const EdgeList& edges, std::vector<OutlineRecord>& records,
                                 const PointRecords& recordsAt,
                                 const std::vector<std::int32_t>& insideTriangles) {
    // The first unused record of the region at `point` in cyclic order from `position`.
    const auto nextRecord = [&](std::int32_t point, std::int32_t region, std::int32_t position) {
        std::int32_t wrapped = kNoTriangle;
        for (const std::int32_t* r = recordsAt.begin(point); r != recordsAt.end(point); ++r) {
            const OutlineRecord& record = records[*r];
            // The region test keeps the loops of two regions apart where they touch at a single
            // point.
            if (record.used != 0 || record.region != region) {
                continue;
            }
            // With unused records 2, 5 and 9 at a point, position 6 gives 9, while position 10
            // finds none and wraps round to 2.
            if (*r >= position) {
                return *r;
            }
            if (wrapped == kNoTriangle) {
                wrapped = *r;
            }
        }
        return wrapped;
    };

    std::vector<std::int32_t> loop;
    const auto recordCount = static_cast<std::int32_t>(records.size());
    for (std::int32_t r = 0; r < recordCount; ++r) {
        if (records[r].used != 0) {
            continue;
        }
        const std::int32_t region = records[r].region;
        const std::int32_t start = edges[records[r].edge].secondPoint;
        std::int32_t current = start;
        // Starting after `r` puts `r` itself last in the cyclic order, so the walk leaves by
        // another record if there is one. For a single triangle with edges 0-1, 1-2 and 0-2, it
        // starts at point 1, takes records 1, 2 and 0, and gives the loop 1, 2, 0.
        std::int32_t position = (r + 1) % recordCount;
        loop.clear();
        // The test comes at the end because `current` equals `start` before the first step. Each
        // step uses up one record, so the walk must end.
        do {
            const std::int32_t found = nextRecord(current, region, position);
            if (found == kNoTriangle) {
                return false; // the loop cannot be closed
            }
            loop.push_back(current);
            records[found].used = 1;
            const Edge& edge = edges[records[found].edge];
            current = edge.firstPoint == current ? edge.secondPoint : edge.firstPoint;
            position = (found + 1) % recordCount;
        } while (current != start);
        // Two edges between the same two points close after two steps and enclose nothing.
        if (loop.size() < 3) {
            return false;
        }
        // The centroid comes from the surface triangle, not from the loop's own points, whose
        // average could fall outside a bent loop.
        const TriangleIndices& inside = triangles[insideTriangles[region]];
        const TCartesianVector3 centroid =
            (points[inside[0]] + points[inside[1]] + points[inside[2]]) * (1.0 / 3.0);
        if (!addOutlineLoop(loop, centroid)) {
            return false;
        }
    }
    return true;
}

} // namespace zem_math
