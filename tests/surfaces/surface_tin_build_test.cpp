/*
 * Checks the building of triangulated surfaces from points, breaklines, regions and holes. A test
 * fills a surface, calls triangulate and judges the triangles by their area, by exact circle tests
 * or against the triangulator called directly. Points that the build inserts where constraints
 * cross stand at the end of the point list, are counted as ignored points and are made anew by the
 * next build. Tests of failure, cancelling and throwing callbacks compare a Snapshot taken before
 * the build with one taken after it. Many cases run at several placements, which shift and turn
 * the same local figure.
 */
#include <zemmath/surfaces/surface_tin.h>
#include <zemmath/surfaces/triangulator/triangulate.h>
#include <zemmath/surfaces/triangulator/triangulateio.h>
#include <zemmath/surfaces/triangulator/triangulation_error.h>

#include <tests/support/placement.h>
#include <tests/support/random.h>

#include <boost/multiprecision/cpp_int.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <vector>

namespace zem_math {
namespace {

using Rational = boost::multiprecision::cpp_rational;

// Keeps the reported progress values in order and can cancel the build at a chosen question. A
// first run with the default tells how many questions a build asks, and later runs use that count
// to pick where to stop.
struct Recorder : IProgressCallback {
    explicit Recorder(int at = -1) : cancelAt(at) {}
    void setRange(int) override {}
    void setProgress(int value) override { reported.push_back(value); }
    int getProgress() override { return reported.empty() ? 0 : reported.back(); }
    // The count is raised before it is compared, so the first question has number 1 and the
    // default of -1 matches none. Only the question numbered cancelAt is answered with true.
    bool isCancelled() override { return ++questions == cancelAt; }
    int cancelAt;
    int questions = 0;
    std::vector<int> reported;
};

// Signed area of triangle t about the local origin `o`, positive counter-clockwise in
// (first, second).
double triangleArea(const SurfaceTin& s, int t, const TCartesianVector3& o) {
    const auto& tri = s.getTriangle(t);
    const TCartesianVector3 a = s.getPoint(tri[0]) - o;
    const TCartesianVector3 b = s.getPoint(tri[1]) - o;
    const TCartesianVector3 c = s.getPoint(tri[2]) - o;
    // For a (0, 0), b (1, 0), c (0, 1) this is 0.5 * (1 * 1 - 0 * 0) = 0.5; with b and c exchanged
    // it is -0.5.
    return 0.5 * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
}

// Sums the signed areas and also expects each of them to be above zero, so that a clockwise
// triangle is reported instead of cancelling against its neighbours. A gap or an overlap alone
// then shows as a sum that differs from the area of the figure.
double totalArea(const SurfaceTin& s, const TCartesianVector3& o) {
    double sum = 0.0;
    for (int t = 0; t < s.getNumberOfTriangles(); ++t) {
        EXPECT_GT(triangleArea(s, t, o), 0.0);
        sum += triangleArea(s, t, o);
    }
    return sum;
}

// The centroid lies strictly inside its triangle, away from the edges, so asking whether it is
// inside a region or hole does not hang on how a point on the boundary is treated.
TCartesianVector3 centroid(const SurfaceTin& s, int t) {
    const auto& tri = s.getTriangle(t);
    return (s.getPoint(tri[0]) + s.getPoint(tri[1]) + s.getPoint(tri[2])) * (1.0 / 3.0);
}

// Everything a failed build must leave as it was.
struct Snapshot {
    explicit Snapshot(const SurfaceTin& s) {
        for (int i = 0; i < s.getNumberOfPoints(); ++i) {
            points.push_back(s.getPoint(i));
        }
        for (int t = 0; t < s.getNumberOfTriangles(); ++t) {
            triangles.push_back(s.getTriangle(t));
        }
        // Constraints are recorded by their point numbers, not by coordinates. A failed build that
        // had renumbered points and constraints consistently would therefore still count as a
        // change.
        for (int k = 0; k < s.getNumberOfBreaklines(); ++k) {
            constraints.push_back(s.getBreakline(k)->getPointIndices());
        }
        for (int k = 0; k < s.getNumberOfRegions(); ++k) {
            constraints.push_back(s.getRegion(k)->getPointIndices());
        }
        for (int k = 0; k < s.getNumberOfHoles(); ++k) {
            constraints.push_back(s.getHole(k)->getPointIndices());
        }
        ignored = s.getNumberOfIgnoredPoints();
    }
    bool operator==(const Snapshot& o) const {
        return points == o.points && triangles == o.triangles && constraints == o.constraints &&
               ignored == o.ignored;
    }
    std::vector<TCartesianVector3> points;
    std::vector<SurfaceTin::TriangleIndices> triangles;
    std::vector<std::vector<std::int32_t>> constraints;
    int ignored;
};

// Corners of an axis-parallel square in local coordinates, counter-clockwise in (north, east) from
// the lowest corner. The first corner is not repeated at the end, so a caller who wants a ring has
// to add the constraint as closed.
std::vector<TCartesianVector3> square(const test::Placement& at, double north, double east,
                                      double size, double height = 0.0) {
    return {at.at<TCartesianVector3>(north, east, height),
            at.at<TCartesianVector3>(north + size, east, height),
            at.at<TCartesianVector3>(north + size, east + size, height),
            at.at<TCartesianVector3>(north, east + size, height)};
}

TEST(SurfaceTinBuild, EmptyTwoPointsAndCollinearPoints) {
    SurfaceTin empty;
    // A surface without points builds successfully, whereas two points, or three on one line, span
    // no triangle and make the build fail.
    EXPECT_TRUE(empty.triangulate(nullptr));
    SurfaceTin two;
    two.addPoint({0.0, 0.0, 0.0});
    two.addPoint({1.0, 0.0, 0.0});
    // This triangle, added by hand, gives the failing build something to lose; without it the
    // comparison of triangles would be between two empty lists.
    ASSERT_TRUE(two.addTriangle(0, 1, 1));
    const Snapshot before(two);
    EXPECT_FALSE(two.triangulate(nullptr));
    EXPECT_TRUE(Snapshot(two) == before);
    two.addPoint({2.0, 0.0, 0.0});
    EXPECT_FALSE(two.triangulate(nullptr));
}

// Without constraints the build is the Delaunay triangulation of the hull: 2n - 2 - h triangles,
// none with another point strictly inside its circumcircle (decided exactly).
TEST(SurfaceTinBuild, RandomPointsGiveTheDelaunayTriangulation) {
    test::Random random(17);
    for (const test::Placement& at : test::kPlacements) {
        SCOPED_TRACE(at.name);
        SurfaceTin surface;
        for (int i = 0; i < 150; ++i) {
            const double north = random.uniform(0.0, 200.0);
            const double east = random.uniform(0.0, 100.0);
            // The returned number equals i only if the point was new, so this also shows that no
            // two draws coincide and that n is 150 below.
            ASSERT_EQ(surface.addPoint(at.at<TCartesianVector3>(north, east, 1.0)), i);
        }
        ASSERT_TRUE(surface.triangulate(nullptr));
        EXPECT_EQ(surface.getNumberOfIgnoredPoints(), 0);
        const int n = surface.getNumberOfPoints();
        // Hull points: those on an edge that only one triangle has.
        std::vector<std::pair<int, int>> edges;
        for (int t = 0; t < surface.getNumberOfTriangles(); ++t) {
            const auto& tri = surface.getTriangle(t);
            for (int k = 0; k < 3; ++k) {
                // The lower number goes first, so the two triangles at an inner edge, which run
                // along it in opposite directions, give equal pairs. Sorting then brings these
                // pairs side by side.
                edges.emplace_back(std::min(tri[k], tri[(k + 1) % 3]),
                                   std::max(tri[k], tri[(k + 1) % 3]));
            }
        }
        std::sort(edges.begin(), edges.end());
        int hull = 0;
        for (std::size_t k = 0; k < edges.size(); ++k) {
            // A pair that differs from both neighbours in the sorted list belongs to one triangle
            // only and is a hull edge. The hull is a closed ring, which has as many points as
            // edges, so counting the edges gives h.
            const bool single = (k == 0 || edges[k - 1] != edges[k]) &&
                                (k + 1 == edges.size() || edges[k + 1] != edges[k]);
            hull += single ? 1 : 0;
        }
        // For a square with a point in its middle, n = 5 and h = 4 give 2 * 5 - 2 - 4 = 4
        // triangles.
        EXPECT_EQ(surface.getNumberOfTriangles(), 2 * n - 2 - hull);
        const TCartesianVector3 o = surface.getPoint(0);
        // The sum is not used; the call is for its check that each triangle is counter-clockwise.
        // The determinant below changes its sign with the turn of the triangle, so its test rests
        // on this.
        totalArea(surface, o);
        for (int t = 0; t < surface.getNumberOfTriangles(); ++t) {
            const auto& tri = surface.getTriangle(t);
            Rational x[3], y[3];
            for (int k = 0; k < 3; ++k) {
                // Each finite double is an exact fraction, and rational arithmetic does not round,
                // so the sign of the determinant is certain even for points very close to the
                // circle.
                x[k] = Rational(surface.getPoint(tri[k]).x);
                y[k] = Rational(surface.getPoint(tri[k]).y);
            }
            for (int p = 0; p < n; ++p) {
                if (p == tri[0] || p == tri[1] || p == tri[2]) {
                    continue;
                }
                const Rational px(surface.getPoint(p).x), py(surface.getPoint(p).y);
                // Each row holds a corner relative to p and its squared distance. For (0, 0), (1,
                // 0), (0, 1) the determinant is 0.5 at p = (0.5, 0.5), the centre of the circle,
                // and 0 at p = (1, 1), which lies on it. Zero is accepted below, since a point on
                // the circle does not contradict the Delaunay condition.
                Rational m[3][3];
                for (int k = 0; k < 3; ++k) {
                    const Rational dx = x[k] - px, dy = y[k] - py;
                    m[k][0] = dx;
                    m[k][1] = dy;
                    m[k][2] = dx * dx + dy * dy;
                }
                const Rational det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                                     m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                                     m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
                ASSERT_LE(det, 0) << "point " << p << " inside the circle of triangle " << t;
            }
        }
    }
}

TEST(SurfaceTinBuild, CrossingBreaklinesOnATiltedPlane) {
    for (const test::Placement& at : test::kPlacements) {
        SCOPED_TRACE(at.name);
        // All heights come from one plane, and heights interpolated along a line in the plane stay
        // on it. The height of an inserted crossing is therefore known, whichever of its two
        // breaklines it was taken from.
        const auto plane = [&at](double north, double east) {
            return at.at<TCartesianVector3>(north, east, 100.0 + 0.03 * north - 0.07 * east);
        };
        SurfaceTin surface;
        for (const auto& corner :
             {plane(-50, -50), plane(50, -50), plane(50, 50), plane(-50, 50)}) {
            surface.addPoint(corner);
        }
        ASSERT_TRUE(
            surface.addConstraint({plane(-40, -30), plane(40, 31)}, SurfaceTin::kBreakline, false));
        ASSERT_TRUE(
            surface.addConstraint({plane(-35, 30), plane(37, -29)}, SurfaceTin::kBreakline, false));
        ASSERT_TRUE(surface.addConstraint({plane(-45, 20), plane(45, 20), plane(45, -20)},
                                          SurfaceTin::kBreakline, false));
        ASSERT_TRUE(surface.triangulate(nullptr));
        const int inserted = surface.getNumberOfIgnoredPoints();
        EXPECT_EQ(inserted, 3); // the X, and each of its lines across the bent one
        // Four corners and 2 + 2 + 3 breakline vertices take the numbers 0 to 10, so whatever
        // follows was inserted by the build and must be marked as ignored.
        for (int i = 11; i < surface.getNumberOfPoints(); ++i) {
            ASSERT_TRUE(surface.isIgnoredPoint(i));
        }
        const Snapshot first(surface);
        for (const TCartesianVector3& p : first.points) {
            const TCartesianVector3 local = p - at.at<TCartesianVector3>(0.0, 0.0, 0.0);
            // Turns the point back to local north and east, where the plane is defined. With a
            // quarter turn, c = 0 and s = 1: the local point (1, 0) was placed at (0, 1), and
            // these lines give north 1 and east 0 again.
            const double c = std::cos(at.turnRadians()), s = std::sin(at.turnRadians());
            const double north = c * local.x + s * local.y;
            const double east = -s * local.x + c * local.y;
            EXPECT_NEAR(p.z, 100.0 + 0.03 * north - 0.07 * east, 1e-6);
        }
        // Every breakline segment is a chain of triangle edges.
        const TCartesianVector3 o = surface.getPoint(0);
        // The corners span 100 by 100, and points inserted inside the hull must not alter its
        // area.
        EXPECT_NEAR(totalArea(surface, o), 10000.0, 1e-6);
        ASSERT_TRUE(surface.triangulate(nullptr));
        // The comparison covers the point list too: it must again hold 11 + 3 = 14 points, so the
        // crossings of the first build must not pile up.
        EXPECT_TRUE(Snapshot(surface) == first) << "a second build gives the same surface";
    }
}

TEST(SurfaceTinBuild, RegionsHolesAndBreaklines) {
    for (const test::Placement& at : test::kPlacements) {
        SCOPED_TRACE(at.name);
        SurfaceTin surface;
        test::Random random(23);
        for (int i = 0; i < 400; ++i) {
            const double north = random.uniform(-20.0, 120.0);
            const double east = random.uniform(-20.0, 120.0);
            surface.addPoint(at.at<TCartesianVector3>(north, east, 1.0));
        }
        // The points range from -20 to 120, so some of them lie outside the region and some in the
        // hole. They stay in the point list, but no triangle may be left there.
        ASSERT_TRUE(
            surface.addConstraint(square(at, 0, 0, 100), SurfaceTin::kRegionBoundary, true));
        ASSERT_TRUE(surface.addConstraint(square(at, 40, 40, 20), SurfaceTin::kHole, true));
        // A breakline across the hole, and a closed one outside the region.
        ASSERT_TRUE(surface.addConstraint(
            {at.at<TCartesianVector3>(30, 50, 2.0), at.at<TCartesianVector3>(70, 50, 2.0)},
            SurfaceTin::kBreakline, false));
        ASSERT_TRUE(surface.addConstraint(square(at, 105, 105, 10), SurfaceTin::kBreakline, true));
        Recorder progress;
        ASSERT_TRUE(surface.triangulate(&progress));
        // The build reports 99 as its last value, and the values may repeat but not go back.
        EXPECT_EQ(progress.reported.back(), 99);
        EXPECT_TRUE(std::is_sorted(progress.reported.begin(), progress.reported.end()));

        const TCartesianVector3 o = at.at<TCartesianVector3>(0, 0, 0.0);
        // The region has 100 * 100 and the hole 20 * 20, which leaves 9600. Neither the breakline
        // that crosses the hole nor the ring outside the region may keep triangles there.
        EXPECT_NEAR(totalArea(surface, o), 10000.0 - 400.0, 1e-9 * 500.0);
        const auto region = surface.getRegion(0);
        const auto hole = surface.getHole(0);
        for (int t = 0; t < surface.getNumberOfTriangles(); ++t) {
            const TCartesianVector3 c = centroid(surface, t);
            // The area alone would not notice triangles cleared in one place and kept in another
            // of the same size, so each triangle is also checked for its position.
            ASSERT_TRUE(region->isInside(c));
            ASSERT_FALSE(hole->isInside(c));
        }
    }
}

TEST(SurfaceTinBuild, PointsAtOnePlanPositionGiveTheLowerNumberedHeight) {
    SurfaceTin surface;
    for (const auto& p : square(test::kPlacements[0], 0, 0, 10)) {
        surface.addPoint(p);
    }
    ASSERT_EQ(surface.addPoint({5.0, 5.0, 1.0}), 4);
    ASSERT_EQ(surface.addPoint({5.0, 5.0, 9.0}), 5);
    // The breakline starts at the position and height of point 5, the higher of the two numbers.
    // The triangles must use point 4 there all the same, with its height of 1.
    ASSERT_TRUE(
        surface.addConstraint({{5.0, 5.0, 9.0}, {10.0, 10.0, 0.0}}, SurfaceTin::kBreakline, false));
    ASSERT_TRUE(surface.triangulate(nullptr));
    // In plan there are five positions, four corners and the middle, hence four triangles around
    // the middle.
    EXPECT_EQ(surface.getNumberOfTriangles(), 4);
    for (int t = 0; t < surface.getNumberOfTriangles(); ++t) {
        const auto& tri = surface.getTriangle(t);
        EXPECT_EQ(std::count(tri.begin(), tri.end(), 5), 0);
    }
}

/// A heap copy of `values` for an exchange record, which frees its arrays itself.
template <class T>
T* heapArray(const std::vector<T>& values) {
    // Room for at least one element is requested because malloc may return null for zero bytes,
    // and lists such as the holes are often empty here.
    auto* array = static_cast<T*>(std::malloc(std::max<std::size_t>(1, values.size()) * sizeof(T)));
    std::copy(values.begin(), values.end(), array);
    return array;
}

/// The surface's triangles as the triangulator's entry builds them from the exchange record that
/// the surface's points and constraints make: every point once, in order, with its height and its
/// index plus 65536 as marker; each constraint's steps with its kind's marker; the inside points
/// that the surface's build cached.
std::vector<SurfaceTin::TriangleIndices> trianglesThroughTheRecord(const SurfaceTin& surface,
                                                                   int inputCount) {
    std::vector<double> plan;
    std::vector<double> heights;
    std::vector<int> markers;
    // Only the points from before the build are passed on. The surface already holds its inserted
    // crossings behind them, and the triangulator has to find those by itself.
    for (int i = 0; i < inputCount; ++i) {
        plan.push_back(surface.getPoint(i).x);
        plan.push_back(surface.getPoint(i).y);
        heights.push_back(surface.getPoint(i).z);
        markers.push_back(0x10000 + i);
    }
    std::vector<int> segments;
    std::vector<int> segmentMarkers;
    std::vector<double> holes;
    std::vector<double> regions;
    const auto append = [&](const SurfaceTin::ConstraintPointer& c, int marker,
                            std::vector<double>* area, int values) {
        const std::vector<std::int32_t>& indices = c->getPointIndices();
        // A closed constraint has as many steps as vertices, an open one has one fewer. For four
        // closed vertices the last step is 3 to 0, which the remainder below yields; an open line
        // of five has four steps.
        const std::size_t steps = indices.size() - (c->isClosed() ? 0 : 1);
        for (std::size_t k = 0; k < steps; ++k) {
            segments.push_back(indices[k]);
            segments.push_back(indices[(k + 1) % indices.size()]);
            segmentMarkers.push_back(marker);
        }
        TCartesianVector3 inside;
        // A constraint for which no inside point is found adds its segments but no area record.
        if (area != nullptr && c->getInsidePoint(inside)) {
            area->insert(area->end(), {inside.x, inside.y, 0.0, 0.0});
            // Four values are appended and then cut to the length asked for: a region keeps x, y
            // and two zeros, a hole only x and y.
            area->resize(area->size() - 4 + static_cast<std::size_t>(values));
        }
    };
    // Breaklines, regions and holes go in this order, which fixes the order of the segments.
    // Breaklines enclose nothing to be kept or cleared, so they pass no list for an inside point.
    for (int k = 0; k < surface.getNumberOfBreaklines(); ++k) {
        append(surface.getBreakline(k), kBreaklineMarker, nullptr, 0);
    }
    for (int k = 0; k < surface.getNumberOfRegions(); ++k) {
        append(surface.getRegion(k), kRegionBoundaryMarker, &regions, 4);
    }
    for (int k = 0; k < surface.getNumberOfHoles(); ++k) {
        append(surface.getHole(k), kHoleMarker, &holes, 2);
    }
    triangulateio in;
    in.pointList = heapArray(plan);
    in.pointAttributeList = heapArray(heights);
    in.pointMarkerList = heapArray(markers);
    in.numberOfPoints = inputCount;
    in.numberOfPointAttributes = 1;
    in.segmentList = heapArray(segments);
    in.segmentMarkerList = heapArray(segmentMarkers);
    in.numberOfSegments = static_cast<int>(segmentMarkers.size());
    in.holeList = heapArray(holes);
    in.numberOfHoles = static_cast<int>(holes.size() / 2);
    in.regionList = heapArray(regions);
    in.numberOfRegions = static_cast<int>(regions.size() / 4);
    triangulateio out;
    // Without a region the switches also contain `c`, which in Triangle keeps the whole convex
    // hull. With a region, its boundary decides what remains. The `z` makes the numbers start at
    // zero, so that corners can index surfaceIndex directly.
    const int code = triangulate(surface.getNumberOfRegions() == 0 ? L"jpnzQSYc" : L"jpnzQSY", &in,
                                 &out, nullptr, nullptr);
    // A record frees its own arrays. Clearing these two pointers keeps `out` from freeing hole and
    // region lists, while the ones allocated above remain with `in`.
    out.holeList = out.regionList = nullptr;
    EXPECT_EQ(code, kTriangulationOk);
    std::vector<int> surfaceIndex;
    int next = inputCount;
    for (int k = 0; k < out.numberOfPoints; ++k) {
        const int marker = out.pointMarkerList[k];
        // Takes output points back to surface numbers. Marker 65543 means input point 7; a point
        // with a lower marker was inserted and gets the next number from inputCount on, the way
        // the surface appends its crossings.
        surfaceIndex.push_back(marker >= 0x10000 ? marker - 0x10000 : next++);
    }
    std::vector<SurfaceTin::TriangleIndices> triangles(
        static_cast<std::size_t>(out.numberOfTriangles));
    for (int t = 0; t < out.numberOfTriangles; ++t) {
        for (int c = 0; c < 3; ++c) {
            triangles[t][c] = surfaceIndex[out.triangleList[3 * t + c]];
        }
    }
    return triangles;
}

// The surface hands its points to the triangulator where they are, not through the exchange
// record; the triangles are the same, in the same order, also where the Delaunay triangulation is
// not unique (a lattice, whose squares have four points on one circle).
TEST(SurfaceTinBuild, GivesTheTrianglesOfTheTriangulatorEntry) {
    test::Random random(29);
    for (const bool lattice : {false, true}) {
        for (const test::Placement& at : test::kPlacements) {
            SCOPED_TRACE(at.name);
            std::vector<TCartesianVector3> points;
            for (int i = 0; i < 900; ++i) {
                // The lattice has 30 rows and 30 columns, 4 apart; the integer division gives the
                // row and the remainder the column.
                const double north = lattice ? (i / 30) * 4.0 : random.uniform(0.0, 120.0);
                const double east = lattice ? (i % 30) * 4.0 : random.uniform(0.0, 120.0);
                points.push_back(at.at<TCartesianVector3>(north, east, random.uniform(0.0, 9.0)));
            }
            std::vector<std::vector<TCartesianVector3>> lines;
            for (int b = 0; b < 6; ++b) {
                std::vector<TCartesianVector3> line;
                for (int k = 0; k < 5; ++k) {
                    // Lines with an even b run along north and the others along east, each from
                    // 3.1 to 107.1. Their levels, 10.7 to 100.7 give or take 6, stay within that
                    // span, so each of the three crosses each of the other three.
                    const double along = 3.1 + 26.0 * k;
                    const double level = 10.7 + 18.0 * b + random.uniform(-6.0, 6.0);
                    line.push_back(b % 2 == 0 ? at.at<TCartesianVector3>(along, level, 5.0)
                                              : at.at<TCartesianVector3>(level, along, 5.0));
                }
                lines.push_back(line);
            }
            // Without boundaries the whole hull remains; with them the region and the hole cut
            // triangles away. The two cases take different switches in the direct call.
            for (const bool boundaries : {false, true}) {
                SurfaceTin surface;
                // Distinct points take the numbers of their order, whatever their index does.
                for (std::size_t i = 0; i < points.size(); ++i) {
                    ASSERT_EQ(surface.addPoint(points[i]), static_cast<std::int32_t>(i));
                }
                for (const auto& line : lines) {
                    ASSERT_TRUE(surface.addConstraint(line, SurfaceTin::kBreakline, false));
                }
                if (boundaries) {
                    ASSERT_TRUE(surface.addConstraint(square(at, 10.3, 10.3, 90.0),
                                                      SurfaceTin::kRegionBoundary, true));
                    ASSERT_TRUE(surface.addConstraint(square(at, 50.1, 50.1, 20.0),
                                                      SurfaceTin::kHole, true));
                }
                // The count has to be taken before the build, which appends the crossings to the
                // same point list.
                const int inputCount = surface.getNumberOfPoints();
                ASSERT_TRUE(surface.triangulate(nullptr));
                // Makes sure that inserted points and their numbering really take part in the
                // comparison.
                ASSERT_GE(surface.getNumberOfIgnoredPoints(), 6);
                EXPECT_EQ(Snapshot(surface).triangles,
                          trianglesThroughTheRecord(surface, inputCount));
            }
        }
    }
}

// Coordinates whose differences are subnormal or underflow to zero are handled exactly, without
// undefined behaviour, -0.0 being the plan position of 0.0.
TEST(SurfaceTinBuild, PointsASubnormalApartAreTriangulated) {
    const double tiny = std::numeric_limits<double>::denorm_min();
    SurfaceTin surface;
    ASSERT_EQ(surface.addPoint({0.0, 0.0, 1.0}), 0);
    ASSERT_EQ(surface.addPoint({tiny, 0.0, 2.0}), 1);
    ASSERT_EQ(surface.addPoint({0.0, tiny, 3.0}), 2);
    // Its height differs from that of point 0, so it becomes a point of its own. In plan both are
    // at the origin, where the lower number stands for them, and so the single triangle below has
    // no corner 3.
    ASSERT_EQ(surface.addPoint({-0.0, 0.0, 4.0}), 3);
    ASSERT_TRUE(surface.triangulate(nullptr));
    ASSERT_EQ(surface.getNumberOfTriangles(), 1);
    SurfaceTin::TriangleIndices corners = surface.getTriangle(0);
    // Brings the smallest number to the front without changing the turn: {1, 2, 0} becomes {0, 1,
    // 2}, whereas a clockwise {2, 1, 0} would become {0, 2, 1}.
    std::rotate(corners.begin(), std::min_element(corners.begin(), corners.end()), corners.end());
    EXPECT_EQ(corners, (SurfaceTin::TriangleIndices{0, 1, 2})) << "counter-clockwise";

    // Mixes the smallest double with 1e15, so the same calculation meets products that differ
    // enormously in size. Four points with three on the hull give 2 * 4 - 2 - 3 = 3 triangles.
    SurfaceTin wide;
    for (const TCartesianVector3& p :
         {TCartesianVector3(0.0, 0.0, 0.0), TCartesianVector3(tiny, 1e15, 0.0),
          TCartesianVector3(-1e15, tiny, 0.0), TCartesianVector3(1e15, -1e15, 0.0)}) {
        wide.addPoint(p);
    }
    ASSERT_TRUE(wide.triangulate(nullptr));
    EXPECT_EQ(wide.getNumberOfTriangles(), 3) << "the origin lies inside the other three";
}

// Breaklines whose crossing no double can hold, a subnormal or two apart, fail the build and leave
// the surface as it was; so does any other build of such points that fails, and none throws.
TEST(SurfaceTinBuild, CrossingsThatSubnormalsCannotHoldFailTheBuild) {
    const double tiny = std::numeric_limits<double>::denorm_min();
    SurfaceTin surface;
    // A fifth of the way along both lines, the first is at -0.2 * tiny and the second at (-1 + 4 *
    // 0.2) * tiny, the same value. It lies between the neighbouring doubles -tiny and 0, so the
    // crossing cannot be stored.
    ASSERT_TRUE(surface.addConstraint({{0.0, -1e-310, 1.0}, {-tiny, 1e-310, 2.0}},
                                      SurfaceTin::kBreakline, false));
    ASSERT_TRUE(surface.addConstraint({{-tiny, -1e-310, 3.0}, {3 * tiny, 1e-310, 4.0}},
                                      SurfaceTin::kBreakline, false));
    const Snapshot before(surface);
    EXPECT_FALSE(surface.triangulate(nullptr));
    EXPECT_TRUE(Snapshot(surface) == before);

    test::Random random(41);
    const double scales[] = {tiny, 1e-320, 1e-310, 1e-300};
    int failed = 0;
    for (int trial = 0; trial < 400; ++trial) {
        SCOPED_TRACE(trial);
        // North and east pick their scales separately, so a trial may be subnormal in one
        // direction and normal in the other. Small whole multiples make close and coinciding
        // vertices likely.
        const double north = scales[random.integer(0, 3)];
        const double east = scales[random.integer(0, 3)];
        SurfaceTin drawn;
        for (int line = 0; line < 3; ++line) {
            std::vector<TCartesianVector3> vertices;
            for (int k = 0; k < 3; ++k) {
                const double n = random.integer(-4, 4) * north;
                const double e = random.integer(-4, 4) * east;
                vertices.emplace_back(n, e, random.uniform(0.0, 10.0));
            }
            drawn.addConstraint(vertices, SurfaceTin::kBreakline, false);
        }
        const Snapshot drawnBefore(drawn);
        bool built = false;
        ASSERT_NO_THROW(built = drawn.triangulate(nullptr));
        // Either result is accepted, because some draws have crossings that doubles can hold. What
        // is required is that nothing is thrown and that a failed build leaves the surface as it
        // was.
        if (!built) {
            ++failed;
            EXPECT_TRUE(Snapshot(drawn) == drawnBefore);
        }
    }
    EXPECT_GT(failed, 0) << "the draw no longer reaches crossings that cannot be held";
}

// What the host's callback throws, at any of its calls, reaches the host as it was thrown, even an
// exception of the kind that the triangulator's arithmetic raises or the triangulator's own
// `TErrorOfTriangul`, and the surface stays as it was.
TEST(SurfaceTinBuild, WhatTheCallbackThrowsReachesTheHost) {
    struct HostStop : std::runtime_error {
        HostStop() : std::runtime_error("the host stops") {}
    };
    // Throws at the call numbered throwAt, counting only calls of the chosen kind: reports of
    // progress, or questions about cancelling. Calls of the other kind pass without being counted.
    struct Throwing : IProgressCallback {
        Throwing(int at, bool whenAsked, bool triangulatorError)
            : throwAt(at), throwWhenAsked(whenAsked), throwTriangulatorError(triangulatorError) {}
        void setRange(int) override {}
        void setProgress(int) override {
            if (!throwWhenAsked && ++calls == throwAt) {
                stop();
            }
        }
        int getProgress() override { return 0; }
        bool isCancelled() override {
            if (throwWhenAsked && ++calls == throwAt) {
                stop();
            }
            return false;
        }
        void stop() const {
            if (throwTriangulatorError) {
                // The error carries the code for success, so the code could not tell the host that
                // the build was stopped; the exception itself has to arrive.
                throw TErrorOfTriangul(kTriangulationOk);
            }
            throw HostStop();
        }
        int throwAt;
        bool throwWhenAsked;
        bool throwTriangulatorError;
        int calls = 0;
    };
    SurfaceTin surface;
    for (int i = 0; i < 6; ++i) {
        for (int j = 0; j < 6; ++j) {
            surface.addPoint({10.0 * i, 10.0 * j + 0.1 * i, 0.0});
        }
    }
    ASSERT_TRUE(surface.addConstraint({{5, 5, 0}, {45, 45, 0}}, SurfaceTin::kBreakline, false));
    ASSERT_TRUE(surface.addConstraint({{5, 45, 0}, {45, 5, 0}}, SurfaceTin::kBreakline, false));
    Recorder complete;
    ASSERT_TRUE(surface.triangulate(&complete));
    // Reports and questions are equal in number, so one upper limit serves both kinds of call
    // below. If there were fewer reports, the last values of `at` would throw nothing and the
    // expectation would fail.
    ASSERT_EQ(complete.reported.size(), static_cast<std::size_t>(complete.questions));
    // The surface is already built, so the snapshot also contains triangles and an inserted point,
    // which each interrupted build must preserve.
    const Snapshot before(surface);
    for (const bool triangulatorError : {false, true}) {
        for (const bool whenAsked : {false, true}) {
            for (int at = 1; at <= complete.questions; ++at) {
                SCOPED_TRACE(testing::Message()
                             << triangulatorError << " " << whenAsked << " " << at);
                // A new callback object for each run starts its count at zero again.
                Throwing host(at, whenAsked, triangulatorError);
                if (triangulatorError) {
                    EXPECT_THROW(surface.triangulate(&host), TErrorOfTriangul);
                } else {
                    EXPECT_THROW(surface.triangulate(&host), HostStop);
                }
                EXPECT_TRUE(Snapshot(surface) == before);
            }
        }
    }
}

TEST(SurfaceTinBuild, CancelledOrFailedBuildChangesNothing) {
    SurfaceTin surface;
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 10; ++j) {
            surface.addPoint({10.0 * i, 10.0 * j + 0.1 * i, 0.0});
        }
    }
    ASSERT_TRUE(surface.addConstraint({{5, 5, 0}, {85, 85, 0}}, SurfaceTin::kBreakline, false));
    ASSERT_TRUE(surface.addConstraint({{5, 85, 0}, {85, 5, 0}}, SurfaceTin::kBreakline, false));
    ASSERT_TRUE(surface.triangulate(nullptr));
    ASSERT_EQ(surface.getNumberOfIgnoredPoints(), 1);
    surface.addPoint({-3.0, -3.0, 0.0}); // renumbered into the ignored slot by the next build
    Recorder complete;
    // The number of questions is measured on a copy, because a complete build of the surface
    // itself would already have done the renumbering that the cancelled builds must not leave
    // behind.
    SurfaceTin copy(surface);
    ASSERT_TRUE(copy.triangulate(&complete));
    const Snapshot before(surface);
    // Stops at the first, a middle and the last question. Cancelling at the last one shows that
    // the surface is still untouched when nearly all the work is done.
    for (const int at : {1, complete.questions / 2, complete.questions}) {
        SCOPED_TRACE(at);
        Recorder cancelling(at);
        EXPECT_FALSE(surface.triangulate(&cancelling));
        EXPECT_TRUE(Snapshot(surface) == before);
        // Each question comes before its report, so stopping at question 1 leaves no report and
        // stopping at question 5 leaves four.
        EXPECT_EQ(cancelling.reported.size(), static_cast<std::size_t>(at - 1));
    }

