/*
 * Tests the road's surface queries: sections, heights, plan points, samples and lists of section
 * chainages. A typical test builds a plan, a profile and template links, hands the road pointers
 * to them, and compares its answers with values worked out by hand from the template's width and
 * drop. Links can be added after the road is set up, because the road reads the same set. One test
 * varies the inputs at random and checks rules that the answer must keep, and the last compares a
 * road of templates with one of equivalent strings.
 */
#include <zemmath/alignments/containers/horizontal_alignment.h>
#include <zemmath/alignments/containers/vertical_alignment.h>
#include <zemmath/alignments/records/alignment_to_records.h>
#include <zemmath/alignments/vertical/vertical_element.h>
#include <zemmath/road/base/road_base.h>
#include <zemmath/road/base/road_base_impl.h>
#include <zemmath/road/base/road_section_sample.h>
#include <zemmath/road/sections/cross_section.h>
#include <zemmath/road/sections/cross_section_side.h>
#include <zemmath/road/templates/surface_function_impl.h>
#include <zemmath/road/templates/template_impl.h>

#include <tests/alignments/horizontal/road_fixture.h>
#include <tests/road/road_string_hosts.h>
#include <tests/support/placement.h>
#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace zem_math {
namespace {

using test::kPlacements;
using test::Placement;
using test::straight;
using Sections = std::vector<boost::shared_ptr<CRoadCrossSection>>;

/// A template of one point `width` metres out and `drop` metres down, with its side ratios.
std::shared_ptr<CCrossSectTemplateImpl> edgeTemplate(double width, double drop, double cut = 0.0,
                                                     double fill = 0.0) {
    auto templ = std::make_shared<CCrossSectTemplateImpl>();
    // Drop is positive downwards while the template counts height upwards, hence the sign. One
    // template serves both sides: width 4 becomes offset -4 on the left.
    templ->addPointByOffset(L"edge", width, -drop);
    templ->setCutRatio(cut);
    templ->setFillRatio(fill);
    return templ;
}

/// A straight road of `length` metres from chainage 0, placed by `placement` heading north on its
/// figure, with a profile of one grade from (`profileStart`, `height`) when `withProfile`.
struct StraightRoad {
    CAlntH plan;
    CAlntV profile;
    CXsSfImpl links;
    CRoadBaseImpl road;

    // Leaves the link set empty, so a test must add links to get template sections. With the
    // default height of 100.2, a template dropping 0.2 has its edge at 100.0.
    StraightRoad(const Placement& placement, double length, bool withProfile = true,
                 double profileStart = 0.0, double height = 100.2, double grade = 0.0) {
        const C2DPoint start = placement.at<C2DPoint>(0.0, 0.0);
        plan.setStartPoint(start.x, start.y);
        CAlntHeSegment first = straight(length);
        first.setStartAzimuth(placement.turnDegrees);
        plan.appendElement(first);
        road.setHorzAlnt(&plan);
        if (withProfile) {
            profile.setStartChainage(profileStart);
            profile.setStartHeight(height);
            // The length is reduced by the start so the profile ends with the plan: from 10 on a
            // 200 m road it runs 190 m to 200.
            profile.appendElement(
                CVerticalElement(height, profileStart, length - profileStart, grade));
            road.setVertAlnt(&profile);
        }
        road.setXsSf(&links);
    }

