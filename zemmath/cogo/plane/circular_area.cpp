/*
 * Computes sector and segment areas from a radius and a central angle in radians, the segment
 * being the sector less the triangle under its chord.
 */
#include <zemmath/cogo/plane/circular_area.h>
#include <zemmath/cogo/plane/triangle.h>

namespace zem_math {

bool AreaOfSector(double radius, double angle, double& area) {
    area = radius * radius * angle * 0.5;
    return true;
}

bool AreaOfCircularSegment(double radius, double angle, double& area) {
    double sector = 0.0;
    double triangle = 0.0;
    AreaOfSector(radius, angle, sector);
    AreaOfTriangleSidesAngle(radius, radius, angle, triangle);
    area = sector - triangle;
    return true;
}

} // namespace zem_math
