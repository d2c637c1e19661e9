/*
 * Tests how a road cuts its strings into cross sections: which points appear, at what offset and
 * elevation, in what order and with what side ratios. The fixture builds the road's plan and its
 * strings from one list of elements, each string shifted sideways, so the offset a cut must find
 * is known beforehand. A test adds strings, cuts at a chainage and flattens the resulting chain of
 * points into a list it can compare. Several tests repeat this over the placements, because the
 * answers must not depend on where the road lies or heads.
 */
#include <zemmath/road/base/road_base_impl.h>
#include <zemmath/road/sections/cross_section.h>
#include <zemmath/road/sections/cross_section_side.h>
#include <zemmath/road/strings/road_string_cross_section.h>
#include <zemmath/road/templates/surface_function_impl.h>
#include <zemmath/road/templates/template_impl.h>

#include <tests/alignments/horizontal/road_fixture.h>
#include <tests/road/road_string_hosts.h>
#include <tests/support/placement.h>
#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zem_math {
namespace {

using test::arc;
using test::HostPiece;
using test::HostStringSet;
using test::kPlacements;
using test::Placement;
using test::spiral;
using test::straight;
using Sections = std::vector<boost::shared_ptr<CRoadCrossSection>>;

/// A plan element of the figure: a straight (radius 0) or an arc (radius negative to the left).
struct Element {
    double length;
    double radius;
};

/// Appends `elements` to `plan`, taken `offset` metres to the right of the figure's line, which
/// starts at the figure's origin heading north and is placed by `placement`.
void buildParallel(CAlntH& plan, const Placement& placement, const std::vector<Element>& elements,
                   double offset) {
    const C2DPoint start = placement.at<C2DPoint>(0.0, offset);
    plan.setStartPoint(start.x, start.y);
    bool first = true;
    for (const Element& e : elements) {
        if (e.radius == 0.0) {
            CAlntHeSegment element = straight(e.length);
            if (first) {
                // Only the first element is given a direction; later ones carry none and have to
                // follow on from the element before.
                element.setStartAzimuth(placement.turnDegrees);
            }
            plan.appendElement(element);
        } else {
            // Moving right brings the line nearer the centre of a right-hand arc and further from
            // that of a left-hand one: at offset 4, radius 120 becomes 116 and -80 becomes -84.
            // The length scales with the radius to keep the turned angle, so 35 m becomes 35 * 116
            // / 120 = 33.83 m. On the inner side the offset must stay short of the radius, or the
            // sign would flip.
            const double radius = e.radius - offset;
            CAlntHeArc element = arc(e.length * radius / e.radius, radius);
            if (first) {
                element.setStartAzimuth(placement.turnDegrees);
            }
            plan.appendElement(element);
        }
        first = false;
    }
}

/// A road of `elements` and strings beside it, each a copy of the road's figure at an offset.
struct StringRoad {
    CAlntH plan;
    HostStringSet strings;
    // Holds pointers to the plan and the strings, so it is declared after them and destroyed
    // before them.
    CRoadBaseImpl road;
    Placement placement;
    std::vector<Element> elements;

    StringRoad(const Placement& where, std::vector<Element> figure)
        : placement(where), elements(std::move(figure)) {
        buildParallel(plan, placement, elements, 0.0);
        road.setHorzAlnt(&plan);
        road.setRoadStringSet(&strings);
    }

    // Gives the string a single piece at constant height, so tests can compare elevations with
    // equality. The set was handed to the road in the constructor; strings added afterwards still
    // count because the road reads the same set.
    HostPiece& addString(const wchar_t* name, int id, double offset, double height) {
        HostPiece& piece = strings.addString(name, id).addPiece();
        buildParallel(piece.plan, placement, elements, offset);
        piece.setLevel(height);
        return piece;
    }