    /// The same template on both sides at `chainage`.
    void linkBothSides(double chainage, const std::shared_ptr<CCrossSectTemplateImpl>& templ,
                       bool flag2 = false) {
        links.addLink(chainage, templ, 0, flag2);
        links.addLink(chainage, templ, 1, flag2);
    }
};

std::vector<std::pair<double, double>> offsetsAndElevations(const CRoadCrossSection& section) {
    std::vector<std::pair<double, double>> points;
    for (const CRoadCrossSectPoint* p = section.getLeftPoint(); p != nullptr;
         p = p->getRightPoint()) {
        points.emplace_back(p->getOffset(), p->getElevation());
    }
    return points;
}

// The section has points at -4, 0 and 4 with heights 100.0, 100.2 and 100.0. At offset 2 the
// surface is 100.2 - 0.2 * 2 / 4 = 100.1 and its slope -0.2 / 4 = -5 %. Past the right edge the
// last segment goes on, so 6 gives 100.2 - 0.05 * 6 = 99.9, while past the left edge the query
// fails.
TEST(CRoadBase, SurfaceHeightSlopeAndPointAtAnOffset) {
    for (const Placement& placement : kPlacements) {
        SCOPED_TRACE(placement.name);
        StraightRoad fixture(placement, 200.0);
        fixture.linkBothSides(0.0, edgeTemplate(4.0, 0.2));
        const CRoadBase& road = fixture.road;

        boost::shared_ptr<CRoadCrossSection> section;
        ASSERT_TRUE(road.getFirstCrossSectionAt(50.0, section, true, false));
        const auto points = offsetsAndElevations(*section);
        ASSERT_EQ(points.size(), 3u);
        EXPECT_NEAR(points[0].first, -4.0, 1e-12);
        EXPECT_NEAR(points[0].second, 100.0, 1e-12);
        EXPECT_NEAR(points[1].second, 100.2, 1e-12);
        EXPECT_NEAR(points[2].first, 4.0, 1e-12);

        double e = 0.0;
        // Starts with a value so that a call clearing it can be told from one that leaves it
        // alone.
        TOptional<double> slope(7.0);
        ASSERT_TRUE(road.getHeightAtChainageOffset(50.0, 2.0, e, true, &slope, false));
        EXPECT_NEAR(e, 100.1, 1e-9);
        ASSERT_TRUE(slope.isSet());
        EXPECT_NEAR(slope.get(), -5.0, 1e-9);

        // The height is found but the slope is cleared: success does not promise a slope.
        ASSERT_TRUE(road.getHeightAtChainageOffset(50.0, 4.0, e, true, &slope, false));
        EXPECT_NEAR(e, 100.0, 1e-12);
        EXPECT_FALSE(slope.isSet()) << "no segment goes on right of the last point";
        slope.set(7.0);
        ASSERT_TRUE(road.getHeightAtChainageOffset(50.0, 6.0, e, true, &slope, false));
        EXPECT_NEAR(e, 99.9, 1e-9); // the last segment continued
        EXPECT_FALSE(slope.isSet());
        e = 0.0;
        EXPECT_FALSE(road.getHeightAtChainageOffset(50.0, -6.0, e, true, &slope, false));
        EXPECT_NEAR(e, 100.0, 1e-12) << "the first point's elevation, although false";

        // The fourth argument chooses between the surface and the bare profile; with false, the
        // offset that failed above succeeds.
        ASSERT_TRUE(road.getHeightAtChainageOffset(50.0, -6.0, e, false, nullptr, false));
        EXPECT_NEAR(e, 100.2, 1e-12); // the profile, whatever the offset

        // The plan point lies at the offset square to the road, to the right for positive.
        double north = 0.0;
        double east = 0.0;
        ASSERT_TRUE(
            road.get3DPointAtChainageOffset(50.0, 2.0, north, east, e, true, nullptr, false));
        const C2DPoint expected = placement.at<C2DPoint>(50.0, 2.0);
        EXPECT_NEAR(north, expected.x, 1e-8);
        EXPECT_NEAR(east, expected.y, 1e-8);
        EXPECT_NEAR(e, 100.1, 1e-9);

        ASSERT_TRUE(road.get3DPointAtChainageOffsetRelative(50.0, 2.0, 0.3, north, east, e, true,
                                                            nullptr, false));
        EXPECT_NEAR(e, 100.5, 1e-9); // centre 100.2 + 0.3, not surface + 0.3
        EXPECT_FALSE(road.get3DPointAtChainageOffsetRelative(50.0, -6.0, 0.3, north, east, e, true,
                                                             nullptr, false));
        EXPECT_NEAR(e, 100.5, 1e-9);
    }
}

// The heights continue the segment from centre to edge and ignore the cut and fill ratios: 5.2 m
// out gives 100.2 - 0.1 * 5.2 / 4.5 = 100.0844, where the 1 in 3 batter lies at 99.8667.
TEST(CRoadBase, BeyondTheTemplateTheLastSegmentGoesOnAndTheLeftEnds) {
    // A template of 4.5 m falling 0.1 m, with a cut ratio of 2 and a fill ratio of 3.
    for (const Placement& placement : kPlacements) {
        SCOPED_TRACE(placement.name);
        StraightRoad fixture(placement, 200.0);
        fixture.linkBothSides(0.0, edgeTemplate(4.5, 0.1, 2.0, 3.0));
        const CRoadBase& road = fixture.road;
        // Right of the edge its line goes on, with no slope; left of it the surface ends, and
        // the edge's elevation is written though the answer is false.
        for (const double offset : {4.5005, 5.2, 7.35, 12.0}) {
            SCOPED_TRACE(offset);
            double e = -7.0;
            TOptional<double> slope(7.0);
            ASSERT_TRUE(road.getHeightAtChainageOffset(50.0, offset, e, true, &slope, false));
            EXPECT_NEAR(e, 100.2 - 0.1 * offset / 4.5, 1e-12);
            EXPECT_FALSE(slope.isSet());
            double north = 0.0;
            double east = 0.0;
            ASSERT_TRUE(road.get3DPointAtChainageOffset(50.0, offset, north, east, e, true, nullptr,
                                                        false));
            EXPECT_NEAR(e, 100.2 - 0.1 * offset / 4.5, 1e-12);
        }
        for (const double offset : {-5.2, -7.35, -12.0}) {
            SCOPED_TRACE(offset);
            double e = -7.0;
            TOptional<double> slope(7.0);
            EXPECT_FALSE(road.getHeightAtChainageOffset(50.0, offset, e, true, &slope, false));
            EXPECT_NEAR(e, 100.1, 1e-12);
            // On this failing side the slope keeps its old 7, unlike the right, where it is
            // cleared; after false it says nothing about the surface.
            ASSERT_TRUE(slope.isSet());
            EXPECT_EQ(slope.get(), 7.0);
        }
        // Within a millimetre left of the edge the first segment goes on.
        double e = 0.0;
        // The half millimetre is continued, not clamped: holding the edge's 100.1 would be off by
        // 0.000011 m, well above the tolerance.
        ASSERT_TRUE(road.getHeightAtChainageOffset(50.0, -4.5005, e, true, nullptr, false));
        EXPECT_NEAR(e, 100.2 - 0.1 * 4.5005 / 4.5, 1e-12);

        // The batter to terrain 1 m below the edge falls at 1 in 3, from the sides.
        boost::shared_ptr<CRoadCrossSection> section;
        ASSERT_TRUE(road.getFirstCrossSectionAt(50.0, section, true, false));
        for (const double side : {-1.0, 1.0}) {
            const CRoadCrossSectionSide& batter =
                side < 0.0 ? section->getLeftSide() : section->getRightSide();
            double height = 0.0;
            // Terrain at 99.1 is below the edge at 100.1, so the fill ratio of 3 applies. 5.2 is
            // 0.7 m past the edge, a fall of 0.7 / 3 = 0.2333, giving 99.8667; on the left the
            // offset is negated and the height is the same.
            ASSERT_TRUE(batter.getHeightToTerrain(5.2 * side, 99.1, height, nullptr, 0.0));
            EXPECT_NEAR(height, 100.1 - 0.7 / 3.0, 1e-12);
        }
    }
}

// The outer segment falls 0.23 m over 2 m, or 0.115 per metre. At 7 m, 1.5 m past the last string,
// that gives 49.7 - 0.115 * 1.5 = 49.5275, and the side slope and the surface query must agree on
// it.
TEST(CRoadBase, RightOfItsLastStringARoadStringSectionGoesOnAsItsSideSlope) {
    // Strings 3.5 m and 5.5 m out on either side of the centre line, falling 0.07 m and 0.23 m.
    const std::pair<double, double> lines[] = {
        {-5.5, 49.7}, {-3.5, 49.93}, {0.0, 50.0}, {3.5, 49.93}, {5.5, 49.7}};
    for (const Placement& placement : kPlacements) {
        SCOPED_TRACE(placement.name);
        StraightRoad fixture(placement, 100.0, true, 0.0, 50.0);
        test::HostStringSet strings;
        int id = 0;
        for (const auto& [offset, height] : lines) {
            test::HostPiece& piece = strings.addString(L"line", id++).addPiece();
            ASSERT_TRUE(constructHorzJoined(fixture.plan, offset, false, piece.plan));
            piece.setLevel(height);
        }
        CRoadBaseImpl road;
        road.setHorzAlnt(&fixture.plan);
        road.setVertAlnt(&fixture.profile);
        road.setRoadStringSet(&strings);

        // Its side slope, whatever the terrain, is the outermost segment continued.
        boost::shared_ptr<CRoadCrossSection> section;
        ASSERT_TRUE(road.getFirstCrossSectionAt(50.0, section, true, false));
        const double expected = 49.7 - 0.23 / 2.0 * 1.5;
        // One terrain level lies below the road and one above; the same answer for both shows that
        // cut and fill do not differ here.
        for (const double terrain : {40.0, 60.0}) {
            double batter = 0.0;
            ASSERT_TRUE(
                section->getRightSide().getHeightToTerrain(7.0, terrain, batter, nullptr, 0.0));
            EXPECT_NEAR(batter, expected, 1e-9);
        }
        double e = -1.0;
        TOptional<double> slope(7.0);
        ASSERT_TRUE(road.getHeightAtChainageOffset(50.0, 7.0, e, true, &slope, false));
        EXPECT_NEAR(e, expected, 1e-9);
        EXPECT_FALSE(slope.isSet()) << "no segment lies right of the last point";

        // Left of the first point only the last millimetre answers; further out the answer is
        // false with the first point's elevation.
        ASSERT_TRUE(road.getHeightAtChainageOffset(50.0, -5.5005, e, true, nullptr, false));
        EXPECT_NEAR(e, 49.7 - 0.23 / 2.0 * 0.0005, 1e-9);
        e = -1.0;
        EXPECT_FALSE(road.getHeightAtChainageOffset(50.0, -7.0, e, true, nullptr, false));
        EXPECT_NEAR(e, 49.7, 1e-9);
    }
}

// At 50, halfway between the links at 0 and 100, each value is the mean: width (4 + 6) / 2 = 5,
// cut (1.5 + 2.5) / 2 = 2, fill (2 + 3) / 2 = 2.5. On the left the fill ratio is returned
// negative, the cut ratio is not.
TEST(CRoadBase, TemplateSectionsInterpolateRatiosAndSplitAtARunChange) {
    StraightRoad fixture(kPlacements[1], 300.0);
    fixture.links.addLink(0.0, edgeTemplate(4.0, 0.2, 1.5, 2.0), 0, false);
    fixture.links.addLink(100.0, edgeTemplate(6.0, 0.2, 2.5, 3.0), 0, false);
    const CRoadBase& road = fixture.road;

    Sections sections;
    ASSERT_TRUE(road.getCrossSectionAt(50.0, sections, false, false));
    ASSERT_EQ(sections.size(), 1u);
    EXPECT_NEAR(sections[0]->getLeftSide().getCutRatio(), 2.0, 1e-12);
    EXPECT_NEAR(sections[0]->getLeftSide().getFillRatio(), -2.5, 1e-12);
    EXPECT_NEAR(sections[0]->getLeftPoint()->getOffset(), -5.0, 1e-12);
    // The right side has no links: the centre point is its last.
    EXPECT_NEAR(sections[0]->getRightPoint()->getOffset(), 0.0, 1e-12);

    ASSERT_TRUE(road.getCrossSectionAt(100.0, sections, false, false));
    ASSERT_EQ(sections.size(), 1u); // exactly at a link: its template alone
    EXPECT_NEAR(sections[0]->getLeftPoint()->getOffset(), -6.0, 1e-12);
    EXPECT_NEAR(sections[0]->getLeftSide().getCutRatio(), 2.5, 1e-12);

    // An abrupt change: an unflagged link and a flag-3 link at one chainage.
    CCrossSectTemplLinkImpl start(100.0, edgeTemplate(9.0, 0.5), 0, false);
    // Flag 3 makes the link start a new run at 100 rather than join the one before. The chainage
    // then belongs to both runs: the first section ends the 6 m template and the second begins the
    // 9 m one, in that order.
    start.setFlag3(true);
    fixture.links.addLink(start);
    ASSERT_TRUE(road.getCrossSectionAt(100.0, sections, false, false));
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_NEAR(sections[0]->getLeftPoint()->getOffset(), -6.0, 1e-12);
    EXPECT_NEAR(sections[1]->getLeftPoint()->getOffset(), -9.0, 1e-12);
    ASSERT_TRUE(road.getCrossSectionAt(150.0, sections, false, false));
    ASSERT_EQ(sections.size(), 1u);
    EXPECT_NEAR(sections[0]->getLeftPoint()->getOffset(), -9.0, 1e-12);
}

// The links run from 50 to 100, and those at 100 carry flag 2. The section at 100 itself still
// exists; at 101 there is none and the list is emptied.
TEST(CRoadBase, AFlag2EndStopsTheSections) {
    StraightRoad fixture(kPlacements[2], 300.0);
    fixture.linkBothSides(50.0, edgeTemplate(4.0, 0.2));
    fixture.linkBothSides(100.0, edgeTemplate(4.0, 0.2), true);
    const CRoadBase& road = fixture.road;
    Sections sections;
    EXPECT_TRUE(road.getCrossSectionAt(100.0, sections, false, false));
    EXPECT_EQ(sections.size(), 1u);
    EXPECT_FALSE(road.getCrossSectionAt(101.0, sections, false, false));
    EXPECT_TRUE(sections.empty());
    // Before the first link a road that ends with flag 2 builds nothing beyond 0.001.
    EXPECT_FALSE(road.getCrossSectionAt(49.0, sections, false, false));
    EXPECT_TRUE(road.getCrossSectionAt(49.9995, sections, false, false));
    double e = 0.0;
    // The query still succeeds. A section would give 100.2 - 0.05 * 3 = 100.05 at this offset; the
    // level profile gives 100.2.
    EXPECT_TRUE(road.getHeightAtChainageOffset(101.0, 3.0, e, true, nullptr, false));
    EXPECT_NEAR(e, 100.2, 1e-12); // no section: the profile
}

// Without a profile the section says it has no base elevation, while the height query succeeds
// with 0 at the centre; only the section tells a missing profile from a real height of 0.
TEST(CRoadBase, BaseElevationsWithAndWithoutAProfile) {
    StraightRoad bare(kPlacements[0], 100.0, false);
    bare.linkBothSides(0.0, edgeTemplate(4.0, 0.2));
    boost::shared_ptr<CRoadCrossSection> section;
    ASSERT_TRUE(bare.road.getFirstCrossSectionAt(50.0, section, false, false));
    EXPECT_FALSE(section->hasBaseElevation());
    double e = 1.0;
    ASSERT_TRUE(bare.road.getHeightAtChainageOffset(50.0, 0.0, e, true, nullptr, false));
    EXPECT_EQ(e, 0.0);

    // A rising grade of 2 % that ends at 100: beyond it held or continued.
    StraightRoad graded(kPlacements[0], 100.0, true, 0.0, 100.0, 2.0);
    graded.linkBothSides(0.0, edgeTemplate(4.0, 0.2));
    // 150 is 50 m past the end of both plan and profile, and a template section is still built
    // there. The grade reaches 100 + 0.02 * 100 = 102 at the end; it is held there, or continued
    // to 100 + 0.02 * 150 = 103 when the last argument is true.
    ASSERT_TRUE(graded.road.getFirstCrossSectionAt(150.0, section, false, false));
    EXPECT_NEAR(section->getBaseElevation(), 102.0, 1e-9);
    EXPECT_TRUE(section->isBaseElevationOutside());
    ASSERT_TRUE(graded.road.getFirstCrossSectionAt(150.0, section, false, true));
    EXPECT_NEAR(section->getBaseElevation(), 103.0, 1e-9);
    EXPECT_TRUE(section->isBaseElevationOutside());

    // 20 m beyond the plan the base point follows the end tangent.
    bool outside = false;
    C2DPoint base;
    section->getBasePoint(base, outside);
    EXPECT_TRUE(outside);
    EXPECT_NEAR(base.x, 150.0, 1e-9);
}

// A plan of 300 m with a profile of one 2 % grade from height 100 at 50 m to 103 at 200 m: outside
// the profile a template section's surface is held at the profile's start or end height, or
// continues its grade with extrapolation; without cross sections there is no height outside it.
TEST(CRoadBase, HeightOutsideTheProfileIsHeldUnlessExtrapolated) {
    for (const Placement& placement : kPlacements) {
        SCOPED_TRACE(placement.name);
        CAlntH plan;
        const C2DPoint start = placement.at<C2DPoint>(0.0, 0.0);
        plan.setStartPoint(start.x, start.y);
        CAlntHeSegment first = straight(300.0);
        first.setStartAzimuth(placement.turnDegrees);
        plan.appendElement(first);
        CAlntV profile;
        profile.setStartChainage(50.0);
        profile.setStartHeight(100.0);
        profile.appendElement(CVerticalElement(100.0, 50.0, 150.0, 2.0));
        CXsSfImpl links;
        const auto templ = edgeTemplate(4.0, 0.2);
        links.addLink(0.0, templ, 0, false);
        links.addLink(0.0, templ, 1, false);
        CRoadBaseImpl road;
        road.setHorzAlnt(&plan);
        road.setVertAlnt(&profile);
        road.setXsSf(&links);
        for (const double chainage : {20.0, 120.0, 250.0, 290.0}) {
            // Clamped to the profile's range: 20 becomes 50, 250 and 290 become 200, and 120
            // stays. The centre height at 290 is thus 103 when held and 100 + 0.02 * 240 = 104.8
            // when extrapolated.
            const double held = std::min(std::max(chainage, 50.0), 200.0);
            for (const bool extrapolate : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << chainage << (extrapolate ? " extrapolated" : ""));
                const double centre = 100.0 + 0.02 * ((extrapolate ? chainage : held) - 50.0);
                for (const double offset : {0.0, -2.0}) {
                    double e = -1.0;
                    ASSERT_TRUE(road.getHeightAtChainageOffset(chainage, offset, e, true, nullptr,
                                                               extrapolate));
                    // The template falls 0.2 m over 4 m, 0.05 per metre on either side, so -2 lies
                    // 0.1 below the centre.
                    EXPECT_NEAR(e, centre - 0.05 * std::abs(offset), 1e-9);
                    e = -1.0;
                    const bool inside = chainage == held;
                    // With sections off, extrapolation makes no difference: outside the profile
                    // the call fails and leaves the height untouched at -1.
                    EXPECT_EQ(road.getHeightAtChainageOffset(chainage, offset, e, false, nullptr,
                                                             extrapolate),
                              inside);
                    EXPECT_NEAR(e, inside ? 100.0 + 0.02 * (chainage - 50.0) : -1.0, 1e-9);
                }
            }
        }
    }
}

