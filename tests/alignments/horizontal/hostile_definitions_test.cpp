/*
 * Checks that horizontal alignment elements with unusable values, such as lengths, radii or start
 * values that are infinite, not a number, out of range or overflowing, are not valid, answer no
 * position query and are refused by an alignment. Two tables of named factories feed the first
 * tests: one of definitions that must be refused, one of odd ones that must still be placed. Rows
 * are built per placement, a start point and a turn, so the checks run in each of the listed
 * coordinate frames. Shared helpers query an element on its own and then try to append, insert and
 * replace with it in a fresh one-straight alignment. The later tests build whole roads by hand,
 * covering stepwise building, elements behind an invalid one, straights to a point, overflowing
 * sums and IP corners.
 */
#include <zemmath/alignments/containers/horizontal_alignment.h>
#include <zemmath/alignments/elements/element_types.h>
#include <zemmath/alignments/horizontal/arc_element.h>
#include <zemmath/alignments/horizontal/ip_element.h>
#include <zemmath/alignments/horizontal/spiral_element.h>
#include <zemmath/alignments/horizontal/straight_element.h>
#include <zemmath/segments/generic/bounding_box_visitor.h>
#include <zemmath/segments/primitives/curve_definition.h>

#include <tests/support/placement.h>
#include <tests/support/trace_capture.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace zem_math {
namespace {

// Infinity and NaN differ in comparisons: a check such as length < 0 or radius > limit is false
// for NaN, so the tables carry both.
constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNan = std::nan("");
// The largest finite double passes a finiteness check, but its square, or a distance between two
// such coordinates, does not stay finite.
constexpr double kHuge = std::numeric_limits<double>::max();

/// A definition typed by hand, and the element it gives at the placement's start point heading
/// the placement's turn.
struct Definition {
    // Shown through SCOPED_TRACE, so a failure inside the shared helpers can be tied to its row.
    std::string name;
    // A factory rather than an element, because rows hold different concrete types and
    // std::function keeps Definition copyable where a unique_ptr member would not.
    std::function<std::unique_ptr<CAlntHe>()> make;
    /// Whether the shape itself cannot be placed (rather than where it starts), so that even its
    /// length is refused.
    bool badShape = true;
};

// Sets origin and heading on its own copy and returns a heap copy of the same concrete type. The
// heading overwrites one set earlier; a start chainage is not touched here, which the start
// chainage rows rely on.
template <class Element>
std::unique_ptr<CAlntHe> placed(Element element, const test::Placement& placement) {
    // The origin itself, so that a turn that is not finite leaves the start point as it is.
    const C2DPoint start(placement.originNorth, placement.originEast);
    element.getCurve().setOrigin(start.x, start.y);
    element.setStartAzimuth(placement.turnDegrees);
    return std::make_unique<Element>(element);
}

/// A straight, or with `Element` a hidden straight, of `length` metres.
template <class Element = CAlntHeSegment>
Element straightOf(double length) {
    // No heading is set here. A caller that needs one sets it afterwards; otherwise the straight
    // takes its direction from what it is appended to.
    Element element;
    element.getCurve().getCurveGeom().setLength(length);
    return element;
}

// The end point is given in the element's own frame, before placed() adds origin and heading, so
// the length is derived from the two coordinates rather than typed.
CAlntHeSegment straightTo(double north, double east) {
    CAlntHeSegment element;
    element.getCurve().getCurveGeom().setNorthEast(north, east);
    return element;
}

// Length and radius go in together and unchecked; a hostile value shows up only when the element
// is asked whether it is valid.
CAlntHeArc arcOf(double length, double radius) {
    CAlntHeArc element;
    element.getCurve().getCurveGeom().SetDefinition(length, radius, true);
    return element;
}

// The law is chosen before the definition is set, so the values go to a shape of that law. Length
// and radius are shared by both senses, with entering choosing between them.
CAlntHeSpiral spiralOf(double length, double radius, bool entering,
                       std::int32_t law = kSpiralLawClothoid) {
    CAlntHeSpiral element;
    element.getCurve().getCurveGeom().resetWithType(law);
    element.getCurve().getCurveGeom().setDefinition(length, radius, true, entering);
    return element;
}

// The type of the third argument picks the overload: a second radius here, a bool in spiralOf. An
// end on the straight is written as radius 0, not as infinity, which is one of the refused rows.
CAlntHeSpiral pieceOf(double length, double fromRadius, double toRadius) {
    CAlntHeSpiral element;
    element.getCurve().getCurveGeom().setDefinition(length, fromRadius, toRadius, true);
    return element;
}

/// Every hostile definition of every kind, placed by `placement`.
std::vector<Definition> hostileDefinitions(const test::Placement& at) {
    std::vector<Definition> rows;
    // The element arrives as auto so that its concrete type reaches placed(). It and the placement
    // are captured by value, because the loops below pass locals that are gone by the time make
    // runs.
    const auto add = [&rows](std::string name, auto element, const test::Placement& placement,
                             bool badShape = true) {
        rows.push_back({std::move(name),
                        [element, placement] { return placed(element, placement); }, badShape});
    };
    // A straight keeps the sign of its length, so negative values are refused here, whereas an arc
    // takes the magnitude.
    for (const double length : {-20.0, -10.0, -kInf, kInf, kNan}) {
        add("straight of length " + std::to_string(length), straightOf(length), at);
        add("hidden straight of length " + std::to_string(length),
            straightOf<CAlntHiddenHeSegment>(length), at);
    }
    add("straight to an infinite local end point", straightTo(kInf, 10.0), at);
    // With both coordinates at about 1.8e308 the distance would be 1.41 times that, beyond a
    // double however it is computed. The 1e160 row among the placeable definitions is the
    // counterpart whose distance still fits.
    add("straight to a local end point whose distance overflows", straightTo(kHuge, kHuge), at);
    // The arc takes the magnitude of its length, so only values without one are hostile.
    for (const double length : {kInf, kNan}) {
        add("arc of length " + std::to_string(length), arcOf(length, 100.0), at);
    }
    // The next double above the limit. Together with the placeable row at exactly
    // kLargestCurveRadius it pins the limit as inclusive, to the last bit.
    const double aboveLargestRadius = std::nextafter(kLargestCurveRadius, kInf);
    // The small values, up to 9.99e-4, lie below the smallest accepted radius and the large ones
    // above the largest. std::to_string prints six decimals, so 0.0 and 1e-9 both read 0.000000 in
    // a trace.
    for (const double radius :
         {0.0, 1e-9, 9.99e-4, aboveLargestRadius, 2e9, 4.6e12, 5.4e73, kInf, kNan}) {
        // The length of 50 matters for radius 0: with length 0 the same radius is accepted, as a
        // placeable row shows.
        add("arc of radius " + std::to_string(radius), arcOf(50.0, radius), at);
    }
    // A full circle is set from its radius alone, so its length would be infinite too; this
    // reaches the shape by a different setter than arcOf.
    CAlntHeArc infiniteCircle;
    infiniteCircle.getCurve().getCurveGeom().setFullCircle(kInf, true);
    add("full circle of infinite radius", infiniteCircle, at);
    for (const bool entering : {true, false}) {
        const std::string sense = entering ? "entering " : "leaving ";
        for (const std::int32_t law : {kSpiralLawClothoid, kSpiralLawCubicParabola}) {
            const std::string kind = sense + (law == kSpiralLawClothoid ? "clothoid" : "parabola");
            // Unlike an arc, a spiral does not take the magnitude of a negative length. 1e20 is
            // finite and still refused, since spirals also have a largest length.
            for (const double length : {-60.0, 1e20, kInf, kNan}) {
                add(kind + " of length " + std::to_string(length),
                    spiralOf(length, 300.0, entering, law), at);
            }
            for (const double radius : {0.0, 1e-9, aboveLargestRadius, 2e9, 1e150, kInf, kNan}) {
                add(kind + " of radius " + std::to_string(radius),
                    spiralOf(60.0, radius, entering, law), at);
            }
        }
        // The product is 9e400, far beyond a double, although each factor is finite.
        add(sense + "clothoid whose R L overflows", spiralOf(3e200, 3e200, entering), at);
        // Here R L is 1e308 and still fits below 1.8e308, but pi times it is 3.1e308 and does not,
        // so checking the plain product alone would not catch this row.
        add(sense + "clothoid whose pi R L overflows", spiralOf(1e154, 1e154, entering), at);
    }
    add("piece from an infinite radius", pieceOf(60.0, kInf, 300.0), at);
    add("piece to an infinite radius", pieceOf(60.0, 300.0, kInf), at);
    add("piece of infinite length", pieceOf(kInf, 600.0, 300.0), at);
    // Equal radii leave the curvature at 1/300 from end to end, so there is no change of curvature
    // to define a spiral by.
    add("piece between equal radii", pieceOf(60.0, 300.0, 300.0), at);

    // Start values that are not finite, for each kind: the shape is good.
    for (const double value : {kInf, kNan}) {
        const std::string text = std::to_string(value);
        // Each placement spoils one of the three start values and keeps the other two from at. The
        // name stays empty because the row carries its own.
        const test::Placement startNorth{"", value, at.originEast, at.turnDegrees};
        const test::Placement startEast{"", at.originNorth, value, at.turnDegrees};
        const test::Placement heading{"", at.originNorth, at.originEast, value};
        for (const test::Placement& start : {startNorth, startEast, heading}) {
            // The last argument marks the shape as good: expectNoAnswers then still expects the
            // length, while whatever depends on the start must fail.
            add("straight starting at " + text, straightOf(100.0), start, false);
            add("arc starting at " + text, arcOf(50.0, 100.0), start, false);
            add("spiral starting at " + text, spiralOf(60.0, 300.0, true), start, false);
        }
        // The chainage is set before the row is added, and the placement itself is finite, so the
        // start chainage is the one value that spoils this arc.
        CAlntHeArc arc = arcOf(50.0, 100.0);
        arc.setStartChainage(value);
        add("arc at start chainage " + text, arc, at, false);
    }
    return rows;
}

/// Definitions that look odd but can be placed.
std::vector<Definition> placeableDefinitions(const test::Placement& at) {
    std::vector<Definition> rows;
    const auto add = [&rows](std::string name, auto element, const test::Placement& placement) {
        // The flag false is only there to fill the row; the test of placeable definitions reads
        // the name and the factory and not badShape.
        rows.push_back(
            {std::move(name), [element, placement] { return placed(element, placement); }, false});
    };
    add("straight of length 0 (a repeated plan point)", straightOf(0.0), at);
    // Each square is 1e320 and overflows, yet the distance is 1.41e160 and fits. It works only if
    // the distance is computed without squaring the raw values, as std::hypot does.
    add("straight to a local end point whose squares overflow", straightTo(1e160, -1e160), at);
    add("arc of length 0", arcOf(0.0, 100.0), at);
    // With no length there is nothing to bend, so radius 0 does no harm here, while an arc of
    // length 50 and radius 0 is refused.
    add("arc of length 0 and radius 0", arcOf(0.0, 0.0), at);
    add("arc of negative length and radius (magnitudes)", arcOf(-50.0, -100.0), at);
    // This row and the next sit exactly on the two radius limits, so turning either comparison
    // into a strict one fails here.
    add("arc of the smallest radius", arcOf(0.002, kSmallestCurveRadius), at);
    add("arc of the largest radius", arcOf(5e4, kLargestCurveRadius), at);
    add("spiral of length 0", spiralOf(0.0, 300.0, true), at);
    add("leaving parabola of length 0", spiralOf(0.0, 300.0, false, kSpiralLawCubicParabola), at);
    // Radius 0 at an end of a piece stands for the straight, that is curvature 0, and not for a
    // circle of no size.
    add("piece from 0 (the straight) to 300", pieceOf(60.0, 0.0, 300.0), at);
    add("clothoid of the largest radius", spiralOf(1e5, kLargestCurveRadius, true), at);
    add("leaving clothoid of the largest length", spiralOf(kLargestSpiralLength, 1e3, false), at);
    return rows;
}

/// Asks every query of `element` and expects each to fail.
void expectNoAnswers(const CAlntHe& element, const test::Placement& at, bool badShape) {
    // The results are only receivers: what counts is that each query returns false, not what it
    // leaves in them.
    double north = 0.0;
    double east = 0.0;
    double value = 0.0;
    double other = 0.0;
    CPlaneAngle direction;
    // The queries use 20 m along and 3 m beside. For the rows with a spoiled start the shapes are
    // 100, 50 and 60 m long, so a failure there cannot come from asking beyond the end.
    const C2DPoint beside = at.at<C2DPoint>(20.0, 3.0);
    EXPECT_FALSE(element.isValid());
    // The length is the one answer that depends on the shape alone, so an element with a good
    // shape and a bad start still gives it.
    EXPECT_EQ(element.getHLengthInM(value), !badShape);
    EXPECT_FALSE(element.getStartPoint(north, east));
    EXPECT_FALSE(element.getEndPoint(north, east));
    EXPECT_FALSE(element.getStartAzimuth(direction));
    EXPECT_FALSE(element.getEndAzimuth(direction));
    EXPECT_FALSE(element.getPointAt(20.0, north, east));
    EXPECT_FALSE(element.getPointAtChainage(20.0, north, east));
    EXPECT_FALSE(element.getPointAtChainageOrExtension(20.0, north, east));
    EXPECT_FALSE(element.getPointAtOffset(20.0, 3.0, north, east));
    EXPECT_FALSE(element.getPointAtChainageOffset(20.0, 3.0, north, east));
    EXPECT_FALSE(element.getAzimuthAt(20.0, value));
    EXPECT_FALSE(element.getAzimuthAtChainage(20.0, value));
    EXPECT_FALSE(element.getAzimuthDegAtChainage(20.0, value));
    EXPECT_FALSE(element.getCurvatureAt(20.0, value));
    EXPECT_FALSE(element.getCurvatureAtChainage(20.0, value));
    EXPECT_FALSE(element.getProjection(beside.x, beside.y, value, other));
    EXPECT_FALSE(element.getStationOffset(beside.x, beside.y, value, other));
    EXPECT_FALSE(element.getChainageOffset(beside.x, beside.y, value, other));
    EXPECT_FALSE(element.getDistanceTo(beside.x, beside.y, value));
    // These two queries have no success flag. They fail by a step of exactly 0 and by returning
    // the given position of 20 unchanged.
    EXPECT_EQ(element.getStepLength(20.0, 0.01), 0.0);
    EXPECT_EQ(element.getNextPoint(20.0, 0.01, north, east), 20.0);
    // The element must turn the visitor away itself, so that no box is built from points that are
    // not finite.
    CBoundingBoxVisitor box;
    EXPECT_FALSE(element.AcceptCurveVisitor(box));
}

/// The alignment start, 100 m, heading the placement's turn.
CAlntH leadIn(const test::Placement& at) {
    CAlntH alignment;
    const C2DPoint start = at.at<C2DPoint>(0.0, 0.0);
    alignment.setStartPoint(start.x, start.y);
    CAlntHeSegment first = straightOf(100.0);
    first.setStartAzimuth(at.turnDegrees);
    // EXPECT and not ASSERT, because the fatal macros return without a value and do not compile in
    // a function that returns an alignment.
    EXPECT_TRUE(alignment.appendElement(first));
    return alignment;
}

/// Appending, inserting or replacing by `element` fails with a GUARD line and leaves the
/// alignment's length and end point as they were.
void expectRefused(const CAlntHe& element, const test::Placement& at) {
    // One alignment serves all three edits in turn, so a change left behind by one refused edit
    // also shows in the checks after the next.
    CAlntH alignment = leadIn(at);
    const auto expectUnchanged = [&alignment, &at] {
        // A failing ASSERT inside this lambda leaves only the lambda; the loop goes on with the
        // next edit.
        EXPECT_EQ(alignment.getNumberOfElements(), 1U);
        double length = 0.0;
        ASSERT_TRUE(alignment.getHLengthInM(length));
        EXPECT_EQ(length, 100.0);
        C2DPoint end;
        ASSERT_TRUE(alignment.getEndPoint(end.x, end.y));
        const C2DPoint expected = at.at<C2DPoint>(100.0, 0.0);
        // The length is compared exactly since 100.0 is stored as given, but the end point has
        // gone through the turn of the placement and carries rounding.
        EXPECT_NEAR(end.x, expected.x, 1e-9);
        EXPECT_NEAR(end.y, expected.y, 1e-9);
    };
    for (int edit = 0; edit < 3; ++edit) {
        SCOPED_TRACE(edit);
        // A new capture for each edit, so that the GUARD line must come from this edit and not
        // from an earlier one.
        test::TraceCapture trace;
        // Insertion at 1 is just behind the only element, and replacement at 0 aims at the lead-in
        // itself, which must survive the refusal.
        const bool done = edit == 0   ? alignment.appendElement(element)
                          : edit == 1 ? alignment.insertElement(1, element)
                                      : alignment.replaceElement(0, element);
        EXPECT_FALSE(done);
        EXPECT_TRUE(trace.contains("GUARD")) << "a refused element is reported";
        expectUnchanged();
    }
}

TEST(HostileDefinitions, AreNotValidAnswerNoQueryAndAreRefused) {
    for (const test::Placement& at : test::kPlacements) {
        SCOPED_TRACE(at.name);
        for (const Definition& row : hostileDefinitions(at)) {
            SCOPED_TRACE(row.name);
            // The same object is queried alone first and then offered to an alignment.
            const std::unique_ptr<CAlntHe> element = row.make();
            expectNoAnswers(*element, at, row.badShape);
            expectRefused(*element, at);
        }
    }
}

TEST(HostileDefinitions, OddButPlaceableDefinitionsStayValid) {
    for (const test::Placement& at : test::kPlacements) {
        SCOPED_TRACE(at.name);
        for (const Definition& row : placeableDefinitions(at)) {
            SCOPED_TRACE(row.name);
            const std::unique_ptr<CAlntHe> element = row.make();
            EXPECT_TRUE(element->isValid());
            C2DPoint end;
            ASSERT_TRUE(element->getEndPoint(end.x, end.y));
            EXPECT_TRUE(std::isfinite(end.x) && std::isfinite(end.y));
            // The element is now placed behind the 100 m lead-in instead of at its own origin, so
            // a second end point is checked from a different start.
            CAlntH alignment = leadIn(at);
            ASSERT_TRUE(alignment.appendElement(*element));
            ASSERT_TRUE(alignment.getEndPoint(end.x, end.y));
            EXPECT_TRUE(std::isfinite(end.x) && std::isfinite(end.y));
        }
    }
}

// An element is built in steps and becomes valid with its last value; a line keeps the length it
// is given.
TEST(HostileDefinitions, AnElementBuiltInStepsBecomesValidWithItsLastValue) {
    CAlntHeArc arc;
    // A length alone leaves the radius without a usable value, so the arc cannot be valid yet.
    arc.getCurve().getCurveGeom().setLength(50.0);
    EXPECT_FALSE(arc.isValid());
    arc.getCurve().getCurveGeom().SetDefinition(50.0, 0.0, true);
    EXPECT_FALSE(arc.isValid()) << "an empty radius field";
    arc.getCurve().getCurveGeom().SetDefinition(50.0, 100.0, true);
    EXPECT_TRUE(arc.isValid());

    // The setter stores -20 without clamping or refusing it. Validity is judged on request, which
    // is why setting 20 later is enough to make the same object valid.
    CAlntHeSegment line = straightOf(-20.0);
    EXPECT_FALSE(line.isValid());
    EXPECT_EQ(line.getCurve().getCurveGeom().getTotalLength(), -20.0) << "stored as given";
    line.getCurve().getCurveGeom().setLength(20.0);
    EXPECT_TRUE(line.isValid());
    double length = 0.0;
    ASSERT_TRUE(line.getHLengthInM(length));
    EXPECT_EQ(length, 20.0);
}

// The road of the field slip: straight, arc of radius 0, straight. The arc is refused, so the
// second straight follows the first, and a point 141.4 m along the road projects to 141.4 m.
TEST(HostileDefinitions, AnArcOfRadiusZeroLeavesNoJumpInTheRoad) {
    for (const test::Placement& at : test::kPlacements) {
        SCOPED_TRACE(at.name);
        CAlntH road;
        const C2DPoint start = at.at<C2DPoint>(0.0, 0.0);
        road.setStartPoint(start.x, start.y);
        CAlntHeSegment first = straightOf(100.0);
        // The heading is 45 degrees from the placement's turn, so points on the road have equal
        // local north and east.
        first.setStartAzimuth(at.turnDegrees + 45.0);
        ASSERT_TRUE(road.appendElement(first));
        EXPECT_FALSE(road.appendElement(arcOf(50.0, 0.0)));
        // This straight has no heading of its own and goes on in the direction of the first, from
        // 100 m to 200 m.
        ASSERT_TRUE(road.appendElement(straightOf(100.0)));
        // Local (100, 100) lies 141.42 m along the 45 degree line, so 41.42 m into the second
        // straight. A gap or jump left by the refused arc would show in chainage or offset.
        const C2DPoint point = at.at<C2DPoint>(100.0, 100.0);
        double chainage = 0.0;
        double offset = 0.0;
        ASSERT_TRUE(road.FindChainageOffset(point.x, point.y, chainage, offset, nullptr, nullptr));
        EXPECT_NEAR(chainage, 100.0 * std::sqrt(2.0), 1e-8);
        EXPECT_NEAR(offset, 0.0, 1e-8);
        C2DPoint atChainage;
        // The reverse query, 30 m into the second straight: 130 divided by 1.4142 gives 91.92 m
        // local north and east.
        ASSERT_TRUE(road.getPointAtChainage(130.0, atChainage.x, atChainage.y, nullptr));
        const C2DPoint expected = at.at<C2DPoint>(130.0 / std::sqrt(2.0), 130.0 / std::sqrt(2.0));
        EXPECT_NEAR(atChainage.x, expected.x, 1e-8);
        EXPECT_NEAR(atChainage.y, expected.y, 1e-8);
    }
}

// Elements behind one that is not valid have no start: they are not valid either, rather than
// placed at (0, 0), and whatever the alignment still answers is true to the road. A frozen build
// placed at once, a removal, and a start value that is not finite each leave such elements.
TEST(HostileDefinitions, ElementsBehindOneThatIsNotValidAreNotPlaced) {
    for (const test::Placement& at : test::kPlacements) {
        SCOPED_TRACE(at.name);
        const auto straightHeading = [&at](double degrees) {
            CAlntHeSegment line = straightOf(100.0);
            line.setStartAzimuth(at.turnDegrees + degrees);
            return line;
        };
        // The lead-in and an IP 10 m on, with a radius of 100 m: a turn of 10 degrees needs a
        // tangent of 8.7 m, which it has, a turn of 90 degrees one of 100 m, which it has not.
        CAlntHeIp corner;
        const C2DPoint ip = at.at<C2DPoint>(110.0, 0.0);
        corner.setIp(ip.x, ip.y, 0.0, 100.0, 0.0);

        CAlntH frozen = leadIn(at);
        // Freezing must come before the appends: on an alignment that is not frozen, a 90 degree
        // turn at this IP is refused, and here both appends have to succeed. The recalculation
        // then places all elements at once and finds that the IP does not fit.
        frozen.markFrozen();
        ASSERT_TRUE(frozen.appendElement(corner));
        ASSERT_TRUE(frozen.appendElement(straightHeading(90.0)));
        frozen.recalculate();

        CAlntH removed = leadIn(at);
        ASSERT_TRUE(removed.appendElement(corner));
        ASSERT_TRUE(removed.appendElement(straightHeading(10.0)));
        // The IP turns only into the element directly behind it, so the 10 degree straight shields
        // it from the 90 degree heading.
        ASSERT_TRUE(removed.appendElement(straightHeading(90.0)));
        ASSERT_TRUE(removed.getElement(1)->isValid());
        // Inserting or replacing a straight that turns the IP by 90 degrees is refused; removing
        // the straight between them is not.
        for (int edit = 0; edit < 2; ++edit) {
            SCOPED_TRACE(edit);
            test::TraceCapture trace;
            // Both edits put a heading of 90 degrees directly behind the IP, which would need 100
            // m of tangent where 10 m are there. After each refusal the four elements and the
            // valid IP must remain.
            EXPECT_FALSE(edit == 0 ? removed.insertElement(2, straightHeading(90.0))
                                   : removed.replaceElement(2, straightHeading(90.0)));
            EXPECT_TRUE(trace.contains("GUARD"));
            ASSERT_EQ(removed.getNumberOfElements(), 4U);
            EXPECT_TRUE(removed.getElement(1)->isValid());
        }
        // Now the 90 degree straight moves up behind the IP. The removal succeeds, and the IP and
        // the straight behind it stop being valid.
        ASSERT_TRUE(removed.removeElement(2));

        // In these three roads the elements are appended while the start is good and the start is
        // spoiled afterwards, so even the first element loses its validity.
        CAlntH noChainage = leadIn(at);
        ASSERT_TRUE(noChainage.appendElement(straightHeading(90.0)));
        noChainage.setStartChainage(kNan);
        CAlntH noStart = leadIn(at);
        ASSERT_TRUE(noStart.appendElement(straightHeading(90.0)));
        noStart.setStartPoint(kInf, 0.0);
        CAlntH ipBehind = leadIn(at);
        ASSERT_TRUE(ipBehind.appendElement(corner));
        ipBehind.setStartPoint(kInf, 0.0);

        // The roads are held by reference and must outlive the table. firstNotValid is the index
        // from which elements are invalid, and measured tells whether the alignment still gives a
        // total length.
        const struct {
            const char* name;
            const CAlntH& road;
            std::uint32_t firstNotValid;
            bool measured;
        } cases[] = {{"frozen build", frozen, 1, true},
                     {"removal", removed, 1, true},
                     {"start chainage", noChainage, 0, true},
                     {"start point", noStart, 0, true},
                     {"IP behind", ipBehind, 0, false}};
        for (const auto& row : cases) {
            SCOPED_TRACE(row.name);
            // Each road ends with exactly two invalid elements: indexes 1 and 2 behind a good
            // lead-in, or 0 and 1 where the start itself is bad.
            ASSERT_EQ(row.road.getNumberOfElements(), row.firstNotValid + 2);
            for (std::uint32_t i = 0; i < row.road.getNumberOfElements(); ++i) {
                EXPECT_EQ(row.road.getElement(i)->isValid(), i < row.firstNotValid) << i;
            }
            // The shapes keep their lengths; an IP without a start has none.
            double length = 0.0;
            ASSERT_EQ(row.road.getHLengthInM(length), row.measured);
            if (row.measured) {
                EXPECT_LT(length, 500.0);
            }
            C2DPoint point;
            for (const double chainage : {0.0, 50.0, 105.0, 150.0, 250.0}) {
                // Only a valid lead-in, chainage 0 to 100, may answer. So 0 and 50 give points in
                // the first two cases, 105 and beyond in none.
                const bool onLeadIn = row.firstNotValid > 0 && chainage <= 100.0;
                EXPECT_EQ(row.road.getPointAtChainage(chainage, point.x, point.y, nullptr),
                          onLeadIn)
                    << chainage;
            }
            // A projection that answers, and whose chainage and offset give a point, gives the
            // point back: the lead-in answers, nothing behind it does.
            int answered = 0;
            // The grid is 13 by 10 points in local coordinates, reaching 20 m behind the start and
            // well past the lead-in's end on both sides. A refused projection is fine; a wrong one
            // is not.
            for (double north = -20.0; north <= 220.0; north += 20.0) {
                for (double east = -60.0; east <= 120.0; east += 20.0) {
                    const C2DPoint beside = at.at<C2DPoint>(north, east);
                    double chainage = 0.0;
                    double offset = 0.0;
                    if (!row.road.FindChainageOffset(beside.x, beside.y, chainage, offset, nullptr,
                                                     nullptr)) {
                        continue;
                    }
                    if (row.road.getPointAtChainageOffset(chainage, offset, point.x, point.y,
                                                          nullptr)) {
                        ++answered;
                        EXPECT_NEAR(point.x, beside.x, 1e-6) << north << " " << east;
                        EXPECT_NEAR(point.y, beside.y, 1e-6) << north << " " << east;
                    }
                }
            }
            // Keeps the round trip from passing with nothing compared: roads with a valid lead-in
            // must answer somewhere, the others nowhere.
            EXPECT_EQ(answered > 0, row.firstNotValid > 0);
        }
    }
}

// A straight to a point that is not finite, or so far out that its distance overflows, is
// refused; one to the end point itself is a straight of length 0 pointing north, and what follows
// it without a direction of its own points north too.
TEST(HostileDefinitions, AStraightToAPointWithoutDirectionIsRefused) {
    for (const test::Placement& at : test::kPlacements) {
        SCOPED_TRACE(at.name);
        CAlntH alignment = leadIn(at);
        const C2DPoint end = at.at<C2DPoint>(100.0, 0.0);
        // A NaN, an infinity, and two finite coordinates whose distance overflows. Both the
        // visible and the hidden helper must leave the single lead-in as it was.
        for (const C2DPoint& point :
             {C2DPoint(kNan, end.y), C2DPoint(end.x, kInf), C2DPoint(kHuge, -kHuge)}) {
            test::TraceCapture trace;
            EXPECT_FALSE(appendLineToPoint(point, alignment));
            EXPECT_FALSE(appendHiddenLineToPoint(point, alignment));
            EXPECT_TRUE(trace.contains("GUARD"));
            EXPECT_EQ(alignment.getNumberOfElements(), 1U);
        }
        // After the refusals the alignment still takes a good point: 50 m to the side of the end
        // at 100 m gives a length of 150 m.
        const C2DPoint ahead = at.at<C2DPoint>(100.0, 50.0);
        ASSERT_TRUE(appendLineToPoint(ahead, alignment));
        double length = 0.0;
        ASSERT_TRUE(alignment.getHLengthInM(length));
        EXPECT_NEAR(length, 150.0, 1e-8);
    }
}

TEST(HostileDefinitions, AStraightToTheEndPointHasLengthZeroAndPointsNorth) {
    for (const test::Placement& at : test::kPlacements) {
        for (const bool hidden : {false, true}) {
            SCOPED_TRACE(testing::Message() << at.name << (hidden ? " hidden" : ""));
            CAlntH alignment = leadIn(at);
            C2DPoint end;
            // The end is asked from the alignment rather than computed from the placement, so that
            // the new point equals it exactly; a rounding difference would give a tiny length and
            // an arbitrary direction.
            ASSERT_TRUE(alignment.getEndPoint(end.x, end.y));
            ASSERT_TRUE(hidden ? appendHiddenLineToPoint(end, alignment)
                               : appendLineToPoint(end, alignment));
            ASSERT_EQ(alignment.getNumberOfElements(), 2U);
            const CAlntHe* repeat = dynamic_cast<const CAlntHe*>(alignment.getElement(1));
            ASSERT_NE(repeat, nullptr);
            EXPECT_EQ(repeat->getType(), hidden ? EAlntHeHiddenSegment : EAlntHeSegment);
            EXPECT_TRUE(repeat->isValid());
            // Expected to hold although the element is at index 1, so isFirst does not mean the
            // first place in the alignment.
            EXPECT_TRUE(repeat->isFirst());
            CPlaneAngle direction;
            ASSERT_TRUE(repeat->getStartAzimuth(direction));
            EXPECT_EQ(direction.getDegrees(), 0.0);
            double length = 0.0;
            ASSERT_TRUE(alignment.getHLengthInM(length));
            EXPECT_EQ(length, 100.0);
            C2DPoint repeatEnd;
            ASSERT_TRUE(alignment.getEndPoint(repeatEnd.x, repeatEnd.y));
            EXPECT_EQ(repeatEnd.x, end.x);
            EXPECT_EQ(repeatEnd.y, end.y);

            // Without a heading this straight takes over the north direction of the zero-length
            // one, not the lead-in's turn, so its 50 m are added to x alone.
            ASSERT_TRUE(alignment.appendElement(straightOf(50.0)));
            C2DPoint last;
            ASSERT_TRUE(alignment.getEndPoint(last.x, last.y));
            EXPECT_NEAR(last.x, end.x + 50.0, 1e-9) << "north of the end point, whatever the turn";
            EXPECT_NEAR(last.y, end.y, 1e-9);
        }
    }
}

// An element is taken only where its end point, its turn and the alignment's running length are
// finite; nothing it answers is infinite.
TEST(HostileDefinitions, ElementsWhoseSumsOverflowAreRefused) {
    const auto straightNorth = [](double length) {
        CAlntHeSegment line = straightOf(length);
        line.setStartAzimuth(0.0);
        return line;
    };
    C2DPoint point;
    double length = 0.0;
    {
        SCOPED_TRACE("a straight whose end overflows");
        CAlntH road;
        road.setStartPoint(1e308, 0.0);
        test::TraceCapture trace;
        // The end would be at 1e308 + 1e308 = 2e308, above the largest double of about 1.8e308,
        // though start and length are both finite.
        EXPECT_FALSE(road.appendElement(straightNorth(1e308)));
        EXPECT_TRUE(trace.contains("GUARD"));
        EXPECT_EQ(road.getNumberOfElements(), 0U);
        EXPECT_FALSE(road.getPointAtChainage(9e307, point.x, point.y, nullptr));
        // The same straight outside an alignment: its length is still answered, since only the
        // start makes the end overflow.
        CAlntHeSegment alone = straightNorth(1e308);
        alone.getCurve().setOrigin(1e308, 0.0);
        expectNoAnswers(alone, test::kPlacements[0], false);
    }
    {
        SCOPED_TRACE("two straights whose sum overflows");
        CAlntH road;
        ASSERT_TRUE(road.appendElement(straightNorth(1e308)));
        // The second end would be at 2e308. The exact comparisons below show that the refusal
        // leaves the first straight's end and length untouched.
        EXPECT_FALSE(road.appendElement(straightNorth(1e308)));
        ASSERT_TRUE(road.getEndPoint(point.x, point.y));
        EXPECT_EQ(point.x, 1e308);
        EXPECT_EQ(point.y, 0.0);
        ASSERT_TRUE(road.getHLengthInM(length));
        EXPECT_EQ(length, 1e308);
    }
    {
        SCOPED_TRACE("a running length that overflows from a start chainage far below 0");
        CAlntH road;
        // The values keep every other sum finite. The first straight runs from north -5e307 to
        // 5e307 and from chainage -1.5e308 to -5e307; the second would return to -5e307 and reach
        // chainage 5e307. Only the total length, 2e308, overflows.
        road.setStartChainage(-1.5e308);
        road.setStartPoint(-5e307, 0.0);
        ASSERT_TRUE(road.appendElement(straightNorth(1e308)));
        CAlntHeSegment south = straightOf(1e308);
        south.setStartAzimuth(180.0);
        test::TraceCapture trace;
        EXPECT_FALSE(road.appendElement(south));
        EXPECT_TRUE(trace.contains("GUARD"));
        ASSERT_TRUE(road.getHLengthInM(length));
        EXPECT_EQ(length, 1e308);
        // Alone, the chainage at the end is what overflows: 1e308 + 1e308, with a good shape and a
        // finite end point.
        CAlntHeSegment late = straightNorth(1e308);
        late.setStartChainage(1e308);
        expectNoAnswers(late, test::kPlacements[0], false);
    }
    {
        SCOPED_TRACE("an IP whose leg's squared distance overflows");
        CAlntH road;
        CAlntHeIp far;
        // The leg squared is 1e320, but the leg itself fits. Radius 0 with both spirals 0 is a
        // plain corner point, which is accepted.
        far.setIp(0.0, 1e160, 0.0, 0.0, 0.0);
        ASSERT_TRUE(road.appendElement(far));
        ASSERT_TRUE(road.getHLengthInM(length));
        EXPECT_EQ(length, 1e160);
        ASSERT_TRUE(road.getEndPoint(point.x, point.y));
        EXPECT_EQ(point.x, 0.0);
        EXPECT_EQ(point.y, 1e160);
    }
    {
        SCOPED_TRACE("an arc whose turn in degrees overflows");
        CAlntH road;
        // With radius 1 the turn is 1e307 radians, which is finite, but times 57.3 it is 5.7e308
        // degrees and overflows. This comes from length and radius alone, so the shape counts as
        // bad and even the length is refused.
        CAlntHeArc arc = arcOf(1e307, 1.0);
        arc.setStartAzimuth(0.0);
        EXPECT_FALSE(road.appendElement(arc));
        double degrees = 0.0;
        EXPECT_FALSE(road.getAzimuthAtChainage(5e306, degrees));
        expectNoAnswers(arc, test::kPlacements[0], true);
        // Turning by 5.7e298 degrees, the arc's direction is still a number.
        CAlntHeArc winding = arcOf(1e300, 1.0);
        winding.setStartAzimuth(0.0);
        ASSERT_TRUE(road.appendElement(winding));
        ASSERT_TRUE(road.getAzimuthAtChainage(5e299, degrees));
        EXPECT_TRUE(std::isfinite(degrees));
    }
}

// The IP values that cannot be placed, in an IP that is otherwise fine.
TEST(HostileDefinitions, IpValuesThatCannotBePlacedAreRefused) {
    struct IpRow {
        const char* name;
        double north;
        double east;
        double spiralIn;
        double radius;
        double spiralOut;
    };
    // Apart from the spoiled value the corner is ordinary, with a turn of 30 degrees. In the last
    // row each spiral turns by L / 2R = 200 / 200 = 1 radian, together about 115 degrees, far more
    // than the corner has.
    const IpRow rows[] = {
        {"IP north infinite", kInf, 300.0, 20.0, 100.0, 20.0},
        {"straight IP at an infinite point", kInf, 300.0, 0.0, 0.0, 0.0},
        {"IP east not a number", 300.0, kNan, 20.0, 100.0, 20.0},
        {"entry spiral of negative length", 300.0, 0.0, -10.0, 100.0, 20.0},
        {"exit spiral of infinite length", 300.0, 0.0, 20.0, 100.0, kInf},
        {"entry spiral of no length given", 300.0, 0.0, kNan, 100.0, 20.0},
        {"radius 0 with spirals", 300.0, 0.0, 20.0, 0.0, 20.0},
        {"radius below a millimetre", 300.0, 0.0, 0.0, 1e-6, 0.0},
        {"infinite radius", 300.0, 0.0, 0.0, kInf, 0.0},
        {"spirals that turn by more than the corner", 300.0, 0.0, 200.0, 100.0, 200.0},
    };
    for (const test::Placement& at : test::kPlacements) {
        SCOPED_TRACE(at.name);
        for (const IpRow& row : rows) {
            SCOPED_TRACE(row.name);
            CAlntH alignment = leadIn(at);
            const C2DPoint ip = at.at<C2DPoint>(row.north, row.east);
            CAlntHeIp corner;
            // A value that is not finite is passed as the row gives it, and not as it comes out of
            // the placement's turn.
            corner.setIp(std::isfinite(row.north) ? ip.x : row.north,
                         std::isfinite(row.east) ? ip.y : row.east, row.spiralIn, row.radius,
                         row.spiralOut);
            // Placed alone, from a back tangent into an ahead direction, it answers nothing.
            CAlntHeIp alone = corner;
            const C2DPoint start = at.at<C2DPoint>(0.0, 0.0);
            alone.getCurve().setBackTangent(start.x, start.y, CPlaneAngle(at.turnDegrees));
            // The result is not looked at; the queries that follow decide whether the IP counts as
            // placed.
            static_cast<void>(alone.getCurve().setAheadAzimuth(CPlaneAngle(at.turnDegrees + 30.0)));
            expectNoAnswers(alone, at, false);
            // Alone at the end an IP is its back tangent; the corner forms with what follows.
            CAlntHeSegment ahead = straightOf(100.0);
            ahead.setStartAzimuth(at.turnDegrees + 30.0);
            test::TraceCapture trace;
            // The refusal may come at either step: a bad point can fail with the IP itself, a bad
            // curve only once the straight gives it a corner. When the first append fails, the
            // second is not tried.
            const bool appended = alignment.appendElement(corner) && alignment.appendElement(ahead);
            EXPECT_FALSE(appended);
            EXPECT_TRUE(trace.contains("GUARD"));
            // One or two elements remain, depending on the step that failed, and whatever was
            // taken must be valid.
            for (std::uint32_t i = 0; i < alignment.getNumberOfElements(); ++i) {
                EXPECT_TRUE(alignment.getElement(i)->isValid()) << i;
            }
        }
    }
}

// A nearly straight corner whose radius the doubles cannot hold to a millimetre is not valid even
// where its tangents fit; one within the largest radius is.
TEST(HostileDefinitions, IpOfAnEnormousRadiusIsNotValid) {
    for (const test::Placement& at : test::kPlacements) {
        for (const double radius : {1e9, 2e9, 4.6e12, 1e20}) {
            SCOPED_TRACE(testing::Message() << at.name << " R " << radius);
            // A turn that gives tangents of about 230 m, from a start 1000 m before the IP.
            const double turnDegrees = 460.0 / radius * 57.29577951308232;
            const C2DPoint ip = at.at<C2DPoint>(1000.0, 0.0);
            const C2DPoint start = at.at<C2DPoint>(0.0, 0.0);
            CAlntHeIp corner;
            corner.setIp(ip.x, ip.y, 0.0, radius, 0.0);
            corner.getCurve().setBackTangent(start.x, start.y, CPlaneAngle(at.turnDegrees));
            static_cast<void>(
                corner.getCurve().setAheadAzimuth(CPlaneAngle(at.turnDegrees + turnDegrees)));
            // The comparison includes the limit itself, in line with the largest radius being
            // accepted for arcs and spirals above.
            EXPECT_EQ(corner.isValid(), radius <= kLargestCurveRadius);
        }
    }
}

} // namespace
} // namespace zem_math
