#pragma once

#include <zemmath/alignments/containers/horizontal_alignment.h>
#include <zemmath/alignments/containers/vertical_alignment.h>
#include <zemmath/alignments/horizontal/arc_element.h>
#include <zemmath/alignments/horizontal/spiral_element.h>
#include <zemmath/alignments/horizontal/straight_element.h>
#include <zemmath/alignments/vertical/two_part_vertical_element.h>

#include <tests/support/random.h>

#include <cstdint>

namespace zem_math::test {

inline CAlntHeSegment straight(double length) {
    CAlntHeSegment element;
    element.getCurve().getCurveGeom().setLength(length);
    return element;
}

inline CAlntHeArc arc(double length, double radius) {
    CAlntHeArc element;
    element.getCurve().getCurveGeom().SetDefinition(length, std::abs(radius), radius > 0.0);
    return element;
}

inline CAlntHeSpiral spiral(double length, double radius, bool entering) {
    CAlntHeSpiral element;
    element.getCurve().getCurveGeom().setDefinition(length, std::abs(radius), radius > 0.0,
                                                    entering);
    return element;
}

/// The reference road of `count` elements: straight 150 m, clothoid 80 m, arc 170 m of a radius
/// drawn from 300 to 1000 m, clothoid 80 m, each curve turning back towards the start direction,
/// from `north`, `east` heading `degrees`.
inline void buildReferenceRoad(CAlntH& road, std::uint32_t count, Random& random, double north,
                               double east, double degrees) {
    road.setStartPoint(north, east);
    double radius = 0.0;
    double heading = 0.0; // radians from the start direction
    for (std::uint32_t i = 0; i < count; ++i) {
        switch (i % 4) {
        case 0: {
            CAlntHeSegment first = straight(150.0);
            if (i == 0) {
                first.setStartAzimuth(degrees);
            }
            road.appendElement(first);
            radius = random.uniform(300.0, 1000.0) * (heading <= 0.0 ? 1.0 : -1.0);
            // Two clothoids and the arc turn by (80 / 2 + 170 + 80 / 2) / R.
            heading += 250.0 / radius;
            break;
        }
        case 1:
            road.appendElement(spiral(80.0, radius, true));
            break;
        case 2:
            road.appendElement(arc(170.0, radius));
            break;
        default:
            road.appendElement(spiral(80.0, radius, false));
            break;
        }
    }
}

/// The profile of the reference road: from chainage 0 at about 250 m, a PVI every 400 m to beyond
/// `length`, each height drawn within 12 m of the one before and each inner PVI with a parabola of
/// 80 to 300 m.
inline void buildReferenceProfile(CAlntV& profile, double length, Random& random) {
    const int count = static_cast<int>(length / 400.0) + 2;
    double height = 250.0;
    for (int i = 0; i < count; ++i) {
        height += random.uniform(-12.0, 12.0);
        const double curve = i == 0 || i + 1 == count ? 0.0 : random.uniform(80.0, 300.0);
        CVerticalLSElement pvi;
        pvi.setData(CVerticalElementData(400.0 * i, height, curve), false);
        profile.appendElement(pvi);
    }
}

/// A host's alignment over the elements of a container, which it borrows: the library answers it
/// through the pure operations alone, so its projection walks every element, as for any host.
class WalkedAlignment : public CHorzAlntBase {
public:
    explicit WalkedAlignment(const CAlntH& elements) : source(elements) {}

    std::uint32_t getNumberOfElements() const override { return source.getNumberOfElements(); }
    CHorzAlntElemBase* getElement(std::uint32_t index) const override {
        return source.getElement(index);
    }
    double getStartNorth() const override { return source.getStartNorth(); }
    double getStartEast() const override { return source.getStartEast(); }
    bool isClosed() const override { return source.isClosed(); }
    std::uint32_t getFlags() const override { return source.getFlags(); }
    double getStartChainage() const override { return source.getStartChainage(); }
    bool getHLengthInM(double& length) const override { return source.getHLengthInM(length); }

    const char* getTypeName() const override { return "WalkedAlignment"; }
    const char* getTypeId() const override { return "WalkedAlignment"; }
    void* dynamicCast(const char* typeName) override {
        return CHorzAlntBase::dynamicCast(typeName);
    }

private:
    const CAlntH& source;
};

} // namespace zem_math::test