    // Records a failed cut without stopping the test, as the fatal checks cannot be used in a
    // function that returns a value. Callers take element 0, relying on the one section expected
    // here.
    Sections cut(double chainage, bool sideSlopes = false) const {
        Sections sections;
        EXPECT_TRUE(road.getCrossSectionAt(chainage, sections, sideSlopes, false)) << chainage;
        EXPECT_EQ(sections.size(), 1u);
        return sections;
    }
};

struct Found {
    double offset;
    double elevation;
    std::int32_t code;
    int id;
};

// Follows the chain from the leftmost point by its right-hand links and copies the values out, so
// the list stays usable after a temporary section is gone. An id of -1 marks a point that does not
// come from a string.
std::vector<Found> pointsOf(const CRoadCrossSection& section) {
    std::vector<Found> points;
    for (const CRoadCrossSectPoint* p = section.getLeftPoint(); p != nullptr;
         p = p->getRightPoint()) {
        const auto* point = CRoadStringCrossSectPoint::castFrom(p);
        points.push_back({p->getOffset(), p->getElevation(), p->getFeatureCode(),
                          point != nullptr ? point->getString()->getId() : -1});
    }
    return points;
}

const std::vector<Element> kStraight = {{200.0, 0.0}};

TEST(CRoadBaseStrings, CutsTheEdgesOfAStraightRoad) {
    for (const Placement& placement : kPlacements) {
        SCOPED_TRACE(placement.name);
        StringRoad s(placement, kStraight);
        s.addString(L"left", 1, -3.5, 100.0);
        s.addString(L"right", 2, 3.5, 100.2);
        for (const bool sideSlopes : {false, true}) {
            const Sections sections = s.cut(50.0, sideSlopes);
            const auto points = pointsOf(*sections[0]);
            ASSERT_EQ(points.size(), 2u);
            EXPECT_NEAR(points[0].offset, -3.5, 1e-8);
            EXPECT_NEAR(points[1].offset, 3.5, 1e-8);
            EXPECT_EQ(points[0].elevation, 100.0);
            EXPECT_EQ(points[1].elevation, 100.2);
            EXPECT_FALSE(sections[0]->getLeftSide().hasCutRatio());
            EXPECT_FALSE(sections[0]->getLeftSide().hasFillRatio());
            EXPECT_FALSE(sections[0]->getRightSide().hasCutRatio());
            EXPECT_EQ(sections[0]->getChainage(), 50.0);
            C2DPoint base;
            bool outside = true;
            sections[0]->getBasePoint(base, outside);
            EXPECT_FALSE(outside);
            EXPECT_NEAR(base.x, placement.at<C2DPoint>(50.0, 0.0).x, 1e-8);
        }
        boost::shared_ptr<CRoadCrossSection> first;
        ASSERT_TRUE(s.road.getFirstCrossSectionAt(50.0, first, false, false));
        EXPECT_EQ(pointsOf(*first).size(), 2u);
    }
}

// Between b and a the surface falls 1 m over the 5 m outwards, giving a left fill ratio of -5 / 1
// = -5; between b and c it rises 1 m over 5 m, giving a right cut ratio of 5. A fall outwards is
// thus fill and a rise is cut.
TEST(CRoadBaseStrings, SideRatiosFromTheOutermostSegments) {
    StringRoad s(kPlacements[1], kStraight);
    s.addString(L"a", 1, -5.0, 99.0);
    s.addString(L"b", 2, 0.0, 100.0);
    s.addString(L"c", 3, 5.0, 101.0);
    const Sections with = s.cut(80.0, true);
    const CRoadCrossSectionSide& left = with[0]->getLeftSide();
    const CRoadCrossSectionSide& right = with[0]->getRightSide();
    EXPECT_FALSE(left.hasCutRatio());
    ASSERT_TRUE(left.hasFillRatio());
    EXPECT_NEAR(left.getFillRatio(), -5.0, 1e-9);
    ASSERT_TRUE(right.hasCutRatio());
    EXPECT_NEAR(right.getCutRatio(), 5.0, 1e-9);
    EXPECT_FALSE(right.hasFillRatio());

    const Sections without = s.cut(80.0, false);
    EXPECT_FALSE(without[0]->getLeftSide().hasFillRatio());
    EXPECT_FALSE(without[0]->getRightSide().hasCutRatio());
}

// NAN leaves that side without a limit, so a string 40 m out is kept there. With a limit of 4 m,
// 4.0008 is 0.8 mm over and kept, while 4.01 is 10 mm over and dropped; the left side mirrors
// this.
TEST(CRoadBaseStrings, OffsetLimitsAllowAMillimetre) {
    const struct {
        double left;
        double right;
        double offset;
        bool kept;
    } cases[] = {
        {NAN, 4.0, 4.0008, true},   {NAN, 4.0, 4.01, false},   {NAN, 4.0, -40.0, true},
        {-4.0, NAN, -4.0008, true}, {-4.0, NAN, -4.01, false}, {-4.0, NAN, 40.0, true},
    };
    for (const auto& c : cases) {
        StringRoad s(kPlacements[0], kStraight);
        s.addString(L"edge", 1, c.offset, 100.0);
        if (!std::isnan(c.left)) {
            s.road.setLeftOffsetLimit(c.left);
        }
        if (!std::isnan(c.right)) {
            s.road.setRightOffsetLimit(c.right);
        }
        EXPECT_EQ(pointsOf(*s.cut(100.0)[0]).size(), c.kept ? 1u : 0u) << c.offset;
    }
}

// The three strings share offset 2, so offset cannot order them. The ids put both 3s before 9, and
// within id 3 the string added first, at 100.0, comes before the one at 99.0; height plays no
// part.
TEST(CRoadBaseStrings, CoincidentStringsByIdThenInIndexOrder) {
    StringRoad s(kPlacements[3], kStraight);
    s.addString(L"upper", 9, 2.0, 100.15);
    s.addString(L"lower", 3, 2.0, 100.0);
    s.addString(L"also", 3, 2.0, 99.0);
    const auto points = pointsOf(*s.cut(120.0)[0]);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].elevation, 100.0);
    EXPECT_EQ(points[1].elevation, 99.0);
    EXPECT_EQ(points[2].elevation, 100.15);
    EXPECT_NE(points[0].code, points[1].code);
}

