/*
 * Tests a road cross-section, a chain of points ordered by offset, and its two sides, which
 * continue outward from a hinge on cut and fill slopes. The tests build a concrete section and
 * points whose answers are plain stored values, so expected results can be worked out by hand.
 * Points are created on the heap, linked by addPointRight or addPointLeft, and then read through
 * neighbour, interpolation, feature and plan queries. A side takes its hinge from the outermost
 * point unless override values replace it. Plan queries go through a frame that the section
 * computes once and keeps until invalidateCache.
 */
#include <zemmath/road/sections/cross_section.h>
#include <zemmath/road/sections/cross_section_side.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zem_math {
namespace {

// A point that keeps its values in plain fields. The feature code is the offset cut to an integer,
// so a point at 4 is found under code 4 without storing one. The feature azimuth is 90, the same
// direction the section looks in, which fixes the side that getPlanPoint steps to.
struct Point : CRoadCrossSectPoint {
    Point(CRoadCrossSection* owner, double atOffset, double atElevation, const wchar_t* name = L"")
        : CRoadCrossSectPoint(owner), offset(atOffset), elevation(atElevation), feature(name) {}
    double getOffset() const override { return offset; }
    double getElevation() const override { return elevation; }
    void setOffset(const C2DPoint&, double newOffset) override { offset = newOffset; }
    void setElevation(double newElevation) override { elevation = newElevation; }
    std::int32_t getFeatureCode() const override { return static_cast<std::int32_t>(offset); }
    zem_utils::String getFeatureName() const override { return feature; }
    CPlaneAngle getFeatureAzimuth() const override { return CPlaneAngle(90.0); }

    double offset;
    double elevation;
    zem_utils::String feature;
};

/// A section at (100, 200) looking east.
struct Section : CRoadCrossSection {
    // Points must be given in rising offset, since each one goes in at the right end of the chain
    // and nothing here sorts them. They are made in the body, after the base and both sides exist,
    // because each takes the section as its owner.
    explicit Section(std::vector<std::pair<double, double>> points = {})
        : CRoadCrossSection(10.0), left(this, false), right(this, true) {
        for (const auto& [offset, elevation] : points) {
            addPointRight(new Point(this, offset, elevation));
        }
    }
    CRoadCrossSectionSide& getLeftSide() override { return left; }
    const CRoadCrossSectionSide& getLeftSide() const override { return left; }
    CRoadCrossSectionSide& getRightSide() override { return right; }
    const CRoadCrossSectionSide& getRightSide() const override { return right; }
    void getDirection(CPlaneAngle& direction) const override {
        // Counts the calls so that a test can tell a computed frame from a kept one; the counter
        // is mutable because this method is const.
        ++directionCalls;
        direction = CPlaneAngle(90.0);
    }
    void getBasePoint(C2DPoint& point, bool& outside) const override {
        point = {100.0, 200.0};
        outside = false;
    }

