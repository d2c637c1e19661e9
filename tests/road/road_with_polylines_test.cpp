/*
 * Checks the polylines a road keeps for its alignment, its template string lines and its road
 * strings, and the adapter that makes a converter out of a point transform provider. A getter
 * builds on demand with the converters passed to it and records a state; later calls return the
 * kept result until it is invalidated. The three kinds have separate states. In the straight cases
 * the road heads north, so x is the northing and also the chainage, and y is the easting, negative
 * on the left. The roads work on plans, profiles and links owned by the tests, which are declared
 * before them.
 */
#include <zemmath/alignments/containers/horizontal_alignment.h>
#include <zemmath/alignments/containers/vertical_alignment.h>
#include <zemmath/alignments/vertical/vertical_element.h>
#include <zemmath/road/polylines/point_transform_adapter.h>
#include <zemmath/road/polylines/road_with_polylines.h>
#include <zemmath/road/sections/cross_section.h>
#include <zemmath/road/templates/surface_function_impl.h>
#include <zemmath/road/templates/template_impl.h>
#include <zemmath/stationing/sampling/point_transform_provider.h>

#include <tests/alignments/horizontal/road_fixture.h>
#include <tests/road/road_string_hosts.h>
#include <tests/support/placement.h>
#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace zem_math {
namespace {

using test::straight;

/// Shifts points 1000 m east; refuses points north of `refuseFrom`.
class ShiftingProvider : public IPointTransformProvider {
public:
    // The default limit lies beyond ordinary coordinates, so such a provider refuses nothing the
    // tests give it.
    explicit ShiftingProvider(double refuseNorthOf = 1e300, bool isOn = true)
        : refuseFrom(refuseNorthOf), on(isOn) {}
    bool transform(double& north, double& east) override {
        // A point exactly on the limit is still converted. The check precedes the shift, so a
        // refused point keeps both coordinates.
        if (north > refuseFrom) {
            return false;
        }
        east += 1000.0;
        return true;
    }
    // transform does not look at this switch; it is up to the caller to ask first.
    bool isActive() const override { return on; }

private:
    double refuseFrom;
    bool on;
};

/// Counts the library's builds of the main polyline and can take them over.
class HookedRoad : public CRoadWithPolyLines {
public:
    bool takeOver = false;
    int builds = 0;
    bool onBuildPolyLine() override {
        ++builds;
        // True tells the road that the polyline has been dealt with, so it builds none itself.
        return takeOver;
    }
};

std::shared_ptr<CCrossSectTemplateImpl> edge(double offset, double height) {
    auto templ = std::make_shared<CCrossSectTemplateImpl>();
    templ->addPointByOffset(L"edge", offset, height);
    return templ;
}

/// A straight road of 150 m heading north from the origin, level at 10 m.
struct Fixture {
    CAlntH plan;
    CAlntV profile;
    CXsSfImpl links;
    DefaultPointConverter identity;

