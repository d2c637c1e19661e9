/*
 * Builds horizontal alignments out of straights, arcs, clothoids and IPs and holds their answers
 * against values worked out separately: sums done by hand, a numerical integral of the curvature,
 * or a second alignment built from the same definitions. Each test makes its own alignments, so
 * the tests share no state and may run in any order. The random edit test is the widest one: it
 * draws elements, applies edits to one alignment, mirrors the accepted ones in a list, and finally
 * rebuilds from that list and compares. Random draws come from fixed seeds, so a failure can be
 * repeated.
 */
#include <zemmath/alignments/containers/horizontal_alignment.h>
#include <zemmath/alignments/horizontal/arc_element.h>
#include <zemmath/alignments/horizontal/ip_element.h>
#include <zemmath/alignments/horizontal/straight_element.h>

#include <tests/alignments/horizontal/road_fixture.h>
#include <tests/support/placement.h>
#include <tests/support/random.h>

#include <boost/math/quadrature/gauss_kronrod.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace zem_math {
namespace {

using test::arc;
using test::spiral;
using test::straight;

TEST(HorizontalAlignment, AppendsPlaceAndKeepTheLength) {
    CAlntH alignment;
    // The start chainage is set before anything is appended, and every later chainage counts from
    // it: the third element starts at 100 + 10 + 20 = 130, and after the 5 m straight the end is
    // 100 + 65 = 165. Whole numbers of this size are exact in a double, so the checks can ask for
    // equality.
    alignment.setStartChainage(100.0);
    for (const double length : {10.0, 20.0, 30.0}) {
        ASSERT_TRUE(alignment.appendElement(straight(length)));
    }
    double length = 0.0;
    // The length is read once before the fourth append and once after it, so a total remembered
    // from the first reading would still say 60 where 65 is due.
    ASSERT_TRUE(alignment.getHLengthInM(length));
    EXPECT_EQ(length, 60.0);
    double chainage = 0.0;
    ASSERT_TRUE(alignment.getElement(2)->getStartChainage(chainage));
    EXPECT_EQ(chainage, 130.0);
    ASSERT_TRUE(alignment.appendElement(straight(5.0)));
    ASSERT_TRUE(alignment.getHLengthInM(length));
    EXPECT_EQ(length, 65.0);
    ASSERT_TRUE(alignment.getEndChainage(chainage));
    EXPECT_EQ(chainage, 165.0);

    // An arc built by default is refused, and the refusal must not leave a fourth straight's
    // successor behind: the count stays at 4.
    EXPECT_FALSE(alignment.appendElement(CAlntHeArc())); // not valid
    EXPECT_EQ(alignment.getNumberOfElements(), 4U);
}

TEST(HorizontalAlignment, PlacementFollowsTheIntegratedCurvature) {
    // The reference road against the integral of its heading, element by element: straights
    // keep it, arcs turn it linearly, clothoids quadratically.
    using Rule = boost::math::quadrature::gauss_kronrod<double, 61>;
    test::Random random(31);
    CAlntH road;
    const double startDegrees = 37.0;
    // The road uses up the first generator; a second one with the same seed repeats its draws
    // below. The two stay in step only while the loop draws in the same order and with the same
    // ranges as the fixture.
    test::buildReferenceRoad(road, 1000, random, test::kGridNorth, test::kGridEast, startDegrees);
    double heading = startDegrees * std::acos(-1.0) / 180.0;
    double north = 0.0; // from the start point, to keep the sums exact enough
    double east = 0.0;
    double worst = 0.0;
    test::Random drawn(31);
    double radius = 0.0;
    double turned = 0.0;
    for (std::uint32_t i = 0; i < road.getNumberOfElements(); ++i) {
        const CHorzAlntElemBase* element = road.getElement(i);
        double length = 0.0;
        ASSERT_TRUE(element->getHLengthInM(length));
        // The fixture's radii, drawn again from the same seed.
        if (i % 4 == 0) {
            // The sign of each new radius works against the turn summed so far, so the road does
            // not curl up. Starting from 0 the first radius is positive; with 500 the sum becomes
            // 0.5, so the next is negative, and with -400 the sum falls to -0.125 and the one
            // after is positive again.
            radius = drawn.uniform(300.0, 1000.0) * (turned <= 0.0 ? 1.0 : -1.0);
            turned += 250.0 / radius;
        }
        // One row for each element of a group of four: straight, clothoid in, arc, clothoid out.
        // With a radius of 500 the curvature goes 0, then 0 to 0.002, then 0.002, then 0.002 back
        // to 0, so each element begins with the curvature at which the one before ended.
        const double curvatures[4][2] = {
            {0.0, 0.0}, {0.0, 1.0 / radius}, {1.0 / radius, 1.0 / radius}, {1.0 / radius, 0.0}};
        const double curvatureStart = curvatures[i % 4][0];
        const double curvatureEnd = curvatures[i % 4][1];
        // Curvature runs linearly from its start to its end value on every kind.
        const double theta0 = heading;
        // This is the integral of the linear curvature from 0 to s. At the full length it adds the
        // mean of the two end curvatures times the length; on a straight or an arc the quadratic
        // term is zero.
        const auto theta = [&](double s) {
            return theta0 + curvatureStart * s +
                   (curvatureEnd - curvatureStart) * s * s / (2.0 * length);
        };
        // The heading is measured from north towards east, so its cosine gives the northing and
        // its sine the easting. A clothoid has no closed form for these integrals, hence the
        // quadrature.
        north +=
            Rule::integrate([&](double s) { return std::cos(theta(s)); }, 0.0, length, 8, 1e-15);
        east +=
            Rule::integrate([&](double s) { return std::sin(theta(s)); }, 0.0, length, 8, 1e-15);
        // The end heading is handed to the next element. The lambda reads theta0, a copy taken
        // before, so this assignment does not disturb it.
        heading = theta(length);
        C2DPoint end;
        ASSERT_TRUE(element->getEndPoint(end.x, end.y));
        // The sums run on over the whole road, so the error of an early element is carried into
        // the later ones and the bound covers the accumulated drift. The large grid origin is
        // subtracted first, which leaves small numbers to compare.
        worst = std::max(
            worst, std::hypot(end.x - test::kGridNorth - north, end.y - test::kGridEast - east));
    }
    EXPECT_LT(worst, 1e-7);
}

// The curvature at a chainage is the element's 1/R, positive for a right-hand turn; the hidden
// length counts the hidden straights alone; the start flag keeps the first element's direction.
TEST(HorizontalAlignment, CurvatureHiddenLengthAndStartFlag) {
    CAlntH alignment;
    alignment.setStartChainage(1000.0);
    alignment.setStartPoint(test::kGridNorth, test::kGridEast);
    CAlntHiddenHeSegment hidden;
    // Only the distance between the two points matters for the length, 7.5 m. The same element is
    // appended twice below, which makes the hidden length 15 m.
    ASSERT_TRUE(hidden.setFromTwoPoints({0.0, 0.0}, {0.0, 7.5}));
    ASSERT_TRUE(alignment.appendElement(straight(20.0)));
    ASSERT_TRUE(alignment.appendElement(arc(30.0, 200.0)));
    ASSERT_TRUE(alignment.appendElement(hidden));
    ASSERT_TRUE(alignment.appendElement(arc(40.0, -250.0)));
    ASSERT_TRUE(alignment.appendElement(hidden));

    // The elements run from 1000 to 1020, 1050, 1057.5, 1097.5 and 1105. Each sample lies inside a
    // different element, away from the joins, where the curvature jumps and the answer would
    // depend on which side is taken.
    const struct {
        double chainage;
        double curvature;
    } cases[] = {
        {1010.0, 0.0}, {1035.0, 1.0 / 200.0}, {1052.0, 0.0}, {1077.5, -1.0 / 250.0}, {1100.0, 0.0}};
    for (const auto& sample : cases) {
        double curvature = kNaN;
        ASSERT_TRUE(alignment.getCurvatureAtChainage(sample.chainage, curvature))
            << sample.chainage;
        EXPECT_NEAR(curvature, sample.curvature, 1e-15) << sample.chainage;
    }
    // The positive curvature belongs to the arc whose direction grows: a right-hand turn.
    double before = 0.0;
    double after = 0.0;
    // Both chainages lie on the first arc, which runs from 1020 to 1050. Over the 28 m between
    // them a radius of 200 turns the direction by 28 / 200 = 0.14 radians.
    ASSERT_TRUE(alignment.getAzimuthDegAtChainageEx(1021.0, false, before));
    ASSERT_TRUE(alignment.getAzimuthDegAtChainageEx(1049.0, false, after));
    EXPECT_NEAR((after - before) * std::acos(-1.0) / 180.0, 28.0 / 200.0, 1e-12);
    double curvature = 5.0;
    // The alignment covers 1000 to 1105; a chainage 0.1 m beyond either end is refused, not
    // clamped to the nearest element.
    EXPECT_FALSE(alignment.getCurvatureAtChainage(1105.1, curvature));
    EXPECT_FALSE(alignment.getCurvatureAtChainage(999.9, curvature));

    double hiddenLength = 0.0;
    ASSERT_TRUE(alignment.getHiddenLength(hiddenLength));
    EXPECT_NEAR(hiddenLength, 15.0, 1e-12);
    ASSERT_TRUE(CAlntH().getHiddenLength(hiddenLength));
    EXPECT_EQ(hiddenLength, 0.0);

    // Without the flag the first element points north; with it, it keeps its own direction.
    CAlntH flagged;
    CAlntHeSegment east = straight(10.0);
    east.setStartAzimuth(90.0);
    // With the flag cleared, the 90 degrees set just before are overridden when the element is
    // placed, and the check finds 0.
    east.clearFirst();
    ASSERT_TRUE(flagged.appendElement(east));
    CPlaneAngle direction;
    ASSERT_TRUE(flagged.getElement(0)->getStartAzimuth(direction));
    EXPECT_NEAR(direction.getDegrees(), 0.0, 1e-12);
    CAlntHeSegment* first = CAlntHeSegment::castFrom(flagged.getElement(0));
    ASSERT_NE(first, nullptr);
    // The pointer leads to the element inside the alignment, not to a copy. Its azimuth has to be
    // set again because the placement replaced it by north; the start flag must then be set before
    // recalculating, or the element would be turned north once more.
    first->setStartAzimuth(90.0);
    first->clearFirst();
    flagged.setStartFlag();
    flagged.recalculate();
    ASSERT_TRUE(flagged.getElement(0)->getStartAzimuth(direction));
    EXPECT_NEAR(direction.getDegrees(), 90.0, 1e-12);
    CAlntH().setStartFlag(); // nothing to flag
}

TEST(HorizontalAlignment, ClearingForgetsTheLength) {
    CAlntH alignment;
    ASSERT_TRUE(alignment.appendElement(straight(10.0)));
    double length = 0.0;
    // The length is asked before the elements go, so that a total kept from that call would show:
    // 10 instead of 0 after the clearing, or 17 instead of 7 after the next append.
    ASSERT_TRUE(alignment.getHLengthInM(length));
    alignment.removeAllElements();
    ASSERT_TRUE(alignment.getHLengthInM(length));
    EXPECT_EQ(length, 0.0);
    ASSERT_TRUE(alignment.appendElement(straight(7.0)));
    ASSERT_TRUE(alignment.getHLengthInM(length));
    EXPECT_EQ(length, 7.0);
    ASSERT_TRUE(alignment.removeElement(0));
    ASSERT_TRUE(alignment.getHLengthInM(length));
    EXPECT_EQ(length, 0.0);
}

TEST(HorizontalAlignment, IndicesOutOfRangeChangeNothing) {
    CAlntH alignment;
    ASSERT_TRUE(alignment.appendElement(straight(10.0)));
    EXPECT_EQ(alignment.getElement(1), nullptr);
    EXPECT_EQ(alignment.getElement(CHorzAlntBase::kNoElement), nullptr);
    // With one element, index 1 is still a valid place to insert, since it means the end; 2 is the
    // first that is refused. Replacing and removing need an element that exists, so for them 1 is
    // already out of range.
    EXPECT_FALSE(alignment.insertElement(2, straight(1.0)));
    EXPECT_FALSE(alignment.replaceElement(1, straight(1.0)));
    EXPECT_FALSE(alignment.removeElement(1));
    double north = 0.0;
    double east = 0.0;
    EXPECT_FALSE(alignment.getTangentIntersection(5, north, east));
    EXPECT_EQ(alignment.getNumberOfElements(), 1U);
}

/// An element of a random kind, IPs included; the others have their own direction, since what
/// follows an IP would otherwise take the direction of a curve that its successor decides.
std::unique_ptr<CAlntHe> drawElement(test::Random& random) {
    // The four values are drawn before the kind is chosen, whether or not that kind uses them.
    // Changing the order or number of draws changes every element that follows from the same seed.
    const double length = random.uniform(5.0, 100.0);
    const double sense = random.sign();
    const double radius = sense * random.uniform(100.0, 1000.0);
    const double degrees = random.uniform(0.0, 360.0);
    switch (random.integer(0, 3)) {
    case 0: {
        auto line = std::make_unique<CAlntHeSegment>(straight(length));
        line->setStartAzimuth(degrees);
        return line;
    }
    case 1: {
        auto curve = std::make_unique<CAlntHeArc>(arc(length, radius));
        curve->setStartAzimuth(degrees);
        return curve;
    }
    case 2: {
        auto transition =
            std::make_unique<CAlntHeSpiral>(spiral(length, radius, random.integer(0, 1) == 0));
        transition->setStartAzimuth(degrees);
        return transition;
    }
    default: {
        auto ip = std::make_unique<CAlntHeIp>();
        // The IP falls anywhere within 2000 m of the start in each direction, regardless of the
        // elements around it. Some therefore cannot be reached by their tangents, which gives the
        // edit test the refusals it asks for.
        const double north = test::kGridNorth + random.uniform(-2000.0, 2000.0);
        const double east = test::kGridEast + random.uniform(-2000.0, 2000.0);
        ip->setIp(north, east, 0.0, std::abs(radius), 0.0);
        return ip;
    }
    }
}

/// What an edit that is refused must leave as it was.
struct AlignmentState {
    // The values start as NaN so that one the alignment could not deliver is told apart from a
    // real zero.
    std::uint32_t count = 0;
    double length = std::nan("");
    C2DPoint end{std::nan(""), std::nan("")};

