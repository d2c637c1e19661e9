/*
 * Checks how a surface stores and edits points, triangles and constraints. Points form a list
 * without duplicates, in which adding a known point returns its index and deleting one moves the
 * last point into the gap. A long random run compares this with a plain vector that follows the
 * same rules. The other tests pin down return values and limits, that refused calls leave the
 * surface as it was, and that a copy does not depend on its original.
 */
#include <zemmath/surfaces/surface_tin.h>

#include <tests/support/placement.h>
#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

namespace zem_math {
namespace {

// Linear search with exact comparison, the reference for the surface's own lookup. It returns -1
// for no match; the list holds no duplicates, so there is at most one match.
std::int32_t findInList(const std::vector<TCartesianVector3>& list, const TCartesianVector3& p) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == p) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

// Random additions, moves and deletions on a small lattice, so that repeats are common, against a
// plain list with exact comparison.
TEST(SurfaceTin, PointOperationsAgreeWithAPlainList) {
    // The gap between neighbouring doubles at 5.4e6 is 2^-30, about 9.3e-10. With this as spacing,
    // points one step apart must still be told apart, so any tolerance in the comparison would
    // show.
    const double ulp = std::nextafter(5.4e6, 1e300) - 5.4e6;
    for (const double spacing : {ulp, 1e-3, 1.0, 1000.0}) {
        SCOPED_TRACE(spacing);
        // Restarted with the same seed for each spacing.
        test::Random random(7);
        SurfaceTin surface;
        std::vector<TCartesianVector3> list;
        const auto draw = [&random, spacing]() {
            // Seven steps north, seven east and two heights allow at most 98 different points, so
            // 6000 steps meet many repeats. Separate statements fix the order of the draws, which
            // function arguments would leave unspecified.
            const double north = test::kGridNorth + spacing * random.integer(0, 6);
            const double east = test::kGridEast + spacing * random.integer(0, 6);
            const double height = static_cast<double>(random.integer(0, 1));
            return TCartesianVector3(north, east, height);
        };
        for (int step = 0; step < 6000; ++step) {
            const int action = random.integer(0, 9);
            // 0 to 4 adds, 5 and 6 move, 7 to 9 delete. An empty list forces an addition because
            // the other actions need an existing index.
            if (action < 5 || list.empty()) {
                const TCartesianVector3 p = draw();
                // A known point must return its present index; a new one is appended and gets the
                // next.
                std::int32_t expected = findInList(list, p);
                if (expected == -1) {
                    list.push_back(p);
                    expected = static_cast<std::int32_t>(list.size() - 1);
                }
                ASSERT_EQ(surface.addPoint(p), expected);
            } else if (action < 7) {
                const std::int32_t i = random.integer(0, static_cast<int>(list.size()) - 1);
                const TCartesianVector3 p = draw();
                // A target that is already in the list is refused, even when it is the point being
                // moved.
                const bool expected = findInList(list, p) == -1;
                ASSERT_EQ(surface.movePoint(i, p), expected);
                if (expected) {
                    list[i] = p;
                }
            } else {
                const std::int32_t i = random.integer(0, static_cast<int>(list.size()) - 1);
                ASSERT_TRUE(surface.deletePoint(i));
                // Mirrors the surface's deletion: the last point takes the freed index and the
                // others keep theirs. If i is the last point, the assignment changes nothing and
                // the pop removes it.
                list[i] = list.back();
                list.pop_back();
            }
            if (step == 3000) {
                // Empty the surface completely and fill it again.
                while (!list.empty()) {
                    ASSERT_TRUE(surface.deletePoint(0));
                    list[0] = list.back();
                    list.pop_back();
                }
            }
            ASSERT_EQ(surface.getNumberOfPoints(), static_cast<std::int32_t>(list.size()));
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            ASSERT_TRUE(surface.isSamePoint(static_cast<std::int32_t>(i), list[i]));
            TCartesianVector3 copy;
            ASSERT_TRUE(surface.copyPoint(static_cast<std::int32_t>(i), copy));
            ASSERT_EQ(copy, list[i]);
            // Adding a stored point again must find its own index, which shows that the lookup
            // still matches the storage after all the moves and deletions.
            ASSERT_EQ(surface.addPoint(list[i]), static_cast<std::int32_t>(i));
        }
        ASSERT_EQ(surface.getNumberOfPoints(), static_cast<std::int32_t>(list.size()));
    }
}

TEST(SurfaceTin, PointsAreEqualOnlyInAllThreeCoordinates) {
    SurfaceTin surface;
    EXPECT_EQ(surface.addPoint({1.0, 2.0, 3.0}), 0);
    EXPECT_EQ(surface.addPoint({1.0, 2.0, 3.0}), 0);
    EXPECT_EQ(surface.addPoint({1.0, 2.0, 4.0}), 1);
    // -0.0 and 0.0 differ in their bits but compare equal, so the next call must find this point
    // and not add another.
    EXPECT_EQ(surface.addPoint({-0.0, 2.0, 3.0}), 2);
    EXPECT_EQ(surface.addPoint({0.0, 2.0, 3.0}), 2);
    EXPECT_EQ(surface.getInvalidIndex(), -1);
    EXPECT_EQ(surface.getNumberOfIgnoredPoints(), 0);
    EXPECT_FALSE(surface.isIgnoredPoint(0));
}

TEST(SurfaceTin, DeletingMovesTheLastPointIntoTheSlot) {
    SurfaceTin surface;
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(surface.addPoint({1.0 * i, 0.0, 0.0}), i);
    }
    // Deleting the last point moves nothing: x = 0, 1, 2 remain.
    ASSERT_TRUE(surface.deletePoint(3));
    EXPECT_EQ(surface.getNumberOfPoints(), 3);
    // The point with x = 2 moves into slot 0, leaving x = 2, 1. The additions below read this
    // order back, and x = 0 is new again at index 2.
    ASSERT_TRUE(surface.deletePoint(0));
    EXPECT_EQ(surface.getNumberOfPoints(), 2);
    EXPECT_EQ(surface.addPoint({2.0, 0.0, 0.0}), 0);
    EXPECT_EQ(surface.addPoint({1.0, 0.0, 0.0}), 1);
    EXPECT_EQ(surface.addPoint({0.0, 0.0, 0.0}), 2);
    // Three points are left, so 3 is the first index out of range.
    EXPECT_FALSE(surface.deletePoint(3));
    EXPECT_FALSE(surface.deletePoint(-1));
}

