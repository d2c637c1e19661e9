/*
 * Tests the chain of points that makes up a cross-section template. A point is defined by a step
 * from the one before it, given as offset and height, width and grade, or width and ratio, and
 * absolute positions are sums along the chain. Changing or inserting a point therefore moves the
 * points after it, while their own steps stay the same. Several tests start from one three-point
 * chain and compare steps and sums after such changes.
 */
#include <zemmath/road/templates/template_impl.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace zem_math {
namespace {

using zem_utils::String;

/// The chain (2, 0), (5, -0.3), (8, -0.3).
std::unique_ptr<CCrossSectTemplateImpl> shoulderTemplate() {
    auto templ = std::make_unique<CCrossSectTemplateImpl>();
    templ->addPointByOffset(L"edge", 2, 0);
    templ->addPointByOffset(L"shoulder", 3, -0.3);
    templ->addPointByOffset(L"verge", 3, 0);
    return templ;
}

CCrossSectTemplPointImpl* pointAt(const CCrossSectTemplateImpl& templ, int index) {
    // A null argument asks for the first point. The index must be below the number of points, as
    // the loop does not check for the end of the chain.
    CCrossSectTemplPointImpl* p = templ.getNextPoint(nullptr);
    for (int i = 0; i < index; ++i) {
        p = p->getNext();
    }
    return p;
}

std::vector<std::pair<double, double>> absolute(const CCrossSectTemplateImpl& templ) {
    std::vector<std::pair<double, double>> result;
    for (const CCrossSectTemplPoint* p = templ.getNextPoint(nullptr, true); p != nullptr;
         p = templ.getNextPoint(p, true)) {
        result.emplace_back(p->getOffsetAbsolute(), p->getHeightAbsolute());
    }
    return result;
}

TEST(CCrossSectTemplateImpl, RelativeValuesSlopesAndGrades) {
    const auto templ = shoulderTemplate();
    ASSERT_EQ(templ->getNumberOfPoints(), 3);
    const CCrossSectTemplPoint* second = templ->getPoint(1);
    EXPECT_DOUBLE_EQ(second->getOffsetRelative(), 3.0);
    EXPECT_DOUBLE_EQ(second->getHeightRelative(), -0.3);
    // The slope is -0.3 / 3 = -0.1, and the grade is the same value in percent, -10.
    EXPECT_DOUBLE_EQ(second->getSlopeToPrevious(), -0.1);
    EXPECT_DOUBLE_EQ(second->getGrade(), -10.0);
    EXPECT_DOUBLE_EQ(templ->getPoint(2)->getHeightRelative(), 0.0);
    // The third point has no height step, so width / height has no value and the ratio is reported
    // as 0.
    EXPECT_EQ(templ->getPoint(2)->getSlopeToPreviousRatio(), 0.0);
    EXPECT_EQ(templ->getPoint(3), nullptr);
    EXPECT_EQ(templ->getPoint(-1), nullptr);
    EXPECT_EQ(templ->getNextPoint(nullptr, false), templ->getLastPoint());
    // The search includes the point it starts from. Going forward from shoulder it cannot meet
    // edge, which lies before it.
    EXPECT_EQ(second->findFeaturePoint(L"shoulder", false), second);
    EXPECT_EQ(second->findFeaturePoint(L"edge", true), nullptr);
    // The height comes first in this pair and the offset second.
    EXPECT_EQ(second->getOffsetElevation(), C2DPoint(-0.3, 5.0));

    CCrossSectTemplateImpl nearlyFlat;
    // A width this small counts as zero, which gives slope 0 instead of 1e13.
    nearlyFlat.addPointByOffset(L"", 1e-13, 1.0);
    EXPECT_EQ(nearlyFlat.getPoint(0)->getSlopeToPrevious(), 0.0);
    EXPECT_EQ(nearlyFlat.getPoint(0)->getGrade(), 0.0);
}

TEST(CCrossSectTemplateImpl, RedefiningAPointMovesItsFollowers) {
    const auto templ = shoulderTemplate();
    // A grade of -2 percent over a width of 3 gives -0.06. The follower drops to the same absolute
    // height because its own height step remains 0.
    pointAt(*templ, 1)->setRelativeGrade(3, -2);
    EXPECT_NEAR(templ->getPoint(1)->getHeightRelative(), -0.06, 1e-15);
    EXPECT_NEAR(templ->getPoint(2)->getHeightAbsolute(), -0.06, 1e-15);
    EXPECT_NEAR(templ->getPoint(2)->getHeightRelative(), 0.0, 1e-15);

    // A ratio of 0 means no height step; it is not used as a divisor.
    pointAt(*templ, 1)->setRelativeRatio(3, 0);
    EXPECT_EQ(templ->getPoint(1)->getHeightRelative(), 0.0);
    // Redefining keeps the sign of the width, -3 / 2 = -1.5, whereas the insertion further down
    // gets 3 / 2 = 1.5 from the same numbers.
    pointAt(*templ, 1)->setRelativeRatio(-3, 2);
    EXPECT_DOUBLE_EQ(templ->getPoint(1)->getHeightRelative(), -1.5);
    EXPECT_EQ(pointAt(*templ, 1)->getMode(), kByWidthAndRatio);

    const auto other = shoulderTemplate();
    const CCrossSectTemplPointImpl* inserted =
        pointAt(*other, 1)->insertPointByRatio(L"kerb", -3, 2);
    ASSERT_NE(inserted, nullptr);
    EXPECT_DOUBLE_EQ(inserted->getHeightRelative(), 1.5) << "the width's magnitude";
}

TEST(CCrossSectTemplateImpl, RedefiningByDifferencesAndInsertingByGrade) {
    const auto templ = shoulderTemplate();
    // The step counts from the first point at (2, 0), so this point lands at (6, 0.2).
    pointAt(*templ, 1)->setRelativeOffset(4, 0.2);
    EXPECT_EQ(pointAt(*templ, 1)->getMode(), kByOffsetAndHeight);
    EXPECT_NEAR(templ->getPoint(1)->getOffsetAbsolute(), 6.0, 1e-12);
    EXPECT_NEAR(templ->getPoint(1)->getHeightAbsolute(), 0.2, 1e-12);
    EXPECT_NEAR(templ->getPoint(2)->getOffsetRelative(), 3.0, 1e-12)
        << "the follower keeps its own";
    EXPECT_NEAR(templ->getPoint(2)->getHeightRelative(), 0.0, 1e-12);

    // The height step is 2 * 5 / 100 = 0.1, while the offset step stays -2. The new point lands at
    // 6 - 2 = 4, and the one after it at 4 + 3 = 7.
    const CCrossSectTemplPointImpl* inserted =
        pointAt(*templ, 2)->insertPointByGrade(L"ditch", -2, 5);
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(inserted->getMode(), kByWidthAndGrade);
    EXPECT_NEAR(inserted->getOffsetRelative(), -2.0, 1e-12);
    EXPECT_NEAR(inserted->getHeightRelative(), 0.1, 1e-12) << "the width's magnitude";
    EXPECT_NEAR(templ->getPoint(3)->getOffsetAbsolute(), 7.0, 1e-12) << "moved by the insertion";

    // Asking for the point before null gives the last one, so a backward walk can start that way.
    EXPECT_EQ(templ->getPreviousPoint(nullptr), pointAt(*templ, 3));
    EXPECT_EQ(templ->getPreviousPoint(pointAt(*templ, 1)), pointAt(*templ, 0));
    EXPECT_EQ(templ->getPreviousPoint(pointAt(*templ, 0)), nullptr);
}

TEST(CCrossSectTemplateImpl, InsertingBeforeAPointShiftsTheRest) {
    const auto templ = shoulderTemplate();
    // The new point is placed before shoulder and steps from edge to (3, 0.1). Shoulder keeps its
    // step of (3, -0.3) and so moves to (6, -0.2).
    ASSERT_NE(pointAt(*templ, 1)->insertPointByOffset(L"kerb", 1, 0.1), nullptr);
    const std::vector<std::pair<double, double>> expected = {
        {2, 0}, {3, 0.1}, {6, -0.2}, {9, -0.2}};
    const auto actual = absolute(*templ);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].first, expected[i].first, 1e-12) << i;
        EXPECT_NEAR(actual[i].second, expected[i].second, 1e-12) << i;
    }
    EXPECT_EQ(templ->getNumberOfPoints(), 4);

    // A point outside any template has no chain to insert into, and a grade or ratio needs a width
    // clearly different from zero. These calls return null and leave the template as it is.
    CCrossSectTemplPointImpl loose(L"x", 0, 0, 0, 0, 0, {});
    EXPECT_EQ(loose.insertPointByOffset(L"y", 1, 1), nullptr);
    EXPECT_EQ(templ->addPointByGrade(L"z", 1e-13, 5), nullptr);
    EXPECT_EQ(templ->addPointByRatio(L"z", 0, 5), nullptr);
}

