#include <zemmath/alignments/containers/horizontal_alignment.h>

#include <tests/alignments/horizontal/road_fixture.h>
#include <tests/support/placement.h>
#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace zem_math {
namespace {

bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

/// One projection: the point asked about and what the alignment answered.
struct Projected {
    C2DPoint point;
    bool found = false;
    double chainage = 0.0;
    double offset = 0.0;
    std::uint32_t index = CHorzAlntBase::kNoElement;
    bool atJoin = false;

    [[nodiscard]] bool sameAs(const Projected& other) const {
        return found == other.found && sameBits(chainage, other.chainage) &&
               sameBits(offset, other.offset) && index == other.index && atJoin == other.atJoin;
    }
};

Projected project(const CHorzAlntBase& alignment, const C2DPoint& point) {
    Projected answer;
    answer.point = point;
    answer.found = alignment.FindChainageOffset(point.x, point.y, answer.chainage, answer.offset,
                                                &answer.index, &answer.atJoin);
    return answer;
}

/// The reference road with bends where straights break off at fixed angles, and a last arc and
/// clothoid running on from the tangent of the last straight.
CAlntH bentRoad(const test::Placement& placement, test::Random& random) {
    CAlntH road;
    test::buildReferenceRoad(road, 12, random, placement.originNorth, placement.originEast,
                             placement.turnDegrees);
    for (const double turn : {35.0, -50.0, 20.0}) {
        double length = 0.0;
        double degrees = 0.0;
        EXPECT_TRUE(road.getHLengthInM(length));
        EXPECT_TRUE(road.getAzimuthDegAtChainageEx(length, false, degrees));
        CAlntHeSegment kinked = test::straight(110.0);
        kinked.setStartAzimuth(degrees + turn);
        EXPECT_TRUE(road.appendElement(kinked));
    }
    EXPECT_TRUE(road.appendElement(test::arc(120.0, -450.0)));
    EXPECT_TRUE(road.appendElement(test::spiral(60.0, -450.0, false)));
    return road;
}

/// Points beside the road, within the wedges outside its bends and beyond its ends, and anywhere
/// in its box widened by 80 m.
std::vector<C2DPoint> drawPoints(const CAlntH& road, test::Random& random, int count) {
    double length = 0.0;
    EXPECT_TRUE(road.getHLengthInM(length));
    C2DMinMaxBox box = road.getBoundingBox();
    box.inflate(80.0);
    const C2DPoint low = box.getBottomLeft();
    const C2DPoint high = box.getTopRight();
    std::vector<C2DPoint> points;
    while (static_cast<int>(points.size()) < count) {
        if (random.integer(0, 1) == 0) {
            const double chainage = random.uniform(-50.0, length + 50.0);
            const double offset = random.uniform(-80.0, 80.0);
            C2DPoint point;
            if (road.getPointAtChainageOffset(chainage, offset, point.x, point.y, nullptr)) {
                points.push_back(point);
            }
        } else {
            const double north = random.uniform(low.x, high.x);
            const double east = random.uniform(low.y, high.y);
            points.emplace_back(north, east);
        }
    }
    return points;
}

// Projecting points onto one alignment from several threads is the one concurrent use of an
// alignment: the projection locks the alignment for the whole call, and storing the
// mean-direction flag locks it too, so a thread may switch the flag meanwhile. Every thread must
// get, bit for bit, what one thread got alone, and the thread sanitizer must stay silent.
TEST(ConcurrentProjection, ThreadsProjectingOntoOneRoadGetWhatOneThreadGets) {
    constexpr int kPoints = 1500;
    constexpr int kProjectingThreads = 4;
    constexpr int kPasses = 2;

    const test::Placement& placement = test::kPlacements[3]; // turned on the grid
    constexpr std::uint64_t kSeed = 20261229;
    test::Random random(kSeed);
    const CAlntH road = bentRoad(placement, random);
    const std::vector<C2DPoint> points = drawPoints(road, random, kPoints);
    // The threads share a twin built alike that nothing has asked yet, so that whatever the first
    // queries of an alignment fill in, the index of the projection above all, is filled in while
    // they run.
    test::Random twinRandom(kSeed);
    CAlntH twin = bentRoad(placement, twinRandom);

    std::vector<Projected> expected;
    expected.reserve(points.size());
    int found = 0;
    int atJoins = 0;
    for (const C2DPoint& point : points) {
        expected.push_back(project(road, point));
        found += expected.back().found ? 1 : 0;
        atJoins += expected.back().atJoin ? 1 : 0;
    }
    // The points reach every kind of answer: feet on elements, joins, and nothing.
    ASSERT_GT(found, kPoints / 2);
    ASSERT_GT(atJoins, 0);
    ASSERT_LT(found, kPoints);

    // Twice: the first projection of each round builds the twin's index of its elements, the
    // second round after an edit that places every element again where it was.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        if (round == 1) {
            twin.setStartPoint(twin.getStartNorth(), twin.getStartEast());
        }
        std::atomic<int> waiting{kProjectingThreads + 1};
        std::atomic<bool> projecting{true};
        const auto startTogether = [&waiting] {
            waiting.fetch_sub(1);
            while (waiting.load() > 0) {
                std::this_thread::yield();
            }
        };
        std::vector<int> mismatches(kProjectingThreads, 0);
        std::vector<std::thread> threads;
        for (int t = 0; t < kProjectingThreads; ++t) {
            threads.emplace_back([&, t] {
                startTogether();
                // Each thread starts at its own place, so that neighbouring queries differ.
                const std::size_t n = points.size();
                for (int pass = 0; pass < kPasses; ++pass) {
                    for (std::size_t k = 0; k < n; ++k) {
                        const std::size_t i =
                            (k + static_cast<std::size_t>(t) * n / kProjectingThreads) % n;
                        if (!project(twin, points[i]).sameAs(expected[i])) {
                            ++mismatches[static_cast<std::size_t>(t)];
                        }
                    }
                }
            });
        }
        std::thread toggler([&] {
            startTogether();
            bool mean = false;
            while (projecting.load()) {
                twin.setMeanDirectionAtJoins(mean);
                mean = !mean;
                std::this_thread::yield();
            }
        });
        for (std::thread& thread : threads) {
            thread.join();
        }
        projecting.store(false);
        toggler.join();
        twin.setMeanDirectionAtJoins(true);

        for (int t = 0; t < kProjectingThreads; ++t) {
            EXPECT_EQ(mismatches[static_cast<std::size_t>(t)], 0) << "thread " << t;
        }
        // Afterwards the twin still answers as the road does.
        for (std::size_t i = 0; i < points.size(); i += 7) {
            EXPECT_TRUE(project(twin, points[i]).sameAs(expected[i])) << "point " << i;
        }
    }
}

} // namespace
} // namespace zem_math
