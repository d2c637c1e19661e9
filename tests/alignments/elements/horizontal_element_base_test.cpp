/*
 * Checks what CHorzAlntElemBase derives from an element's own geometry: chainage conversion,
 * directions and points beyond the ends, offset points and stepping. TestStraight supplies the
 * basic operations with plain trigonometry and takes its start chainage from CAlntElemImpl. The
 * tests then call the derived operations, which read length, points and directions back through
 * those overrides. Where no start chainage is set it is 0, so chainage and distance coincide.
 * Later tests cover names, the reserved count, casts between the two bases and comparison of start
 * chainages.
 */
#include <zemmath/alignments/elements/element_start_chainage.h>
#include <zemmath/alignments/elements/element_types.h>
#include <zemmath/alignments/elements/horizontal_element_base.h>
#include <zemmath/foundation/points/point_2d.h>

#include <tests/support/placement.h>

#include <gtest/gtest.h>

#include <cmath>

namespace zem_math {
namespace {

using test::kPlacements;
using test::Placement;

/// A straight from a start point in a direction: just enough geometry to exercise what the
/// interface builds on its pure operations.
class TestStraight : public CHorzAlntElemBase, public CAlntElemImpl {
public:
    ZEMMATH_TYPED_OBJECT(TestStraight);

    TestStraight(const C2DPoint& startPoint, double azimuthDegrees, double elementLength)
        : start(startPoint), direction(azimuthDegrees), length(elementLength) {}