    Fixture() {
        plan.appendElement(straight(150.0));
        profile.setStartHeight(10.0);
        profile.appendElement(CVerticalElement(10.0, 0.0, 150.0, 0.0));
    }
    void attach(CRoadWithPolyLines& road) {
        // The road receives addresses, so the fixture has to outlive it.
        road.setHorzAlnt(&plan);
        road.setVertAlnt(&profile);
        road.setXsSf(&links);
    }
};

TEST(CRoadWithPolyLines, StringLinesFollowTheTemplatesToTheRoadEnd) {
    Fixture fixture;
    // Side 0 is the left one. The first line runs from this link to the one at 100, moving from
    // offset 3.5 to 4.0; the second holds 4.0 from there to the road's end at 150.
    fixture.links.addLink(0.0, edge(3.5, 0.0), 0, false);
    fixture.links.addLink(100.0, edge(4.0, 0.1), 0, false);
    CRoadWithPolyLines road;
    fixture.attach(road);

    const auto& left = road.getLeftStringLines(&fixture.identity, nullptr);
    // The library's points have code 0, so each link starts new lines.
    ASSERT_EQ(left.size(), 2u);
    const CAlignment2DPolyLine& first = left[0]->getHorizontal();
    ASSERT_GE(first.count(), 2);
    EXPECT_NEAR(first.getVertex(0).point.x, 0.0, 1e-9);
    EXPECT_NEAR(first.getVertex(0).point.y, -3.5, 1e-9);
    EXPECT_NEAR(first.getVertex(first.count() - 1).point.y, -4.0, 1e-9);
    const CAlntProfilePolyLine& heights = left[0]->getProfile();
    ASSERT_GE(heights.count(), 2);
    // Profile height 10 plus the template's 0.1 at the second link.
    EXPECT_NEAR(heights.getVertex(heights.count() - 1).value, 10.1, 1e-9);
    const CAlignment2DPolyLine& second = left[1]->getHorizontal();
    EXPECT_NEAR(second.getVertex(second.count() - 1).point.x, 150.0, 1e-9);
    EXPECT_NEAR(second.getVertex(second.count() - 1).point.y, -4.0, 1e-9);

    EXPECT_TRUE(road.getRightStringLines(&fixture.identity, nullptr).empty());
    // The lines were built without a secondary converter, so the secondary list is empty.
    EXPECT_TRUE(road.getLeftStringLinesSecondary(&fixture.identity, nullptr).empty());
    EXPECT_EQ(road.getStringLineState(), CRoadWithPolyLines::kBuilt);
    EXPECT_TRUE(road.getRoadStringPolyLines(&fixture.identity, &fixture.identity).empty());

    road.setOwner(6);
    CRoadWithPolyLines copy(road); // the road part only
    EXPECT_TRUE(copy == road);
    EXPECT_EQ(copy.getOwner(), 6u);
    EXPECT_EQ(copy.getStringLineState(), CRoadWithPolyLines::kNeverBuilt);
    // The copy constructor took no lines along, so the copy builds its own here.
    copy.getRightStringLines(&fixture.identity, nullptr);
    copy = road;
    EXPECT_EQ(copy.getStringLineState(), CRoadWithPolyLines::kBuilt); // kept by assignment

    road.invalidateTemplateStringLines(false);
    EXPECT_EQ(road.getStringLineState(), CRoadWithPolyLines::kInvalidated);
    // One build serves both lists, each through its own converter. With null first and a converter
    // second, the secondary list gets the two lines and the primary one, read next, is empty.
    EXPECT_EQ(road.getLeftStringLinesSecondary(nullptr, &fixture.identity).size(), 2u);
    EXPECT_TRUE(road.getLeftStringLines(nullptr, &fixture.identity).empty());
}

/// The plan distance from `p` to the polyline.
double distanceTo(const CAlignment2DPolyLine& line, const C2DPoint& p) {
    // A line with fewer than two vertices has no segment and returns infinity, so it cannot win a
    // search for the nearest line.
    double best = std::numeric_limits<double>::infinity();
    for (std::int32_t i = 0; i + 1 < line.count(); ++i) {
        const C2DPoint a = line.getVertex(i).point;
        const C2DPoint b = line.getVertex(i + 1).point;
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double length2 = dx * dx + dy * dy;
        // t is the place of the foot of the perpendicular along the segment, 0 at a and 1 at b. A
        // segment of zero length would divide by zero, so it uses a.
        double t = length2 > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0.0;
        // Keeps the foot on the segment. For a = (0, 0), b = (10, 0) and p = (13, 4), t is 1.3 and
        // becomes 1, and the distance is that to b, 5.
        t = std::clamp(t, 0.0, 1.0);
        best = std::min(best, std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy)));
    }
    return best;
}

