/*
 * Checks a vertical profile element that joins an incoming grade to the parabola about its
 * intersection point, against heights and grades worked out by hand or from a closed form. The
 * first tests set up single elements through their record, their successor's record and a start
 * point. Later ones chain elements into a profile, where the start of one depends on the end of
 * the one before and its outgoing grade on the one after. An element is therefore built only once
 * these neighbours are known, and the tests also pin down what it answers when its curve does not
 * fit. The last two tests sample long and short profiles around the joints of their parts.
 */
#include <zemmath/alignments/containers/vertical_alignment.h>
#include <zemmath/alignments/elements/element_types.h>
#include <zemmath/alignments/vertical/two_part_vertical_element.h>
#include <zemmath/alignments/vertical/vertical_element.h>

#include <tests/alignments/vertical/profile_fixture.h>
#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace zem_math {
namespace {

// One point where two tangents of the profile meet. An interior point of length L has its parabola
// from chainage - L / 2 to chainage + L / 2, so 200 with length 100 covers 150 to 250.
struct Pvi {
    double chainage;
    double height;
    double length; ///< of the parabola; 0 for the ends
};

/// The profile of PVIs in two-part elements, placed.
test::PlacedProfile buildProfile(const std::vector<Pvi>& pvis) {
    // The elements are appended with their records alone. Their starts and outgoing grades come
    // from placing, which the tests do themselves so that they can check its result.
    test::PlacedProfile profile;
    for (std::size_t i = 0; i < pvis.size(); ++i) {
        auto element = std::make_unique<CVerticalLSElement>();
        CVerticalElementData record(pvis[i].chainage, pvis[i].height, pvis[i].length);
        element->setData(record, i == 0);
        profile.append(std::move(element));
    }
    return profile;
}

/// Height of the PVI profile from its closed form: tangents through the PVIs and, about each
/// PVI, the parabola tangent to both.
double closedFormHeight(const std::vector<Pvi>& pvis, double chainage) {
    // Slope of the tangent from PVI i to the next as a plain ratio, not in percent: heights 100
    // and 104 over 200 m give 0.02. It reads pvis[i + 1], so i must stay below the last index.
    const auto gradeAfter = [&](std::size_t i) {
        return (pvis[i + 1].height - pvis[i].height) / (pvis[i + 1].chainage - pvis[i].chainage);
    };
    for (std::size_t i = 1; i + 1 < pvis.size(); ++i) {
        // Distance from the start of this PVI's curve. The branch below divides by the curve
        // length, so interior PVIs need a positive one.
        const double x = chainage - (pvis[i].chainage - pvis[i].length / 2.0);
        if (0.0 <= x && x <= pvis[i].length) {
            const double g0 = gradeAfter(i - 1);
            const double g1 = gradeAfter(i);
            // Incoming tangent plus the parabola's departure from it. With PVIs (0, 100), (200,
            // 104), (400, 100) and a curve of 100 m, chainage 200 has x = 50 and gives 104 + 0 -
            // 0.04 / 200 * 2500 = 103.5.
            return pvis[i].height + g0 * (chainage - pvis[i].chainage) +
                   (g1 - g0) / (2.0 * pvis[i].length) * x * x;
        }
    }
    std::size_t i = 0;
    // Stops at the last tangent, so gradeAfter(i) stays in range and a chainage past the final PVI
    // is answered on that tangent extended. At a PVI itself the earlier tangent is used, which has
    // the same height there.
    while (i + 2 < pvis.size() && chainage > pvis[i + 1].chainage) {
        ++i;
    }
    return pvis[i].height + gradeAfter(i) * (chainage - pvis[i].chainage);
}

TEST(VerticalLSElement, PointRecordWithAndWithoutSuccessor) {
    CVerticalLSElement element;
    EXPECT_FALSE(element.isValid());
    double value = 0.0;
    EXPECT_FALSE(element.getStartChainage(value));
    CVerticalElementData end;
    end.setPoint(300.0, 106.0);
    element.setData(end, false);
    // Height comes first and chainage second, the reverse of the record's setPoint. From (0, 100)
    // to the point at (300, 106) the element rises 6 m over 300 m, hence the 2 % below, and a
    // point needs no parabola.
    element.setStart(100.0, 0.0);
    ASSERT_TRUE(element.isValid());
    EXPECT_EQ(element.getType(), EAlntVeTwoPart);
    EXPECT_EQ(element.getSecondPart(), nullptr);
    EXPECT_EQ(element.getLength(), 300.0);
    EXPECT_DOUBLE_EQ(element.getStartGrade(), 2.0);
    EXPECT_EQ(element.getEndHeight(), 106.0);

    CVerticalLSElement next;
    next.setData(CVerticalElementData(600.0, 100.0, 100.0), true);
    // Placing overrides the start set by hand above: the element shrinks from 300 m to a point at
    // chainage 300.
    ASSERT_TRUE(element.placeAfter(nullptr, &next));
    // Without a predecessor the element starts at its own PVI.
    ASSERT_TRUE(element.getStartChainage(value));
    EXPECT_EQ(value, 300.0);
    EXPECT_EQ(element.getLength(), 0.0);
    EXPECT_EQ(element.getSecondPart(), nullptr);
    EXPECT_EQ(element.getStartGrade(), 0.0);
}

TEST(VerticalLSElement, SplitsIntoGradeAndParabola) {
    CVerticalLSElement element;
    element.setData(CVerticalElementData(500.0, 20.0, 100.0), true);
    // The successor supplies the outgoing grade: (14 - 20) / 300 = -2 %. With the start below, the
    // incoming grade is (20 - 10) / 500 = 2 %, and the curve covers 450 to 550.
    element.setNextData(CVerticalElementData(800.0, 14.0, 0.0));
    element.setStart(10.0, 0.0);
    ASSERT_TRUE(element.isValid());
    ASSERT_NE(element.getSecondPart(), nullptr);
    EXPECT_EQ(element.getFirstPart().getLength(), 450.0);
    EXPECT_EQ(element.getLength(), 550.0);
    EXPECT_EQ(element.getEndChainageValue(), 550.0);
    EXPECT_DOUBLE_EQ(element.getStartGrade(), 2.0);
    EXPECT_DOUBLE_EQ(element.getEndGrade(), -2.0);
    // Half the curve past the PVI on the outgoing grade: 20 - 0.02 * 50 = 19.
    EXPECT_DOUBLE_EQ(element.getEndHeight(), 19.0);
    double grade = 0.0;
    ASSERT_TRUE(element.getGradeAt(450.0, grade));
    EXPECT_DOUBLE_EQ(grade, 2.0) << "the junction answers the incoming grade";
    // Less than a millimetre past the junction, where a straight element would still answer by its
    // end tolerance. The parabola must take over all the same, or the grade would stay at exactly
    // 2 %.
    ASSERT_TRUE(element.getGradeAt(450.0008, grade));
    EXPECT_NEAR(grade, 2.0 - 4.0 * 0.0008 / 100.0, 1e-12) << "just after it, the parabola's";
    // 75 m into the curve the grade has changed by 4 * 75 / 100 = 3 %, from 2 to -1.
    ASSERT_TRUE(element.getGradeAtChainage(525.0, grade));
    EXPECT_DOUBLE_EQ(grade, -1.0);
    double height = 0.0;
    ASSERT_TRUE(element.getHeightAtChainage(500.0, height));
    // The parabola passes below the PVI at 20 by 0.04 / 200 * 50 * 50 = 0.5.
    EXPECT_DOUBLE_EQ(height, 19.5);
    // Steps run to the junction on the grade, then by the tolerance on the parabola.
    EXPECT_DOUBLE_EQ(element.getStepLength(100.0, 0.01), 350.0);
    // With a factor of 0.0002 per metre a chord of about 14.1 m deviates by 0.01, so the step must
    // end well inside the 100 m curve.
    EXPECT_GT(element.getStepLength(450.0, 0.01), 0.0);
    EXPECT_LT(element.getStepLength(450.0, 0.01), 100.0);
    EXPECT_EQ(element.getStepLength(551.0, 0.01), 0.0);
}

TEST(VerticalLSElement, AStartInsideTheCurveLeavesItUnbuilt) {
    CVerticalLSElement element;
    element.setData(CVerticalElementData(500.0, 20.0, 100.0), true);
    element.setNextData(CVerticalElementData(800.0, 14.0, 0.0));
    // The curve begins at 450, 10 m before this start. The return value does not tell whether the
    // parts could be built, so callers have to ask isValid().
    EXPECT_TRUE(element.setStart(10.0, 460.0)) << "the setter succeeds even so";
    EXPECT_FALSE(element.isValid());
    EXPECT_FALSE(element.rebuild(true)) << "the first part would be -10 m long";
    double value = 0.0;
    EXPECT_FALSE(element.getHLengthInM(value));
    EXPECT_FALSE(element.getGradeAt(0.0, value));
    // An element that is not built reports its heights as beyond the end, even at offset 0, and
    // offers no step.
    EXPECT_EQ(element.getHeightCodeAt(0.0, value), CVertAlntElemBase::kBeyondEnd);
    EXPECT_EQ(element.getStepLength(460.0, 0.01), 0.0);
}

TEST(VerticalLSElement, NothingIsAnsweredAfterAnUnbuiltCurve) {
    // The curve of 100 m about chainage 40 would begin before the profile's start.
    const std::vector<Pvi> pvis = {{0.0, 100.0, 0.0}, {40.0, 101.0, 100.0}, {300.0, 100.0, 0.0}};
    test::PlacedProfile profile = buildProfile(pvis);
    // One curve that does not fit spoils the whole profile: both neighbours stay invalid too, and
    // heights are NaN on either side of the curve, not just within it.
    EXPECT_FALSE(profile.place());
    EXPECT_FALSE(profile.elements[0]->isValid()) << "the start point is followed by no curve";
    EXPECT_FALSE(profile.elements[1]->isValid());
    EXPECT_EQ(profile.elements[1]->getLength(), 0.0);
    EXPECT_FALSE(profile.elements[2]->isValid()) << "its start height is unknown";
    for (const double c : {0.0, 30.0, 150.0, 300.0}) {
        EXPECT_TRUE(std::isnan(profile.heightAt(c))) << c;
    }

    // The first element of a sound profile removed: the curved PVI becomes the start point.
    const std::vector<Pvi> sound = {{0.0, 100.0, 0.0}, {200.0, 104.0, 100.0}, {400.0, 100.0, 0.0}};
    test::PlacedProfile headless = buildProfile(sound);
    headless.elements.erase(headless.elements.begin());
    ASSERT_TRUE(headless.place());
    EXPECT_EQ(headless.elements[0]->getLength(), 0.0);
    EXPECT_EQ(headless.elements[0]->getEndHeight(), 104.0);
    // Halfway between (200, 104) and (400, 100). The former curve ended at 250, so this height
    // would be the same with it; the zero length checked above is what shows that the start point
    // has no parabola.
    EXPECT_DOUBLE_EQ(headless.heightAt(300.0), 102.0);
}

TEST(VerticalLSElement, RefusesASuccessorThatOverlapsItsCurve) {
    const std::vector<Pvi> pvis = {
        {0.0, 100.0, 0.0}, {200.0, 104.0, 150.0}, {300.0, 100.0, 150.0}, {500.0, 99.0, 0.0}};
    test::PlacedProfile profile = buildProfile(pvis);
    // The curve about 200 ends at 275 while the one about 300 begins at 225, an overlap of 50 m.
    EXPECT_FALSE(
        profile.elements[1]->placeAfter(profile.elements[0].get(), profile.elements[2].get()));
    EXPECT_FALSE(profile.elements[1]->isValid()) << "its curve is not dropped but refused";
    double height = 0.0;
    EXPECT_NE(profile.elements[1]->getHeightAtChainage(200.0, height), true);
}

TEST(VerticalLSElement, EqualityCopiesAndVisitors) {
    const std::vector<Pvi> pvis = {{0.0, 100.0, 0.0}, {200.0, 104.0, 100.0}, {400.0, 100.0, 0.0}};
    test::PlacedProfile profile = buildProfile(pvis);
    ASSERT_TRUE(profile.place());
    const CAlntVe& curve = *profile.elements[1];
    const std::unique_ptr<CAlntVe> clone(curve.clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->isEqual(&curve));
    EXPECT_TRUE(curve.isEqual(clone.get()));
    EXPECT_DOUBLE_EQ(clone->getEndHeight(), curve.getEndHeight());
    // Split elements compare their first parts, so another grade to the curve differs.
    clone->setStart(101.0, 0.0);
    EXPECT_FALSE(clone->isEqual(&curve));
    CVerticalLSElement& self = *CVerticalLSElement::castFrom(profile.elements[1].get());
    // Assigning an element to itself must leave its built parts in place. This is the same object
    // that curve refers to, so the comparison below relies on it as well.
    self = self;
    EXPECT_TRUE(self.isValid());
    const CVerticalElement grade(0.0, 0.0, 10.0, 1.0);
    // An element of another class is unequal, whatever its values.
    EXPECT_FALSE(curve.isEqual(&grade));
}

TEST(VerticalLSElement, OptionalValueIsKeptOnlyWithoutRadius) {
    CVerticalLSElement element;
    CVerticalElementData record(500.0, 20.0, 100.0);
    // The record goes in before the value, since the record's radius decides whether the value is
    // kept.
    element.setData(record, true);
    element.setOptionalValue(TOptional<double>(3.5));
    ASSERT_TRUE(element.getOptionalValue().isSet());
    const CVerticalLSElement copy(element);
    // Copies a copy, so the value has to survive copy construction twice.
    EXPECT_EQ(CVerticalLSElement(copy).getOptionalValue().get(), 3.5);
    record.radius = 2000.0;
    CVerticalLSElement arc;
    arc.setData(record, true);
    arc.setOptionalValue(TOptional<double>(3.5));
    EXPECT_FALSE(arc.getOptionalValue().isSet());
}

/// Draws a profile of `count` PVIs from chainage 100,000 with grades up to 8 %: some curves
/// back to back, some PVIs with a grade change of 1e-5 %, some collinear.
std::vector<Pvi> drawPviProfile(test::Random& random, int count) {
    std::vector<Pvi> pvis;
    for (const auto& [chainage, height] : test::drawPviPositions(random, count)) {
        pvis.push_back({chainage, height, 0.0});
    }
    // Curves fill up to 45 % of the spacing ahead; every seventh meets its predecessor where
    // there is room for that.
    for (std::size_t i = 1; i + 1 < pvis.size(); ++i) {
        // Room left between the preceding curve's end and this PVI. It uses the length given to
        // the preceding PVI in the last pass, so the loop has to run in ascending order.
        const double before = pvis[i].chainage - pvis[i - 1].chainage - pvis[i - 1].length / 2.0;
        const double ahead = pvis[i + 1].chainage - pvis[i].chainage;
        const bool meets = i % 7 == 3 && before <= 0.9 * ahead;
        // Taking all the room makes this curve start where the preceding one ends. With 80 m
        // before and 100 m ahead, 80 <= 90 holds and the curve is 160 m long, leaving 20 m for the
        // next one. Otherwise the minimum keeps the curve clear of its predecessor.
        const double half = meets ? before : random.uniform(0.05, std::min(before, 0.45 * ahead));
        pvis[i].length = 2.0 * half;
    }
    return pvis;
}

TEST(VerticalLSElement, PviProfileFollowsItsClosedForm) {
    test::Random random(2031);
    const std::vector<Pvi> pvis = drawPviProfile(random, 200);
    test::PlacedProfile profile = buildProfile(pvis);
    ASSERT_TRUE(profile.place());
    for (const auto& element : profile.elements) {
        ASSERT_TRUE(element->isValid());
    }
    // The end chainage has to come out at the last PVI after 200 elements placed one after
    // another, so errors in their lengths must not add up.
    EXPECT_NEAR(profile.endChainage(), pvis.back().chainage, 1e-9);
    std::vector<double> ends; // where the parts join
    for (std::size_t i = 1; i + 1 < pvis.size(); ++i) {
        ends.push_back(pvis[i].chainage - pvis[i].length / 2.0);
        ends.push_back(pvis[i].chainage + pvis[i].length / 2.0);
    }
    // The lambda holds pvis by reference, which outlives this call. The generator that drew the
    // profile goes on to serve the comparison.
    test::expectFollowsClosedForm(profile, pvis, ends, random, [&pvis](double chainage) {
        return closedFormHeight(pvis, chainage);
    });
}

TEST(VerticalLSElement, HeightsAreTheCurvesToTheLastMicrometreOfEveryEnd) {
    // Tangent, parabola, tangent through three PVIs; the closed form in long double.
    for (const long double origin : {0.0L, 1.0e6L}) {
        for (const long double sense : {1.0L, -1.0L}) {
            SCOPED_TRACE(testing::Message() << "origin " << static_cast<double>(origin) << " sense "
                                            << static_cast<double>(sense));
            // Sense 1 gives a crest with grades of 2 % and -2 %, sense -1 the mirrored sag. The
            // curve covers 150 to 250 from the origin.
            const long double rise = 4.0L * sense;
            const std::vector<Pvi> pvis = {
                {static_cast<double>(origin), 100.0, 0.0},
                {static_cast<double>(origin + 200.0L), static_cast<double>(100.0L + rise), 100.0},
                {static_cast<double>(origin + 400.0L), 100.0, 0.0}};
            CAlntV profile;
            for (const Pvi& pvi : pvis) {
                CVerticalLSElement element;
                element.setData(CVerticalElementData(pvi.chainage, pvi.height, pvi.length), false);
                ASSERT_TRUE(profile.appendElement(element));
            }
            const long double gradeIn = rise / 200.0L;
            const long double gradeOut = -rise / 200.0L;
            const long double curveStart = origin + 150.0L;
            // The three pieces meet without a jump. For the crest the curve starts at 103, reaches
            // 103 + 1 - 0.5 = 103.5 at x = 50 and ends at 103 + 2 - 2 = 103, the same as 104 -
            // 0.02 * 50 on the outgoing tangent.
            const auto height = [&](long double chainage) {
                const long double x = chainage - curveStart;
                if (x <= 0.0L) {
                    return 100.0L + gradeIn * (chainage - origin);
                }
                if (x >= 100.0L) {
                    return 100.0L + rise + gradeOut * (chainage - origin - 200.0L);
                }
                return 100.0L + gradeIn * 150.0L + gradeIn * x +
                       (gradeOut - gradeIn) / 200.0L * x * x;
            };
            const auto grade = [&](long double chainage) {
                // Clamping x holds the grade constant on both tangents. The result is in percent,
                // as the profile answers it: 0 at the middle of the curve.
                const long double x = std::min(std::max(chainage - curveStart, 0.0L), 100.0L);
                return 100.0L * (gradeIn + (gradeOut - gradeIn) / 100.0L * x);
            };
            for (const long double end : {origin, curveStart, curveStart + 100.0L}) {
                // All offsets lie within a millimetre, where an element may also answer beyond its
                // own end. Holding the end height there would be wrong by 0.02 * 0.001 = 2e-5, far
                // above the 1e-8 allowed.
                for (const long double aside :
                     {0.0L, 1e-6L, -1e-6L, 1e-4L, -1e-4L, 5e-4L, -5e-4L, 9.99e-4L, -9.99e-4L}) {
                    const double chainage = static_cast<double>(end + aside);
                    if (chainage < pvis.front().chainage) {
                        continue;
                    }
                    SCOPED_TRACE(static_cast<double>(aside));
                    double answer = 0.0;
                    ASSERT_TRUE(profile.getHeightAtChainage(chainage, answer));
                    // The closed form takes the chainage already rounded to double, so the
                    // rounding of end + aside near 1e6 does not count as an error of the profile.
                    EXPECT_NEAR(answer,
                                static_cast<double>(height(static_cast<long double>(chainage))),
                                1e-8);
                    if (aside != 0.0L) {
                        ASSERT_TRUE(profile.getGradeAtChainage(chainage, answer));
                        // This is the sharper test for the right part: a tangent carried 0.999 mm
                        // into the curve errs by only about 2e-10 in height but by about 4e-5 in
                        // the grade.
                        EXPECT_NEAR(answer,
                                    static_cast<double>(grade(static_cast<long double>(chainage))),
                                    1e-9);
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace zem_math