// Samples start at the left edge and step by the interval, with the section's own points added.
// Width 4 and interval 1.5 give -4, -2.5, -1, then the centre 0, then 0.5: the stepping does not
// restart at the centre. With 3.6 and 1.2 the steps land on 0 and on 3.6, and each appears once.
// An interval of 5 oversteps the 2 m wide section, leaving its three points.
TEST(CRoadBase, SamplesHoldEverySectionPointInAscendingOffset) {
    struct Case {
        double width;
        double interval;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {4.0, 1.5, {-4.0, -2.5, -1.0, 0.0, 0.5, 2.0, 3.5, 4.0}},
        // Rounding of x once ended the walk at 2.4, before the last point.
        {3.6, 1.2, {-3.6, -2.4, -1.2, 0.0, 1.2, 2.4, 3.6}},
        {1.0, 5.0, {-1.0, 0.0, 1.0}},
    };
    StraightRoad fixture(kPlacements[3], 100.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        // Copying an empty set removes the links of the case before; otherwise two templates would
        // share chainage 0.
        fixture.links.copyLinks(CXsSfImpl());
        fixture.linkBothSides(0.0, edgeTemplate(c.width, 0.2));
        std::vector<CRoadSectionSample> samples;
        ASSERT_EQ(fixture.road.sampleCrossSectionAt(20.0, c.interval, 0.001, samples),
                  CRoadBase::kSampleDone);
        ASSERT_EQ(samples.size(), c.expected.size());
        for (std::size_t i = 0; i < samples.size(); ++i) {
            EXPECT_NEAR(samples[i].offset, c.expected[i], 1e-12);
            double e = 0.0;
            ASSERT_TRUE(fixture.road.getHeightAtChainageOffset(20.0, samples[i].offset, e, true,
                                                               nullptr, true));
            EXPECT_NEAR(samples[i].position.getZ(), e, 1e-12);
            EXPECT_NEAR(samples[i].relativeElevation, e - 100.2, 1e-12);
            const C2DPoint expected = kPlacements[3].at<C2DPoint>(20.0, samples[i].offset);
            EXPECT_NEAR(samples[i].position.X(), expected.x, 1e-8);
            EXPECT_NEAR(samples[i].position.Y(), expected.y, 1e-8);
        }
    }
}