TEST(CCrossSectTemplateImpl, OrderingValuesAndSlopes) {
    CCrossSectTemplateImpl templ;
    // The last argument is the sort value, and the chain ends up as a, b2, b.
    templ.insertInOrder(L"b", 2, 0, 0, 2.0);
    templ.insertInOrder(L"a", 1, 0, 0, 1.0);
    templ.insertInOrder(L"b2", 3, 0, 0, 2.0);
    EXPECT_EQ(templ.getPoint(0)->getFeatureName(), String(L"a"));
    EXPECT_EQ(templ.getPoint(1)->getFeatureName(), String(L"b2")) << "before an equal value";

    templ.setCutRatio(1.5);
    // Gradient and ratio are reciprocals, 1 / 1.5 = 0.6667, except that 0 in one form gives 0 in
    // the other.
    EXPECT_NEAR(templ.getCutGradient(), 0.6667, 1e-4);
    templ.setCutGradient(0.0);
    EXPECT_EQ(templ.getCutRatio(), 0.0);
    EXPECT_EQ(templ.getCutGradient(), 0.0);
    // A new template has every kind bit set, so the removal below is a real change.
    EXPECT_EQ(templ.getKind(), 0xFFFFFFFFu);
    templ.removeKindBits(1);
    EXPECT_FALSE(templ.hasKindBits(1));
}

