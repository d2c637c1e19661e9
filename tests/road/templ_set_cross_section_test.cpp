/*
 * Checks how template links become the points of one cross-section. A section starts with a
 * centre-line point; a builder bound to it receives points from producePoints and adds them on the
 * left or right. The builder is given the span between two links and the distance into it, and
 * blends paired points by distance / span. The tests read the result from the section's end points
 * or by walking it from left to right.
 */
#include <zemmath/road/sections/templ_set_cross_section.h>
#include <zemmath/road/templates/template_impl.h>
#include <zemmath/road/templates/template_link_impl.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace zem_math {
namespace {

std::vector<CRoadCrossSectPoint*> pointsOf(const CRoadCrossSection& section) {
    std::vector<CRoadCrossSectPoint*> points;
    for (CRoadCrossSectPoint* p = section.getLeftPoint(); p != nullptr; p = p->getRightPoint()) {
        points.push_back(p);
    }
    return points;
}

TEST(CTemplSetCrossSection, StartsWithTheCentreLinePoint) {
    const CTemplSetCrossSection plain(10, {0, 0}, false, CPlaneAngle(0.0));
    const auto points = pointsOf(plain);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0]->getFeatureName(), zem_utils::String(L"CL"));
    EXPECT_EQ(points[0]->getElevation(), 0.0);
    // The longer constructor takes an elevation for the centre-line point; with the shorter one it
    // is 0.
    const CTemplSetCrossSection raised(10, {0, 0}, false, 100.5, false, CPlaneAngle(0.0));
    EXPECT_EQ(raised.getLeftPoint()->getElevation(), 100.5);
}

TEST(CTemplSetSectionBuilder, PlacesATemplateOnBothSides) {
    auto templ = std::make_shared<CCrossSectTemplateImpl>();
    templ->addPointByOffset(L"edge", 3.5, -0.07);
    templ->addPointByOffset(L"verge", 0.5, -0.01);
    CTemplSetCrossSection section(0, {5400000, 500000}, false, 100.0, false, CPlaneAngle(90.0));
    CTemplSetSectionBuilder builder(&section, 0.0, 0.0);
    EXPECT_TRUE(CCrossSectTemplLinkImpl(0, templ, 0, false).producePoints(builder));
    EXPECT_TRUE(CCrossSectTemplLinkImpl(0, templ, 1, false).producePoints(builder));
    const auto points = pointsOf(section);
    ASSERT_EQ(points.size(), 5u);
    // Template steps add up, 3.5 + 0.5 = 4.0 and -0.07 - 0.01 = -0.08. The left side has the same
    // distances with a negative sign, and the centre-line point stays in the middle at index 2.
    const double offsets[] = {-4.0, -3.5, 0.0, 3.5, 4.0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(points[i]->getOffset(), offsets[i]) << i;
    }
    EXPECT_EQ(points[0]->getFeatureCode(), 0);
    // Both outermost points come from the same template point; their codes differ in the top bit,
    // which is set on the right. The cast makes the comparison unsigned.
    EXPECT_EQ(static_cast<std::uint32_t>(points[4]->getFeatureCode()), 0x80000000u);
    EXPECT_DOUBLE_EQ(points[4]->getElevation(), 100.0 - 0.08);
    const C2DPoint plan = points[4]->getPlanPosition();
    EXPECT_NEAR(plan.x, 5400000 - 4.0, 1e-9) << "looking east, right is south";

    // An offset that is not a number is ignored, and the point keeps its old one.
    points[1]->setOffset({0, 0}, std::nan(""));
    EXPECT_EQ(points[1]->getOffset(), -3.5);
}

TEST(CTemplSetSectionBuilder, InterpolatesATransition) {
    auto from = std::make_shared<CCrossSectTemplateImpl>();
    from->addPointByOffset(L"edge", 3.5, -0.07);
    auto to = std::make_shared<CCrossSectTemplateImpl>();
    to->addPointByOffset(L"edge", 4.0, -0.08);
    const CCrossSectTemplLinkImpl start(0, from, 1, false);
    const CCrossSectTemplLinkImpl end(20, to, 1, false);
    CTemplSetCrossSection section(5, {0, 0}, false, 0.0, false, CPlaneAngle(0.0));
    CTemplSetSectionBuilder builder(&section, 20.0, 5.0);
    ASSERT_TRUE(start.producePoints(end, builder));
    const CRoadCrossSectPoint* right = section.getRightPoint();
    // The factor is 5 / 20 = 0.25, so the offset is 3.5 + 0.25 * 0.5 = 3.625 and the elevation
    // -0.07 - 0.25 * 0.01 = -0.0725. The azimuth is the direction of the edge, which moves out by
    // 0.5 over a length of 20.
    EXPECT_DOUBLE_EQ(right->getOffset(), 3.625);
    EXPECT_DOUBLE_EQ(right->getElevation(), -0.0725);
    EXPECT_NEAR(right->getFeatureAzimuth().getRadians(), std::atan2(0.5, 20.0), 1e-15);

    const CCrossSectTemplLinkImpl leftStart(0, from, 0, false);
    const CCrossSectTemplLinkImpl leftEnd(20, to, 0, false);
    ASSERT_TRUE(leftStart.producePoints(leftEnd, builder));
    // On the left the offset and the azimuth change sign, as the same widening there runs the
    // other way.
    EXPECT_DOUBLE_EQ(section.getLeftPoint()->getOffset(), -3.625);
    EXPECT_NEAR(section.getLeftPoint()->getFeatureAzimuth().getRadians(), -std::atan2(0.5, 20.0),
                1e-15);

    CTemplSetCrossSection still(5, {0, 0}, false, 0.0, false, CPlaneAngle(0.0));
    // A span of 0 gives the first template's values, although the distance is 5 and the links are
    // 20 apart; 5 / 0 would be no usable factor.
    CTemplSetSectionBuilder atStart(&still, 0.0, 5.0);
    ASSERT_TRUE(start.producePoints(end, atStart));
    EXPECT_DOUBLE_EQ(still.getRightPoint()->getOffset(), 3.5);
}

TEST(CTemplSetSectionBuilder, NamesPointsThatOnlyTheNextTemplateHas) {
    auto from = std::make_shared<CCrossSectTemplateImpl>();
    from->addPointByOffset(L"edge", 3.5, 0);
    auto to = std::make_shared<CCrossSectTemplateImpl>();
    to->addPointByOffset(L"edge", 3.5, 0);
    to->addPointByOffset(L"kerb", 0.5, 0);
    to->addPointByOffset(L"", 0.5, 0);
    CTemplSetCrossSection section(5, {0, 0}, false, 0.0, false, CPlaneAngle(0.0));
    CTemplSetSectionBuilder builder(&section, 20.0, 5.0);
    ASSERT_TRUE(CCrossSectTemplLinkImpl(0, from, 1, false)
                    .producePoints(CCrossSectTemplLinkImpl(20, to, 1, false), builder));
    const auto points = pointsOf(section);
    ASSERT_EQ(points.size(), 4u);
    // This point is paired with edge from the first template but keeps its own name, while the
    // last point takes the name of that partner.
    EXPECT_EQ(points[2]->getFeatureName(), zem_utils::String(L"kerb"));
    EXPECT_EQ(points[3]->getFeatureName(), zem_utils::String(L"edge"));
}

} // namespace
} // namespace zem_math