    CRoadCrossSectionSide left;
    CRoadCrossSectionSide right;
    mutable int directionCalls = 0;
};

// Lists the offsets from left to right by following right neighbours until null, so a wrong link
// shows up as a wrong sequence. An empty section gives an empty vector.
std::vector<double> offsets(const CRoadCrossSection& section) {
    std::vector<double> result;
    for (const CRoadCrossSectPoint* p = section.getLeftPoint(); p != nullptr;
         p = p->getRightPoint()) {
        result.push_back(p->getOffset());
    }
    return result;
}

TEST(CRoadCrossSection, AnEmptySectionAnswersNothing) {
    const Section empty;
    double elevation = 0.0;
    EXPECT_EQ(empty.getLeftPointOf(0.0), nullptr);
    EXPECT_EQ(empty.getRightPointOf(0.0), nullptr);
    EXPECT_EQ(empty.findCentrePoint(), nullptr);
    EXPECT_EQ(empty.getPoint(0), nullptr);
    EXPECT_EQ(empty.findFeature(L"", 0.0), nullptr);
    EXPECT_FALSE(empty.getElevationAtOffset(0.0, elevation));
    double hinge = 0.0;
    EXPECT_FALSE(empty.getRightSide().getHingeOffset(hinge));
}

TEST(CRoadCrossSection, InterpolatesAndExtendsOnlyToTheRight) {
    const Section section({{-4.0, 100.0}, {0.0, 101.0}, {6.0, 98.0}});
    double elevation = 0.0;
    double slope = 7.0;
    // -2 lies between (-4, 100) and (0, 101): the slope is 1 / 4 = 0.25 and the elevation 100 + 2
    // * 0.25 = 100.5.
    EXPECT_TRUE(section.getElevationAtOffset(-2.0, elevation, &slope));
    EXPECT_DOUBLE_EQ(elevation, 100.5);
    EXPECT_DOUBLE_EQ(slope, 0.25);
    // Past the last point the last segment is extended: its slope is (98 - 101) / 6 = -0.5, so 8
    // gives 98 - 2 * 0.5 = 97. The reported slope is 0 all the same, so it does not describe the
    // extension.
    EXPECT_TRUE(section.getElevationAtOffset(8.0, elevation, &slope));
    EXPECT_DOUBLE_EQ(elevation, 97.0);
    EXPECT_EQ(slope, 0.0) << "no segment to the right of the last point";
    // To the left of the first point there is no extension, not even by 0.0001.
    EXPECT_FALSE(section.getElevationAtOffset(-4.0001, elevation));

    // A point at the very offset asked for counts as the left one; the right one lies strictly
    // beyond it. Outside the section the nearer end point answers: -9 finds -4 on its right, and 9
    // finds 6 on its left.
    EXPECT_EQ(section.getLeftPointOf(0.0)->getOffset(), 0.0);
    EXPECT_EQ(section.getRightPointOf(0.0)->getOffset(), 6.0);
    EXPECT_EQ(section.getRightPointOf(-9.0)->getOffset(), -4.0);
    EXPECT_EQ(section.getLeftPointOf(9.0)->getOffset(), 6.0);

    EXPECT_TRUE(section.getElevationAtOffsetInside(-3.0, 0.0, elevation, &slope));
    EXPECT_DOUBLE_EQ(slope, -0.25) << "given going outward on the left";
    // Unlike getElevationAtOffset, which answers at 8, the inside query refuses an offset beyond
    // the last point at 6.
    EXPECT_FALSE(section.getElevationAtOffsetInside(6.5, 0.0, elevation, &slope));
}

TEST(CRoadCrossSection, SlopesAtVerticalStepsAndLonePoints) {
    const Section step({{1.0, 10.0}, {1.0, 12.0}});
    const CRoadCrossSectPoint* low = step.getLeftPoint();
    const CRoadCrossSectPoint* high = step.getRightPoint();
    // Both points have offset 1, so rise over run would divide by zero. A large finite slope takes
    // its place, with the sign of the elevation change: up from 10 to 12 is positive, down is
    // negative.
    EXPECT_EQ(low->getSlopeTo(*high), 1000000.0);
    EXPECT_EQ(high->getSlopeTo(*low), -1000000.0);
    EXPECT_EQ(high->getSlopeToNext(), 1000000.0) << "at the right end, from the left neighbour";

    const Section lone({{3.0, 100.0}});
    const CRoadCrossSectPoint* only = lone.getLeftPoint();
    // With no neighbour there is no segment to take a slope from: slopes are 0 and the elevation
    // stays level at 100 however far out the offset is.
    EXPECT_EQ(only->getSlopeToNext(), 0.0);
    EXPECT_EQ(only->getSlopeBackward(), 0.0);
    EXPECT_EQ(only->getElevationAtOffsetRight(50.0), 100.0);
    // The pair is swapped against the usual reading: x holds the elevation and y the offset.
    EXPECT_EQ(only->getOffsetElevation(), C2DPoint(100.0, 3.0));
    double elevation = 0.0;
    double slope = 5.0;
    EXPECT_TRUE(lone.getElevationAtOffset(3.0, elevation, &slope));
    EXPECT_EQ(slope, 0.0);
}

TEST(CRoadCrossSection, CentreAndStepsFromIt) {
    // The temporary section lives to the end of the full expression, so its point still exists
    // when the offset is read. No point needs to sit exactly at 0: in the second section -2, the
    // closest to 0, becomes the centre.
    EXPECT_EQ(Section({{-5, 0}, {0.0004, 0}, {7, 0}}).findCentrePoint()->getOffset(), 0.0004);
    EXPECT_EQ(Section({{-5, 0}, {-2, 0}, {7, 0}}).findCentrePoint()->getOffset(), -2.0);

    const Section section({{-6, 0}, {-3, 0}, {0, 0}, {3, 0}});
    const CRoadCrossSectPoint* farLeft = section.getLeftPoint();
    // The centre has index 0 and steps are negative to the left, so offsets -6, -3, 0, 3 have
    // indexes -2, -1, 0, 1. getPoint is the inverse and gives null past an end.
    EXPECT_EQ(farLeft->getRightPoint()->getIndexFromCentre(), -1);
    EXPECT_EQ(farLeft->getIndexFromCentre(), -2);
    EXPECT_EQ(section.getRightPoint()->getIndexFromCentre(), 1);
    EXPECT_EQ(section.getPoint(-2), farLeft);
    EXPECT_EQ(section.getPoint(2), nullptr);
}

TEST(CRoadCrossSection, FindsFeaturesOnTheSameSide) {
    Section section;
    section.addPointRight(new Point(&section, -4, 0, L"kerb"));
    section.addPointRight(new Point(&section, 0, 0, L"centre"));
    section.addPointRight(new Point(&section, 4, 0, L"kerb"));
    section.addPointRight(new Point(&section, 9, 0, L"kerb"));
    // The offset given picks the side and then the nearest match: from 8 the kerb at 9 is 1 away
    // and the one at 4 is 4 away. The point at 0 belongs to both sides, so it is also found from
    // -3.
    EXPECT_EQ(section.findFeature(L"kerb", -1.0)->getOffset(), -4.0);
    EXPECT_EQ(section.findFeature(L"kerb", 8.0)->getOffset(), 9.0);
    EXPECT_EQ(section.findFeature(L"kerb", 0.0)->getOffset(), -4.0) << "both sides; leftmost tie";
    EXPECT_EQ(section.findFeature(L"centre", -3.0)->getOffset(), 0.0);
    EXPECT_EQ(section.findFeature(L"verge", 1.0), nullptr);
    EXPECT_EQ(section.findPointByCode(4)->getOffset(), 4.0);
}

TEST(CRoadCrossSection, PlanPositionsUseTheCachedFrame) {
    Section section({{-2, 0}, {3, 0}});
    // Plan x grows to the north, so with the base at (100, 200) a point 3 to the right lies at x =
    // 100 - 3 = 97.
    const C2DPoint right = section.getRightPoint()->getPlanPosition();
    EXPECT_NEAR(right.x, 97.0, 1e-12) << "looking east, the right is south";
    EXPECT_NEAR(right.y, 200.0, 1e-12);
    (void)section.getLeftPoint()->getPlanPosition();
    // Two positions were asked for, but the direction was computed only once.
    EXPECT_EQ(section.directionCalls, 1);
    const C2DPoint beside = section.getRightPoint()->getPlanPoint(1.0, true);
    EXPECT_NEAR(beside.x, 96.0, 1e-12) << "right of a feature running east";
    section.invalidateCache();
    (void)section.getPerpendicularVector();
    // The second call comes from the invalidation alone; getPlanPoint in between added none.
    EXPECT_EQ(section.directionCalls, 2);
}

TEST(CRoadCrossSection, PointQueriesTowardsEitherNeighbour) {
    Section section({{-4.0, 100.0}, {0.0, 101.0}, {6.0, 98.0}});
    const CRoadCrossSectPoint* centre = section.getLeftPoint()->getRightPoint();
    // The centre lies between segments of slope 0.25 and -0.5, and the method name says which one
    // is used, not where the offset is. At -2 the left one gives 101 - 0.5 = 100.5, and the right
    // one, extended backwards, 101 + 1 = 102.
    EXPECT_DOUBLE_EQ(centre->getElevationAtOffsetLeft(-2.0), 100.5);
    EXPECT_DOUBLE_EQ(centre->getElevationAtOffsetRight(-2.0), 102.0)
        << "the right segment extended";
    EXPECT_DOUBLE_EQ(section.getLeftPoint()->getElevationAtOffsetLeft(-2.0), 100.5)
        << "the left end falls back on its right neighbour";
    // Solves the segment's line for the offset: (99.5 - 101) / -0.5 = 3. The line is not cut at
    // its ends, so 95 on the left segment gives (95 - 101) / 0.25 = -24, far beyond the point at
    // -4.
    EXPECT_DOUBLE_EQ(centre->calcOffsetAtElevation(99.5, *section.getRightPoint()), 3.0);
    EXPECT_DOUBLE_EQ(centre->calcOffsetAtElevation(95.0, *section.getLeftPoint()), -24.0);
    const Section level({{-4.0, 100.0}, {4.0, 100.0}});
    EXPECT_EQ(level.getLeftPoint()->calcOffsetAtElevation(101.0, *level.getRightPoint()), -4.0)
        << "a level segment reaches no other elevation";

    // Looking east from (100, 200) the right is south; a relative position goes back to the left.
    const C2DPoint back = section.getRightPoint()->getRelativePosition(1.0);
    // The last point is at x = 100 - 6 = 94, and one unit back to the left makes 95.
    EXPECT_NEAR(back.x, 95.0, 1e-12);
    EXPECT_NEAR(back.y, 200.0, 1e-12);
    // South may come back as 180 or -180 degrees, so only the size is compared.
    EXPECT_NEAR(std::abs(section.getPerpendicularDirection().getDegrees()), 180.0, 1e-12);

    // Null stands for a place outside the chain: going right from it enters at the left end, going
    // left at the right end. Stepping past an end gives null again.
    EXPECT_EQ(section.getNeighbourPoint(nullptr, true), section.getLeftPoint());
    EXPECT_EQ(section.getNeighbourPoint(nullptr, false), section.getRightPoint());
    EXPECT_EQ(section.getNeighbourPoint(centre, true), section.getRightPoint());
    EXPECT_EQ(section.getNeighbourPoint(centre, false), section.getLeftPoint());
    EXPECT_EQ(section.getNeighbourPoint(section.getRightPoint(), true), nullptr);
}

TEST(CRoadCrossSection, PointsUnlinkThemselvesAndCopiesUnlinkNothing) {
    Section section({{-1, 0}, {0, 0}, {1, 0}});
    CRoadCrossSectPoint* middle = section.getLeftPoint()->getRightPoint();
    { const Point copy(*static_cast<Point*>(middle)); }
    // The copy is already destroyed here. Had it taken over the links of the original, its
    // destructor would have cut the middle point out of the chain.
    EXPECT_EQ(offsets(section), (std::vector<double>{-1, 0, 1}));
    // Deleting a point joins its neighbours to each other, and deleting an end moves that end, so
    // the section is never left holding the deleted point.
    delete middle;
    EXPECT_EQ(offsets(section), (std::vector<double>{-1, 1}));
    delete section.getLeftPoint();
    delete section.getRightPoint();
    EXPECT_FALSE(section.isNotEmpty());

    // Adding at the left end needs falling offsets, 2 before 1, to keep the chain in rising order.
    section.addPointLeft(new Point(&section, 2, 0));
    section.addPointLeft(new Point(&section, 1, 0));
    EXPECT_TRUE(section.hasSeveralPoints());
    section.getRightSide().setOverrideValues(1, 1);
    section.clearPoints();
    EXPECT_FALSE(section.isNotEmpty());
    double hinge = 0.0;
    // The override set above yields no hinge once the section has been cleared.
    EXPECT_FALSE(section.getRightSide().getHingeOffset(hinge));
}

TEST(CRoadCrossSectionSide, RatiosGradientsAndTheHinge) {
    Section section({{-4, 100}, {6, 100}});
    CRoadCrossSectionSide& right = section.getRightSide();
    EXPECT_FALSE(right.hasCutRatio());
    // A gradient of 0 is the answer both for a missing ratio and for a vertical cut; hasCutRatio
    // and isCutVertical tell the two apart. Otherwise the ratio is the inverse of the gradient:
    // 0.5 gives 1 / 0.5 = 2.
    EXPECT_EQ(right.getCutGradient(), 0.0);
    EXPECT_FALSE(right.isCutVertical());
    right.setCutGradient(0.5);
    EXPECT_EQ(right.getCutRatio(), 2.0);
    right.setCutGradient(0.0);
    EXPECT_TRUE(right.isCutVertical());
    EXPECT_EQ(right.getCutGradient(), 0.0);

    // Distances count outward from the hinge and are positive on both sides: 8 - 6 = 2 on the
    // right, and from -4 to -7 is 3 on the left.
    EXPECT_EQ(right.toOutwardDistance(8), 2.0);
    EXPECT_EQ(right.fromOutwardDistance(2), 8.0);
    EXPECT_EQ(section.getLeftSide().toOutwardDistance(-7), 3.0);
    // An offset slightly inside the hinge still counts as on the slope: 0.0005 short is accepted,
    // 0.01 short is not.
    EXPECT_TRUE(right.isOnSlope(5.9995));
    EXPECT_FALSE(right.isOnSlope(5.99));

    // The override takes the elevation first and then the offset. It moves the hinge out to 9
    // without touching the points, so clearing it brings back the outermost point at 6.
    right.setOverrideValues(100, 9);
    double elevation = 0.0;
    double offset = 0.0;
    EXPECT_TRUE(right.getHinge(elevation, offset));
    EXPECT_EQ(offset, 9.0);
    right.clearOverrideValues();
    EXPECT_TRUE(right.getHinge(elevation, offset));
    EXPECT_EQ(offset, 6.0);
}

TEST(CRoadCrossSectionSide, CatchPointsAndSlopeHeights) {
    Section section({{0, 100}, {6, 100}});
    CRoadCrossSectionSide& right = section.getRightSide();
    right.setCutRatio(2.0);
    right.setFillRatio(-1.5);
    double offset = 0.0;
    double gradient = 0.0;
    // The cut ratio is run over rise: 103 is 3 above the hinge, so the catch point is at 6 + 3 * 2
    // = 12 and the gradient is 1 / 2.
    EXPECT_TRUE(right.getCatchOffset(103, offset, &gradient, 0.0));
    EXPECT_DOUBLE_EQ(offset, 12.0);
    EXPECT_DOUBLE_EQ(gradient, 0.5);
    // The fill ratio is negative, so a drop times the ratio is still an outward distance: -3 *
    // -1.5 = 4.5, giving 6 + 4.5 = 10.5.
    EXPECT_TRUE(right.getCatchOffset(97, offset, &gradient, 0.0));
    EXPECT_DOUBLE_EQ(offset, 10.5);
    EXPECT_DOUBLE_EQ(gradient, -2.0 / 3.0);
    // A height difference of 1 is within the tolerance of 1.0 passed last, so the hinge itself is
    // the catch point.
    EXPECT_TRUE(right.getCatchOffset(101, offset, nullptr, 1.0));
    EXPECT_DOUBLE_EQ(offset, 6.0);

    double elevation = 0.0;
    // The terrain at 90 is below the hinge, which selects the fill slope: 3 outward gives 3 / -1.5
    // = -2, hence 98. The cut slope at 10 gives 100 + 4 / 2 = 102.
    EXPECT_TRUE(right.getHeightToTerrain(9.0, 90.0, elevation, &gradient, 0.0));
    EXPECT_DOUBLE_EQ(elevation, 98.0);
    EXPECT_TRUE(right.getHeightOnCutSlope(10.0, elevation));
    EXPECT_DOUBLE_EQ(elevation, 102.0);
    EXPECT_TRUE(right.getHeightOnFillSlope(9.0, elevation));
    EXPECT_DOUBLE_EQ(elevation, 98.0);
    EXPECT_FALSE(section.getLeftSide().getHeightOnFillSlope(-4.0, elevation))
        << "the left side has no fill ratio";
    EXPECT_TRUE(right.isElevationReachable(90.0));

    right.clearFillRatio();
    offset = -1.0;
    // Without a fill ratio nothing leads downwards. The query fails and leaves the output as it
    // was, which the -1 set before makes visible.
    EXPECT_FALSE(right.getCatchOffset(97, offset, nullptr, 0.0));
    EXPECT_EQ(offset, -1.0);
    right.setCutRatio(0.0);
    EXPECT_FALSE(right.getCatchOffset(103, offset, nullptr, 0.0)) << "a vertical cut";
}

} // namespace
} // namespace zem_math
