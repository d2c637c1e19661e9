/*
 * Checks an alignment that pairs a plan with a height profile, along with a base class that
 * forwards queries to a borrowed plan and profile, and a sequence that lists plan elements. The
 * alignment is its own plan by inheritance, while its profile is reached through getVertAlnt(). A
 * query at a chainage goes to both parts and merges what they answer, and a start set on the
 * alignment reaches the profile as well. Straight grades are in percent, so a height is the start
 * height plus distance * grade / 100.
 */
#include <zemmath/alignments/containers/element_sequence_impl.h>
#include <zemmath/alignments/containers/horizontal_and_vertical_alignment.h>
#include <zemmath/alignments/horizontal/straight_element.h>
#include <zemmath/alignments/interfaces/horizontal_and_vertical_alignment_base.h>
#include <zemmath/alignments/vertical/two_part_vertical_element.h>
#include <zemmath/alignments/vertical/vertical_element.h>

#include <tests/alignments/horizontal/road_fixture.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>

namespace zem_math {
namespace {

using test::straight;

TEST(HorizontalAndVerticalAlignment, StartsEmptyAtTheOrigin) {
    const CHorzAndVertAlnt alignment;
    EXPECT_EQ(alignment.getChordLength(), 100.0);
    EXPECT_TRUE(alignment.isEmpty());
    TCoord3 start;
    alignment.getStartCoord(start);
    EXPECT_TRUE(start.is3DValid());
    EXPECT_EQ(start.X(), 0.0);
    EXPECT_EQ(start.getZ(), 0.0);
    TCoord3 end(1.0, 2.0, 3.0);
    // With no elements there is no end: the call returns false and leaves its output alone, so X
    // is still 1.0.
    EXPECT_FALSE(alignment.getEndCoord(end));
    EXPECT_EQ(end.X(), 1.0);
}

TEST(HorizontalAndVerticalAlignment, PointsCarryWhatEachPartCouldGive) {
    CHorzAndVertAlnt alignment;
    alignment.setStartPoint(100.0, 200.0, 50.0);
    ASSERT_TRUE(alignment.appendElement(straight(100.0)));
    ASSERT_TRUE(alignment.appendVertElement(CVerticalElement(50.0, 0.0, 300.0, 2.0)));
    TCoord3 point;
    // Both parts cover chainage 50: X = 100 + 50, and Z = 50 + 50 * 2 / 100 = 51.
    ASSERT_TRUE(alignment.getPoint3DAtChainage(50.0, point, nullptr, nullptr));
    EXPECT_TRUE(point.is3DValid());
    EXPECT_NEAR(point.X(), 150.0, 1e-12);
    EXPECT_NEAR(point.getZ(), 51.0, 1e-12);
    // The plan ends at 100 but the profile runs to 300, so here only the height is set: 50 + 200 *
    // 2 / 100 = 54. One answering part is enough for true, so a caller must test the validity of
    // each part of the point. At 400 neither answers and the call fails.
    ASSERT_TRUE(alignment.getPoint3DAtChainage(200.0, point, nullptr, nullptr));
    EXPECT_FALSE(point.isHorzValid());
    EXPECT_TRUE(point.isZValid());
    EXPECT_NEAR(point.getZ(), 54.0, 1e-12);
    EXPECT_FALSE(alignment.getPoint3DAtChainage(400.0, point, nullptr, nullptr));

    TCoord3 end;
    // Each part gives its own end, not one shared chainage: X comes from the plan at 100, Z from
    // the profile at 300.
    ASSERT_TRUE(alignment.getEndCoord(end));
    EXPECT_NEAR(end.X(), 200.0, 1e-12);
    EXPECT_NEAR(end.getZ(), 56.0, 1e-12);

    // Plan and profile shift together, so chainage 1050 now gives the height that 50 gave before.
    alignment.setStartChainage(1000.0);
    ASSERT_TRUE(alignment.getPoint3DAtChainage(1050.0, point, nullptr, nullptr));
    EXPECT_TRUE(point.is3DValid());
    EXPECT_NEAR(point.getZ(), 51.0, 1e-12);
}

TEST(HorizontalAndVerticalAlignment, StartSettersChangeOnlyWhatTheyName) {
    // A road at 250 m on a profile of PVIs, as a host builds it: the PVIs carry the start.
    CHorzAndVertAlnt alignment;
    ASSERT_TRUE(alignment.appendElement(straight(500.0)));
    for (const auto& [chainage, height] :
         {std::pair{1000.0, 250.0}, std::pair{1200.0, 254.0}, std::pair{1400.0, 250.0}}) {
        CVerticalLSElement pvi;
        // Only the middle PVI has a curve, 100 m long and so from 1150 to 1250; the outer two are
        // the profile's ends.
        pvi.setData(CVerticalElementData(chainage, height, chainage == 1200.0 ? 100.0 : 0.0),
                    false);
        ASSERT_TRUE(alignment.appendVertElement(pvi));
    }
    // NaN equals nothing, itself included, so a height that is not answered fails every EXPECT_EQ
    // below.
    const auto heightAt = [&alignment](double chainage) {
        double height = std::nan("");
        return alignment.getHeightCodeAtChainage(chainage, height, nullptr) ? height : std::nan("");
    };
    // The curve runs below its PVI: grades of +2 % and -2 % over 100 m take 100 * 4 / 800 = 0.5 m
    // off 254, giving 253.5. Later checks compare exactly, so a rebuilt profile must reproduce
    // this value to the last bit.
    const double atPvi = heightAt(1200.0);

    alignment.setStartPoint(5400000.0, 500000.0);
    EXPECT_EQ(alignment.getStartHeight(), 250.0) << "two values move only the plan";
    EXPECT_EQ(heightAt(1200.0), atPvi);
    static_cast<CAlntH&>(alignment).setStartPoint(5400010.0, 500010.0);
    EXPECT_EQ(alignment.getStartHeight(), 250.0) << "also through the plan's interface";
    EXPECT_EQ(alignment.getStartNorth(), 5400010.0);

    // Setting the height the start already has must leave the whole profile as it was.
    alignment.getVertAlnt()->setStartHeight(250.0);
    EXPECT_EQ(alignment.getVertAlnt()->getStartChainage(), 1000.0)
        << "the start height keeps the start chainage";
    EXPECT_EQ(heightAt(1200.0), atPvi);

    // Only the first PVI moves, so the grade towards 1200 drops from 4 / 200 = 2 % to 4 / 300,
    // about 1.33 %. Setting 1000 again must bring the earlier heights back exactly.
    alignment.setStartChainage(900.0);
    EXPECT_EQ(alignment.getStartHeight(), 250.0) << "the start chainage keeps the start height";
    EXPECT_EQ(alignment.getVertAlnt()->getStartChainage(), 900.0);
    EXPECT_DOUBLE_EQ(heightAt(1400.0), 250.0) << "the later PVIs stay";
    alignment.setStartChainage(1000.0);
    EXPECT_EQ(heightAt(1200.0), atPvi);

    alignment.getVertAlnt()->setStartHeight(251.0);
    EXPECT_EQ(alignment.getVertAlnt()->getStartChainage(), 1000.0)
        << "the start height keeps the start chainage";
    EXPECT_EQ(heightAt(1000.0), 251.0);

    // Only the three-value form sets the height, and a frozen profile takes it when placed.
    alignment.setStartPoint(5400000.0, 500000.0, 249.0);
    EXPECT_EQ(heightAt(1000.0), 249.0);
    alignment.getVertAlnt()->markFrozen();
    alignment.getVertAlnt()->setStartHeight(248.0);
    alignment.getVertAlnt()->recalculate();
    EXPECT_EQ(heightAt(1000.0), 248.0);
    EXPECT_EQ(alignment.getVertAlnt()->getStartChainage(), 1000.0);

    // Two starts set while frozen, in either order, both take effect.
    CAlntV& profile = *alignment.getVertAlnt();
    // Neither setter may drop the value the other has left pending: taking the missing half from
    // the old start would bring back chainage 1000 or height 248 here.
    profile.markFrozen();
    profile.setStartChainage(950.0);
    profile.setStartHeight(247.0);
    profile.recalculate();
    EXPECT_EQ(profile.getStartChainage(), 950.0);
    EXPECT_EQ(profile.getStartHeight(), 247.0);
    profile.markFrozen();
    profile.setStartHeight(246.0);
    profile.setStartChainage(1000.0);
    profile.recalculate();
    EXPECT_EQ(profile.getStartChainage(), 1000.0);
    EXPECT_EQ(profile.getStartHeight(), 246.0);
    EXPECT_DOUBLE_EQ(heightAt(1400.0), 250.0) << "the later PVIs stay";
}

TEST(HorizontalAndVerticalAlignment, AWallPairsAPlanPointWithAHeightStep) {
    CHorzAndVertAlnt wall;
    wall.setStartPoint(3.0, 4.0, 5.0);
    CAlntHeSegment point;
    // A segment without length; appending it places it at the wall's start, 3, 4.
    point.setFromTwoPoints({0.0, 0.0}, {0.0, 0.0});
    ASSERT_TRUE(wall.appendElement(point));
    CVerticalElement step;
    // Both ends lie at chainage 0, so the element has no run and only rises from 5 to 7.
    step.setFromTwoPoints(0.0, 5.0, 0.0, 7.0);
    ASSERT_TRUE(wall.appendVertElement(step));
    TCoord3 lower;
    TCoord3 upper;
    ASSERT_TRUE(wall.getVertStepPoints(0, lower, upper));
    EXPECT_EQ(lower.X(), 3.0);
    EXPECT_EQ(lower.Y(), 4.0);
    EXPECT_EQ(lower.getZ(), 5.0);
    EXPECT_EQ(upper.getZ(), 7.0);
    // With a second element the profile is no longer a single step, so the query fails. It also
    // invalidates the plan coordinates that the earlier call put in `lower`, whereas getEndCoord
    // leaves its output untouched on failure.
    ASSERT_TRUE(wall.appendVertElement(CVerticalElement(7.0, 0.0, 10.0, 1.0)));
    EXPECT_FALSE(wall.getVertStepPoints(0, lower, upper));
    EXPECT_FALSE(lower.isHorzValid());
}

TEST(HorizontalAndVerticalAlignment, CopiesAndClearing) {
    CHorzAndVertAlnt alignment;
    ASSERT_TRUE(alignment.appendElement(straight(10.0)));
    ASSERT_TRUE(alignment.appendVertElement(CVerticalElement(0.0, 0.0, 10.0, 1.0)));
    alignment.setChordLength(20.0);
    const CHorzAndVertAlnt copy(alignment);
    EXPECT_EQ(copy.getChordLength(), 20.0);
    EXPECT_EQ(copy.getVertElementCount(), 1U);
    const CHorzAndVertAlnt& self = alignment;
    // Self-assignment must not clear the elements before copying them.
    alignment = self;
    EXPECT_EQ(alignment.getVertElementCount(), 1U);
    EXPECT_EQ(alignment.getNumberOfElements(), 1U);

    double length = 0.0;
    // The length is asked for before the removal, so that a remembered 10 would show up in the
    // second query. An empty profile still answers, with 0.
    ASSERT_TRUE(alignment.getVertAlnt()->getHLengthInM(length));
    alignment.removeAllVertElements();
    ASSERT_TRUE(alignment.getVertAlnt()->getHLengthInM(length));
    EXPECT_EQ(length, 0.0);
    alignment.removeAllElements();
    EXPECT_TRUE(alignment.isEmpty());
}

/// A road-like host object over members it borrows.
class BorrowedAlignment : public CHorzAndVertAlntBase {
public:
    // Both pointers are borrowed and may be null; they must stay valid for as long as calls go
    // through this object.
    CHorzAlntBase* getHorzAlnt() const override { return plan; }
    CVertAlntBase* getVertAlnt() const override { return profile; }
    double getStartChainage() const override {
        return plan != nullptr ? plan->getStartChainage() : 0.0;
    }
    CHorzAlntBase* plan = nullptr;
    CVertAlntBase* profile = nullptr;
};

TEST(HorizontalAndVerticalAlignmentBase, ForwardsToItsMembers) {
    BorrowedAlignment borrowed;
    double value = 0.0;
    // Without members, queries that need one return false, and plain getters return zero. The
    // start chainage is 0 as well, so distance 12.5 is chainage 12.5.
    EXPECT_FALSE(borrowed.getEndChainage(value));
    EXPECT_FALSE(borrowed.getAzimuthAtChainage(0.0, value));
    EXPECT_EQ(borrowed.getStartNorth(), 0.0);
    EXPECT_EQ(borrowed.distanceToChainage(12.5), 12.5);
    EXPECT_EQ(borrowed.getHorzElementCount(), 0U);

    CHorzAndVertAlnt owner;
    owner.setStartPoint(0.0, 0.0, 10.0); // the profile's start places its first element
    owner.setStartChainage(100.0);
    ASSERT_TRUE(owner.appendElement(straight(50.0)));
    ASSERT_TRUE(owner.appendVertElement(CVerticalElement(10.0, 100.0, 80.0, 1.0)));
    // The owner itself serves as the plan, since it inherits that interface.
    borrowed.plan = &owner;
    borrowed.profile = owner.getVertAlnt();
    ASSERT_TRUE(borrowed.getEndChainage(value));
    EXPECT_EQ(value, 150.0);
    // This is the plan's length; the profile is 80 long.
    ASSERT_TRUE(borrowed.getHLengthInM(value));
    EXPECT_EQ(value, 50.0);
    // 10 + (140 - 100) * 1 / 100 = 10.4. The profile covers 100 to 180, so 190 has no height.
    ASSERT_TRUE(borrowed.getHeightCodeAtChainage(140.0, value));
    EXPECT_NEAR(value, 10.4, 1e-12);
    EXPECT_FALSE(borrowed.getHeightCodeAtChainage(190.0, value));
    EXPECT_NE(borrowed.getHorzElement(0), nullptr);
    EXPECT_NE(borrowed.getLastVertElementTyped(), nullptr);
    EXPECT_EQ(borrowed.getVertElementAt(1), nullptr);
}

/// A host sequence that counts what its elements tell it.
class CountingSequence : public CHalElementsSequenceImpl {
public:
    // Runs during the element's destruction, so the pointer serves only to find the entry to drop.
    void onElementDestroyed(CHorzAlntElemBase* element) override {
        ++told;
        removeElement(element);
    }
    int told = 0;
};

TEST(ElementSequence, ElementsTellTheirSequenceWhenDestroyed) {
    CountingSequence sequence;
    auto element = std::make_unique<CAlntHeSegment>(straight(5.0));
    // The owner is the sequence the element's destructor will tell, so it must outlive the
    // element. Adding to a sequence only lists the pointer, and a repeated add is ignored.
    element->setOwner(&sequence);
    sequence.addElement(element.get());
    sequence.addElement(element.get());
    EXPECT_EQ(sequence.getElements().size(), 1U);

    CountingSequence same;
    same.addElement(element.get());
    EXPECT_TRUE(sequence.isEqual(&same));
    // Equality covers the sequence's own owner number as well as its elements.
    same.setOwner(4);
    EXPECT_FALSE(sequence.isEqual(&same));
    EXPECT_FALSE(sequence.isEqual(nullptr));

    element.reset();
    // Told once, although the element was added twice.
    EXPECT_EQ(sequence.told, 1);
    EXPECT_TRUE(sequence.getElements().empty());
}

} // namespace
} // namespace zem_math
