/*
 * Checks the profile element that joins a straight to a tangent arc against heights and tangent
 * points worked out separately from the PVIs. A test lists PVIs, buildProfile makes one element of
 * each, and place then fits them together before heights and grades are compared with
 * ClosedFormArc or closedFormHeight. An arc depends on the PVIs on both sides of its own, so the
 * closed form gives none to the first and last PVI. Elements report grades in percent, while the
 * closed form works with angles and plain ratios.
 */
#include <zemmath/alignments/elements/element_types.h>
#include <zemmath/alignments/vertical/two_part_vertical_element.h>
#include <zemmath/alignments/vertical/vertical_element.h>
#include <zemmath/alignments/vertical/vertical_straight_with_arc.h>
#include <zemmath/segments/primitives/curve_definition.h>

#include <tests/alignments/vertical/profile_fixture.h>
#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace zem_math {
namespace {

struct Pvi {
    double chainage;
    double height;
    double radius; ///< wanted for the arc; 0 for none
};

// Only appends the elements. Placing is left to the caller, because some tests expect place to
// fail and then look at the elements it leaves behind.
test::PlacedProfile buildProfile(const std::vector<Pvi>& pvis) {
    test::PlacedProfile profile;
    for (const Pvi& pvi : pvis) {
        auto element = std::make_unique<CAlntVeLsWithArc>();
        element->setFromPoint(pvi.chainage, pvi.height, pvi.radius);
        profile.append(std::move(element));
    }
    return profile;
}

/// The arc at an inner PVI, from the tangent length |R| tan(turn / 2).
struct ClosedFormArc {
    double start = 0.0; ///< chainage where the arc leaves the incoming grade
    double end = 0.0;
    double centreChainage = 0.0;
    double centreHeight = 0.0;
    double radius = 0.0; ///< signed, positive for a sag

    // The two grade angles give the turn, and the tangent length is laid off along each grade, so
    // its share of chainage shrinks by the cosine. For grades of +2 and -2 % meeting at chainage
    // 200 with radius 3000 the tangent is 3000 * 0.02 = 60, and the arc runs from about 140.012 to
    // 259.988. Neighbouring PVIs must differ in chainage, as their difference is a divisor.
    ClosedFormArc(const Pvi& before, const Pvi& at, const Pvi& after) {
        const double in = std::atan((at.height - before.height) / (at.chainage - before.chainage));
        const double out = std::atan((after.height - at.height) / (after.chainage - at.chainage));
        // Equal angles take the negative branch. The tangent is then zero and start and end both
        // fall on the PVI, so the sign has no effect on the extent.
        radius = out > in ? std::abs(at.radius) : -std::abs(at.radius);
        const double tangent = std::abs(at.radius) * std::tan(std::abs(out - in) / 2.0);
        start = at.chainage - tangent * std::cos(in);
        end = at.chainage + tangent * std::cos(out);
        // The centre lies one signed radius from the tangent point along the normal of the
        // incoming grade, above it for a sag and below it for a crest, so one formula serves both.
        centreChainage = start - radius * std::sin(in);
        centreHeight = at.height - tangent * std::sin(in) + radius * std::cos(in);
    }