TEST(CCrossSectTemplateImpl, CopiesOwnTheirPointsAndSelfCopiesDoNothing) {
    auto templ = shoulderTemplate();
    templ->setFillRatio(-2);
    const CCrossSectTemplateImpl copy(*templ);
    // Copying from itself must keep the three points; freeing the old chain before reading it
    // would lose them.
    templ->copyPointsFrom(*templ);
    EXPECT_TRUE(templ->assignFrom(*templ));
    EXPECT_EQ(templ->getNumberOfPoints(), 3);
    // Destroying the source shows that the copy holds points of its own.
    templ.reset();
    EXPECT_EQ(copy.getNumberOfPoints(), 3);
    EXPECT_EQ(copy.getFillRatio(), -2.0);
    EXPECT_DOUBLE_EQ(copy.getPoint(2)->getOffsetAbsolute(), 8.0);

    CCrossSectTemplateImpl single;
    CCrossSectTemplPointImpl* only = single.addPointByOffset(L"", 1, 1);
    // Unlinking takes the point out of the chain and leaves it to the caller, who deletes it
    // below.
    only->unlinkFromTemplate();
    EXPECT_EQ(single.getNumberOfPoints(), 0);
    EXPECT_EQ(single.getFirstPoint(), nullptr);
    delete only;
}

} // namespace
} // namespace zem_math
