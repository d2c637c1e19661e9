#include <zemmath/alignments/containers/horizontal_alignment.h>
#include <zemmath/alignments/horizontal/arc_element.h>
#include <zemmath/alignments/horizontal/ip_element.h>
#include <zemmath/alignments/horizontal/spiral_element.h>
#include <zemmath/alignments/horizontal/straight_element.h>
#include <zemmath/alignments/vertical/vertical_arc.h>
#include <zemmath/alignments/vertical/vertical_element.h>
#include <zemmath/alignments/vertical/vertical_straight_with_arc.h>
#include <zemmath/foundation/angles/plane_angle.h>
#include <zemmath/foundation/points/point_2d.h>
#include <zemmath/foundation/values/station_and_value.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

namespace zem_math {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNan = std::nan("");

CAlntHeSegment goodStraight() {
    CAlntHeSegment element;
    element.getCurve().getCurveGeom().setLength(100.0);
    element.setStartAzimuth(30.0);
    return element;
}

CAlntHeArc goodArc() {
    CAlntHeArc element;
    element.getCurve().getCurveGeom().SetDefinition(50.0, 100.0, true);
    element.setStartAzimuth(30.0);
    return element;
}

CAlntHeSpiral goodSpiral() {
    CAlntHeSpiral element;
    element.getCurve().getCurveGeom().setDefinition(60.0, 300.0, true, true);
    element.setStartAzimuth(30.0);
    return element;
}

/// An IP placed from (0, 0) heading north, turning into 90 degrees at (300, 0).
CAlntHeIp goodIp() {
    CAlntHeIp element;
    element.setIp(300.0, 0.0, 20.0, 100.0, 20.0);
    element.getCurve().setBackTangent(0.0, 0.0, CPlaneAngle(0.0));
    static_cast<void>(element.getCurve().setAheadAzimuth(CPlaneAngle(90.0)));
    return element;
}

/// A straight IP at (300, 0) from (0, 0).
CAlntHeIp straightIp() {
    CAlntHeIp element;
    element.setIp(300.0, 0.0, 0.0, 0.0, 0.0);
    element.getCurve().setBackTangent(0.0, 0.0, CPlaneAngle(0.0));
    return element;
}

/// A setter given one value that is not finite, and whether it reported failure.
struct Row {
    std::string name;
    /// Applies the setter to a fresh, valid element and answers (the setter's result, or true for
    /// a setter without one; whether the element is still valid).
    std::function<std::pair<bool, bool>(double)> apply;
};

template <class Element, class Setter>
Row row(std::string name, Element (*make)(), Setter setter) {
    return {std::move(name), [make, setter](double value) {
                Element element = make();
                EXPECT_TRUE(element.isValid()) << "the element before the setter";
                const bool result = setter(element, value);
                return std::make_pair(result, element.isValid());
            }};
}

/// Every setter of an element, or of its curve and shape, that takes an angle, a point or a
/// chainage.
std::vector<Row> setterRows() {
    std::vector<Row> rows;
    const auto startValues = [&rows](const std::string& kind, auto make) {
        using Element = decltype(make());
        Element (*maker)() = make;
        rows.push_back(row(kind + " setStartAzimuth", maker, [](Element& e, double v) {
            e.setStartAzimuth(v);
            return true;
        }));
        rows.push_back(row(kind + " setStartChainage", maker, [](Element& e, double v) {
            e.setStartChainage(v);
            return true;
        }));
        rows.push_back(row(kind + " curve setOrigin north", maker, [](Element& e, double v) {
            e.getCurve().setOrigin(v, 0.0);
            return true;
        }));
        rows.push_back(row(kind + " curve setOrigin east", maker, [](Element& e, double v) {
            e.getCurve().setOrigin(0.0, v);
            return true;
        }));
        rows.push_back(row(kind + " curve setRotation", maker, [](Element& e, double v) {
            e.getCurve().setRotation(CPlaneAngle(v));
            return true;
        }));
        rows.push_back(row(kind + " curve setPlacement", maker, [](Element& e, double v) {
            e.getCurve().setPlacement(v, 0.0, CPlaneAngle(0.0));
            return true;
        }));
        rows.push_back(row(kind + " curve setPlacementDeg", maker, [](Element& e, double v) {
            e.getCurve().setPlacementDeg(0.0, 0.0, v);
            return true;
        }));
    };
    startValues("straight", goodStraight);
    startValues("arc", goodArc);
    startValues("spiral", goodSpiral);

    rows.push_back(row("straight setFromTwoPoints", goodStraight, [](CAlntHeSegment& e, double v) {
        return e.setFromTwoPoints({0.0, 0.0}, {v, 10.0});
    }));
    rows.push_back(row("line setNorthEast", goodStraight, [](CAlntHeSegment& e, double v) {
        e.getCurve().getCurveGeom().setNorthEast(10.0, v);
        return true;
    }));
    rows.push_back(row("line setAzimuthDeg", goodStraight, [](CAlntHeSegment& e, double v) {
        e.getCurve().getCurveGeom().setAzimuthDeg(v);
        return true;
    }));
    rows.push_back(row("line setAzimuthRad", goodStraight, [](CAlntHeSegment& e, double v) {
        e.getCurve().getCurveGeom().setAzimuthRad(v);
        return true;
    }));
    rows.push_back(row("arc setRadiusAndAngle", goodArc, [](CAlntHeArc& e, double v) {
        e.getCurve().getCurveGeom().setRadiusAndAngle(CPlaneAngle(v), 100.0, true);
        return true;
    }));
    rows.push_back(row("arc setRadiusAndAngle by sign", goodArc, [](CAlntHeArc& e, double v) {
        e.getCurve().getCurveGeom().setRadiusAndAngle(CPlaneAngle(v), 100.0);
        return true;
    }));
    rows.push_back(row("arc curve setByCentre end", goodArc, [](CAlntHeArc& e, double v) {
        e.getCurve().setByCentre({0.0, 0.0}, {0.0, 100.0}, {v, 100.0}, true);
        return true;
    }));
    rows.push_back(row("arc curve setByCentre start", goodArc, [](CAlntHeArc& e, double v) {
        e.getCurve().setByCentre({v, 0.0}, {0.0, 100.0}, {100.0, 100.0}, true);
        return true;
    }));
    rows.push_back(row("arc curve setFullCircle", goodArc, [](CAlntHeArc& e, double v) {
        e.getCurve().setFullCircle({0.0, 0.0}, {0.0, v}, true);
        return true;
    }));
    rows.push_back(row("arc curve setByThreePoints", goodArc, [](CAlntHeArc& e, double v) {
        return e.getCurve().setByThreePoints({0.0, 0.0}, {100.0, 100.0}, {v, 29.3});
    }));
    rows.push_back(
        row("spiral setDefinition by directions", goodSpiral, [](CAlntHeSpiral& e, double v) {
            return e.getCurve().getCurveGeom().setDefinition(0.0, 300.0, v, 5.0, true);
        }));
    rows.push_back(
        row("spiral setDefinition to a direction", goodSpiral, [](CAlntHeSpiral& e, double v) {
            return e.getCurve().getCurveGeom().setDefinition(0.0, 300.0, 0.0, v, true);
        }));

    rows.push_back(row("IP setIp north", goodIp,
                       [](CAlntHeIp& e, double v) { return e.setIp(v, 0.0, 20.0, 100.0, 20.0); }));
    rows.push_back(row("IP setStartChainage", goodIp, [](CAlntHeIp& e, double v) {
        e.setStartChainage(v);
        return true;
    }));
    rows.push_back(row("IP curve setBackTangent start", goodIp, [](CAlntHeIp& e, double v) {
        return e.getCurve().setBackTangent(v, 0.0, CPlaneAngle(0.0));
    }));
    // On the IP itself the back direction is the one given, as it cannot run to the IP; a
    // straight IP there has length 0 and keeps that direction for what follows it.
    for (const auto make : {goodIp, straightIp}) {
        rows.push_back(
            row("IP curve setBackTangent direction on the IP", make, [](CAlntHeIp& e, double v) {
                return e.getCurve().setBackTangent(300.0, 0.0, CPlaneAngle(v));
            }));
    }
    rows.push_back(row("IP curve setAheadAzimuth", goodIp, [](CAlntHeIp& e, double v) {
        return e.getCurve().setAheadAzimuth(CPlaneAngle(v));
    }));
    rows.push_back(row("IP curve setAheadPoint", goodIp, [](CAlntHeIp& e, double v) {
        return e.getCurve().setAheadPoint(300.0, v);
    }));
    return rows;
}

/// Every setter of a vertical element that takes a chainage or a point.
std::vector<Row> verticalRows() {
    std::vector<Row> rows;
    const auto grade = [] { return CVerticalElement(100.0, 0.0, 200.0, 2.0); };
    rows.push_back(row("grade setStart chainage", +grade,
                       [](CVerticalElement& e, double v) { return e.setStart(100.0, v); }));
    rows.push_back(row("grade setStartChainage", +grade, [](CVerticalElement& e, double v) {
        e.setStartChainage(v);
        return e.setStart(100.0, v);
    }));
    rows.push_back(row("grade setFromTwoPoints", +grade, [](CVerticalElement& e, double v) {
        e.setFromTwoPoints(v, 100.0, 200.0, 104.0);
        return true;
    }));
    rows.push_back(row("grade setFromTwoPoints second", +grade, [](CVerticalElement& e, double v) {
        e.setFromTwoPoints(0.0, 100.0, v, 104.0);
        return true;
    }));
    const auto arc = [] {
        CAlntVeArc element;
        element.setFromCentre({100.0, 95.0}, 2.0, -2.0, 2500.0);
        return element;
    };
    rows.push_back(row("vertical arc setFromCentre", +arc, [](CAlntVeArc& e, double v) {
        return e.setFromCentre({v, 95.0}, 2.0, -2.0, 2500.0);
    }));
    rows.push_back(row("vertical arc setStart", +arc,
                       [](CAlntVeArc& e, double v) { return e.setStart(100.0, v); }));
    const auto withArc = [] {
        CAlntVeLsWithArc element;
        element.setFromPoint(100.0, 95.0, 2500.0);
        return element;
    };
    rows.push_back(
        row("straight with arc setFromPoint", +withArc,
            [](CAlntVeLsWithArc& e, double v) { return e.setFromPoint(v, 95.0, 2500.0); }));
    return rows;
}

// A setter given an angle, a point or a chainage that is not finite refuses it, or leaves the
// element not valid: no element answers from such a value as if it were 0.
TEST(HostileSetters, RefuseWhatIsNotFiniteOrLeaveTheElementNotValid) {
    std::vector<Row> rows = setterRows();
    for (Row& vertical : verticalRows()) {
        rows.push_back(std::move(vertical));
    }
    for (const Row& setter : rows) {
        for (const double value : {kNan, kInf, -kInf}) {
            SCOPED_TRACE(testing::Message() << setter.name << " " << value);
            const auto [result, valid] = setter.apply(value);
            EXPECT_FALSE(result && valid) << "taken as a valid element";
        }
    }
}

/// Sets the start direction of the alignment's first element in place, as a host does through
/// the element access, and expects the road to answer no point on it, before and after it is
/// placed again.
template <class Element>
void expectNoRoadFromADirectionInPlace(Element first, double degrees) {
    CAlntH road;
    road.setStartPoint(5400000.0, 500000.0);
    first.setStartAzimuth(30.0);
    ASSERT_TRUE(road.appendElement(first));
    Element* inPlace = dynamic_cast<Element*>(road.getElementAt(0));
    ASSERT_NE(inPlace, nullptr);
    inPlace->setStartAzimuth(degrees);
    for (const bool placedAgain : {false, true}) {
        SCOPED_TRACE(placedAgain ? "placed again" : "as set");
        if (placedAgain) {
            road.recalculate();
        }
        EXPECT_FALSE(inPlace->isValid());
        double north = 0.0;
        double east = 0.0;
        EXPECT_FALSE(road.getPointAtChainage(25.0, north, east, nullptr))
            << "(" << north << ", " << east << ")";
        double chainage = 0.0;
        double offset = 0.0;
        EXPECT_FALSE(
            road.FindChainageOffset(5400020.0, 500003.0, chainage, offset, nullptr, nullptr));
    }
}

// The start direction of the first element, changed in place to one that is not finite, is not
// read as north: no element answers from it, however often the alignment places it.
TEST(HostileSetters, AFirstDirectionChangedInPlaceLeavesNoRoad) {
    for (const double degrees : {kNan, kInf, -kInf}) {
        SCOPED_TRACE(degrees);
        CAlntHiddenHeSegment hidden;
        hidden.getCurve().getCurveGeom().setLength(100.0);
        expectNoRoadFromADirectionInPlace(goodStraight(), degrees);
        expectNoRoadFromADirectionInPlace(hidden, degrees);
        expectNoRoadFromADirectionInPlace(goodArc(), degrees);
        expectNoRoadFromADirectionInPlace(goodSpiral(), degrees);
    }
}

} // namespace
} // namespace zem_math