TEST(CRoadBase, SamplingRefusesAnIntervalThatCannotAdvance) {
    StraightRoad fixture(kPlacements[2], 100.0);
    fixture.linkBothSides(0.0, edgeTemplate(3.6, 0.2));
    std::vector<CRoadSectionSample> samples(3);
    // None of these gives a usable step: zero does not move, -1 walks away from the right edge,
    // NaN fails ordered comparisons and infinity has no finite next offset. 1e-20 is positive but
    // lost when added to -3.6, where doubles lie about 4e-16 apart.
    for (const double interval : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(),
                                  std::numeric_limits<double>::infinity(), 1e-20}) {
        SCOPED_TRACE(interval);
        EXPECT_EQ(fixture.road.sampleCrossSectionAt(20.0, interval, 0.001, samples),
                  CRoadBase::kSampleNoSection);
        EXPECT_TRUE(samples.empty());
    }
    CRoadBaseImpl noPlan;
    EXPECT_EQ(noPlan.sampleCrossSectionAt(20.0, 1.0, 0.001, samples), CRoadBase::kSampleNoSection);
}

/// Checks what every list of section chainages holds: strictly ascending, from the plan start
/// or later, and an entry within 0.01 of every link of the plan's range.
void expectSoundChainages(const CRoadBase& road, const std::vector<double>& list) {
    // Needs a road with both a plan and a link set, as it dereferences them. The fatal checks only
    // leave this helper, not the test that called it.
    ASSERT_FALSE(list.empty());
    for (std::size_t i = 1; i < list.size(); ++i) {
        ASSERT_LT(list[i - 1], list[i]) << "at entry " << i;
    }
    const double hStart = road.getHorzAlnt()->getStartChainage();
    double hEnd = 0.0;
    ASSERT_TRUE(road.getHorzAlnt()->getEndChainage(hEnd));
    EXPECT_GE(list.front(), hStart);
    const CXsSf& links = *road.getXsSf();
    for (std::uint32_t i = 0; i < links.getNumberOfLinks(); ++i) {
        const double c = links.getElement(i)->getChainage();
        // Links before the plan start or past its end are allowed but need no entry.
        if (c < hStart || c > hEnd) {
            continue;
        }
        const bool found = std::any_of(list.begin(), list.end(),
                                       [c](double entry) { return std::abs(entry - c) <= 0.01; });
        EXPECT_TRUE(found) << "no entry near the link at " << c;
    }
}

