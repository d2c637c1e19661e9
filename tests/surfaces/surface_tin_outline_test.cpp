/*
 * Checks that computeOutline turns a set of triangles into closed region boundaries and holes.
 * addGrid builds small meshes with known gaps, and the last test thins random Delaunay meshes. The
 * main measure is area: outlineArea, regions less holes, must equal triangleArea of the mesh.
 * Where triangulate then rebuilds the mesh inside the loops, the area must stay the same, so the
 * reference area has to be known before that call.
 */
#include <zemmath/surfaces/surface_tin.h>

#include <tests/support/placement.h>
#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace zem_math {
namespace {

// Area of a closed constraint about the local origin `o`, positive either way round.
double polygonArea(const SurfaceTin& s, const SurfaceTinConstraint& c, const TCartesianVector3& o) {
    const auto& indices = c.getPointIndices();
    double sum = 0.0;
    for (std::size_t k = 0; k < indices.size(); ++k) {
        // Working from a nearby origin keeps the products small; with large grid coordinates they
        // would nearly cancel and lose digits.
        const TCartesianVector3 p = s.getPoint(indices[k]) - o;
        const TCartesianVector3 q = s.getPoint(indices[(k + 1) % indices.size()]) - o;
        // Shoelace sum: the unit square gives 0 + 1 + 1 + 0 = 2, and half of that is the area 1.
        sum += p.x * q.y - q.x * p.y;
    }
    return std::fabs(0.5 * sum);
}

// Holes are subtracted whole and an island inside one is added back as its own region. A ring of 3
// by 3 squares with the middle missing gives 9 - 1 = 8.
double outlineArea(const SurfaceTin& s, const TCartesianVector3& o) {
    double area = 0.0;
    for (int r = 0; r < s.getNumberOfRegions(); ++r) {
        area += polygonArea(s, *s.getRegion(r), o);
    }
    for (int h = 0; h < s.getNumberOfHoles(); ++h) {
        area -= polygonArea(s, *s.getHole(h), o);
    }
    return area;
}

double triangleArea(const SurfaceTin& s, const TCartesianVector3& o) {
    double area = 0.0;
    for (int t = 0; t < s.getNumberOfTriangles(); ++t) {
        const auto& tri = s.getTriangle(t);
        const TCartesianVector3 a = s.getPoint(tri[0]) - o;
        const TCartesianVector3 b = s.getPoint(tri[1]) - o;
        const TCartesianVector3 c = s.getPoint(tri[2]) - o;
        // The absolute value is taken per triangle, so triangles of opposite winding do not
        // cancel. Overlapping triangles would count twice.
        area += std::fabs(0.5 * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)));
    }
    return area;
}

// A grid of `n` by `n` unit squares, each split into two triangles, without the squares that
// `skip` names.
template <class Skip>
void addGrid(SurfaceTin& s, const test::Placement& at, int n, Skip skip) {
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            if (skip(i, j)) {
                continue;
            }
            // addPoint returns the existing index for a repeated point, so neighbouring squares
            // share corner indices, and with them their edges. Without that, every square would
            // look like a separate region.
            const auto corner = [&](int di, int dj) {
                return s.addPoint(at.at<TCartesianVector3>(i + di, j + dj, 0.0));
            };
            const std::int32_t a = corner(0, 0), b = corner(1, 0), c = corner(1, 1),
                               d = corner(0, 1);
            // A failed ASSERT here returns from addGrid, not from the calling test.
            ASSERT_TRUE(s.addTriangle(a, b, c));
            ASSERT_TRUE(s.addTriangle(a, c, d));
        }
    }
}