    // Subtracting the signed radius picks the lower half of the circle for a sag and the upper
    // half for a crest. In the example of radius 3000 the height at 200 is about 103.40, or 0.60
    // below the PVI. It holds for the arc only: more than a radius from the centre the root is
    // NaN.
    [[nodiscard]] double heightAt(double chainage) const {
        const double across = (chainage - centreChainage) / radius;
        return centreHeight - radius * std::sqrt(1.0 - across * across);
    }
};

// Looks for an arc that covers the chainage and falls back to the straight between two PVIs.
// Tangent points count as part of the arc, and where two arcs touch the earlier one answers. Needs
// at least two PVIs.
double closedFormHeight(const std::vector<Pvi>& pvis, double chainage) {
    for (std::size_t i = 1; i + 1 < pvis.size(); ++i) {
        // Without this skip heightAt would divide by a zero radius.
        if (pvis[i].radius == 0.0) {
            continue;
        }
        const ClosedFormArc arc(pvis[i - 1], pvis[i], pvis[i + 1]);
        if (arc.start <= chainage && chainage <= arc.end) {
            return arc.heightAt(chainage);
        }
    }
    std::size_t i = 0;
    // Stops at the last pair of PVIs, which keeps pvis[i + 1] in range; a chainage outside the
    // profile extends the first or last grade. A chainage exactly at a PVI is taken from the leg
    // that ends there.
    while (i + 2 < pvis.size() && chainage > pvis[i + 1].chainage) {
        ++i;
    }
    return pvis[i].height + (pvis[i + 1].height - pvis[i].height) /
                                (pvis[i + 1].chainage - pvis[i].chainage) *
                                (chainage - pvis[i].chainage);
}

TEST(AlntVeLsWithArc, WithoutRadiusItEndsAtItsPvi) {
    const std::vector<Pvi> pvis = {{0.0, 100.0, 0.0}, {200.0, 104.0, 0.0}, {400.0, 100.0, 0.0}};
    test::PlacedProfile profile = buildProfile(pvis);
    ASSERT_TRUE(profile.place());
    const auto& element = *CAlntVeLsWithArc::castFrom(profile.elements[1].get());
    EXPECT_EQ(element.getType(), EAlntVeLineWithArc);
    EXPECT_TRUE(element.isRadiusZero());
    EXPECT_EQ(element.getEndChainageValue(), 200.0);
    EXPECT_DOUBLE_EQ(element.getEndHeight(), 104.0);
    EXPECT_EQ(element.getLength(), 200.0);
    CVerticalElementData record;
    ASSERT_TRUE(element.getAsElementData(record));
    EXPECT_TRUE(record.isPoint());
    EXPECT_EQ(record.pviChainage, 200.0);
    // Halfway down the next leg, from 104 at 200 to 100 at 400.
    EXPECT_DOUBLE_EQ(profile.heightAt(300.0), 102.0);
}

TEST(AlntVeLsWithArc, AnyOtherSuccessorGivesNoArc) {
    CAlntVeLsWithArc first;
    first.setFromPoint(0.0, 100.0, 0.0);
    CAlntVeLsWithArc element;
    element.setFromPoint(200.0, 104.0, 3000.0);
    const CVerticalElement grade(104.0, 200.0, 200.0, -2.0);
    // Placement still succeeds with this successor, but the wanted radius of 3000 has no effect:
    // the element is a bare straight that ends at its PVI.
    ASSERT_TRUE(element.placeAfter(&first, &grade));
    EXPECT_TRUE(element.isRadiusZero());
    EXPECT_EQ(element.getEndChainageValue(), 200.0);
}

TEST(AlntVeLsWithArc, ArcTangentToBothGradesAtThePvi) {
    const std::vector<Pvi> pvis = {{0.0, 100.0, 0.0}, {200.0, 104.0, 3000.0}, {400.0, 100.0, 0.0}};
    test::PlacedProfile profile = buildProfile(pvis);
    ASSERT_TRUE(profile.place());
    const auto& element = *CAlntVeLsWithArc::castFrom(profile.elements[1].get());
    const ClosedFormArc arc(pvis[0], pvis[1], pvis[2]);
    // The profile starts at chainage 0, so the length of the straight can be compared directly
    // with the chainage where the arc starts.
    EXPECT_NEAR(element.getStraight().getLength(), arc.start, 1e-9);
    EXPECT_NEAR(element.getEndChainageValue(), arc.end, 1e-9);
    EXPECT_EQ(element.getArc().getRadius(), -3000.0);
    EXPECT_DOUBLE_EQ(element.getStartGrade(), 2.0);
    EXPECT_NEAR(element.getEndGrade(), -2.0, 1e-12);
    CVerticalElementData record;
    ASSERT_TRUE(element.getAsElementData(record));
    // The record gives back the PVI and not the end of the element, which lies near 259.988.
    EXPECT_NEAR(record.pviChainage, 200.0, 1e-9);
    EXPECT_NEAR(record.height, 104.0, 1e-9);
    double grade = 0.0;
    ASSERT_TRUE(element.getGradeAtChainage(200.0, grade));
    EXPECT_NEAR(grade, 0.0, 1e-12) << "the crest of a symmetric arc";
    EXPECT_NEAR(profile.heightAt(200.0), arc.heightAt(200.0), 1e-9);
    // On the arc a step must make progress yet stay shorter than the whole arc. On the straight
    // one step reaches the start of the arc, about 130.012 from chainage 10.
    EXPECT_GT(element.getStepLength(arc.start, 0.001), 0.0);
    EXPECT_LT(element.getStepLength(arc.start, 0.001), arc.end - arc.start);
    EXPECT_NEAR(element.getStepLength(10.0, 0.001), arc.start - 10.0, 1e-9);
}

TEST(AlntVeLsWithArc, WithinAMillimetreOfItsTangentPointsTheArcAnswersItself) {
    // A tight crest, so that the arc leaves its tangent measurably within a millimetre.
    const std::vector<Pvi> pvis = {{0.0, 100.0, 0.0}, {200.0, 104.0, 20.0}, {400.0, 100.0, 0.0}};
    test::PlacedProfile profile = buildProfile(pvis);
    ASSERT_TRUE(profile.place());
    const ClosedFormArc arc(pvis[0], pvis[1], pvis[2]);
    // At 9e-4 from a tangent point the arc of radius 20 lies about 2e-8 below its tangent, and at
    // 5e-4 about 6e-9. Both exceed the tolerance of 1e-9, so a height taken from the neighbouring
    // straight would fail.
    for (const double chainage : {arc.start + 9e-4, arc.start + 5e-4, arc.end - 9e-4}) {
        SCOPED_TRACE(chainage);
        EXPECT_NEAR(profile.heightAt(chainage), arc.heightAt(chainage), 1e-9);
        // The slope of a circle is minus the horizontal over the vertical offset from its centre;
        // the factor 100 makes it percent.
        const double grade =
            -100.0 * (chainage - arc.centreChainage) / (arc.heightAt(chainage) - arc.centreHeight);
        EXPECT_NEAR(profile.gradeAt(chainage), grade, 1e-7);
    }
    EXPECT_NEAR(profile.gradeAt(arc.start - 5e-4), 2.0, 1e-9) << "before it, the grade's";
}

TEST(AlntVeLsWithArc, CollinearPvisBuildNoArc) {
    // Both legs rise by 0.1 %, but 100.1 and 100.3 have no exact binary value, so the computed
    // grades may differ in their last digits although no turn is meant.
    const std::vector<Pvi> pvis = {{0.0, 100.0, 0.0}, {100.0, 100.1, 5000.0}, {300.0, 100.3, 0.0}};
    test::PlacedProfile profile = buildProfile(pvis);
    ASSERT_TRUE(profile.place());
    EXPECT_NEAR(profile.heightAt(150.0), 100.15, 1e-12);

    test::Random random(97);
    for (int trial = 0; trial < 200; ++trial) {
        const double c0 = random.uniform(0.0, 100000.0);
        const double h0 = random.uniform(0.0, 1000.0);
        const double grade = random.uniform(-8.0, 8.0) / 100.0;
        const double c1 = c0 + random.uniform(1.0, 500.0);
        const double c2 = c1 + random.uniform(1.0, 500.0);
        // The later PVIs are computed on one line, so their deviation from it is rounding alone.
        // The middle one still asks for a radius, and its element must stay valid and end at its
        // PVI.
        const std::vector<Pvi> line = {{c0, h0, 0.0},
                                       {c1, h0 + grade * (c1 - c0), random.uniform(100.0, 20000.0)},
                                       {c2, h0 + grade * (c2 - c0), 0.0}};
        test::PlacedProfile straight = buildProfile(line);
        ASSERT_TRUE(straight.place());
        for (const double c : {c0 + 0.5 * (c1 - c0), c1, c1 + 0.5 * (c2 - c1)}) {
            ASSERT_NEAR(straight.heightAt(c), h0 + grade * (c - c0), 1e-9) << trial;
        }
        ASSERT_TRUE(straight.elements[1]->isValid());
        EXPECT_NEAR(straight.elements[1]->getEndChainageValue(), c1, 1e-9);
    }
}

TEST(AlntVeLsWithArc, AnArcBeginningBeforeTheStartIsNotCutShort) {
    // Grades of +4 and -4 % with radius 2000 need tangents of 80, but the first leg is only 50
    // long, so the arc would start near chainage -29.94.
    const std::vector<Pvi> pvis = {{0.0, 100.0, 0.0}, {50.0, 102.0, 2000.0}, {300.0, 92.0, 0.0}};
    test::PlacedProfile profile = buildProfile(pvis);
    EXPECT_FALSE(profile.place());
    const ClosedFormArc arc(pvis[0], pvis[1], pvis[2]);
    ASSERT_LT(arc.start, 0.0);
    EXPECT_TRUE(profile.elements[0]->isValid());
    EXPECT_FALSE(profile.elements[1]->isValid());
    // The refusal carries forward: the element after the refused one is invalid too, and the
    // chainages sampled below give NaN and not a height from a partly placed profile.
    EXPECT_FALSE(profile.elements[2]->isValid());
    for (const double c : {20.0, 50.0, 100.0, 299.0}) {
        EXPECT_TRUE(std::isnan(profile.heightAt(c))) << c;
        EXPECT_TRUE(std::isnan(profile.gradeAt(c))) << c;
    }
    // Where the arc begins at the start within rounding, it is whole and stands.
    const double tangent = 2000.0 * 0.04; // R tan(turn / 2) for grades of +4 and -4 %
    // The share of chainage of an 80 m tangent at 4 %, about 79.94. With legs of this length the
    // arc fills the profile from 0 to 2 * run.
    const double run = tangent * std::cos(std::atan(0.04));
    const std::vector<Pvi> touching = {
        {0.0, 100.0, 0.0}, {run, 100.0 + 0.04 * run, 2000.0}, {2.0 * run, 100.0, 0.0}};
    test::PlacedProfile whole = buildProfile(touching);
    ASSERT_TRUE(whole.place());
    EXPECT_NEAR(whole.heightAt(run), closedFormHeight(touching, run), 1e-9);

    // An arc that begins within a millimetre of the start, before or after it, keeps its place
    // and stands; 2 mm before, it would be cut short and is refused.
    for (const double origin : {0.0, 1e6}) {
        for (const double early : {5e-4, 9e-4, -5e-4, -9e-4, 2e-3}) {
            SCOPED_TRACE(testing::Message() << origin << " " << early);
            // The tangent grows in proportion to the radius, so this factor stretches its chainage
            // from run to run + early. The arc then starts early metres before the origin, or
            // after it where early is negative.
            const double radius = 2000.0 * (run + early) / run;
            const std::vector<Pvi> near = {{origin, 100.0, 0.0},
                                           {origin + run, 100.0 + 0.04 * run, radius},
                                           {origin + 2.0 * run, 100.0, 0.0}};
            test::PlacedProfile placed = buildProfile(near);
            const bool fits = early < 1e-3;
            EXPECT_EQ(placed.place(), fits);
            EXPECT_EQ(placed.elements[1]->isValid(), fits);
            if (!fits) {
                continue;
            }
            EXPECT_NEAR(ClosedFormArc(near[0], near[1], near[2]).start, origin - early, 1e-9);
            // Even where the arc starts up to 9e-4 after the origin, the gap is not kept as a tiny
            // straight: the length is exactly zero.
            EXPECT_EQ(
                CAlntVeLsWithArc::castFrom(placed.elements[1].get())->getStraight().getLength(),
                0.0);
            for (const double along : {0.0, 2e-3, 1.0, run, 2.0 * run - 1.0, 2.0 * run}) {
                EXPECT_NEAR(placed.heightAt(origin + along), closedFormHeight(near, origin + along),
                            1e-8)
                    << along;
            }
        }
    }
}

TEST(AlntVeLsWithArc, BackToBackArcsKeepTheGradeBetweenThemAtTheirJoin) {
    // Each arc turns by atan(0.04) and takes half the slope length between the PVIs.
    const double turn = std::atan(0.04);
    // The PVIs at 300 and 500 are 200 apart, so half the slope length is 100 / cos(turn). Dividing
    // by tan(turn / 2) gives a radius of about 5006, and the two arcs meet at chainage 400.
    const double radius = 100.0 / std::cos(turn) / std::tan(turn / 2.0);
    const std::vector<Pvi> pvis = {
        {0.0, 100.0, 0.0}, {300.0, 100.0, radius}, {500.0, 108.0, radius}, {800.0, 108.0, 0.0}};
    test::PlacedProfile profile = buildProfile(pvis);
    ASSERT_TRUE(profile.place());
    const CAlntVe& second = *profile.elements[2];
    double start = 0.0;
    ASSERT_TRUE(second.getStartChainage(start));
    EXPECT_NEAR(start, 400.0, 1e-9);
    // The start of the element and the start of its arc coincide here, and the grade at that
    // chainage must still be the 4 % of the leg between the two PVIs.
    EXPECT_EQ(CAlntVeLsWithArc::castFrom(&second)->getStraight().getLength(), 0.0);
    double grade = 0.0;
    ASSERT_TRUE(second.getGradeAtChainage(start, grade));
    EXPECT_NEAR(grade, 4.0, 1e-9);
    EXPECT_NEAR(profile.gradeAt(start), 4.0, 1e-9);
    EXPECT_NEAR(profile.heightAt(start + 10.0), closedFormHeight(pvis, start + 10.0), 1e-9);
}

TEST(AlntVeLsWithArc, EqualityComparesOnlyTheParts) {
    CAlntVeLsWithArc a;
    a.setFromPoint(100.0, 10.0, 0.0);
    CAlntVeLsWithArc b(a);
    // The wanted radius is not one of the compared parts, so changing it without placing the
    // element again leaves the two equal.
    b.setRadius(5000.0);
    EXPECT_TRUE(a.isEqual(&b));
    const std::unique_ptr<CAlntVe> clone(a.clone());
    EXPECT_TRUE(clone->isEqual(&a));
    b.setStart(11.0, 100.0);
    EXPECT_FALSE(a.isEqual(&b));
    // An element that was never set must report itself invalid and refuse queries instead of
    // answering from its defaults.
    CAlntVeLsWithArc unset;
    EXPECT_FALSE(unset.isValid());
    CVerticalElementData record;
    EXPECT_FALSE(unset.getAsElementData(record));
    double grade = 0.0;
    EXPECT_FALSE(unset.getGradeAt(0.0, grade));
}

/// 200 PVIs over about 140 km from chainage 100,000 with grades up to 8 %, arcs of radius 1,000
/// to 20,000 that fit between their neighbours, some back to back, some turning by only 1e-5 %,
/// some PVIs collinear.
std::vector<Pvi> drawArcProfile(test::Random& random) {
    std::vector<Pvi> pvis;
    for (const auto& [chainage, height] : test::drawPviPositions(random, 200)) {
        pvis.push_back({chainage, height, 0.0});
    }
    // Radii are fixed from left to right, because each arc may use only what the one before it
    // left of their common leg.
    double previousTangent = 0.0;
    for (std::size_t i = 1; i + 1 < pvis.size(); ++i) {
        const auto angleOf = [&](std::size_t a) {
            return std::atan((pvis[a + 1].height - pvis[a].height) /
                             (pvis[a + 1].chainage - pvis[a].chainage));
        };
        const double halfTurn = std::abs(angleOf(i) - angleOf(i - 1)) / 2.0;
        // Tangent lengths run along the grades.
        const double before =
            (pvis[i].chainage - pvis[i - 1].chainage) / std::cos(angleOf(i - 1)) - previousTangent;
        // Offering less than half of the leg ahead leaves room for the next arc. Even the
        // back-to-back case below takes at most 0.9 of it.
        const double ahead = 0.45 * (pvis[i + 1].chainage - pvis[i].chainage);
        const double drawn = random.uniform(1000.0, 20000.0);
        // The factor 0.999 leaves a short straight before the arc, so only the branch below makes
        // an arc touch the one before it.
        double tangent = std::min(drawn * std::tan(halfTurn), std::min(before, ahead) * 0.999);
        // Takes all that remains of the incoming leg, so the arc starts where the last one ended.
        // Without a turn the quotient is infinite and the branch is not taken.
        if (i % 7 == 3 && before <= 2.0 * ahead && before / std::tan(halfTurn) <= 20000.0) {
            tangent = before;
        }
        // A PVI without a turn keeps the drawn radius, since the division would be by zero, and
        // uses up none of the next leg.
        pvis[i].radius = halfTurn > 0.0 ? tangent / std::tan(halfTurn) : drawn;
        previousTangent = halfTurn > 0.0 ? tangent : 0.0;
    }
    return pvis;
}

TEST(AlntVeLsWithArc, PviProfileFollowsItsClosedForm) {
    test::Random random(4099);
    const std::vector<Pvi> pvis = drawArcProfile(random);
    test::PlacedProfile profile = buildProfile(pvis);
    ASSERT_TRUE(profile.place());
    std::vector<double> ends; // where the parts join
    for (std::size_t i = 1; i + 1 < pvis.size(); ++i) {
        // An exactly collinear PVI has a zero tangent and adds its own chainage twice.
        const ClosedFormArc arc(pvis[i - 1], pvis[i], pvis[i + 1]);
        ends.push_back(arc.start);
        ends.push_back(arc.end);
    }
    EXPECT_NEAR(profile.endChainage(), pvis.back().chainage, 1e-9);
    test::expectFollowsClosedForm(profile, pvis, ends, random, [&pvis](double chainage) {
        return closedFormHeight(pvis, chainage);
    });
}

// Grades that differ by 1e-7 meet on an arc of 50 m tangents at the largest radius a curve may
// have, whose heights keep their micrometres; twice that radius also fits between the PVIs, but
// its heights would not, and the PVI is refused.
TEST(AlntVeLsWithArc, APviRadiusAboveTheLargestIsRefused) {
    for (const double radius : {kLargestCurveRadius, 2.0 * kLargestCurveRadius}) {
        SCOPED_TRACE(radius);
        // The grades are 0.01 and 0.0100001. Doubling the radius doubles the tangents to 100 m,
        // still within the legs of 200, so lack of room cannot be the reason for the refusal.
        const std::vector<Pvi> pvis = {
            {0.0, 100.0, 0.0}, {200.0, 102.0, radius}, {400.0, 104.00002, 0.0}};
        test::PlacedProfile profile = buildProfile(pvis);
        const bool held = radius <= kLargestCurveRadius;
        EXPECT_EQ(profile.place(), held);
        EXPECT_EQ(profile.elements[1]->isValid(), held);
        if (held) {
            // The arc runs from about 150 to 250, so 100 and 300 test the straights and the three
            // chainages between them test the arc.
            for (const double c : {100.0, 160.0, 200.0, 240.0, 300.0}) {
                EXPECT_NEAR(profile.heightAt(c), closedFormHeight(pvis, c), 1e-6) << c;
            }
        }
    }
}

} // namespace
} // namespace zem_math