    bool getHLengthInM(double& out) const override {
        out = length;
        return true;
    }
    // Forwards to the value held in CAlntElemImpl, so a chainage given to setStartChainage is the
    // one the conversions of the other base work from.
    bool getStartChainage(double& chainage) const override {
        return CAlntElemImpl::getStartChainage(chainage);
    }
    int getType() const override { return EAlntHeSegment; }
    bool getStartPoint(double& north, double& east) const override {
        north = start.x;
        east = start.y;
        return true;
    }
    bool getEndPoint(double& north, double& east) const override {
        return getPointAt(length, north, east);
    }
    bool getStartAzimuth(CPlaneAngle& out) const override {
        out = direction;
        return true;
    }
    bool getEndAzimuth(CPlaneAngle& out) const override {
        out = direction;
        return true;
    }
    // Accepts distances up to 1 mm beyond either end and does not clamp them, so -0.0005 gives a
    // point just before the start. Further out it returns false and leaves both outputs as they
    // were.
    bool getPointAt(double distance, double& north, double& east) const override {
        if (distance < -0.001 || distance > length + 0.001) {
            return false;
        }
        north = start.x + distance * direction.getCos();
        east = start.y + distance * direction.getSin();
        return true;
    }
    bool getAzimuthAt(double, double& degrees) const override {
        degrees = direction.getDegrees();
        return true;
    }
    // Gives the rest of the element in one step, or 0 outside it. With start 50 and length 10,
    // chainage 53 is distance 3 and yields 7, while 60 and 75 both yield 0.
    double getStepLength(double chainage, double) const override {
        double distance = 0.0;
        chainageToDistance(chainage, distance);
        return distance < 0.0 || distance > length ? 0.0 : length - distance;
    }
    bool getProjection(double, double, double&, double&) const override { return false; }
    bool getStationOffset(double north, double east, double& distance,
                          double& offset) const override {
        // The compound assignments shift the point to the start and pass the parameters themselves
        // on, so the rotation is written back into them. Afterwards north runs along the straight
        // and east to its right, which makes offsets to the left negative. There is no range
        // check, so distances before the start or past the end come out as they are.
        direction.getRotatedBack(north -= start.x, east -= start.y);
        distance = north;
        offset = east;
        return true;
    }
    bool getDistanceTo(double, double, double&) const override { return false; }
    bool getCurvatureAt(double, double& curvature) const override {
        curvature = 0.0;
        return true;
    }
    bool AcceptCurveVisitor(CGenericSegmentVisitor&) const override { return false; }
    bool isValid() const override { return true; }
    void setOwner(CHalElementsSequenceBase*) override {}
    CHalElementsSequenceBase* getOwner() const override { return nullptr; }

private:
    // x holds north and y holds east.
    C2DPoint start;
    CPlaneAngle direction;
    double length;
};

ZEMMATH_DEFINE_TYPED_OBJECT(TestStraight, CHorzAlntElemBase, CAlntElemImpl);

/// A straight that reports an invalid end direction, as an unbuilt curve does.
class TestStraightWithoutEnd : public TestStraight {
public:
    using TestStraight::TestStraight;
    // Leaves the output unwritten, so a caller cannot take a direction from it.
    bool getEndAzimuth(CPlaneAngle&) const override { return false; }
};

TEST(HorzAlntElemBase, ConvertsBetweenChainageAndDistance) {
    TestStraight straight({0.0, 0.0}, 0.0, 25.0);
    straight.setStartChainage(100.0);
    double value = 0.0;
    ASSERT_TRUE(straight.getEndChainage(value));
    EXPECT_EQ(value, 125.0);
    ASSERT_TRUE(straight.distanceToChainage(10.0, value));
    EXPECT_EQ(value, 110.0);
    // A chainage before the start is converted rather than refused: 90 - 100 gives -10.
    ASSERT_TRUE(straight.chainageToDistance(90.0, value));
    EXPECT_EQ(value, -10.0);
    double chainage = 0.0;
    double offset = 0.0;
    // With direction 0 the point's north is the distance, so 7 becomes chainage 107, and its east
    // of -3 is an offset to the left.
    ASSERT_TRUE(straight.getChainageOffset(7.0, -3.0, chainage, offset));
    EXPECT_DOUBLE_EQ(chainage, 107.0);
    EXPECT_DOUBLE_EQ(offset, -3.0);
}

TEST(HorzAlntElemBase, ClampsTheDirectionToTheNearerEndOutsideTheElement) {
    // A direction of 200 degrees reads as -160 through the angle, both inside and outside.
    TestStraight straight({0.0, 0.0}, 200.0, 10.0);
    double degrees = 0.0;
    for (const double chainage : {-5.0, 0.0, 5.0, 10.0, 15.0}) {
        ASSERT_TRUE(straight.getAzimuthDegAtChainage(chainage, degrees));
        EXPECT_NEAR(degrees, -160.0, 1e-12) << chainage;
    }
    // Chainage 15 lies past the end at 10, so the end direction is asked for and fails. The call
    // still succeeds with 0; the straight's own 30 degrees make that fallback visible.
    TestStraightWithoutEnd withoutEnd({0.0, 0.0}, 30.0, 10.0);
    ASSERT_TRUE(withoutEnd.getAzimuthDegAtChainage(15.0, degrees));
    EXPECT_EQ(degrees, 0.0) << "an unreadable end direction reads as the angle 0";
}

TEST(HorzAlntElemBase, PlacesOffsetPointsOnTheElementAndOnItsEndTangents) {
    struct Case {
        double chainage;
        double offset;
        double north; ///< in the figure, before placement
        double east;
    };
    // Chainages of 13 and -4 lie off the 10 m straight and continue along its tangents. An offset
    // of 0.000009 is dropped to 0, whereas one of 0.00001 in size is kept.
    const Case cases[] = {
        {13.0, 2.0, 13.0, 2.0},           {13.0, -2.0, 13.0, -2.0}, {13.0, 0.000009, 13.0, 0.0},
        {-4.0, 1.5, -4.0, 1.5},           {6.0, -0.5, 6.0, -0.5},   {10.0, 3.0, 10.0, 3.0},
        {13.0, -0.00001, 13.0, -0.00001},
    };
    for (const Placement& placement : kPlacements) {
        SCOPED_TRACE(placement.name);
        // Start and direction are both moved by the placement, so chainage and offset still equal
        // north and east in the figure.
        TestStraight straight(placement.at<C2DPoint>(0.0, 0.0), placement.turnDegrees, 10.0);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.chainage);
            SCOPED_TRACE(c.offset);
            const auto expected = placement.at<C2DPoint>(c.north, c.east);
            double north = 0.0;
            double east = 0.0;
            ASSERT_TRUE(straight.getPointAtChainageOffset(c.chainage, c.offset, north, east));
            // The tolerance has to stay well below 0.000009, or the dropped offset could not be
            // told from a kept one.
            EXPECT_NEAR(north, expected.x, 1e-8);
            EXPECT_NEAR(east, expected.y, 1e-8);
        }
    }
}

