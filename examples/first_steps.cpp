// The first steps with the library: a road centre line of a straight and an arc on the national
// grid, a design point beside it, a measured point turned into chainage and offset, and a query
// that the alignment refuses.
//
// The lines between the markers are printed in the README with what they print; a test compares
// both, so the page shows what the library really does.

#include <zemmath/alignments/containers/horizontal_alignment.h>
#include <zemmath/alignments/horizontal/arc_element.h>
#include <zemmath/alignments/horizontal/straight_element.h>

#include <cmath>
#include <cstdio>

using namespace zem_math;

int main() {
    // README: begin
    CAlntH plan;                             // a straight of 120 m, then an arc of 90 m
    plan.setStartPoint(5400000.0, 500000.0); // north first, metres
    CAlntHeSegment straight;
    straight.getCurve().getCurveGeom().setLength(120.0);
    straight.setStartAzimuth(30.0); // degrees from North towards East
    CAlntHeArc arc;
    arc.getCurve().getCurveGeom().SetDefinition(90.0, 300.0, true); // length, radius, right
    if (!plan.appendElement(straight) || !plan.appendElement(arc)) {
        return 1;
    }
    double north = 0.0, east = 0.0, chainage = 0.0, offset = 0.0;
    if (plan.getPointAtChainageOffset(150.0, -3.5, north, east, nullptr)) { // 3.5 m left
        std::printf("chainage 150.000, offset -3.500: N %.3f E %.3f\n", north, east);
    }
    if (plan.FindChainageOffset(5400110.0, 500070.0, chainage, offset, nullptr, nullptr)) {
        std::printf("N 5400110.000 E 500070.000: chainage %.3f, offset %+.3f\n", chainage, offset);
    }
    if (!plan.getPointAtChainage(250.0, north, east, nullptr)) {
        std::printf("chainage 250.000: beyond the end, refused\n");
    }
    // README: end

    // The projection of the design point gives back its chainage and offset.
    double backChainage = 0.0;
    double backOffset = 0.0;
    if (!plan.getPointAtChainageOffset(150.0, -3.5, north, east, nullptr) ||
        !plan.FindChainageOffset(north, east, backChainage, backOffset, nullptr, nullptr) ||
        std::fabs(backChainage - 150.0) > 1e-6 || std::fabs(backOffset + 3.5) > 1e-6) {
        std::printf("CHECK FAILED: the design point projects back onto its chainage and offset\n");
        return 1;
    }
    return 0;
}
