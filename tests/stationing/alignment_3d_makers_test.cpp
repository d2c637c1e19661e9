/*
 * Builds CAlignment3DPolyLine from point records, from a plan and profile sampled at common
 * stations, by chord tolerance, and by a chainage walk that takes either records or a plan. The
 * tests compare the profile's stations with exact lists and pair plan and profile vertices by
 * index. Several tests make the same line twice, so they also check that nothing of the earlier
 * result survives.
 */
#include <zemmath/alignments/containers/horizontal_alignment.h>
#include <zemmath/alignments/containers/horizontal_and_vertical_alignment.h>
#include <zemmath/alignments/containers/vertical_alignment.h>
#include <zemmath/alignments/interfaces/horizontal_and_vertical_alignment_base.h>
#include <zemmath/alignments/vertical/vertical_element.h>
#include <zemmath/foundation/points/point_converter.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/stationing/sampling/alignment_3d_polyline.h>

#include <gtest/gtest.h>

#include "host_converter.h"
#include "slope_profiles.h"
#include <cmath>
#include <vector>

namespace zem_math {
namespace {

/// Straights along North from chainage `start`, ending at each of `ends` (metres north).
CAlntH straights(const std::vector<double>& ends, double start = 0.0) {
    // The ends are positions, not lengths: {100, 200} gives two lines of 100 m with a joint at
    // 100.
    CAlntH alignment;
    alignment.setStartChainage(start);
    alignment.setStartPoint(0.0, 0.0);
    for (const double end : ends) {
        EXPECT_TRUE(appendLineToPoint({end, 0.0}, alignment));
    }
    return alignment;
}

// Repeated stations are kept in order, since a pair of equal stations marks a change of height at
// one place.
std::vector<double> profileStations(const CAlignment3DPolyLine& line) {
    std::vector<double> stations;
    for (std::int32_t i = 0; i < line.getProfile().count(); ++i) {
        stations.push_back(line.getProfile().getVertex(i).chainage);
    }
    return stations;
}

TEST(CAlignment3DPolyLineMakers, RecordPointsAreBoundariesOfBothParts) {
    // The second and third records share a plan position 50 from the first (30, 40, 50 triangle),
    // so station 50 appears twice. Closing the figure returns over another 50 and ends at 100.
    const TAlntPointRecords records = {TAlntPointRecord(0, 0, TCoord3(0, 0, 10)),
                                       TAlntPointRecord(0, 0, TCoord3(30, 40, 12)),
                                       TAlntPointRecord(0, 0, TCoord3(30, 40, kNaN))};
    CAlignment3DPolyLine line;
    ASSERT_TRUE(line.makeFromPoints(records, true, DefaultPointConverter(), false));
    EXPECT_TRUE(line.isJointlySampled());
    EXPECT_EQ(profileStations(line), (std::vector<double>{0, 50, 50, 100}));
    ASSERT_EQ(line.getHorizontal().count(), 4);
    EXPECT_EQ(line.getHorizontal().getNumberOfBoundaries(), 3);
    EXPECT_EQ(line.getProfile().getNumberOfBoundaries(), 3);
    EXPECT_EQ(line.getProfile().getVertex(1).value, 12.0);
    // NaN never equals itself, so a missing height has to be tested with isnan.
    EXPECT_TRUE(std::isnan(line.getProfile().getVertex(2).value));
    EXPECT_EQ(line.getProfile().getVertex(3).value, 10.0) << "the closing point";

    const TAlntPointRecords unplaced = {TAlntPointRecord(0, 0, TCoord3(0, 0, 10)),
                                        TAlntPointRecord(0, 0, TCoord3(TCoord3::kMaskZ))};
    // The second record makes the call fail, but the vertex taken before it stays in the line.
    EXPECT_FALSE(line.makeFromPoints(unplaced, false, DefaultPointConverter(), false));
    EXPECT_EQ(line.getHorizontal().count(), 1);
    // A single record counts as success and leaves an empty line, which also removes the vertex
    // kept by the failed call.
    EXPECT_TRUE(line.makeFromPoints({records[0]}, false, DefaultPointConverter(), false));
    EXPECT_TRUE(line.isEmpty());
}

TEST(CAlignment3DPolyLineMakers, CommonStationsOfAStraightWithoutProfile) {
    const CAlntH plan = straights({100.0});
    CAlignment3DPolyLine line;
    // The profile may be null, and the heights are then NaN; a null plan makes the call fail, as
    // the last check shows.
    ASSERT_TRUE(line.makeConverted(&plan, nullptr, 0.01, 0.01, DefaultPointConverter()));
    EXPECT_EQ(profileStations(line), (std::vector<double>{0, 100}));
    EXPECT_EQ(line.getHorizontal().getNumberOfBoundaries(), 2);
    EXPECT_TRUE(std::isnan(line.getProfile().getVertex(0).value));
    EXPECT_FALSE(line.makeConverted(nullptr, nullptr, 0.01, 0.01, DefaultPointConverter()));
}

TEST(CAlignment3DPolyLineMakers, CommonStationsFollowTheProfile) {
    const CAlntH plan = straights({100.0, 200.0});
    // The profile starts at 20 and its grades are 50 and 100 long, so its joints fall at 20, 70
    // and 170. Merged with the plan's 0, 100 and 200 they give the six stations below.
    const CAlntV profile = test::makeGrades(20.0, 10.0, {{50.0, 2.0}, {100.0, -1.0}});
    CAlignment3DPolyLine line;
    ASSERT_TRUE(line.makeConverted(&plan, &profile, 0.01, 0.01, DefaultPointConverter()));
    EXPECT_EQ(profileStations(line), (std::vector<double>{0, 20, 70, 100, 170, 200}));
    for (std::int32_t i = 0; i < line.getProfile().count(); ++i) {
        const StationAndValue value = line.getProfile().getVertex(i);
        double expected = 0.0;
        // Stations 0 and 200 lie outside the profile's range of 20 to 170, so the expected height
        // must be extrapolated.
        ASSERT_TRUE(profile.getHeightAtChainageExtrapolated(value.chainage, expected));
        EXPECT_NEAR(value.value, expected, 1e-9) << value.chainage;
        // The plan runs straight north from zero, so x equals the chainage, and index i must mean
        // the same station in both parts.
        EXPECT_NEAR(line.getHorizontal().getVertex(i).point.x, value.chainage, 1e-9);
    }
    EXPECT_TRUE(line.getProfile().isBoundaryIndex(1)) << "the profile's start";
    EXPECT_TRUE(line.getProfile().isBoundaryIndex(2)) << "its joint";
    EXPECT_TRUE(line.getHorizontal().isBoundaryIndex(3)) << "the plan's joint";
}

TEST(CAlignment3DPolyLineMakers, AVerticalJointJustAfterAPlanJointMovesTheHeights) {
    // The vertical joint lies 0.7 mm beyond the plan joint, inside the last millimetre of the
    // grade, where the grade itself gives no further step.
    const CAlntH plan = straights({100.0, 200.0, 300.0});
    // The second grade ends at 100.0007 + 199.9993 = 300, level with the end of the plan.
    const CAlntV profile = test::makeGrades(0.0, 50.0, {{100.0007, 2.0}, {199.9993, -3.0}});
    CAlignment3DPolyLine line;
    ASSERT_TRUE(line.makeConverted(&plan, &profile, 0.01, 0.01, DefaultPointConverter()));
    // A height left at its value for station 100 would be off by 0.7 mm of grade, which the 1e-9
    // limit detects here and at the later stations.
    for (const double station : {100.0007, 200.0, 300.0}) {
        double expected = 0.0;
        double actual = 0.0;
        ASSERT_TRUE(profile.getHeightAtChainage(station, expected));
        ASSERT_TRUE(line.getProfile().getHeightAtStation(station, actual, 0)) << station;
        EXPECT_NEAR(actual, expected, 1e-9) << station;
    }
}

TEST(CAlignment3DPolyLineMakers, AHeightStepGivesBothHeights) {
    const CAlntH plan = straights({100.0});
    CAlntV profile;
    profile.setStartHeight(10.0);
    ASSERT_TRUE(profile.appendElement(CVerticalElement(10.0, 0.0, 50.0, 0.0)));
    CVerticalElement step;
    // Both points lie at chainage 50, so this element has no length and only lifts the height from
    // 10 to 12.
    step.setFromTwoPoints(50.0, 10.0, 50.0, 12.0);
    ASSERT_TRUE(profile.appendElement(step));
    ASSERT_TRUE(profile.appendElement(CVerticalElement(12.0, 50.0, 50.0, 0.0)));
    CAlignment3DPolyLine line;
    ASSERT_TRUE(line.makeConverted(&plan, &profile, 0.01, 0.01, DefaultPointConverter()));
    EXPECT_EQ(profileStations(line), (std::vector<double>{0, 50, 50, 100}));
    // The order matters: the height before the step comes first, then the height after it.
    EXPECT_EQ(line.getProfile().getVertex(1).value, 10.0);
    EXPECT_EQ(line.getProfile().getVertex(2).value, 12.0);
}

TEST(CAlignment3DPolyLineMakers, ARefusedPointEndsTheWalk) {
    const CAlntH plan = straights({100.0, 200.0});
    CAlignment3DPolyLine line;
    // The plan would give stations 0, 100 and 200. The last is refused, so the call returns false,
    // while the vertices already taken remain in both parts.
    EXPECT_FALSE(line.makeConverted(&plan, nullptr, 0.01, 0.01, test::RefusingNorthOf(150.0)));
    EXPECT_EQ(profileStations(line), (std::vector<double>{0, 100}));
    EXPECT_EQ(line.getHorizontal().count(), 2);
}

/// A host's alignment over members it borrows.
class BorrowedAlignment : public CHorzAndVertAlntBase {
public:
    CHorzAlntBase* getHorzAlnt() const override { return plan; }
    CVertAlntBase* getVertAlnt() const override { return heights; }
    double getStartChainage() const override { return 0.0; }
    // Both pointers are null until a test sets them, and the test keeps ownership, so the members
    // must outlive their use through the host.
    CHorzAlntBase* plan = nullptr;
    CVertAlntBase* heights = nullptr;
};

TEST(CAlignment3DPolyLineMakers, ChordSamplingApartClearsSamplingTogether) {
    CAlntH plan = straights({100.0});
    CAlntV profile = test::makeGrades(0.0, 10.0, {{100.0, 1.0}});
    BorrowedAlignment host;
    host.plan = &plan;
    host.heights = &profile;

    CAlignment3DPolyLine line;
    // Sampling together first sets the flag, so the later check proves that the second make clears
    // it.
    ASSERT_TRUE(line.makeConverted(&plan, &profile, 0.01, 0.01, DefaultPointConverter()));
    ASSERT_TRUE(line.isJointlySampled());
    ASSERT_TRUE(line.makeByChordTolerance(host, 0.01, 0.0));
    EXPECT_FALSE(line.isJointlySampled());
    // One straight grade needs just its two ends, even with a vertical tolerance of zero.
    EXPECT_EQ(line.getProfile().count(), 2);

    const CAlntH empty;
    // The interface hands out non-const pointers, hence the cast; the object itself is const, so
    // nothing may write through it.
    host.plan = const_cast<CAlntH*>(&empty);
    EXPECT_FALSE(line.makeByChordTolerance(host, 0.01, 0.01));
    EXPECT_TRUE(line.isEmpty()) << "no profile is left from the earlier make";

    // A combined alignment with nothing set is refused in the same way and leaves the line empty.
    CHorzAndVertAlnt combined;
    EXPECT_FALSE(line.makeByChordTolerance(combined, 0.01, 0.01));
    EXPECT_TRUE(line.isEmpty());
}

TEST(CAlignment3DPolyLineMakers, ChainageWalkTakesPlainRecordsAsPoints) {
    const CAlntH plan = straights({100.0});
    const TAlntPointRecords plain = {TAlntPointRecord(0, 0, TCoord3(0, 0, 1)),
                                     TAlntPointRecord(0, 0, TCoord3(0, 30, 2))};
    CAlignment3DPolyLine line;
    // With no codes the records themselves are the points, 30 apart, although a plan 100 long is
    // also passed.
    ASSERT_TRUE(line.chainageWalk(plain, &plan, nullptr, 0.01, 0.01, DefaultPointConverter()));
    EXPECT_EQ(profileStations(line), (std::vector<double>{0, 30}));

    TAlntPointRecords coded = plain;
    // One coded record is enough to switch the source: the end station becomes the plan's 100
    // instead of the records' 30.
    coded[1].code1 = TAlntPointRecord::kCodeCurveEnd;
    ASSERT_TRUE(line.chainageWalk(coded, &plan, nullptr, 0.01, 0.01, DefaultPointConverter()));
    EXPECT_EQ(profileStations(line), (std::vector<double>{0, 100})) << "sampled from the plan";
}

} // namespace
} // namespace zem_math