    // A constraint naming an ignored point, a thin hole, and a stale index after a deletion.
    SurfaceTin thin(surface);
    // The hole is 1000 long and only 0.04 wide at its tip.
    ASSERT_TRUE(thin.addConstraint({{0, 200, 0}, {1000, 200, 0}, {500, 200.04, 0}},
                                   SurfaceTin::kHole, true));
    const Snapshot thinBefore(thin);
    EXPECT_FALSE(thin.triangulate(nullptr));
    EXPECT_TRUE(Snapshot(thin) == thinBefore);

    SurfaceTin stale;
    ASSERT_TRUE(
        stale.addConstraint(square(test::kPlacements[0], 0, 0, 10), SurfaceTin::kBreakline, true));
    // Three points remain, numbered 0 to 2, while the ring still names 3.
    ASSERT_TRUE(stale.deletePoint(3));
    const Snapshot staleBefore(stale);
    EXPECT_FALSE(stale.triangulate(nullptr));
    EXPECT_TRUE(Snapshot(stale) == staleBefore);
}

TEST(SurfaceTinBuild, DeletingAPointCutsTheIgnoredRange) {
    // Two crossing breaklines and a free point: six points, the crossing being [5, 6).
    SurfaceTin surface;
    // The breaklines take the numbers 0 to 3, the free point 4 and the crossing at (5, 5) number
    // 5.
    ASSERT_TRUE(surface.addConstraint({{0, 0, 0}, {10, 10, 0}}, SurfaceTin::kBreakline, false));
    ASSERT_TRUE(surface.addConstraint({{0, 10, 0}, {10, 0, 0}}, SurfaceTin::kBreakline, false));
    surface.addPoint({20.0, 5.0, 0.0});
    ASSERT_TRUE(surface.triangulate(nullptr));
    ASSERT_EQ(surface.getNumberOfPoints(), 6);
    ASSERT_TRUE(surface.isIgnoredPoint(5));

    // The free point goes and the crossing takes its slot, as an ordinary point.
    ASSERT_TRUE(surface.deletePoint(4));
    // The range of ignored points must end with the deletion. If it still covered a slot, the next
    // point added could be taken for an inserted one and dropped by the following build.
    EXPECT_EQ(surface.getNumberOfIgnoredPoints(), 0);
    const TCartesianVector3 added(-7.0, 5.0, 3.0);
    ASSERT_EQ(surface.addPoint(added), 5);
    ASSERT_TRUE(surface.triangulate(nullptr));
    ASSERT_TRUE(surface.isSamePoint(5, added));
    // The old crossing is now an ordinary point on both breaklines, so they already meet in a
    // point and the build has nothing to insert: five points and the new one make six.
    EXPECT_EQ(surface.getNumberOfPoints(), 6);
    bool used = false;
    for (int t = 0; t < surface.getNumberOfTriangles(); ++t) {
        const auto& tri = surface.getTriangle(t);
        used = used || std::count(tri.begin(), tri.end(), 5) != 0;
    }
    EXPECT_TRUE(used);
}