TEST(CRoadBaseStrings, ChainagesAtAndBeyondThePlanEnds) {
    StringRoad s(kPlacements[2], kStraight);
    s.addString(L"edge", 1, 3.0, 100.0);
    Sections sections;
    EXPECT_FALSE(s.road.getCrossSectionAt(220.0, sections, false, false));
    EXPECT_TRUE(sections.empty());
    boost::shared_ptr<CRoadCrossSection> first;
    EXPECT_FALSE(s.road.getFirstCrossSectionAt(220.0, first, false, false));
    EXPECT_EQ(first, nullptr);

    // Half a millimetre past the end at 200 still gives a section, but its base point is reported
    // as outside and runs on beyond the end.
    ASSERT_TRUE(s.road.getCrossSectionAt(200.0005, sections, false, false));
    ASSERT_EQ(sections.size(), 1u);
    C2DPoint base;
    bool outside = false;
    sections[0]->getBasePoint(base, outside);
    EXPECT_TRUE(outside);
    EXPECT_NEAR(base.x, s.placement.at<C2DPoint>(200.0005, 0.0).x, 1e-7);

    // No string reaches chainage 150 of a road whose only string ends at 50.
    StringRoad shortString(kPlacements[0], kStraight);
    HostPiece& piece = shortString.strings.addString(L"stub", 1).addPiece();
    buildParallel(piece.plan, kPlacements[0], {{50.0, 0.0}}, 3.0);
    piece.setLevel(10.0);
    // The cut succeeds because 150 lies on the 200 m plan; the section is made but has no points.
    const Sections empty = shortString.cut(150.0);
    EXPECT_FALSE(empty[0]->isNotEmpty());

    CRoadBaseImpl bare;
    EXPECT_FALSE(bare.getCrossSectionAt(10.0, sections, false, false));
}

/// Straights and arcs of both senses, the road cut through every joint.
const std::vector<Element> kWinding = {{40.0, 0.0},   {35.0, 120.0},  {0.5, 0.0},
                                       {60.0, -80.0}, {12.0, -300.0}, {25.0, 0.0}};

// The joints fall at 0, 40, 75, 75.5, 135.5, 147.5 and 172.5. At an inner joint the cut line meets
// the end of one string element and the start of the next at the same place, which must give one
// point, neither two nor none.
TEST(CRoadBaseStrings, OnePointPerStringAtEveryJoint) {
    for (const Placement& placement : kPlacements) {
        SCOPED_TRACE(placement.name);
        StringRoad s(placement, kWinding);
        // Top and foot of a kerb on one plan line, and a lone edge.
        s.addString(L"top", 1, 4.0, 100.15);
        s.addString(L"foot", 2, 4.0, 100.0);
        s.addString(L"edge", 3, -3.0, 99.0);
        double chainage = 0.0;
        std::vector<double> joints = {0.0};
        for (const Element& e : kWinding) {
            chainage += e.length;
            joints.push_back(chainage);
        }
        for (const double c : joints) {
            const auto points = pointsOf(*s.cut(c)[0]);
            ASSERT_EQ(points.size(), 3u) << c;
            EXPECT_EQ(points[0].id, 3) << c;
            EXPECT_EQ(points[1].id, 1) << c;
            EXPECT_EQ(points[2].id, 2) << c;
            EXPECT_NEAR(points[1].offset, 4.0, 1e-7) << c;
        }
    }
}