TEST(CRoadBase, TemplateSectionChainagesAscendStrictly) {
    // Links before the plan start once sent the walk backwards.
    StraightRoad early(kPlacements[0], 200.0);
    early.linkBothSides(-20.0, edgeTemplate(4.0, 0.2));
    early.linkBothSides(100.0, edgeTemplate(4.0, 0.2));
    std::vector<double> list;
    // The links at -20 give no entry; the list begins at the plan start instead.
    ASSERT_TRUE(early.road.getCrossSectionChainages(list));
    EXPECT_EQ(list, (std::vector<double>{0.0, 100.0, 200.0}));

    // Links at a later profile start once each added the chainage before it.
    StraightRoad late(kPlacements[0], 200.0, true, 10.0);
    late.linkBothSides(10.0, edgeTemplate(4.0, 0.2));
    // The first links are at 10, so the list starts there and the plan start at 0 gets no entry.
    ASSERT_TRUE(late.road.getTemplateSectionChainages(list));
    EXPECT_EQ(list, (std::vector<double>{10.0, 200.0}));
    late.linkBothSides(0.0, edgeTemplate(4.0, 0.2));
    // With links at 0 the profile start at 10 falls inside the list and gains a partner 0.01
    // before it, so there is a section on either side of the point where the profile begins.
    ASSERT_TRUE(late.road.getTemplateSectionChainages(list));
    expectSoundChainages(late.road, list);
    EXPECT_EQ(list.size(), 4u); // 0, 9.99, 10, 200

    // A profile 10 m after the plan start gets a section just before it.
    StraightRoad behind(kPlacements[0], 200.0, true, 10.0);
    ASSERT_TRUE(behind.road.getTemplateSectionChainages(list)); // no links: from the plan start
    const std::vector<double> expected{0.0, 9.99, 10.0, 200.0};
    ASSERT_EQ(list.size(), expected.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_NEAR(list[i], expected[i], 1e-12);
    }

    // A profile 0.005 m after the plan start once lost its curve.
    CAlntH plan;
    plan.appendElement(straight(200.0));
    CAlntV profile;
    profile.setStartChainage(0.005);
    profile.setStartHeight(50.0);
    // Runs 49.995 m from 0.005 to 50, so the curve from +1 to -3 % takes up 50 to 150 and the last
    // grade ends at 200. The later elements are given zero for height and start, and take their
    // place from the element before when appended.
    profile.appendElement(CVerticalElement(50.0, 0.005, 49.995, 1.0));
    profile.appendElement(CVerticalElement(0.0, 0.0, 100.0, 1.0, -3.0));
    profile.appendElement(CVerticalElement(0.0, 0.0, 50.0, -3.0));
    CXsSfImpl links;
    CRoadBaseImpl road;
    road.setHorzAlnt(&plan);
    road.setVertAlnt(&profile);
    road.setXsSf(&links);
    ASSERT_TRUE(road.getTemplateSectionChainages(list));
    expectSoundChainages(road, list);
    const auto inCurve =
        std::count_if(list.begin(), list.end(), [](double c) { return c > 50.0 && c < 150.0; });
    // The curve must be divided by sections, not just marked at its ends, which the strict bounds
    // leave out.
    EXPECT_GT(inCurve, 5);
    EXPECT_EQ(list.back(), 200.0);

    CRoadBaseImpl withoutLinks;
    withoutLinks.setHorzAlnt(&plan);
    // Two entries beforehand show that failure leaves the list as it was, unlike sampling, which
    // empties it. A road without a link set fails, though one with an empty link set does not.
    list.assign(2, 1.0);
    EXPECT_FALSE(withoutLinks.getTemplateSectionChainages(list));
    EXPECT_FALSE(withoutLinks.getCrossSectionChainages(list));
    EXPECT_EQ(list.size(), 2u);
}