// Points and constraints added between builds are renumbered into the slots of the inserted
// points; every constraint keeps its coordinates and no host point is lost.
TEST(SurfaceTinBuild, EditsBetweenBuildsKeepConstraintsOnTheirPoints) {
    test::Random random(41);
    SurfaceTin surface;
    std::vector<TCartesianVector3> host;
    const auto addHostPoint = [&](const TCartesianVector3& p) {
        // A new point goes to the end of the list, whereas an equal one gives back its existing
        // number. Only new points enter `host`, so its size can be compared with the count of the
        // surface.
        if (surface.addPoint(p) == static_cast<std::int32_t>(surface.getNumberOfPoints() - 1)) {
            host.push_back(p);
        }
    };
    for (int i = 0; i < 60; ++i) {
        const double north = random.uniform(0.0, 100.0);
        const double east = random.uniform(0.0, 100.0);
        addHostPoint({north, east, random.uniform(0.0, 5.0)});
    }
    const auto coordinatesOf = [&surface](const SurfaceTinConstraint& c) {
        std::vector<TCartesianVector3> vertices;
        for (const std::int32_t i : c.getPointIndices()) {
            vertices.push_back(surface.getPoint(i));
        }
        return vertices;
    };
    std::vector<std::vector<TCartesianVector3>> lines;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        // A new breakline across the earlier ones, and a few new and moved or deleted points.
        std::vector<TCartesianVector3> line;
        for (int k = 0; k < 3; ++k) {
            const double north = random.uniform(0.0, 100.0);
            const double east = random.uniform(0.0, 100.0);
            line.emplace_back(north, east, 1.0 * round);
        }
        // The vertices of the line become points of the surface with the lowest numbers after the
        // host's own only once the build has renumbered them; until then the earlier crossings
        // stand in front of them.
        ASSERT_TRUE(surface.addConstraint(line, SurfaceTin::kBreakline, false));
        for (const TCartesianVector3& p : line) {
            host.push_back(p);
        }
        lines.push_back(line);
        for (int k = 0; k < 4; ++k) {
            const double north = random.uniform(0.0, 100.0);
            const double east = random.uniform(0.0, 100.0);
            addHostPoint({north, east, 7.0});
        }
        ASSERT_TRUE(surface.triangulate(nullptr));
        for (int b = 0; b < surface.getNumberOfBreaklines(); ++b) {
            // Compares coordinates, since the numbers in a constraint may change from build to
            // build. Breaklines keep the order in which they were added, so number b belongs to
            // lines[b].
            ASSERT_EQ(coordinatesOf(*surface.getBreakline(b)), lines[b]);
        }
        for (const TCartesianVector3& p : host) {
            // Adding a point that exists serves as a lookup: it returns the number, which has to
            // lie below the inserted points at the end of the list.
            const std::int32_t i = surface.addPoint(p);
            ASSERT_LT(i, surface.getNumberOfPoints() - surface.getNumberOfIgnoredPoints());
        }
        // After the first round this is 60 + 3 + 4 = 67 if no draw repeats. A lost point or a
        // crossing that turned into an ordinary one would break the equality.
        ASSERT_EQ(surface.getNumberOfPoints() - surface.getNumberOfIgnoredPoints(),
                  static_cast<std::int32_t>(host.size()));
    }
    EXPECT_GT(surface.getNumberOfIgnoredPoints(), 3);
}