TEST(CRoadWithPolyLines, EverySectionPointLiesOnAStringLine) {
    // A fixed seed makes the road and the chainages the same in each run.
    test::Random random(5'114);
    CAlntH plan;
    test::buildReferenceRoad(plan, 8, random, test::kGridNorth, test::kGridEast, 61.3);
    CAlntV profile;
    profile.setStartHeight(120.0);
    profile.appendElement(CVerticalElement(120.0, 0.0, 960.0, 1.5));
    auto narrow = std::make_shared<CCrossSectTemplateImpl>();
    auto wide = std::make_shared<CCrossSectTemplateImpl>();
    for (const wchar_t* name : {L"lane", L"shoulder", L"verge"}) {
        narrow->addPointByOffset(name, 3.0, -0.05);
        wide->addPointByOffset(name, 3.5, -0.1);
    }
    CXsSfImpl links;
    for (int i = 0; i < 9; ++i) {
        // Neighbouring links on a side alternate between the two templates, so offsets and heights
        // change along the whole linked stretch. The right side's links lie 25 m after the left
        // side's.
        const auto& templ = i % 2 == 0 ? narrow : wide;
        links.addLink(100.0 * i + 5.0, templ, 0, false);
        links.addLink(100.0 * i + 30.0, templ, 1, false);
    }
    CRoadWithPolyLines road;
    road.setHorzAlnt(&plan);
    road.setVertAlnt(&profile);
    road.setXsSf(&links);
    const DefaultPointConverter identity;
    const auto& left = road.getLeftStringLines(&identity, nullptr);
    const auto& right = road.getRightStringLines(&identity, nullptr);
    ASSERT_FALSE(left.empty());
    ASSERT_FALSE(right.empty());

    double end = 0.0;
    ASSERT_TRUE(plan.getEndChainage(end));
    for (int round = 0; round < 60; ++round) {
        // Starts at 30 because the first link of the right side is there; before it that side has
        // no template.
        const double c = random.uniform(30.0, end);
        SCOPED_TRACE(c);
        boost::shared_ptr<CRoadCrossSection> section;
        ASSERT_TRUE(road.getFirstCrossSectionAt(c, section, false, false));
        // Walks the section from its leftmost point to the right until there is no next point.
        for (const CRoadCrossSectPoint* p = section->getLeftPoint(); p != nullptr;
             p = p->getRightPoint()) {
            if (p->getFeatureName() == zem_utils::String(L"CL")) {
                continue;
            }
            // Left offsets are negative, so the sign selects the side whose lines can hold the
            // point.
            const auto& lines = p->getOffset() < 0.0 ? left : right;
            // Which line belongs to the point is not known, so the side's lines are searched for
            // the smallest distance. If none has a segment, the value stays infinite and the check
            // fails.
            double nearest = std::numeric_limits<double>::infinity();
            for (const auto& line : lines) {
                nearest =
                    std::min(nearest, distanceTo(line->getHorizontal(), p->getPlanPosition()));
            }
            // The chord tolerance, widened for the longer chords outside a curve.
            EXPECT_LT(nearest, 0.011) << "offset " << p->getOffset();
        }
    }
}

TEST(CRoadWithPolyLines, RoadStringsGiveOnePolylinePerPieceInOrder) {
    Fixture fixture;
    test::HostStringSet strings;
    // Counts on across both strings, so it equals the index expected in the result: 0 and 1 for
    // the first string, 2 to 4 for the second. Start northing and height are derived from it,
    // which lets the loop at the end recognise each piece.
    int pieceNumber = 0;
    for (int pieces : {2, 3}) {
        test::HostString& string = strings.addString(L"edge", pieces);
        for (int i = 0; i < pieces; ++i) {
            test::HostPiece& piece = string.addPiece();
            piece.plan.setStartPoint(10.0 * pieceNumber, 5.0);
            piece.plan.appendElement(straight(8.0));
            piece.setLevel(100.0 + pieceNumber);
            ++pieceNumber;
        }
    }
    CRoadWithPolyLines road;
    road.setHorzAlnt(&fixture.plan);
    road.setRoadStringSet(&strings);
    EXPECT_TRUE(road.getRoadStringPolyLines(&fixture.identity, nullptr).empty()); // needs both
    EXPECT_EQ(road.getRoadStringState(), CRoadWithPolyLines::kBuilt);
    // The call with one converter gave an empty list but still set the state to kBuilt. Without
    // this step the next call would return that empty list.
    road.invalidateStringPolyLines(false);
    const auto& primary = road.getRoadStringPolyLines(&fixture.identity, &fixture.identity);
    ASSERT_EQ(primary.size(), 5u);
    // Null converters do no harm here: the call above built both lists, and this one just reads
    // the second.
    const auto& secondary = road.getRoadStringPolyLinesSecondary(nullptr, nullptr);
    ASSERT_EQ(secondary.size(), 5u);
    for (std::size_t i = 0; i < primary.size(); ++i) {
        ASSERT_GE(primary[i]->getHorizontal().count(), 2);
        EXPECT_NEAR(primary[i]->getHorizontal().getVertex(0).point.x, 10.0 * i, 1e-9);
        EXPECT_NEAR(primary[i]->getProfile().getVertex(0).value, 100.0 + i, 1e-9);
        EXPECT_EQ(secondary[i]->getHorizontal().count(), primary[i]->getHorizontal().count());
    }
}

TEST(CRoadWithPolyLines, WithoutLinksOrPlanNothingIsBuilt) {
    Fixture fixture;
    CRoadWithPolyLines road;
    fixture.attach(road);
    // The links object is attached but holds no link, so there are no template points to follow.
    EXPECT_TRUE(road.getLeftStringLines(&fixture.identity, &fixture.identity).empty());
    CRoadWithPolyLines empty;
    EXPECT_TRUE(empty.getRightStringLines(&fixture.identity, &fixture.identity).empty());
    EXPECT_TRUE(empty.getRoadStringPolyLines(&fixture.identity, &fixture.identity).empty());
    // The class reports the type name of its base, so this name does not tell the two apart.
    EXPECT_STREQ(empty.getTypeName(), "CRoadBaseImpl");
}

TEST(CRoadWithPolyLines, TheAlignmentPolylineIsKeptUntilInvalidated) {
    Fixture fixture;
    HookedRoad road;
    fixture.attach(road);
    EXPECT_EQ(road.getCachedPolyLine(nullptr).getHorizontal().count(), 0); // no converter
    // A call without a converter leaves the state as it was, so the next call with one still
    // builds.
    EXPECT_EQ(road.getMainState(), CRoadWithPolyLines::kNeverBuilt);
    const CAlignment3DPolyLine& line = road.getCachedPolyLine(&fixture.identity);
    EXPECT_GE(line.getHorizontal().count(), 2);
    EXPECT_EQ(road.getMainState(), CRoadWithPolyLines::kBuilt);
    road.getCachedPolyLine(&fixture.identity);
    // The hook runs once per build, so an unchanged count proves that the second call used the
    // kept polyline.
    EXPECT_EQ(road.builds, 1);
    road.invalidate(false);
    EXPECT_EQ(road.getMainState(), CRoadWithPolyLines::kInvalidated);
    // Invalidating just marks the polyline; the rebuild happens at this next request.
    road.getPlanPolyLine(&fixture.identity);
    EXPECT_EQ(road.builds, 2);

    road.invalidate(false);
    road.takeOver = true;
    // The hook claimed the build and added nothing, so the polyline is empty, yet it counts as
    // built.
    EXPECT_EQ(road.getPlanPolyLine(&fixture.identity).count(), 0);
    EXPECT_EQ(road.getMainState(), CRoadWithPolyLines::kBuilt);
}

TEST(CRoadWithPolyLines, TheProviderConvertsAndARefusedPointLeavesNoVertexAtTheOrigin) {
    Fixture fixture;
    CRoadWithPolyLines road;
    fixture.attach(road);
    ShiftingProvider inactive(1e300, false);
    road.setPointTransformProvider(&inactive);
    // An inactive provider is not applied: y stays 0 instead of becoming 1000.
    EXPECT_NEAR(road.getPlanPolyLine().getVertex(0).point.y, 0.0, 1e-9);

    ShiftingProvider shifting(100.0);
    road.setPointTransformProvider(&shifting); // replacing a provider drops everything
    EXPECT_EQ(road.getMainState(), CRoadWithPolyLines::kInvalidated);
    const CAlignment2DPolyLine& plan = road.getPlanPolyLine();
    // One vertex is enough: a straight sampled just at 0 and 150 would lose the second point to
    // the limit at 100.
    ASSERT_GE(plan.count(), 1);
    for (std::int32_t i = 0; i < plan.count(); ++i) {
        const C2DPoint p = plan.getVertex(i).point;
        // A refused sample stored as a zero point would have y = 0 and fail here.
        EXPECT_NEAR(p.y, 1000.0, 1e-9) << "vertex " << i;
        EXPECT_LE(p.x, 100.0);
    }
    road.setPointTransformProvider(&shifting); // the same provider: nothing happens
    EXPECT_EQ(road.getMainState(), CRoadWithPolyLines::kBuilt);

    // String lines through the same provider keep only the samples it converts.
    fixture.links.addLink(0.0, edge(3.5, 0.0), 0, false);
    fixture.links.addLink(120.0, edge(4.0, 0.1), 0, false);
    const CPointTransformAdapter adapter(&shifting);
    const auto& left = road.getLeftStringLines(&adapter, nullptr);
    // The second line covers 120 to 150, wholly beyond the limit. It is still in the list, but
    // without vertices.
    ASSERT_EQ(left.size(), 2u);
    std::int32_t vertices = 0;
    for (const auto& line : left) {
        const CAlignment2DPolyLine& strings = line->getHorizontal();
        for (std::int32_t i = 0; i < strings.count(); ++i, ++vertices) {
            const C2DPoint p = strings.getVertex(i).point;
            // Converted points lie near 1000 - 3.5 or 1000 - 4; an unconverted one would be near
            // -4.
            EXPECT_GT(p.y, 990.0) << "vertex " << i;
            EXPECT_LE(p.x, 100.0);
        }
    }
    // Makes sure the checks in the loops ran at least once.
    EXPECT_GE(vertices, 1);
}

TEST(CPointTransformAdapter, ConvertsPlanAndKeepsMasks) {
    ShiftingProvider provider(50.0);
    const CPointTransformAdapter adapter(&provider);
    TCoord3 out(1.0, 2.0, 3.0);
    ASSERT_TRUE(adapter.convert(TCoord3(10.0, 20.0, 30.0), out));
    EXPECT_EQ(out.X(), 10.0);
    // Only the easting is shifted, 20 + 1000; northing and height pass through.
    EXPECT_EQ(out.Y(), 1020.0);
    EXPECT_EQ(out.getZ(), 30.0);
    EXPECT_TRUE(out.is3DValid());

    TCoord3 planOnly(10.0, 20.0, std::nan(""));
    ASSERT_TRUE(adapter.convert(planOnly, out));
    // out had a valid height from the call before, so the missing one must clear that mark as
    // well.
    EXPECT_FALSE(out.isZValid());
    EXPECT_TRUE(out.isHorzValid());

    TCoord3 refused(1.0, 2.0, 3.0);
    // North 60 is beyond the provider's limit of 50.
    EXPECT_FALSE(adapter.convert(TCoord3(60.0, 0.0, 5.0), refused));
    EXPECT_EQ(refused, TCoord3(1.0, 2.0, 3.0)); // untouched
    EXPECT_FALSE(adapter.convert(C2DPoint(60.0, 0.0), refused));
    ASSERT_TRUE(adapter.convert(C2DPoint(5.0, 6.0), refused));
    EXPECT_EQ(refused.Y(), 1006.0);
    // A plan point carries no height; the result gets 0 in place of the earlier 3.
    EXPECT_EQ(refused.getZ(), 0.0);

    const CPointTransformAdapter none(nullptr);
    // Without a provider the conversion reports failure.
    EXPECT_FALSE(none.convert(C2DPoint(5.0, 6.0), refused));
}

} // namespace
} // namespace zem_math