    explicit AlignmentState(const CAlntH& alignment) : count(alignment.getNumberOfElements()) {
        static_cast<void>(alignment.getHLengthInM(length));
        static_cast<void>(alignment.getEndPoint(end.x, end.y));
    }
    [[nodiscard]] bool operator==(const AlignmentState& other) const {
        // NaN differs from itself, so the second half holds just when both values are NaN. Without
        // it, two alignments that both have no length would count as different.
        const auto same = [](double a, double b) { return a == b || (a != a && b != b); };
        return count == other.count && same(length, other.length) && same(end.x, other.end.x) &&
               same(end.y, other.end.y);
    }
};

TEST(HorizontalAlignment, EditsLeaveWhatAFreshBuildGives) {
    test::Random random(23);
    CAlntH edited;
    edited.setStartPoint(test::kGridNorth, test::kGridEast);
    // The elements as they were drawn, before any placement, in the order the alignment should
    // hold them. An entry changes only together with an accepted edit, so index i here and in the
    // alignment mean the same element.
    std::vector<std::unique_ptr<CAlntHe>> definitions;
    int refused = 0;
    // An edit that would leave an IP whose tangent cannot reach its curve is refused and changes
    // nothing; a removal is never refused and may leave such an IP behind.
    const auto edit = [&](bool accepted, const AlignmentState& before) {
        if (!accepted) {
            ++refused;
            EXPECT_TRUE(AlignmentState(edited) == before);
        }
        return accepted;
    };
    for (int step = 0; step < 400; ++step) {
        const std::uint32_t count = edited.getNumberOfElements();
        // The state has to be taken before the edit. The edit itself runs while the arguments of
        // the lambda are evaluated, so its body already sees the alignment afterwards.
        const AlignmentState before(edited);
        const int action = random.integer(0, 9);
        // Of the ten values, four append, two insert, two replace and one removes; the last clears
        // everything in one case out of six and otherwise does nothing. An empty alignment always
        // gets an append, which keeps count - 1 from going negative below.
        if (action < 4 || count == 0) {
            auto element = drawElement(random);
            if (edit(edited.appendElement(*element), before)) {
                definitions.push_back(std::move(element));
            }
        } else if (action < 6) {
            const auto at = static_cast<std::uint32_t>(random.integer(0, static_cast<int>(count)));
            auto element = drawElement(random);
            if (edit(edited.insertElement(at, *element), before)) {
                definitions.insert(definitions.begin() + at, std::move(element));
            }
        } else if (action < 8) {
            const auto at =
                static_cast<std::uint32_t>(random.integer(0, static_cast<int>(count) - 1));
            auto element = drawElement(random);
            if (edit(edited.replaceElement(at, *element), before)) {
                definitions[at] = std::move(element);
            }
        } else if (action < 9) {
            const auto at =
                static_cast<std::uint32_t>(random.integer(0, static_cast<int>(count) - 1));
            definitions.erase(definitions.begin() + at);
            ASSERT_TRUE(edited.removeElement(at));
        } else if (random.integer(0, 5) == 0) {
            definitions.clear();
            edited.removeAllElements();
        }
        double length = 0.0;
        const bool measured = edited.getHLengthInM(length);

        // An IP behind an element that a removal left not valid has no start, and no length.
        double sum = 0.0;
        bool everyElementMeasured = true;
        for (std::uint32_t i = 0; i < edited.getNumberOfElements(); ++i) {
            double elementLength = 0.0;
            if (edited.getElement(i)->getHLengthInM(elementLength)) {
                sum += elementLength;
            } else {
                everyElementMeasured = false;
            }
        }
        ASSERT_EQ(measured, everyElementMeasured);
        if (measured) {
            // Equality without a tolerance: the total must be what adding the present lengths from
            // first to last gives. A total kept up to date by adding and subtracting could differ
            // in the last bits after many edits.
            ASSERT_EQ(length, sum);
        }
    }
    EXPECT_GT(refused, 0) << "the draw holds IPs that cannot be placed";
    // A frozen build places everything at once, as the edits left it.
    CAlntH fresh;
    fresh.setStartPoint(test::kGridNorth, test::kGridEast);
    // Freezing is needed here, not just quicker: a removal may have left an IP that cannot be
    // placed, and an append that places at once could refuse it.
    fresh.markFrozen();
    for (const auto& definition : definitions) {
        ASSERT_TRUE(fresh.appendElement(*definition));
    }
    fresh.recalculate();
    // Element by element, since an IP left not valid by a removal equals nothing.
    ASSERT_EQ(fresh.getNumberOfElements(), edited.getNumberOfElements());
    bool allValid = true;
    for (std::uint32_t i = 0; i < fresh.getNumberOfElements(); ++i) {
        const CAlntHe& mine = *fresh.getElements()[i];
        const CAlntHe& theirs = *edited.getElements()[i];
        EXPECT_TRUE(mine.isEqual(&theirs));
        C2DPoint start[2];
        ASSERT_EQ(mine.getStartPoint(start[0].x, start[0].y),
                  theirs.getStartPoint(start[1].x, start[1].y));
        EXPECT_EQ(start[0], start[1]);
        EXPECT_EQ(mine.isValid(), theirs.isValid());
        allValid = allValid && theirs.isValid();
    }
    // Behind an element that is not valid nothing is placed, so such an alignment has no end.
    double north[2] = {0.0, 0.0};
    double east[2] = {0.0, 0.0};
    ASSERT_EQ(fresh.getEndPoint(north[0], east[0]), allValid);
    ASSERT_EQ(edited.getEndPoint(north[1], east[1]), allValid);
    EXPECT_EQ(north[0], north[1]);
    EXPECT_EQ(east[0], east[1]);
}

TEST(HorizontalAlignment, CopiesStayEqualAndSelfAssignmentKeepsTheElements) {
    test::Random random(3);
    CAlntH road;
    test::buildReferenceRoad(road, 12, random, 10.0, 20.0, 30.0);
    CAlntH copy(road);
    double length = 0.0;
    ASSERT_TRUE(road.getHLengthInM(length));
    EXPECT_TRUE(copy.geometryEquals(road));
    EXPECT_TRUE(road.geometryEquals(copy));
    EXPECT_TRUE(copy == road);

    const CAlntH& self = road;
    // Source and target are the same object. An assignment that emptied the target before copying
    // would leave no elements instead of 12.
    road = self;
    ASSERT_EQ(road.getNumberOfElements(), 12U);
    EXPECT_TRUE(road == copy);

    copy.setClosed(true);
    EXPECT_FALSE(copy == road);
}

TEST(HorizontalAlignment, FrozenAlignmentsPlaceOnRecalculate) {
    CAlntH alignment;
    alignment.setStartPoint(5.0, 5.0);
    alignment.markFrozen();
    ASSERT_TRUE(alignment.appendElement(straight(10.0)));
    ASSERT_TRUE(alignment.appendElement(straight(10.0)));
    double north = 0.0;
    double east = 0.0;
    // While the alignment is frozen the second straight is not placed and still reports north 0;
    // placed, it would start at 5 + 10 = 15. Recalculating places both and ends the freeze, so the
    // end lies at 5 + 20 = 25.
    ASSERT_TRUE(alignment.getElement(1)->getStartPoint(north, east));
    EXPECT_EQ(north, 0.0);
    alignment.recalculate();
    EXPECT_FALSE(alignment.isFrozen());
    ASSERT_TRUE(alignment.getEndPoint(north, east));
    EXPECT_NEAR(north, 25.0, 1e-12);
    EXPECT_NEAR(east, 5.0, 1e-12);
}

TEST(HorizontalAlignment, OffsetJoinsAtTangentsGiveTheOffsetEndPoint) {
    test::Random random(29);
    for (const test::Placement& placement : test::kPlacements) {
        SCOPED_TRACE(placement.name);
        struct Pair {
            double firstRadius;  ///< 0 for a straight
            double secondRadius; ///< 0 for a straight
        };
        // The two elements of a pair share their tangent at the join, so their offset curves touch
        // there instead of crossing. For 500 and 750 with an offset of 3.5 to the right, circles
        // of 496.5 and 746.5 meet in one point, and rounding alone can make them miss.
        for (const Pair pair :
             {Pair{500.0, 750.0}, Pair{0.0, 10000.0}, Pair{20000.0, 0.0}, Pair{-500.0, -750.0}}) {
            for (int k = 0; k < 20; ++k) {
                CAlntH alignment;
                const double startNorth = random.uniform(-500.0, 500.0);
                const double startEast = random.uniform(-500.0, 500.0);
                const C2DPoint start = placement.at<C2DPoint>(startNorth, startEast);
                alignment.setStartPoint(start.x, start.y);
                auto element = [](double radius) -> std::unique_ptr<CAlntHe> {
                    if (radius == 0.0) {
                        return std::make_unique<CAlntHeSegment>(straight(60.0));
                    }
                    return std::make_unique<CAlntHeArc>(arc(60.0, radius));
                };
                auto first = element(pair.firstRadius);
                first->setFirst();
                static_cast<void>(first);
                ASSERT_TRUE(alignment.appendElement(*first));
                ASSERT_TRUE(alignment.appendElement(*element(pair.secondRadius)));
                const double offset = 3.5;
                C2DPoint corner;
                ASSERT_TRUE(CAlntH::JoinHorzElements(*alignment.getElement(0),
                                                     *alignment.getElement(1), offset, corner));
                C2DPoint expected;
                // The first element is 60 m long, so chainage 60 is its end, and the point 3.5 m
                // square to it is where both offset curves meet.
                ASSERT_TRUE(alignment.getElement(0)->getPointAtChainageOffset(
                    60.0, offset, expected.x, expected.y));
                EXPECT_NEAR(corner.x, expected.x, 1e-8);
                EXPECT_NEAR(corner.y, expected.y, 1e-8);
            }
        }
    }
}

TEST(HorizontalAlignment, OffsetJoinOfTwoStraightsMeetsAtTheMitre) {
    CAlntH bend;
    CAlntHeSegment north;
    north.setFromTwoPoints({0.0, 0.0}, {100.0, 0.0});
    CAlntHeSegment east;
    // The second straight is defined from the origin, but appending moves it to the end of the
    // first at north 100 and keeps its direction. Offset 2 m to the right, the lines are east = 2
    // and north = 98, which cross at (98, 2).
    east.setFromTwoPoints({0.0, 0.0}, {0.0, 100.0});
    ASSERT_TRUE(bend.appendElement(north));
    ASSERT_TRUE(bend.appendElement(east));
    C2DPoint corner;
    ASSERT_TRUE(CAlntH::JoinHorzElements(*bend.getElement(0), *bend.getElement(1), 2.0, corner));
    EXPECT_NEAR(corner.x, 98.0, 1e-9);
    EXPECT_NEAR(corner.y, 2.0, 1e-9);
}

TEST(HorizontalAlignment, TangentIntersectionOfASpiralArcSpiralGroup) {
    for (const double radius : {300.0, -300.0}) {
        CAlntH road;
        CAlntHeSegment lead = straight(50.0);
        lead.setStartAzimuth(0.0);
        ASSERT_TRUE(road.appendElement(lead));
        ASSERT_TRUE(road.appendElement(spiral(60.0, radius, true)));
        ASSERT_TRUE(road.appendElement(arc(100.0, radius)));
        ASSERT_TRUE(road.appendElement(spiral(60.0, radius, false)));
        C2DPoint fromArc;
        C2DPoint fromSpiral;
        // Asked through the arc or through the closing clothoid, the answer is for the whole
        // group: the crossing of the tangent entering the first clothoid with the one leaving the
        // last. Both signs of the radius are tried, so the group bends to either side.
        ASSERT_TRUE(road.getTangentIntersection(2, fromArc.x, fromArc.y));
        ASSERT_TRUE(road.getTangentIntersection(3, fromSpiral.x, fromSpiral.y));
        EXPECT_NEAR(fromArc.x, fromSpiral.x, 1e-9);
        EXPECT_NEAR(fromArc.y, fromSpiral.y, 1e-9);
        // The intersection lies on the lead straight's line, east 0.
        EXPECT_NEAR(fromArc.y, 0.0, 1e-9);
        double north = 0.0;
        double east = 0.0;
        // The lead straight belongs to no curve group, so there is no intersection to report.
        EXPECT_FALSE(road.getTangentIntersection(0, north, east));
    }
}

} // namespace
} // namespace zem_math