TEST(SurfaceTinBuild, MovedHoleIsClearedWhereItNowIs) {
    const test::Placement& at = test::kPlacements[3];
    SurfaceTin surface;
    ASSERT_TRUE(surface.addConstraint(square(at, 0, 0, 100), SurfaceTin::kRegionBoundary, true));
    ASSERT_TRUE(surface.addConstraint(square(at, 10, 10, 20), SurfaceTin::kHole, true));
    ASSERT_TRUE(surface.triangulate(nullptr));
    const auto moved = square(at, 60, 60, 20);
    for (int k = 0; k < 4; ++k) {
        // The corners are moved one at a time, in the same order as in the ring, with no build in
        // between, so the distorted shapes on the way do not matter.
        ASSERT_TRUE(surface.movePoint(surface.getHole(0)->getPointIndices()[k], moved[k]));
    }
    // An inside point kept from the first build would lie between 10 and 30, outside the ring that
    // now spans 60 to 80. Clearing from there would remove the wrong part of the region.
    ASSERT_TRUE(surface.triangulate(nullptr));
    const TCartesianVector3 o = at.at<TCartesianVector3>(0, 0, 0.0);
    EXPECT_NEAR(totalArea(surface, o), 10000.0 - 400.0, 1e-6);
    for (int t = 0; t < surface.getNumberOfTriangles(); ++t) {
        ASSERT_FALSE(surface.getHole(0)->isInside(centroid(surface, t)));
    }
}

