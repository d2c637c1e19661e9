// The projection's answers on seeded roads and points, held against a checked-in table of them,
// so that no change to the search or to the feet on elements moves an answer unnoticed: the same
// element and join flag, and the chainage and offset within 1e-9 m. The roads are the reference
// road, switchbacks and tight winding curves, and self-crossing tangles of straights whose joins
// and ties decide the element; each at the origin and turned on the grid.

#include <zemmath/alignments/containers/horizontal_alignment.h>
#include <zemmath/alignments/horizontal/straight_element.h>

#include <tests/alignments/horizontal/road_fixture.h>
#include <tests/support/placement.h>
#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

namespace zem_math {
namespace {

/// One recorded answer; `index` is `kNoElement` where the projection found none.
struct Recorded {
    std::uint32_t index;
    bool atJoin;
    double chainage;
    double offset;
};

#include <tests/alignments/interfaces/projection_answers_table.inc>

/// A road and the points projected onto it.
struct Scene {
    const char* name;
    CAlntH road;
    std::vector<C2DPoint> points;
};

void referenceScene(Scene& scene, const test::Placement& placement, std::uint32_t seed) {
    test::Random random(seed);
    test::buildReferenceRoad(scene.road, 120, random, placement.originNorth, placement.originEast,
                             placement.turnDegrees);
    double length = 0.0;
    scene.road.getHLengthInM(length);
    for (int k = 0; k < 300; ++k) {
        const double chainage = random.uniform(-40.0, length + 40.0);
        const double offset =
            k % 5 == 0 ? random.uniform(-400.0, 400.0) : random.uniform(-30.0, 30.0);
        C2DPoint& point = scene.points.emplace_back();
        scene.road.getPointAtChainageOffset(chainage, offset, point.x, point.y, nullptr);
    }
}

/// Hairpins: straights of 200 m joined by clothoids of 40 m and arcs of radius 40 m that turn
/// by half a circle, alternately to either side, starting to the side of `firstTurn`.
void switchbackScene(Scene& scene, const test::Placement& placement, double firstTurn) {
    constexpr double kRadius = 40.0;
    constexpr double kSpiral = 40.0;
    const double arcLength = kRadius * (std::acos(-1.0) - kSpiral / kRadius);
    scene.road.setStartPoint(placement.originNorth, placement.originEast);
    CAlntHeSegment lead = test::straight(200.0);
    lead.setStartAzimuth(placement.turnDegrees);
    scene.road.appendElement(lead);
    double turn = firstTurn;
    for (int hairpin = 0; hairpin < 4; ++hairpin, turn = -turn) {
        scene.road.appendElement(test::spiral(kSpiral, turn * kRadius, true));
        scene.road.appendElement(test::arc(arcLength, turn * kRadius));
        scene.road.appendElement(test::spiral(kSpiral, turn * kRadius, false));
        scene.road.appendElement(test::straight(200.0));
    }
    C2DMinMaxBox box = scene.road.getBoundingBox();
    box.inflate(50.0);
    test::Random random(firstTurn > 0.0 ? 43 : 47);
    for (int k = 0; k < 150; ++k) {
        // One draw a statement, so that every target draws in the same order.
        const double east = random.uniform(box.getBottomLeft().y, box.getTopRight().y);
        const double north = random.uniform(box.getBottomLeft().x, box.getTopRight().x);
        scene.points.emplace_back(north, east);
    }
}

/// Clothoids and arcs of radius 15 to 60 m turning by up to a whole circle.
void windingScene(Scene& scene, const test::Placement& placement) {
    test::Random random(31);
    scene.road.setStartPoint(placement.originNorth, placement.originEast);
    for (int i = 0; i < 20; ++i) {
        const double size = random.uniform(15.0, 60.0);
        const double radius = size * random.sign();
        const double spiral = random.uniform(10.0, 60.0);
        const double sweep = random.uniform(0.2, 6.0);
        CAlntHeSpiral entry = test::spiral(spiral, radius, true);
        if (i == 0) {
            entry.setStartAzimuth(placement.turnDegrees);
        }
        scene.road.appendElement(entry);
        scene.road.appendElement(test::arc(sweep * std::abs(radius), radius));
        scene.road.appendElement(test::spiral(spiral, radius, false));
    }
    C2DMinMaxBox box = scene.road.getBoundingBox();
    box.inflate(30.0);
    for (int k = 0; k < 300; ++k) {
        // One draw a statement, so that every target draws in the same order.
        const double east = random.uniform(box.getBottomLeft().y, box.getTopRight().y);
        const double north = random.uniform(box.getBottomLeft().x, box.getTopRight().x);
        scene.points.emplace_back(north, east);
    }
}

/// A self-crossing polyline on a 10 m lattice with repeated corners, and points on a 5 m
/// lattice, so that ties and joins abound.
void tangleScene(Scene& scene, const test::Placement& placement, bool closed) {
    test::Random random(closed ? 17 : 11);
    std::vector<C2DPoint> corners;
    for (int i = 0; i < 120; ++i) {
        const double east = 10.0 * random.integer(0, 6);
        const double north = 10.0 * random.integer(0, 6);
        corners.push_back(placement.at<C2DPoint>(north, east));
        if (random.integer(0, 5) == 0) {
            corners.push_back(corners.back());
        }
    }
    scene.road.setStartPoint(corners.front().x, corners.front().y);
    for (std::size_t i = 1; i < corners.size(); ++i) {
        CAlntHeSegment line;
        line.setFromTwoPoints(corners[i - 1], corners[i]);
        scene.road.appendElement(line);
    }
    scene.road.setClosed(closed);
    for (int k = 0; k < 150; ++k) {
        const double east = 5.0 * random.integer(-2, 14);
        const double lattice = 5.0 * random.integer(-2, 14);
        const double north = lattice + random.uniform(0.0, 0.0005);
        scene.points.push_back(placement.at<C2DPoint>(north, east));
    }
}

/// Every scene, in the order of the table.
void forEachScene(const std::function<void(Scene&)>& use) {
    const test::Placement& origin = test::kPlacements[0];
    const test::Placement& grid = test::kPlacements[3];
    const std::function<void(Scene&)> builders[] = {
        [&](Scene& s) { referenceScene(s, origin, 5); },
        [&](Scene& s) { referenceScene(s, grid, 6); },
        [&](Scene& s) { switchbackScene(s, origin, 1.0); },
        [&](Scene& s) { switchbackScene(s, grid, -1.0); },
        [&](Scene& s) { windingScene(s, origin); },
        [&](Scene& s) { windingScene(s, grid); },
        [&](Scene& s) { tangleScene(s, origin, false); },
        [&](Scene& s) { tangleScene(s, grid, true); },
    };
    const char* names[] = {"reference road at the origin", "reference road on the grid",
                           "switchback at the origin",     "switchback on the grid",
                           "winding curves at the origin", "winding curves on the grid",
                           "open tangle at the origin",    "closed tangle on the grid"};
    for (std::size_t i = 0; i < std::size(builders); ++i) {
        Scene scene{names[i], CAlntH(), {}};
        builders[i](scene);
        use(scene);
    }
}

Recorded projected(const CAlntH& road, const C2DPoint& point) {
    Recorded answer{CHorzAlntBase::kNoElement, false, 0.0, 0.0};
    if (!road.FindChainageOffset(point.x, point.y, answer.chainage, answer.offset, &answer.index,
                                 &answer.atJoin)) {
        answer = {CHorzAlntBase::kNoElement, false, 0.0, 0.0};
    }
    return answer;
}

TEST(ProjectionAnswers, StayAsRecorded) {
    std::size_t next = 0;
    forEachScene([&](Scene& scene) {
        SCOPED_TRACE(scene.name);
        for (std::size_t k = 0; k < scene.points.size(); ++k, ++next) {
            ASSERT_LT(next, std::size(kRecorded));
            const Recorded& expected = kRecorded[next];
            const Recorded answer = projected(scene.road, scene.points[k]);
            EXPECT_EQ(answer.index, expected.index) << "point " << k;
            EXPECT_EQ(answer.atJoin, expected.atJoin) << "point " << k;
            EXPECT_NEAR(answer.chainage, expected.chainage, 1e-9) << "point " << k;
            EXPECT_NEAR(answer.offset, expected.offset, 1e-9) << "point " << k;
        }
    });
    EXPECT_EQ(next, std::size(kRecorded));
}

} // namespace
} // namespace zem_math