// No expected lists are worked out; the rules in expectSoundChainages are checked on 40 roads
// instead. Link sets may be empty, and links and profile ends may lie off the plan.
TEST(CRoadBase, TemplateSectionChainagesOnRandomRoads) {
    test::Random random(9'108);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        CAlntH plan;
        const auto elements = static_cast<std::uint32_t>(random.integer(1, 8));
        const double degrees = random.uniform(0.0, 360.0);
        test::buildReferenceRoad(plan, elements, random, test::kGridNorth, test::kGridEast,
                                 degrees);
        plan.setStartChainage(random.uniform(-100.0, 1000.0));
        double hEnd = 0.0;
        ASSERT_TRUE(plan.getEndChainage(hEnd));
        const double hStart = plan.getStartChainage();

        CAlntV profile;
        const double vStart = hStart + random.uniform(-30.0, 30.0);
        profile.setStartChainage(vStart);
        profile.setStartHeight(200.0);
        double at = vStart;
        // The profile may stop up to 30 m short of the plan's end or run well past it, since the
        // last element is not cut to fit.
        const double vEnd = hEnd + random.uniform(-30.0, 30.0);
        while (at < vEnd) {
            const double length = random.uniform(0.5, 150.0);
            const double g1 = random.uniform(-8.0, 8.0);
            const double g2 = random.integer(0, 1) == 0 ? g1 : random.uniform(-8.0, 8.0);
            profile.appendElement(CVerticalElement(0.0, 0.0, length, g1, g2));
            at += length;
        }

        auto templ = edgeTemplate(3.0, 0.1);
        CXsSfImpl links;
        const int count = random.integer(0, 12);
        for (int i = 0; i < count; ++i) {
            // Links reach up to 50 m off either end of the plan and are added in no order of
            // chainage.
            const double c = random.uniform(hStart - 50.0, hEnd + 50.0);
            links.addLink(c, templ, static_cast<std::uint8_t>(random.integer(0, 1)), false);
            // Sometimes two links share a chainage, on one side or on both, which must not list it
            // twice.
            if (random.integer(0, 3) == 0) {
                links.addLink(c, templ, static_cast<std::uint8_t>(random.integer(0, 1)), false);
            }
        }
        CRoadBaseImpl road;
        road.setHorzAlnt(&plan);
        road.setVertAlnt(&profile);
        road.setXsSf(&links);
        std::vector<double> list;
        ASSERT_TRUE(road.getTemplateSectionChainages(list));
        expectSoundChainages(road, list);
    }
}