TEST(SurfaceTin, MovingOntoAnExistingPointChangesNothing) {
    SurfaceTin surface;
    ASSERT_EQ(surface.addPoint({1.0, 1.0, 1.0}), 0);
    ASSERT_EQ(surface.addPoint({2.0, 2.0, 2.0}), 1);
    // Moving a point to where it already is counts as moving onto an existing point and returns
    // false.
    EXPECT_FALSE(surface.movePoint(0, {1.0, 1.0, 1.0}));
    EXPECT_FALSE(surface.movePoint(0, {2.0, 2.0, 2.0}));
    // Index 2 does not exist yet.
    EXPECT_FALSE(surface.movePoint(2, {3.0, 3.0, 3.0}));
    EXPECT_TRUE(surface.isSamePoint(0, {1.0, 1.0, 1.0}));
    EXPECT_TRUE(surface.movePoint(0, {3.0, 3.0, 3.0}));
    EXPECT_EQ(surface.addPoint({3.0, 3.0, 3.0}), 0);
    // The move freed the old position, so these coordinates count as new.
    EXPECT_EQ(surface.addPoint({1.0, 1.0, 1.0}), 2);
}

TEST(SurfaceTin, RefusesCoordinatesThatAreNotFiniteOrTooLarge) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    test::Random random(3);
    SurfaceTin surface;
    std::vector<TCartesianVector3> earlier;
    // These points are looked up again at the end, to show that the refused values have not
    // disturbed the index.
    for (int i = 0; i < 300; ++i) {
        const double north = random.uniform(-1000.0, 1000.0);
        const double east = random.uniform(-1000.0, 1000.0);
        earlier.emplace_back(north, east, 0.0);
        ASSERT_EQ(surface.addPoint(earlier.back()), i);
    }
    // The last value lies just beyond the limit of 1e15 in magnitude.
    for (const double bad : {nan, inf, -inf, 1e30, DBL_MAX, -1.0000001e15}) {
        SCOPED_TRACE(bad);
        for (int axis = 0; axis < 3; ++axis) {
            TCartesianVector3 p(1.0, 2.0, 3.0);
            // One bad coordinate is enough for a refusal, whichever axis it is on.
            p.at(axis) = bad;
            EXPECT_EQ(surface.addPoint(p), -1);
            EXPECT_FALSE(surface.movePoint(0, p));
            // The first point is valid and the second is not, so the whole constraint must be
            // refused. If (7, 7, 7) stayed behind, the next addition would not get index 300.
            EXPECT_FALSE(
                surface.addConstraint({{7.0, 7.0, 7.0}, p}, SurfaceTin::kBreakline, false));
        }
    }
    EXPECT_EQ(surface.addPoint({1e15, -1e15, 1e15}), 300) << "the limit itself is accepted";
    ASSERT_TRUE(surface.deletePoint(300));
    ASSERT_EQ(surface.getNumberOfPoints(), 300);
    EXPECT_EQ(surface.getNumberOfBreaklines(), 0);
    for (int i = 0; i < 300; ++i) {
        ASSERT_EQ(surface.addPoint(earlier[i]), i);
    }
}