TEST(HorzAlntElemBase, OffsetPointsAtADistanceDoNotExtend) {
    TestStraight straight({0.0, 0.0}, 0.0, 10.0);
    // 99 is a marker that shows whether a refused call has written to its outputs.
    double north = 99.0;
    double east = 99.0;
    EXPECT_FALSE(straight.getPointAtOffset(-1.0, 2.0, north, east));
    EXPECT_EQ(north, 99.0);
    // The same position that getPointAtOffset refuses is reached here by extending the straight 1
    // m backwards.
    ASSERT_TRUE(straight.getPointAtChainageOrExtension(-1.0, north, east));
    EXPECT_EQ(north, -1.0);
    EXPECT_EQ(east, 0.0);
    ASSERT_TRUE(straight.getPointAtOffset(4.0, 2.0, north, east));
    EXPECT_NEAR(north, 4.0, 1e-15);
    EXPECT_NEAR(east, 2.0, 1e-15);
}

TEST(HorzAlntElemBase, NextPointAtTheEndReturnsTheGivenChainage) {
    TestStraight straight({0.0, 0.0}, 90.0, 10.0);
    straight.setStartChainage(50.0);
    double north = 0.0;
    double east = 0.0;
    // Chainage 53 has 7 m left to the end, so the next point is the end itself at 60.
    EXPECT_EQ(straight.getNextPoint(53.0, 0.01, north, east), 60.0);
    EXPECT_NEAR(east, 10.0, 1e-15);
    EXPECT_EQ(straight.getNextPoint(60.0, 0.01, north, east), 60.0);
    EXPECT_EQ(straight.getNextPoint(75.0, 0.01, north, east), 75.0) << "no point beyond the end";
}

TEST(HorzAlntElemBase, NamesAreOptionalAndCanBeCleared) {
    TestStraight straight({0.0, 0.0}, 0.0, 10.0);
    EXPECT_FALSE(straight.getName().isSet());
    ASSERT_TRUE(straight.setName(CAlntElBase::Name(zem_utils::String(L"TS1"))));
    ASSERT_TRUE(straight.getName().isSet());
    EXPECT_EQ(straight.getName().get(), zem_utils::String(L"TS1"));
    // Setting a default-constructed name is how a name is removed.
    ASSERT_TRUE(straight.setName(CAlntElBase::Name()));
    EXPECT_FALSE(straight.getName().isSet());
}

TEST(HorzAlntElemBase, CarriesTheHostCountInCopies) {
    TestStraight straight({0.0, 0.0}, 0.0, 10.0);
    EXPECT_EQ(straight.getReservedCount(), 0U);
    straight.setReservedCount(3U);
    const TestStraight copy(straight);
    EXPECT_EQ(copy.getReservedCount(), 3U);
}

TEST(HorzAlntElemBase, CastsToItsInterfacesByName) {
    TestStraight straight({0.0, 0.0}, 0.0, 10.0);
    // Starts from one base on purpose: reaching CAlntElemImpl from here is a cast sideways to the
    // other base. The static_cast results give the addresses expected for the same object.
    const CTypedObject* root = static_cast<CHorzAlntElemBase*>(&straight);
    EXPECT_EQ(CAlntElBase::castFrom(root), static_cast<CAlntElBase*>(&straight));
    EXPECT_EQ(CHorzAlntElemBase::castFrom(root), static_cast<CHorzAlntElemBase*>(&straight));
    EXPECT_EQ(CAlntElemImpl::castFrom(root), static_cast<CAlntElemImpl*>(&straight));
    // On its own, CAlntElemImpl is not a CAlntElBase, so the cast gives null.
    CAlntElemImpl alone;
    EXPECT_EQ(CAlntElBase::castFrom(&alone), nullptr);
}

TEST(AlntElemImpl, ComparesStartChainagesWithinTheZeroTolerance) {
    CAlntElemImpl a;
    CAlntElemImpl b;
    EXPECT_TRUE(a.hasStartChainage());
    a.setStartChainage(10.0);
    // A difference of 1e-13 counts as equal and one of 2e-12 does not, so the tolerance lies
    // between them.
    b.setStartChainage(10.0 + 1e-13);
    EXPECT_TRUE(a == b);
    b.setStartChainage(10.0 + 2e-12);
    EXPECT_FALSE(a == b);
    // NaN stands for an unset chainage. Such an element is unequal even to itself, and
    // getStartChainage still returns true while handing out the NaN, so hasStartChainage is the
    // call that tells the two states apart.
    b.setStartChainage(std::nan(""));
    EXPECT_FALSE(b.hasStartChainage());
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(b == b);
    double chainage = 0.0;
    EXPECT_TRUE(b.getStartChainage(chainage));
    EXPECT_TRUE(std::isnan(chainage));
}

} // namespace
} // namespace zem_math
