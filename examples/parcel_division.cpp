// Dividing a parcel to a target area.
//
// A corner lot at the head of a cul-de-sac has three straight sides and a curved frontage, an arc
// of radius 25 m. The owner sells 900 m^2 off the lot. The new boundary runs straight from the
// south-west corner to a point on the curved frontage, and the surveyor needs that point to stake
// it. The program checks its results against the lot's area worked out by hand and returns 1 when
// a check fails.

#include <zemmath/areas/boundary/area_segment.h>
#include <zemmath/areas/boundary/boundary_area.h>
#include <zemmath/areas/boundary/boundary_cut.h>
#include <zemmath/areas/division/chord_division.h>

#include <cmath>
#include <cstdio>

using namespace zem_math;

int main() {
    // The corners on the grid (North, East, height), clockwise on the map.
    const TCoord3 southWest(5400000.000, 500000.000, 0.0);
    const TCoord3 northWest(5400040.000, 500000.000, 0.0);
    const TCoord3 northEast(5400040.000, 500030.000, 0.0);
    const TCoord3 southEast(5400000.000, 500030.000, 0.0);
    // The frontage bulges 10 m east of its 40 m chord: its centre lies 15 m west of the chord.
    const double radius = 25.0;
    const TCoord3 centre(5400020.000, 500015.000, 0.0);

    TBoundary lot;
    lot.emplace_back(southWest, northWest);
    lot.emplace_back(northWest, northEast);
    lot.emplace_back(northEast, southEast, centre, TAreaSegment::kClockwise);
    lot.emplace_back(southEast, southWest);

    // The lot by hand: the rectangle and the circular segment of the frontage.
    const double sweep = 2.0 * std::asin(20.0 / radius);
    const double byHand = 40.0 * 30.0 + radius * radius / 2.0 * (sweep - std::sin(sweep));
    double area = 0.0;
    if (determineArea(lot, area) != kAreaCodeSuccess) {
        std::printf("the lot cannot be measured\n");
        return 1;
    }
    std::printf("Lot: %.3f m^2 (by hand %.3f m^2)\n", area, byHand);

    // The part sold begins at the south-west corner and runs north through the north-west one.
    const double target = 900.0;
    TBoundary sold;
    TBoundary kept;
    TCoord3 farEnd;
    const int status =
        divideAreaIteratively(southWest, northWest, &target, lot, sold, kept, farEnd);
    if (status != kCutSuccess) {
        std::printf("the division failed with code %d\n", status);
        return 1;
    }
    double soldArea = 0.0;
    double keptArea = 0.0;
    const bool measured = determineArea(sold, soldArea) == kAreaCodeSuccess &&
                          determineArea(kept, keptArea) == kAreaCodeSuccess;
    const double fromCentre = std::hypot(farEnd.x - centre.x, farEnd.y - centre.y);

    std::printf("New boundary from the south-west corner to north %.4f east %.4f\n", farEnd.x,
                farEnd.y);
    std::printf("  on the frontage: %.4f m from its centre, radius %.4f\n", fromCentre, radius);
    std::printf("  part sold %.4f m^2 in %u pieces, part kept %.4f m^2 in %u pieces\n", soldArea,
                static_cast<unsigned>(sold.size()), keptArea, static_cast<unsigned>(kept.size()));

    int failures = 0;
    const auto check = [&failures](bool passed, const char* what) {
        if (!passed) {
            std::printf("CHECK FAILED: %s\n", what);
            ++failures;
        }
    };
    check(std::fabs(area - byHand) < 1e-6, "the lot measures its area by hand");
    check(measured, "both parts can be measured");
    check(std::fabs(soldArea - target) < 0.001, "the part sold has the target area");
    check(std::fabs(soldArea + keptArea - area) < 0.001, "the two parts make up the lot");
    check(std::fabs(fromCentre - radius) < 1e-6, "the new corner lies on the curved frontage");
    check(farEnd.y > 500030.0, "the new corner lies on the bulge east of the chord");
    return failures == 0 ? 0 : 1;
}