TEST(SurfaceTinBuild, OpenConstraintFiledAsHoleActsAsBreakline) {
    SurfaceTin surface;
    for (const auto& p : square(test::kPlacements[0], 0, 0, 10)) {
        surface.addPoint(p);
    }
    const TCartesianVector3 test(1.0, 1.0, 0.0);
    // With a test point given, this open line is filed among the holes although it is added as a
    // breakline. It has no step from (2, 7) back to (2, 2), so it does not enclose an area that
    // could be cleared.
    ASSERT_TRUE(surface.addConstraint({{2, 2, 0}, {8, 3, 0}, {5, 8, 0}, {2, 7, 0}},
                                      SurfaceTin::kBreakline, false, &test));
    ASSERT_EQ(surface.getNumberOfHoles(), 1);
    ASSERT_TRUE(surface.triangulate(nullptr));
    // The full 10 by 10 square must remain, and the build that follows must accept the same
    // constraint again.
    EXPECT_NEAR(totalArea(surface, {0, 0, 0}), 100.0, 1e-9);
    ASSERT_TRUE(surface.triangulate(nullptr));
}

TEST(SurfaceTinBuild, SmallRegionGetsItsRecord) {
    SurfaceTin surface;
    for (const auto& p : square(test::kPlacements[2], 0, 0, 10)) {
        surface.addPoint(p);
    }
    const test::Placement& at = test::kPlacements[2];
    ASSERT_TRUE(surface.addConstraint({at.at<TCartesianVector3>(1, 1, 0.0),
                                       at.at<TCartesianVector3>(9, 1, 0.0),
                                       at.at<TCartesianVector3>(1, 9, 0.0)},
                                      SurfaceTin::kRegionBoundary, true));
    ASSERT_TRUE(surface.triangulate(nullptr));
    // The legs of the region are 8 long, which gives 8 * 8 / 2 = 32 out of the 100 of the square.
    // A region without an effect would leave the whole square.
    EXPECT_NEAR(totalArea(surface, at.at<TCartesianVector3>(0, 0, 0.0)), 32.0, 1e-8);
}

} // namespace
} // namespace zem_math