TEST(SurfaceTinOutline, SimpleMeshes) {
    SurfaceTin none;
    // A surface without triangles succeeds and yields no loops.
    EXPECT_TRUE(none.computeOutline());
    EXPECT_EQ(none.getNumberOfRegions() + none.getNumberOfHoles(), 0);

    for (const test::Placement& at : test::kPlacements) {
        SCOPED_TRACE(at.name);
        SurfaceTin one;
        addGrid(one, at, 1, [](int, int) { return false; });
        ASSERT_TRUE(one.computeOutline());
        ASSERT_EQ(one.getNumberOfRegions(), 1);
        EXPECT_EQ(one.getNumberOfHoles(), 0);
        // The diagonal belongs to both triangles, so it is no boundary and four corners remain.
        EXPECT_EQ(one.getRegion(0)->getPointIndices().size(), 4u);
        EXPECT_TRUE(one.getRegion(0)->isClosed());

        SurfaceTin ring;
        addGrid(ring, at, 3, [](int i, int j) { return i == 1 && j == 1; });
        ASSERT_TRUE(ring.computeOutline());
        ASSERT_EQ(ring.getNumberOfRegions(), 1);
        ASSERT_EQ(ring.getNumberOfHoles(), 1);
        // A 3 by 3 grid has 12 lattice points on its rim and 4 around the middle square, which
        // together are the 16 points of the surface.
        EXPECT_EQ(ring.getRegion(0)->getPointIndices().size(), 12u);
        EXPECT_EQ(ring.getHole(0)->getPointIndices().size(), 4u);
        EXPECT_EQ(ring.getNumberOfPoints(), 16) << "the loops reuse the surface's points";

        // An island in the gap of a ring: two region boundaries and one hole, and a build inside
        // them covers the same squares.
        SurfaceTin island;
        addGrid(island, at, 5,
                [](int i, int j) { return std::max(std::abs(i - 2), std::abs(j - 2)) == 1; });
        ASSERT_TRUE(island.computeOutline());
        EXPECT_EQ(island.getNumberOfRegions(), 2);
        EXPECT_EQ(island.getNumberOfHoles(), 1);
        const auto o = at.at<TCartesianVector3>(0.0, 0.0, 0.0);
        // The skipped squares are the 8 around the centre. The outer boundary encloses 25, the
        // hole 9 and the island 1, so 25 - 9 + 1 = 17.
        EXPECT_NEAR(outlineArea(island, o), 17.0, 1e-9);
        ASSERT_TRUE(island.triangulate(nullptr));
        EXPECT_NEAR(triangleArea(island, o), 17.0, 1e-9);
    }

    SurfaceTin single;
    single.addPoint({0, 0, 0});
    single.addPoint({1, 0, 0});
    single.addPoint({0, 1, 0});
    single.addPoint({5, 5, 0});
    single.addPoint({6, 5, 0});
    single.addPoint({5, 6, 0});
    ASSERT_TRUE(single.addTriangle(0, 1, 2));
    ASSERT_TRUE(single.addTriangle(3, 4, 5));
    ASSERT_TRUE(single.computeOutline());
    // The two triangles share no point, so they give two regions of three corners.
    EXPECT_EQ(single.getNumberOfRegions(), 2);
    EXPECT_EQ(single.getRegion(0)->getPointIndices().size(), 3u);
}

TEST(SurfaceTinOutline, RegionOfSliversKeepsItsOwnInsideTriangle) {
    SurfaceTin s;
    s.addPoint({0, 0, 0});
    s.addPoint({10, 0, 0});
    s.addPoint({0, 10, 0});
    s.addPoint({20, 0, 0});
    // The legs of the second triangle are 9 mm long. Its loop must still be filed as a region, not
    // as a hole.
    s.addPoint({20.009, 0, 0});
    s.addPoint({20, 0.009, 0});
    ASSERT_TRUE(s.addTriangle(0, 1, 2));
    ASSERT_TRUE(s.addTriangle(3, 4, 5));
    ASSERT_TRUE(s.computeOutline());
    EXPECT_EQ(s.getNumberOfRegions(), 2);
    EXPECT_EQ(s.getNumberOfHoles(), 0);
}

TEST(SurfaceTinOutline, DegenerateAndRepeatedTrianglesAreSkipped) {
    SurfaceTin s;
    s.addPoint({0, 0, 0});
    s.addPoint({10, 0, 0});
    s.addPoint({0, 10, 0});
    ASSERT_TRUE(s.addTriangle(0, 1, 2));
    // addTriangle accepts repeated indices, so the outline has to cope with triangles that have no
    // area.
    ASSERT_TRUE(s.addTriangle(0, 1, 1));
    ASSERT_TRUE(s.addTriangle(2, 2, 2));
    ASSERT_TRUE(s.computeOutline());
    EXPECT_EQ(s.getNumberOfRegions(), 1);
    EXPECT_EQ(s.getNumberOfHoles(), 0);
    ASSERT_TRUE(s.addTriangle(0, 1, 2));
    s.computeOutline(); // a repeated triangle: any answer, but no fault
}