// Both roads share one plan and one level profile, so strings of constant height can match the
// templates along the whole road.
TEST(CRoadBase, TemplatesAndEquivalentStringsGiveTheSameSurface) {
    const Placement& placement = kPlacements[3];
    CAlntH plan;
    const C2DPoint start = placement.at<C2DPoint>(0.0, 0.0);
    plan.setStartPoint(start.x, start.y);
    CAlntHeSegment first = straight(100.0);
    first.setStartAzimuth(placement.turnDegrees);
    plan.appendElement(first);
    plan.appendElement(test::arc(100.0, 300.0));
    plan.appendElement(straight(100.0));
    CAlntV profile;
    profile.setStartHeight(50.0);
    profile.appendElement(CVerticalElement(50.0, 0.0, 300.0, 0.0));

    // Edge 3.5 m out and 0.07 m down, verge 2 m further and 0.3 m down, on both sides.
    auto templ = std::make_shared<CCrossSectTemplateImpl>();
    templ->addPointByOffset(L"edge", 3.5, -0.07);
    // Each point is a step from the one before: 3.5 + 2 = 5.5 m out and 50 - 0.07 - 0.23 = 49.7,
    // the outermost string.
    templ->addPointByOffset(L"verge", 2.0, -0.23);
    CXsSfImpl links;
    links.addLink(0.0, templ, 0, false);
    links.addLink(0.0, templ, 1, false);
    CRoadBaseImpl templateRoad;
    templateRoad.setHorzAlnt(&plan);
    templateRoad.setVertAlnt(&profile);
    templateRoad.setXsSf(&links);

    test::HostStringSet strings;
    const std::pair<double, double> lines[] = {
        {-5.5, 49.7}, {-3.5, 49.93}, {0.0, 50.0}, {3.5, 49.93}, {5.5, 49.7}};
    int id = 0;
    for (const auto& [offset, height] : lines) {
        test::HostPiece& piece = strings.addString(L"line", id++).addPiece();
        ASSERT_TRUE(constructHorzJoined(plan, offset, false, piece.plan));
        piece.setLevel(height);
    }
    CRoadBaseImpl stringRoad;
    stringRoad.setHorzAlnt(&plan);
    stringRoad.setVertAlnt(&profile);
    stringRoad.setRoadStringSet(&strings);

    test::Random random(5'105);
    for (int round = 0; round < 200; ++round) {
        // Kept half a metre off the plan's ends, with the offset within the outermost points,
        // where both roads have a surface. At offset 4.5 both give 49.93 - 0.115 = 49.815.
        const double c = random.uniform(0.5, 299.5);
        const double o = random.uniform(-5.5, 5.5);
        SCOPED_TRACE(testing::Message() << "c " << c << " o " << o);
        double byTemplate = 0.0;
        double byStrings = 0.0;
        double north = 0.0;
        double east = 0.0;
        ASSERT_TRUE(templateRoad.get3DPointAtChainageOffset(c, o, north, east, byTemplate, true,
                                                            nullptr, false));
        ASSERT_TRUE(stringRoad.getHeightAtChainageOffset(c, o, byStrings, true, nullptr, false));
        EXPECT_NEAR(byTemplate, byStrings, 1e-6);
        double backChainage = 0.0;
        double backOffset = 0.0;
        // Takes the plan point back to chainage and offset, which shows that it was set out square
        // to the road, on the arc as well as on the straights.
        ASSERT_TRUE(
            plan.FindChainageOffset(north, east, backChainage, backOffset, nullptr, nullptr));
        EXPECT_NEAR(backChainage, c, 1e-6);
        EXPECT_NEAR(backOffset, o, 1e-6);
    }
}

} // namespace
} // namespace zem_math
