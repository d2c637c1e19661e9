/*
 * Checks lookup by name and bounding boxes of road-string sets, and the index a road builds from
 * the elements of its strings. The pieces run parallel to a straight road that heads north from
 * the origin, so a northing equals a chainage on the road and the expected ranges can be worked
 * out by hand. Building the index needs both a plan and a string set on the road; if either is
 * absent, the request fails and the index stays null.
 */
#include <zemmath/foundation/plane/min_max_box.h>
#include <zemmath/road/base/road_base_impl.h>
#include <zemmath/road/strings/road_string.h>
#include <zemmath/road/strings/road_string_index.h>

#include <tests/alignments/horizontal/road_fixture.h>
#include <tests/road/road_string_hosts.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

namespace zem_math {
namespace {

using test::HostPiece;
using test::HostStringSet;
using test::straight;

/// A piece of straights of `lengths` heading north from (`north`, `east`).
void northward(HostPiece& piece, double north, double east, std::initializer_list<double> lengths) {
    piece.plan.setStartPoint(north, east);
    bool first = true;
    for (const double length : lengths) {
        CAlntHeSegment element = straight(length);
        if (first) {
            // The first element fixes the direction; the others are appended without an azimuth of
            // their own. Lengths 10, 20 and 5 from north 0 thus cover 0 to 10, 10 to 30 and 30 to
            // 35.
            element.setStartAzimuth(0.0);
            first = false;
        }
        piece.plan.appendElement(element);
    }
    // Comes last because the profile takes its length from the finished plan.
    piece.setLevel(100.0);
}

/// A road heading north from the origin for 200 m.
struct NorthRoad {
    CAlntH plan;
    CRoadBaseImpl road;