TEST(SurfaceTin, AddTriangleChecksOnlyTheRange) {
    SurfaceTin surface;
    for (int i = 0; i < 3; ++i) {
        surface.addPoint({1.0 * i, 1.0 * i * i, 0.0});
    }
    EXPECT_TRUE(surface.addTriangle(0, 1, 2));
    // A triangle with a repeated index is accepted; only indices outside 0 to 2 are refused here.
    EXPECT_TRUE(surface.addTriangle(0, 1, 1));
    EXPECT_FALSE(surface.addTriangle(0, 1, 3));
    EXPECT_FALSE(surface.addTriangle(-1, 1, 2));
    ASSERT_EQ(surface.getNumberOfTriangles(), 2);
    EXPECT_EQ(surface.getTriangle(1), (SurfaceTin::TriangleIndices{0, 1, 1}));
    surface.clearTriangles();
    EXPECT_EQ(surface.getNumberOfTriangles(), 0);
}

TEST(SurfaceTin, AddConstraintFilesByKindOrTestPoint) {
    const std::vector<TCartesianVector3> square{
        {0.0, 0.0, 1.0}, {10.0, 0.0, 1.0}, {10.0, 10.0, 1.0}, {0.0, 10.0, 1.0}};
    const TCartesianVector3 inside(5.0, 5.0, 0.0);
    const TCartesianVector3 outside(15.0, 5.0, 0.0);
    struct Case {
        const char* name;
        int kind;
        bool closed;
        const TCartesianVector3* testPoint;
        int breaklines, regions, holes;
    };
    // A test point overrides the given kind: the constraint becomes a region if it contains the
    // point and a hole if not. An open constraint contains nothing, so the last case ends as a
    // hole although the point lies within the square.
    const Case cases[] = {
        {"open breakline", SurfaceTin::kBreakline, false, nullptr, 1, 0, 0},
        {"closed breakline", SurfaceTin::kBreakline, true, nullptr, 1, 0, 0},
        {"region", SurfaceTin::kRegionBoundary, true, nullptr, 0, 1, 0},
        {"hole", SurfaceTin::kHole, true, nullptr, 0, 0, 1},
        {"region tested outside", SurfaceTin::kRegionBoundary, true, &outside, 0, 0, 1},
        {"breakline tested inside", SurfaceTin::kBreakline, true, &inside, 0, 1, 0},
        {"open breakline tested", SurfaceTin::kBreakline, false, &inside, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SurfaceTin surface;
        ASSERT_TRUE(surface.addConstraint(square, c.kind, c.closed, c.testPoint));
        EXPECT_EQ(surface.getNumberOfPoints(), 4);
        EXPECT_EQ(surface.getNumberOfBreaklines(), c.breaklines);
        EXPECT_EQ(surface.getNumberOfRegions(), c.regions);
        EXPECT_EQ(surface.getNumberOfHoles(), c.holes);
        // In every case exactly one of the three counts is 1, so this picks the list that holds
        // the constraint.
        const SurfaceTin::ConstraintPointer& constraint =
            c.breaklines != 0 ? surface.getBreakline(0)
                              : (c.regions != 0 ? surface.getRegion(0) : surface.getHole(0));
        EXPECT_EQ(constraint->getPointIndices(), (std::vector<std::int32_t>{0, 1, 2, 3}));
        EXPECT_EQ(constraint->isClosed(), c.closed);
        // Closing adds the segment from the last point back to the first.
        EXPECT_EQ(constraint->getNumberOfSegments(), c.closed ? 4 : 3);
    }
}

TEST(SurfaceTin, FailedAddConstraintLeavesThePointsAsTheyWere) {
    // The last point equals the first. That does not make an open constraint closed, and in a
    // closed one it is refused as a repeat.
    std::vector<TCartesianVector3> repeated{
        {0.0, 0.0, 1.0}, {10.0, 0.0, 1.0}, {10.0, 10.0, 1.0}, {0.0, 0.0, 1.0}};
    struct Case {
        const char* name;
        std::vector<TCartesianVector3> points;
        int kind;
        bool closed;
    };
    const Case cases[] = {
        {"one point", {{1.0, 1.0, 1.0}}, SurfaceTin::kBreakline, false},
        {"open region", repeated, SurfaceTin::kRegionBoundary, false},
        {"open hole", repeated, SurfaceTin::kHole, false},
        {"first point repeated", repeated, SurfaceTin::kRegionBoundary, true},
        {"unknown kind", {{1.0, 1.0, 1.0}, {2.0, 2.0, 2.0}}, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SurfaceTin surface;
        // This point also occurs in the repeated list, so undoing a failed call must remove what
        // the call added and keep what was there before.
        ASSERT_EQ(surface.addPoint({10.0, 0.0, 1.0}), 0);
        EXPECT_FALSE(surface.addConstraint(c.points, c.kind, c.closed));
        EXPECT_EQ(surface.getNumberOfPoints(), 1);
        EXPECT_EQ(surface.getNumberOfBreaklines() + surface.getNumberOfRegions() +
                      surface.getNumberOfHoles(),
                  0);
        // In three of the cases this point was part of the refused list. A leftover lookup entry
        // would return a stale index instead of 1.
        EXPECT_EQ(surface.addPoint({0.0, 0.0, 1.0}), 1) << "the index holds no removed point";
    }
}

TEST(SurfaceTin, CopyIsIndependentAndOwnsItsConstraints) {
    auto original = std::make_unique<SurfaceTin>();
    ASSERT_TRUE(original->addConstraint({{0.0, 0.0, 1.0}, {10.0, 0.0, 1.0}, {10.0, 10.0, 1.0}},
                                        SurfaceTin::kHole, true));
    ASSERT_TRUE(original->addTriangle(0, 1, 2));
    const SurfaceTin copy(*original);
    // Moving a point and then destroying the original would expose any storage or back reference
    // that the copy still shares.
    original->movePoint(0, {-5.0, -5.0, 0.0});
    original.reset();

    EXPECT_EQ(copy.getNumberOfPoints(), 3);
    EXPECT_EQ(copy.getNumberOfTriangles(), 1);
    ASSERT_EQ(copy.getNumberOfHoles(), 1);
    // The copy's hole reads the copy's points, not the moved or destroyed ones.
    EXPECT_TRUE(copy.getHole(0)->isInside({7.0, 2.0, 0.0}));
    // The lookup is copied along with the points: an existing point is found at index 2 and not
    // appended as 3.
    SurfaceTin again(copy);
    EXPECT_EQ(again.addPoint({10.0, 10.0, 1.0}), 2);
}

} // namespace
} // namespace zem_math