TEST(SurfaceTinOutline, StaleIndexChangesNothing) {
    SurfaceTin s;
    addGrid(s, test::kPlacements[0], 2, [](int, int) { return false; });
    // A 2 by 2 grid has the points 0 to 8, and point 8 is a corner of the last square. Deleting it
    // leaves two triangles with an index past the end, which must make the outline fail without
    // adding a loop.
    ASSERT_TRUE(s.deletePoint(8));
    EXPECT_FALSE(s.computeOutline());
    EXPECT_EQ(s.getNumberOfRegions() + s.getNumberOfHoles(), 0);
    EXPECT_EQ(s.getNumberOfPoints(), 8);
}

TEST(SurfaceTinOutline, RegionsTouchingAtAPointAreSeparate) {
    SurfaceTin s;
    // Two squares that touch at the corner (1, 1).
    addGrid(s, test::kPlacements[0], 2, [](int i, int j) { return i != j; });
    ASSERT_TRUE(s.computeOutline());
    EXPECT_EQ(s.getNumberOfRegions(), 2);
    EXPECT_EQ(s.getNumberOfHoles(), 0);
    // Two squares have eight corners; sharing one leaves seven, so the outline has not split the
    // common point.
    EXPECT_EQ(s.getNumberOfPoints(), 7);
}

// Delaunay meshes with random triangles removed and the rest shuffled: the loops enclose exactly
// the triangles, and a build inside them covers the same area.
TEST(SurfaceTinOutline, LoopsEncloseTheTriangles) {
    test::Random random(29);
    int traced = 0;
    for (const test::Placement& at : test::kPlacements) {
        for (int mesh = 0; mesh < 12; ++mesh) {
            SCOPED_TRACE(at.name);
            SCOPED_TRACE(mesh);
            SurfaceTin source;
            for (int i = 0; i < 120; ++i) {
                const double north = random.uniform(0.0, 300.0);
                const double east = random.uniform(0.0, 200.0);
                source.addPoint(at.at<TCartesianVector3>(north, east, 0.0));
            }
            // Every third mesh mixes triangles of very different size around the middle of the
            // area.
            if (mesh % 3 == 0) { // a patch of millimetre triangles
                for (int i = 0; i < 6; ++i) {
                    const double north = random.uniform(0.0, 0.003);
                    const double east = random.uniform(0.0, 0.003);
                    source.addPoint(at.at<TCartesianVector3>(150.0 + north, 100.0 + east, 0.0));
                }
            }
            ASSERT_TRUE(source.triangulate(nullptr));
            std::vector<SurfaceTin::TriangleIndices> kept;
            for (int t = 0; t < source.getNumberOfTriangles(); ++t) {
                // Drops about 4 in 100 triangles in even meshes and 15 in 100 in odd ones, for
                // sparse and for crowded gaps.
                if (random.integer(0, 99) >= (mesh % 2 == 0 ? 4 : 15)) {
                    kept.push_back(source.getTriangle(t));
                }
            }
            random.shuffle(kept);
            // The copy keeps the points in their order, so the indices in kept stay valid once its
            // triangles are cleared.
            SurfaceTin s(source);
            s.clearTriangles();
            for (const auto& t : kept) {
                ASSERT_TRUE(s.addTriangle(t[0], t[1], t[2]));
            }
            const TCartesianVector3 o = at.at<TCartesianVector3>(150.0, 100.0, 0.0);
            // Taken now because triangulate below replaces the triangles.
            const double area = triangleArea(s, o);
            // A mesh whose outline cannot be traced is passed over; the count at the end makes
            // sure that enough were traced for the test to mean something.
            if (!s.computeOutline()) {
                continue;
            }
            ++traced;
            // The tolerances are relative: for 50000 square metres they allow 5e-8 here and 5e-5
            // after the rebuild.
            EXPECT_NEAR(outlineArea(s, o), area, 1e-12 * area);
            ASSERT_TRUE(s.triangulate(nullptr));
            EXPECT_NEAR(triangleArea(s, o), area, 1e-9 * area);
        }
    }
    EXPECT_GT(traced, 5);
}

} // namespace
} // namespace zem_math