// Random figures of 2 to 7 elements, cut at random chainages. Radii are at least 30 m and offsets
// at most 15 m, so a string on the inner side of an arc keeps a radius of 15 m or more.
TEST(CRoadBaseStrings, ParallelStringsGiveTheirOffsets) {
    test::Random random(903);
    for (const Placement& placement : kPlacements) {
        SCOPED_TRACE(placement.name);
        // Large grid coordinates use up digits of a double and leave fewer for the offset, so the
        // tolerance is 1e-8 there and 1e-11 otherwise.
        const bool grid = std::abs(placement.originNorth) > 1000.0;
        for (int road = 0; road < 6; ++road) {
            std::vector<Element> figure;
            const int count = 2 + static_cast<int>(random.uniform(0.0, 6.0));
            double length = 0.0;
            for (int i = 0; i < count; ++i) {
                const double elementLength = random.uniform(0.1, 100.0);
                const bool curved = random.uniform(0.0, 1.0) < 0.6;
                double radius = 0.0;
                if (curved) {
                    const double size = random.uniform(30.0, 1000.0);
                    radius = random.uniform(0.0, 1.0) < 0.5 ? -size : size;
                }
                figure.push_back({elementLength, radius});
                length += elementLength;
            }
            StringRoad s(placement, figure);
            const double offsets[] = {-random.uniform(1.0, 15.0), random.uniform(0.5, 15.0)};
            s.addString(L"left", 1, offsets[0], 100.0);
            s.addString(L"right", 2, offsets[1], 101.0);
            for (int q = 0; q < 20; ++q) {
                const double c = random.uniform(0.0, length);
                const auto points = pointsOf(*s.cut(c)[0]);
                ASSERT_EQ(points.size(), 2u) << c;
                for (int k = 0; k < 2; ++k) {
                    EXPECT_NEAR(points[k].offset, offsets[k], grid ? 1e-8 : 1e-11) << c;
                }
            }
        }
    }
}

// The spiral starts 10 m along the road and 2 m to its right, turned 10 degrees from it, so its
// offset changes along the way and no fixed offset can be expected. The cuts from 12 to 32.3 are
// checked against the spiral's own plan instead.
TEST(CRoadBaseStrings, SpiralStringsAreCutNearTheirCurve) {
    for (const Placement& placement : kPlacements) {
        SCOPED_TRACE(placement.name);
        for (const double radius : {30.0, -250.0, 1000.0}) {
            StringRoad s(placement, kStraight);
            HostPiece& piece = s.strings.addString(L"spiral", 1).addPiece();
            const C2DPoint start = placement.at<C2DPoint>(10.0, 2.0);
            piece.plan.setStartPoint(start.x, start.y);
            // The tightest radius gets a shorter length: with curvature growing evenly to 1 / 30,
            // 150 m would turn 150 / (2 * 30) = 2.5 rad, enough to bend back across a cut line.
            CAlntHeSpiral element = spiral(radius == 30.0 ? 30.0 : 150.0, radius, true);
            element.setStartAzimuth(placement.turnDegrees + 10.0);
            piece.plan.appendElement(element);
            piece.setLevel(50.0);
            for (double c = 12.0; c < 35.0; c += 2.9) {
                const Sections sections = s.cut(c);
                const CRoadCrossSectPoint* first = sections[0]->getLeftPoint();
                ASSERT_NE(first, nullptr) << c;
                EXPECT_EQ(first->getRightPoint(), nullptr) << c;
                const auto* point = CRoadStringCrossSectPoint::castFrom(first);
                ASSERT_NE(point, nullptr);
                // The crossing lies on the spiral itself, not only on its arc approximation.
                double north = 0.0;
                double east = 0.0;
                // The point's chainage runs along the string, not the road, so it is looked up on
                // the string's plan.
                ASSERT_TRUE(
                    piece.plan.getPointAtChainage(point->getChainage(), north, east, nullptr));
                const C2DPoint at = point->getPlanPosition();
                EXPECT_LT(std::hypot(at.x - north, at.y - east), 1e-4) << c;
                EXPECT_EQ(point->getElevation(), 50.0);
                EXPECT_TRUE(point->getFeatureAzimuth().isValid());
            }
        }
    }
}

/// A road that has both template links and road strings, as only a derived road can.
class BothWaysRoad : public CRoadBaseImpl {
public:
    CRoadStringSet* strings = nullptr;
    // Supplies the strings through the virtual getter, so the road can have them beside template
    // links; the set is borrowed and must outlive its use by the road.
    [[nodiscard]] CRoadStringSet* getRoadStringSet() const override { return strings; }
};

// Links on both sides and a string are all present at chainage 50. The section is expected from
// the templates alone, so the cast to a string section yields null, and there is no string index
// although the getter returns a set.
TEST(CRoadBaseStrings, TemplatesTakePrecedence) {
    StringRoad s(kPlacements[0], kStraight);
    s.addString(L"edge", 1, 3.0, 100.0);
    auto templ = std::make_shared<CCrossSectTemplateImpl>();
    templ->addPointByOffset(L"lane", 3.5, -0.1);
    CXsSfImpl links;
    links.addLink(0.0, templ, 0, false);
    links.addLink(0.0, templ, 1, false);
    BothWaysRoad road;
    road.setHorzAlnt(&s.plan);
    road.setXsSf(&links);
    road.strings = &s.strings;
    Sections sections;
    ASSERT_TRUE(road.getCrossSectionAt(50.0, sections, false, false));
    ASSERT_EQ(sections.size(), 1u);
    EXPECT_EQ(CRoadStringCrossSection::castFrom(sections[0].get()), nullptr);
    EXPECT_EQ(road.getRoadStringIndex(), nullptr);
}

} // namespace
} // namespace zem_math