    NorthRoad() {
        plan.setStartPoint(0.0, 0.0);
        CAlntHeSegment element = straight(200.0);
        element.setStartAzimuth(0.0);
        plan.appendElement(element);
        // The road gets the address of the member plan, which is declared before it and so is
        // destroyed after it.
        road.setHorzAlnt(&plan);
    }
};

std::vector<std::pair<double, double>> ranges(const CRoadStringBuilder& index) {
    std::vector<std::pair<double, double>> result;
    for (const CRoadStringIndexEntry& entry : index.getEntries()) {
        result.emplace_back(entry.startChainage, entry.endChainage);
    }
    return result;
}

TEST(CRoadStringSet, FindsByNameAndJoinsBoxes) {
    HostStringSet set;
    northward(set.addString(L"kerb", 1).addPiece(), 10.0, 3.0, {20.0});
    northward(set.addString(L"kerb", 2).addPiece(), 0.0, -4.0, {5.0});
    HostPiece& planless = set.addString(L"ditch", 3).addPiece();
    planless.hasPlan = false;
    // Two strings share this name; the one with the lower index is found.
    EXPECT_EQ(set.findStringByName(L"kerb"), set.getString(0));
    EXPECT_EQ(set.findStringByName(L"ditch"), set.getString(2));
    EXPECT_EQ(set.findStringByName(L"edge"), nullptr);

    C2DMinMaxBox box;
    set.getBoundingBox(box);
    // The corners are given as north and east minimum, then north and east maximum. The first
    // string spans 10 to 30 at east 3, the second 0 to 5 at east -4; the planless one adds
    // nothing.
    EXPECT_EQ(box, C2DMinMaxBox(0.0, -4.0, 30.0, 3.0));
    // The box still holds the joined result, so this also shows that a string without a plan
    // resets it to empty.
    set.getString(2)->getBoundingBox(box);
    EXPECT_TRUE(box.isEmpty());

    HostPiece& piece = *set.strings[0]->pieces[0];
    piece.plan.setStartChainage(250.0);
    EXPECT_EQ(piece.getStartChainage(), 250.0);
    // Without a plan there is no start chainage to read, and 0 is returned instead of 250.
    piece.hasPlan = false;
    EXPECT_EQ(piece.getStartChainage(), 0.0);
    EXPECT_EQ(CRoadStringAlnt::castFrom(static_cast<CTypedObject*>(&piece)), &piece);
    EXPECT_EQ(CHorzAndVertAlntBase::castFrom(static_cast<CTypedObject*>(&piece)),
              static_cast<CHorzAndVertAlntBase*>(&piece));
}

TEST(CRoadStringBuilder, RangesCoverTheNeighbouringElements) {
    NorthRoad north;
    HostStringSet set;
    northward(set.addString(L"one", 1).addPiece(), 100.0, 3.0, {20.0});
    northward(set.addString(L"three", 2).addPiece(), 0.0, -3.0, {10.0, 20.0, 5.0});
    set.strings[1]->addPiece().hasPlan = false; // adds nothing
    north.road.setRoadStringSet(&set);
    ASSERT_TRUE(north.road.prepareRoadStringIndex());
    const CRoadStringBuilder* index = north.road.getRoadStringIndex();
    ASSERT_NE(index, nullptr);
    // A range reaches over the elements before and after; where there is none, the element's own
    // length is used. The lone 20 m element at 100 to 120 gives 80 to 140. In the second string,
    // 10 to 30 extends by 10 back and 5 on, to 0 and 35, while the last element, 30 to 35, gives
    // 30 - 20 = 10 and 35 + 5 = 40.
    const std::vector<std::pair<double, double>> expected = {
        {80.0, 140.0}, {-10.0, 30.0}, {0.0, 35.0}, {10.0, 40.0}};
    const auto found = ranges(*index);
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(found[i].first, expected[i].first, 1e-9) << i;
        EXPECT_NEAR(found[i].second, expected[i].second, 1e-9) << i;
    }
    const auto& entries = index->getEntries();
    // Entry 0 belongs to the first string; entries 1 to 3 are the three elements of one piece and
    // share its number.
    EXPECT_NE(entries[0].pieceNumber, entries[1].pieceNumber);
    EXPECT_EQ(entries[1].pieceNumber, entries[3].pieceNumber);
    EXPECT_EQ(entries[1].string, set.getString(1));

    // A second request keeps the index.
    ASSERT_TRUE(north.road.prepareRoadStringIndex());
    EXPECT_EQ(north.road.getRoadStringIndex(), index);
}

TEST(CRoadStringBuilder, FailsWithoutStringsAndAcceptsAnEmptySet) {
    NorthRoad north;
    EXPECT_FALSE(north.road.prepareRoadStringIndex());
    EXPECT_EQ(north.road.getRoadStringIndex(), nullptr);

    HostStringSet empty;
    north.road.setRoadStringSet(&empty);
    // A set without strings is valid input: the index exists and has no entries.
    ASSERT_TRUE(north.road.prepareRoadStringIndex());
    EXPECT_TRUE(north.road.getRoadStringIndex()->getEntries().empty());

    CRoadBaseImpl planless;
    planless.setRoadStringSet(&empty);
    // A string set alone is not enough; the road has no plan to measure chainages along.
    EXPECT_FALSE(planless.prepareRoadStringIndex());
    EXPECT_EQ(planless.getRoadStringIndex(), nullptr);
}

TEST(CRoadStringIndexEntry, ContainsChainageWithinAMillimetre) {
    CRoadStringIndexEntry entry;
    entry.startChainage = 80.0;
    entry.endChainage = 140.0;
    // Half a millimetre beyond either end still counts as inside, 10 mm does not.
    const struct {
        double chainage;
        bool inside;
    } cases[] = {{79.9995, true}, {140.0005, true}, {100.0, true},
                 {79.99, false},  {140.01, false},  {80.0, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(entry.containsChainage(c.chainage), c.inside) << c.chainage;
    }
}

} // namespace
} // namespace zem_math
